#!/usr/bin/env python3
"""cmake/moccache.py against the real moc: a second folder hits, a changed header misses.

Usage: tst_moccache.py <moccache.py> <moc> <Qt's include folders, ";" between>
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

WRAPPER, MOC = sys.argv[1], sys.argv[2]
# The cache is what these tests watch: a build run with ccache turned off (which turns the moc
# cache off too) must not turn it off for them; the one test of that sets it itself.
os.environ.pop("CCACHE_DISABLE", None)
QT_INCLUDES = [d for d in sys.argv[3].split(";") if d]

HEADER = """#include <QtCore/QObject>
#include "signals.h"
class Panel : public QObject
{
    Q_OBJECT
signals:
    PANEL_SIGNALS
};
"""


def write(path, text):
    with open(path, "w") as f:
        f.write(text)


class MocCache(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="moccache")
        self.cache = os.path.join(self.tmp, "cache")
        self.runs = os.path.join(self.tmp, "moc-runs")
        # moc behind a counter: every run that reaches it leaves a line.
        self.moc = os.path.join(self.tmp, "moc")
        with open(self.moc, "w") as f:
            f.write('#!/bin/sh\necho run >> "%s"\nexec "%s" "$@"\n' % (self.runs, MOC))
        os.chmod(self.moc, 0o755)

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def clone(self, name, signals="void touched();"):
        root = os.path.join(self.tmp, name)
        os.makedirs(os.path.join(root, "src"))
        os.makedirs(os.path.join(root, "build", "gen"))
        with open(os.path.join(root, "src", "panel.h"), "w") as f:
            f.write(HEADER)
        with open(os.path.join(root, "src", "signals.h"), "w") as f:
            f.write("#define PANEL_SIGNALS %s\n" % signals)
        return root

    def moc_args(self, root, out):
        return ["-I" + os.path.join(root, "src")] + ["-I" + d for d in QT_INCLUDES] + ["-o", out,
                "--output-dep-file", os.path.join(root, "src", "panel.h")]

    def run_wrapped(self, root, env=None):
        out = os.path.join(root, "build", "gen", "moc_panel.cpp")
        subprocess.run([sys.executable, WRAPPER, self.moc, root, self.cache]
                       + self.moc_args(root, out), check=True, env=env)
        with open(out) as f, open(out + ".d") as d:
            return f.read(), d.read()

    def run_plain(self, root):
        out = os.path.join(root, "build", "gen", "plain.cpp")
        subprocess.run([MOC] + self.moc_args(root, out), check=True)
        with open(out) as f:
            return f.read()

    def moc_runs(self):
        if not os.path.exists(self.runs):
            return 0
        with open(self.runs) as f:
            return len(f.readlines())

    def test_second_folder_hits_and_gets_its_own_paths(self):
        first, second = self.clone("first"), self.clone("second")
        out1, _ = self.run_wrapped(first)
        self.assertEqual(self.moc_runs(), 1)
        out2, dep2 = self.run_wrapped(second)
        self.assertEqual(self.moc_runs(), 1)
        self.assertEqual(out1, out2)
        self.assertEqual(out2, self.run_plain(second))
        self.assertIn("touched", out2)
        self.assertIn(os.path.join(second, "src", "signals.h"), dep2)
        self.assertNotIn(first, dep2)

    def test_changed_header_runs_moc_again(self):
        first = self.clone("first")
        self.run_wrapped(first)
        second = self.clone("second", signals="void pressed(int key);")
        out, _ = self.run_wrapped(second)
        self.assertEqual(self.moc_runs(), 2)
        self.assertIn("pressed", out)
        self.assertNotIn("touched", out)
        # Both entries stay: the first folder hits again.
        self.run_wrapped(first)
        self.assertEqual(self.moc_runs(), 2)

    def test_damaged_manifest_runs_moc(self):
        first = self.clone("first")
        expected, _ = self.run_wrapped(first)
        for folder, _, files in os.walk(self.cache):
            for name in files:
                with open(os.path.join(folder, name), "w") as f:
                    f.write('[{"deps": 3}]')
        out, _ = self.run_wrapped(first)
        self.assertEqual(self.moc_runs(), 2)
        self.assertEqual(out, expected)
        self.run_wrapped(first)
        self.assertEqual(self.moc_runs(), 2)

    def test_disabled_cache_runs_moc(self):
        first = self.clone("first")
        self.run_wrapped(first)
        env = dict(os.environ, CCACHE_DISABLE="1")
        self.run_wrapped(first, env)
        self.assertEqual(self.moc_runs(), 2)

    def test_header_saved_during_the_run_is_not_kept(self):
        first = self.clone("first")
        signals = os.path.join(first, "src", "signals.h")
        # moc reads the old text; the user saves the new one before the run ends.
        with open(self.moc, "w") as f:
            f.write('#!/bin/sh\necho run >> "%s"\n"%s" "$@" || exit $?\n'
                    'echo "#define PANEL_SIGNALS void pressed(int key);" > "%s"\n'
                    % (self.runs, MOC, signals))
        out, _ = self.run_wrapped(first)
        self.assertIn("touched", out)
        out, _ = self.run_wrapped(first)
        self.assertEqual(self.moc_runs(), 2)
        self.assertIn("pressed", out)

    def test_every_input_of_moc_decides_its_entry(self):
        """After a cached run, each change of what moc reads or is told gives moc's own output
        for the changed inputs: none of them may hit the entry made before it."""
        def define(root, args):
            return args[:1] + ["-DPANEL_EXTRA"] + args[1:]

        def include_first(root, args):
            # A folder searched first that holds its own signals.h.
            other = os.path.join(root, "other")
            os.makedirs(other, exist_ok=True)
            write(os.path.join(other, "signals.h"), "#define PANEL_SIGNALS void other();\n")
            return ["-I" + other] + args

        def shadowing_header(root, args):
            # The same arguments, but a signals.h appears in the folder searched first.
            write(os.path.join(root, "first", "signals.h"), "#define PANEL_SIGNALS void shadowed();\n")
            return args

        def edited_header(root, args):
            write(os.path.join(root, "src", "panel.h"), HEADER.replace("class Panel", "class Board"))
            return args

        def edited_include(root, args):
            write(os.path.join(root, "inc", "signals.h"), "#define PANEL_SIGNALS void released();\n")
            return args

        def included_file(root, args):
            extra = os.path.join(root, "src", "extra.h")
            write(extra, "#define PANEL_EXTRA\n")
            return args[:1] + ["--include", extra] + args[1:]

        def other_moc(root, args):
            # Another moc at the same path (an upgrade): a program of another size.
            with open(self.moc, "a") as f:
                f.write("# another build\n")
            return args

        def same_size_moc(root, args):
            # Another moc of the very same size (a rebuild of one version): only its time tells.
            with open(self.moc) as f:
                text = f.read()
            write(self.moc, text.replace("echo run", "echo Run"))
            st = os.stat(self.moc)
            os.utime(self.moc, ns=(st.st_atime_ns, st.st_mtime_ns + 2_000_000_000))
            return args

        cases = [("a define", define, "extra"), ("an include folder", include_first, "other"),
                 ("a header shadowing an included one", shadowing_header, "shadowed"),
                 ("the header itself", edited_header, "Board"), ("an included header", edited_include, "released"),
                 ("a file moc is told to include", included_file, "extra"), ("moc itself", other_moc, "touched"),
                 ("moc of the same size", same_size_moc, "touched")]
        for name, change, shows in cases:
            with self.subTest(name):
                # The header includes <signals.h> from the include folders: "first" (empty),
                # then "inc".
                root = self.clone(name.replace(" ", "-"))
                os.makedirs(os.path.join(root, "first"))
                os.makedirs(os.path.join(root, "inc"))
                os.rename(os.path.join(root, "src", "signals.h"), os.path.join(root, "inc", "signals.h"))
                write(os.path.join(root, "src", "panel.h"), HEADER.replace('"signals.h"', "<signals.h>").replace(
                    "    PANEL_SIGNALS", "    PANEL_SIGNALS\n#ifdef PANEL_EXTRA\n    void extra();\n#endif"))
                out = os.path.join(root, "build", "gen", "moc_panel.cpp")
                args = ["-I" + os.path.join(root, "first"), "-I" + os.path.join(root, "inc")] + self.moc_args(root, out)
                before = self.run_args(root, args)
                runs = self.moc_runs()
                self.assertEqual(self.run_args(root, args), before)
                self.assertEqual(self.moc_runs(), runs)
                changed = change(root, args)
                after = self.run_args(root, changed)
                self.assertEqual(self.moc_runs(), runs + 1)
                self.assertEqual(after, self.plain_args(root, changed))
                self.assertIn(shows, after)
                if not name.startswith("moc "):
                    self.assertNotEqual(after, before)

    def run_args(self, root, args):
        out = args[args.index("-o") + 1]
        subprocess.run([sys.executable, WRAPPER, self.moc, root, self.cache] + args, check=True)
        with open(out) as f:
            return f.read()

    def plain_args(self, root, args):
        args = list(args)
        out = os.path.join(root, "build", "gen", "plain.cpp")
        args[args.index("-o") + 1] = out
        subprocess.run([MOC] + args, check=True)
        with open(out) as f:
            # Only the output's own name differs from a run to moc_panel.cpp.
            return f.read()

    def test_failed_moc_is_not_kept(self):
        first = self.clone("first")
        with open(os.path.join(first, "src", "panel.h"), "w") as f:
            f.write("#include <QtCore/QObject>\n"
                    "class Broken : public QObject { Q_OBJECT Q_PROPERTY(int) };\n")
        out = os.path.join(first, "build", "gen", "moc_panel.cpp")
        for _ in range(2):
            status = subprocess.run([sys.executable, WRAPPER, self.moc, first, self.cache]
                                    + self.moc_args(first, out),
                                    stderr=subprocess.DEVNULL).returncode
            self.assertNotEqual(status, 0)
        self.assertEqual(self.moc_runs(), 2)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
