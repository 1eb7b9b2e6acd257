#!/usr/bin/python3
"""Writes icon_pictures.py: the pictures of the icon table as XPM rows.

Most pictures are Tango icons (Debian `tango-icon-theme`, public domain),
some composed with a small badge; the rest (calendar views, ticks, crosses,
balloons, notes, task boxes, bells, arrows) are drawn here in the same style.
Needs python3-pil, tango-icon-theme and librsvg2-bin (for the 50 by 50 shell
icons, rendered from Tango's scalable pictures). The build does not run this:
icon_pictures.py is kept in the repository, and the build makes icon_data.h
from it with gen_icons.py.
Run:  /usr/bin/python3 draw_icons.py > icon_pictures.py
"""
import glob
import io
import subprocess
import sys

from PIL import Image, ImageDraw

TANGO = '/usr/share/icons/Tango'
SS = 4                      # supersampling of the drawn pictures

# Tango's palette.
BUTTER, BUTTER_D = (252, 233, 79), (196, 160, 0)
ORANGE, ORANGE_D = (252, 175, 62), (206, 92, 0)
CHOC, CHOC_D = (233, 185, 110), (143, 89, 2)
GREEN, GREEN_D = (138, 226, 52), (78, 154, 6)
BLUE, BLUE_D = (114, 159, 207), (32, 74, 135)
BLUE_M = (52, 101, 164)
PLUM, PLUM_D = (173, 127, 168), (92, 53, 102)
RED, RED_D = (239, 41, 41), (164, 0, 0)
ALU1, ALU2, ALU3, ALU4, ALU5, ALU6 = (238, 238, 236), (211, 215, 207), (186, 189, 182), (136, 138, 133), \
    (85, 87, 83), (46, 52, 54)
WHITE = (255, 255, 255)


def tango(name, size):
    """A Tango picture as RGBA, from its PNG of that size or its SVG."""
    if size in (16, 22, 24, 32):
        found = sorted(glob.glob('%s/%dx%d/*/%s.png' % (TANGO, size, size, name)))
        if found:
            return Image.open(found[0]).convert('RGBA')
    found = sorted(glob.glob('%s/scalable/*/%s.svg' % (TANGO, name)))
    if not found:
        raise SystemExit('no Tango picture %s' % name)
    png = subprocess.run(['rsvg-convert', '-w', str(size), '-h', str(size), found[0]], check=True,
                         capture_output=True).stdout
    return Image.open(io.BytesIO(png)).convert('RGBA')


def scaled(img, w, h=None):
    return img.resize((w, h or w), Image.LANCZOS)


def canvas(w, h):
    return Image.new('RGBA', (w, h), (0, 0, 0, 0))


