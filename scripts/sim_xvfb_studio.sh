#!/usr/bin/env bash
# The studio's own road on a real display: tst_studiowindow builds a project in the studio's
# main window (a bit switch of LB20 at (20, 20), a number input of LW100 with two decimals and
# 0..50 at (20, 140), a recipe chooser of RWI0 at (240, 20), a display of RWI1 at (240, 100),
# the alarm switch of LB11 at (360, 170), a message display of RWI0 at (130, 150); on 画面2 six X-Y trends of RWI1/RWI2 sampling while
# LB20 is set, the alarm bar along the bottom, the alarm switch pasted at (300, 60) and the
# recipe chooser at (310, 172)), compiles it by the menu, and RMX_043 runs it under an Xvfb of
# its own. The operator turns the switch on, types 12.34, chooses recipes 2 and 0 (the message
# display shows each one's text), raises the alarm (the panel jumps to 画面2: the trends and the
# ticker), chooses recipes 2 and 1 there (the trends draw) and clears the alarm there (the panel
# comes back).
# ROW is the studio's interface language of the road (Chinese or English); pictures of the
# studio's window land in OUT/studio, the panel's screenshots in OUT.
# Usage: scripts/sim_xvfb_studio.sh [BUILD] [OUT] [ROW]
set -euo pipefail

. "$(dirname "$0")/sim_xvfb_common.sh"
sim_setup "${1:-build}" "${2:-${1:-build}/sim_xvfb_studio}"
row=${3:-Chinese}
VTL_SHOTS="$out/studio" sim_compile tst_studiowindow "projectBuiltInTheWindow:$row"
sim_start RMX_043
sleep 4

# The 4.3-inch decimal keypad: window (15, 10), keys 100 x 39 on a 110 x 45 pitch from (10, 69);
# rows 7 8 9 +/-, 4 5 6 Clr, 1 2 3 Esc, . 0 BS Ent.
key() { xdotool mousemove --window "$win" $((15 + 10 + 110 * $1 + 50)) $((10 + 69 + 45 * $2 + 19)) click 1; sleep 0.5; }
touch() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep "${3:-1}"; }

shot 1-start
touch 70 70
shot 2-switch-on
touch 55 165
shot 3-keypad
key 0 2; key 1 2; key 0 3; key 2 2; key 0 1   # 1 2 . 3 4
shot 4-typed
key 3 3                                       # Ent
shot 5-written
touch 275 45
key 1 2; key 3 3                              # 2 Ent
sleep 1
shot 6-recipe-2
touch 275 45
key 1 3; key 3 3                              # 0 Ent
sleep 2
shot 7-recipe-0
touch 410 220 4
shot 8-alarm-jumped
touch 345 197
key 1 2; key 3 3                              # 2 Ent
sleep 2
touch 345 197
key 0 2; key 3 3                              # 1 Ent
sleep 2
shot 9-trends-drawn
sleep 1
shot 10-ticker-moved
touch 350 110 4
shot 11-alarm-cleared
echo "screenshots in $out"
