#!/usr/bin/env python3
"""Writes icon_data.h: the built-in XPM images of the icon table.

The pictures come from icon_pictures.py (written by draw_icons.py from Tango
and our own drawings); the tool box's small marks are arrows and bars drawn
here; 214 is the logo and 215 the splash picture. The build runs this
(app/CMakeLists.txt); the header is not kept in the repository.
Run:  python3 gen_icons.py OUTPUT      (or with no argument, to standard output)
"""
import os
import sys

from icon_pictures import PICTURES

def rng(a, b):
    return list(range(a, b + 1))

# Icon ids in icon-index order.
ORDER = (rng(1041, 1050) + [1055] + rng(1058, 1063) + rng(1067, 1070) + rng(1094, 1097) +
         rng(1080, 1084) + rng(101, 106) + rng(108, 132) + [134, 135, 136] + rng(138, 152) +
         rng(154, 213) + [2136, 214, 215, 216, 218, 222] + rng(224, 235) + [1153, 236, 237, 2137, 238])
assert len(ORDER) == 162 and len(set(ORDER)) == 162

SIZES = {}
def size(ids, w, h):
    for i in ids:
        assert i not in SIZES, i
        SIZES[i] = (w, h)

size(rng(1041, 1050) + [1055] + rng(1058, 1063) + rng(1067, 1070) + rng(104, 106) + rng(114, 119) +
     [129] + rng(169, 184) + [201, 204] + rng(210, 213) + [216, 218, 222] + rng(236, 238) +
     [1153, 2136, 2137], 16, 16)
size(rng(101, 103) + rng(108, 113) + rng(120, 128) + rng(130, 132) + rng(134, 136) + rng(138, 152) +
     rng(154, 168), 18, 16)
size(rng(1094, 1097), 16, 12)
size(rng(1080, 1084) + rng(195, 200) + rng(205, 209), 32, 32)
size([202, 203], 32, 16)
size(rng(185, 194), 50, 50)
size([224, 225], 9, 2)
size([226, 227], 3, 8)
size([228, 229], 13, 8)
size([230, 231], 9, 8)
size([232, 233], 9, 7)
size([234, 235], 9, 3)
size([214], 364, 34)
size([215], 380, 215)
assert set(SIZES) == set(ORDER)

# 3x5 glyphs, rows top to bottom.
FONT = {
    '0': ["###", "#.#", "#.#", "#.#", "###"], '1': [".#.", "##.", ".#.", ".#.", "###"],
    '2': ["###", "..#", "###", "#..", "###"], '3': ["###", "..#", ".##", "..#", "###"],
    '4': ["#.#", "#.#", "###", "..#", "..#"], '5': ["###", "#..", "###", "..#", "###"],
    '6': ["###", "#..", "###", "#.#", "###"], '7': ["###", "..#", ".#.", ".#.", ".#."],
    '8': ["###", "#.#", "###", "#.#", "###"], '9': ["###", "#.#", "###", "..#", "###"],
    'A': [".#.", "#.#", "###", "#.#", "#.#"], 'C': ["###", "#..", "#..", "#..", "###"],
    'D': ["##.", "#.#", "#.#", "#.#", "##."], 'E': ["###", "#..", "##.", "#..", "###"],
    'H': ["#.#", "#.#", "###", "#.#", "#.#"], 'I': ["###", ".#.", ".#.", ".#.", "###"],
    'L': ["#..", "#..", "#..", "#..", "###"], 'N': ["#.#", "###", "###", "#.#", "#.#"],
    'R': ["##.", "#.#", "##.", "#.#", "#.#"], 'V': ["#.#", "#.#", "#.#", "#.#", ".#."],
    '.': ["...", "...", "...", "...", ".#."], ' ': ["...", "...", "...", "...", "..."],
}

class Canvas:
    def __init__(self, w, h, fill=' '):
        self.w, self.h = w, h
        self.px = [[fill] * w for _ in range(h)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, c)

    def text(self, s, x, y, c, scale=1):
        for ch in s:
            g = FONT[ch]
            for gy, row in enumerate(g):
                for gx, bit in enumerate(row):
                    if bit == '#':
                        self.rect(x + gx * scale, y + gy * scale, x + gx * scale + scale - 1,
                                  y + gy * scale + scale - 1, c)
            x += 4 * scale

def text_width(s, scale):
    return len(s) * 4 * scale - scale

def mark(icon_id, w, h):
    cv = Canvas(w, h)
    down = icon_id % 2 == 0
    if (w, h) == (9, 2):                        # bars: solid, dotted
        for x in range(w):
            if down or x % 2 == 0:
                cv.rect(x, 0, x, 1, 'k')
    elif (w, h) == (3, 8):                      # vertical bars: solid, dotted
        for y in range(h):
            if down or y % 2 == 0:
                cv.rect(0, y, 2, y, 'k')
    elif (w, h) == (13, 8):                     # arrows right, left
        cv.rect(2, 3, 8, 4, 'k') if down else cv.rect(4, 3, 10, 4, 'k')
        for i in range(4):
            xr = 9 + i if down else 3 - i
            cv.rect(xr, i, xr, h - 1 - i, 'k')
    elif (w, h) == (9, 8):                      # triangles down, up
        for i in range(5):
            y = 1 + i if down else 6 - i
            cv.rect(i, y, w - 1 - i, y, 'k')
    elif (w, h) == (9, 7):                      # check, cross
        if down:
            for (x, y) in ((0, 3), (1, 4), (2, 5), (3, 6), (4, 5), (5, 4), (6, 3), (7, 2), (8, 1)):
                cv.rect(x, y - 1, x, y, 'k')
        else:
            for i in range(7):
                cv.set(1 + i, i, 'k')
                cv.set(7 - i, i, 'k')
    elif (w, h) == (9, 3):                      # lines: solid, dashed
        for x in range(w):
            if down or x % 3 != 2:
                cv.rect(x, 1, x, 1, 'k')
    return cv, {'k': '#000000'}

