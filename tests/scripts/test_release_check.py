#!/usr/bin/env python3
"""scripts/release-check.sh on a program of two units in a scratch folder: a run fails while a unit warns,
also the runs after the one that compiled it (which build nothing again), and passes once the unit is
compiled again without the warning or leaves the build."""

from __future__ import annotations

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE_DIR = os.environ.get("KMR6400_TEST_SOURCE_DIR",
                            os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(SOURCE_DIR, "tests", "common"))
from scratchfolder import use_scratch_folder  # noqa: E402

# The check's options, which the program's own build takes, are declared so that CMake uses them.
PROJECT = """cmake_minimum_required(VERSION 3.21)
project(probe CXX)
option(KMR_BUILD_TESTS "" ON)
option(KMR_BUILD_BENCH "" ON)
option(KMR_WERROR "" OFF)
add_executable(kmr6400 {sources})
"""
MAIN = "int Unit();\nint main() { return Unit(); }\n"
UNIT = "int Unit() { return 0; }\n"
# A warning that stays one (the check builds with KMR_WERROR, which this project leaves alone), as
# -Wmaybe-uninitialized stays one in the program's build.
PLANTED = '#warning "planted"\n'


@unittest.skipUnless(shutil.which("g++") and shutil.which("ninja") and shutil.which("cmake"),
                     "the check needs g++, ninja and cmake")
class ReleaseCheck(unittest.TestCase):
    def setUp(self) -> None:
        self.tree = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.tree, ignore_errors=True)
        os.mkdir(os.path.join(self.tree, "scripts"))
        for script in ("release-check.sh", "warning-record.sh"):
            shutil.copy2(os.path.join(SOURCE_DIR, "scripts", script), os.path.join(self.tree, "scripts"))
        self.write("main.cpp", MAIN)

    def write(self, name: str, text: str) -> None:
        with open(os.path.join(self.tree, name), "w") as f:
            f.write(text)

    def sources(self, *names: str) -> None:
        self.write("CMakeLists.txt", PROJECT.format(sources=" ".join(("main.cpp",) + names)))

    def check(self) -> subprocess.CompletedProcess[str]:
        return subprocess.run([os.path.join(self.tree, "scripts", "release-check.sh"), "build/rc"],
                              capture_output=True, text=True, env={**os.environ, "KMR_JOBS": "2"})

    def assertFailsNaming(self, run: subprocess.CompletedProcess[str], unit: str) -> None:
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        self.assertNotIn("printed no warning", run.stdout)
        self.assertIn(f"{unit}:1:2: warning: #warning \"planted\"", run.stderr)

    def assertPasses(self, run: subprocess.CompletedProcess[str]) -> None:
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertEqual(run.stdout, "The release build printed no warning.\n")

    def test_a_unit_that_warns_fails_every_run_until_it_is_compiled_without_the_warning(self) -> None:
        self.sources("unit.cpp")
        self.write("unit.cpp", PLANTED + UNIT)
        self.assertFailsNaming(self.check(), "unit.cpp")
        second = self.check()
        self.assertNotIn("Building", second.stdout + second.stderr, "the second run compiles nothing")
        self.assertFailsNaming(second, "unit.cpp")

        self.write("unit.cpp", UNIT)
        self.assertPasses(self.check())
        self.assertPasses(self.check())

    def test_a_unit_that_leaves_the_build_no_longer_counts(self) -> None:
        self.sources("unit.cpp", "other.cpp")
        self.write("unit.cpp", UNIT)
        self.write("other.cpp", PLANTED)
        self.assertFailsNaming(self.check(), "other.cpp")
        self.sources("unit.cpp")
        self.assertPasses(self.check())


if __name__ == "__main__":
    use_scratch_folder()
    unittest.main(verbosity=2)
