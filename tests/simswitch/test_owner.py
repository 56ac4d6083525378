#!/usr/bin/env python3
"""A switch with an owner (--owner): it ends when the process it belongs to ends, however that ends, and
removes its folder; one without an owner runs until it is stopped. A test's scratch folder in which a
switch still runs is left to the switch. The switches of the CTest fixtures belong to the ctest run that
started them."""

from __future__ import annotations

import json
import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from test_simswitch import SIMSWITCH, SOURCE_DIR, SYS_NAME, V2C, Switch, free_udp_port, process_alive  # noqa: E402

sys.path.insert(0, os.path.join(SOURCE_DIR, "tests", "common"))
from scratchfolder import use_scratch_folder  # noqa: E402

# A process that starts a switch, says whether it started, and waits until it is ended (a signal, or its
# standard input closed: a normal exit). Arguments: the switch's command, folder, port, "daemon" or
# "foreground", and the owner: "parent", "self" (its own process ID) or "none".
OWNER = """
import os, subprocess, sys
simswitch, folder, port, mode, owner = sys.argv[1:6]
command = [simswitch, "--model", "28", "--port", port, "--dir", folder]
if owner != "none":
    command += ["--owner", str(os.getpid()) if owner == "self" else owner]
if mode == "daemon":
    started = subprocess.run(command + ["--daemon"], capture_output=True).returncode == 0
else:
    started = "ready" in subprocess.Popen(command, stdout=subprocess.PIPE, text=True).stdout.readline()
print("started" if started else "failed", flush=True)
sys.stdin.read()
"""

# Stops the switch in a folder once its standard input closes: when the test that started the switch has
# ended, however it ended (a switch without an owner outlives the process that started it, never the test).
# It runs in a session of its own and ignores the signals that end the test's process group with it.
# Arguments: the switch's command and folder.
STOP_WHEN_TEST_ENDS = """
import signal, subprocess, sys
for each in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
    signal.signal(each, signal.SIG_IGN)
sys.stdin.read()
subprocess.run([sys.argv[1], "--stop", "--dir", sys.argv[2]], capture_output=True, timeout=60)
"""

# A test process's start, as far as its scratch folder goes: it removes the folders of ended processes.
NEXT_TEST_PROCESS = f"""
import sys
sys.path.insert(0, {os.path.join(SOURCE_DIR, "tests", "common")!r})
from scratchfolder import use_scratch_folder
use_scratch_folder()
"""


# A test that needs a fixture's switch, as long as the ctest run that started it: it says that it runs
# (a file it makes) and ends once its parent, the ctest run, has ended, or after ten minutes.
HOLDING_TEST = """
import os, sys, time
parent = os.getppid()
open(sys.argv[1], "w").close()
deadline = time.monotonic() + 600
while os.getppid() == parent and time.monotonic() < deadline:
    time.sleep(0.05)
"""

# The build tree's ctest, and the build tree whose tests it lists (set by CTest; unset when the script is
# run by hand).
CTEST = os.environ.get("KMR_CTEST_COMMAND")
BUILD_DIR = os.environ.get("KMR_BUILD_DIR")


def wait_until(condition, seconds: float) -> bool:
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)
    return True


def ended_process_id() -> int:
    ended = subprocess.Popen(["true"])
    ended.wait()
    return ended.pid


def switch_pids(folder: str) -> list:
    """The process IDs of the switch's backend and of its snmpd."""
    pids = []
    for name in ("simswitch.pid", "snmpd.pid"):
        with open(os.path.join(folder, name), encoding="ascii") as f:
            pids.append(int(f.read()))
    return pids


