#!/usr/bin/env python3
"""The simulated switch serves the MIB dictionary: every readable descriptor of every array answers a
GET-NEXT inside its own subtree on both models (or, for a table without rows, is known to the switch), the per-model tables stand under the model's own arc
only, the values that must fit the model do, and the committed seed layers are what the dictionary
gives today.

Arguments: the dump_dictionary program. Environment: KMR_SIM_PORT_<model> of the fixtures."""

from __future__ import annotations

import json
import os
import subprocess
import sys
import tempfile
import unittest

SOURCE_DIR = os.environ.get("KMR6400_TEST_SOURCE_DIR",
                            os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..")))
sys.path.insert(0, os.path.join(SOURCE_DIR, "tests", "common"))
from scratchfolder import net_snmp_tool_environment, use_scratch_folder  # noqa: E402
DUMP_PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else None
MODEL_ARCS = {28: 1, 52: 3}
MODEL_PREFIX = "1.3.6.1.4.1.77413.11.114.1."
LED_STATUS = "2.1.1.4.0"
UNIT_TABLE = "1.3.6.1.4.1.77413.12.11.1.9.4.1"
BATCH = 40  # OIDs per request


def dump() -> dict:
    if DUMP_PROGRAM is None:
        raise unittest.SkipTest("no dump_dictionary program given")
    return json.loads(subprocess.run([DUMP_PROGRAM], check=True, capture_output=True).stdout)


def snmp(port: int, tool: str, *oids: str) -> dict:
    """{oid: (type, value)} of one v2c request; the exceptions (No Such Object ...) as their text."""
    return dict(snmp_list(port, tool, *oids))


def snmp_list(port: int, tool: str, *oids: str) -> list:
    """[(oid, (type, value))] of one v2c request, in the order of the answer's bindings."""
    done = subprocess.run([tool, "-v2c", "-c", "public", "-On", "-Oe", "-m", "", "-M", "/dev/null", "-t", "5",
                           "-r", "0", f"127.0.0.1:{port}", *oids], capture_output=True, text=True, timeout=60,
                          env=net_snmp_tool_environment())
    if done.returncode != 0:
        raise AssertionError(f"{tool} failed: {done.stderr}{done.stdout}")
    out = []
    for line in done.stdout.splitlines():
        if line.startswith(".") and " = " in line:
            oid, rest = line.split(" = ", 1)
            kind, sep, value = rest.partition(": ")
            out.append((oid[1:], (kind, value.strip().strip('"')) if sep else ("", rest)))
        elif out and line.strip():
            oid, (kind, value) = out[-1]
            out[-1] = (oid, (kind, value + " " + line.strip()))
    return out


class ModelSeedTest(unittest.TestCase):
    model = 28

    @classmethod
    def setUpClass(cls):
        port = os.environ.get(f"KMR_SIM_PORT_{cls.model}")
        if not port:
            raise unittest.SkipTest(f"no simulated KMR-6400-{cls.model} fixture")
        cls.port = int(port)
        cls.dictionary = dump()

    def readable(self, arc):
        """(array key, OID) of every readable descriptor of the arrays a switch with that model arc
        serves."""
        out = []
        for a in self.dictionary["arrays"]:
            if a["model_arc"] not in (None, arc):
                continue
            for v in a["vars"][a["index_count"]:]:
                out.append((a["key"], v["oid"]))
        return out

    def test_every_readable_descriptor_answers_inside_its_subtree(self):
        pairs = self.readable(MODEL_ARCS[self.model])
        oids = sorted({oid for _, oid in pairs})
        answered = {}
        for i in range(0, len(oids), BATCH):
            batch = oids[i:i + BATCH]
            replies = snmp_list(self.port, "snmpgetnext", *batch)
            self.assertEqual(len(replies), len(batch))
            for asked, (got, _) in zip(batch, replies):
                answered[asked] = got
        # A column of a table that holds no rows is still known to the switch: its instances are
        # "No Such Instance", never "No Such Object".
        empty = [oid for oid in oids if not answered[oid].startswith(oid + ".")]
        known = {}
        for i in range(0, len(empty), BATCH):
            asked = [oid + ".0" for oid in empty[i:i + BATCH]]
            known.update(snmp(self.port, "snmpget", *asked))
        missing = sorted({key for key, oid in pairs
                          if oid in empty and "No Such Instance" not in known[oid + ".0"][1]})
        self.assertEqual(missing, [], f"{len(missing)} arrays with a descriptor the switch does not know")
        self.assertLess(len(empty), len(oids) // 100, f"too many descriptors without a value: {empty}")

    def test_per_model_tables_stand_under_the_model_arc_only(self):
        own = MODEL_PREFIX + str(MODEL_ARCS[self.model]) + "."
        other = MODEL_PREFIX + str(MODEL_ARCS[52 if self.model == 28 else 28]) + "."
        values = snmp(self.port, "snmpget", own + LED_STATUS, other + LED_STATUS)
        self.assertEqual(values[own + LED_STATUS][0], "Hex-STRING")
        self.assertIn("No Such Object", values[other + LED_STATUS][1])

    def test_the_switch_describes_its_model(self):
        led = MODEL_PREFIX + str(MODEL_ARCS[self.model]) + "." + LED_STATUS
        values = snmp(self.port, "snmpget", led, UNIT_TABLE + ".4.1", UNIT_TABLE + ".9.1", UNIT_TABLE + ".15.1",
                      "1.3.6.1.4.1.77413.12.11.1.2.0", "1.3.6.1.4.1.77413.12.15.1.2.0")
        status = bytes.fromhex(values[led][1].replace(" ", ""))
        self.assertEqual(len(status), {28: 72, 52: 116}[self.model])
        self.assertEqual(status[2], 0x02, "power LED on")
        self.assertEqual(values[UNIT_TABLE + ".4.1"][1], str(self.model), "port range of unit 1")
        self.assertEqual(values[UNIT_TABLE + ".9.1"][1], f"KMR-6400-{self.model}")
        self.assertEqual(values[UNIT_TABLE + ".15.1"][1], "1", "unit 1 exists")
        self.assertEqual(values["1.3.6.1.4.1.77413.12.11.1.2.0"][1], "2", "stacking disabled")
        self.assertEqual(values["1.3.6.1.4.1.77413.12.15.1.2.0"][1], "1", "rstp")
        # One stack unit, whose front-panel string is the panel's.
        units = snmp(self.port, "snmpgetnext", UNIT_TABLE + ".5.1")
        self.assertNotIn(UNIT_TABLE + ".5.2", units)
        self.assertEqual(snmp(self.port, "snmpget", UNIT_TABLE + ".5.1")[UNIT_TABLE + ".5.1"][1], values[led][1])

    def test_port_tables_hold_a_row_per_port(self):
        arc = MODEL_ARCS[self.model]
        # The per-model port control table (port, medium) and the LLDP port configuration (port).
        cases = [(f"{MODEL_PREFIX}{arc}.2.3.2.1.3", self.model), ("1.0.8802.1.1.2.1.1.6.1.2", self.model)]
        for column, ports in cases:
            with self.subTest(column=column):
                done = subprocess.run(["snmpwalk", "-v2c", "-c", "public", "-On", "-m", "", "-M", "/dev/null",
                                       f"127.0.0.1:{self.port}", column], capture_output=True, text=True,
                                      timeout=60, env=net_snmp_tool_environment())
                rows = [line.split(" = ")[0][len(column) + 2:] for line in done.stdout.splitlines()
                        if line.startswith("." + column + ".")]
                port_numbers = sorted({int(r.split(".")[0]) for r in rows})
                self.assertEqual(port_numbers, list(range(1, ports + 1)), rows)


class Model52SeedTest(ModelSeedTest):
    model = 52


class CommittedSeedTest(unittest.TestCase):
    def test_committed_layers_match_the_dictionary(self):
        with tempfile.NamedTemporaryFile("w", suffix=".json") as f:
            json.dump(dump(), f)
            f.flush()
            done = subprocess.run([os.path.join(SOURCE_DIR, "tools", "gen-dictionary-seed"), "--check",
                                   "--dump", f.name], capture_output=True, text=True, timeout=120)
        self.assertEqual(done.returncode, 0, done.stderr + done.stdout)


if __name__ == "__main__":
    use_scratch_folder()
    unittest.main(verbosity=2)
