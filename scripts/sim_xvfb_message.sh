#!/usr/bin/env bash
# A message display on a real display: the contract row messageDisplayStates (its row
# "language 1, 7: past the last") compiles a display of three states of LW12 at (30, 30), texts
# in two languages, and number inputs of LW12 and of the language word LW4003 (70 x 50 boxes at
# (215, 55) and (215, 125)); RMX_043 runs it under an Xvfb of its own. A finger types each state and one past
# the last on the keypad, in the first language, then in the second. Screenshots land in OUT.
# Usage: scripts/sim_xvfb_message.sh [BUILD] [OUT]
set -euo pipefail

. "$(dirname "$0")/sim_xvfb_common.sh"
sim_setup "${1:-build}" "${2:-${1:-build}/sim_xvfb_message}"
sim_compile tst_contract "messageDisplayStates:language 1, 7: past the last"
sim_start RMX_043
sleep 4

# Touches the input at (x, y), types the number and Enter.
enter() {
    xdotool mousemove --window "$win" "$1" "$2" click 1
    sleep 1
    local n=$3 i
    for ((i = 0; i < ${#n}; i++)); do digit "${n:i:1}"; done
    key 3 3
    sleep 1
}
word() { enter 250 80 "$1"; }
language() { enter 250 150 "$1"; }

shot 1-chinese-state0
word 1; shot 2-chinese-state1
word 2; shot 3-chinese-state2
word 7; shot 4-chinese-7-shows-state2
language 1; shot 5-english-7-shows-state2
word 1; shot 6-english-state1
word 0; shot 7-english-state0
echo "screenshots in $out"
