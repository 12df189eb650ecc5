#!/usr/bin/env bash
# An operator's road on a real display. The studio compiles one screen (an alarm display of
# bit alarm LB10, function switches for touch calibration and Parameter Setting, a bit switch
# of LB10, a moving track beside a message display, a number input of LW100) and its headless
# run leaves the compiled folder, the touches it made (road.txt) and pictures of what the
# windows must show. RMX_043 runs it under Xvfb and the same touches are played with xdotool:
#   - after calibration by its switch the bit switch raises the alarm in the display;
#   - Password Setting reached through Parameter Setting shows the headless picture, also when
#     it comes back after its keypad, and the screen comes back whole after Time Setting;
#   - a touch on the track leaves the message display as it was;
#   - the held 7 key types two to four sevens, as the headless field shows them;
#   - the hexadecimal keypad and the ASCII keyboard show their titled windows as headless.
# Usage: scripts/sim_xvfb_road.sh [BUILD] [OUT] [english|chinese]
set -euo pipefail

. "$(dirname "$0")/sim_xvfb_common.sh"
language=${3:-english}
sim_setup "${1:-build}" "${2:-${1:-build}/sim_xvfb_road_$language}"
sim_compile tst_sim_studio "operatorRoadRunsInTheSimulator:$language"
[ -f "$out/prog/road.txt" ] || { echo "the compile left no road.txt"; exit 1; }

sim_start RMX_043
sleep 2

declare -A areas
ms() { sleep "$(awk -v m="$1" 'BEGIN {printf "%.3f", m / 1000}')"; }
while read -r verb a b c d e; do
  case $verb in
    tap)
      xdotool mousemove --window "$win" "$a" "$b" mousedown 1
      sleep 0.05
      xdotool mouseup 1
      sleep 0.7
      ;;
    hold)
      xdotool mousemove --window "$win" "$a" "$b" mousedown 1
      ms "$c"
      ;;
    release) xdotool mouseup 1; sleep 0.3 ;;
    wait) ms "$a" ;;
    shot) shot "$a" ;;
    area) areas[$a]="${d}x${e}+${b}+${c}" ;;
  esac
done <"$out/prog/road.txt"

status=0
want() { md5sum <"$out/prog/expected/$1.rgb" | cut -d' ' -f1; }
same() {  # what, area, shot, shot
  if [ "$(crop "$3" "${areas[$2]}")" = "$(crop "$4" "${areas[$2]}")" ]; then echo "ok: $1"; else echo "FAIL: $1"; status=1; fi
}
differ() {
  if [ "$(crop "$3" "${areas[$2]}")" != "$(crop "$4" "${areas[$2]}")" ]; then echo "ok: $1"; else echo "FAIL: $1"; status=1; fi
}
differ "the bit switch touched after calibration raises the alarm" alarms 03-calibrated 04-alarm-raised
same "calibration leaves the alarm display as it was" alarms 01-start 03-calibrated
for s in "06-password-setting password" "08-password-back password-back"; do
  read -r s picture <<<"$s"
  if [ "$(crop "$s" "${areas[password]}")" = "$(want "$picture")" ]; then
    echo "ok: Password Setting is drawn whole ($s)"
  else
    echo "FAIL: Password Setting differs from the headless picture ($s)"
    status=1
  fi
done
same "the alarm display comes back whole after the setup windows" alarms 04-alarm-raised 11-screen-again
same "the message display keeps its text when the track is touched" message 12-before-track 13-track-moved
differ "the track moves" track 12-before-track 13-track-moved
held=$(crop 14-held-seven "${areas[entry]}")
if [ "$held" = "$(want entry77)" ] || [ "$held" = "$(want entry777)" ] || [ "$held" = "$(want entry7777)" ]; then
  echo "ok: the held 7 types again"
else
  echo "FAIL: the held 7 did not type two to four sevens"
  status=1
fi
for k in "hex 16-hex-keypad HEX KEYBORAD" "ascii 17-ascii-keyboard ASC KEYBORAD"; do
  read -r name s title <<<"$k"
  if [ "$(crop "$s" "${areas[$name]}")" = "$(want "$name")" ]; then
    echo "ok: the window titled $title is drawn whole ($s)"
  else
    echo "FAIL: the window titled $title differs from the headless picture ($s)"
    status=1
  fi
done
echo "screenshots: $out/*.png"
exit $status
