#!/usr/bin/env bash
# Lists the lines of src/ changed since the commit BASE that no test executes, by file and
# function, with a summary. Run by hand only (CTest and CI never run it):
#
#   scripts/coverage.sh [-j JOBS] [--list-only] BASE [OUTPUT]
#
# Builds everything with gcc's coverage counters at -O0 into build-coverage/ (or BUILD_DIR),
# runs the suite there and reads the counts with gcovr. The listing goes to OUTPUT, or to
# stdout; the test log is build-coverage/coverage-ctest.log. --list-only skips the build and the
# run and lists against the counts of the last run (another BASE, the same counts).
#
# What the counts hold:
# - Every program that links a source adds to the same counts: the studio library and the
#   simulator runtime are static libraries whose objects keep one counts file each, and gcovr
#   merges the objects that compile a source again (the test programs' own copies). The unity
#   batches are no obstacle: gcov keeps each included source's own file and lines.
# - The ASan copies (label "asan") are not run: they run the same tests over the same sources.
# - Child processes count when they end normally. The simulator programs that the smoke tests
#   (sim_starts_*) and tst_transferactions stop with a signal, and that leave through _exit on
#   a window close, write nothing: their shell and runtime are counted through the runtime
#   tests that link them. The Xvfb scripts (scripts/sim_xvfb_*.sh) are not part of the suite
#   and are not run.
# - What the build itself runs (font and icon generators) is cleared before the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd -P)
BUILD_DIR="${BUILD_DIR:-build-coverage}"
JOBS="${JOBS:-$(nproc)}"
list_only=
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    -j) JOBS=$2; shift 2 ;;
    -j*) JOBS=${1#-j}; shift ;;
    --list-only) list_only=1; shift ;;
    -h|--help) sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    --) shift; args+=("$@"); break ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) args+=("$1"); shift ;;
  esac
done
if [ ${#args[@]} -lt 1 ] || [ ${#args[@]} -gt 2 ]; then
  echo "usage: scripts/coverage.sh [-j JOBS] [--list-only] BASE [OUTPUT]" >&2
  exit 2
fi
[[ "$JOBS" =~ ^[1-9][0-9]*$ ]] || { echo "-j takes a number of jobs" >&2; exit 2; }
base=$(git rev-parse --verify --quiet --end-of-options "${args[0]}^{commit}") \
  || { echo "no commit named ${args[0]}" >&2; exit 2; }
output=${args[1]:-}
counts="$BUILD_DIR/coverage.json"
failed_list="$BUILD_DIR/coverage-failed.txt"
start=$SECONDS

if [ -z "$list_only" ]; then
  bash scripts/setup.sh
  if ! command -v gcovr >/dev/null; then
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
    echo "Installing: gcovr" >&2
    $SUDO apt-get update -q >&2 && DEBIAN_FRONTEND=noninteractive \
      $SUDO apt-get install -y -q --no-install-recommends gcovr >&2 \
      || { echo "gcovr is missing: apt-get install gcovr (as root)" >&2; exit 2; }
  fi

  # -O0 keeps every line's own counter; -fprofile-abs-path names each source by its full path,
  # whichever include path the batch found it through. The compiler cache keys these objects
  # by the path of their counts, so they never stand in for the normal build's.
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O0 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O0 -DNDEBUG" \
    -DCMAKE_CXX_FLAGS="--coverage -fprofile-abs-path" -DCMAKE_C_FLAGS="--coverage -fprofile-abs-path" \
    -DCMAKE_EXE_LINKER_FLAGS=--coverage -DCMAKE_SHARED_LINKER_FLAGS=--coverage \
    -DCMAKE_MODULE_LINKER_FLAGS=--coverage >&2
  cmake --build "$BUILD_DIR" -j "$JOBS" >&2
  echo "== coverage build: $((SECONDS - start)) s" >&2

  find "$BUILD_DIR" -name '*.gcda' -delete
  rm -f "$counts" "$failed_list"
  phase=$SECONDS
  status=0
  (cd "$BUILD_DIR" && QT_QPA_PLATFORM=offscreen ctest -j "$JOBS" -LE asan --output-on-failure \
    >coverage-ctest.log 2>&1) || status=$?
  grep -E '^[0-9]+% tests passed' "$BUILD_DIR/coverage-ctest.log" >&2 || true
  # The names of the failed tests, from ctest's closing list ("  12 - tst_foo (Failed)").
  awk '/^The following tests FAILED:/ { list = 1; next } list && / - / { print $3 }' \
    "$BUILD_DIR/coverage-ctest.log" >"$failed_list"
  [ "$status" -eq 0 ] || echo "some tests failed (see $BUILD_DIR/coverage-ctest.log); listing what ran" >&2
  echo "== coverage tests: $((SECONDS - phase)) s" >&2

  phase=$SECONDS
  # gcovr's filters are regular expressions. gcov writes an unreadable count now and then
  # ("branch 1 taken -1"): without the flag gcovr stops with -j above 1 and hangs.
  root_re=$(printf '%s' "$root" | sed 's/[][\.*^$+?(){}|]/\\&/g')
  gcovr --root "$root" --filter "$root_re/src/" --gcov-ignore-parse-errors \
    --exclude-directories '.*asan[^/]*\.dir$' -j "$JOBS" --json "$counts" "$BUILD_DIR" >&2
  echo "== coverage counts: $((SECONDS - phase)) s" >&2
fi

[ -f "$counts" ] || { echo "no counts in $counts: run without --list-only first" >&2; exit 1; }
if [ -n "$output" ]; then
  python3 scripts/coverage_changed.py "$root" "$base" "$counts" "$failed_list" >"$output"
  tail -n 1 "$output" >&2
else
  python3 scripts/coverage_changed.py "$root" "$base" "$counts" "$failed_list"
fi
echo "== coverage total: $((SECONDS - start)) s" >&2
