#!/usr/bin/env python3
"""cmake/VtlUnity.cmake in a small project configured by the real cmake: the batch files name
each source relative to src/ or tests/, so two clones in other folders get the same files; a
batch holds at most its size (the last source that fills one, the first that starts the next);
sources outside both folders, those marked SKIP_UNITY_BUILD_INCLUSION and headers compile on
their own; every batched source is compiled only through its batch; a second configure leaves
the batch files untouched, so nothing is rebuilt.

Usage: tst_unity.py <VtlUnity.cmake> <cmake>
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

MODULE, CMAKE = os.path.abspath(sys.argv[1]), sys.argv[2]

PROJECT = """cmake_minimum_required(VERSION 3.21)
project(unitytest LANGUAGES CXX)
include("{module}")
set(_sources {sources})
add_library(lib STATIC ${{_sources}})
set_source_files_properties(src/skip.cpp TARGET_DIRECTORY lib PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
vtl_unity_batches(lib {size} ${{_sources}})
set(_report)
foreach(_s ${{_sources}})
  get_source_file_property(_only "${{_s}}" TARGET_DIRECTORY lib HEADER_FILE_ONLY)
  string(APPEND _report "${{_s}}=${{_only}}\\n")
endforeach()
get_target_property(_all lib SOURCES)
foreach(_s ${{_all}})
  string(APPEND _report "source ${{_s}}\\n")
endforeach()
file(WRITE "${{CMAKE_BINARY_DIR}}/report.txt" "${{_report}}")
"""

FILES = ["src/a.cpp", "src/b.cpp", "src/sub/c.cpp", "src/skip.cpp", "src/x.h", "tests/t.cpp",
         "outside/o.cpp", "src/d.cpp", "src/e.cpp"]


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


class Unity(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="unitytest")

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def clone(self, name, size, sources, absolute=False):
        root = os.path.join(self.tmp, name)
        for f in FILES:
            write(os.path.join(root, f), "int f_%s() { return 0; }\n" % re.sub(r"\W", "_", f))
        listed = " ".join(("${PROJECT_SOURCE_DIR}/" + s) if absolute else s for s in sources)
        write(os.path.join(root, "CMakeLists.txt"), PROJECT.format(module=MODULE, sources=listed, size=size))
        return root

    def configure(self, root):
        build = os.path.join(root, "build")
        subprocess.run([CMAKE, "-S", root, "-B", build, "-G", "Ninja"], check=True, stdout=subprocess.DEVNULL)
        return build

    def batches(self, build):
        folder = os.path.join(build, "unity", "lib")
        names = sorted(os.listdir(folder), key=lambda n: int(re.search(r"\d+", n).group()))
        out = []
        for n in names:
            with open(os.path.join(folder, n)) as f:
                out.append((n, f.read()))
        return out

    def report(self, build):
        with open(os.path.join(build, "report.txt")) as f:
            return f.read()

    def test_batches_name_sources_relative_to_their_root_alike_in_every_clone(self):
        sources = ["src/a.cpp", "src/sub/c.cpp", "tests/t.cpp", "src/x.h", "outside/o.cpp", "src/skip.cpp"]
        one = self.batches(self.configure(self.clone("first", 2, sources)))
        two = self.batches(self.configure(self.clone("second/deeper", 2, sources, absolute=True)))
        self.assertEqual(one, two)
        self.assertEqual(one, [("batch_0.cpp", '#include "a.cpp"\n#include "sub/c.cpp"\n'),
                               ("batch_1.cpp", '#include "t.cpp"\n')])
        for _, text in one:
            self.assertNotIn(self.tmp, text)

    def test_a_batch_holds_at_most_its_size(self):
        cases = [  # (sources, size, sources per batch)
            (["src/a.cpp"], 2, [1]),
            (["src/a.cpp", "src/b.cpp"], 2, [2]),
            (["src/a.cpp", "src/b.cpp", "src/d.cpp"], 2, [2, 1]),
            (["src/a.cpp", "src/b.cpp", "src/d.cpp", "src/e.cpp"], 2, [2, 2]),
            (["src/a.cpp", "src/b.cpp", "src/d.cpp"], 3, [3]),
            (["src/a.cpp", "src/b.cpp", "src/d.cpp", "src/e.cpp"], 3, [3, 1]),
            (["src/a.cpp", "src/b.cpp"], 1, [1, 1]),
        ]
        for n, (sources, size, counts) in enumerate(cases):
            with self.subTest(sources=len(sources), size=size):
                got = self.batches(self.configure(self.clone("c%d" % n, size, sources)))
                self.assertEqual([text.count("#include") for _, text in got], counts)
                included = [line for _, text in got for line in text.splitlines()]
                self.assertEqual(included, ['#include "%s"' % s[len("src/"):] for s in sources])

    def test_batched_sources_compile_only_through_their_batch(self):
        sources = ["src/a.cpp", "src/skip.cpp", "outside/o.cpp", "tests/t.cpp", "src/x.h", "src/b.cpp"]
        build = self.configure(self.clone("first", 2, sources))
        report = self.report(build)
        for s, only in [("src/a.cpp", "ON"), ("src/b.cpp", "ON"), ("tests/t.cpp", "ON"),
                        ("src/skip.cpp", "NOTFOUND"), ("outside/o.cpp", "NOTFOUND")]:
            self.assertIn("%s=%s" % (s, only), report)
        batch_sources = re.findall(r"^source (.*batch_\d+\.cpp)$", report, re.M)
        self.assertEqual(len(batch_sources), 2)
        # The build compiles each batch and each source left on its own, nothing twice.
        subprocess.run(["ninja", "-C", build, "-n", "-v"], check=True, stdout=subprocess.PIPE)
        commands = subprocess.run(["ninja", "-C", build, "-t", "commands", "lib"], check=True,
                                  stdout=subprocess.PIPE, text=True).stdout
        compiled = sorted(os.path.basename(m) for m in re.findall(r" -c (\S+)", commands))
        self.assertEqual(compiled, ["batch_0.cpp", "batch_1.cpp", "o.cpp", "skip.cpp"])

    def test_a_second_configure_leaves_the_batches_alone(self):
        root = self.clone("first", 2, ["src/a.cpp", "src/b.cpp", "src/d.cpp"])
        build = self.configure(root)
        folder = os.path.join(build, "unity", "lib")
        times = {n: os.stat(os.path.join(folder, n)).st_mtime_ns for n in os.listdir(folder)}
        os.utime(os.path.join(root, "CMakeLists.txt"))
        self.configure(root)
        self.assertEqual({n: os.stat(os.path.join(folder, n)).st_mtime_ns for n in os.listdir(folder)}, times)
        # A source added to a batch changes that batch alone.
        with open(os.path.join(root, "CMakeLists.txt")) as f:
            text = f.read()
        write(os.path.join(root, "CMakeLists.txt"), text.replace("src/d.cpp", "src/d.cpp src/e.cpp"))
        self.configure(root)
        after = dict(self.batches(build))
        self.assertEqual(after["batch_1.cpp"], '#include "d.cpp"\n#include "e.cpp"\n')
        self.assertEqual(os.stat(os.path.join(folder, "batch_0.cpp")).st_mtime_ns, times["batch_0.cpp"])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
