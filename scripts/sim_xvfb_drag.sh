#!/usr/bin/env bash
# Drags with the mouse on a real display. RMX_043 runs under Xvfb and xdotool drags with
# mousedown, mousemove and mouseup, the button held between them:
#   - the headless drag test's screen: a moving track (up from (50, 60), 20 x 20 and green,
#     travelling to the top row) and a number roller (0..9 at (300, 50), 60 x 90). The knob
#     must follow the pointer while the button is held, reach the top row when the pointer
#     leaves the window above it, and the roller must show its next row after a drag up;
#   - the operator's road the studio compiles (a moving track made by its dialog at (10, 200),
#     40 x 40, travelling right), in the English and the Chinese setup: its knob must follow
#     the pointer half way and stay there when the button is let go.
# Screenshots land in OUT. Usage: scripts/sim_xvfb_drag.sh [BUILD] [OUT]
set -euo pipefail

. "$(dirname "$0")/sim_xvfb_common.sh"
build_arg=${1:-build}
top=${2:-$build_arg/sim_xvfb_drag}
status=0
green="srgb(0,252,0)" black="srgb(0,0,0)"
colour() { convert "$out/$1.png" -format "%[pixel:p{$2,$3}]" info:; }
expect() {  # what, shot, x, y, colour
  local got
  got=$(colour "$2" "$3" "$4")
  if [ "$got" = "$5" ]; then echo "ok: $1"; else echo "FAIL: $1 ($2 at $3,$4 is $got)"; status=1; fi
}
whites() { convert "$out/$1.png" -crop "$2" +repage txt:- | grep -ci "#F8FCF8" || true; }
drag_to() {  # x, y...: the pointer moved with the button held, a step at a time
  local x=$1
  shift
  for y in "$@"; do
    xdotool mousemove --window "$win" "$x" "$y"
    sleep 0.1
  done
}

sim_setup "$build_arg" "$top/fixture"
sim_compile tst_sim_controls a_mouse_drag_in_the_window
sim_start RMX_043
sleep 2
shot 1-before
expect "the knob is home" 1-before 60 70 "$green"
xdotool mousemove --window "$win" 60 75 mousedown 1
drag_to 60 70 60 50 40 30
sleep 0.5
shot 2-track-held-half-way
expect "the knob follows the held button half way" 2-track-held-half-way 60 35 "$green"
expect "its home is free while it is held away" 2-track-held-half-way 60 70 "$black"
drag_to 60 20 0 -40
xdotool mouseup 1
sleep 0.5
shot 3-track-let-go-above-the-window
expect "past the window's top edge the knob reaches the top row" 3-track-let-go-above-the-window 60 5 "$green"
roller_top="60x30+300+50"
before=$(whites 3-track-let-go-above-the-window "$roller_top")
xdotool mousemove --window "$win" 330 120 mousedown 1
drag_to 330 110 100 90 80 70 60
sleep 0.3
shot 4-roller-held
xdotool mouseup 1
sleep 1
shot 5-roller-turned
after=$(whites 5-roller-turned "$roller_top")
if [ "$before" -eq 0 ] && [ "$after" -gt 0 ]; then
  echo "ok: the roller turned one row (its top row shows 00 above 01)"
else
  echo "FAIL: the roller's top row has $before white pixels before the drag and $after after"
  status=1
fi
sim_stop
sim=

for language in english chinese; do
  sim_setup "$build_arg" "$top/studio-$language"
  sim_compile tst_sim_studio "operatorRoadRunsInTheSimulator:$language"
  sim_start RMX_043
  sleep 3
  shot 1-before
  blue=$(colour 1-before 110 220)
  # Its knob spans x 10..49; its left edge follows the finger along the 160 pixels it travels.
  xdotool mousemove --window "$win" 30 220 mousedown 1
  for x in 40 50 60 70 80 90; do
    xdotool mousemove --window "$win" "$x" 220
    sleep 0.1
  done
  sleep 0.5
  shot 2-held-half-way
  xdotool mouseup 1
  sleep 1
  shot 3-let-go
  if [ "$(colour 1-before 20 220)" != "$blue" ] && [ "$(colour 2-held-half-way 110 220)" != "$blue" ] &&
     [ "$(colour 2-held-half-way 20 220)" = "$blue" ] && [ "$(crop 2-held-half-way 200x40+10+200)" = "$(crop 3-let-go 200x40+10+200)" ]; then
    echo "ok: the studio's track follows the drag and stays where it was let go ($language)"
  else
    echo "FAIL: the studio's track did not follow the drag ($language)"
    status=1
  fi
  sim_stop
  sim=
done
echo "screenshots: $top/fixture/*.png $top/studio-*/*.png"
exit $status
