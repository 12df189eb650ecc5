#!/bin/bash
# Runs deliberate faults against the test suite, one at a time, in a scratch worktree.
#   scripts/fault_run.sh [--full] <worktree> <results.tsv> <fault.patch>...
# A patch's first line says the fault in words; a second line "first: <regex>" may name the
# tests to run first (ctest -R). Each patch is applied alone to <worktree>, which must be clean,
# its build folder (<worktree>/build) is built, and the tests run: the named ones first and, when
# they all pass (or always, with --full), every other test of the suite. A fault that passes is
# thus run against the whole suite; a fault counts as caught as soon as any test fails. One row
# per fault goes to <results.tsv>: the patch's name, the fault, the tests that failed ("BUILD
# FAILED" when it did not build, nothing when every test passed) and the seconds it took. The
# patch is reverted before the next one.
set -u
full=0
if [ "${1:-}" = --full ]; then full=1; shift; fi
worktree=$(realpath "$1") results=$2
shift 2
build=$worktree/build
failed_of() { sed -n '/The following tests FAILED:/,$p' "$1" | sed -n 's/^[[:space:]]*[0-9]* - \([^ ]*\).*/\1/p' | tr '\n' ' '; }
for patch in "$@"; do
    patch=$(realpath "$patch")
    name=$(basename "$patch" .patch)
    what=$(head -1 "$patch")
    first=$(sed -n '2s/^first: //p' "$patch")
    if [ -n "$(git -C "$worktree" status --porcelain --untracked-files=no)" ]; then
        echo "$worktree is not clean; stopping before $name" >&2
        exit 1
    fi
    if ! git -C "$worktree" apply "$patch"; then
        printf '%s\t%s\tPATCH FAILED\n' "$name" "$what" >> "$results"
        continue
    fi
    start=$SECONDS
    log=$build/fault-$name.log
    : > "$log"
    if ! taskset -c 2-7 cmake --build "$build" -j2 >> "$log" 2>&1; then
        failed="BUILD FAILED"
    else
        failed=
        if [ -n "$first" ]; then
            (cd "$build" && QT_QPA_PLATFORM=offscreen taskset -c 2-7 ctest -j3 -R "$first" > "$log.first" 2>&1)
            failed=$(failed_of "$log.first")
        fi
        if [ -z "$failed" ] || [ $full = 1 ]; then
            exclude=()
            [ -n "$first" ] && exclude=(-E "$first")
            (cd "$build" && QT_QPA_PLATFORM=offscreen taskset -c 2-7 ctest -j3 "${exclude[@]}" > "$log.rest" 2>&1)
            failed="$failed$(failed_of "$log.rest")"
        fi
    fi
    printf '%s\t%s\t%s\t%ss\n' "$name" "$what" "$failed" "$((SECONDS - start))" >> "$results"
    git -C "$worktree" apply -R "$patch"
done
