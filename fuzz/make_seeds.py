#!/usr/bin/env python3
"""Writes the seed inputs of the picture and resource fuzzers into
fuzz/seeds/<target>/: small BMP files of every variant the reader takes,
ICO and CUR files, and resource tables in fuzz_resources' input layout made
from the test resource script. The seeds are committed; run this again
after changing the formats.
"""
import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, 'cmake'))
import rc_compile  # noqa: E402


def stride(w, bits):
    return (w * bits + 31) // 32 * 4


def dib(w, h, bits, comp=0, header=40, top_down=False, palette=None, pixels=None, masks=False):
    if palette is None and bits <= 8:
        palette = [((i * 37) & 255, (i * 91) & 255, (i * 53) & 255) for i in range(1 << bits)]
    if pixels is None:
        rows = b''
        for r in range(h):
            row = bytearray(stride(w, bits))
            for x in range(w):
                v = (x * 3 + r * 5) & ((1 << min(bits, 8)) - 1)
                if bits == 1:
                    row[x // 8] |= (v & 1) << (7 - x % 8)
                elif bits == 4:
                    row[x // 2] |= (v & 15) << (0 if x % 2 else 4)
                elif bits == 8:
                    row[x] = v
                else:
                    for i in range(bits // 8):
                        row[x * bits // 8 + i] = (x * 40 + r * 17 + i * 90) & 255
            rows += bytes(row)
        pixels = rows
    if header == 12:
        out = struct.pack('<IHHHH', 12, w, h, 1, bits)
        out += b''.join(struct.pack('<BBB', *c) for c in palette or [])
    else:
        out = struct.pack('<IiiHHIIiiII', header, w, -h if top_down else h, 1, bits, comp,
                          len(pixels) if comp in (1, 2) else 0, 3780, 3780, 0, 0)
        if header > 40:
            out += struct.pack('<III', 0xFF0000, 0xFF00, 0xFF) + b'\0' * (header - 52)
        elif masks:
            out += struct.pack('<III', 0xFF0000, 0xFF00, 0xFF)
        out += b''.join(struct.pack('<BBBB', *c, 0) for c in palette or [])
    return out, pixels


def bmp(w, h, bits, **kw):
    head, pixels = dib(w, h, bits, **kw)
    return b'BM' + struct.pack('<IHHI', 14 + len(head) + len(pixels), 0, 0, 14 + len(head)) + head + pixels


def rle8(w, h):
    codes = b''
    for r in range(h):
        codes += bytes((w // 2, r, 0, 3, 1, 2, 3, 0)) + bytes((0, 0))
    codes += bytes((0, 2, 1, 1, 2, 9, 0, 1))
    return bmp(w, h, 8, comp=1, pixels=codes)


def rle4(w, h):
    codes = b''
    for r in range(h):
        codes += bytes((w // 2, 0x12 + r, 0, 4, 0x34, 0x56)) + bytes((0, 0))
    codes += bytes((0, 1))
    return bmp(w, h, 4, comp=2, pixels=codes)


def icon_image(size, bits):
    head, pixels = dib(size, size, bits)
    head = head[:8] + struct.pack('<i', 2 * size) + head[12:]
    mask = bytes((0xF0 if r % 2 else 0x0F) for r in range(stride(size, 1) * size))
    return head + pixels + mask


def icon_file(images, kind=1):
    data = [icon_image(s, b) for s, b in images]
    out = struct.pack('<HHH', 0, kind, len(images))
    offset = 6 + 16 * len(images)
    for (s, b), d in zip(images, data):
        out += struct.pack('<BBBBHHII', s, s, 0, 0, 1 if kind == 1 else 3, b if kind == 1 else 4,
                           len(d), offset)
        offset += len(d)
    return out + b''.join(data)


def resource_input(entries, queries):
    kinds = {rc_compile.RT_BITMAP: 0, rc_compile.RT_ICON: 1, rc_compile.RT_GROUP_ICON: 2,
             rc_compile.RT_CURSOR: 3, rc_compile.RT_GROUP_CURSOR: 4}
    chosen = entries[:8]
    out = bytes((len(chosen) - 1,))
    for rtype, name, data in chosen:
        kind = kinds.get(rtype, 5)
        out += struct.pack('<BBH', kind, name % 256 if isinstance(name, int) else 0, len(data)) + data
    for q in queries:
        out += bytes(q)
    return out


def write(target, name, data):
    d = os.path.join(ROOT, 'fuzz', 'seeds', target)
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, name), 'wb') as f:
        f.write(data)


def main():
    for bits in (1, 4, 8, 16, 24, 32):
        write('fuzz_bmp_reader', f'{bits}bpp.bmp', bmp(7, 5, bits))
    write('fuzz_bmp_reader', 'top_down.bmp', bmp(5, 4, 24, top_down=True))
    write('fuzz_bmp_reader', 'core.bmp', bmp(6, 3, 8, header=12))
    write('fuzz_bmp_reader', 'v5.bmp', bmp(4, 4, 32, header=124, comp=3))
    write('fuzz_bmp_reader', 'bitfields.bmp', bmp(3, 3, 32, comp=3, masks=True))
    write('fuzz_bmp_reader', 'mono.bmp', bmp(9, 2, 1, palette=[(0, 0, 0), (255, 255, 255)]))
    write('fuzz_bmp_reader', 'rle8.bmp', rle8(12, 4))
    write('fuzz_bmp_reader', 'rle4.bmp', rle4(10, 3))
    for bits in (1, 4, 8, 24, 32):
        write('fuzz_ico_reader', f'{bits}bpp.ico', icon_file([(16, bits)]))
    write('fuzz_ico_reader', 'two_sizes.ico', icon_file([(32, 8), (16, 24)]))
    write('fuzz_ico_reader', 'cursor.cur', icon_file([(16, 4)], kind=2))
    entries, _ = rc_compile.compile_script(os.path.join(ROOT, 'tests', 'fixtures', 'resources', 'test.rc'))
    by_type = {}
    for e in entries:
        by_type.setdefault(e[0], []).append(e)
    icons = [e for e in entries if e[0] in (rc_compile.RT_ICON, rc_compile.RT_GROUP_ICON)]
    cursors = [e for e in entries if e[0] in (rc_compile.RT_CURSOR, rc_compile.RT_GROUP_CURSOR)]
    bitmaps = by_type[rc_compile.RT_BITMAP]
    custom = [e for e in entries if isinstance(e[0], str)]
    write('fuzz_resources', 'icons', resource_input(icons, [(1, 1, 16, 16, 0), (1, 1, 0, 0, 64)]))
    write('fuzz_resources', 'cursors', resource_input(cursors, [(2, 45, 0, 0, 0), (2, 45, 16, 16, 1)]))
    write('fuzz_resources', 'bitmaps', resource_input(bitmaps, [(0, 101, 0, 0, 0), (0, 102, 5, 9, 1)]))
    write('fuzz_resources', 'custom', resource_input(custom, [(3, 201, 0, 0, 1), (3, 0, 0, 0, 0)]))


if __name__ == '__main__':
    main()
