#!/usr/bin/python3
"""Draws the program's icon (a gold star on a violet disc) at 48, 32, 24 and 16 pixels and writes
the PNG files for the desktop and the window, and PelquinMagic.ico with each size twice: in 256
colours and in 32-bit colour. Run it again only to change the picture."""

import math
import struct
import zlib
from pathlib import Path

SIZES = (48, 32, 24, 16)
HERE = Path(__file__).resolve().parent
SUPERSAMPLE = 4


def star_contains(x, y, cx, cy, outer, inner):
    """Whether (x, y) lies inside a five-pointed star centred on (cx, cy)."""
    points = []
    for i in range(10):
        radius = outer if i % 2 == 0 else inner
        angle = -math.pi / 2 + i * math.pi / 5
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    inside = False
    j = len(points) - 1
    for i, (xi, yi) in enumerate(points):
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def pixel(size, px, py):
    """RGBA of one pixel: the colour averaged over the covered samples, alpha the coverage."""
    total = [0.0, 0.0, 0.0, 0.0]
    c = size / 2
    for sy in range(SUPERSAMPLE):
        for sx in range(SUPERSAMPLE):
            x = px + (sx + 0.5) / SUPERSAMPLE
            y = py + (sy + 0.5) / SUPERSAMPLE
            d = math.hypot(x - c, y - c)
            if star_contains(x, y, c, c * 1.04, c * 0.78, c * 0.33):
                colour = (255, 200, 40)
            elif d <= c * 0.96:
                shade = 1 - 0.35 * d / c
                colour = (int(120 * shade), int(60 * shade), int(190 * shade))
            else:
                continue
            for k in range(3):
                total[k] += colour[k]
            total[3] += 255
    samples = SUPERSAMPLE * SUPERSAMPLE
    covered = total[3] / 255
    if covered == 0:
        return (0, 0, 0, 0)
    return (round(total[0] / covered), round(total[1] / covered), round(total[2] / covered),
            round(total[3] / samples))


def image(size):
    return [[pixel(size, x, y) for x in range(size)] for y in range(size)]


def png(rows):
    size = len(rows)
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(
            ">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


PALETTE = [(r * 51, g * 51, b * 51) for r in range(6) for g in range(6) for b in range(6)]
PALETTE += [(v, v, v) for v in range(8, 256, 7)][: 256 - len(PALETTE)]
PALETTE += [(0, 0, 0)] * (256 - len(PALETTE))


def nearest(colour):
    return min(range(len(PALETTE)),
               key=lambda i: sum((a - b) ** 2 for a, b in zip(PALETTE[i], colour)))


def and_mask(rows):
    size = len(rows)
    stride = ((size + 31) // 32) * 4
    out = b""
    for row in reversed(rows):
        line = bytearray(stride)
        for x, p in enumerate(row):
            if p[3] < 128:
                line[x // 8] |= 0x80 >> (x % 8)
        out += bytes(line)
    return out


def dib(rows, bits):
    """A BMP image without its file header, the form icon resources store."""
    size = len(rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bits, 0, 0, 0, 0,
                         256 if bits == 8 else 0, 0)
    if bits == 32:
        pixels = b"".join(bytes((p[2], p[1], p[0], p[3])) for row in reversed(rows) for p in row)
        return header + pixels + and_mask(rows)
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    stride = (size + 3) // 4 * 4
    pixels = b"".join(bytes(nearest(p[:3]) if p[3] >= 128 else 0 for p in row).ljust(stride, b"\0")
                      for row in reversed(rows))
    return header + palette + pixels + and_mask(rows)


def ico(images):
    entries = []
    for size, rows in images:
        for bits in (8, 32):
            entries.append((size, bits, dib(rows, bits)))
    out = struct.pack("<HHH", 0, 1, len(entries))
    offset = 6 + 16 * len(entries)
    for size, bits, data in entries:
        # A colour count of 0 stands for 256 or more colours.
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, bits,
                           len(data), offset)
        offset += len(data)
    return out + b"".join(data for _, _, data in entries)


def main():
    images = [(size, image(size)) for size in SIZES]
    (HERE / "icons").mkdir(exist_ok=True)
    for size, rows in images:
        (HERE / "icons" / f"{size}.png").write_bytes(png(rows))
        # The window's own copy: bare RGBA rows, which need no image decoder at start-up.
        (HERE / "icons" / f"{size}.rgba").write_bytes(bytes(v for row in rows for p in row for v in p))
    (HERE / "PelquinMagic.ico").write_bytes(ico(images))


if __name__ == "__main__":
    main()
