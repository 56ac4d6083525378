"""The scratch folder of a Python test process, as the C++ test processes have theirs (scratchfolder.h):
a folder of its own, <root>/<process ID>, under the build tree (KMR_TEST_SCRATCH_ROOT, which CTest
sets), where the tempfile module puts what the test makes. The process removes it when it exits; the
folders of processes that ended without removing theirs (a time-out's kill) are removed by the next
test process that starts. A folder in which a simulated switch still runs is never removed: the switch,
which ends with the test process that started it, removes its own folder first. Without
KMR_TEST_SCRATCH_ROOT (a script run by hand) nothing changes.

Only this process's tempfile module uses the folder: the processes it starts keep the system's
temporary folder (a simulated switch may put its sockets there, where their paths are short).
"""

from __future__ import annotations

import atexit
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from simswitchd.folder import runs_under  # noqa: E402


_folder: str | None = None


def _runs(pid: int) -> bool:
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    except PermissionError:
        pass
    return True


def use_scratch_folder() -> str | None:
    """Makes the folder, removes those of processes that have ended, and makes it tempfile's folder for
    the rest of the process; its path, or None when there is no root or the folder cannot be made."""
    root = os.environ.get("KMR_TEST_SCRATCH_ROOT")
    if not root:
        return None
    folder = os.path.join(root, str(os.getpid()))
    try:
        os.makedirs(root, exist_ok=True)
        for name in os.listdir(root):
            ended = os.path.join(root, name)
            if name.isdigit() and int(name) > 0 and not _runs(int(name)) and not runs_under(ended):
                shutil.rmtree(ended, ignore_errors=True)
        shutil.rmtree(folder, ignore_errors=True)  # an ended process's with the same ID
        os.mkdir(folder, 0o700)
    except OSError:
        return None
    owner = os.getpid()

    def remove() -> None:
        # A forked child that exits is not the owner: the folder stays for the process that made it. A
        # switch the process left running ends with it and removes its own folder; the rest waits for the
        # next test process.
        if os.getpid() == owner and not runs_under(folder):
            shutil.rmtree(folder, ignore_errors=True)

    atexit.register(remove)
    tempfile.tempdir = folder
    global _folder
    _folder = folder
    return folder


def net_snmp_tool_environment() -> dict:
    """The environment of net-snmp's command-line tools in a test: no configuration file and no MIB
    read, and their persistent folder (which they make at every start) in the scratch folder, not the
    system's."""
    environment = {**os.environ, "SNMPCONFPATH": "/dev/null", "MIBS": ""}
    if _folder is not None:
        environment["SNMP_PERSISTENT_DIR"] = _folder
    return environment
