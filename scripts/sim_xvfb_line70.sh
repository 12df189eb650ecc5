#!/usr/bin/env bash
# The packaging line on a 7-inch panel on a real display: the contract row
# sevenInchLineInTwoLanguages compiles it (RMX070, 800 x 480, two project languages) and leaves
# its project file; RMX_070 runs the compiled folder under an Xvfb of its own. A finger raises
# the first bit alarm, types 150 into the condition word LW0 (its high level only: above 100),
# switches to the second language, raises the second bit alarm, and types 600.0 and 1200.0
# into LW100 (the bar, the meter and the history trend). The studio then opens the project in
# its window, in Chinese and in English. Screenshots land in OUT.
# Usage: scripts/sim_xvfb_line70.sh [BUILD] [OUT]
set -euo pipefail

. "$(dirname "$0")/sim_xvfb_common.sh"
sim_setup "${1:-build}" "${2:-${1:-build}/sim_xvfb_line70}"
VTL_KEEP_PROJECT="$out/line.sm" sim_compile tst_contract sevenInchLineInTwoLanguages
sim_start RMX_070
sleep 4

touch() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep "${3:-1}"; }
# The 7-inch decimal keypad: keys on a 130 x 66 pitch centred from (200, 177), rows 7 8 9 +/-,
# 4 5 6 Clr, 1 2 3 Esc, . 0 Back Ent.
key7() { xdotool mousemove --window "$win" $((K0X + KX * $1)) $((K0Y + KY * $2)) click 1; sleep 0.5; }
digit7() {
    case $1 in
        0) key7 1 3 ;; 1) key7 0 2 ;; 2) key7 1 2 ;; 3) key7 2 2 ;; 4) key7 0 1 ;;
        5) key7 1 1 ;; 6) key7 2 1 ;; 7) key7 0 0 ;; 8) key7 1 0 ;; 9) key7 2 0 ;; .) key7 0 3 ;;
    esac
}
enter7() {
    touch "$1" "$2"
    local n=$3 i
    for ((i = 0; i < ${#n}; i++)); do digit7 "${n:i:1}"; done
    key7 3 3
    sleep 2
}
K0X=200 K0Y=177 KX=130 KY=66

shot 1-start
[ "${PROBE:-}" = 1 ] && { touch 595 130; shot keypad; exit 0; }
touch 610 80 3                  # LB10: the first bit alarm
shot 2-first-alarm-chinese
enter7 595 130 150               # LW0 = 150: the high-only condition alarm
shot 3-high-only-chinese
touch 730 30 3                   # the English button
shot 4-switched-english
touch 730 80 3                  # LB11: the second bit alarm, raised in English
shot 5-second-alarm-english
enter7 715 130 600.0             # LW100 = 600.0
sleep 3
shot 6-lw100-600
enter7 715 130 1200.0            # LW100 = 1200.0
sleep 3
shot 7-lw100-1200
touch 610 30 3                   # back to Chinese
shot 8-chinese-again
sim_stop
sim=
echo "screenshots in $out"
