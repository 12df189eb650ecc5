#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; prints how long each phase took.
set -euo pipefail
cd "$(dirname "$0")/.."
phase_start=$SECONDS
phase() { echo "== $1: $((SECONDS - phase_start)) s"; phase_start=$SECONDS; }
bash scripts/setup.sh
phase install
# Tests need no debug info: without it the build takes a quarter of the time.
bash scripts/build.sh -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -DNDEBUG"
phase build
cd "${BUILD_DIR:-build}"
status=0
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" || status=$?
phase test
exit $status
