"""The AgentX subagent: opens a session with snmpd, registers the MIB's subtrees, and answers the
master's requests from the MIB.

A SET arrives as TestSet, then CommitSet (and UndoSet when another part of the request failed), then
CleanupSet, all under the SNMP request's transaction ID. snmpd sends one TestSet per registered subtree
that the request touches, so TestSets of the same transaction ID add up to one request; it is checked
as a whole, applied once, and logged once.
"""

from __future__ import annotations

import socket
import time
import traceback
from collections import OrderedDict
from dataclasses import dataclass, field

from . import agentx as ax
from . import setops
from .mib import Mib
from .setlog import SetLog
from .values import format_oid

# Sessions time out in snmpd after this many seconds without an answer; requests may be delayed on
# purpose (--delay), so this is generous.
SESSION_TIMEOUT = 120
MAX_BULK_VARBINDS = 2000
MAX_OPEN_TRANSACTIONS = 256


class SessionError(Exception):
    """The AgentX session could not be opened or a subtree not registered."""


@dataclass
class _Transaction:
    varbinds: list = field(default_factory=list)
    plan: setops.Plan | None = None
    undo: list | None = None
    logged: bool = False


@dataclass
class Refusal:
    """The next `sets` SET requests that hold a varbind under `prefix` (every SET request where it is
    empty) are refused with `error` at that varbind, whatever their values; nothing of them is applied."""

    sets: int = 0
    prefix: tuple = ()
    error: str = "inconsistentValue"

    def varbind_refused(self, varbinds: list, offset: int) -> int:
        """The 1-based varbind of the request that the refusal takes, 0 for none: only among the
        varbinds from `offset` on (those of the part of the request that arrived last)."""
        if self.sets <= 0:
            return 0
        for i, (oid, _) in enumerate(varbinds[offset:], offset + 1):
            if tuple(oid[:len(self.prefix)]) == self.prefix:
                return i
        return 0


