"""SET requests against the MIB: every varbind is checked before anything changes, then the request is
applied as a whole (and can be undone as a whole).

Row semantics: a RowStatus of createAndGo(4) creates an active row from the other columns of the same
request, createAndWait(5) a row in notInService (notReady while a required column is missing),
active(1) and notInService(2) change an existing row, destroy(6) removes it. Tables whose rows come and
go by another status column create a row on one of that column's create values and remove it on a
destroy value; where the column names the state a new row takes, its create values are actions that an
existing row refuses (inconsistentValue) and a new row stores that state instead. A column written to a row that does not exist, without a create in the same request,
fails with noCreation.
"""

from __future__ import annotations

from dataclasses import dataclass, field

from .mib import (ACTIVE, CREATE_AND_GO, CREATE_AND_WAIT, DESTROY, NOT_IN_SERVICE, NOT_READY, WRITABLE,
                  Mib, Table)
from .values import Value


class Refused(Exception):
    """A request that cannot be applied: the error name and the 1-based failing varbind."""

    def __init__(self, error: str, index: int):
        super().__init__(f"{error} at varbind {index}")
        self.error, self.index = error, index


@dataclass
class Plan:
    """The changes a checked request makes, in order: (oid, Value) to store, (oid, None) to remove."""

    changes: list = field(default_factory=list)


@dataclass
class _RowWrite:
    table: Table
    suffix: tuple
    index: list
    columns: dict = field(default_factory=dict)  # column number -> (varbind number, Value)

    def first_varbind(self) -> int:
        return min(i for i, _ in self.columns.values())


def check(mib: Mib, varbinds: list) -> Plan:
    """The plan of a SET request, or Refused with the first error found."""
    plan = Plan()
    rows: dict = {}
    seen = set()
    for i, (oid, value) in enumerate(varbinds, 1):
        obj, suffix = mib.find(oid)
        if obj is None or obj.access not in WRITABLE:
            raise Refused("notWritable", i)
        error = obj.check(value)
        if error:
            raise Refused(error, i)
        if oid in seen:
            raise Refused("inconsistentValue", i)
        seen.add(oid)
        if obj.table is None:
            if suffix != (0,):
                raise Refused("noCreation", i)
            plan.changes.append((oid, value))
            continue
        index = obj.table.decode_index(suffix)
        if index is None:
            raise Refused("noCreation", i)
        row = rows.setdefault((obj.table.entry, suffix), _RowWrite(obj.table, suffix, index))
        row.columns[obj.column] = (i, value)
    for row in rows.values():
        _plan_row(mib, row, plan)
    return plan


def _plan_row(mib: Mib, write: _RowWrite, plan: Plan) -> None:
    table, suffix = write.table, write.suffix
    current = mib.row(table, suffix)
    given = {n: v for n, (_, v) in write.columns.items()}
    spec = table.status
    status = write.columns.get(spec.column) if spec else None
    if status is None:
        if not current:
            raise Refused("noCreation", write.first_varbind())
        _update(table, suffix, current, given, plan)
        return
    i, value = status
    n = value.data
    if spec.rowstatus:
        if n == DESTROY:
            _remove(table, suffix, current, plan)
        elif n in (CREATE_AND_GO, CREATE_AND_WAIT):
            if current:
                raise Refused("inconsistentValue", i)
            missing = _missing(table, given)
            if n == CREATE_AND_GO and missing:
                raise Refused("inconsistentValue", i)
            given[spec.column] = Value("integer", ACTIVE if n == CREATE_AND_GO
                                       else NOT_READY if missing else NOT_IN_SERVICE)
            _create(table, suffix, write.index, given, plan)
        elif n in (ACTIVE, NOT_IN_SERVICE):
            if not current or _missing(table, {**current, **given}):
                raise Refused("inconsistentValue", i)
            _update(table, suffix, current, given, plan)
        else:
            raise Refused("wrongValue", i)
    elif n in spec.destroy:
        _remove(table, suffix, current, plan)
    elif current and spec.created is not None and n in spec.create:
        raise Refused("inconsistentValue", i)
    elif current:
        _update(table, suffix, current, given, plan)
    elif n in spec.create:
        if spec.created is not None:
            given[spec.column] = Value("integer", spec.created)
        _create(table, suffix, write.index, given, plan)
    else:
        raise Refused("inconsistentValue", i)


def _missing(table: Table, values: dict) -> list:
    return [n for n, c in table.columns.items() if c.required and c.accessible and n not in values]


def _create(table: Table, suffix: tuple, index: list, given: dict, plan: Plan) -> None:
    row = {n: c.initial() for n, c in table.columns.items() if c.accessible}
    row.update(table.index_columns(index))
    row.update(given)
    for number, value in row.items():
        if value is not None:
            plan.changes.append((table.instance(number, suffix), value))


def _update(table: Table, suffix: tuple, current: dict, given: dict, plan: Plan) -> None:
    spec = table.status
    if spec and spec.rowstatus and current.get(spec.column, Value("integer", 0)).data == NOT_READY \
            and spec.column not in given and not _missing(table, {**current, **given}):
        # The last required column has arrived: the row is ready to be activated.
        given = {**given, spec.column: Value("integer", NOT_IN_SERVICE)}
    for number, value in given.items():
        plan.changes.append((table.instance(number, suffix), value))


def _remove(table: Table, suffix: tuple, current: dict, plan: Plan) -> None:
    for number in current:
        plan.changes.append((table.instance(number, suffix), None))


def apply(mib: Mib, plan: Plan) -> list:
    """Applies a checked plan; returns what undo() needs to restore the previous state."""
    undo = []
    for oid, value in plan.changes:
        undo.append((oid, mib.store.get(oid)))
        if value is None:
            mib.store.remove(oid)
        else:
            mib.store.put(oid, value)
    return undo


def undo(mib: Mib, undo_list: list) -> None:
    for oid, previous in reversed(undo_list):
        if previous is None:
            mib.store.remove(oid)
        else:
            mib.store.put(oid, previous)
