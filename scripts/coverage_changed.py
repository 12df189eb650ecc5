#!/usr/bin/env python3
"""Lists the lines of src/ changed since a commit that no test executed.

    coverage_changed.py ROOT BASE COUNTS.json [FAILED_TESTS]

COUNTS.json is gcovr's JSON report of the coverage run (every program's counts of a source
merged, paths relative to ROOT). A line counts when gcov holds it executable and gcovr does not
take it for a brace or a comment alone; changed lines are the new and modified lines of
`git diff BASE` (the working tree against BASE) and the lines of files of src/ not yet added.
The function of a line is the function that starts nearest above it; a lambda's lines go to the
function that holds the lambda.
"""
import json
import re
import subprocess
import sys
from collections import defaultdict

HUNK = re.compile(r"^@@ -\d+(?:,\d+)? \+(\d+)(?:,(\d+))? @@")


def git(root, *args):
    return subprocess.run(["git", "-C", root, "-c", "core.quotepath=off", *args],
                          check=True, capture_output=True, text=True).stdout


def changed_lines(root, base):
    changed = defaultdict(set)
    current = None
    diff = git(root, "diff", "--no-color", "--no-ext-diff", "--diff-filter=d", "-U0", base,
               "--", "src/")
    for line in diff.splitlines():
        if line.startswith("+++ "):
            current = line[6:] if line.startswith("+++ b/") else None
        elif current and line.startswith("@@"):
            match = HUNK.match(line)
            start, count = int(match.group(1)), int(match.group(2) or 1)
            changed[current].update(range(start, start + count))
    for path in git(root, "ls-files", "--others", "--exclude-standard", "--", "src/").splitlines():
        try:
            with open(f"{root}/{path}", "rb") as f:
                changed[path].update(range(1, f.read().count(b"\n") + 2))
        except OSError:
            pass
    return changed


def owner(name):
    # "A::f(int)::{lambda(int)#1}::operator()(int) const" belongs to A::f(int).
    cut = name.find("::{lambda")
    return name[:cut] if cut > 0 else name


def ranges(lines, executable):
    """Runs of lines, joined across lines gcov does not execute."""
    order = sorted(executable)
    index = {n: i for i, n in enumerate(order)}
    runs = []
    for n in sorted(lines):
        if runs and index[n] == index[runs[-1][1]] + 1:
            runs[-1][1] = n
        else:
            runs.append([n, n])
    return ", ".join(str(a) if a == b else f"{a}-{b}" for a, b in runs)


def top_folder(path):
    parts = path.split("/")
    return "/".join(parts[:2]) if len(parts) > 2 else parts[0]


def main():
    root, base, counts_path = sys.argv[1:4]
    failed = sys.argv[4] if len(sys.argv) > 4 else None
    with open(counts_path, encoding="utf-8") as f:
        counts = {entry["file"]: entry for entry in json.load(f)["files"]}
    changed = changed_lines(root, base)
    subject = git(root, "log", "-1", "--format=%h %s", base).strip()

    out = [f"Changed lines of src/ that no test executes, since {subject}", ""]
    total = executed_total = 0
    files_unexecuted = 0
    folders = defaultdict(lambda: [0, 0, 0])  # not executed, executable, files
    unseen_sources = []
    for path in sorted(changed):
        entry = counts.get(path)
        if entry is None:
            if path.endswith((".cpp", ".c")):
                unseen_sources.append(path)
            continue
        executable = {}
        for line in entry["lines"]:
            if not line["gcovr/noncode"] and not line.get("gcovr/excluded", False):
                executable[line["line_number"]] = line["count"]
        mine = [n for n in sorted(changed[path]) if n in executable]
        if not mine:
            continue
        missed = [n for n in mine if executable[n] == 0]
        total += len(mine)
        executed_total += len(mine) - len(missed)
        folder = folders[top_folder(path)]
        folder[1] += len(mine)
        if not missed:
            continue
        files_unexecuted += 1
        folder[0] += len(missed)
        folder[2] += 1
        starts = sorted((fn["lineno"], owner(fn["name"])) for fn in entry["functions"])
        by_function = defaultdict(list)
        for n in missed:
            name = "(outside any function)"
            for lineno, fn in starts:
                if lineno > n:
                    break
                name = fn
            by_function[name].append(n)
        out.append(f"{path}  ({len(missed)} of {len(mine)} changed lines not executed)")
        for name, lines in sorted(by_function.items(), key=lambda item: item[1][0]):
            out.append(f"  {name}: {ranges(lines, executable)}")
        out.append("")

    if unseen_sources:
        out.append("Changed sources with no counts (no program of the suite compiles them):")
        out.extend(f"  {path}" for path in unseen_sources)
        out.append("")
    if failed:
        with open(failed, encoding="utf-8") as f:
            names = f.read().split()
        if names:
            out.append(f"Tests that failed in the coverage run (their counts up to the failure are kept): "
                       f"{' '.join(names)}")
            out.append("")
    out.append("Not executed by folder (changed lines not executed / executable, files):")
    for name in sorted(folders):
        missed, executable, files = folders[name]
        out.append(f"  {name:<18} {missed:>6} / {executable:<6} in {files} files")
    unexecuted = total - executed_total
    share = 100.0 * unexecuted / total if total else 0.0
    out.append(f"changed lines: {total} executable, {executed_total} executed, {unexecuted} not executed "
               f"({share:.1f} %) in {files_unexecuted} files")
    print("\n".join(out))


if __name__ == "__main__":
    main()
