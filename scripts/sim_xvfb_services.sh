#!/usr/bin/env bash
# Internal memory on a real display: the compiled folder of the services road (a word switch
# writing 1234 to LW0 at (40, 40), number displays of LW0, LW100 and the COM1 word D7 at
# (220, 40), (220, 110), (220, 180), a timed data transmission LW0..LW3 -> LW100..LW103, and
# COM1 polling D7) runs in RMX_043 under Xvfb. After a click on the switch the LW0 display must
# change within a second, the LW100 display after the transmission's period (about 6 s), the
# PLC display must keep its value and no communication error may show. Screenshots land in
# OUT. Usage: scripts/sim_xvfb_services.sh [BUILD] [OUT]
set -euo pipefail

. "$(dirname "$0")/sim_xvfb_common.sh"
sim_setup "${1:-build}" "${2:-${1:-build}/sim_xvfb_services}"
sim_compile tst_sim_services road_
sim_start RMX_043
sleep 4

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
