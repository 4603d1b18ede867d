#!/usr/bin/env python3
"""Prints the benchmark table of bench/run: median and worst per figure, with
the target each must meet. Exits 1 when a target is missed."""
import json
import statistics
import sys

TARGETS = {
    # figure prefix: (target, unit, what)
    "dialog/": (50e-6, "s", "recomputation through the dialog model"),
    # the circular calculator's scan is held to its worst case instead
    "dialog/circ-ecc": (2e-3, "s", "circular calculator"),
    "calc/circ-ecc": (2e-3, "s", "circular calculator's scan"),
    # the reference that the scan is checked against: no target of its own
    "calc/circ-ecc-worst-step-by-step": None,
    "view/": (5e-3, "s", "key press or click to the repainted results"),
    "startup": (0.400, "s", "start-up to the map of the tool bar"),
    "rss": (60e6, "B", "idle resident memory"),
}


def target_for(name):
    best = None
    for prefix, target in TARGETS.items():
        if name.startswith(prefix) and (best is None or len(prefix) > len(best[0])):
            best = (prefix, target)
    return best[1] if best else None  # None also for a figure without a target


def runs_of(path):
    with open(path) as f:
        data = json.load(f)
    runs = {}
    for b in data["benchmarks"]:
        if b.get("error_occurred"):
            # a benchmark that could not run misses its target
            runs.setdefault(b["run_name"] if "run_name" in b else b["name"], []).append(float("nan"))
            continue
        if b.get("run_type") != "iteration":
            continue
        scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[b["time_unit"]]
        # the view's figures are timed by hand: the same figure by its name
        name = b["run_name"].removesuffix("/manual_time")
        runs.setdefault(name, []).append(b["real_time"] * scale)
    return runs


def fmt(value, unit):
    if unit == "B":
        return f"{value / 1e6:.1f} MB"
    for limit, suffix, scale in ((1e-6, "ns", 1e9), (1e-3, "µs", 1e6), (1.0, "ms", 1e3)):
        if value < limit:
            return f"{value * scale:.1f} {suffix}"
    return f"{value:.3f} s"


def main():
    model, view, startup = sys.argv[1:4]
    figures = {}
    figures.update(runs_of(model))
    figures.update(runs_of(view))
    times, rss = [], []
    with open(startup) as f:
        for line in f:
            ms, kb = line.split()
            if ms != "never-shown":
                times.append(int(ms) / 1000)
            rss.append(int(kb) * 1024)
    figures["startup"] = times or [float("inf")]
    figures["rss"] = rss or [float("inf")]

    failed = False
    print(f"{'figure':32} {'median':>12} {'worst':>12} {'target':>10}  ok")
    for name, values in figures.items():
        target = target_for(name)
        unit = target[1] if target else "s"
        median = statistics.median(values)
        worst = max(values)
        ok = median == median and (target is None or median <= target[0])
        if name.startswith(("dialog/circ-ecc", "calc/circ-ecc")) and target:
            ok = worst <= target[0]  # held to its worst case
        failed |= not ok
        shown_target = fmt(target[0], unit) if target else "-"
        print(f"{name:32} {fmt(median, unit):>12} {fmt(worst, unit):>12} {shown_target:>10}  "
              f"{'yes' if ok else 'NO'}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
