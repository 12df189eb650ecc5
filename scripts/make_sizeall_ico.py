#!/usr/bin/env python3
"""Draws the studio's size-all cursor picture (a four-way arrow) as a 32 x 32 ICO file."""
import struct, sys

N = 32
def inside(x, y):
    c = 15.5
    dx, dy = abs(x - c), abs(y - c)
    # shafts
    if (dx <= 1.0 and dy <= 12) or (dy <= 1.0 and dx <= 12):
        return True
    # heads: triangles at the four ends
    for ax, ay in ((x - c, y - c), (y - c, x - c)):
        d = abs(ax)
        if 8 <= d <= 14 and abs(ay) <= (14 - d) * 0.8:
            return True
    return False

def pixel(x, y):
    if inside(x, y):
        return (0, 0, 0, 255)
    for ox in (-1, 0, 1):
        for oy in (-1, 0, 1):
            if inside(x + ox, y + oy):
                return (255, 255, 255, 255)
    return (0, 0, 0, 0)

rows = []
for y in range(N - 1, -1, -1):  # bottom-up
    row = b''
    for x in range(N):
        r, g, b, a = pixel(x, y)
        row += bytes((b, g, r, a))
    rows.append(row)
xor = b''.join(rows)
andmask = b'\x00' * (4 * N)  # 32 px per row -> 4 bytes, all shown (alpha decides)
bih = struct.pack('<IiiHHIIiiII', 40, N, 2 * N, 1, 32, 0, len(xor) + len(andmask), 0, 0, 0, 0)
img = bih + xor + andmask
header = struct.pack('<HHH', 0, 1, 1)
entry = struct.pack('<BBBBHHII', N, N, 0, 0, 1, 32, len(img), 6 + 16)
with open(sys.argv[1], 'wb') as f:
    f.write(header + entry + img)
