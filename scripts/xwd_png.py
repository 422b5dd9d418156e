#!/usr/bin/env python3
"""Reads an X window dump (XWD, as Xvfb keeps its screen in with -fbdir, or
as xwd writes) of a 24- or 32-bit TrueColor screen into rows of RGB pixels,
and writes them as a PNG. Usage: xwd_png.py IN.xwd OUT.png

The one rule: only the ZPixmap TrueColor layouts an X server's screen has
are read; anything else is refused with a message, never guessed at."""
import struct
import sys
import zlib


def read_xwd(path):
    """(width, height, rows) with each row a bytes object of RGB triples."""
    data = open(path, "rb").read()
    fields = struct.unpack(">25I", data[:100])
    (header_size, version, pixmap_format, _depth, width, height, _xoffset, byte_order, _unit,
     _bit_order, _pad, bits_per_pixel, bytes_per_line, visual_class, red_mask, green_mask,
     blue_mask, _bits_per_rgb, _entries, ncolors) = fields[:20]
    if version != 7 or pixmap_format != 2 or visual_class not in (4, 5):
        raise ValueError(f"{path}: not a TrueColor ZPixmap dump")
    if bits_per_pixel not in (24, 32):
        raise ValueError(f"{path}: {bits_per_pixel} bits per pixel is not read")
    start = header_size + 12 * ncolors
    step = bits_per_pixel // 8
    order = "little" if byte_order == 0 else "big"

    def shift(mask):
        return (mask & -mask).bit_length() - 1

    shifts = [(m, shift(m)) for m in (red_mask, green_mask, blue_mask)]
    rows = []
    for y in range(height):
        line = data[start + y * bytes_per_line:start + y * bytes_per_line + width * step]
        out = bytearray(3 * width)
        for x in range(width):
            v = int.from_bytes(line[x * step:(x + 1) * step], order)
            out[3 * x:3 * x + 3] = bytes((v & m) >> s for m, s in shifts)
        rows.append(bytes(out))
    return width, height, rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    raw = b"".join(b"\0" + r for r in rows)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        f.write(chunk(b"IEND", b""))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: xwd_png.py IN.xwd OUT.png")
    w, h, r = read_xwd(sys.argv[1])
    write_png(sys.argv[2], w, h, r)
