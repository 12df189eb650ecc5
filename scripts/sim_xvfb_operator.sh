#!/usr/bin/env bash
# An operator's road on a real display: the contract row operatorRoad compiles a project with
# a recipe, a number input of RWI0 at (35, 45), displays of RWI1 and RWI2 below it and a bit
# switch of LB11 at (300, 60) whose alarm jumps to 画面2 (red) and back; RMX_043 runs it under
# an Xvfb of its own. Recipe 2 is typed on the keypad, then the switch raises the alarm.
# Screenshots land in OUT. Usage: scripts/sim_xvfb_operator.sh [BUILD] [OUT]
set -euo pipefail

. "$(dirname "$0")/sim_xvfb_common.sh"
sim_setup "${1:-build}" "${2:-${1:-build}/sim_xvfb_operator}"
sim_compile tst_contract operatorRoad
sim_start RMX_043
sleep 4

# The 4.3-inch decimal keypad: window (15, 10), keys 100 x 39 on a 110 x 45 pitch from (10, 69).
key() { xdotool mousemove --window "$win" $((15 + 10 + 110 * $1 + 50)) $((10 + 69 + 45 * $2 + 19)) click 1; sleep 0.5; }

shot 1-start
xdotool mousemove --window "$win" 70 70 click 1
sleep 1
shot 2-keypad
key 1 2   # "2"
shot 3-typed
key 3 3   # "Ent"
sleep 1
shot 4-recipe-2-loaded
xdotool mousemove --window "$win" 350 110 click 1
sleep 4
shot 5-alarm-jumped
xdotool mousemove --window "$win" 350 110 click 1
sleep 4
shot 6-alarm-cleared
echo "screenshots in $out"
