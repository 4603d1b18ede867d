#!/usr/bin/env python3
"""Compares two outputs of trelvan-calc --json (one object, or JSON Lines)
that differ as bytes: exit 0 when they differ only in numbers that agree to
twelve significant digits (the libm of mingw-w64 rounds pow, acos, log10,
sin and cos differently from glibc's in the last place, and an iteration
that stops at its tolerance carries that a little further; every text a
user reads is the same), with one line per such number; exit 1, naming the
first difference, otherwise.
Usage: json-last-bits.py LINUX-OUTPUT WINDOWS-OUTPUT"""
import json
import math
import struct
import sys

RELATIVE = 1e-12


def ulps(a, b):
    def ordered(x):
        n = struct.unpack("<q", struct.pack("<d", x))[0]
        return n if n >= 0 else -(n & 0x7FFFFFFFFFFFFFFF)
    return abs(ordered(a) - ordered(b))


near = []


def same(a, b, path):
    if isinstance(a, bool) or isinstance(b, bool):
        return a == b or f"{path}: {a!r} ≠ {b!r}"
    if isinstance(a, (int, float)) and isinstance(b, (int, float)):
        if a == b:
            return True
        if isinstance(a, float) and isinstance(b, float) and math.isfinite(a) and math.isfinite(b) \
                and abs(a - b) <= RELATIVE * max(abs(a), abs(b)):
            near.append(f"{path}: {a!r} / {b!r} ({ulps(a, b)} ulp)")
            return True
        return f"{path}: {a!r} ≠ {b!r}"
    if isinstance(a, dict) and isinstance(b, dict):
        if list(a) != list(b):
            return f"{path}: keys {list(a)} ≠ {list(b)}"
        for key in a:
            result = same(a[key], b[key], f"{path}.{key}")
            if result is not True:
                return result
        return True
    if isinstance(a, list) and isinstance(b, list):
        if len(a) != len(b):
            return f"{path}: {len(a)} ≠ {len(b)} items"
        for i, (x, y) in enumerate(zip(a, b)):
            result = same(x, y, f"{path}[{i}]")
            if result is not True:
                return result
        return True
    return a == b or f"{path}: {a!r} ≠ {b!r}"


linux = open(sys.argv[1], encoding="utf-8").read().splitlines()
windows = open(sys.argv[2], encoding="utf-8").read().splitlines()
try:
    if "".join(linux).lstrip().startswith("{") and not linux[0].startswith('{"row"'):
        pairs = [(json.loads("\n".join(linux)), json.loads("\n".join(windows)))]
    else:
        if len(linux) != len(windows):
            sys.exit(f"{len(linux)} ≠ {len(windows)} lines")
        pairs = [(json.loads(a), json.loads(b)) for a, b in zip(linux, windows)]
except ValueError as error:
    sys.exit(f"not JSON: {error}")
for number, (a, b) in enumerate(pairs, 1):
    result = same(a, b, f"line {number}")
    if result is not True:
        sys.exit(result)
for line in near:
    print("     last bits:", line)
