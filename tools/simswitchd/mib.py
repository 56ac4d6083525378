"""The switch's MIB: declared objects (scalars and table columns), table indexes, and the sorted store
of object instances that GET and GET-NEXT read.

The store keeps its instance OIDs in a sorted list next to a dictionary of values, so that GET is one
dictionary look-up and GET-NEXT one bisection, also after rows have been created and destroyed.
"""

from __future__ import annotations

import bisect
import time
from dataclasses import dataclass, field

from .values import RANGES, TYPES, Value

READ_ONLY, READ_WRITE, READ_CREATE = "read-only", "read-write", "read-create"
NOT_ACCESSIBLE, FOR_NOTIFY = "not-accessible", "accessible-for-notify"
ACCESSES = (NOT_ACCESSIBLE, FOR_NOTIFY, READ_ONLY, READ_WRITE, READ_CREATE)
WRITABLE = (READ_WRITE, READ_CREATE)

# RowStatus values.
ACTIVE, NOT_IN_SERVICE, NOT_READY, CREATE_AND_GO, CREATE_AND_WAIT, DESTROY = 1, 2, 3, 4, 5, 6

# The types a declared object may have (the value types less null).
OBJECT_TYPES = tuple(t for t in TYPES if t != "null")


class Uptime:
    """Marks a stored value that is the time since the switch started, in hundredths of a second."""


UPTIME = Uptime()


@dataclass
class ObjectDef:
    """A scalar or a table column."""

    oid: tuple
    name: str
    type: str
    access: str
    table: Table | None = None
    column: int = 0
    default: Value | None = None
    required: bool = False  # a row cannot be active without it
    range: tuple | None = None  # (lo, hi) of a number
    enum: frozenset | None = None  # the numbers allowed
    size: tuple | None = None  # (lo, hi) of an octet string's length

    @property
    def accessible(self) -> bool:
        return self.access in (READ_ONLY, READ_WRITE, READ_CREATE)

    def zero(self) -> Value:
        if self.type in RANGES:
            return Value(self.type, 0)
        return {
            "octets": Value("octets", b""),
            "opaque": Value("opaque", b""),
            "oid": Value("oid", (0, 0)),
            "ipaddress": Value("ipaddress", bytes(4)),
        }[self.type]

    def initial(self) -> Value | None:
        """The value of this column in a new row that did not name it; None leaves it absent."""
        if self.default is not None:
            return self.default
        return None if self.required else self.zero()

    def check(self, value: Value) -> str | None:
        """The error name when value does not fit this object, else None."""
        if value.type != self.type:
            return "wrongType"
        if self.type == "ipaddress" and len(value.data) != 4:
            return "wrongLength"
        if self.size is not None and not self.size[0] <= len(value.data) <= self.size[1]:
            return "wrongLength"
        if self.range is not None and not self.range[0] <= value.data <= self.range[1]:
            return "wrongValue"
        if self.enum is not None and value.data not in self.enum:
            return "wrongValue"
        return None


@dataclass
class IndexPart:
    """One component of a table's index. kind: integer, octets (length prefix), fixed (octets of a
    fixed length, such as a MAC address), implied (octets without length prefix, last only),
    ipaddress, oid (length prefix) or implied-oid (last only)."""

    kind: str
    column: int = 0  # the column this component is, 0 for an index taken from another table
    length: int = 0  # of a fixed component
    range: tuple | None = None  # allowed numbers of an integer component

    def encode(self, value) -> tuple:
        if self.kind == "integer":
            return (value,)
        if self.kind == "ipaddress":
            return tuple(value)
        if self.kind in ("fixed", "implied"):
            return tuple(value)
        if self.kind == "octets":
            return (len(value),) + tuple(value)
        if self.kind == "oid":
            return (len(value),) + tuple(value)
        return tuple(value)  # implied-oid

    def decode(self, suffix: tuple, pos: int):
        """(value, next position) from suffix, or None when it does not hold this component."""
        rest = len(suffix) - pos
        if self.kind == "integer":
            if rest < 1 or (self.range and not self.range[0] <= suffix[pos] <= self.range[1]):
                return None
            return suffix[pos], pos + 1
        if self.kind in ("ipaddress", "fixed"):
            n = 4 if self.kind == "ipaddress" else self.length
            return _octets(suffix, pos, n)
        if self.kind == "implied":
            return _octets(suffix, pos, rest)
        if self.kind == "octets":
            return _octets(suffix, pos + 1, suffix[pos]) if rest >= 1 else None
        if self.kind == "oid":
            if rest < 1 or suffix[pos] > rest - 1:
                return None
            return tuple(suffix[pos + 1:pos + 1 + suffix[pos]]), pos + 1 + suffix[pos]
        return tuple(suffix[pos:]), len(suffix)  # implied-oid

    def column_value(self, column: ObjectDef, value) -> Value:
        """The value of an accessible index column, from its index component."""
        if isinstance(value, tuple) and column.type != "oid":
            value = bytes(value)
        return Value(column.type, value)


def _octets(suffix: tuple, pos: int, n: int):
    if n < 0 or pos + n > len(suffix) or any(s > 255 for s in suffix[pos:pos + n]):
        return None
    return bytes(suffix[pos:pos + n]), pos + n


