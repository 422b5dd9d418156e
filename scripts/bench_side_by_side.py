#!/usr/bin/env python3
"""Prints the portable benchmark cases side by side: the stand-in's median,
Wine's median, and the stand-in's time over Wine's from the same run, held
against the goal of the stand-in being at least 3 times faster.
Usage: bench_side_by_side.py STAND_IN.json WINE.json"""
import json
import sys

GOAL = 1 / 3  # the stand-in's time over Wine's, at most
# Cases that measure the machine rather than either platform: shown with
# no goal, and the whole-screen copy is given as a multiple of them.
REFERENCES = {"BM_memcpy_screen": "BM_BitBlt_SRCCOPY_screen"}
UNIT = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def medians(path):
    times = {}
    with open(path) as f:
        for b in json.load(f).get("benchmarks", []):
            if b.get("aggregate_name") == "median":
                times[b["run_name"]] = b["real_time"] * UNIT[b.get("time_unit", "ns")]
    return times


def shown(ns):
    if ns >= 1e6:
        return f"{ns / 1e6:.2f} ms"
    if ns >= 1e3:
        return f"{ns / 1e3:.2f} us"
    return f"{ns:.0f} ns"


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    stand_in, wine = medians(sys.argv[1]), medians(sys.argv[2])
    names = sorted(set(stand_in) | set(wine))
    width = max(len(n) for n in names) if names else 10
    print(f"{'case':<{width}}  {'stand-in':>10}  {'Wine':>10}  {'stand-in/Wine':>13}  {'faster':>7}")
    missed = []
    for n in names:
        a, b = stand_in.get(n), wine.get(n)
        if a is None or b is None:
            print(f"{n:<{width}}  {shown(a) if a else '-':>10}  {shown(b) if b else '-':>10}  (not measured on both)")
            missed.append(n)
            continue
        ratio = a / b
        if n in REFERENCES:
            print(f"{n:<{width}}  {shown(a):>10}  {shown(b):>10}  {ratio:>13.4f}  (reference, no goal)")
            continue
        ok = ratio <= GOAL
        if not ok:
            missed.append(n)
        print(f"{n:<{width}}  {shown(a):>10}  {shown(b):>10}  {ratio:>13.4f}  {b / a:>6.1f}x"
              f"{'' if ok else '  MISSED (goal: 3x)'}")
    for ref, case in REFERENCES.items():
        if all(n in t for t in (stand_in, wine) for n in (ref, case)):
            print(f"{case} over {ref}: stand-in {stand_in[case] / stand_in[ref]:.2f}x, "
                  f"Wine {wine[case] / wine[ref]:.2f}x (a copy cannot beat the memory's own speed)")
    if missed:
        print(f"{len(missed)} case(s) missed the goal of 3x (figures move about 10% from run to run)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
