#!/usr/bin/env python3
"""The simulated switch seen from outside: net-snmp's own command-line tools against the instances that
the CTest fixtures started (KMR_SIM_PORT_<model>, KMR_SIM_DIR_<model>), and against instances this
test starts itself for start-up, stop and the large generated table."""

from __future__ import annotations

import json
import os
import random
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest

SOURCE_DIR = os.environ.get("KMR6400_TEST_SOURCE_DIR",
                            os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..")))
SIMSWITCH = os.path.join(SOURCE_DIR, "tools", "simswitch")
BIG_SEED = os.path.join(SOURCE_DIR, "tests", "simswitch", "seeds", "bigtable.json")
sys.path.insert(0, os.path.join(SOURCE_DIR, "tests", "common"))
from scratchfolder import net_snmp_tool_environment, use_scratch_folder  # noqa: E402

SYS_DESCR = "1.3.6.1.2.1.1.1.0"
SYS_OBJECT_ID = "1.3.6.1.2.1.1.2.0"
SYS_UPTIME = "1.3.6.1.2.1.1.3.0"
SYS_CONTACT = "1.3.6.1.2.1.1.4.0"
SYS_NAME = "1.3.6.1.2.1.1.5.0"
SYS_LOCATION = "1.3.6.1.2.1.1.6.0"
IF_NUMBER = "1.3.6.1.2.1.2.1.0"
IF_DESCR = "1.3.6.1.2.1.2.2.1.2"
MST_NAME = "1.3.6.1.4.1.77413.12.15.2.1.0"
MST_REVISION = "1.3.6.1.4.1.77413.12.15.2.2.0"
VLAN_STATIC = "1.3.6.1.2.1.17.7.1.4.3.1"  # .1 name, .2 egress, .3 forbidden, .4 untagged, .5 RowStatus
STATIC_UNICAST = "1.3.6.1.2.1.17.7.1.3.1.1"  # .3 allowed-to-go-to, .4 status
BIG_TABLE = "1.3.6.1.3.9999.1.1"
ENGINE_ID = "1.3.6.1.6.3.10.2.1.1.0"
ENGINE_BOOTS = "1.3.6.1.6.3.10.2.1.2.0"

# One try of a request the switch answers, in seconds: long enough for a loaded machine.
ANSWERED_TIMEOUT = 5.0

MODEL_IDS = {28: "1.3.6.1.4.1.77413.10.114.1.1", 52: "1.3.6.1.4.1.77413.10.114.1.3"}

V1 = ["-v1", "-c", "public"]
V1_WRITE = ["-v1", "-c", "private"]
V2C = ["-v2c", "-c", "public"]
V2C_WRITE = ["-v2c", "-c", "private"]
V3_MD5 = ["-v3", "-l", "authNoPriv", "-u", "md5user", "-a", "MD5", "-A", "authpass123"]
V3_SHA_DES = ["-v3", "-l", "authPriv", "-u", "shadesuser", "-a", "SHA", "-A", "authpass123",
              "-x", "DES", "-X", "privpass123"]


class Switch:
    """One running instance: its port and folder."""

    def __init__(self, port: int, folder: str):
        self.port, self.folder = port, folder

    @classmethod
    def fixture(cls, model: int) -> "Switch":
        port = os.environ.get(f"KMR_SIM_PORT_{model}")
        if not port:
            raise unittest.SkipTest(f"no simulated KMR-6400-{model} fixture")
        return cls(int(port), os.environ[f"KMR_SIM_DIR_{model}"])

    def snmp(self, tool: str, access: list, *args: str, timeout: float = ANSWERED_TIMEOUT):
        """Runs a net-snmp tool; (exit status, {oid: (type, value)} in order, error text). The time-out
        (one try) is long by default, for a request the switch answers; a test that expects no answer
        gives a short one."""
        command = [tool, *access, "-On", "-Oe", "-m", "", "-M", "/dev/null", "-t", str(timeout), "-r", "0",
                   f"127.0.0.1:{self.port}", *args]
        done = subprocess.run(command, capture_output=True, text=True, timeout=120,
                              env=net_snmp_tool_environment())
        return done.returncode, parse_output(done.stdout), done.stderr + done.stdout

    def get(self, access: list, *oids: str):
        return self.snmp("snmpget", access, *oids)

    def set(self, access: list, *triples: str):
        return self.snmp("snmpset", access, *triples)

    def walk(self, access: list, oid: str, bulk: bool = False):
        """A walk's instances under oid (an empty subtree gives none)."""
        status, values, text = self.snmp("snmpbulkwalk" if bulk else "snmpwalk", access, oid)
        return status, {k: v for k, v in values.items() if k.startswith(oid + ".")}, text

    def value(self, oid: str):
        """(type, value) of one object read with v2c, or the exception text."""
        status, values, text = self.get(V2C, oid)
        if status != 0 or oid not in values:
            raise AssertionError(f"GET {oid} failed: {text}")
        return values[oid]

    def control(self, *args: str) -> subprocess.CompletedProcess:
        # Run with this interpreter: a wrapper on PATH in front of python3 can take longer than the
        # switch itself to start the command on a busy machine.
        return subprocess.run([sys.executable, SIMSWITCH, "--dir", self.folder, *args], capture_output=True,
                              text=True, timeout=30)

    def set_log(self) -> list:
        try:
            with open(os.path.join(self.folder, "setlog.jsonl"), encoding="utf-8") as f:
                return [json.loads(line) for line in f if line.strip()]
        except FileNotFoundError:
            return []


def parse_output(text: str) -> dict:
    """{oid: (type, value)} from the tools' "-On" lines; values of several lines are joined."""
    out: dict = {}
    last = None
    for line in text.splitlines():
        if line.startswith(".") and " = " in line:
            oid, rest = line.split(" = ", 1)
            last = oid[1:]
            kind, _, value = rest.partition(": ")
            if not value and not _:
                kind, value = "", rest  # "No Such Object ..." and the like
            out[last] = (kind, value.strip().strip('"'))
        elif last is not None and line.strip():
            kind, value = out[last]
            out[last] = (kind, (value + " " + line.strip()).strip())
    return out


# Ports for the switches a test starts itself: below the build trees' blocks of fixture ports (17000 up)
# and far below the system's ephemeral ports (from 32768), which every SNMP client socket of the tests
# beside takes one of: a port the system handed out and took back can be a client's again before the
# switch binds it. The C++ tests pick theirs from 13500 up.
OWN_PORTS = range(10000, 13500)


def free_udp_port() -> int:
    for _ in range(200):
        port = random.choice(OWN_PORTS)
        with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
            try:
                s.bind(("127.0.0.1", port))
            except OSError:
                continue
            return port
    raise RuntimeError(f"no free UDP port between {OWN_PORTS.start} and {OWN_PORTS.stop - 1}")


def hexstr(value: str) -> str:
    return value.replace(" ", "").upper()


class FixtureTestCase(unittest.TestCase):
    model = 28

    @classmethod
    def setUpClass(cls):
        cls.switch = Switch.fixture(cls.model)

    def assertLogged(self, mark: int, varbinds: list, status: str, index: int):
        """The SET log has exactly one new entry since mark, with these varbinds (oid, type, value)."""
        entries = self.switch.set_log()[mark:]
        self.assertEqual(len(entries), 1, entries)
        entry = entries[0]
        self.assertEqual(entry["seq"], mark + 1)
        self.assertEqual([(v["oid"], v["type"], v["value"]) for v in entry["varbinds"]], varbinds)
        self.assertEqual((entry["status"], entry["index"]), (status, index))


class ReadTest(FixtureTestCase):
    def test_each_version_reads_the_model_identity(self):
        for name, access in (("v1", V1), ("v2c", V2C), ("v3 MD5", V3_MD5), ("v3 SHA+DES", V3_SHA_DES)):
            with self.subTest(name):
                status, values, text = self.switch.get(access, SYS_OBJECT_ID, SYS_DESCR, IF_NUMBER)
                self.assertEqual(status, 0, text)
                self.assertEqual(values[SYS_OBJECT_ID], ("OID", "." + MODEL_IDS[28]))
                self.assertTrue(values[SYS_DESCR][1].startswith("KMR-6400-28"), values)
                self.assertEqual(values[IF_NUMBER], ("INTEGER", "28"))

    def test_getnext_in_v1_and_v2c(self):
        for access in (V1, V2C):
            with self.subTest(access[0]):
                status, values, text = self.switch.snmp("snmpgetnext", access, "1.3.6.1.2.1.1.2",
                                                        "1.3.6.1.2.1.2.2.1.2.28")
                self.assertEqual(status, 0, text)
                self.assertEqual(list(values), [SYS_OBJECT_ID, "1.3.6.1.2.1.2.2.1.3.1"])

    def test_walk_of_a_column_gives_one_row_per_port(self):
        for access in (V1, V2C):
            status, values, text = self.switch.walk(access, IF_DESCR)
            self.assertEqual(status, 0, text)
            self.assertEqual(list(values), [f"{IF_DESCR}.{n}" for n in range(1, 29)])

    def test_uptime_counts_from_the_start(self):
        first = int(self.switch.value(SYS_UPTIME)[1].split(")")[0].strip("("))
        time.sleep(0.05)
        second = int(self.switch.value(SYS_UPTIME)[1].split(")")[0].strip("("))
        self.assertGreater(second, first)

    def test_missing_objects(self):
        # v1 reports noSuchName; v2c names the exception in the varbind.
        status, _, text = self.switch.get(V1, "1.3.6.1.2.1.1.99.0")
        self.assertNotEqual(status, 0)
        self.assertIn("noSuchName", text)
        status, values, text = self.switch.get(V2C, "1.3.6.1.2.1.1.99.0", "1.3.6.1.2.1.1.5.1",
                                               "1.3.6.1.4.1.77413.12.15.2.1.0")
        self.assertEqual(status, 0, text)
        self.assertIn("No Such Object", values["1.3.6.1.2.1.1.99.0"][1])
        self.assertIn("No Such Instance", values["1.3.6.1.2.1.1.5.1"][1])
        self.assertEqual(values[MST_NAME][0], "STRING")

    def test_looks_like_a_working_switch(self):
        # Counts agree with the rows they count, ports 1 to 4 have their link up and the others not,
        # and the ports are enabled.
        status, vlans, text = self.switch.walk(V2C, VLAN_STATIC + ".1")
        self.assertEqual(status, 0, text)
        self.assertEqual(self.switch.value("1.3.6.1.2.1.17.7.1.1.4.0")[1], str(len(vlans)))
        model = "1.3.6.1.4.1.77413.11.114.1.1."
        self.assertEqual(self.switch.value(model + "2.1.1.1.0")[1], "28")  # ports
        self.assertEqual(self.switch.value(model + "2.1.1.2.0")[1], "4")  # ports in use
        status, links, text = self.switch.walk(V2C, model + "2.3.1.1.6")  # Nway status of port and medium
        self.assertEqual(status, 0, text)
        up = [oid for oid, (_, value) in links.items() if value != "0"]  # 0: link-down
        self.assertEqual([oid.split(".")[-2] for oid in up], ["1", "2", "3", "4"], links)
        status, states, text = self.switch.walk(V2C, model + "2.3.2.1.4")  # administration state
        self.assertEqual(status, 0, text)
        self.assertEqual({value for _, value in states.values()}, {"3"}, states)  # 3: enabled

    def test_walk_stays_in_its_subtree_and_ends_at_the_end_of_the_view(self):
        # The MST configuration group: its two scalars lead, the dictionary's MST tables follow.
        status, values, text = self.switch.walk(V2C, "1.3.6.1.4.1.77413.12.15.2")
        self.assertEqual((status, list(values)[:2]), (0, [MST_NAME, MST_REVISION]), text)
        self.assertTrue(all(oid.startswith("1.3.6.1.4.1.77413.12.15.2.") for oid in values), text)
        status, values, text = self.switch.walk(V2C, "1.3.6.1.4.1.77413.12.15.2.1")
        self.assertEqual((status, list(values)), (0, [MST_NAME]), text)
        # Past the last object the switch serves.
        status, values, text = self.switch.snmp("snmpgetnext", V2C, "2.99")
        self.assertIn("No more variables", text)
        status, values, text = self.switch.snmp("snmpgetnext", V1, "2.99")
        self.assertIn("noSuchName", text)


class AccessTest(FixtureTestCase):
    def test_wrong_credentials_get_nothing(self):
        cases = [
            ("wrong community", ["-v2c", "-c", "nobody"], "Timeout"),
            ("wrong v1 community", ["-v1", "-c", "nobody"], "Timeout"),
            ("wrong auth pass", [*V3_MD5[:-1], "wrongpass123"], "Authentication failure"),
            ("wrong priv pass", [*V3_SHA_DES[:-1], "wrongpriv123"], "Timeout"),
            ("unknown user", ["-v3", "-l", "authNoPriv", "-u", "nouser", "-a", "MD5", "-A", "authpass123"],
             "Unknown user"),
            ("auth user asking for privacy", [*V3_MD5[:2], "authPriv", *V3_MD5[3:], "-x", "DES", "-X",
                                              "privpass123"], "Unsupported security level"),
            ("no authentication", ["-v3", "-l", "noAuthNoPriv", "-u", "md5user"], "authorizationError"),
        ]
        for name, access, message in cases:
            with self.subTest(name):
                # A request the switch drops waits briefly; a refusal is answered.
                timeout = 0.5 if message == "Timeout" else ANSWERED_TIMEOUT
                status, values, text = self.switch.snmp("snmpget", access, SYS_NAME, timeout=timeout)
                self.assertNotEqual(status, 0, text)
                self.assertEqual(values, {})
                self.assertIn(message, text)

    def test_read_community_and_reading_user_cannot_write(self):
        mark = len(self.switch.set_log())
        before = self.switch.value(SYS_CONTACT)
        for access in (V1, V2C):
            with self.subTest(access[0]):
                status, _, text = self.switch.set(access, SYS_CONTACT, "s", "intruder")
                self.assertNotEqual(status, 0, text)
        self.assertEqual(self.switch.value(SYS_CONTACT), before)
        self.assertEqual(self.switch.set_log()[mark:], [])  # refused by snmpd, never reached the backend


class SetTest(FixtureTestCase):
    def test_set_in_each_version_is_logged_once(self):
        for n, (name, access) in enumerate((("v1", V1_WRITE), ("v2c", V2C_WRITE), ("v3 MD5", V3_MD5),
                                            ("v3 SHA+DES", V3_SHA_DES))):
            with self.subTest(name):
                mark = len(self.switch.set_log())
                status, _, text = self.switch.set(access, SYS_LOCATION, "s", f"rack {n}", MST_REVISION, "i",
                                                  str(n))
                self.assertEqual(status, 0, text)
                self.assertEqual(self.switch.value(SYS_LOCATION), ("STRING", f"rack {n}"))
                self.assertEqual(self.switch.value(MST_REVISION), ("INTEGER", str(n)))
                self.assertLogged(mark, [(SYS_LOCATION, "octets", f"rack {n}".encode().hex().upper()),
                                         (MST_REVISION, "integer", str(n))], "noError", 0)

    def test_refused_sets_change_nothing(self):
        # (varbinds as snmpset arguments, v2c error, logged status, failing varbind)
        cases = [
            ([SYS_DESCR, "s", "changed"], "notWritable", "notWritable", 1),
            (["1.3.6.1.2.1.1.99.0", "s", "new"], "notWritable", "notWritable", 1),
            ([SYS_NAME, "i", "5"], "wrongType", "wrongType", 1),
            ([MST_REVISION, "i", "70000"], "wrongValue", "wrongValue", 1),
            ([SYS_NAME, "s", "x" * 256], "wrongLength", "wrongLength", 1),
            (["1.3.6.1.2.1.1.5.1", "s", "x"], "noCreation", "noCreation", 1),
            ([f"{VLAN_STATIC}.1.77", "s", "norow"], "noCreation", "noCreation", 1),
            # all or nothing: the good first varbind is not applied either
            ([SYS_CONTACT, "s", "applied?", SYS_DESCR, "s", "changed"], "notWritable", "notWritable", 2),
            ([SYS_CONTACT, "s", "applied?", f"{VLAN_STATIC}.5.1", "i", "4"], "inconsistentValue",
             "inconsistentValue", 2),
        ]
        for triples, error, logged, index in cases:
            with self.subTest(triples[0], error=error):
                mark = len(self.switch.set_log())
                before = {oid: self.switch.get(V2C, oid)[1] for oid in triples[::3]}
                status, _, text = self.switch.set(V2C_WRITE, *triples)
                self.assertNotEqual(status, 0, text)
                self.assertIn(error, text)
                self.assertIn(f"Failed object: .{triples[3 * (index - 1)]}", text)
                self.assertEqual({oid: self.switch.get(V2C, oid)[1] for oid in triples[::3]}, before)
                entries = self.switch.set_log()[mark:]
                self.assertEqual(len(entries), 1, entries)
                self.assertEqual((entries[0]["status"], entries[0]["index"]), (logged, index))

    def test_v1_maps_refusals_to_v1_errors(self):
        cases = [([SYS_DESCR, "s", "x"], "noSuchName"), ([SYS_NAME, "i", "5"], "badValue"),
                 ([f"{VLAN_STATIC}.1.77", "s", "x"], "noSuchName")]
        for triples, error in cases:
            with self.subTest(error, oid=triples[0]):
                status, _, text = self.switch.set(V1_WRITE, *triples)
                self.assertNotEqual(status, 0, text)
                self.assertIn(error, text)


class RowStatusTest(FixtureTestCase):
    def vlan(self, vid: int) -> dict:
        status, values, text = self.switch.walk(V2C, VLAN_STATIC)
        self.assertEqual(status, 0, text)
        return {oid.rsplit(".", 2)[1]: value for oid, value in values.items() if oid.endswith(f".{vid}")}

    def test_create_and_go_makes_the_row_from_one_set_and_destroy_removes_it(self):
        mark = len(self.switch.set_log())
        status, _, text = self.switch.set(V2C_WRITE, f"{VLAN_STATIC}.5.100", "i", "4",
                                          f"{VLAN_STATIC}.1.100", "s", "servers",
                                          f"{VLAN_STATIC}.2.100", "x", "F000000000000000")
        self.assertEqual(status, 0, text)
        self.assertLogged(mark, [(f"{VLAN_STATIC}.5.100", "integer", "4"),
                                 (f"{VLAN_STATIC}.1.100", "octets", b"servers".hex().upper()),
                                 (f"{VLAN_STATIC}.2.100", "octets", "F000000000000000")], "noError", 0)
        row = self.vlan(100)
        self.assertEqual(row["1"], ("STRING", "servers"))
        self.assertEqual(hexstr(row["2"][1]), "F000000000000000")
        self.assertEqual(hexstr(row["4"][1]), "0000000000000000")  # default of a column not given
        self.assertEqual(row["5"], ("INTEGER", "1"))  # active

        # A second create of the same row is inconsistent; the row stays as it was.
        status, _, text = self.switch.set(V2C_WRITE, f"{VLAN_STATIC}.5.100", "i", "4")
        self.assertIn("inconsistentValue", text)
        self.assertEqual(self.vlan(100)["1"], ("STRING", "servers"))

        # A column of an existing row changes alone.
        self.assertEqual(self.switch.set(V2C_WRITE, f"{VLAN_STATIC}.1.100", "s", "storage")[0], 0)
        self.assertEqual(self.vlan(100)["1"], ("STRING", "storage"))

        mark = len(self.switch.set_log())
        status, _, text = self.switch.set(V2C_WRITE, f"{VLAN_STATIC}.5.100", "i", "6")
        self.assertEqual(status, 0, text)
        self.assertLogged(mark, [(f"{VLAN_STATIC}.5.100", "integer", "6")], "noError", 0)
        self.assertEqual(self.vlan(100), {})
        # VLAN 1 is untouched by all this.
        self.assertEqual(self.vlan(1)["1"], ("STRING", "default"))

    def test_create_and_wait_then_activate(self):
        status, _, text = self.switch.set(V2C_WRITE, f"{VLAN_STATIC}.5.200", "i", "5")
        self.assertEqual(status, 0, text)
        self.assertEqual(self.vlan(200)["5"], ("INTEGER", "2"))  # notInService
        for value, expected in (("1", "1"), ("2", "2"), ("1", "1")):
            self.assertEqual(self.switch.set(V2C_WRITE, f"{VLAN_STATIC}.5.200", "i", value)[0], 0)
            self.assertEqual(self.vlan(200)["5"], ("INTEGER", expected))
        self.assertEqual(self.switch.set(V2C_WRITE, f"{VLAN_STATIC}.5.200", "i", "6")[0], 0)
        self.assertEqual(self.vlan(200), {})

    def test_rowstatus_refusals(self):
        cases = [
            ("activate a row that does not exist", "1", "300", "inconsistentValue"),
            ("notInService of a row that does not exist", "2", "300", "inconsistentValue"),
            ("notReady is never written", "3", "1", "wrongValue"),
            ("createAndWait of an existing row", "5", "1", "inconsistentValue"),
            ("outside the index range", "4", "4095", "noCreation"),
        ]
        for name, value, vid, error in cases:
            with self.subTest(name):
                status, _, text = self.switch.set(V2C_WRITE, f"{VLAN_STATIC}.5.{vid}", "i", value)
                self.assertNotEqual(status, 0, text)
                self.assertIn(error, text)
        self.assertEqual(self.vlan(300), {})
        self.assertEqual(self.vlan(1)["5"], ("INTEGER", "1"))

    def test_destroy_of_a_missing_row_succeeds(self):
        status, _, text = self.switch.set(V2C_WRITE, f"{VLAN_STATIC}.5.301", "i", "6")
        self.assertEqual(status, 0, text)

    def test_status_column_with_its_own_create_and_destroy_values(self):
        # dot1qStaticUnicastTable: index FDB 1, MAC 02:00:00:00:00:0A, receive port 0; permanent(3)
        # creates the row, invalid(2) removes it.
        row = "1.2.0.0.0.0.10.0"
        mark = len(self.switch.set_log())
        status, _, text = self.switch.set(V2C_WRITE, f"{STATIC_UNICAST}.3.{row}", "x", "8000000000000000",
                                          f"{STATIC_UNICAST}.4.{row}", "i", "3")
        self.assertEqual(status, 0, text)
        self.assertEqual(len(self.switch.set_log()) - mark, 1)
        # The seed's own entries stay beside the test's row.
        own = {oid: value for oid, value in self.switch.walk(V2C, STATIC_UNICAST)[1].items()
               if oid.endswith(f".{row}")}
        self.assertEqual(list(own), [f"{STATIC_UNICAST}.3.{row}", f"{STATIC_UNICAST}.4.{row}"])
        self.assertEqual(own[f"{STATIC_UNICAST}.4.{row}"], ("INTEGER", "3"))
        self.assertIn("noCreation", self.switch.set(V2C_WRITE, f"{STATIC_UNICAST}.3.1.2.0.0.0.0.11.0",
                                                    "x", "80")[2])
        self.assertIn("inconsistentValue", self.switch.set(V2C_WRITE, f"{STATIC_UNICAST}.4.1.2.0.0.0.0.11.0",
                                                           "i", "1")[2])
        self.assertEqual(self.switch.set(V2C_WRITE, f"{STATIC_UNICAST}.4.{row}", "i", "2")[0], 0)
        self.assertEqual([oid for oid in self.switch.walk(V2C, STATIC_UNICAST)[1] if oid.endswith(f".{row}")], [])


class ControlTest(FixtureTestCase):
    LED = "1.3.6.1.4.1.77413.11.114.1.1.9.0"

    def test_set_and_unset_without_snmp(self):
        mark = len(self.switch.set_log())
        done = self.switch.control("--set", self.LED, "octets", "0102A0FF")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(self.switch.value(self.LED), ("Hex-STRING", "01 02 A0 FF"))
        done = self.switch.control("--set", SYS_CONTACT, "string", "ops team")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(self.switch.value(SYS_CONTACT), ("STRING", "ops team"))
        done = self.switch.control("--unset", self.LED)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn("No Such Object", self.switch.value(self.LED)[1])
        # Several instances in one run.
        done = self.switch.control("--set", self.LED, "octets", "A0FF01", "--set", SYS_CONTACT, "string", "noc")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(self.switch.value(self.LED), ("Hex-STRING", "A0 FF 01"))
        self.assertEqual(self.switch.value(SYS_CONTACT), ("STRING", "noc"))
        self.assertEqual(self.switch.set_log()[mark:], [])

    def test_bad_control_requests_fail_with_a_reason(self):
        cases = [
            (["--set", SYS_CONTACT, "integer", "1"], "octets"),
            (["--set", "1.3.6.1.6.3.1.1.6.1.0", "integer", "1"], "outside"),
            (["--set", SYS_CONTACT, "octets", "XYZ"], "hexadecimal"),
            (["--set", SYS_CONTACT, "float", "1"], "type"),
            (["--delay", "-5"], "delay"),
            (["--hold-sets", "1", "-5"], "hold"),
            (["--hold-sets", "-1", "100"], "SETs"),
            (["--refuse-sets", "1", "noError"], "error"),
            (["--refuse-sets", "-1", "wrongValue"], "SETs"),
            (["--refuse-sets", "1", "wrongValue", "1.3.x"], "OID"),
        ]
        for args, reason in cases:
            with self.subTest(args):
                done = self.switch.control(*args)
                self.assertNotEqual(done.returncode, 0)
                self.assertIn(reason, done.stderr)

    def test_delay_slows_every_answer_until_reset(self):
        self.assertEqual(self.switch.control("--delay", "1000").returncode, 0)
        try:
            started = time.monotonic()
            status, _, text = self.switch.snmp("snmpget", V2C, SYS_NAME)
            self.assertEqual(status, 0, text)
            self.assertGreaterEqual(time.monotonic() - started, 1.0)
            # An agent slower than the manager's time-out does not answer in time.
            status, _, text = self.switch.snmp("snmpget", V2C, SYS_NAME, timeout=0.1)
            self.assertIn("Timeout", text)
        finally:
            self.assertEqual(self.switch.control("--delay", "0").returncode, 0)
        time.sleep(1.0)  # let the late answer to the timed-out request go by
        self.assertEqual(self.switch.get(V2C, SYS_NAME)[0], 0)


    def test_answer_now_ends_the_wait_of_the_requests_already_delayed(self):
        """A request waiting out a long delay is answered at once; the delay stays for later requests."""
        # The delay outlasts the request's own time-out, so only --answer-now can have the request
        # answered, however slow the machine is: no bound on the wall clock is needed.
        self.assertEqual(self.switch.control("--delay", "60000").returncode, 0)
        try:
            answered: dict = {}
            get = threading.Thread(target=lambda: answered.update(
                get=self.switch.snmp("snmpget", V2C, SYS_NAME, timeout=45)))
            get.start()
            # On a busy machine the request may reach the switch after the first --answer-now: it is
            # said again until the request has been answered (or has timed out).
            while get.is_alive():
                time.sleep(0.3)
                self.assertEqual(self.switch.control("--answer-now").returncode, 0)
            get.join()
            self.assertEqual(answered["get"][0], 0, answered["get"][2])
            # The delay stays: a request that waits one second is not answered.
            status, _, text = self.switch.snmp("snmpget", V2C, SYS_NAME, timeout=1)
            self.assertIn("Timeout", text)
        finally:
            # Answered in arrival order, a request still waiting out the minute would hold up the next
            # tests' requests behind it: once no request is delayed any more, every waiting one is answered.
            self.assertEqual(self.switch.control("--delay", "0").returncode, 0)
            self.assertEqual(self.switch.control("--answer-now").returncode, 0)

    def test_a_delay_once_ends_with_the_first_answer_it_delayed(self):
        # Two seconds: long enough that an undelayed request on a busy machine does not take as long.
        self.assertEqual(self.switch.control("--delay-once", "2000").returncode, 0)
        try:
            for slow in (True, False):
                started = time.monotonic()
                self.assertEqual(self.switch.get(V2C, SYS_NAME)[0], 0)
                self.assertEqual(time.monotonic() - started >= 2.0, slow)
        finally:
            self.assertEqual(self.switch.control("--delay", "0").returncode, 0)

    def test_held_sets_are_applied_but_answered_late(self):
        """The answer to a held SET comes after the manager has given up: the switch holds the change
        all the same, a copy sent again is refused as the row exists, and only the next N SETs are held."""
        row = f"{VLAN_STATIC}.5.3071"
        mark = len(self.switch.set_log())
        self.assertEqual(self.switch.control("--hold-sets", "1", "1500").returncode, 0)
        try:
            status, _, text = self.switch.snmp("snmpset", V2C_WRITE, row, "i", "4", timeout=0.5)
            self.assertIn("Timeout", text)
            time.sleep(1.2)  # let the late answer go by
            self.assertEqual(self.switch.value(row), ("INTEGER", "1"))
            self.assertIn("inconsistentValue", self.switch.set(V2C_WRITE, row, "i", "4")[2])
            self.assertEqual([(e["varbinds"][0]["value"], e["status"]) for e in self.switch.set_log()[mark:]],
                             [("4", "noError"), ("4", "inconsistentValue")])
        finally:
            self.assertEqual(self.switch.set(V2C_WRITE, row, "i", "6")[0], 0)


    def test_refused_sets_are_those_of_the_object_and_no_more(self):
        """The next N SETs that write under the OID are refused with the error named, at that varbind,
        and change nothing; a SET of another object, and the SET after the N, are taken."""
        mark = len(self.switch.set_log())
        before = self.switch.value(SYS_CONTACT)
        refusal = self.switch.control("--refuse-sets", "1", "inconsistentValue", SYS_CONTACT)
        self.assertEqual(refusal.returncode, 0, refusal.stderr)
        try:
            self.assertEqual(self.switch.set(V2C_WRITE, SYS_LOCATION, "s", "kept")[0], 0)
            status, _, text = self.switch.set(V2C_WRITE, SYS_LOCATION, "s", "refused", SYS_CONTACT, "s", "x")
            self.assertNotEqual(status, 0, text)
            self.assertIn("inconsistentValue", text)
            self.assertEqual(self.switch.value(SYS_LOCATION), ("STRING", "kept"))
            self.assertEqual(self.switch.value(SYS_CONTACT), before)
            self.assertEqual(self.switch.set(V2C_WRITE, SYS_CONTACT, "s", "taken")[0], 0)
            self.assertEqual([(e["status"], e["index"]) for e in self.switch.set_log()[mark:]],
                             [("noError", 0), ("inconsistentValue", 2), ("noError", 0)])
            # Without an OID any SET is refused; 0 ends a refusal still waiting.
            self.assertEqual(self.switch.control("--refuse-sets", "1", "wrongValue").returncode, 0)
            self.assertIn("wrongValue", self.switch.set(V2C_WRITE, SYS_LOCATION, "s", "no")[2])
            self.assertEqual(self.switch.control("--refuse-sets", "5", "wrongValue").returncode, 0)
            self.assertEqual(self.switch.control("--refuse-sets", "0", "wrongValue").returncode, 0)
            self.assertEqual(self.switch.set(V2C_WRITE, SYS_LOCATION, "s", "yes")[0], 0)
        finally:
            self.switch.control("--refuse-sets", "0", "wrongValue")
            self.switch.set(V2C_WRITE, SYS_CONTACT, "s", before[1])


class Model52Test(unittest.TestCase):
    def test_the_52_port_model(self):
        switch = Switch.fixture(52)
        status, values, text = switch.get(V2C, SYS_OBJECT_ID, IF_NUMBER)
        self.assertEqual(status, 0, text)
        self.assertEqual(values[SYS_OBJECT_ID], ("OID", "." + MODEL_IDS[52]))
        self.assertEqual(values[IF_NUMBER], ("INTEGER", "52"))
        status, values, _ = switch.walk(V2C, IF_DESCR)
        self.assertEqual(len(values), 52)
        status, values, _ = switch.get(V2C, f"{VLAN_STATIC}.2.1")
        self.assertEqual(hexstr(values[f"{VLAN_STATIC}.2.1"][1]), "FFFFFFFFFFFFF000")


class OwnInstance:
    """An instance this test starts with --daemon in a temporary folder, and stops; it belongs to the test
    process, so that it ends with it should the test process be killed."""

    def __init__(self, *extra: str, model: str = "28"):
        self.tmp = tempfile.TemporaryDirectory(prefix="simswitch-test-")
        self.folder = os.path.join(self.tmp.name, "switch")
        self.port = free_udp_port()
        self.started = subprocess.run([SIMSWITCH, "--model", model, "--port", str(self.port), "--dir",
                                       self.folder, "--daemon", "--owner", "parent", *extra],
                                      capture_output=True, text=True, timeout=60)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        subprocess.run([SIMSWITCH, "--stop", "--dir", self.folder], capture_output=True, timeout=60)
        self.tmp.cleanup()

    @property
    def switch(self) -> Switch:
        return Switch(self.port, self.folder)


def process_alive(pid: int) -> bool:
    try:
        with open(f"/proc/{pid}/stat", "rb") as f:
            return f.read().rsplit(b")", 1)[1].split()[0] not in (b"Z", b"X")
    except (OSError, IndexError):
        return False


class LifecycleTest(unittest.TestCase):
    def engine(self, switch: Switch) -> tuple:
        """The switch's SNMP engine ID (hexadecimal) and boot count."""
        status, values, text = switch.get(V2C, ENGINE_ID, ENGINE_BOOTS)
        self.assertEqual(status, 0, text)
        return hexstr(values[ENGINE_ID][1]), values[ENGINE_BOOTS][1]

    def test_daemon_start_and_stop_leave_no_process(self):
        with OwnInstance("--read-community", "other", "--write-community", "writer") as own:
            self.assertEqual(own.started.returncode, 0, own.started.stderr)
            self.assertEqual(len(own.started.stdout.strip().splitlines()), 1)
            self.assertIn("ready", own.started.stdout)
            pids = [int(open(os.path.join(own.folder, name)).read()) for name in ("simswitch.pid", "snmpd.pid")]
            self.assertTrue(all(process_alive(p) for p in pids))
            switch = own.switch
            self.assertEqual(switch.get(["-v2c", "-c", "other"], SYS_NAME)[0], 0)
            self.assertEqual(switch.set(["-v2c", "-c", "writer"], SYS_NAME, "s", "renamed")[0], 0)
            self.assertIn("Timeout", switch.snmp("snmpget", V2C, SYS_NAME, timeout=0.3)[2])

            # A second start in the same folder is refused while the first runs.
            again = subprocess.run([SIMSWITCH, "--model", "28", "--port", str(free_udp_port()), "--dir",
                                    own.folder, "--daemon"], capture_output=True, text=True, timeout=60)
            self.assertNotEqual(again.returncode, 0)
            self.assertIn("already runs", again.stderr)

            stopped = subprocess.run([SIMSWITCH, "--stop", "--dir", own.folder], capture_output=True,
                                     text=True, timeout=60)
            self.assertEqual(stopped.returncode, 0, stopped.stderr)
            self.assertFalse(any(process_alive(p) for p in pids))
            self.assertFalse(os.path.exists(os.path.join(own.folder, "simswitch.pid")))
            # Stopping again is no error.
            self.assertEqual(subprocess.run([SIMSWITCH, "--stop", "--dir", own.folder],
                                            capture_output=True, timeout=60).returncode, 0)

    def test_a_restart_in_the_same_folder_keeps_the_engine_id_and_counts_a_boot(self):
        with OwnInstance() as own:
            self.assertEqual(own.started.returncode, 0, own.started.stderr)
            engine_id, boots = self.engine(own.switch)
            self.assertEqual(boots, "1")
            # Another folder is another engine.
            self.assertNotEqual(self.engine(Switch.fixture(28))[0], engine_id)

            stopped = subprocess.run([SIMSWITCH, "--stop", "--dir", own.folder], capture_output=True, text=True,
                                     timeout=60)
            self.assertEqual(stopped.returncode, 0, stopped.stderr)
            # Started again with another pass phrase: the users are made anew from the options.
            again = subprocess.run([SIMSWITCH, "--model", "28", "--port", str(own.port), "--dir", own.folder,
                                    "--daemon", "--owner", "parent", "--auth-pass", "rebooted123"],
                                   capture_output=True, text=True, timeout=60)
            self.assertEqual(again.returncode, 0, again.stderr)
            self.assertEqual(self.engine(own.switch), (engine_id, "2"))
            v3 = ["-v3", "-l", "authNoPriv", "-u", "md5user", "-a", "MD5", "-A", "rebooted123"]
            status, _, text = own.switch.set(v3, SYS_NAME, "s", "rebooted")
            self.assertEqual(status, 0, text)
            self.assertEqual(len(own.switch.set_log()), 1, "a new start begins a new log")
            status, _, text = own.switch.get(V3_MD5, SYS_NAME)
            self.assertNotEqual(status, 0, "the pass phrase of the first start no longer counts")

    def test_a_boot_count_and_an_engine_id_of_the_tests_choice(self):
        # A new folder with a boot count: an engine ID of its own, the count given.
        with OwnInstance("--boots", "7") as own:
            self.assertEqual(own.started.returncode, 0, own.started.stderr)
            engine_id, boots = self.engine(own.switch)
            self.assertEqual(boots, "7")
            self.assertNotEqual(self.engine(Switch.fixture(28))[0], engine_id)
            # A second switch that carries the same engine ID, with a lower count: the count goes back.
            with OwnInstance("--engine-id", engine_id, "--boots", "2") as other:
                self.assertEqual(other.started.returncode, 0, other.started.stderr)
                self.assertEqual(self.engine(other.switch), (engine_id, "2"))
                # Started again without the options, it keeps that engine ID and counts one more boot.
                stopped = subprocess.run([SIMSWITCH, "--stop", "--dir", other.folder], capture_output=True,
                                         text=True, timeout=60)
                self.assertEqual(stopped.returncode, 0, stopped.stderr)
                again = subprocess.run([SIMSWITCH, "--model", "28", "--port", str(other.port), "--dir",
                                        other.folder, "--daemon", "--owner", "parent"],
                                       capture_output=True, text=True, timeout=60)
                self.assertEqual(again.returncode, 0, again.stderr)
                self.assertEqual(self.engine(other.switch), (engine_id, "3"))

    def test_start_failures_give_the_reason(self):
        with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as busy:
            busy.bind(("127.0.0.1", 0))
            port = busy.getsockname()[1]
            with tempfile.TemporaryDirectory(prefix="simswitch-test-") as tmp:
                bad_seed = os.path.join(tmp, "bad.json")
                with open(bad_seed, "w") as f:
                    f.write('{"scalars": [{"oid": "1.3.6.1.2.1.1.5", "value": 7}]}')
                cases = [
                    ("port in use", ["--port", str(port)], "snmpd"),
                    ("port 161", ["--port", "161"], "161"),
                    ("bad seed", ["--port", str(free_udp_port()), "--seed", bad_seed], "bad.json"),
                    ("missing seed", ["--port", str(free_udp_port()), "--seed", bad_seed + "x"], "bad.jsonx"),
                ]
                for name, args, reason in cases:
                    with self.subTest(name):
                        folder = os.path.join(tmp, name.replace(" ", "-"))
                        done = subprocess.run([SIMSWITCH, "--model", "28", "--dir", folder, "--daemon", *args],
                                              capture_output=True, text=True, timeout=60)
                        self.assertNotEqual(done.returncode, 0)
                        self.assertIn(reason, done.stderr)
                        pid_file = os.path.join(folder, "simswitch.pid")
                        self.assertFalse(os.path.exists(pid_file))

    def test_generated_table_of_ten_thousand_rows_walks_in_order(self):
        with OwnInstance("--seed", BIG_SEED) as own:
            self.assertEqual(own.started.returncode, 0, own.started.stderr)
            switch = own.switch

            def walk():
                status, values, text = switch.walk(V2C, BIG_TABLE, bulk=True)
                self.assertEqual(status, 0, text)
                return values

            values = walk()
            self.assertEqual(len(values), 60000)
            expected_order = [f"{BIG_TABLE}.{c}.{n}" for c in range(1, 7) for n in range(1, 10001)]
            self.assertEqual(list(values), expected_order)
            self.assertEqual(values[f"{BIG_TABLE}.2.4711"], ("STRING", "row 4711"))
            self.assertEqual(values[f"{BIG_TABLE}.3.4711"], ("Counter32", "14133"))
            self.assertEqual(values[f"{BIG_TABLE}.4.4711"], ("IpAddress", "10.18.103.1"))

            # Rows created between existing ones and at the end, and one destroyed, keep the order.
            self.assertEqual(switch.set(V2C_WRITE, f"{BIG_TABLE}.6.4711", "i", "6")[0], 0)
            self.assertEqual(switch.set(V2C_WRITE, f"{BIG_TABLE}.6.20000", "i", "4",
                                        f"{BIG_TABLE}.2.20000", "s", "late")[0], 0)
            values = walk()
            expected_order = [f"{BIG_TABLE}.{c}.{n}" for c in range(1, 7)
                              for n in [*range(1, 4711), *range(4712, 10001), 20000]]
            self.assertEqual(list(values), expected_order)
            self.assertEqual(values[f"{BIG_TABLE}.2.20000"], ("STRING", "late"))


if __name__ == "__main__":
    use_scratch_folder()
    unittest.main(verbosity=2)
