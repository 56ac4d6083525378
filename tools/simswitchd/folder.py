"""The files of one instance in its folder, and finding out whether an instance runs there."""

from __future__ import annotations

import hashlib
import os
import tempfile

# A Unix socket path must fit in sockaddr_un (108 bytes with its terminating zero).
MAX_SOCKET_PATH = 100


class Folder:
    def __init__(self, path: str):
        self.path = os.path.abspath(path)

    def file(self, name: str) -> str:
        return os.path.join(self.path, name)

    @property
    def config(self) -> str:
        return self.file("snmpd.conf")

    @property
    def snmpd_log(self) -> str:
        return self.file("snmpd.log")

    @property
    def setlog(self) -> str:
        return self.file("setlog.jsonl")

    @property
    def log(self) -> str:
        return self.file("simswitch.log")

    @property
    def pid_file(self) -> str:
        return self.file("simswitch.pid")

    @property
    def snmpd_pid_file(self) -> str:
        return self.file("snmpd.pid")

    def socket_dir(self) -> str:
        """Where the instance's sockets live: the folder itself, or, when its path is too long for a
        socket, a folder under the temporary directory named after it."""
        if len(self.file("control.sock").encode()) <= MAX_SOCKET_PATH:
            return self.path
        digest = hashlib.sha1(os.path.realpath(self.path).encode()).hexdigest()[:16]
        return os.path.join(tempfile.gettempdir(), f"simswitch-{digest}")

    @property
    def agentx_socket(self) -> str:
        return os.path.join(self.socket_dir(), "agentx.sock")

    @property
    def control_socket(self) -> str:
        return os.path.join(self.socket_dir(), "control.sock")

    def read_pid(self, path: str) -> int | None:
        try:
            with open(path, encoding="ascii") as f:
                return int(f.read().strip())
        except (OSError, ValueError):
            return None

    def running_pid(self) -> int | None:
        """The process ID of the instance that runs in this folder, or None."""
        pid = self.read_pid(self.pid_file)
        return pid if pid is not None and alive(pid, "simswitch") else None


def alive(pid: int, name: str) -> bool:
    """Whether process pid runs (not a zombie) and its command line holds name, so that a reused
    process ID is not taken for ours."""
    try:
        with open(f"/proc/{pid}/stat", "rb") as f:
            state = f.read().rsplit(b")", 1)[1].split()[0]
        with open(f"/proc/{pid}/cmdline", "rb") as f:
            cmdline = f.read()
    except (OSError, IndexError):
        return False
    return state not in (b"Z", b"X") and name.encode() in cmdline


def runs_under(path: str) -> bool:
    """Whether an instance runs in path or in a folder under it."""
    for folder, _, files in os.walk(path):
        if "simswitch.pid" in files and Folder(folder).running_pid() is not None:
            return True
    return False


def write_pid(path: str, pid: int) -> None:
    with open(path, "w", encoding="ascii") as f:
        f.write(f"{pid}\n")


def remove(path: str) -> None:
    try:
        os.unlink(path)
    except FileNotFoundError:
        pass
