"""The AgentX protocol (RFC 2741), subagent side: parsing the PDUs the master sends and encoding the
ones a subagent sends (Open, Register, Response, Close, Ping).

Incoming PDUs are read in the byte order their header flag names; outgoing PDUs are written in
network byte order, except that a Response answers in the byte order of its request.
"""

from __future__ import annotations

import struct
from dataclasses import dataclass, field

from .values import TYPE_BY_TAG, TYPES, Value

VERSION = 1
HEADER_SIZE = 20

OPEN, CLOSE, REGISTER, UNREGISTER = 1, 2, 3, 4
GET, GETNEXT, GETBULK = 5, 6, 7
TESTSET, COMMITSET, UNDOSET, CLEANUPSET = 8, 9, 10, 11
NOTIFY, PING = 12, 13
INDEX_ALLOCATE, INDEX_DEALLOCATE, ADD_AGENT_CAPS, REMOVE_AGENT_CAPS = 14, 15, 16, 17
RESPONSE = 18

PDU_NAMES = {
    OPEN: "Open", CLOSE: "Close", REGISTER: "Register", UNREGISTER: "Unregister", GET: "Get",
    GETNEXT: "GetNext", GETBULK: "GetBulk", TESTSET: "TestSet", COMMITSET: "CommitSet",
    UNDOSET: "UndoSet", CLEANUPSET: "CleanupSet", NOTIFY: "Notify", PING: "Ping",
    INDEX_ALLOCATE: "IndexAllocate", INDEX_DEALLOCATE: "IndexDeallocate",
    ADD_AGENT_CAPS: "AddAgentCaps", REMOVE_AGENT_CAPS: "RemoveAgentCaps", RESPONSE: "Response",
}

FLAG_INSTANCE_REGISTRATION = 0x01
FLAG_NEW_INDEX = 0x02
FLAG_ANY_INDEX = 0x04
FLAG_NON_DEFAULT_CONTEXT = 0x08
FLAG_NETWORK_BYTE_ORDER = 0x10

# Exception values of a varbind in a Response.
NO_SUCH_OBJECT, NO_SUCH_INSTANCE, END_OF_MIB_VIEW = 128, 129, 130
EXCEPTION_TAGS = {"noSuchObject": NO_SUCH_OBJECT, "noSuchInstance": NO_SUCH_INSTANCE,
                  "endOfMibView": END_OF_MIB_VIEW}

# Error statuses: the SNMP ones, then AgentX's own.
ERROR_NAMES = {
    0: "noError", 1: "tooBig", 2: "noSuchName", 3: "badValue", 4: "readOnly", 5: "genErr",
    6: "noAccess", 7: "wrongType", 8: "wrongLength", 9: "wrongEncoding", 10: "wrongValue",
    11: "noCreation", 12: "inconsistentValue", 13: "resourceUnavailable", 14: "commitFailed",
    15: "undoFailed", 16: "authorizationError", 17: "notWritable", 18: "inconsistentName",
    256: "openFailed", 257: "notOpen", 258: "indexWrongType", 259: "indexAlreadyAllocated",
    260: "indexNoneAvailable", 261: "indexNotAllocated", 262: "unsupportedContext",
    263: "duplicateRegistration", 264: "unknownRegistration", 265: "unknownAgentCaps",
    266: "parseError", 267: "requestDenied", 268: "processingError",
}
ERRORS = {name: code for code, name in ERROR_NAMES.items()}

CLOSE_REASON_SHUTDOWN = 5

INTERNET = (1, 3, 6, 1)


class ParseError(Exception):
    """A PDU that does not follow the protocol."""


@dataclass
class SearchRange:
    start: tuple
    include: bool
    end: tuple  # empty: no upper bound


@dataclass
class Pdu:
    type: int
    flags: int = 0
    session_id: int = 0
    transaction_id: int = 0
    packet_id: int = 0
    context: bytes | None = None
    ranges: list = field(default_factory=list)  # SearchRange, for Get, GetNext and GetBulk
    varbinds: list = field(default_factory=list)  # (oid, Value), for TestSet and Response
    non_repeaters: int = 0
    max_repetitions: int = 0
    # Response fields.
    sys_uptime: int = 0
    error: int = 0
    index: int = 0
    # Close.
    reason: int = 0
    # Open and Register.
    timeout: int = 0
    priority: int = 127
    subtree: tuple = ()
    descr: bytes = b""

    @property
    def name(self) -> str:
        return PDU_NAMES.get(self.type, f"type {self.type}")


