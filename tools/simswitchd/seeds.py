"""Seed files: the declared MIB and its initial contents, as JSON, layered in order.

A seed file is one JSON object; every key is optional:

  "vars":     {"ports": 28, ...}          numbers and texts for the templates of "generate" blocks
  "subtrees": ["1.3.6.1.2.1", ...]        subtrees the backend registers with snmpd
  "scalars":  [{"name", "oid" (without .0), "type", "access", "value", "range", "enum", "size"}]
  "tables":   [{"name", "entry" (the entry OID),
                "columns": [{"column": 1, "name", "type", "access", "default", "required",
                             "range", "enum", "size"}],
                "index":   [{"column": <name or number>} or {"type": <kind>} ...],
                "status":  {"column": <name or number>}  (a RowStatus column), or
                           {"column": ..., "create": [3, 4], "destroy": [2]}  (another status column,
                           whose create values a row keeps as its state), or
                           {"column": ..., "create": [4], "destroy": [6], "created": 2}  (create values
                           that are actions: a new row takes the state "created", an existing row
                           refuses them with inconsistentValue),
                "replace": true  (drops the rows and generate blocks that earlier files gave the table),
                "rows":    [{"index": [1], "values": {<column name or number>: value}}],
                "generate": [{"from": 1, "to": "{ports}", "index": ["{n}"], "values": {...}}]}]

Types: integer, octets, oid, ipaddress, counter32, gauge32, timeticks, counter64, opaque. Index kinds:
integer, octets, fixed (with "length"), mac (fixed, 6), implied, ipaddress, oid, implied-oid; an index
that names a column takes its kind from the column's type unless "type" says otherwise.
Access: not-accessible, accessible-for-notify, read-only, read-write, read-create.

Values: numbers as JSON numbers or decimal texts; octets as a text (its UTF-8 bytes),
{"hex": "0011AA"}, or {"portlist": "1-24,26", "size": 8}; OIDs and IPv4 addresses as dotted texts;
{"dynamic": "uptime"} for a timeticks value that counts from the switch's start.

Layering: a later file adds to and overrides an earlier one. Scalars merge by OID and tables by entry
OID, field by field; columns merge by number; rows of the same index merge their values. "enum": null
lifts an enumeration an earlier file declared (a named value that only marks a special number).

Generate blocks produce one row per n from "from" to "to"; every text in their "index" and "values"
(and "from"/"to" themselves) is a template: {expr} or {expr:format}, where expr is integer arithmetic
(+ - * // % and parentheses) over n and the vars; {{ and }} stand for braces.
"""

from __future__ import annotations

import ast
import contextlib
import functools
import json
import re

from . import values as V
from .mib import (ACCESSES, OBJECT_TYPES, UPTIME, IndexPart, Mib, ObjectDef, StatusSpec, Table)


class SeedError(Exception):
    """A seed that cannot be loaded."""


# ----------------------------------------------------------------------------------------------
# Layering


def load_layers(paths: list) -> dict:
    """The merged declaration of several seed files, in order."""
    merged = {"vars": {}, "subtrees": [], "scalars": {}, "tables": {}}
    for path in paths:
        try:
            with open(path, encoding="utf-8") as f:
                doc = json.load(f)
        except (OSError, ValueError) as e:
            raise SeedError(f"{path}: {e}") from e
        try:
            merge(merged, doc, path)
        except KeyError as e:
            raise SeedError(f"{path}: missing {e.args[0]!r}") from e
        except (SeedError, V.BadValue, TypeError) as e:
            raise SeedError(f"{path}: {e}") from e
    return merged


def merge(merged: dict, doc: dict, source: str = "") -> None:
    if not isinstance(doc, dict):
        raise SeedError("a seed is a JSON object")
    unknown = set(doc) - {"vars", "subtrees", "scalars", "tables", "description"}
    if unknown:
        raise SeedError(f"unknown keys {sorted(unknown)}")
    merged["vars"].update(doc.get("vars", {}))
    for text in doc.get("subtrees", []):
        oid = V.parse_oid(text)
        if oid not in merged["subtrees"]:
            merged["subtrees"].append(oid)
    for decl in doc.get("scalars", []):
        oid = V.parse_oid(decl["oid"])
        scalar = merged["scalars"].setdefault(oid, {"sources": []})
        scalar.update(decl)
        scalar["sources"].append(source)
    for decl in doc.get("tables", []):
        entry = V.parse_oid(decl["entry"])
        table = merged["tables"].setdefault(entry, {"columns": {}, "rows": [], "generate": [], "sources": []})
        table["sources"].append(source)
        if decl.get("replace"):
            table["rows"], table["generate"] = [], []
        for key, value in decl.items():
            if key == "columns":
                for col in value:
                    table["columns"].setdefault(int(col["column"]), {}).update(col)
            elif key == "replace":
                continue
            elif key in ("rows", "generate"):
                table[key].extend(value)
            else:
                table[key] = value


