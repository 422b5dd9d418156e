#!/usr/bin/env python3
"""Compiles a resource script into a C++ source that registers the
program's resources with the platform stand-in at start.

The script takes one resource a line, as a resource compiler does:

    101 BITMAP "pictures/open.bmp"
    1   ICON   "app.ico"
    301 CURSOR "hand.cur"
    201 WAVE   "data.bin"      (any other type name: custom data)
    7   RCDATA "table.bin"

Names are numbers 1..65535 or words; type and name words are upper-cased.
Paths are relative to the script; "//" starts a comment. What is stored is
what a resource compiler stores: a bitmap as its packed DIB (the file
without its 14-byte file header); an icon or cursor file as one RT_ICON or
RT_CURSOR resource per image (a cursor's with its hot spot, two WORDs, in
front) and an RT_GROUP_ICON or RT_GROUP_CURSOR directory under the script's
name; custom data as the file's bytes.

usage: rc_compile.py SCRIPT OUTPUT.cpp DEPFILE
"""
import os
import re
import struct
import sys

RT_CURSOR, RT_BITMAP, RT_ICON, RT_RCDATA, RT_GROUP_CURSOR, RT_GROUP_ICON = 1, 2, 3, 10, 12, 14
LINE = re.compile(r'^\s*(\S+)\s+(\S+)\s+"([^"]*)"\s*$')


class ScriptError(Exception):
    pass


def name_of(token, what, where):
    if token.isdigit():
        n = int(token)
        if not 1 <= n <= 65535:
            raise ScriptError(f'{where}: {what} {token} is not between 1 and 65535')
        return n
    if not re.fullmatch(r'[A-Za-z_][A-Za-z0-9_]*', token):
        raise ScriptError(f'{where}: {what} "{token}" is neither a number nor a word')
    return token.upper()


def icon_images(data, where, cursor):
    """The (entry fields, image bytes) of each image of an ICO or CUR file."""
    if len(data) < 6:
        raise ScriptError(f'{where}: too short for an icon file')
    reserved, kind, count = struct.unpack_from('<HHH', data, 0)
    if reserved != 0 or kind != (2 if cursor else 1) or count == 0:
        raise ScriptError(f'{where}: not {"a cursor" if cursor else "an icon"} file')
    if len(data) < 6 + 16 * count:
        raise ScriptError(f'{where}: directory runs past the end of the file')
    images = []
    for i in range(count):
        w, h, colors, _, planes, bits, size, offset = struct.unpack_from('<BBBBHHII', data, 6 + 16 * i)
        if offset + size > len(data) or size < 4:
            raise ScriptError(f'{where}: image {i} runs past the end of the file')
        images.append(((w, h, colors, planes, bits), data[offset:offset + size]))
    return images


def dib_bit_count(image):
    if len(image) >= 16 and struct.unpack_from('<I', image, 0)[0] >= 40:
        return struct.unpack_from('<H', image, 14)[0]
    return 0


def compile_script(script):
    base = os.path.dirname(os.path.abspath(script))
    entries = []   # (type, name, bytes)
    deps = []
    next_image_id = 1
    seen = set()

    def add(rtype, name, data, where):
        key = (rtype, name)
        if key in seen:
            raise ScriptError(f'{where}: {name} of this type is defined twice')
        seen.add(key)
        entries.append((rtype, name, data))

    with open(script, encoding='utf-8') as f:
        lines = f.read().splitlines()
    for number, raw in enumerate(lines, 1):
        where = f'{script}:{number}'
        line = raw.split('//', 1)[0].strip()
        if not line:
            continue
        m = LINE.match(line)
        if not m:
            raise ScriptError(f'{where}: expected NAME TYPE "file"')
        name = name_of(m.group(1), 'name', where)
        kind = m.group(2).upper()
        path = os.path.join(base, m.group(3))
        deps.append(path)
        try:
            with open(path, 'rb') as rf:
                data = rf.read()
        except OSError as e:
            raise ScriptError(f'{where}: cannot read {m.group(3)}: {e.strerror}')
        if kind == 'BITMAP':
            if len(data) < 18 or data[:2] != b'BM':
                raise ScriptError(f'{where}: {m.group(3)} is not a BMP file')
            add(RT_BITMAP, name, data[14:], where)
        elif kind in ('ICON', 'CURSOR'):
            cursor = kind == 'CURSOR'
            directory = struct.pack('<HHH', 0, 2 if cursor else 1, 0)
            count = 0
            for (w, h, colors, planes, bits), image in icon_images(data, where, cursor):
                image_id = next_image_id
                next_image_id += 1
                if cursor:
                    # The file's planes and bit count fields hold the hot spot.
                    stored = struct.pack('<HH', planes, bits) + image
                    depth = dib_bit_count(image)
                    directory += struct.pack('<HHHHIH', w or 256, 2 * (h or 256), 1, depth,
                                             len(stored), image_id)
                    add(RT_CURSOR, image_id, stored, where)
                else:
                    depth = bits or dib_bit_count(image)
                    directory += struct.pack('<BBBBHHIH', w, h, colors, 0, planes or 1, depth,
                                             len(image), image_id)
                    add(RT_ICON, image_id, image, where)
                count += 1
            directory = directory[:4] + struct.pack('<H', count) + directory[6:]
            add(RT_GROUP_CURSOR if cursor else RT_GROUP_ICON, name, directory, where)
        elif kind == 'RCDATA':
            add(RT_RCDATA, name, data, where)
        else:
            add(name_of(kind, 'type', where), name, data, where)
    return entries, deps


def c_name(v):
    return 'nullptr' if isinstance(v, int) else '"' + v + '"'


def c_id(v):
    return str(v) if isinstance(v, int) else '0'


def render(script, entries):
    out = [f'// Generated from {os.path.basename(script)} by cmake/rc_compile.py; do not edit.',
           '#include "platform/resource_table.h"', '', 'namespace {', '']
    for i, (_, _, data) in enumerate(entries):
        out.append(f'alignas(4) const unsigned char kData{i}[] = {{')
        for at in range(0, max(len(data), 1), 20):
            chunk = data[at:at + 20] if data else b'\0'
            out.append('    ' + ','.join(str(b) for b in chunk) + ',')
        out.append('};')
    out.append('')
    out.append('const pv::ResourceEntry kEntries[] = {')
    for i, (rtype, name, data) in enumerate(entries):
        out.append(f'    {{{c_id(rtype)}, {c_name(rtype)}, {c_id(name)}, {c_name(name)}, kData{i}, '
                   f'{len(data)}u}},')
    if not entries:
        out.append('    {0, nullptr, 0, nullptr, nullptr, 0u},')
    out.append('};')
    out.append('')
    count = len(entries)
    out.append(f'[[maybe_unused]] const bool kRegistered = (pv::RegisterResources(kEntries, {count}), true);')
    out.append('')
    out.append('}  // namespace')
    out.append('')
    return '\n'.join(out)


def main(argv):
    if len(argv) != 4:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    script, output, depfile = argv[1:]
    try:
        entries, deps = compile_script(script)
    except ScriptError as e:
        print(f'rc_compile: {e}', file=sys.stderr)
        return 1
    text = render(script, entries)
    try:
        with open(output, encoding='utf-8') as f:
            same = f.read() == text
    except OSError:
        same = False
    if not same:
        with open(output, 'w', encoding='utf-8') as f:
            f.write(text)
    with open(depfile, 'w', encoding='utf-8') as f:
        f.write(output.replace(' ', '\\ ') + ': ' +
                ' '.join(d.replace(' ', '\\ ') for d in [script] + deps) + '\n')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
