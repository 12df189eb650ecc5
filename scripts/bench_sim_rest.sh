#!/usr/bin/env bash
# What the simulator costs while nothing changes: the switch project's compiled folder runs in
# RMX_043 under Xvfb; after it has settled, the program's CPU time over SECONDS (10) is
# printed as a share of one core, median of RUNS (3) runs.
# Usage: scripts/bench_sim_rest.sh [BUILD] [SECONDS] [RUNS]
set -euo pipefail
. "$(dirname "$0")/sim_xvfb_common.sh"
seconds=${2:-10}
runs=${3:-3}
sim_setup "${1:-build}" "${1:-build}/bench_sim_rest"
sim_compile tst_sim_studio
ticks=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$sim/stat"; }
shares=()
for run in $(seq "$runs"); do
  sim_start RMX_043
  sleep 5
  before=$(cpu)
  sleep "$seconds"
  after=$(cpu)
  shares+=("$(awk -v a="$after" -v b="$before" -v t="$ticks" -v s="$seconds" 'BEGIN {printf "%.2f", 100 * (a - b) / t / s}')")
  sim_stop
  sim=
done
median=$(printf '%s\n' "${shares[@]}" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}')
echo "simulator at rest: ${median} % of a core (runs: ${shares[*]})"
