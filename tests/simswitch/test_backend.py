#!/usr/bin/env python3
"""The simulated switch's backend without network: the AgentX codec in both byte orders, the answers
to the requests snmpd never sends (GetBulk) or sends rarely (ranges with include), SET transactions
with undo, row semantics with required columns, index encodings, and the seed format."""

from __future__ import annotations

import json
import os
import struct
import sys
import tempfile
import unittest

SOURCE_DIR = os.environ.get("KMR6400_TEST_SOURCE_DIR",
                            os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..")))
sys.path.insert(0, os.path.join(SOURCE_DIR, "tools"))
sys.path.insert(0, os.path.join(SOURCE_DIR, "tests", "common"))

from simswitchd import agentx as ax  # noqa: E402
from simswitchd import seeds, setops  # noqa: E402
from simswitchd.cli import layer_of_model  # noqa: E402
from simswitchd.setlog import SetLog  # noqa: E402
from simswitchd.subagent import Subagent  # noqa: E402
from simswitchd.values import Value, parse_oid  # noqa: E402
from scratchfolder import use_scratch_folder  # noqa: E402

SEED_DIR = os.path.join(SOURCE_DIR, "tools", "simswitchd", "seeds")

# A small MIB: two scalars, a RowStatus table with a required column and an index of every kind.
TEST_SEED = {
    "vars": {"rows": 3},
    "subtrees": ["1.3.6.1.3.1"],
    "scalars": [
        {"name": "name", "oid": "1.3.6.1.3.1.1", "type": "octets", "access": "read-write", "value": "n"},
        {"name": "level", "oid": "1.3.6.1.3.1.2", "type": "integer", "access": "read-write", "value": 5},
    ],
    "tables": [
        {"name": "hostTable", "entry": "1.3.6.1.3.1.3.1",
         "columns": [
             {"column": 1, "name": "hostId", "type": "integer", "access": "not-accessible"},
             {"column": 2, "name": "hostAddr", "type": "ipaddress", "access": "read-create", "required": True},
             {"column": 3, "name": "hostNote", "type": "octets", "access": "read-create", "default": "none"},
             {"column": 4, "name": "hostStatus", "type": "integer", "access": "read-create"}],
         "index": [{"column": "hostId"}],
         "status": {"column": "hostStatus"},
         "generate": [{"from": 1, "to": "{rows}", "index": ["{n * 10}"],
                       "values": {"hostAddr": "192.0.2.{n}", "hostNote": "host {n:02d} {{x}}"}}]},
    ],
}

HOST = parse_oid("1.3.6.1.3.1.3.1")


def test_mib(extra: dict | None = None):
    merged = {"vars": {}, "subtrees": [], "scalars": {}, "tables": {}}
    seeds.merge(merged, json.loads(json.dumps(TEST_SEED)), "test")
    if extra:
        seeds.merge(merged, extra, "extra")
    return seeds.build(merged)


def host(column: int, index: int) -> tuple:
    return HOST + (column, index)


# ----------------------------------------------------------------------------------------------
# Hand-made master packets


def packet(pdu_type: int, payload: bytes, order: str = ">", flags: int = 0, tid: int = 7) -> bytes:
    if order == ">":
        flags |= ax.FLAG_NETWORK_BYTE_ORDER
    return struct.pack(order + "BBBBIIII", 1, pdu_type, flags, 0, 1, tid, 99, len(payload)) + payload


def oid_bytes(oid: tuple, order: str, include: bool = False, compress: bool = True) -> bytes:
    prefix = 0
    if compress and oid[:4] == (1, 3, 6, 1) and len(oid) > 4 and 0 < oid[4] < 256:
        prefix, oid = oid[4], oid[5:]
    return struct.pack(order + "BBBB", len(oid), prefix, int(include), 0) + struct.pack(
        f"{order}{len(oid)}I", *oid)


def octets_bytes(data: bytes, order: str) -> bytes:
    return struct.pack(order + "I", len(data)) + data + b"\0" * (-len(data) % 4)


def varbind_bytes(oid: tuple, tag: int, body: bytes, order: str) -> bytes:
    return struct.pack(order + "HH", tag, 0) + oid_bytes(oid, order) + body


class AgentxCodecTest(unittest.TestCase):
    def test_requests_in_either_byte_order(self):
        for order in (">", "<"):
            with self.subTest(order=order):
                ranges = (oid_bytes((1, 3, 6, 1, 3, 1), order, include=True)
                          + oid_bytes((1, 3, 6, 1, 3, 2), order, compress=False)
                          + oid_bytes((1, 3, 6, 1, 3, 1, 1, 0), order) + oid_bytes((), order))
                context = octets_bytes(b"ctx", order)
                pdu = ax.parse(packet(ax.GETNEXT, context + ranges, order, ax.FLAG_NON_DEFAULT_CONTEXT))
                self.assertEqual((pdu.type, pdu.context, pdu.transaction_id, pdu.packet_id),
                                 (ax.GETNEXT, b"ctx", 7, 99))
                self.assertEqual([(r.start, r.include, r.end) for r in pdu.ranges],
                                 [((1, 3, 6, 1, 3, 1), True, (1, 3, 6, 1, 3, 2)),
                                  ((1, 3, 6, 1, 3, 1, 1, 0), False, ())])

                varbinds = (varbind_bytes((1, 3, 6, 1, 3, 1, 2, 0), 2, struct.pack(order + "i", -5), order)
                            + varbind_bytes((1, 3), 4, octets_bytes(b"abcde", order), order)
                            + varbind_bytes((1, 4), 64, octets_bytes(b"\x0a\0\0\x01", order), order)
                            + varbind_bytes((1, 5), 6, oid_bytes((1, 3, 6, 1, 4, 1, 9), order), order)
                            + varbind_bytes((1, 6), 70, struct.pack(order + "Q", 2**63 + 1), order)
                            + varbind_bytes((1, 7), 66, struct.pack(order + "I", 2**32 - 1), order)
                            + varbind_bytes((1, 8), 5, b"", order))
                pdu = ax.parse(packet(ax.TESTSET, varbinds, order))
                self.assertEqual([v for _, v in pdu.varbinds], [
                    Value("integer", -5), Value("octets", b"abcde"), Value("ipaddress", b"\x0a\0\0\x01"),
                    Value("oid", (1, 3, 6, 1, 4, 1, 9)), Value("counter64", 2**63 + 1),
                    Value("gauge32", 2**32 - 1), Value("null", None)])

    def test_response_round_trip_in_the_request_byte_order(self):
        values = [Value("integer", -2**31), Value("octets", b""), Value("octets", b"\xff" * 5),
                  Value("oid", (1, 3, 6, 1, 2, 1, 1, 2, 0)), Value("oid", (0, 0)), Value("timeticks", 12345),
                  Value("counter32", 2**32 - 1), Value("counter64", 2**64 - 1), Value("noSuchObject", None),
                  Value("noSuchInstance", None), Value("endOfMibView", None)]
        varbinds = [((1, 3, 6, 1, 3, i), v) for i, v in enumerate(values)]
        for network in (True, False):
            with self.subTest(network=network):
                request = ax.Pdu(ax.GET, flags=ax.FLAG_NETWORK_BYTE_ORDER if network else 0, session_id=3,
                                 transaction_id=4, packet_id=5)
                data = ax.response_to(request, 42, varbinds, error=12, index=2)
                self.assertEqual(bool(data[2] & ax.FLAG_NETWORK_BYTE_ORDER), network)
                self.assertEqual(ax.packet_length(data + b"extra"), len(data))
                reply = ax.parse(data)
                self.assertEqual((reply.type, reply.session_id, reply.transaction_id, reply.packet_id),
                                 (ax.RESPONSE, 3, 4, 5))
                self.assertEqual((reply.sys_uptime, reply.error, reply.index), (42, 12, 2))
                self.assertEqual(reply.varbinds, varbinds)

    def test_broken_packets(self):
        good = packet(ax.GET, oid_bytes((1, 3, 6, 1, 3, 1), ">") + oid_bytes((), ">"))
        cases = [
            ("payload cut short", good[:-4] + b"", "match"),
            ("OID longer than the payload", packet(ax.GET, struct.pack(">BBBB", 9, 0, 0, 0)), "shorter"),
            ("unknown value type", packet(ax.TESTSET, varbind_bytes((1, 3), 99, b"", ">")), "type"),
            ("version 2", bytes([2]) + good[1:], "version"),
        ]
        for name, data, message in cases:
            with self.subTest(name):
                with self.assertRaises(ax.ParseError) as caught:
                    ax.parse(data)
                self.assertIn(message, str(caught.exception))
        # The subagent answers a broken request with parseError instead of failing.
        answer = ax.parse(Subagent(test_mib(), None).handle_packet(cases[1][1]))
        self.assertEqual((answer.type, answer.error), (ax.RESPONSE, ax.ERRORS["parseError"]))
        self.assertIsNone(ax.packet_length(good[:19]))
        self.assertIsNone(ax.packet_length(good[:-1]))


# ----------------------------------------------------------------------------------------------


def request(pdu_type: int, ranges=(), varbinds=(), tid: int = 1, **kw) -> ax.Pdu:
    return ax.Pdu(pdu_type, flags=ax.FLAG_NETWORK_BYTE_ORDER, session_id=1, transaction_id=tid, packet_id=tid,
                  ranges=[ax.SearchRange(*r) for r in ranges], varbinds=list(varbinds), **kw)


class SubagentTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.log_path = os.path.join(self.tmp.name, "setlog.jsonl")
        self.setlog = SetLog(self.log_path)
        self.mib = test_mib()
        self.agent = Subagent(self.mib, self.setlog)

    def tearDown(self):
        self.setlog.close()
        self.tmp.cleanup()

    def ask(self, pdu: ax.Pdu) -> ax.Pdu:
        return ax.parse(self.agent.handle(pdu))

    def log(self) -> list:
        with open(self.log_path, encoding="utf-8") as f:
            return [json.loads(line) for line in f]

    def test_get_and_getnext_ranges(self):
        name, level = parse_oid("1.3.6.1.3.1.1.0"), parse_oid("1.3.6.1.3.1.2.0")
        reply = self.ask(request(ax.GET, [(name, False, ()), (parse_oid("1.3.6.1.3.1.1.1"), False, ()),
                                          (parse_oid("1.3.6.1.3.1.9.0"), False, ())]))
        self.assertEqual([v.type for _, v in reply.varbinds], ["octets", "noSuchInstance", "noSuchObject"])
        cases = [
            ((name, True, ()), name),  # include: the start itself
            ((name, False, ()), level),
            ((level, False, ()), host(2, 10)),  # not-accessible index column left out
            ((level, False, host(2, 10)), None),  # end of the range excludes its end
            ((host(4, 30), False, ()), None),
        ]
        for (start, include, end), expected in cases:
            with self.subTest(start=start, include=include, end=end):
                reply = self.ask(request(ax.GETNEXT, [(start, include, end)]))
                oid, value = reply.varbinds[0]
                if expected is None:
                    self.assertEqual((oid, value.type), (start, "endOfMibView"))
                else:
                    self.assertEqual(oid, expected)

    def test_a_dropped_subtree_is_no_object_and_walks_pass_it(self):
        # The host table's subtree left out, as a switch without a MIB: a GET there has no object, a
        # GET-NEXT from before it passes it by, the scalars before it stay.
        self.mib.subtrees.append(parse_oid("1.3.6.1.3.1.3"))
        self.mib.drop_subtree(parse_oid("1.3.6.1.3.1.3"))
        self.assertEqual(self.mib.subtrees, [parse_oid("1.3.6.1.3.1")])
        level = parse_oid("1.3.6.1.3.1.2.0")
        reply = self.ask(request(ax.GET, [(host(2, 10), False, ()), (level, False, ())]))
        self.assertEqual([v.type for _, v in reply.varbinds], ["noSuchObject", "integer"])
        reply = self.ask(request(ax.GETNEXT, [(level, False, ())]))
        self.assertEqual((reply.varbinds[0][0], reply.varbinds[0][1].type), (level, "endOfMibView"))

    def test_getbulk(self):
        level = parse_oid("1.3.6.1.3.1.2")
        reply = self.ask(request(ax.GETBULK, [(level, False, ()), (host(2, 0), False, ()),
                                              (host(3, 0), False, host(3, 20))],
                                 non_repeaters=1, max_repetitions=4))
        got = [(oid, v.type if v.type == "endOfMibView" else v.data) for oid, v in reply.varbinds]
        self.assertEqual(got, [
            (level + (0,), 5),
            (host(2, 10), bytes([192, 0, 2, 1])), (host(3, 10), b"host 01 {x}"),
            (host(2, 20), bytes([192, 0, 2, 2])), (host(3, 10), "endOfMibView"),  # the range ends at .3.20
            (host(2, 30), bytes([192, 0, 2, 3])), (host(3, 10), "endOfMibView"),
            (host(3, 10), b"host 01 {x}"), (host(3, 10), "endOfMibView"),
        ])
        reply = self.ask(request(ax.GETBULK, [(host(4, 30), False, ())], max_repetitions=5))
        self.assertEqual([v.type for _, v in reply.varbinds], ["endOfMibView"])

    def test_commit_then_undo_restores_everything(self):
        varbinds = [(parse_oid("1.3.6.1.3.1.2.0"), Value("integer", 9)),
                    (host(4, 10), Value("integer", 6)),
                    (host(4, 40), Value("integer", 4)), (host(2, 40), Value("ipaddress", b"\x0a\0\0\x28"))]
        before = [self.mib.get_next(o, False, ()) for o in (HOST, host(2, 30), host(4, 30))]
        self.assertEqual(self.ask(request(ax.TESTSET, varbinds=varbinds, tid=5)).error, 0)
        self.assertEqual(self.ask(request(ax.COMMITSET, tid=5)).error, 0)
        self.assertEqual(self.mib.get(host(4, 40)), Value("integer", 1))
        self.assertEqual(self.mib.get(host(3, 40)), Value("octets", b"none"))  # column default
        self.assertEqual(self.mib.get(host(4, 10)).type, "noSuchInstance")
        self.assertEqual(self.ask(request(ax.UNDOSET, tid=5)).error, 0)
        self.assertIsNone(self.agent.handle(request(ax.CLEANUPSET, tid=5)))
        self.assertEqual([self.mib.get_next(o, False, ()) for o in (HOST, host(2, 30), host(4, 30))], before)
        self.assertEqual(self.mib.get(parse_oid("1.3.6.1.3.1.2.0")), Value("integer", 5))
        self.assertEqual(self.mib.get(host(2, 40)).type, "noSuchInstance")
        self.assertEqual([e["status"] for e in self.log()], ["noError"])

    def test_transaction_endings_are_logged_once(self):
        level = parse_oid("1.3.6.1.3.1.2.0")
        name = parse_oid("1.3.6.1.3.1.1.0")
        # Two TestSets of one request count as one: the second sees the first's varbinds.
        self.assertEqual(self.ask(request(ax.TESTSET, varbinds=[(host(4, 50), Value("integer", 5))], tid=1)).error,
                         0)
        reply = self.ask(request(ax.TESTSET, varbinds=[(host(2, 50), Value("ipaddress", b"\1\2\3\4")),
                                                       (name, Value("integer", 1))], tid=1))
        self.assertEqual((ax.ERROR_NAMES[reply.error], reply.index), ("wrongType", 2))
        self.agent.handle(request(ax.CLEANUPSET, tid=1))
        # Accepted, then cancelled by the master.
        self.assertEqual(self.ask(request(ax.TESTSET, varbinds=[(level, Value("integer", 1))], tid=2)).error, 0)
        self.agent.handle(request(ax.CLEANUPSET, tid=2))
        # Committed; a repeated CommitSet and CleanupSet change nothing.
        self.ask(request(ax.TESTSET, varbinds=[(level, Value("integer", 2))], tid=3))
        self.ask(request(ax.COMMITSET, tid=3))
        self.assertEqual(self.ask(request(ax.COMMITSET, tid=3)).error, 0)
        self.agent.handle(request(ax.CLEANUPSET, tid=3))
        self.agent.handle(request(ax.CLEANUPSET, tid=3))
        self.assertEqual([(e["seq"], len(e["varbinds"]), e["status"], e["index"]) for e in self.log()],
                         [(1, 3, "wrongType", 3), (2, 1, "genErr", 0), (3, 1, "noError", 0)])
        self.assertEqual(self.log()[0]["varbinds"][1], {"oid": "1.3.6.1.3.1.3.1.2.50", "type": "ipaddress",
                                                        "value": "1.2.3.4"})
        self.assertEqual(self.mib.get(level), Value("integer", 2))
        self.assertEqual(self.mib.get(host(4, 50)).type, "noSuchInstance")
        # A CommitSet without a TestSet is refused.
        self.assertEqual(ax.ERROR_NAMES[self.ask(request(ax.COMMITSET, tid=9)).error], "commitFailed")

    def test_ping_and_close(self):
        self.assertEqual(self.ask(request(ax.PING)).type, ax.RESPONSE)
        self.assertIsNone(self.agent.handle(request(ax.CLOSE)))
        self.assertTrue(self.agent.closed_by_master)


class RowStatusTest(unittest.TestCase):
    """The RowStatus life cycle of a row with a required column (hostAddr)."""

    def setUp(self):
        self.mib = test_mib()

    def set(self, *varbinds):
        """Applies a SET; the error name and index when refused, else None."""
        try:
            setops.apply(self.mib, setops.check(self.mib, list(varbinds)))
        except setops.Refused as refused:
            return refused.error, refused.index
        return None

    def status(self, index: int):
        value = self.mib.get(host(4, index))
        return value.data if value.type == "integer" else None

    def test_life_cycle(self):
        addr = (host(2, 60), Value("ipaddress", b"\1\1\1\1"))
        steps = [
            ("createAndGo without the required column", [(host(4, 60), Value("integer", 4))],
             ("inconsistentValue", 1), None),
            ("createAndWait without it: notReady", [(host(4, 60), Value("integer", 5))], None, 3),
            ("active while not ready", [(host(4, 60), Value("integer", 1))], ("inconsistentValue", 1), 3),
            ("the column arrives: notInService", [addr], None, 2),
            ("active", [(host(4, 60), Value("integer", 1))], None, 1),
            ("notInService", [(host(4, 60), Value("integer", 2))], None, 2),
            ("createAndWait again", [(host(4, 60), Value("integer", 5))], ("inconsistentValue", 1), 2),
            ("notReady is not writable", [(host(4, 60), Value("integer", 3))], ("wrongValue", 1), 2),
            ("destroy", [(host(4, 60), Value("integer", 6))], None, None),
            ("createAndGo with it", [addr, (host(4, 60), Value("integer", 4))], None, 1),
            ("the same object twice", [(host(3, 60), Value("octets", b"a")), (host(3, 60), Value("octets", b"b"))],
             ("inconsistentValue", 2), 1),
            ("the status column refuses a non-integer", [(host(4, 60), Value("gauge32", 1))], ("wrongType", 1), 1),
            ("a malformed row index", [(HOST + (3, 60, 1), Value("octets", b"a"))], ("noCreation", 1), 1),
            ("a not-accessible column", [(host(1, 60), Value("integer", 60))], ("notWritable", 1), 1),
        ]
        for name, varbinds, error, status in steps:
            with self.subTest(name):
                self.assertEqual(self.set(*varbinds), error)
                self.assertEqual(self.status(60), status)


class ActionStatusTest(unittest.TestCase):
    """A status column whose create values are actions: a new row takes the declared state, an existing
    row refuses them, its other values are states, and its destroy value removes the row."""

    ENTRY = "1.3.6.1.3.1.6.1"

    def setUp(self):
        self.mib = test_mib({"tables": [{
            "name": "groups", "entry": self.ENTRY,
            "columns": [{"column": 2, "name": "master", "type": "integer", "access": "read-write"},
                        {"column": 3, "name": "state", "type": "integer", "access": "read-write",
                         "enum": [1, 2, 4, 6]}],
            "index": [{"type": "integer", "range": [1, 14]}],
            "status": {"column": "state", "create": [4], "destroy": [6], "created": 2},
            "rows": [{"index": [1], "values": {"master": 1}}]}]})

    def cell(self, column: int, index: int):
        return parse_oid(self.ENTRY) + (column, index)

    def set(self, *varbinds):
        try:
            setops.apply(self.mib, setops.check(self.mib, list(varbinds)))
        except setops.Refused as refused:
            return refused.error
        return None

    def state(self, index: int):
        value = self.mib.get(self.cell(3, index))
        return value.data if value.type == "integer" else None

    def test_life_cycle(self):
        def state(index, n):
            return self.cell(3, index), Value("integer", n)

        master = (self.cell(2, 5), Value("integer", 5))
        steps = [
            ("a seeded row has the created state", [], None, 1, 2),
            ("create on an existing row", [state(1, 4)], "inconsistentValue", 1, 2),
            ("a state on an existing row", [state(1, 1)], None, 1, 1),
            ("create: the row takes the created state", [master, state(5, 4)], None, 5, 2),
            ("create outside the index range", [state(15, 4)], "noCreation", 15, None),
            ("a state on a missing row", [state(6, 1)], "inconsistentValue", 6, None),
            ("destroy", [state(5, 6)], None, 5, None),
        ]
        for name, varbinds, error, index, after in steps:
            with self.subTest(name):
                self.assertEqual(self.set(*varbinds) if varbinds else None, error)
                self.assertEqual(self.state(index), after)


class IndexTest(unittest.TestCase):
    def test_index_kinds_build_instance_oids(self):
        extra = {"tables": [{
            "name": "kinds", "entry": "1.3.6.1.3.1.5.1",
            "columns": [{"column": 9, "name": "v", "type": "integer", "access": "read-write"}],
            "index": [{"type": "integer"}, {"type": "octets"}, {"type": "mac"}, {"type": "ipaddress"},
                      {"type": "oid"}, {"type": "implied"}],
            "rows": [{"index": [7, "ab", {"hex": "00:11:22:33:44:55"}, "10.0.0.1", "1.3.6", "xyz"],
                      "values": {"v": 1}}]}]}
        mib = test_mib(extra)
        instance = parse_oid("1.3.6.1.3.1.5.1.9.7.2.97.98.0.17.34.51.68.85.10.0.0.1.3.1.3.6.120.121.122")
        self.assertEqual(mib.get(instance), Value("integer", 1))
        table = mib.tables[parse_oid("1.3.6.1.3.1.5.1")]
        self.assertEqual(table.decode_index(instance[len(table.entry) + 1:]),
                         [7, b"ab", bytes.fromhex("001122334455"), bytes([10, 0, 0, 1]), (1, 3, 6), b"xyz"])
        for bad in ((7,), (7, 3, 97, 98), (7, 2, 97, 300, 0, 17, 34, 51, 68, 85, 10, 0, 0, 1, 0)):
            with self.subTest(bad=bad):
                self.assertIsNone(table.decode_index(bad))


class SeedTest(unittest.TestCase):
    def write(self, folder: str, name: str, doc) -> str:
        path = os.path.join(folder, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(doc if isinstance(doc, str) else json.dumps(doc))
        return path

    def test_layers_override_and_merge(self):
        with tempfile.TemporaryDirectory() as tmp:
            base = self.write(tmp, "base.json", TEST_SEED)
            over = self.write(tmp, "over.json", {
                "vars": {"rows": 4},
                "scalars": [{"oid": "1.3.6.1.3.1.1", "value": "changed"}],
                "tables": [{"entry": "1.3.6.1.3.1.3.1", "rows": [{"index": [20], "values": {"hostNote": "kept"}}],
                            "columns": [{"column": 3, "default": "other"}]}]})
            mib = seeds.load([base, over])
        self.assertEqual(mib.get(parse_oid("1.3.6.1.3.1.1.0")), Value("octets", b"changed"))
        self.assertEqual(mib.get(host(2, 40)), Value("ipaddress", bytes([192, 0, 2, 4])))  # vars apply late
        self.assertEqual(mib.get(host(3, 20)), Value("octets", b"host 02 {x}"))  # generated after the row
        self.assertEqual(mib.get(host(2, 20)), Value("ipaddress", bytes([192, 0, 2, 2])))
        self.assertEqual(mib.objects[HOST + (3,)].default, Value("octets", b"other"))
        self.assertEqual(mib.get(host(4, 20)), Value("integer", 1))  # a seeded row is active

    def test_layers_of_one_model(self):
        cases = [("qbridge.json", True, True), ("ports.28.json", True, False), ("ports.52.json", False, True),
                 ("v1.2.json", True, True), ("notes.txt", False, False)]
        for name, on28, on52 in cases:
            with self.subTest(name):
                self.assertEqual((layer_of_model(name, 28), layer_of_model(name, 52)), (on28, on52))

    def test_a_layer_replaces_the_rows_of_a_table(self):
        with tempfile.TemporaryDirectory() as tmp:
            base = self.write(tmp, "base.json", TEST_SEED)
            over = self.write(tmp, "over.json", {"tables": [{
                "entry": "1.3.6.1.3.1.3.1", "rows": [{"index": [7], "values": {"hostAddr": "10.0.0.7"}}],
                "replace": True}]})
            mib = seeds.load([base, over])
        self.assertEqual(mib.get(host(2, 7)), Value("ipaddress", bytes([10, 0, 0, 7])))
        for dropped in (10, 20, 30):
            self.assertEqual(mib.get(host(2, dropped)).type, "noSuchInstance")

    def test_a_later_layer_lifts_an_enumeration(self):
        with tempfile.TemporaryDirectory() as tmp:
            base = self.write(tmp, "base.json", TEST_SEED)
            enum = self.write(tmp, "enum.json", {"tables": [{"entry": "1.3.6.1.3.1.3.1",
                                                             "columns": [{"column": 4, "enum": [1, 2]}]}]})
            lifted = self.write(tmp, "lifted.json", {"tables": [{"entry": "1.3.6.1.3.1.3.1",
                                                                 "columns": [{"column": 4, "enum": None}]}]})
            self.assertEqual(seeds.load([base, enum]).objects[HOST + (4,)].enum, frozenset({1, 2}))
            self.assertIsNone(seeds.load([base, enum, lifted]).objects[HOST + (4,)].enum)

    def test_model_seeds(self):
        for model, ports, sys_id in ((28, 28, "1.3.6.1.4.1.77413.10.114.1.1"),
                                     (52, 52, "1.3.6.1.4.1.77413.10.114.1.3")):
            with self.subTest(model=model):
                mib = seeds.load([os.path.join(SEED_DIR, "base.json"),
                                  os.path.join(SEED_DIR, f"model{model}.json")])
                self.assertEqual(mib.get(parse_oid("1.3.6.1.2.1.1.2.0")), Value("oid", parse_oid(sys_id)))
                self.assertEqual(mib.get(parse_oid("1.3.6.1.2.1.2.1.0")), Value("integer", ports))
                if_index = parse_oid("1.3.6.1.2.1.2.2.1.1")
                rows = [mib.get(if_index + (n,)) for n in range(1, ports + 2)]
                self.assertEqual(rows[:-1], [Value("integer", n) for n in range(1, ports + 1)])
                self.assertEqual(rows[-1].type, "noSuchInstance")
                egress = mib.get(parse_oid("1.3.6.1.2.1.17.7.1.4.3.1.2.1")).data
                self.assertEqual(len(egress), 8)
                self.assertEqual(bin(int.from_bytes(egress, "big")).count("1"), ports)

    def test_errors_name_the_file_and_the_object(self):
        cases = [
            ("not JSON", "{", "bad.json"),
            ("unknown top key", {"tabels": []}, "tabels"),
            ("value of the wrong type", {"scalars": [{"oid": "1.3.6.1.3.1.1", "value": 7}]}, "name"),
            ("unknown type", {"scalars": [{"oid": "1.3.6.1.3.1.7", "type": "float"}]}, "float"),
            ("misspelt key", {"scalars": [{"oid": "1.3.6.1.3.1.7", "type": "integer", "acess": "read-only"}]},
             "acess"),
            ("outside the subtrees", {"scalars": [{"oid": "1.3.6.1.3.2", "type": "integer"}]}, "outside"),
            ("template that is not arithmetic",
             {"tables": [{"entry": "1.3.6.1.3.1.3.1", "generate": [{"to": "{__import__('os')}"}]}]}, "not arithmetic"),
            ("var that is no number", {"vars": {"rows": "many"}}, "'many', not a whole number"),
            ("row index of the wrong length", {"tables": [{"entry": "1.3.6.1.3.1.3.1", "rows": [{"index": [1, 2]}]}]},
             "index"),
            ("status column that is not writable", {"tables": [{"entry": "1.3.6.1.3.1.3.1",
                                                                 "columns": [{"column": 4, "access": "read-only"}]}]},
             "status column"),
            ("implied index before the last", {"tables": [{"entry": "1.3.6.1.3.1.3.1",
                                                           "index": [{"type": "implied"}, {"type": "integer"}]}]},
             "implied"),
        ]
        with tempfile.TemporaryDirectory() as tmp:
            base = self.write(tmp, "base.json", TEST_SEED)
            for name, doc, message in cases:
                with self.subTest(name):
                    bad = self.write(tmp, "bad.json", doc)
                    with self.assertRaises(seeds.SeedError) as caught:
                        seeds.load([base, bad])
                    self.assertIn(message, str(caught.exception))
                    if name not in ("outside the subtrees", "var that is no number"):
                        self.assertIn("bad.json", str(caught.exception))

    def test_templates(self):
        cases = [("{n}", "3"), ("{n * 4 + 1:04d}", "0013"), ("{n // 2}-{n % 2}", "1-1"), ("{{n}}", "{n}"),
                 ("{p}{n:02X}", "AB03"), ("{-n}", "-3"), ("plain", "plain")]
        for template, expected in cases:
            with self.subTest(template):
                self.assertEqual(seeds.expand(template, {"n": 3, "p": "AB"}), expected)
        for bad in ("{n.real}", "{open('x')}", "{missing}", "{n / 0}", "{n // 0}"):
            with self.subTest(bad):
                with self.assertRaises(seeds.SeedError):
                    seeds.expand(bad, {"n": 3})


if __name__ == "__main__":
    use_scratch_folder()
    unittest.main(verbosity=2)
