#!/usr/bin/env bash
# The packaging line on a 7-inch panel, through the studio's real window: the contract row
# sevenInchLineInTwoLanguages builds the project by the dialogs (RMX070, 800 x 480, two project
# languages) and leaves its project file. For each interface language (Chinese, English) the
# studio opens the file under an Xvfb of its own, shows the screen in both project languages,
# compiles and starts the simulator with its ▶ button; a finger then raises the first bit
# alarm, types 150 into the condition word LW0 (its high level only: above 100), switches the
# panel to the second language, raises the second bit alarm, and types 600.0 and 1200.0 into
# LW100 (the bar, the meter and the history trend), a screenshot after each step.
# Usage: scripts/sim_xvfb_line70.sh [BUILD] [OUT]
set -euo pipefail

. "$(dirname "$0")/sim_xvfb_common.sh"
sim_setup "${1:-build}" "${2:-${1:-build}/sim_xvfb_line70}"
VTL_KEEP_PROJECT="$out/line.sm" sim_compile tst_contract sevenInchLineInTwoLanguages

studio=
stop_all() {
  [ -n "$studio" ] && kill "$studio" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -f "$program_dir/language.ini"
}
trap stop_all EXIT

touch() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep "${3:-1}"; }
# The 7-inch decimal keypad: keys on a 130 x 66 pitch centred from (200, 177), rows 7 8 9 +/-,
# 4 5 6 Clr, 1 2 3 Esc, . 0 Back Ent.
key7() { xdotool mousemove --window "$win" $((200 + 130 * $1)) $((177 + 66 * $2)) click 1; sleep 0.5; }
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
screen() { xwd -silent -root | convert xwd:- "$out/$1.png"; }

for row in chinese english; do
  printf '[language]\nlanguage=%s\n' "$row" >"$program_dir/language.ini"
  exec 3< <(exec Xvfb -displayfd 1 -screen 0 1920x1000x24 -nolisten tcp 2>/dev/null)
  xvfb=$!
  read -r -t 30 number <&3 || { echo "Xvfb did not start"; exit 1; }
  export DISPLAY=:$number
  export XDG_CONFIG_HOME="$out/config-$row"
  mkdir -p "$XDG_CONFIG_HOME"
  (cd "$program_dir" && exec ./VantrelStudio "$out/line.sm") >"$out/studio-$row.log" 2>&1 &
  studio=$!
  main=
  for _ in $(seq 300); do
    main=$(xdotool search --name 'VantrelStudio' 2>/dev/null | tail -1) && [ -n "$main" ] && break
    sleep 0.1
  done
  [ -n "$main" ] || { echo "no studio window"; exit 1; }
  sleep 8
  # The splash screen went; the main window is the last of the name.
  main=$(xdotool search --name 'VantrelStudio' | tail -1)
  xdotool windowsize "$main" 1920 980
  xdotool windowmove "$main" 0 0
  sleep 2
  screen "$row-1-editor-first-language"
  # The editor's language combo box, where each interface's toolbar puts it: the second language.
  combo=1224
  [ "$row" = english ] && combo=1250
  xdotool mousemove "$combo" 42 click 1; sleep 1; xdotool key Down Return; sleep 2
  screen "$row-2-editor-second-language"
  xdotool mousemove "$combo" 42 click 1; sleep 1; xdotool key Up Return; sleep 2
  xdotool mousemove 27 87 click 1                                                # ▶: compile and simulate
  win=
  for _ in $(seq 300); do
    win=$(xdotool search --name '^Simulation$' 2>/dev/null | head -1) && [ -n "$win" ] && break
    sleep 0.1
  done
  [ -n "$win" ] || { echo "no Simulation window"; exit 1; }
  sleep 5
  screen "$row-3-compiled-and-simulated"
  shot "$row-4-panel-start"
  touch 610 80 3                   # LB10: the first bit alarm
  shot "$row-5-first-alarm-first-language"
  enter7 595 130 150               # LW0 = 150: the high-only condition alarm
  shot "$row-6-high-only-first-language"
  touch 730 30 3                   # the second language's button
  shot "$row-7-switched-second-language"
  touch 730 80 3                   # LB11: the second bit alarm, raised in the second language
  shot "$row-8-second-alarm-second-language"
  enter7 715 130 600.0             # LW100 = 600.0
  sleep 3
  shot "$row-9-lw100-600"
  enter7 715 130 1200.0            # LW100 = 1200.0
  sleep 3
  shot "$row-10-lw100-1200"
  touch 610 30 3                   # back to the first language
  shot "$row-11-first-language-again"
  kill "$studio" 2>/dev/null || true
  studio=
  pkill_sim=$(xdotool search --name '^Simulation$' getwindowpid 2>/dev/null | head -1 || true)
  [ -n "$pkill_sim" ] && kill "$pkill_sim" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  xvfb=
  sleep 1
done
echo "screenshots in $out"
