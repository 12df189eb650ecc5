#!/usr/bin/env python3
"""Every compile of the build graph waits for the designer forms its sources include.

Ninja learns of a generated ui_*.h only from a compile's depfile, and stats it before AUTOUIC
rewrites it; without the form as a declared input, an edited form left the batch stale until a
second build. Reads build.ninja and the batch files of a configured build folder.

Usage: tst_formdeps.py <build folder> <source folder>
"""
import os
import re
import sys
import unittest

BUILD, SOURCE = sys.argv[1], sys.argv[2]
ROOTS = [os.path.join(SOURCE, "src"), os.path.join(SOURCE, "tests")]
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
UI_INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]ui_(\w+)\.h[>"]', re.M)


def forms_by_name():
    found = {}
    for folder, _, files in os.walk(os.path.join(SOURCE, "src")):
        for name in files:
            if name.endswith(".ui"):
                found.setdefault(name[:-3], []).append(os.path.realpath(os.path.join(folder, name)))
    return found


def compile_inputs():
    """Each compiled source of build.ninja (a batch or a file of its own) with the inputs its
    object is declared to need."""
    edges = {}
    with open(os.path.join(BUILD, "build.ninja"), encoding="utf-8") as f:
        for line in f:
            if not line.startswith("build ") or ".cpp.o:" not in line:
                continue
            rule_and_inputs = line.split(":", 1)[1].split("||")[0]
            parts = rule_and_inputs.split()
            source = parts[1]
            implicit = parts[parts.index("|") + 1:] if "|" in parts else []
            edges[os.path.realpath(source)] = {os.path.realpath(p) for p in implicit}
    return edges


def sources_of(unit):
    """The sources a batch includes, or the unit itself."""
    if "/unity/" not in unit:
        yield unit
        return
    with open(unit, encoding="utf-8") as f:
        for relative in INCLUDE.findall(f.read()):
            for root in ROOTS:
                path = os.path.join(root, relative)
                if os.path.exists(path):
                    yield path
                    break


class FormDependencies(unittest.TestCase):
    def test_every_included_form_is_an_input_of_its_compile(self):
        forms = forms_by_name()
        edges = compile_inputs()
        self.assertTrue(edges, "no compile found in build.ninja")
        checked = 0
        missing = []
        for unit, inputs in edges.items():
            if not os.path.exists(unit):
                continue
            for source in sources_of(unit):
                with open(source, encoding="utf-8") as f:
                    for name in UI_INCLUDE.findall(f.read()):
                        for form in forms.get(name, []):
                            checked += 1
                            if form not in inputs:
                                missing.append("%s (in %s) needs %s" % (
                                    os.path.relpath(source, SOURCE), os.path.basename(unit),
                                    os.path.relpath(form, SOURCE)))
        self.assertGreater(checked, 0, "no batched source includes a form")
        self.assertEqual(missing, [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
