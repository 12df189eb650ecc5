#!/bin/bash
# Runs deliberate faults against the test suite, one at a time, in a scratch worktree.
#   scripts/fault_run.sh [--full] [--no-asan] [--sync <branch>] <worktree> <results.tsv> <fault.patch>...
# A patch's first line says the fault in words; a second line "first: <regex>" may name the
# tests to run first (ctest -R). Each patch is applied alone to <worktree>, which must be clean;
# the programs of the named tests are built and those tests run; when they all pass (or always,
# with --full), the whole build folder (<worktree>/build) is built and the whole suite run. A
# fault that passes has thus run against every test; one caught by the first set is named with
# the tests of that set that failed. One row
# per fault goes to <results.tsv>: the patch's name, the fault, the tests that failed ("BUILD
# FAILED" when it did not build, nothing when every test passed) and the seconds it took. The
# patch is reverted before the next one. --no-asan leaves the sanitizer copies of tests (the
# same test code over a second build of the libraries) out of the whole-suite run. --sync
# fast-forwards the worktree to <branch> before each fault, so tests written meanwhile on that
# branch take part in the next runs.
set -u
full=0 asan=1 sync=
while :; do
    case ${1:-} in
        --full) full=1; shift ;;
        --no-asan) asan=0; shift ;;
        --sync) sync=$2; shift 2 ;;
        *) break ;;
    esac
done
worktree=$(realpath "$1") results=$2
shift 2
build=$worktree/build
# The programs the tests matching a regex run (ninja builds a program by its path).
programs_of() {
    find "$build" -name CTestTestfile.cmake -exec grep -h '^add_test' {} + | python3 -c '
import re, sys
build, pattern = sys.argv[1], re.compile(sys.argv[2])
found = set()
for line in sys.stdin:
    m = re.match(r"add_test\(\[=\[(.*?)\]=\]", line)
    if m and pattern.search(m.group(1)) and not m.group(1).endswith("_asan"):
        found.update(p[len(build) + 1:] for p in re.findall(r"\"(%s/[^\"]+)\"" % re.escape(build), line))
print(" ".join(sorted(found)))' "$build" "$1"
}
# The targets "all" stands for, with each folder's "all" opened up.
targets_of() {
    local t
    for t in $(ninja -C "$build" -t query "$1" | sed -n '/input:/,/outputs:/p' | sed '1d;$d; s/^[ |]*//'); do
        case $t in
            all|*/all) targets_of "$t" ;;
            *) echo "$t" ;;
        esac
    done
}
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
    if [ -n "$sync" ] && ! git -C "$worktree" merge -q --ff-only "$sync"; then
        echo "$worktree cannot fast-forward to $sync; stopping before $name" >&2
        exit 1
    fi
    if ! git -C "$worktree" apply "$patch"; then
        printf '%s\t%s\tPATCH FAILED\n' "$name" "$what" >> "$results"
        continue
    fi
    start=$SECONDS
    log=$build/fault-$name.log
    : > "$log"
    failed=
    # The first tests' programs alone are built first (their sanitizer copies wait for the
    # rest): most faults are caught there, and a fault that is not costs the whole build anyway.
    if [ -n "$first" ]; then
        if ! taskset -c 2-7 ninja -C "$build" -j2 $(programs_of "$first") >> "$log" 2>&1; then
            failed="BUILD FAILED"
        else
            (cd "$build" && QT_QPA_PLATFORM=offscreen taskset -c 2-7 ctest -j3 --output-on-failure -R "$first" -E _asan > "$log.first" 2>&1)
            failed=$(failed_of "$log.first")
        fi
    fi
    if [ -z "$failed" ] || [ $full = 1 ]; then
        if [ $asan = 1 ]; then
            targets=()
            skip=()
        else
            # What "all" builds, but the sanitizer builds.
            read -ra targets <<< "$(targets_of all | grep -v asan | tr '\n' ' ')"
            skip=(-E _asan)
        fi
        if ! taskset -c 2-7 ninja -C "$build" -j2 "${targets[@]}" >> "$log" 2>&1; then
            failed="BUILD FAILED"
        else
            (cd "$build" && QT_QPA_PLATFORM=offscreen taskset -c 2-7 ctest -j3 --output-on-failure "${skip[@]}" > "$log.all" 2>&1)
            failed=$(failed_of "$log.all")
        fi
    fi
    printf '%s\t%s\t%s\t%ss\n' "$name" "$what" "$failed" "$((SECONDS - start))" >> "$results"
    git -C "$worktree" apply -R "$patch"
done
