#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/ (or BUILD_DIR) and runs each for as long as asked:
#   scripts/fuzz.sh [seconds per target, default 600] [target ...]
# Targets: projectfile scenestream clipboard shapelibrary archive gif upload (all when none named).
# Each starts from its seeds (written by the studio's own writers) and the reproducers kept in
# tests/fuzz/regressions/<target>/; the corpus grows in build-fuzz/tests/fuzz/corpus/<target>/,
# and a crash leaves its input in build-fuzz/fuzz-crashes/<target>/: copy it into regressions/
# once the fault is mended, where every test run replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH="${1:-600}"
shift || true
TARGETS=("$@")
if [ ${#TARGETS[@]} -eq 0 ]; then
  TARGETS=(projectfile scenestream clipboard shapelibrary archive gif upload)
fi
BUILD_DIR="${BUILD_DIR:-build-fuzz}"
JOBS="${JOBS:-3}"
bash scripts/setup.sh
SAN="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVTL_FUZZ=ON \
  -DCMAKE_C_FLAGS="$SAN -fsanitize=fuzzer-no-link" -DCMAKE_CXX_FLAGS="$SAN -fsanitize=fuzzer-no-link" \
  -DCMAKE_EXE_LINKER_FLAGS="$SAN" -DCMAKE_SHARED_LINKER_FLAGS="$SAN"
# model.dat and the other data files of the program folder come with the build's data target.
cmake --build "$BUILD_DIR" -j "$JOBS" --target program_data $(printf 'fuzz_%s ' "${TARGETS[@]}")
export QT_QPA_PLATFORM=offscreen
export VTL_PROGRAM_DIR="$PWD/$BUILD_DIR/bin"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
status=0
for t in "${TARGETS[@]}"; do
  # Absolute: the targets run from a program folder of their own.
  corpus="$PWD/$BUILD_DIR/tests/fuzz/corpus/$t"
  crashes="$PWD/$BUILD_DIR/fuzz-crashes/$t"
  mkdir -p "$corpus" "$crashes"
  echo "== $t for ${SECONDS_EACH}s"
  VTL_FUZZ_SEEDS="$corpus" "$BUILD_DIR/tests/fuzz_$t" -max_total_time="$SECONDS_EACH" -rss_limit_mb=2048 -malloc_limit_mb=512 \
    -timeout=10 -artifact_prefix="$crashes/" "$corpus" "$PWD/tests/fuzz/regressions/$t" || status=1
done
exit $status
