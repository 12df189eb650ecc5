#!/usr/bin/env python3
"""The folder graph's script on small trees: a declaration of a lower folder that only a folder
above defines is named, with its file and line; defined in its own folder or below, it is not."""
import os
import subprocess
import sys
import tempfile


def tree(files):
    root = tempfile.mkdtemp()
    for rel, text in files.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as out:
            out.write(text)
    return root


def run(script, files):
    result = subprocess.run([sys.executable, script, tree(files)], capture_output=True, text=True)
    return result.returncode, result.stdout


def main():
    script = sys.argv[1]
    header = {"items/kinds.h": "#pragma once\n\nclass Table;\n\n// Filled by the controls.\nvoid fillKinds(Table &table);\n"}
    cases = [
        ("defined only above", {"controls/kinds.cpp": '#include "items/kinds.h"\n\nvoid fillKinds(Table &table)\n{\n}\n'},
         1, "items/kinds.h:6: fillKinds: items declares what only controls defines"),
        ("defined in its own folder", {"items/kinds.cpp": '#include "items/kinds.h"\n\nvoid fillKinds(Table &)\n{\n}\n'},
         0, None),
        ("defined below", {"core/kinds.cpp": "void fillKinds(Table &)\n{\n}\n"}, 0, None),
        # Defined nowhere: the linker's to say.
        ("defined nowhere", {}, 0, None),
    ]
    failed = 0
    for name, extra, code, line in cases:
        rc, out = run(script, {**header, **extra})
        if rc != code or (line and not any(l.endswith(line) for l in out.splitlines())):
            failed += 1
            print(f"FAIL {name}: exit {rc}, output:\n{out}")
        else:
            print(f"PASS {name}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
