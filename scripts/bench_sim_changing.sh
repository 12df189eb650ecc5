#!/usr/bin/env bash
# What the simulator costs while fifty number displays change: the compiled folder of fifty
# small number displays of LW100..LW149 runs in RMX_043 under Xvfb. The simulator has no PLC
# and runs no macro code, so a writer outside the program (sim_drive_words.py) changes the
# fifty words every 100 ms through /proc/PID/mem. Prints the program's CPU time over SECONDS
# (10) as a share of one core, median of RUNS (5) runs: first with the words still (the floor:
# the same screen at rest), then changing.
# Usage: scripts/bench_sim_changing.sh [BUILD] [SECONDS] [RUNS]
set -euo pipefail
here=$(dirname "$0")
. "$here/sim_xvfb_common.sh"
seconds=${2:-10}
runs=${3:-5}
sim_setup "${1:-build}" "${1:-build}/bench_sim_changing" nm python3
sim_compile tst_sim_studio changedWordsReachThePublishedFrame
rt=$(nm "$program_dir/RMX_043" | awk '$3 == "rt" {print $1}')
[ -n "$rt" ] || { echo "no symbol rt in $program_dir/RMX_043"; exit 2; }
offset=$(cat "$out/prog/lw0_offset")
lw0=$((0x$rt + offset))

sim_cpu RMX_043 "$seconds" "$runs"
rest="$median % of a core (runs: ${shares[*]})"

# The displays must really change on the window while the writer runs.
sim_during_run() {
  shot a
  sleep 0.3
  shot b
  [ "$(crop a 480x272+0+0)" != "$(crop b 480x272+0+0)" ] || { echo "the displays did not change"; exit 1; }
}
sim_cpu RMX_043 "$seconds" "$runs" python3 "$here/sim_drive_words.py" "$lw0" 100 50
echo "50 number displays at rest: $rest"
echo "50 number displays changing every 100 ms: ${median} % of a core (runs: ${shares[*]})"
