#!/usr/bin/env bash
# What the simulator costs while nothing changes: the switch project's compiled folder runs in
# RMX_043 under Xvfb; after it has settled, the program's CPU time over SECONDS (10) is
# printed as a share of one core, median of RUNS (3) runs.
# Usage: scripts/bench_sim_rest.sh [BUILD] [SECONDS] [RUNS]
set -euo pipefail
. "$(dirname "$0")/sim_xvfb_common.sh"
sim_setup "${1:-build}" "${1:-build}/bench_sim_rest"
sim_compile tst_sim_studio compiledSwitchRunsInTheSimulator
sim_cpu RMX_043 "${2:-10}" "${3:-3}"
echo "simulator at rest: ${median} % of a core (runs: ${shares[*]})"
