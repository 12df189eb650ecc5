#!/usr/bin/env bash
# Internal memory on a real display: the compiled folder of the services road (a word switch
# writing 1234 to LW0 at (40, 40), number displays of LW0, LW100 and the COM1 word D7 at
# (220, 40), (220, 110), (220, 180), a timed data transmission LW0..LW3 -> LW100..LW103, and
# COM1 polling D7) runs in RMX_043 under Xvfb. After a click on the switch the LW0 display must
# change within a second, the LW100 display after the transmission's period (about 6 s), the
# PLC display must keep its value and no communication error may show. Screenshots land in
# OUT. Usage: scripts/sim_xvfb_services.sh [BUILD] [OUT]
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
out=${2:-$build/sim_xvfb_services}
program_dir=$(sed -n 's/^VTL_PROGRAM_DIR:[A-Z]*=//p' "$build/CMakeCache.txt")
for tool in Xvfb xdotool xwd convert; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/setup.sh installs it)"; exit 2; }
done

rm -rf "$out"
mkdir -p "$out/prog/compile" "$out/prog/Firmware"
VTL_KEEP_COMPILE="$out/prog/compile" QT_QPA_PLATFORM=offscreen VTL_PROGRAM_DIR="$program_dir" \
  "$build/tests/tst_sim_services" road_ >"$out/compile.log" 2>&1 || { echo "fixture failed, see $out/compile.log"; exit 1; }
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
sleep 4

shot() { xwd -silent -id "$win" | convert xwd:- "$out/$1.png"; }
crop() { convert "$out/$1.png" -crop "$2" +repage rgb:- | md5sum | cut -d' ' -f1; }

shot 1-before
xdotool mousemove --window "$win" 80 70 click 1
sleep 1
shot 2-switch-written
sleep 9
shot 3-transmitted

status=0
lw0="160x50+220+40" lw100="160x50+220+110" plc="160x50+220+180"
[ "$(crop 1-before $lw0)" != "$(crop 2-switch-written $lw0)" ] && echo "ok: the LW0 display follows the switch" ||
  { echo "FAIL: the LW0 display did not change"; status=1; }
[ "$(crop 1-before $lw100)" = "$(crop 2-switch-written $lw100)" ] && echo "ok: LW100 waits for the transmission" ||
  echo "note: LW100 changed before the transmission's period"
[ "$(crop 2-switch-written $lw100)" != "$(crop 3-transmitted $lw100)" ] && echo "ok: the transmission copied LW0 to LW100" ||
  { echo "FAIL: the LW100 display did not change"; status=1; }
[ "$(crop 1-before $plc)" = "$(crop 3-transmitted $plc)" ] && echo "ok: the PLC display keeps its value" ||
  { echo "FAIL: the PLC display changed"; status=1; }
grep -q "Communicate Error" "$out/sim.log" && { echo "FAIL: a communication error was reported"; status=1; }
echo "screenshots: $out/1-before.png $out/2-switch-written.png $out/3-transmitted.png"
exit $status
