#!/usr/bin/env python3
"""Runs the dictionary dump program and checks that its output is valid JSON covering the whole
dictionary: every array (per-model pairs twice), option list and LED colour map."""

import json
import subprocess
import sys


def main():
    out = subprocess.run([sys.argv[1]], check=True, capture_output=True).stdout
    d = json.loads(out)
    problems = []

    def expect(what, got, want):
        if got != want:
            problems.append(f"{what}: {got}, expected {want}")

    expect("format", d["format"], 1)
    arrays = d["arrays"]
    expect("arrays", len(arrays), 720)
    expect("descriptors", sum(len(a["vars"]) for a in arrays), 4190)
    expect("per-model arrays", sorted(a["model_arc"] for a in arrays if a["model_arc"]), [1] * 56 + [3] * 56)
    keys = [(a["key"], a["model_arc"]) for a in arrays]
    expect("distinct keys", len(set(keys)), len(keys))
    lists = {l["name"]: l for l in d["option_lists"]}
    expect("option lists", len(lists), 375)
    expect("option pairs", sum(len(l["pairs"]) for l in lists.values()), 1507)
    for a in arrays:
        for v in a["vars"]:
            if v["options"] is not None and v["options"] not in lists:
                problems.append(f"{a['key']}: {v['label']!r} names an unknown list {v['options']}")
        expect(f"{a['key']} index columns", sum(1 for v in a["vars"] if v["access"] & 0x3F == 1),
               a["index_count"])
    md5 = [p["label"] for p in lists["AuthProtocolOidOptions"]["pairs"] if p["value"] == "1.3.6.1.6.3.10.1.1.2"]
    expect("1.3.6.1.6.3.10.1.1.2", md5, ["MD5"])
    expect("LED colour maps", len(d["led_color_maps"]), 7)
    expect("LED entries", sum(len(m["entries"]) for m in d["led_color_maps"]), 42)
    if problems:
        sys.exit("\n".join(problems))
    print("dump-dictionary: output checked")


if __name__ == "__main__":
    main()
