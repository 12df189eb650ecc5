#!/usr/bin/env bash
# A language change on a popup window, in the real window. RMX_043 runs under Xvfb the headless
# test's project (tst_sim_controls message_displays): two message displays and two language
# switches on a popup opened by a screen switch at (420, 230). xdotool clicks the screen switch,
# then the popup's second language switch and its first again; each message display must show
# its text in the colour of its state in the language on show (the first display red in the
# first language, yellow in the second; the second display dark red and olive).
# Screenshots land in OUT. Usage: scripts/sim_xvfb_language.sh [BUILD] [OUT]
set -euo pipefail

. "$(dirname "$0")/sim_xvfb_common.sh"
build_arg=${1:-build}
sim_setup "$build_arg" "${2:-$build_arg/sim_xvfb_language}"
status=0
inked() { convert "$out/$1.png" -crop "$2" +repage txt:- | grep -ci "$3" || true; }
expect() {  # what, shot, geometry of a display, colour that must show, colour that must not
  local on off
  on=$(inked "$2" "$3" "$4")
  off=$(inked "$2" "$3" "$5")
  if [ "$on" -gt 0 ] && [ "$off" -eq 0 ]; then echo "ok: $1"; else echo "FAIL: $1 ($on pixels of $4, $off of $5)"; status=1; fi
}
click() {
  xdotool mousemove --window "$win" "$1" "$2" click 1
  sleep 1
}

sim_compile tst_sim_controls message_displays
sim_start RMX_043
sleep 2
shot 1-screen
click 440 245
shot 2-popup
first="120x30+70+120" second="120x30+70+170"
expect "the first display in the first language" 2-popup "$first" "#F80000" "#F8FC00"
expect "the second display in the first language" 2-popup "$second" "#800000" "#808000"
click 260 180
shot 3-second-language
expect "the first display in the second language" 3-second-language "$first" "#F8FC00" "#F80000"
expect "the second display in the second language" 3-second-language "$second" "#808000" "#800000"
click 260 130
shot 4-first-language
expect "the first display back in the first language" 4-first-language "$first" "#F80000" "#F8FC00"
sim_stop
sim=
echo "screenshots: $out/*.png"
exit $status
