"""The readiness probe: one SNMPv2c GET over UDP to the agent on a loopback port, answered when the
agent serves the object through the backend."""

from __future__ import annotations

import os
import socket


def _tlv(tag: int, body: bytes) -> bytes:
    n = len(body)
    if n < 0x80:
        length = bytes([n])
    else:
        raw = n.to_bytes((n.bit_length() + 7) // 8, "big")
        length = bytes([0x80 | len(raw)]) + raw
    return bytes([tag]) + length + body


def _integer(v: int) -> bytes:
    return _tlv(0x02, v.to_bytes(max(1, (v.bit_length() + 8) // 8), "big", signed=True))


def _oid(oid: tuple) -> bytes:
    body = bytearray([oid[0] * 40 + oid[1]])
    for sub in oid[2:]:
        chunk = [sub & 0x7F]
        sub >>= 7
        while sub:
            chunk.append(0x80 | (sub & 0x7F))
            sub >>= 7
        body.extend(reversed(chunk))
    return _tlv(0x06, bytes(body))


def _read_tlv(data: bytes, pos: int):
    """(tag, body start, body end) of the TLV at pos."""
    tag, n = data[pos], data[pos + 1]
    pos += 2
    if n & 0x80:
        k = n & 0x7F
        n = int.from_bytes(data[pos:pos + k], "big")
        pos += k
    if pos + n > len(data):
        raise ValueError("truncated")
    return tag, pos, pos + n


def get_request(community: str, request_id: int, oid: tuple) -> bytes:
    varbind = _tlv(0x30, _oid(oid) + b"\x05\x00")
    pdu = _tlv(0xA0, _integer(request_id) + _integer(0) + _integer(0) + _tlv(0x30, varbind))
    return _tlv(0x30, _integer(1) + _tlv(0x04, community.encode()) + pdu)


def parse_response(data: bytes, request_id: int):
    """(tag, value octets) of the first varbind of a noError GetResponse to request_id, or None."""
    try:
        _, pos, _ = _read_tlv(data, 0)
        for _ in range(2):  # version, community
            _, _, pos = _read_tlv(data, pos)
        tag, pos, _ = _read_tlv(data, pos)
        if tag != 0xA2:
            return None
        fields = []
        for _ in range(3):
            _, start, pos = _read_tlv(data, pos)
            fields.append(int.from_bytes(data[start:pos], "big", signed=True))
        if fields[0] != request_id or fields[1] != 0:
            return None
        _, pos, _ = _read_tlv(data, pos)  # varbind list
        _, pos, _ = _read_tlv(data, pos)  # first varbind
        _, _, pos = _read_tlv(data, pos)  # its name
        tag, start, end = _read_tlv(data, pos)
        return tag, data[start:end]
    except (IndexError, ValueError):
        return None


def answers(port: int, community: str, oid: tuple, expected: tuple, timeout: float) -> bool:
    """Whether the agent on 127.0.0.1:port answers a GET of oid with the OID value expected."""
    request_id = int.from_bytes(os.urandom(3), "big")
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
        s.settimeout(timeout)
        s.connect(("127.0.0.1", port))
        s.send(get_request(community, request_id, oid))
        try:
            data = s.recv(65536)
        except (socket.timeout, ConnectionRefusedError):
            return False
    got = parse_response(data, request_id)
    return got is not None and got[0] == 0x06 and got[1] == _oid(expected)[2:]