# ----------------------------------------------------------------------------------------------
# Templates

_ALLOWED_NODES = (ast.Expression, ast.BinOp, ast.UnaryOp, ast.Constant, ast.Name, ast.Load, ast.Add,
                  ast.Sub, ast.Mult, ast.FloorDiv, ast.Mod, ast.USub)
_FIELD = re.compile(r"\{\{|\}\}|\{([^{}:]+)(?::([^{}]*))?\}")


@functools.lru_cache(maxsize=None)
def _compile(expr: str):
    """The code of a template expression, once it is known to be integer arithmetic over names."""
    try:
        tree = ast.parse(expr.strip(), mode="eval")
    except SyntaxError as e:
        raise SeedError(f"template expression {expr!r}: {e.msg}") from e
    for node in ast.walk(tree):
        if not isinstance(node, _ALLOWED_NODES) or (
                isinstance(node, ast.Constant) and not isinstance(node.value, int)):
            raise SeedError(f"template expression {expr!r} is not arithmetic over n and the vars")
    return compile(tree, "<template>", "eval")


def _evaluate(expr: str, names: dict):
    try:
        return eval(_compile(expr), {"__builtins__": {}}, names)  # checked by _compile
    except NameError as e:
        raise SeedError(f"template expression {expr!r}: {e}") from e
    except ZeroDivisionError as e:
        raise SeedError(f"template expression {expr!r} divides by zero") from e


def expand(template, names: dict):
    """A template (text, list or object of them) with its fields filled in."""
    if isinstance(template, str):
        def field_text(m):
            if m.group(0) in ("{{", "}}"):
                return m.group(0)[0]
            value = _evaluate(m.group(1), names)
            return format(value, m.group(2) or "")

        return _FIELD.sub(field_text, template)
    if isinstance(template, list):
        return [expand(t, names) for t in template]
    if isinstance(template, dict):
        return {k: expand(t, names) for k, t in template.items()}
    return template


# ----------------------------------------------------------------------------------------------
# Values


def seed_value(type_name: str, raw) -> V.Value:
    """A value of the given type from its seed notation."""
    if isinstance(raw, dict):
        if raw.get("dynamic") == "uptime" and type_name == "timeticks":
            return V.Value("timeticks", UPTIME)
        if "hex" in raw and type_name in ("octets", "opaque"):
            return V.Value(type_name, V.parse_hex(raw["hex"]))
        if "portlist" in raw and type_name == "octets":
            return V.Value("octets", V.parse_portlist(raw["portlist"], int(raw.get("size", 8))))
        raise SeedError(f"value {raw!r} does not fit type {type_name}")
    if type_name in V.RANGES:
        if isinstance(raw, bool) or not isinstance(raw, (int, str)):
            raise SeedError(f"value {raw!r} is not a number")
        return V.Value(type_name, V.check_number(type_name, raw) if isinstance(raw, int)
                       else V.parse_number(type_name, raw))
    if not isinstance(raw, str):
        raise SeedError(f"value {raw!r} does not fit type {type_name}")
    if type_name in ("octets", "opaque"):
        return V.Value(type_name, raw.encode("utf-8"))
    if type_name == "oid":
        return V.Value("oid", V.parse_oid(raw))
    if type_name == "ipaddress":
        return V.Value("ipaddress", V.parse_ipv4(raw))
    raise SeedError(f"unknown type {type_name!r}")


def _index_value(part: IndexPart, raw):
    if part.kind == "integer":
        value = seed_value("gauge32", raw).data
        if part.range and not part.range[0] <= value <= part.range[1]:
            raise SeedError(f"index {value} outside {part.range}")
        return value
    if part.kind == "ipaddress":
        return V.parse_ipv4(raw)
    if part.kind in ("oid", "implied-oid"):
        return V.parse_oid(raw)
    value = seed_value("octets", raw).data
    if part.kind == "fixed" and len(value) != part.length:
        raise SeedError(f"index {raw!r} is not {part.length} octets")
    return value


