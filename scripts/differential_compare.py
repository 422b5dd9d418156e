#!/usr/bin/env python3
"""Compares the differential scenarios' pixels from two platforms.

Usage: differential_compare.py STAND_IN_DIR WINE_DIR ACCEPTED_FILE [EXCLUDED_FILE]

Each NAME.ppm in one folder must be in the other with the same size and the
same pixels. ACCEPTED_FILE lists the cases whose difference is understood,
one or more patterns a line (shell-style, matched against NAME, separated by
spaces) followed by ` -- ` and the reason; those cases are compared and reported but do not fail the run,
and a pattern that no longer matches a differing case is reported as stale
(and fails, so the list stays exact). EXCLUDED_FILE lists rectangles left
out of the comparison (text drawn in each platform's own font): one or more
patterns, then X0,Y0,X1,Y1 (left and top included, right and bottom not),
then ` -- ` and the reason; every other pixel of those cases must agree, and
a line that matches no case fails. Exits 1 on any other difference.
"""
import fnmatch
import os
import sys


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    parts = data.split(maxsplit=4)
    if parts[0] != b"P6" or int(parts[3]) != 255:
        raise ValueError(f"{path}: not a binary PPM")
    return int(parts[1]), int(parts[2]), parts[4]


def first_differences(a, b, width, limit=4):
    out = []
    for i in range(0, min(len(a), len(b)), 3):
        if a[i:i + 3] != b[i:i + 3]:
            px = i // 3
            out.append(f"({px % width},{px // width}) {a[i:i + 3].hex()} vs {b[i:i + 3].hex()}")
            if len(out) == limit:
                break
    return out


def data_lines(path):
    """The lines of a list file that say something: stripped, without blank
    lines and # comments."""
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith("#"):
                yield line


def read_accepted(path):
    accepted = []
    for line in data_lines(path):
        pattern, _, reason = line.partition(" -- ")
        if not reason:
            raise SystemExit(f"{path}: no reason given for {pattern}")
        accepted.extend((p, reason.strip()) for p in pattern.split())
    return accepted


def read_excluded(path):
    excluded = []
    for line in data_lines(path):
        fields, _, reason = line.partition(" -- ")
        fields = fields.split()
        if not reason or len(fields) < 2:
            raise SystemExit(f"{path}: want PATTERN... X0,Y0,X1,Y1 -- REASON: {line}")
        rect = tuple(int(v) for v in fields[-1].split(","))
        if len(rect) != 4:
            raise SystemExit(f"{path}: not a rectangle: {fields[-1]}")
        excluded.extend((p, rect) for p in fields[:-1])
    return excluded


def blank(pixels, width, height, rect):
    """The pixels with the rectangle (clipped to the image) set to black."""
    out = bytearray(pixels)
    x0, y0, x1, y1 = max(rect[0], 0), max(rect[1], 0), min(rect[2], width), min(rect[3], height)
    for y in range(y0, y1):
        if x1 > x0:
            out[(y * width + x0) * 3:(y * width + x1) * 3] = bytes(3 * (x1 - x0))
    return bytes(out)


def main():
    if len(sys.argv) not in (4, 5):
        raise SystemExit(__doc__)
    left, right, accepted_file = sys.argv[1:4]
    accepted = read_accepted(accepted_file)
    excluded = read_excluded(sys.argv[4]) if len(sys.argv) == 5 else []
    excluded_used = set()
    names = sorted({n[:-4] for d in (left, right) for n in os.listdir(d) if n.endswith(".ppm")})
    failures, masked, used = [], [], set()
    for name in names:
        paths = [os.path.join(d, name + ".ppm") for d in (left, right)]
        if not all(os.path.exists(p) for p in paths):
            failures.append(f"{name}: only on {'the stand-in' if os.path.exists(paths[0]) else 'Wine'}")
            continue
        (w1, h1, a), (w2, h2, b) = read_ppm(paths[0]), read_ppm(paths[1])
        if (w1, h1) != (w2, h2):
            failures.append(f"{name}: {w1}x{h1} on the stand-in, {w2}x{h2} under Wine")
            continue
        for p, rect in excluded:
            if fnmatch.fnmatchcase(name, p):
                excluded_used.add(p)
                a, b = blank(a, w1, h1, rect), blank(b, w1, h1, rect)
        if a == b:
            continue
        diffs = sum(a[i:i + 3] != b[i:i + 3] for i in range(0, len(a), 3))
        detail = f"{name}: {diffs} pixels differ, first " + "; ".join(first_differences(a, b, w1))
        hit = next((p for p, _ in accepted if fnmatch.fnmatchcase(name, p)), None)
        if hit:
            used.add(hit)
            masked.append(name)
        else:
            failures.append(detail)
    stale = [p for p, _ in accepted if p not in used]
    for p in stale:
        failures.append(f"accepted difference {p} matched no differing case")
    for p, _ in excluded:
        if p not in excluded_used:
            failures.append(f"excluded area {p} matched no case")
    print(f"differential: {len(names)} cases, {len(names) - len(masked) - len(failures)} agree, "
          f"{len(masked)} accepted differences, {len(failures)} failures")
    for f in failures:
        print("  " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
