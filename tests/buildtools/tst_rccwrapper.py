#!/usr/bin/env python3
"""cmake/rcc.sh.in against the real rcc: the resource source it writes, which the compiler
cache keys a compile by, is the same in every clone and for every file time, and changes with
every byte of a resource.

Usage: tst_rccwrapper.py <rcc.sh.in> <rcc>
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

TEMPLATE, RCC = sys.argv[1], sys.argv[2]

QRC = """<RCC>
  <qresource prefix="/btn">
    <file>images/a.png</file>
    <file>images/b.txt</file>
  </qresource>
</RCC>
"""


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def data_lines(text):
    """The source without its comments: what the resources hold."""
    return [line for line in text.split("\n") if not re.match(r"^\s*//", line)]


class RccWrapper(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="rccwrapper")

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def clone(self, name, picture=b"\x89PNG-one", text=b"two\n"):
        root = os.path.join(self.tmp, name)
        write(os.path.join(root, "resources", "res.qrc"), QRC.encode())
        write(os.path.join(root, "resources", "images", "a.png"), picture)
        write(os.path.join(root, "resources", "images", "b.txt"), text)
        with open(TEMPLATE) as f:
            script = f.read().replace("@REAL@", RCC).replace("@ROOT@", root + "/")
        wrapper = os.path.join(root, "build", "tools", "rcc")
        write(wrapper, script.encode())
        os.chmod(wrapper, 0o755)
        return root

    def run_rcc(self, root, program=None, env=None):
        out = os.path.join(root, "build", "qrc_res.cpp")
        program = program or os.path.join(root, "build", "tools", "rcc")
        subprocess.run([program, "--name", "res", "--output", out, os.path.join(root, "resources", "res.qrc")],
                       check=True, env=env)
        with open(out) as f:
            return f.read()

    def test_same_source_in_every_clone_and_at_every_time(self):
        first, second = self.clone("first"), self.clone("second")
        os.utime(os.path.join(second, "resources", "images", "a.png"), (1000000, 1000000))
        one, two = self.run_rcc(first), self.run_rcc(second)
        self.assertEqual(one, two)
        self.assertNotIn(first, one)
        self.assertIn("// resources/images/a.png", one)

    def test_only_the_comments_differ_from_rcc_itself(self):
        root = self.clone("first")
        wrapped = self.run_rcc(root)
        plain = self.run_rcc(root, RCC, dict(os.environ, QT_RCC_SOURCE_DATE_OVERRIDE="1"))
        self.assertEqual(data_lines(wrapped), data_lines(plain))
        self.assertNotEqual(wrapped, plain)

    def test_every_byte_of_a_resource_changes_the_source(self):
        base = self.run_rcc(self.clone("base"))
        for name, picture, text in [("picture", b"\x89PNG-onf", b"two\n"), ("text", b"\x89PNG-one", b"twO\n"),
                                    ("longer", b"\x89PNG-one!", b"two\n")]:
            with self.subTest(name):
                self.assertNotEqual(data_lines(self.run_rcc(self.clone(name, picture, text))), data_lines(base))

    def test_a_failed_rcc_fails(self):
        root = self.clone("first")
        os.unlink(os.path.join(root, "resources", "images", "b.txt"))
        out = os.path.join(root, "build", "qrc_res.cpp")
        status = subprocess.run([os.path.join(root, "build", "tools", "rcc"), "--name", "res", "-o", out,
                                 os.path.join(root, "resources", "res.qrc")], stderr=subprocess.DEVNULL).returncode
        self.assertNotEqual(status, 0)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
