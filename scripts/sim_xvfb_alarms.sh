#!/usr/bin/env bash
# Alarms on a real display: the compiled folder of the alarm road (an alarm display over the
# top 180 pixels, an alternate bit switch on LB5 at (40, 200), ten bit alarms from LB0) runs in
# RMX_043 under Xvfb. A click on the switch must show bit alarm 5 in the display within a few
# seconds (the alarm task scans every 400 ms once warmed up), a second click must clear it.
# Screenshots land in OUT. Usage: scripts/sim_xvfb_alarms.sh [BUILD] [OUT]
set -euo pipefail

. "$(dirname "$0")/sim_xvfb_common.sh"
sim_setup "${1:-build}" "${2:-${1:-build}/sim_xvfb_alarms}"
sim_compile tst_sim_alarms road_
sim_start RMX_043
sleep 6

shot 1-no-alarm
xdotool mousemove --window "$win" 90 225 click 1
sleep 3
shot 2-alarm-raised
xdotool mousemove --window "$win" 90 225 click 1
sleep 3
shot 3-alarm-cleared

status=0
list="480x180+0+0"
[ "$(crop 1-no-alarm $list)" != "$(crop 2-alarm-raised $list)" ] && echo "ok: the alarm shows in the display" ||
  { echo "FAIL: the alarm display did not change"; status=1; }
[ "$(crop 1-no-alarm $list)" = "$(crop 3-alarm-cleared $list)" ] && echo "ok: the cleared alarm leaves the display" ||
  { echo "FAIL: the display still differs after the alarm cleared"; status=1; }
echo "screenshots: $out/1-no-alarm.png $out/2-alarm-raised.png $out/3-alarm-cleared.png"
exit $status