def packet_length(buffer) -> int | None:
    """The length of the first whole packet in buffer, or None while it is incomplete."""
    if len(buffer) < HEADER_SIZE:
        return None
    order = ">" if buffer[2] & FLAG_NETWORK_BYTE_ORDER else "<"
    (payload,) = struct.unpack_from(order + "I", buffer, 16)
    if payload > 16 * 1024 * 1024:
        raise ParseError(f"payload of {payload} bytes")
    total = HEADER_SIZE + payload
    return total if len(buffer) >= total else None


class _Reader:
    def __init__(self, data: bytes, pos: int, order: str):
        self.data, self.pos, self.order = data, pos, order

    def _take(self, fmt: str, size: int):
        if self.pos + size > len(self.data):
            raise ParseError("PDU shorter than its contents")
        v = struct.unpack_from(self.order + fmt, self.data, self.pos)
        self.pos += size
        return v

    def u8(self) -> int:
        return self._take("B", 1)[0]

    def u16(self) -> int:
        return self._take("H", 2)[0]

    def u32(self) -> int:
        return self._take("I", 4)[0]

    def u64(self) -> int:
        return self._take("Q", 8)[0]

    def at_end(self) -> bool:
        return self.pos >= len(self.data)

    def oid(self) -> tuple[tuple, bool]:
        n_subid, prefix, include, _ = self._take("BBBB", 4)
        subids = self._take(f"{n_subid}I", 4 * n_subid) if n_subid else ()
        if prefix:
            return INTERNET + (prefix,) + tuple(subids), bool(include)
        return tuple(subids), bool(include)

    def octets(self) -> bytes:
        n = self.u32()
        padded = (n + 3) & ~3
        if self.pos + padded > len(self.data):
            raise ParseError("octet string longer than its PDU")
        s = self.data[self.pos:self.pos + n]
        self.pos += padded
        return bytes(s)

    def value(self, tag: int):
        if tag == TYPES["integer"]:
            v = self.u32()
            return v - (1 << 32) if v & 0x80000000 else v
        if tag in (TYPES["counter32"], TYPES["gauge32"], TYPES["timeticks"]):
            return self.u32()
        if tag == TYPES["counter64"]:
            return self.u64()
        if tag in (TYPES["octets"], TYPES["ipaddress"], TYPES["opaque"]):
            return self.octets()
        if tag == TYPES["oid"]:
            return self.oid()[0]
        if tag == TYPES["null"] or tag in EXCEPTION_TAGS.values():
            return None
        raise ParseError(f"unknown value type {tag}")

    def varbind(self) -> tuple[tuple, Value]:
        tag = self.u16()
        self.u16()
        name, _ = self.oid()
        data = self.value(tag)
        type_name = TYPE_BY_TAG.get(tag) or next(n for n, t in EXCEPTION_TAGS.items() if t == tag)
        return name, Value(type_name, data)


def parse_header(packet: bytes) -> Pdu:
    """The header of a packet as a Pdu without payload (what a parseError response needs)."""
    if len(packet) < HEADER_SIZE:
        raise ParseError("packet shorter than a header")
    pdu_type, flags = packet[1], packet[2]
    order = ">" if flags & FLAG_NETWORK_BYTE_ORDER else "<"
    session_id, transaction_id, packet_id = struct.unpack_from(order + "III", packet, 4)
    return Pdu(pdu_type, flags, session_id, transaction_id, packet_id)