def place(img, w, h, x=None, y=None):
    """img on a transparent w by h canvas, centred unless placed."""
    out = canvas(w, h)
    out.alpha_composite(img, ((w - img.width) // 2 if x is None else x, (h - img.height) // 2 if y is None else y))
    return out


def badge(base, small, corner='br'):
    out = base.copy()
    x = out.width - small.width if 'r' in corner else 0
    y = out.height - small.height if 'b' in corner else 0
    out.alpha_composite(small, (x, y))
    return out


class Pen:
    """Draws at SS times the size, then scales down: smooth edges at 16 pixels."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.img = canvas(w * SS, h * SS)
        self.d = ImageDraw.Draw(self.img)

    def _b(self, box):
        return [v * SS for v in box]

    def rect(self, box, fill=None, outline=None, width=1):
        self.d.rectangle(self._b(box), fill=fill, outline=outline, width=int(width * SS))

    def rrect(self, box, r, fill=None, outline=None, width=1):
        self.d.rounded_rectangle(self._b(box), r * SS, fill=fill, outline=outline, width=int(width * SS))

    def ellipse(self, box, fill=None, outline=None, width=1):
        self.d.ellipse(self._b(box), fill=fill, outline=outline, width=int(width * SS))

    def poly(self, pts, fill=None, outline=None):
        self.d.polygon([(x * SS, y * SS) for x, y in pts], fill=fill, outline=outline)

    def line(self, pts, fill, width=1):
        self.d.line([(x * SS, y * SS) for x, y in pts], fill=fill, width=int(width * SS), joint='curve')

    def done(self):
        return self.img.resize((self.w, self.h), Image.LANCZOS)


# ---- pictures drawn by us ---------------------------------------------------

def disc_mark(size, fill, dark, mark):
    p = Pen(size, size)
    s = size
    p.ellipse((0.5, 0.5, s - 0.5, s - 0.5), fill=fill, outline=dark, width=s / 16)
    if mark == 'tick':
        p.line([(s * .27, s * .52), (s * .44, s * .70), (s * .75, s * .32)], WHITE, s * .14)
    elif mark == 'cross':
        p.line([(s * .31, s * .31), (s * .69, s * .69)], WHITE, s * .14)
        p.line([(s * .69, s * .31), (s * .31, s * .69)], WHITE, s * .14)
    elif mark == 'dash':
        p.line([(s * .28, s * .5), (s * .72, s * .5)], WHITE, s * .14)
    return p.done()


def tick(w, h, colour=GREEN_D):
    p = Pen(w, h)
    p.line([(w * .12, h * .55), (w * .40, h * .82), (w * .88, h * .18)], colour, min(w, h) * .18)
    return p.done()


def cross(w, h, colour=RED_D):
    p = Pen(w, h)
    p.line([(w * .18, h * .18), (w * .82, h * .82)], colour, min(w, h) * .18)
    p.line([(w * .82, h * .18), (w * .18, h * .82)], colour, min(w, h) * .18)
    return p.done()


def grey_disc(w, h):
    p = Pen(w, h)
    d = min(w, h) - 2
    x, y = (w - d) / 2, (h - d) / 2
    p.ellipse((x, y, x + d, y + d), fill=ALU3, outline=ALU4, width=1)
    return p.done()


def ring(w, h):
    p = Pen(w, h)
    d = min(w, h) - 3
    x, y = (w - d) / 2, (h - d) / 2
    p.ellipse((x, y, x + d, y + d), outline=ALU4, width=1.5)
    p.line([(x + d * .3, y + d / 2), (x + d * .7, y + d / 2)], ALU4, 1.5)
    return p.done()


def star(size):
    import math
    p = Pen(size, size)
    c, r1, r2 = size / 2, size * .48, size * .2
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        r = r1 if k % 2 == 0 else r2
        pts.append((c + r * math.cos(a), c + .04 * size + r * math.sin(a)))
    p.poly(pts, fill=BUTTER_D)
    inner = [(c + (x - c) * .8, c + .04 * size + (y - c - .04 * size) * .8) for x, y in pts]
    p.poly(inner, fill=BUTTER)
    return p.done()


def balloons(size):
    s = size
    p = Pen(s, s)
    p.line([(s * .32, s * .62), (s * .45, s * .98)], ALU5, s / 22)
    p.line([(s * .70, s * .55), (s * .50, s * .98)], ALU5, s / 22)
    p.ellipse((s * .04, s * .10, s * .58, s * .64), fill=RED_D)
    p.ellipse((s * .08, s * .14, s * .54, s * .60), fill=RED)
    p.ellipse((s * .16, s * .20, s * .28, s * .34), fill=(255, 170, 170))
    p.ellipse((s * .44, s * .02, s * .96, s * .56), fill=BLUE_D)
    p.ellipse((s * .48, s * .06, s * .92, s * .52), fill=BLUE)
    p.ellipse((s * .56, s * .12, s * .68, s * .26), fill=(200, 220, 245))
    return p.done()


def note(w, h=None):
    h = h or w
    p = Pen(w, h)
    f = min(w, h) * .3
    p.poly([(.5, .5), (w - .5, .5), (w - .5, h - .5 - f), (w - .5 - f, h - .5), (.5, h - .5)], fill=BUTTER_D)
    p.poly([(1.3, 1.3), (w - 1.3, 1.3), (w - 1.3, h - 1.3 - f), (w - 1.3 - f, h - 1.3), (1.3, h - 1.3)],
           fill=BUTTER)
    p.poly([(w - .5, h - .5 - f), (w - .5 - f, h - .5 - f), (w - .5 - f, h - .5)], fill=BUTTER_D)
    n = max(2, int(h / 5))
    for k in range(n):
        y = h * (.28 + .6 * k / n)
        p.line([(w * .2, y), (w * (.78 if k < n - 1 else .5), y)], CHOC_D, max(.8, h / 20))
    return p.done()


def box(size, state):
    """A task's check box: 'done', 'open', 'late' or 'part'."""
    s = size
    p = Pen(s, s)
    p.rrect((s * .08, s * .16, s * .80, s * .88), s * .08, fill=WHITE, outline=ALU5, width=max(1, s / 16))
    if state == 'done':
        p.line([(s * .22, s * .52), (s * .42, s * .74), (s * .92, s * .10)], GREEN_D, s * .15)
    elif state == 'late':
        p.line([(s * .44, s * .30), (s * .44, s * .60)], RED_D, s * .14)
        p.ellipse((s * .37, s * .67, s * .51, s * .81), fill=RED_D)
    elif state == 'part':
        p.rect((s * .22, s * .44, s * .66, s * .60), fill=BLUE_M)
    return p.done()


def checklist(size):
    s = size
    p = Pen(s, s)
    p.rrect((s * .12, s * .08, s * .88, s * .96), s * .06, fill=WHITE, outline=ALU5, width=max(1, s / 16))
    p.rrect((s * .34, s * .02, s * .66, s * .14), s * .04, fill=ALU4)
    for k in range(3):
        y = s * (.26 + k * .23)
        p.rect((s * .22, y, s * .36, y + s * .14), fill=WHITE, outline=ALU5, width=max(.8, s / 24))
        if k < 2:
            p.line([(s * .22, y + s * .06), (s * .29, y + s * .13), (s * .40, y - s * .02)], GREEN_D, s * .07)
        p.line([(s * .44, y + s * .07), (s * .80, y + s * .07)], ALU4, max(.8, s / 18))
    return p.done()


def bell(size, colour=BUTTER, dark=BUTTER_D):
    s = size
    p = Pen(s, s)
    p.poly([(s * .50, s * .10), (s * .72, s * .22), (s * .78, s * .62), (s * .92, s * .78), (s * .08, s * .78),
            (s * .22, s * .62), (s * .28, s * .22)], fill=dark)
    p.poly([(s * .50, s * .16), (s * .67, s * .26), (s * .72, s * .63), (s * .82, s * .73), (s * .18, s * .73),
            (s * .28, s * .63), (s * .33, s * .26)], fill=colour)
    p.ellipse((s * .40, s * .74, s * .60, s * .94), fill=dark)
    p.ellipse((s * .44, s * .03, s * .56, s * .15), fill=dark)
    return p.done()


def calendar_view(size, view):
    """A calendar leaf showing the day, week or month view."""
    s = size
    p = Pen(s, s)
    p.rrect((s * .04, s * .08, s * .96, s * .96), s * .06, fill=WHITE, outline=ALU5, width=max(1, s / 16))
    p.rect((s * .04, s * .08, s * .96, s * .28), fill=BLUE_M)
    for x in (.3, .7):
        p.rect((s * (x - .04), s * .02, s * (x + .04), s * .16), fill=ALU5)
    x0, x1, y0, y1 = s * .14, s * .86, s * .36, s * .88
    if view == 'day':
        for k in range(4):
            y = y0 + (y1 - y0) * k / 4
            p.line([(x0, y), (x1, y)], ALU3, max(.7, s / 20))
        p.rect((x0 + s * .12, y0 + (y1 - y0) * .25, x1 - s * .04, y0 + (y1 - y0) * .70), fill=ORANGE,
               outline=ORANGE_D, width=max(.7, s / 24))
    elif view == 'week':
        n = 5
        cw = (x1 - x0) / n
        for k in range(n + 1):
            p.line([(x0 + cw * k, y0), (x0 + cw * k, y1)], ALU3, max(.7, s / 20))
        for k, (a, b) in enumerate(((.1, .5), (.4, .9), (.0, .35), (.55, 1), (.2, .6))):
            if k in (0, 2, 3):
                p.rect((x0 + cw * k + s * .02, y0 + (y1 - y0) * a, x0 + cw * (k + 1) - s * .02,
                        y0 + (y1 - y0) * b), fill=ORANGE)
    else:
        cols, rows = 7 if s >= 32 else 4, 5 if s >= 32 else 3
        cw, rh = (x1 - x0) / cols, (y1 - y0) / rows
        for r in range(rows):
            for c in range(cols):
                colour = RED if (r, c) == (1, 2) else ALU3
                p.rect((x0 + c * cw + s * .01, y0 + r * rh + s * .01, x0 + (c + 1) * cw - s * .03,
                        y0 + (r + 1) * rh - s * .03), fill=colour)
    return p.done()


def dates_list(size):
    s = size
    p = Pen(s, s)
    p.rect((s * .06, s * .06, s * .94, s * .94), fill=WHITE, outline=ALU5, width=1)
    for k in range(3):
        y = s * (.18 + k * .26)
        p.rect((s * .16, y, s * .36, y + s * .18), fill=RED)
        p.line([(s * .44, y + s * .09), (s * .84, y + s * .09)], ALU5, 1)
    return p.done()


def grid_restore(size):
    s = size
    p = Pen(s, s)
    p.rect((s * .06, s * .10, s * .94, s * .90), fill=WHITE, outline=ALU5, width=1)
    p.rect((s * .06, s * .10, s * .94, s * .30), fill=ALU3)
    for x in (.36, .65):
        p.line([(s * x, s * .10), (s * x, s * .90)], ALU4, 1)
    for y in (.5, .7):
        p.line([(s * .06, s * y), (s * .94, s * y)], ALU4, 1)
    return p.done()


def tray(size):
    s = size
    p = Pen(s, s)
    p.poly([(s * .02, s * .58), (s * .98, s * .58), (s * .90, s * .94), (s * .10, s * .94)], fill=CHOC_D)
    p.poly([(s * .08, s * .62), (s * .92, s * .62), (s * .86, s * .88), (s * .14, s * .88)], fill=CHOC)
    out = p.done()
    mail = tango('internet-mail', int(s * .76))
    out.alpha_composite(mail, ((s - mail.width) // 2, 0))
    front = Pen(s, s)
    front.rect((s * .10, s * .78, s * .90, s * .94), fill=CHOC_D)
    front.rect((s * .12, s * .80, s * .88, s * .92), fill=CHOC)
    out.alpha_composite(front.done())
    return out


def padlock(w, h):
    p = Pen(w, h)
    p.ellipse((w * .30, h * .04, w * .70, h * .70), outline=ALU5, width=max(1, h / 8))
    p.rrect((w * .20, h * .42, w * .80, h * .98), h * .08, fill=BUTTER_D)
    p.rrect((w * .25, h * .47, w * .75, h * .93), h * .06, fill=BUTTER)
    p.rect((w * .46, h * .58, w * .54, h * .82), fill=ALU5)
    return p.done()


def arrows(w, h, up, down):
    """Crisp triangles of one colour: more entries above, below or both."""
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    if up:
        d.polygon([(w // 2 - 1, 1), (w // 2, 1), (w - 3, 6), (2, 6)], fill=ALU6)
    if down:
        d.polygon([(2, h - 7), (w - 3, h - 7), (w // 2, h - 2), (w // 2 - 1, h - 2)], fill=ALU6)
    return img


def card(size):
    """An address-book entry: a card with a person on it."""
    s = size
    p = Pen(s, s)
    p.rrect((s * .03, s * .16, s * .97, s * .86), s * .08, fill=WHITE, outline=ALU5, width=max(1, s / 16))
    p.ellipse((s * .16, s * .28, s * .38, s * .50), fill=CHOC_D)
    p.poly([(s * .10, s * .78), (s * .14, s * .56), (s * .40, s * .56), (s * .44, s * .78)], fill=BLUE_M)
    for k, y in enumerate((.36, .52, .68)):
        p.line([(s * .52, s * y), (s * (.86 if k < 2 else .72), s * y)], ALU4, max(.8, s / 16))
    return p.done()


def info(size):
    p = Pen(size, size)
    s = size
    p.ellipse((.5, .5, s - .5, s - .5), fill=BLUE_M, outline=BLUE_D, width=s / 16)
    p.ellipse((s * .42, s * .18, s * .58, s * .34), fill=WHITE)
    p.rect((s * .43, s * .42, s * .57, s * .80), fill=WHITE)
    return p.done()


def sparkle(size):
    """Tango's 'new' mark: a small yellow glow."""
    p = Pen(size, size)
    p.ellipse((0, 0, size, size), fill=BUTTER + (150,))
    p.ellipse((size * .25, size * .25, size * .75, size * .75), fill=(255, 255, 200))
    return p.done()


def zzz(size):
    p = Pen(size, size)
    for k, (x, y, z) in enumerate(((.55, .02, .34), (.30, .36, .26), (.10, .64, .2))):
        a, b = size * x, size * y
        c = size * z
        p.line([(a, b), (a + c, b), (a, b + c), (a + c, b + c)], BLUE_D, max(1.2, size / 14))
    return p.done()


def plus_minus(size, plus):
    p = Pen(size, size)
    s = size
    p.ellipse((0, 0, s, s), fill=GREEN_D if plus else RED_D)
    p.line([(s * .22, s * .5), (s * .78, s * .5)], WHITE, s * .2)
    if plus:
        p.line([(s * .5, s * .22), (s * .5, s * .78)], WHITE, s * .2)
    return p.done()


def double_arrow(size, back):
    arrow = scaled(tango('go-previous' if back else 'go-next', 16), int(size * .75))
    out = canvas(size, size)
    if back:
        out.alpha_composite(arrow, (size - arrow.width, (size - arrow.height) // 2))
        out.alpha_composite(arrow, (0, (size - arrow.height) // 2))
    else:
        out.alpha_composite(arrow, (0, (size - arrow.height) // 2))
        out.alpha_composite(arrow, (size - arrow.width, (size - arrow.height) // 2))
    return out


def repeated(img):
    """A repeating entry: its picture with Tango's circling arrows."""
    return badge(img, scaled(tango('view-refresh', 16), img.height * 9 // 16 + 1))


def network(on):
    out = canvas(32, 16)
    out.alpha_composite(tango('network-server', 16), (0, 0))
    out.alpha_composite(tango('network-idle' if on else 'network-offline', 16), (16, 0))
    p = Pen(32, 16)
    if on:
        p.line([(10, 13), (20, 13)], GREEN_D, 1.5)
    return badge(out, p.done()) if on else out


def document(platform):
    doc = tango('text-x-generic', 32)
    if platform is None:
        return doc
    return badge(doc, tango(platform, 16))


# ---- the table: id -> picture ------------------------------------------------

def toolbar_states(pic, w, h):
    """(raised, normal, armed) of a tool-bar button: lit, plain, pressed in."""
    normal = place(pic, w, h)
    lit = normal.copy()
    px = lit.load()
    for y in range(h):
        for x in range(w):
            r, g, b, a = px[x, y]
            px[x, y] = (min(255, r + 28), min(255, g + 28), min(255, b + 28), a)
    pressed = place(pic, w, h, (w - pic.width) // 2 + 1, (h - pic.height) // 2 + 1)
    return lit, normal, pressed


def pictures():
    P = {}

    def tb(first, pic, w=18, h=16):
        P[first], P[first + 1], P[first + 2] = toolbar_states(pic, w, h)

    meeting16 = tango('appointment', 16)
    P[1041] = tango('system-users', 16)
    P[1042] = repeated(meeting16)
    P[1043] = tango('text-x-generic', 16)
    P[1044] = bell(16)
    P[1045] = place(disc_mark(15, GREEN_D, (60, 110, 4), 'tick'), 16, 16)
    P[1046] = place(disc_mark(15, RED_D, (120, 0, 0), 'cross'), 16, 16)
    P[1047] = tango('help-browser', 16)
    P[1048] = tango('mail-attachment', 16)
    P[1049] = tango('x-office-calendar', 16)
    P[1050] = ring(16, 16)
    P[1055] = badge(tango('x-office-calendar', 16), scaled(meeting16, 11))
    P[1058] = tango('go-next', 16)
    P[1059] = box(16, 'done')
    P[1060] = star(16)
    P[1061] = meeting16
    P[1062] = place(note(15), 16, 16)
    P[1063] = balloons(16)
    P[1067] = tango('dialog-warning', 16)
    P[1068] = box(16, 'late')
    P[1069] = box(16, 'part')
    P[1070] = box(16, 'open')
    P[1094] = place(repeated(star(12)), 16, 12)
    P[1095] = place(repeated(note(11, 12)), 16, 12)
    P[1096] = grey_disc(16, 12)
    P[1097] = place(padlock(12, 12), 16, 12)
    P[1080], P[1081], P[1082] = tango('appointment', 32), star(32), balloons(32)
    P[1083], P[1084] = place(note(30), 32, 32), checklist(32)
    P[196], P[197], P[198], P[199], P[200] = P[1080], P[1081], P[1082], P[1083], P[1084]
    tb(101, tango('mail-attachment', 16))
    tb(104, tango('x-office-calendar', 16), 16, 16)
    tb(108, tango('mail-forward', 16))
    tb(111, dates_list(16))
    tb(114, tango('go-previous', 16), 16, 16)
    tb(117, tango('go-next', 16), 16, 16)
    tb(120, calendar_view(16, 'day'))
    tb(123, tango('edit-delete', 16))
    tb(126, grid_restore(16))
    P[129] = tango('system-users', 16)
    tb(130, tray(16))
    tb(134, calendar_view(16, 'month'))
    tb(138, badge(star(15), sparkle(8), 'tr'))
    tb(141, tango('mail-message-new', 16))
    tb(144, tango('appointment-new', 16))
    tb(147, badge(note(14), sparkle(8), 'tr'))
    tb(150, badge(box(15, 'done'), sparkle(8), 'tr'))
    tb(154, tango('document-print', 16))
    tb(157, tango('go-home', 16))
    tb(160, tango('x-office-calendar', 16))
    tb(163, checklist(16))
    tb(166, calendar_view(16, 'week'))
    tb(169, double_arrow(16, True), 16, 16)
    tb(172, double_arrow(16, False), 16, 16)
    P[175] = tango('mail-attachment', 16)
    P[176] = tango('system-users', 16)
    P[177] = tango('document-properties', 16)
    P[178] = tango('edit-find', 16)
    P[179] = tango('system-search', 16)
    P[180] = tick(16, 16)
    P[181] = cross(16, 16)
    P[182] = tango('edit-clear', 16)
    P[183] = badge(tango('system-search', 16), plus_minus(8, True), 'tr')
    P[184] = badge(tango('system-search', 16), plus_minus(8, False), 'tr')
    P[185] = place(tango('x-office-address-book', 48), 50, 50)
    P[186] = place(tango('contact-new', 48), 50, 50)
    P[187] = place(tray(48), 50, 50)
    P[188] = place(checklist(48), 50, 50)
    P[189] = place(calendar_view(48, 'day'), 50, 50)
    P[190] = place(calendar_view(48, 'week'), 50, 50)
    P[191] = place(calendar_view(48, 'month'), 50, 50)
    P[192] = place(tango('system-users', 48), 50, 50)
    P[193] = place(bell(46), 50, 50)
    P[194] = place(tango('appointment-new', 48), 50, 50)
    P[195] = badge(scaled(tango('appointment', 32), 24), zzz(16), 'tr')
    P[195] = place(P[195], 32, 32)
    P[201] = tray(16)
    P[202], P[203] = network(True), network(False)
    P[204] = bell(16)
    P[205] = document('drive-harddisk')
    P[206] = document('computer')
    P[207] = document('utilities-terminal')
    P[208] = tango('x-office-document', 32)
    P[209] = document(None)
    P[210] = canvas(16, 16)
    P[211] = arrows(16, 16, False, True)
    P[212] = arrows(16, 16, True, False)
    P[213] = arrows(16, 16, True, True)
    P[216] = badge(tango('system-users', 16), scaled(tango('view-refresh', 16), 9))
    P[218] = tango('x-office-address-book', 16)
    P[222] = meeting16
    P[236] = tango('go-home', 16)
    P[237] = tango('network-server', 16)
    P[238] = info(16)
    P[1153] = card(16)
    P[2136] = badge(card(16), scaled(star(16), 9), 'tr')
    P[2137] = tick(16, 16)
    return P


# ---- XPM rows -----------------------------------------------------------------

CHARS = ('abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789#$%&*+,-./:;<=>@[]^_`{|}~')
MATTE = (200, 200, 200)       # edge pixels are blended on a mid grey


def xpm_rows(img):
    """XPM rows: up to 60 colours plus transparent, one or two characters a pixel."""
    w, h = img.size
    rgb = Image.new('RGB', (w, h), MATTE)
    solid = []
    for y in range(h):
        for x in range(w):
            r, g, b, a = img.getpixel((x, y))
            solid.append(a >= 110)
            if a:
                k = a / 255.0
                rgb.putpixel((x, y), tuple(int(c * k + m * (1 - k) + .5) for c, m in zip((r, g, b), MATTE)))
    q = rgb.quantize(colors=60, method=Image.MEDIANCUT, dither=Image.NONE)
    pal = q.getpalette()
    used = sorted({q.getpixel((x, y)) for y in range(h) for x in range(w) if solid[y * w + x]})
    cpp = 1 if len(used) < len(CHARS) else 2
    codes = {}
    for k, c in enumerate(used):
        codes[c] = CHARS[k] if cpp == 1 else CHARS[k // len(CHARS)] + CHARS[k % len(CHARS)]
    blank = ' ' * cpp
    rows = ['%d %d %d %d' % (w, h, len(used) + 1, cpp), '%s c None' % blank]
    for c in used:
        rows.append('%s c #%02X%02X%02X' % (codes[c], pal[3 * c], pal[3 * c + 1], pal[3 * c + 2]))
    for y in range(h):
        rows.append(''.join(codes[q.getpixel((x, y))] if solid[y * w + x] else blank for x in range(w)))
    return rows


def main():
    out = sys.stdout
    out.write('# Pictures of the icon table, written by draw_icons.py from Tango (public domain)\n')
    out.write('# and our own drawings; do not edit.\n')
    out.write('PICTURES = {\n')
    for icon_id, img in sorted(pictures().items()):
        out.write('    %d: [\n' % icon_id)
        for row in xpm_rows(img):
            out.write('        %r,\n' % row)
        out.write('    ],\n')
    out.write('}\n')


if __name__ == '__main__':
    main()