# ----------------------------------------------------------------------------------------------
# Building the MIB


def _pair(decl: dict, key: str):
    if key not in decl:
        return None
    lo, hi = decl[key]
    return int(lo), int(hi)


_OBJECT_KEYS = {"name", "oid", "column", "type", "access", "value", "default", "required", "range", "enum",
                "size", "sources", "description"}
_TABLE_KEYS = {"name", "entry", "columns", "index", "status", "rows", "generate", "sources", "description"}


def _check_keys(decl: dict, allowed: set, what: str) -> None:
    unknown = set(decl) - allowed
    if unknown:
        raise SeedError(f"{what}: unknown keys {sorted(unknown)}")


def _object(decl: dict, oid: tuple, what: str) -> ObjectDef:
    name = decl.get("name", what)
    _check_keys(decl, _OBJECT_KEYS, name)
    type_name = decl.get("type")
    if type_name not in OBJECT_TYPES:
        raise SeedError(f"{name}: type {type_name!r} is not one of {', '.join(OBJECT_TYPES)}")
    access = decl.get("access", "read-only")
    if access not in ACCESSES:
        raise SeedError(f"{name}: access {access!r} is not one of {', '.join(ACCESSES)}")
    obj = ObjectDef(oid=oid, name=name, type=type_name, access=access,
                    required=bool(decl.get("required", False)), range=_pair(decl, "range"),
                    size=_pair(decl, "size"))
    if decl.get("enum") is not None:
        obj.enum = frozenset(int(v) for v in decl["enum"])
    if "default" in decl:
        obj.default = seed_value(type_name, decl["default"])
    return obj


_INDEX_KIND_OF_TYPE = {"integer": "integer", "gauge32": "integer", "counter32": "integer",
                       "timeticks": "integer", "octets": "octets", "opaque": "octets",
                       "ipaddress": "ipaddress", "oid": "oid"}
_INDEX_KINDS = ("integer", "octets", "fixed", "mac", "implied", "ipaddress", "oid", "implied-oid")


def _column_number(table: Table, ref) -> int:
    if isinstance(ref, int) or (isinstance(ref, str) and ref.isdigit()):
        number = int(ref)
        if number in table.columns:
            return number
    else:
        for number, col in table.columns.items():
            if col.name == ref:
                return number
    raise SeedError(f"{table.name}: no column {ref!r}")


def _index_part(table: Table, decl: dict, last: bool) -> IndexPart:
    column = _column_number(table, decl["column"]) if "column" in decl else 0
    kind = decl.get("type") or (_INDEX_KIND_OF_TYPE.get(table.columns[column].type) if column else None)
    if kind not in _INDEX_KINDS:
        raise SeedError(f"{table.name}: index kind {kind!r} is not one of {', '.join(_INDEX_KINDS)}")
    length = int(decl.get("length", 6 if kind == "mac" else 0))
    if kind == "mac":
        kind = "fixed"
    if kind in ("implied", "implied-oid") and not last:
        raise SeedError(f"{table.name}: an implied index must be the last")
    if kind == "fixed" and length <= 0:
        raise SeedError(f"{table.name}: a fixed index needs a length")
    return IndexPart(kind=kind, column=column, length=length, range=_pair(decl, "range"))


def _table(entry: tuple, decl: dict) -> Table:
    table = Table(name=decl.get("name", V.format_oid(entry)), entry=entry)
    _check_keys(decl, _TABLE_KEYS, table.name)
    for number, col in sorted(decl["columns"].items()):
        obj = _object(col, entry + (number,), f"{table.name} column {number}")
        obj.table, obj.column = table, number
        table.columns[number] = obj
    if not table.columns:
        raise SeedError(f"{table.name}: no columns")
    index = decl.get("index") or []
    if not index:
        raise SeedError(f"{table.name}: no index")
    table.index = [_index_part(table, p, i == len(index) - 1) for i, p in enumerate(index)]
    if "status" in decl:
        spec = decl["status"]
        number = _column_number(table, spec["column"])
        if "create" in spec or "destroy" in spec:
            table.status = StatusSpec(column=number, rowstatus=False,
                                      create=frozenset(int(v) for v in spec.get("create", [])),
                                      destroy=frozenset(int(v) for v in spec.get("destroy", [])),
                                      created=int(spec["created"]) if "created" in spec else None)
        elif "created" in spec:
            raise SeedError(f"{table.name}: \"created\" needs the create and destroy values")
        else:
            table.status = StatusSpec(column=number)
        col = table.columns[number]
        if col.type != "integer" or col.access not in ("read-write", "read-create"):
            raise SeedError(f"{table.name}: status column {col.name} is not a writable integer")
    return table


