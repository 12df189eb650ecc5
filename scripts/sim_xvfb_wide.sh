#!/usr/bin/env bash
# A 32-bit bar chart on a real display: the contract row thirtyTwoBitValues ("bar chart,
# unsigned 32") compiles a bar chart of LW20 (0..100000) at (40, 40) and a number input of the
# same unsigned 32-bit word (a 70 x 50 box at (315, 65)); RMX_043 runs it under an Xvfb of its
# own. A finger types 50 (the low word of the next value), then 65586 (65536 + 50), then 100000
# on the keypad; the bar follows the whole value. Screenshots land in OUT.
# Usage: scripts/sim_xvfb_wide.sh [BUILD] [OUT]
set -euo pipefail

. "$(dirname "$0")/sim_xvfb_common.sh"
sim_setup "${1:-build}" "${2:-${1:-build}/sim_xvfb_wide}"
sim_compile tst_contract "thirtyTwoBitValues:bar chart, unsigned 32"
sim_start RMX_043
sleep 4

enter() {
    xdotool mousemove --window "$win" 350 90 click 1
    sleep 1
    local n=$1 i
    for ((i = 0; i < ${#n}; i++)); do digit "${n:i:1}"; done
    key 3 3
    sleep 1
}

shot 1-empty
enter 50; shot 2-low-word-50
enter 65586; shot 3-65586
enter 100000; shot 4-100000
echo "screenshots in $out"
