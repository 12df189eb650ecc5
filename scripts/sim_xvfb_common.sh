# Sourced by the simulator's Xvfb scripts: the program folder of a build, the compiled fixture
# folder, an X display nobody else has, and the simulator's window on it.
#   sim_setup BUILD OUT TOOL...     sets build, out and program_dir; checks the tools
#   sim_compile TEST [ARGS...]      runs the test that leaves its compiled folder in OUT/prog
#   sim_start PROGRAM               starts Xvfb and the simulator; sets win
#   sim_cpu PROGRAM SECONDS RUNS [DRIVER...]
#                                   the program's CPU over SECONDS, RUNS times; sets shares, median
# shot NAME and crop NAME GEOMETRY take and hash screenshots of the window; key COLUMN ROW
# and digit D press a key of the 4.3-inch decimal keypad.

sim_setup() {
  build=$(cd "$1" && pwd)
  out=$2
  shift 2
  # The build lays the program folder out in bin/ (programs, data files, fonts).
  program_dir=$build/bin
  for tool in Xvfb xdotool xwd convert "$@"; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/setup.sh installs it)"; exit 2; }
  done
  [ -f "$program_dir/Firmware/HZ.bin" ] || { echo "no $program_dir/Firmware/HZ.bin: build first"; exit 2; }
  rm -rf "$out"
  mkdir -p "$out/prog/compile" "$out/prog/Firmware"
  # The fixture tests work in folders of their own: a relative path would land there.
  out=$(cd "$out" && pwd)
  ln -s "$program_dir/Firmware/HZ.bin" "$out/prog/Firmware/HZ.bin"
}

sim_compile() {
  VTL_KEEP_COMPILE="$out/prog/compile" QT_QPA_PLATFORM=offscreen VTL_PROGRAM_DIR="$program_dir" \
    "$build/tests/$1" "${@:2}" >"$out/compile.log" 2>&1 || { echo "compile failed, see $out/compile.log"; exit 1; }
  [ -f "$out/prog/compile/SysPara.dat" ] || { echo "$1 left no compiled folder in $out/prog, see $out/compile.log"; exit 1; }
}

sim_start() {
  [ -x "$program_dir/$1" ] || { echo "no $program_dir/$1: build first"; exit 2; }
  local try
  for try in 1 2 3; do
    sim_launch "$1" && return 0
    # Now and then the program finds no display on a server just started (its log says so
    # and it ends): a new server is tried. Any other end is the program's own.
    grep -q '(no display)' "$out/sim.log" 2>/dev/null && [ "$try" -lt 3 ] || break
    echo "the simulator found no display on :$number (try $try), starting the server again"
    sim_stop
    sim=
  done
  echo "no Simulation window"
  exit 1
}

sim_launch() {
  # Xvfb picks a free number and says which on the descriptor.
  exec 3< <(exec Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
  xvfb=$!
  read -r -t 30 number <&3 || { echo "Xvfb did not start"; exit 1; }
  export DISPLAY=:$number
  sim=
  trap 'sim_stop' EXIT
  (cd "$out/prog" && exec "$program_dir/$1") >"$out/sim.log" 2>&1 &
  sim=$!
  win=
  for _ in $(seq 100); do
    win=$(xdotool search --name '^Simulation$' 2>/dev/null | head -1) && [ -n "$win" ] && return 0
    # A program that has ended shows no window later.
    kill -0 "$sim" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

sim_stop() {
  [ -n "${sim:-}" ] && kill "$sim" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  # The next run's server takes the same display number as soon as the lock is gone: this one
  # must have ended first, or the new server's clients meet this one on its way out.
  for _ in $(seq 100); do
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.05
  done
}

# The CPU time of every thread of a process, in nanoseconds: the scheduler's own count, where
# /proc/PID/stat gives clock ticks (a tenth of a per cent of a core over ten seconds).
cpu_ns() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{sum += $1} END {printf "%d\n", sum}'
}

# Each run starts the program and lets it settle for 5 s; DRIVER, when given, then runs beside
# it with the program's pid as its last argument. The share is of one core. sim_during_run,
# when the caller defines it, runs after the measured time, before the program stops.
sim_cpu() {
  local program=$1 seconds=$2 runs=$3 before after driver
  shift 3
  shares=()
  for _ in $(seq "$runs"); do
    sim_start "$program"
    sleep 5
    driver=
    if [ $# -gt 0 ]; then
      "$@" "$sim" &
      driver=$!
      sleep 1
    fi
    before=$(cpu_ns "$sim")
    sleep "$seconds"
    after=$(cpu_ns "$sim")
    if declare -F sim_during_run >/dev/null; then sim_during_run; fi
    if [ -n "$driver" ]; then kill "$driver" 2>/dev/null || true; fi
    shares+=("$(awk -v a="$after" -v b="$before" -v s="$seconds" 'BEGIN {printf "%.2f", 100 * (a - b) / 1e9 / s}')")
    sim_stop
    sim=
  done
  median=$(printf '%s\n' "${shares[@]}" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}')
}

shot() { xwd -silent -id "$win" | convert xwd:- "$out/$1.png"; }
crop() { convert "$out/$1.png" -crop "$2" +repage rgb:- | md5sum | cut -d' ' -f1; }

# The 4.3-inch decimal keypad: window (15, 10), keys 100 x 39 on a 110 x 45 pitch from (10, 69);
# rows 7 8 9 +/-, 4 5 6 Clr, 1 2 3 Esc, . 0 Back Ent.
key() { xdotool mousemove --window "$win" $((15 + 10 + 110 * $1 + 50)) $((10 + 69 + 45 * $2 + 19)) click 1; sleep 0.5; }
digit() {
    case $1 in
        0) key 1 3 ;; 1) key 0 2 ;; 2) key 1 2 ;; 3) key 2 2 ;; 4) key 0 1 ;;
        5) key 1 1 ;; 6) key 2 1 ;; 7) key 0 0 ;; 8) key 1 0 ;; 9) key 2 0 ;;
    esac
}
