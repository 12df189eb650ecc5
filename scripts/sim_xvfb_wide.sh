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

# The 4.3-inch decimal keypad: window (15, 10), keys 100 x 39 on a 110 x 45 pitch from (10, 69);
# rows 7 8 9 +/-, 4 5 6 Clr, 1 2 3 Esc, . 0 Back Ent.
key() { xdotool mousemove --window "$win" $((15 + 10 + 110 * $1 + 50)) $((10 + 69 + 45 * $2 + 19)) click 1; sleep 0.5; }
digit() {
    case $1 in
        0) key 1 3 ;; 1) key 0 2 ;; 2) key 1 2 ;; 3) key 2 2 ;; 4) key 0 1 ;;
        5) key 1 1 ;; 6) key 2 1 ;; 7) key 0 0 ;; 8) key 1 0 ;; 9) key 2 0 ;;
    esac
}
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