def logo(w, h):
    cv = Canvas(w, h, 'b')
    s = "HARVELIN CALENDAR"
    scale = 5
    tw = text_width(s, scale)
    cv.text(s, (w - tw) // 2 + 2, (h - 5 * scale) // 2 + 2, 's', scale)   # shadow
    cv.text(s, (w - tw) // 2, (h - 5 * scale) // 2, 't', scale)
    cv.rect(0, h - 2, w - 1, h - 1, 't')
    return cv, {'b': '#FFFFFF', 't': '#20408F', 's': '#A0B0D0'}

def splash(w, h):
    cv = Canvas(w, h, 'b')
    for y in range(h):                          # bands of two blues
        if (y // 12) % 2:
            cv.rect(0, y, w - 1, y, 'c')
    cv.rect(0, 0, w - 1, 1, 't')
    cv.rect(0, h - 2, w - 1, h - 1, 't')
    cv.text("HARVELIN", 18, 40, 't', 6)
    cv.text("CALENDAR", 18, 86, 't', 6)
    cv.text("4.5.2", 18, 140, 'r', 4)
    gx, gy, cw, ch = 226, 40, 20, 22            # a month grid
    cv.rect(gx, gy - 12, gx + 7 * cw, gy - 1, 'r')
    for r in range(6):
        for c in range(7):
            x, y = gx + c * cw, gy + r * ch
            cv.rect(x, y, x + cw, y, 'k')
            cv.rect(x, y, x, y + ch, 'k')
            cv.rect(x + 1, y + 1, x + cw - 1, y + ch - 1, 'w')
            day = r * 7 + c - 2
            if 1 <= day <= 31:
                cv.text(str(day), x + 2, y + 2, 'k', 1)
    cv.rect(gx, gy + 6 * ch, gx + 7 * cw, gy + 6 * ch, 'k')
    cv.rect(gx + 7 * cw, gy, gx + 7 * cw, gy + 6 * ch, 'k')
    x, y = gx + 3 * cw, gy + 2 * ch             # today
    cv.rect(x + 1, y + 1, x + cw - 1, y + ch - 1, 'r')
    cv.text("17", x + 2, y + 2, 'w', 1)
    return cv, {'b': '#D8E4F4', 'c': '#C8D8EE', 't': '#20408F', 'r': '#C03030', 'k': '#000000',
                'w': '#FFFFFF'}

def picture(icon_id):
    w, h = SIZES[icon_id]
    if icon_id == 214:
        return logo(w, h)
    if icon_id == 215:
        return splash(w, h)
    return mark(icon_id, w, h)

def xpm(icon_id):
    if icon_id in PICTURES:
        rows = PICTURES[icon_id]
        assert rows[0].split()[:2] == [str(v) for v in SIZES[icon_id]], icon_id
        return ['"%s"' % r for r in rows]
    cv, colours = picture(icon_id)
    used = sorted({c for row in cv.px for c in row})
    lines = ['"%d %d %d 1"' % (cv.w, cv.h, len(used))]
    for c in used:
        lines.append('"%s c %s"' % (c, 'None' if c == ' ' else colours[c]))
    for row in cv.px:
        lines.append('"%s"' % ''.join(row))
    return lines

def write(out):
    out.write("/* Built-in icon images, written by gen_icons.py; do not edit. */\n")
    out.write("#ifndef ICON_DATA_H\n#define ICON_DATA_H\n\nnamespace icon_data {\n\n")
    for i in ORDER:
        out.write("const char *const icon_%d[] = {\n" % i)
        out.write(",\n".join("  " + l for l in xpm(i)))
        out.write("};\n\n")
    out.write("const unsigned short kIds[%d] = {\n" % len(ORDER))
    for k in range(0, len(ORDER), 10):
        out.write("  " + ", ".join(str(i) for i in ORDER[k:k + 10]) + ",\n")
    out.write("};\n\n")
    out.write("const char *const *const kImages[%d] = {\n" % len(ORDER))
    for k in range(0, len(ORDER), 6):
        out.write("  " + ", ".join("icon_%d" % i for i in ORDER[k:k + 6]) + ",\n")
    out.write("};\n\n")
    out.write("const unsigned short kSizes[%d][2] = {\n" % len(ORDER))
    for k in range(0, len(ORDER), 8):
        out.write("  " + ", ".join("{%d, %d}" % SIZES[i] for i in ORDER[k:k + 8]) + ",\n")
    out.write("};\n\n}  // namespace icon_data\n\n#endif\n")

def main():
    if len(sys.argv) < 2:
        write(sys.stdout)
        return
    # Written beside the target and renamed over it: never half a header.
    path = sys.argv[1]
    tmp = path + ".tmp"
    with open(tmp, "w") as out:
        write(out)
    os.replace(tmp, path)

if __name__ == "__main__":
    main()