def parse(packet: bytes) -> Pdu:
    """One whole packet (header and payload) as a Pdu."""
    pdu = parse_header(packet)
    if packet[0] != VERSION:
        raise ParseError(f"AgentX version {packet[0]}")
    order = ">" if pdu.flags & FLAG_NETWORK_BYTE_ORDER else "<"
    (payload,) = struct.unpack_from(order + "I", packet, 16)
    if HEADER_SIZE + payload != len(packet):
        raise ParseError("payload length does not match the packet")
    pdu_type = pdu.type
    r = _Reader(packet, HEADER_SIZE, order)
    if pdu.flags & FLAG_NON_DEFAULT_CONTEXT and pdu_type in (
            GET, GETNEXT, GETBULK, TESTSET, PING, NOTIFY, REGISTER, UNREGISTER, INDEX_ALLOCATE,
            INDEX_DEALLOCATE, ADD_AGENT_CAPS, REMOVE_AGENT_CAPS):
        pdu.context = r.octets()
    if pdu_type in (GET, GETNEXT, GETBULK):
        if pdu_type == GETBULK:
            pdu.non_repeaters, pdu.max_repetitions = r.u16(), r.u16()
        while not r.at_end():
            start, include = r.oid()
            end, _ = r.oid()
            pdu.ranges.append(SearchRange(start, include, end))
    elif pdu_type in (TESTSET, NOTIFY):
        while not r.at_end():
            pdu.varbinds.append(r.varbind())
    elif pdu_type == RESPONSE:
        pdu.sys_uptime, pdu.error, pdu.index = r.u32(), r.u16(), r.u16()
        while not r.at_end():
            pdu.varbinds.append(r.varbind())
    elif pdu_type == CLOSE:
        pdu.reason = r.u8()
    return pdu


class _Writer:
    def __init__(self, order: str):
        self.order = order
        self.parts: list[bytes] = []

    def pack(self, fmt: str, *values) -> None:
        self.parts.append(struct.pack(self.order + fmt, *values))

    def oid(self, oid: tuple, include: bool = False) -> None:
        prefix = 0
        if len(oid) >= 5 and oid[:4] == INTERNET and 0 < oid[4] < 256:
            prefix, oid = oid[4], oid[5:]
        self.pack("BBBB", len(oid), prefix, 1 if include else 0, 0)
        if oid:
            self.pack(f"{len(oid)}I", *oid)

    def octets(self, data: bytes) -> None:
        self.pack("I", len(data))
        self.parts.append(data + b"\0" * (-len(data) % 4))

    def varbind(self, name: tuple, value: Value) -> None:
        t, d = value
        tag = TYPES.get(t) or EXCEPTION_TAGS[t]
        self.pack("HH", tag, 0)
        self.oid(name)
        if t == "integer":
            self.pack("i", d)
        elif t in ("counter32", "gauge32", "timeticks"):
            self.pack("I", d)
        elif t == "counter64":
            self.pack("Q", d)
        elif t in ("octets", "ipaddress", "opaque"):
            self.octets(d)
        elif t == "oid":
            self.oid(d)

    def packet(self, pdu: Pdu, flags: int) -> bytes:
        payload = b"".join(self.parts)
        header = struct.pack(self.order + "BBBBIIII", VERSION, pdu.type, flags, 0, pdu.session_id,
                             pdu.transaction_id, pdu.packet_id, len(payload))
        return header + payload


def encode(pdu: Pdu, network_order: bool = True) -> bytes:
    """The packet of a PDU a subagent sends."""
    w = _Writer(">" if network_order else "<")
    flags = FLAG_NETWORK_BYTE_ORDER if network_order else 0
    if pdu.type == OPEN:
        w.pack("BBBB", pdu.timeout, 0, 0, 0)
        w.oid(pdu.subtree)
        w.octets(pdu.descr)
    elif pdu.type == REGISTER:
        w.pack("BBBB", pdu.timeout, pdu.priority, 0, 0)
        w.oid(pdu.subtree)
    elif pdu.type == RESPONSE:
        w.pack("IHH", pdu.sys_uptime, pdu.error, pdu.index)
        for name, value in pdu.varbinds:
            w.varbind(name, value)
    elif pdu.type == CLOSE:
        w.pack("BBBB", pdu.reason, 0, 0, 0)
    elif pdu.type != PING:
        raise ValueError(f"a subagent does not send {pdu.name}")
    if pdu.context is not None and pdu.type in (REGISTER, PING):
        flags |= FLAG_NON_DEFAULT_CONTEXT
        ctx = _Writer(w.order)
        ctx.octets(pdu.context)
        w.parts.insert(0, b"".join(ctx.parts))
    return w.packet(pdu, flags)


def response_to(request: Pdu, sys_uptime: int, varbinds=(), error: int = 0, index: int = 0) -> bytes:
    """The Response packet to a request, in the request's byte order."""
    pdu = Pdu(RESPONSE, session_id=request.session_id, transaction_id=request.transaction_id,
              packet_id=request.packet_id, sys_uptime=sys_uptime & 0xFFFFFFFF, error=error,
              index=index, varbinds=list(varbinds))
    return encode(pdu, network_order=bool(request.flags & FLAG_NETWORK_BYTE_ORDER))
