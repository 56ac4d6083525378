"""Runtime control of a running instance through the control socket in its folder: change or remove an
object without SNMP, delay the backend's answers, hold back the answers of the next SETs, and refuse the
next SETs of an object.

One request per connection: a JSON object on one line; the answer is a JSON object on one line,
{"ok": true, ...} or {"ok": false, "error": "..."}.
"""

from __future__ import annotations

import json
import socket

from . import agentx as ax
from . import values as V
from .mib import Mib
from .subagent import Refusal

MAX_REQUEST = 64 * 1024
# Below the time snmpd waits for an AgentX answer (subagent.SESSION_TIMEOUT), after which it would drop
# the session.
MAX_DELAY_MS = 60000


class ControlError(Exception):
    pass


def execute(mib: Mib, backend, request: dict) -> dict:
    """Carries out one control request on the running switch (backend: the object with a `delay`
    attribute in seconds, and `hold_sets` and `hold`, the SETs whose answers are held and for how many
    seconds)."""
    try:
        command = request.get("command")
        if command == "set":
            oid = _served_oid(mib, request["oid"])
            value = V.value_from_text(request["type"], request["value"])
            obj, _ = mib.find(oid)
            if obj is not None and obj.type != value.type:
                return _error(f"{obj.name} holds {obj.type} values, not {value.type}")
            mib.store.put(oid, value)
            return {"ok": True}
        if command == "unset":
            oid = _served_oid(mib, request["oid"])
            existed = oid in mib.store
            mib.store.remove(oid)
            return {"ok": True, "existed": existed}
        if command == "delay":
            ms = int(request["ms"])
            if not 0 <= ms <= MAX_DELAY_MS:
                return _error(f"the delay is 0 to {MAX_DELAY_MS} ms")
            backend.delay = ms / 1000.0
            backend.delay_once = bool(request.get("once", False)) and ms > 0
            return {"ok": True}
        if command == "answer-now":
            backend.answer_waiting_now()
            return {"ok": True}
        if command == "refuse-sets":
            sets, error = int(request["sets"]), request.get("error", "inconsistentValue")
            if sets < 0:
                return _error("the number of SETs is 0 or more")
            if not 0 < ax.ERRORS.get(error, 0) < 256:
                return _error(f"{error!r} is no SNMP error name")
            prefix = V.parse_oid(request["oid"]) if request.get("oid") else ()
            backend.subagent.refusal = Refusal(sets, prefix, error)
            return {"ok": True}
        if command == "hold-sets":
            sets, ms = int(request["sets"]), int(request["ms"])
            if sets < 0:
                return _error("the number of SETs is 0 or more")
            if not 0 <= ms <= MAX_DELAY_MS:
                return _error(f"the hold is 0 to {MAX_DELAY_MS} ms")
            backend.hold_sets, backend.hold = sets, ms / 1000.0
            return {"ok": True}
        return _error(f"unknown command {command!r}")
    except (KeyError, TypeError, ValueError) as e:
        return _error(str(e))


def _served_oid(mib: Mib, text: str) -> tuple:
    oid = V.parse_oid(text)
    if not any(oid[:len(s)] == s for s in mib.subtrees) or len(oid) <= 1:
        raise V.BadValue(f"{text} lies outside the subtrees the backend serves")
    return oid


def _error(text: str) -> dict:
    return {"ok": False, "error": text}


def send(socket_path: str, request: dict, timeout: float = 10.0) -> dict:
    """Sends one request to the instance whose control socket is socket_path."""
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
        s.settimeout(timeout)
        try:
            s.connect(socket_path)
        except OSError as e:
            raise ControlError(f"no simulated switch answers at {socket_path}: {e.strerror}") from e
        s.sendall(json.dumps(request).encode() + b"\n")
        data = b""
        while not data.endswith(b"\n"):
            chunk = s.recv(65536)
            if not chunk:
                break
            data += chunk
    try:
        return json.loads(data)
    except ValueError as e:
        raise ControlError("the simulated switch gave no answer") from e
