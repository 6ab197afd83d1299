#!/usr/bin/python3
"""Draws the icon of the three-equations window, resources/topics/threem.png:

    python3 tools/make_threem_icon.py

A 32 x 32 picture: a yellow tile on red holding three rows of three small boxes, each
row closed by an equals sign, as the window's equations stand. Plain Python only (zlib
for the PNG), so it runs anywhere. The result is committed; the build never runs this.
"""

import os
import struct
import zlib

SIZE = 32
RED = (200, 0, 0, 255)
YELLOW = (255, 255, 0, 255)
WHITE = (255, 255, 255, 255)
BLUE = (128, 192, 255, 255)


def picture():
    px = [[RED for _ in range(SIZE)] for _ in range(SIZE)]

    def fill(x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(SIZE, y1)):
            for x in range(max(0, x0), min(SIZE, x1)):
                px[y][x] = colour

    # The title's rule across the top.
    fill(3, 3, 29, 5, BLUE)
    # Three equations: three coefficient boxes, an equals sign and the right side.
    for row in range(3):
        top = 8 + row * 8
        for col in range(3):
            left = 22 - col * 7
            fill(left, top, left + 5, top + 5, WHITE)
        fill(3, top, 7, top + 5, YELLOW)
        fill(8, top + 1, 10, top + 2, YELLOW)
        fill(8, top + 3, 10, top + 4, YELLOW)
    return px


def png(px):
    raw = b"".join(b"\x00" + b"".join(bytes(c) for c in row) for row in px)

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    target = os.path.join(root, "resources", "topics", "threem.png")
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "wb") as f:
        f.write(png(picture()))


if __name__ == "__main__":
    main()
