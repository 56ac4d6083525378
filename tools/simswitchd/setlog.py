"""The SET log: one JSON line per SET request that reached the backend, written and flushed when the
request ends, so that a test that has its SET reply can read the line at once.

  {"seq": 1, "varbinds": [{"oid": "1.3.6.1...", "type": "integer", "value": "4"}],
   "status": "noError", "index": 0}
"""

from __future__ import annotations

import json
import os

from .values import format_oid, value_text


class SetLog:
    def __init__(self, path: str):
        # A new instance starts a new log. Each line goes out in one write, so that a reader never
        # sees half a line.
        self._fd = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC | os.O_APPEND, 0o644)
        self._seq = 0

    def write(self, varbinds: list, status: str, index: int) -> None:
        self._seq += 1
        entry = {
            "seq": self._seq,
            "varbinds": [{"oid": format_oid(oid), "type": value.type, "value": value_text(value)}
                         for oid, value in varbinds],
            "status": status,
            "index": index,
        }
        os.write(self._fd, (json.dumps(entry) + "\n").encode("utf-8"))

    def close(self) -> None:
        os.close(self._fd)