class Owner:
    """A process that starts a switch in a folder of its own, ended at the latest with the test."""

    def __init__(self, mode: str, owner: str):
        self.tmp = tempfile.TemporaryDirectory(prefix="simswitch-owner-")
        self.folder = os.path.join(self.tmp.name, "switch")
        self.port = free_udp_port()
        self.guard = None
        if owner == "none":
            self.guard = subprocess.Popen([sys.executable, "-c", STOP_WHEN_TEST_ENDS, SIMSWITCH, self.folder],
                                          stdin=subprocess.PIPE, start_new_session=True)
        self.process = subprocess.Popen([sys.executable, "-c", OWNER, SIMSWITCH, self.folder, str(self.port), mode,
                                         owner], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
        for stream in (self.process.stdin, self.process.stdout):
            stream.close()
        # A switch that outlived its owner, when the test failed.
        subprocess.run([SIMSWITCH, "--stop", "--dir", self.folder], capture_output=True, timeout=60)
        if self.guard is not None:
            self.guard.stdin.close()
            self.guard.wait(60)
        self.tmp.cleanup()

    def started(self) -> bool:
        return self.process.stdout.readline().strip() == "started"

    def end(self, how) -> None:
        """Ends the owner with a signal, or with None by closing its input (it exits normally)."""
        if how is None:
            self.process.stdin.close()
        else:
            self.process.send_signal(how)
        self.process.wait(60)


class OwnerTest(unittest.TestCase):
    def test_a_switch_with_an_owner_ends_with_it_however_it_ends_and_removes_its_folder(self):
        cases = [
            # (how it was started, its owner, how the owner ends)
            ("daemon", "parent", signal.SIGKILL),
            ("daemon", "parent", signal.SIGTERM),
            ("daemon", "parent", None),
            ("daemon", "self", signal.SIGKILL),
            ("foreground", "parent", signal.SIGKILL),
        ]
        for mode, owner, how in cases:
            with self.subTest(mode=mode, owner=owner, end=how and how.name), Owner(mode, owner) as started:
                self.assertTrue(started.started())
                pids = switch_pids(started.folder)
                # It serves while its owner runs, after the daemon's start has ended.
                self.assertEqual(Switch(started.port, started.folder).get(V2C, SYS_NAME)[0], 0)
                started.end(how)
                gone = wait_until(lambda: not any(map(process_alive, pids)) and not os.path.exists(started.folder),
                                  8.0)
                self.assertTrue(gone, f"8 s after its owner ended: processes {pids} running "
                                      f"{[process_alive(p) for p in pids]}, folder there "
                                      f"{os.path.exists(started.folder)}")

    def test_a_switch_without_an_owner_outlives_the_process_that_started_it(self):
        with Owner("daemon", "none") as started:
            self.assertTrue(started.started())
            pids = switch_pids(started.folder)
            started.end(signal.SIGKILL)
            self.assertEqual(Switch(started.port, started.folder).get(V2C, SYS_NAME)[0], 0)
            self.assertTrue(all(map(process_alive, pids)))
            stopped = subprocess.run([SIMSWITCH, "--stop", "--dir", started.folder], capture_output=True, text=True,
                                     timeout=60)
            self.assertEqual((stopped.returncode, stopped.stdout), (0, ""), stopped.stderr)
            self.assertFalse(any(map(process_alive, pids)))
            self.assertTrue(os.path.exists(os.path.join(started.folder, "snmpd.conf")), "--stop keeps the folder")

    def test_an_owner_that_cannot_be_watched_is_refused(self):
        gone = ended_process_id()
        zombie = subprocess.Popen(["true"])  # ended, and not reaped until the end of the test
        try:
            self.assertTrue(wait_until(lambda: not process_alive(zombie.pid), 10.0))
            cases = [
                # (how it is started, the owner given, what it says)
                (["--daemon"], "me", "--owner takes a process ID or 'parent', not 'me'"),
                (["--daemon"], "1", "not '1'"),
                (["--daemon"], str(gone), f"process {gone} does not run"),
                ([], str(gone), f"process {gone} does not run"),
                (["--daemon"], str(zombie.pid), f"process {zombie.pid} has ended"),
                ([], str(zombie.pid), f"process {zombie.pid} has ended"),
            ]
            with tempfile.TemporaryDirectory(prefix="simswitch-owner-") as tmp:
                folder = os.path.join(tmp, "switch")
                for mode, owner, reason in cases:
                    with self.subTest(mode=mode, owner=owner):
                        done = subprocess.run([SIMSWITCH, "--model", "28", "--port", str(free_udp_port()), "--dir",
                                               folder, *mode, "--owner", owner], capture_output=True, text=True,
                                              timeout=60)
                        self.assertNotEqual(done.returncode, 0)
                        self.assertIn(reason, done.stderr)
                        self.assertFalse(os.path.exists(folder))
                stop = subprocess.run([SIMSWITCH, "--stop", "--dir", folder, "--owner", "parent"],
                                      capture_output=True, text=True, timeout=60)
                self.assertNotEqual(stop.returncode, 0)
                self.assertIn("--owner goes with the start of a switch", stop.stderr)
        finally:
            zombie.wait()

    def test_a_scratch_folder_in_which_a_switch_runs_is_left_until_the_switch_has_ended(self):
        with tempfile.TemporaryDirectory(prefix="simswitch-scratch-") as root:
            with_switch = os.path.join(root, str(ended_process_id()))
            without = os.path.join(root, str(ended_process_id()))
            os.makedirs(os.path.join(without, "left"))
            # A switch in the folder of a test process that has ended (the switch of a killed test, still
            # ending), owned by this test.
            folder = os.path.join(with_switch, "switch")
            started = subprocess.run([SIMSWITCH, "--model", "28", "--port", str(free_udp_port()), "--dir", folder,
                                      "--daemon", "--owner", "parent"], capture_output=True, text=True, timeout=60)
            self.assertEqual(started.returncode, 0, started.stderr)
            pids = switch_pids(folder)

            def next_test_process() -> None:
                subprocess.run([sys.executable, "-c", NEXT_TEST_PROCESS], check=True, timeout=60,
                               env={**os.environ, "KMR_TEST_SCRATCH_ROOT": root})

            next_test_process()
            self.assertFalse(os.path.exists(without), "an ended process's folder without a switch is removed")
            self.assertTrue(os.path.exists(os.path.join(folder, "simswitch.pid")), "left under the running switch")
            stopped = subprocess.run([SIMSWITCH, "--stop", "--dir", folder], capture_output=True, text=True,
                                     timeout=60)
            self.assertEqual((stopped.returncode, stopped.stdout), (0, ""), "the switch is found and stopped")
            self.assertFalse(any(map(process_alive, pids)))
            next_test_process()
            self.assertFalse(os.path.exists(with_switch), "once the switch has ended, its folder goes too")


def fixture_switch_starts() -> dict:
    """{name: command} of the tests of the build tree that set up a CTest fixture by starting a switch."""
    listing = subprocess.run([CTEST, "--show-only=json-v1"], cwd=BUILD_DIR, capture_output=True, text=True,
                             timeout=300, check=True)
    starts = {}
    for test in json.loads(listing.stdout)["tests"]:
        command = test.get("command", [])
        properties = {p["name"] for p in test.get("properties", [])}
        if "FIXTURES_SETUP" in properties and any(os.path.basename(arg) == "simswitch" for arg in command):
            starts[test["name"]] = command
    return starts


def with_value(command: list, option: str, value: str) -> list:
    """The command with the value after option replaced."""
    at = command.index(option)
    return command[:at + 1] + [value] + command[at + 2:]


def cmake_arguments(command: list) -> str:
    return " ".join(f"[==[{arg}]==]" for arg in command)


class FixtureOwnerTest(unittest.TestCase):
    """A ctest run that is killed outright (a CI job's time limit) never gets to its fixtures' stops: their
    switches must end with it, or they keep their ports and folders for the next run."""

    def setUp(self):
        if not CTEST or not BUILD_DIR:
            self.skipTest("not run by CTest: no build tree to look at")
        self.starts = fixture_switch_starts()
        self.assertTrue(self.starts, "the build tree has no fixture that starts a switch")

    def test_every_fixture_switch_belongs_to_the_ctest_run_that_starts_it(self):
        unowned = [name for name, command in self.starts.items()
                   if not any(command[i:i + 2] == ["--owner", "parent"] for i in range(len(command)))]
        self.assertEqual(unowned, [], "fixture starts without --owner parent")

    def test_a_fixture_switch_ends_with_a_ctest_run_killed_outright_and_leaves_no_folder(self):
        # The first fixture's start as the build tree runs it, on a port and in a folder of this test's own.
        name, command = sorted(self.starts.items())[0]
        with tempfile.TemporaryDirectory(prefix="simswitch-fixture-") as tmp:
            folder = os.path.join(tmp, "switch")
            holding = os.path.join(tmp, "holding")
            start = with_value(with_value(command, "--port", str(free_udp_port())), "--dir", folder)
            with open(os.path.join(tmp, "CTestTestfile.cmake"), "w", encoding="utf-8") as f:
                f.write(f"add_test(start {cmake_arguments(start)})\n"
                        "set_tests_properties(start PROPERTIES FIXTURES_SETUP switch)\n"
                        f"add_test(hold {cmake_arguments([sys.executable, '-c', HOLDING_TEST, holding])})\n"
                        "set_tests_properties(hold PROPERTIES FIXTURES_REQUIRED switch)\n")
            run = subprocess.Popen([CTEST, "--output-on-failure"], cwd=tmp, stdout=subprocess.PIPE,
                                   stderr=subprocess.STDOUT, text=True)
            try:
                started = wait_until(lambda: os.path.exists(holding) or run.poll() is not None, 120.0)
                if run.poll() is not None:
                    self.fail(f"{name}: the run ended before a test held its switch:\n{run.communicate()[0]}")
                self.assertTrue(started, f"{name}: the fixture's switch was not ready within 120 s")
                pids = switch_pids(folder)
                self.assertTrue(all(map(process_alive, pids)))
                run.kill()
                run.communicate()
                gone = wait_until(lambda: not any(map(process_alive, pids)) and not os.path.exists(folder), 60.0)
                self.assertTrue(gone, f"{name}: 60 s after its ctest run was killed: processes {pids} running "
                                      f"{[process_alive(p) for p in pids]}, folder there {os.path.exists(folder)}")
            finally:
                if run.poll() is None:
                    run.kill()
                    run.communicate()
                # A switch that outlived its run, when the test failed.
                subprocess.run([SIMSWITCH, "--stop", "--dir", folder], capture_output=True, timeout=60)


if __name__ == "__main__":
    use_scratch_folder()
    unittest.main(verbosity=2)
