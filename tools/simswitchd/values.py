"""OIDs and typed SNMP values, and their texts in seeds, on the control command line and in the SET log.

An OID is a tuple of ints, so that Python's tuple order is the lexicographic OID order. A value is a
`Value(type, data)` where type is one of the names in TYPES and data is an int, bytes or an OID tuple.
"""

from __future__ import annotations

import re
from typing import NamedTuple

MAX_SUBID = 0xFFFFFFFF

# The value types the switch serves, by the names the SET log uses, with their AgentX/SMI tags.
TYPES = {
    "integer": 2,
    "octets": 4,
    "null": 5,
    "oid": 6,
    "ipaddress": 64,
    "counter32": 65,
    "gauge32": 66,
    "timeticks": 67,
    "opaque": 68,
    "counter64": 70,
}
TYPE_BY_TAG = {tag: name for name, tag in TYPES.items()}

# Ranges of the numeric types.
RANGES = {
    "integer": (-(2**31), 2**31 - 1),
    "counter32": (0, 2**32 - 1),
    "gauge32": (0, 2**32 - 1),
    "timeticks": (0, 2**32 - 1),
    "counter64": (0, 2**64 - 1),
}


class Value(NamedTuple):
    type: str
    data: object


class BadValue(ValueError):
    """A value text that does not fit its type."""


def parse_oid(text: str) -> tuple:
    """Parses a dotted OID ("1.3.6.1" or ".1.3.6.1")."""
    t = text.strip()
    if t.startswith("."):
        t = t[1:]
    if not t or not re.fullmatch(r"\d+(\.\d+)*", t):
        raise BadValue(f"not an OID: {text!r}")
    oid = tuple(int(p) for p in t.split("."))
    if any(s > MAX_SUBID for s in oid):
        raise BadValue(f"sub-identifier out of range in {text!r}")
    if len(oid) > 128:
        raise BadValue(f"OID longer than 128 sub-identifiers: {text!r}")
    return oid


def format_oid(oid: tuple) -> str:
    return ".".join(str(s) for s in oid)


def parse_hex(text: str) -> bytes:
    """Hexadecimal octets; blanks, ':' and '-' between octets are allowed."""
    t = re.sub(r"[\s:-]", "", text)
    if len(t) % 2 or not re.fullmatch(r"[0-9A-Fa-f]*", t):
        raise BadValue(f"not hexadecimal octets: {text!r}")
    return bytes.fromhex(t)


def parse_ipv4(text: str) -> bytes:
    parts = text.strip().split(".")
    if len(parts) != 4 or not all(re.fullmatch(r"\d{1,3}", p) and int(p) <= 255 for p in parts):
        raise BadValue(f"not an IPv4 address: {text!r}")
    return bytes(int(p) for p in parts)


def parse_portlist(ports: str, size: int) -> bytes:
    """A port list "1-24,26" as octets of the given size: port n is bit n-1, most significant bit of
    the first octet first."""
    octets = bytearray(size)
    text = ports.strip()
    if text and text != "0":
        for token in text.split(","):
            m = re.fullmatch(r"\s*(\d+)\s*(?:-\s*(\d+)\s*)?", token)
            if not m:
                raise BadValue(f"not a port list: {ports!r}")
            first = int(m.group(1))
            last = int(m.group(2) or first)
            if not 1 <= first <= last <= size * 8:
                raise BadValue(f"port range {token.strip()!r} outside 1-{size * 8}")
            for port in range(first, last + 1):
                octets[(port - 1) // 8] |= 0x80 >> ((port - 1) % 8)
    return bytes(octets)


def check_number(type_name: str, number: int) -> int:
    lo, hi = RANGES[type_name]
    if not lo <= number <= hi:
        raise BadValue(f"{number} outside the range of {type_name}")
    return number


def parse_number(type_name: str, text: str) -> int:
    t = text.strip()
    if not re.fullmatch(r"-?\d+", t):
        raise BadValue(f"not a decimal number: {text!r}")
    return check_number(type_name, int(t))


def value_from_text(type_name: str, text: str) -> Value:
    """A value from its text in the SET log's notation (octets as hexadecimal); the extra type
    "string" takes octets as they stand (UTF-8)."""
    if type_name == "string":
        return Value("octets", text.encode("utf-8"))
    if type_name in RANGES:
        return Value(type_name, parse_number(type_name, text))
    if type_name in ("octets", "opaque"):
        return Value(type_name, parse_hex(text))
    if type_name == "oid":
        return Value("oid", parse_oid(text))
    if type_name == "ipaddress":
        return Value("ipaddress", parse_ipv4(text))
    if type_name == "null":
        return Value("null", None)
    raise BadValue(f"unknown type {type_name!r}")


def value_text(value: Value) -> str:
    """The SET log's text of a value: decimal numbers, dotted OIDs and IPv4 addresses, upper-case
    hexadecimal octets without separators, empty for null."""
    t, d = value
    if t in ("octets", "opaque"):
        return d.hex().upper()
    if t == "ipaddress":
        return ".".join(str(b) for b in d) if len(d) == 4 else d.hex().upper()
    if t == "oid":
        return format_oid(d)
    if t == "null":
        return ""
    return str(d)
