#!/usr/bin/env bash
# A switch on a real display: the studio compiles a project with a bit switch (alternate,
# LB10, showing its bit) at (100, 50) and an indicator lamp of LB10 at (300, 50), both
# 100 x 100, and keeps the runtime's own OFF and ON pictures of both; the RMX_043 simulator
# runs it under an Xvfb of its own. The window must show the OFF pictures, the ON pictures
# after a click on the switch and the OFF pictures again after a second click; closing the
# window as a window manager does must end the simulator with 0.
# Screenshots land in OUT. Usage: scripts/sim_xvfb_switch.sh [BUILD] [OUT]
set -euo pipefail

. "$(dirname "$0")/sim_xvfb_common.sh"
sim_setup "${1:-build}" "${2:-${1:-build}/sim_xvfb}" python3
# The end-to-end test compiles the project with the studio, leaves compile/ here and the
# runtime's pictures of the two controls in expected/.
sim_compile tst_sim_studio compiledSwitchRunsInTheSimulator
sim_start RMX_043
sleep 3

want() { md5sum <"$out/prog/expected/$1.rgb" | cut -d' ' -f1; }

status=0
check() {  # shot, state
  local shot=$1 state=$2 name geometry
  for region in "switch 100x100+100+50" "lamp 100x100+300+50"; do
    read -r name geometry <<<"$region"
    if [ "$(crop "$shot" "$geometry")" = "$(want "${name}_$state")" ]; then
      echo "ok: the $name shows its $state picture ($shot)"
    else
      echo "FAIL: the $name does not show its $state picture ($shot)"
      status=1
    fi
  done
}

shot off
check off off
xdotool mousemove --window "$win" 150 100 click 1
sleep 2
shot on
check on on
xdotool mousemove --window "$win" 150 100 click 1
sleep 2
shot back
check back off

# Closed as a window manager closes it: WM_DELETE_WINDOW.
python3 - "$win" <<'PY'
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
dpy = x.XOpenDisplay(None)
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]
class XEvent(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]
win = int(sys.argv[1])
e = XEvent()
e.xclient.type = 33  # ClientMessage
e.xclient.window = win
e.xclient.message_type = x.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
e.xclient.format = 32
e.xclient.data[0] = x.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
x.XFlush.argtypes = [ctypes.c_void_p]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XSendEvent(dpy, win, 0, 0, ctypes.byref(e))
x.XFlush(dpy)
x.XCloseDisplay(dpy)
PY
rc=0
for _ in $(seq 50); do kill -0 "$sim" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$sim" 2>/dev/null; then
  echo "FAIL: the simulator is still running after its window was closed"
  status=1
else
  wait "$sim" || rc=$?
  sim=
  if [ "$rc" -eq 0 ]; then echo "ok: closing the window ends the simulator with 0"; else echo "FAIL: exit code $rc on close"; status=1; fi
fi
echo "screenshots: $out/off.png $out/on.png $out/back.png"
exit $status
