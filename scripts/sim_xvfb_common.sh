# Sourced by the simulator's Xvfb scripts: the program folder of a build, the compiled fixture
# folder, an X display nobody else has, and the simulator's window on it.
#   sim_setup BUILD OUT TOOL...     sets build, out and program_dir; checks the tools
#   sim_compile TEST [ARGS...]      runs the test that leaves its compiled folder in OUT/prog
#   sim_start PROGRAM               starts Xvfb and the simulator; sets win
# shot NAME and crop NAME GEOMETRY take and hash screenshots of the window.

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
  ln -s "$program_dir/Firmware/HZ.bin" "$out/prog/Firmware/HZ.bin"
}

sim_compile() {
  VTL_KEEP_COMPILE="$out/prog/compile" QT_QPA_PLATFORM=offscreen VTL_PROGRAM_DIR="$program_dir" \
    "$build/tests/$1" "${@:2}" >"$out/compile.log" 2>&1 || { echo "compile failed, see $out/compile.log"; exit 1; }
}

sim_start() {
  [ -x "$program_dir/$1" ] || { echo "no $program_dir/$1: build first"; exit 2; }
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
    win=$(xdotool search --name '^Simulation$' 2>/dev/null | head -1) && [ -n "$win" ] && break
    sleep 0.1
  done
  [ -n "$win" ] || { echo "no Simulation window"; exit 1; }
}

sim_stop() {
  [ -n "${sim:-}" ] && kill "$sim" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}

shot() { xwd -silent -id "$win" | convert xwd:- "$out/$1.png"; }
crop() { convert "$out/$1.png" -crop "$2" +repage rgb:- | md5sum | cut -d' ' -f1; }
