#!/usr/bin/env bash
# Builds the benchmarks (never CTest tests), runs them all and prints one line per measure:
#   measure | NAME | figure ... | floor ... | ratio R (low-high) | goal <= G | holds / FAILS / for scale
# The studio's benchmarks print these lines themselves (tests/common/benchmeasure.h: the ratio
# is the median of each run's own figure over the same run's floor). The download benchmarks
# and the simulator's CPU scripts print their own forms, turned into the same line here (their
# ratio is that of the medians). Each benchmark's whole output stays in BUILD/bench/.
# The machine is shared: the load it had and the time of a load from memory are printed before
# and after (figures against their floors are read against those).
# Usage: scripts/bench.sh [BUILD] [ONLY]    (ONLY: a name among projectfile compile editor
#        download serialdownload simulator; all when left out)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
only=${2:-}
logs=$build/bench
mkdir -p "$logs"
program_dir=$(cd "$build" && pwd)/bin
export VTL_PROGRAM_DIR=$program_dir
export QT_QPA_PLATFORM=offscreen

wanted() { [ -z "$only" ] || [ "$only" = "$1" ]; }

cmake --build "$build" -j4 --target bench_projectfile bench_compile bench_editor bench_download \
  bench_serialdownload bench_memory tst_sim_studio RMX_043 program_data >"$logs/build.log" 2>&1 \
  || { echo "the benchmarks did not build, see $logs/build.log"; exit 1; }

machine() { echo "$(uptime | sed 's/.*load/load/'); memory: $("$build/tests/bench_memory")"; }
echo "machine: $(nproc) cores, $(machine)"
failed=0
run() {
  local name=$1
  shift
  echo "== $name: $*"
  if ! "$@" >"$logs/$name.log" 2>&1; then
    echo "$name did not finish well, see $logs/$name.log"
    failed=1
  fi
}

# A line of the transfer benchmarks: "median of 5: F s (L-H) = ... copy floor F s (L-H); ..."
usb_lines() {
  awk '
    /^[a-z]+ platform \(/ { label = $0; sub(/:.*/, "", label); next }
    /median of/ {
      match($0, /: [0-9.]+ s \([0-9.]+-[0-9.]+\)/); fig = substr($0, RSTART + 2, RLENGTH - 2)
      match($0, /copy floor [0-9.]+ s \([0-9.]+-[0-9.]+\)/); flo = substr($0, RSTART + 11, RLENGTH - 11)
      split(fig, a, " "); split(flo, b, " ")
      printf "measure | USB download, %s | figure %s | floor %s | ratio %.2f (of the medians) | goal - | for scale\n", label, fig, flo, a[1] / b[1]
    }' "$1"
}

serial_lines() {
  awk '
    /^  download / { fig = $2 " s " $4; sub(/,$/, "", fig) }
    /^  floor / { flo = $2 " s " $4; sub(/,$/, "", flo) }
    /^  ratio / { r = $2; sub(/x$/, "", r) }
    END { if (fig != "") printf "measure | serial download, 200 screens | figure %s | floor %s | ratio %s (of the medians) | goal - | for scale\n", fig, flo, r }' "$1"
}

sim_lines() {
  awk -v goal=0.5 '
    /^simulator at rest:/ { printf "measure | simulator at rest, switch project | figure %s %% of a core %s | floor - | ratio - | goal - | for scale\n", $4, substr($0, index($0, "(")) }
    /^50 number displays at rest:/ { rest = $6; restRuns = substr($0, index($0, "(")) }
    /^50 number displays changing/ {
      v = $8
      printf "measure | simulator, 50 number displays changing every 100 ms | figure %s %% of a core %s | floor %s %% at rest %s | ratio %.2f | goal < %s %% of a core | %s\n", v, substr($0, index($0, "(")), rest, restRuns, (rest > 0 ? v / rest : 0), goal, (v < goal ? "holds" : "FAILS")
    }' "$@"
}

# 15 runs, not the 9 at the least: on a shared machine the open's median ratio over 9 runs
# went from 1.85 to 2.14 between two runs of the same build, a minute apart, and the
# compile's CPU ratio at 50 controls a screen from 1.03 to 1.21.
# The compile's project grows in real controls: at most 20 a screen fit the panel's 4,096
# control records over 200 screens and windows.
wanted projectfile && run projectfile "$build/tests/bench_projectfile" 50,100,200 100 15
wanted compile && run compile "$build/tests/bench_compile" 200 5,10,20 15
if wanted editor; then
  # The editor's benchmark runs in the main window on an X display: one of its own when Xvfb is
  # installed (as the simulator's scripts start it), offscreen otherwise; its output says which.
  if command -v Xvfb >/dev/null; then
    exec 4< <(exec Xvfb -displayfd 1 -screen 0 1600x1000x24 -nolisten tcp 2>/dev/null)
    xvfb=$!
    if read -r -t 30 display <&4; then
      DISPLAY=:$display QT_QPA_PLATFORM=xcb run editor "$build/tests/bench_editor"
    else
      run editor "$build/tests/bench_editor"
    fi
    kill "$xvfb" 2>/dev/null
    exec 4<&-
  else
    run editor "$build/tests/bench_editor"
  fi
fi
wanted download && run download "$build/tests/bench_download"
wanted serialdownload && run serialdownload "$build/tests/bench_serialdownload"
if wanted simulator; then
  run sim_rest "$here/bench_sim_rest.sh" "$build"
  run sim_changing "$here/bench_sim_changing.sh" "$build"
fi

echo
echo "machine after: $(machine)"
{
  for name in projectfile compile editor; do
    if wanted "$name" && [ -f "$logs/$name.log" ]; then grep '^measure |' "$logs/$name.log"; fi
  done
  if wanted download && [ -f "$logs/download.log" ]; then usb_lines "$logs/download.log"; fi
  if wanted serialdownload && [ -f "$logs/serialdownload.log" ]; then serial_lines "$logs/serialdownload.log"; fi
  if wanted simulator && [ -f "$logs/sim_changing.log" ]; then sim_lines "$logs/sim_rest.log" "$logs/sim_changing.log"; fi
} >"$logs/measures.txt"
cat "$logs/measures.txt"
if grep -q '| FAILS$' "$logs/measures.txt" || [ $failed -ne 0 ]; then
  echo "bench: some goal does not hold (or a benchmark failed)"
else
  echo "bench: every goal holds"
fi
