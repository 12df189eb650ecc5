#!/usr/bin/env bash
# A switch on a real display: the studio compiles a project with a bit switch (alternate,
# LB10, showing its bit) at (100, 50) and an indicator lamp of LB10 at (300, 50), both
# 100 x 100; the RMX_043 simulator runs it under Xvfb; a click on the switch must change
# the pixels of the switch and of the lamp, which reads the bit from internal memory.
# Screenshots before and after land in OUT. Usage: scripts/sim_xvfb_switch.sh [BUILD] [OUT]
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
out=${2:-$build/sim_xvfb}
program_dir=$(sed -n 's/^VTL_PROGRAM_DIR:[A-Z]*=//p' "$build/CMakeCache.txt")
for tool in Xvfb xdotool xwd convert; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/setup.sh installs it)"; exit 2; }
done

rm -rf "$out"
mkdir -p "$out/prog/compile" "$out/prog/Firmware"
# The end-to-end test compiles the project with the studio and leaves compile/ here.
VTL_KEEP_COMPILE="$out/prog/compile" QT_QPA_PLATFORM=offscreen VTL_PROGRAM_DIR="$program_dir" \
  "$build/tests/tst_sim_studio" >"$out/compile.log" 2>&1 || { echo "compile failed, see $out/compile.log"; exit 1; }
ln -s "$program_dir/Firmware/HZ.bin" "$out/prog/Firmware/HZ.bin"

display=:$((70 + RANDOM % 20))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sim=
cleanup() {
  [ -n "$sim" ] && kill "$sim" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

(cd "$out/prog" && exec "$build/bin/RMX_043") >"$out/sim.log" 2>&1 &
sim=$!
win=
for _ in $(seq 100); do
  win=$(xdotool search --name '^Simulation$' 2>/dev/null | head -1) && [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "no Simulation window"; exit 1; }
sleep 3

shot() { xwd -silent -id "$win" | convert xwd:- "$out/$1.png"; }
crop() { convert "$out/$1.png" -crop "$2" +repage rgb:- | md5sum | cut -d' ' -f1; }

shot before
xdotool mousemove --window "$win" 150 100 click 1
sleep 2
shot after

status=0
for region in "switch 100x100+100+50" "lamp 100x100+300+50"; do
  set -- $region
  if [ "$(crop before "$2")" = "$(crop after "$2")" ]; then
    echo "FAIL: the $1 did not change"
    status=1
  else
    echo "ok: the $1 changed"
  fi
done
# The background beside them stays as it was.
[ "$(crop before 40x40+20+200)" = "$(crop after 40x40+20+200)" ] || { echo "FAIL: the background changed"; status=1; }
echo "screenshots: $out/before.png $out/after.png"
exit $status