@dataclass
class StatusSpec:
    """The column that creates and destroys a table's rows: a RowStatus, or another status column with
    the values that create a row and the values that remove it. Such a column's create values are states
    the row keeps, unless `created` names the state a new row takes: then they are actions, which an
    existing row refuses."""

    column: int
    rowstatus: bool = True
    create: frozenset = frozenset((CREATE_AND_GO, CREATE_AND_WAIT))
    destroy: frozenset = frozenset((DESTROY,))
    created: int | None = None


@dataclass
class Table:
    name: str
    entry: tuple
    index: list = field(default_factory=list)  # IndexPart
    columns: dict = field(default_factory=dict)  # column number -> ObjectDef
    status: StatusSpec | None = None

    def suffix(self, index_values: list) -> tuple:
        out: tuple = ()
        for part, value in zip(self.index, index_values):
            out += part.encode(value)
        return out

    def decode_index(self, suffix: tuple) -> list | None:
        """The index values of a row's instance suffix, or None when the suffix names no row."""
        values, pos = [], 0
        for part in self.index:
            got = part.decode(suffix, pos)
            if got is None:
                return None
            value, pos = got
            values.append(value)
        return values if pos == len(suffix) else None

    def instance(self, column: int, suffix: tuple) -> tuple:
        return self.entry + (column,) + suffix

    def index_columns(self, index_values: list) -> dict:
        """Values of the accessible columns that are index components (such as ifIndex)."""
        out = {}
        for part, value in zip(self.index, index_values):
            col = self.columns.get(part.column)
            if col is not None and col.accessible:
                out[part.column] = part.column_value(col, value)
        return out


class Store:
    """Object instances by OID, in OID order."""

    def __init__(self) -> None:
        self._keys: list = []
        self._values: dict = {}

    def load(self, values: dict) -> None:
        self._values = dict(values)
        self._keys = sorted(self._values)

    def __len__(self) -> int:
        return len(self._keys)

    def __contains__(self, oid: tuple) -> bool:
        return oid in self._values

    def get(self, oid: tuple) -> Value | None:
        return self._values.get(oid)

    def next(self, oid: tuple, include: bool = False):
        """(oid, value) of the first instance after oid (at oid too when include), or None."""
        keys = self._keys
        i = bisect.bisect_left(keys, oid) if include else bisect.bisect_right(keys, oid)
        if i == len(keys):
            return None
        return keys[i], self._values[keys[i]]

    def put(self, oid: tuple, value: Value) -> None:
        if oid not in self._values:
            bisect.insort(self._keys, oid)
        self._values[oid] = value

    def remove(self, oid: tuple) -> None:
        if self._values.pop(oid, None) is not None:
            i = bisect.bisect_left(self._keys, oid)
            del self._keys[i]


class Mib:
    """The declared objects, the instances, and the registered subtrees."""

    def __init__(self) -> None:
        self.objects: dict = {}  # scalar OID or column OID -> ObjectDef
        self.tables: dict = {}  # entry OID -> Table
        self.subtrees: list = []
        self.store = Store()
        self.started = time.monotonic()

    def uptime(self) -> int:
        return int((time.monotonic() - self.started) * 100) & 0xFFFFFFFF

    def resolve(self, value: Value) -> Value:
        return Value("timeticks", self.uptime()) if value.data is UPTIME else value

    def find(self, oid: tuple):
        """(declared object, instance suffix) of an instance OID, or (None, None)."""
        for k in range(1, len(oid)):
            obj = self.objects.get(oid[:k])
            if obj is not None:
                return obj, oid[k:]
        return None, None

    def get(self, oid: tuple) -> Value:
        value = self.store.get(oid)
        if value is not None:
            return self.resolve(value)
        obj, _ = self.find(oid)
        return Value("noSuchInstance" if obj is not None else "noSuchObject", None)

    def get_next(self, start: tuple, include: bool, end: tuple):
        """(oid, value) of the first instance in the search range, else (start, endOfMibView)."""
        found = self.store.next(start, include)
        if found is None or (end and found[0] >= end):
            return start, Value("endOfMibView", None)
        return found[0], self.resolve(found[1])

    def drop_subtree(self, root: tuple) -> None:
        """Leaves out every object, table and instance under root and the registration of subtrees
        inside it: the agent then has no such objects (a switch without that MIB)."""
        def inside(oid: tuple) -> bool:
            return oid[:len(root)] == root

        self.subtrees = [s for s in self.subtrees if not inside(s)]
        self.objects = {oid: obj for oid, obj in self.objects.items() if not inside(oid)}
        self.tables = {oid: table for oid, table in self.tables.items() if not inside(oid)}
        kept = {}
        found = self.store.next((), include=True)
        while found is not None:
            if not inside(found[0]):
                kept[found[0]] = found[1]
            found = self.store.next(found[0])
        self.store.load(kept)

    def row(self, table: Table, suffix: tuple) -> dict:
        """The row's column values (column number -> Value); empty when the row does not exist."""
        out = {}
        for number in table.columns:
            value = self.store.get(table.instance(number, suffix))
            if value is not None:
                out[number] = value
        return out