def _rows(table: Table, decl: dict, names: dict):
    """(index values, {column: raw value}) of the declared and generated rows, in order."""
    for row in decl["rows"]:
        yield row.get("index", []), row.get("values", {})
    for block in decl["generate"]:
        first, last = (_whole_number(block, key, names) for key in ("from", "to"))
        index_t, values_t = block.get("index", ["{n}"]), block.get("values", {})
        for n in range(first, last + 1):
            names["n"] = n
            yield expand(index_t, names), expand(values_t, names)
    names.pop("n", None)


def _whole_number(block: dict, key: str, names: dict) -> int:
    text = expand(str(block[key] if key == "to" else block.get(key, 1)), names)
    try:
        return int(text)
    except ValueError:
        raise SeedError(f"\"{key}\" of a generate block is {text!r}, not a whole number") from None


def _add_rows(mib_values: dict, table: Table, decl: dict, names: dict) -> None:
    rows: dict = {}  # suffix -> (index values, {column: Value})
    for raw_index, raw_values in _rows(table, decl, names):
        if len(raw_index) != len(table.index):
            raise SeedError(f"{table.name}: row index {raw_index!r} needs {len(table.index)} parts")
        index = [_index_value(p, r) for p, r in zip(table.index, raw_index)]
        suffix = table.suffix(index)
        _, values = rows.setdefault(suffix, (index, {}))
        for ref, raw in raw_values.items():
            number = _column_number(table, ref)
            values[number] = seed_value(table.columns[number].type, raw)
    for suffix, (index, values) in rows.items():
        full = {n: c.initial() for n, c in table.columns.items() if c.accessible}
        if table.status is not None:
            status = table.columns[table.status.column]
            if status.default is None:
                full[table.status.column] = V.Value("integer", _seeded_state(table.status))
        full.update(table.index_columns(index))
        full.update(values)
        for number, value in full.items():
            if value is not None and table.columns[number].accessible:
                mib_values[table.instance(number, suffix)] = value


def _seeded_state(spec: StatusSpec) -> int:
    """The status of a seeded row that names none."""
    if spec.rowstatus:
        return 1
    if spec.created is not None:
        return spec.created
    return min(spec.create, default=1)


@contextlib.contextmanager
def _context(decl: dict, name: str):
    """Names the seed files and the object of an error raised while building it."""
    try:
        yield
    except KeyError as e:
        raise SeedError(f"{', '.join(decl['sources'])}: {name}: missing {e.args[0]!r}") from e
    except (SeedError, TypeError, ValueError) as e:
        raise SeedError(f"{', '.join(decl['sources'])}: {name}: {e}") from e


def build(merged: dict) -> Mib:
    """The MIB of a merged declaration."""
    mib = Mib()
    names = {k: v for k, v in merged["vars"].items()}
    mib.subtrees = [s for s in merged["subtrees"]
                    if not any(o != s and s[:len(o)] == o for o in merged["subtrees"])]
    instances: dict = {}
    for oid, decl in merged["scalars"].items():
        with _context(decl, decl.get("name", V.format_oid(oid))):
            obj = _object(decl, oid, V.format_oid(oid))
            mib.objects[oid] = obj
            value = seed_value(obj.type, decl["value"]) if "value" in decl else obj.zero()
            instances[oid + (0,)] = value
    for entry, decl in merged["tables"].items():
        with _context(decl, decl.get("name", V.format_oid(entry))):
            table = _table(entry, decl)
            mib.tables[entry] = table
            for col in table.columns.values():
                mib.objects[col.oid] = col
            _add_rows(instances, table, decl, names)
    for oid in mib.objects:
        if not any(oid[:len(s)] == s for s in mib.subtrees):
            raise SeedError(f"{V.format_oid(oid)} lies outside every registered subtree")
    mib.store.load(instances)
    return mib


def load(paths: list) -> Mib:
    try:
        return build(load_layers(paths))
    except (V.BadValue, KeyError, TypeError, ValueError) as e:
        raise SeedError(str(e)) from e