class Subagent:
    def __init__(self, mib: Mib, setlog: SetLog | None):
        self.mib = mib
        self.setlog = setlog
        self.session_id = 0
        self.closed_by_master = False
        self._packet_id = 0
        self._transactions: OrderedDict = OrderedDict()
        self.refusal = Refusal()

    # ------------------------------------------------------------------------------------------
    # Session set-up (blocking, before the event loop runs)

    def open(self, sock: socket.socket, description: str, timeout: float = 10.0) -> list:
        """Opens the session and registers every subtree. Returns the packets that arrived meanwhile
        and are not answers to ours, for the event loop to handle."""
        deadline = time.monotonic() + timeout
        early: list = []
        buffer = bytearray()
        reply = self._call(sock, ax.Pdu(ax.OPEN, timeout=SESSION_TIMEOUT, descr=description.encode()),
                           buffer, early, deadline)
        if reply.error:
            raise SessionError(f"snmpd refused the AgentX session: {ax.ERROR_NAMES.get(reply.error)}")
        self.session_id = reply.session_id
        for subtree in self.mib.subtrees:
            reply = self._call(sock, ax.Pdu(ax.REGISTER, session_id=self.session_id, subtree=subtree),
                               buffer, early, deadline)
            if reply.error:
                raise SessionError(f"snmpd refused the registration of {format_oid(subtree)}: "
                                   f"{ax.ERROR_NAMES.get(reply.error, reply.error)}")
        if buffer:
            early.append(bytes(buffer))
        return early

    def _call(self, sock, pdu: ax.Pdu, buffer: bytearray, early: list, deadline: float) -> ax.Pdu:
        self._packet_id += 1
        pdu.packet_id = self._packet_id
        sock.sendall(ax.encode(pdu))
        while True:
            n = ax.packet_length(bytes(buffer))
            if n is not None:
                packet = bytes(buffer[:n])
                del buffer[:n]
                reply = ax.parse(packet)
                if reply.type == ax.RESPONSE and reply.packet_id == pdu.packet_id:
                    return reply
                early.append(packet)
                continue
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                raise SessionError(f"snmpd did not answer the AgentX {pdu.name} in time")
            sock.settimeout(remaining)
            try:
                chunk = sock.recv(65536)
            except socket.timeout:
                continue
            finally:
                sock.settimeout(None)
            if not chunk:
                raise SessionError("snmpd closed the AgentX connection")
            buffer.extend(chunk)

    def close_packet(self) -> bytes:
        self._packet_id += 1
        return ax.encode(ax.Pdu(ax.CLOSE, session_id=self.session_id, packet_id=self._packet_id,
                                reason=ax.CLOSE_REASON_SHUTDOWN))

    # ------------------------------------------------------------------------------------------
    # Requests from the master

    def handle_packet(self, packet: bytes) -> bytes | None:
        """The answer to one packet from the master, or None when it needs none."""
        try:
            pdu = ax.parse(packet)
        except ax.ParseError:
            return self._fail(packet, "parseError")
        try:
            return self.handle(pdu)
        except Exception:  # a fault of the backend must not take the switch down
            traceback.print_exc()
            return self._fail(packet, "processingError")

    def _fail(self, packet: bytes, error: str) -> bytes | None:
        header = ax.parse_header(packet)
        if header.type in (ax.RESPONSE, ax.CLEANUPSET, ax.CLOSE):
            return None
        return ax.response_to(header, self.mib.uptime(), error=ax.ERRORS[error])

    def handle(self, pdu: ax.Pdu) -> bytes | None:
        t = pdu.type
        if t == ax.RESPONSE:
            return None
        if t == ax.CLOSE:
            self.closed_by_master = True
            return None
        if t == ax.CLEANUPSET:
            self._cleanup(pdu.transaction_id)
            return None
        if t == ax.GET:
            return self._respond(pdu, [(r.start, self.mib.get(r.start)) for r in pdu.ranges])
        if t == ax.GETNEXT:
            return self._respond(pdu, [self.mib.get_next(r.start, r.include, r.end) for r in pdu.ranges])
        if t == ax.GETBULK:
            return self._respond(pdu, self._bulk(pdu))
        if t == ax.TESTSET:
            return self._test_set(pdu)
        if t == ax.COMMITSET:
            return self._commit(pdu)
        if t == ax.UNDOSET:
            return self._undo(pdu)
        if t == ax.PING:
            return self._respond(pdu, [])
        return self._respond(pdu, [], error="processingError")

    def _respond(self, pdu: ax.Pdu, varbinds: list, error: str = "noError", index: int = 0) -> bytes:
        return ax.response_to(pdu, self.mib.uptime(), varbinds, ax.ERRORS[error], index)

    def _bulk(self, pdu: ax.Pdu) -> list:
        non_repeaters = min(pdu.non_repeaters, len(pdu.ranges))
        out = [self.mib.get_next(r.start, r.include, r.end) for r in pdu.ranges[:non_repeaters]]
        repeaters = pdu.ranges[non_repeaters:]
        cursor = [(r.start, r.include) for r in repeaters]
        for _ in range(pdu.max_repetitions):
            if not repeaters or len(out) + len(repeaters) > MAX_BULK_VARBINDS:
                break
            at_end = True
            for j, r in enumerate(repeaters):
                oid, value = self.mib.get_next(cursor[j][0], cursor[j][1], r.end)
                out.append((oid, value))
                cursor[j] = (oid, False)
                at_end = at_end and value.type == "endOfMibView"
            if at_end:
                break
        return out

    # ------------------------------------------------------------------------------------------
    # SET transactions

    def _transaction(self, tid: int) -> _Transaction:
        tx = self._transactions.get(tid)
        if tx is None:
            tx = self._transactions[tid] = _Transaction()
            while len(self._transactions) > MAX_OPEN_TRANSACTIONS:
                self._transactions.popitem(last=False)
        return tx

    def _log(self, tx: _Transaction, status: str, index: int) -> None:
        tx.logged = True
        if self.setlog is not None:
            self.setlog.write(tx.varbinds, status, index)

    def _test_set(self, pdu: ax.Pdu) -> bytes:
        tx = self._transaction(pdu.transaction_id)
        if tx.logged:
            return self._respond(pdu, [], "genErr", 1)
        offset = len(tx.varbinds)
        tx.varbinds.extend(pdu.varbinds)
        refused_at = self.refusal.varbind_refused(tx.varbinds, offset)
        if refused_at:
            self.refusal.sets -= 1
            tx.plan = None
            self._log(tx, self.refusal.error, refused_at)
            return self._respond(pdu, [], self.refusal.error, refused_at - offset)
        try:
            tx.plan = setops.check(self.mib, tx.varbinds)
        except setops.Refused as refused:
            tx.plan = None
            self._log(tx, refused.error, refused.index)
            return self._respond(pdu, [], refused.error, max(refused.index - offset, 1))
        return self._respond(pdu, [])

    def _commit(self, pdu: ax.Pdu) -> bytes:
        tx = self._transactions.get(pdu.transaction_id)
        if tx is None or (tx.plan is None and tx.undo is None):
            return self._respond(pdu, [], "commitFailed")
        if tx.undo is None:
            tx.undo = setops.apply(self.mib, tx.plan)
            self._log(tx, "noError", 0)
        return self._respond(pdu, [])

    def _undo(self, pdu: ax.Pdu) -> bytes:
        tx = self._transactions.get(pdu.transaction_id)
        if tx is not None and tx.undo is not None:
            setops.undo(self.mib, tx.undo)
            tx.undo, tx.plan = None, None
        return self._respond(pdu, [])

    def _cleanup(self, tid: int) -> None:
        tx = self._transactions.pop(tid, None)
        if tx is not None and not tx.logged:
            # Accepted here, then cancelled by snmpd because another part of the request failed.
            self._log(tx, "genErr", 0)
