"""The SET log: one JSON line per SET request that reached the backend, written and flushed when the
request ends, so that a test that has its SET reply can read the line at once.

  {"seq": 1, "varbinds": [{"oid": "1.3.6.1...", "type": "integer", "value": "4"}],
   "status": "noError", "index": 0}
"""

from __future__ import annotations

import json

from .values import format_oid, value_text


class SetLog:
    def __init__(self, path: str):
        self._file = open(path, "w", encoding="utf-8")  # a new instance starts a new log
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
        self._file.write(json.dumps(entry) + "\n")
        self._file.flush()

    def close(self) -> None:
        self._file.close()
