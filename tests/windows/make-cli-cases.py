#!/usr/bin/env python3
"""Writes the table of cases that the Windows trelvan-calc is compared on:
for every calculator, from its controls as the Linux build lists them, one
batch file per input (each edit box at a few values around its default,
empty, zero and negative; each entry of each drop-down; each radio button
and check box clicked) and one over every pair of entries of its first two
drop-downs. Usage: make-cli-cases.py LINUX-TRELVAN-CALC OUTPUT-DIR"""
import csv
import itertools
import json
import os
import subprocess
import sys

calc, out = sys.argv[1], sys.argv[2]
os.makedirs(out, exist_ok=True)
names = [line.split("\t")[0] for line in
         subprocess.run([calc, "--list"], check=True, capture_output=True, text=True).stdout.splitlines()]


def number(text):
    try:
        return float(text)
    except ValueError:
        return None


def write(name, header, rows):
    with open(os.path.join(out, name + ".csv"), "w", newline="", encoding="utf-8") as f:
        writer = csv.writer(f, lineterminator="\n")
        writer.writerow(header)
        writer.writerows(rows)


count = 0
for calculator in names:
    report = json.loads(subprocess.run([calc, calculator, "--json"], check=True,
                                       capture_output=True, text=True).stdout)
    combos = []
    for control_id, control in report["controls"].items():
        if not control.get("enabled") or not control.get("visible"):
            continue
        column = control.get("key") or control_id
        kind = control["kind"]
        if kind == "edit":
            value = number(control.get("text", ""))
            texts = ["", "0", "0.333", "12abc"]
            if value is not None and value != 0:
                texts += [repr(value * f) for f in (0.5, 1.5, 3)] + [repr(-value)]
            rows = [[t] for t in texts]
        elif kind == "combo":
            keys = control.get("item_keys") or control.get("items") or []
            rows = [[k] for k in keys]
            combos.append((column, keys))
        elif kind in ("radio", "check"):
            rows = [["1"]]
        else:
            continue
        write(f"{calculator}--{column}", [column], rows)
        count += 1
    if len(combos) >= 2:
        (first, first_keys), (second, second_keys) = combos[:2]
        write(f"{calculator}--{first}-x-{second}", [first, second],
              [list(pair) for pair in itertools.product(first_keys, second_keys)])
        count += 1
print(f"make-cli-cases: {count} batch files for {len(names)} calculators")
