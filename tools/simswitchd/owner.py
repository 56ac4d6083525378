"""The process a switch belongs to (--owner): a test or a benchmark that started it. The switch ends when
that process ends, however it ends: a normal exit, an exception, SIGTERM or SIGKILL. Nothing has to run in
the owner as it ends (SIGKILL runs nothing there): the switch's own process watches the owner through a
pidfd, which becomes readable once the owner has ended.

The pidfd is opened while the owner is known to run (it waits for the start it asked for) and handed on
to the switch's process, so that a process ID used again after the owner ended is never taken for it.
"""

from __future__ import annotations

import os
import select

PARENT = "parent"


class OwnerError(Exception):
    pass


def parse(text: str) -> str:
    """The --owner value as given: a process ID greater than 1, or "parent"; ValueError otherwise."""
    if text == PARENT or (text.isdigit() and int(text) > 1):
        return text
    raise ValueError(f"--owner takes a process ID or '{PARENT}', not '{text}'")


def open_owner(spec: str) -> tuple:
    """(process ID, pidfd) of the owner that spec names: a process ID, or "parent" for the process that
    runs this command. Raises OwnerError when that process has ended or cannot be watched."""
    pid = os.getppid() if spec == PARENT else int(spec)
    what = "the process that started simswitch" if spec == PARENT else f"process {pid}"
    if pid <= 1:
        raise OwnerError(f"{what} has ended")
    try:
        fd = os.pidfd_open(pid)
    except ProcessLookupError:
        raise OwnerError(f"{what} does not run") from None
    except OSError as e:
        raise OwnerError(f"{what} cannot be watched: {e.strerror}") from None
    # A parent that ended before the pidfd was opened has left this process to another one.
    if (spec == PARENT and os.getppid() != pid) or has_ended(fd):
        os.close(fd)
        raise OwnerError(f"{what} has ended")
    return pid, fd


def has_ended(fd: int, wait: float = 0.0) -> bool:
    """Whether the process of the pidfd has ended (a zombie not yet reaped has), waiting up to `wait`
    seconds for it. A pidfd turns readable only once the process's exit is complete, its sockets and files
    closed."""
    readable, _, _ = select.select([fd], [], [], wait)
    return bool(readable)
