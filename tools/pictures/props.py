"""Prop, companion, skill-fragment and skill-star icons."""

from svgkit import (Svg, INK, GOLD, GOLD_LIGHT, GOLD_DARK, CINNABAR, CINNABAR_LIGHT, CINNABAR_DARK, JADE,
                    JADE_LIGHT, JADE_DARK, TEAL, TEAL_LIGHT, PAPER, PAPER_DARK, INDIGO, ring_points, star_points)
from equipment import gem, highlight, rays, rivets

RED = (CINNABAR_LIGHT, CINNABAR, CINNABAR_DARK)
BLUE = ("#9cc8f4", "#3f74c4", "#1f3b78")
GREEN = (JADE_LIGHT, JADE, JADE_DARK)
AMBER = (GOLD_LIGHT, GOLD, GOLD_DARK)
VIOLET = ("#d8b8f4", "#8a56c4", "#4a2878")
AQUA = ("#b8f4ec", "#3fb6b0", "#1c6a68")
COLOURS = {"red": RED, "blue": BLUE, "green": GREEN, "amber": AMBER, "violet": VIOLET, "aqua": AQUA}


def ball(s, c):
    return s.radial([(0, "#ffffff"), (0.25, c[0]), (0.7, c[1]), (1, c[2])], 0.35, 0.3, 0.75)


def vgrad(s, c):
    return s.linear([(0, c[0]), (0.5, c[1]), (1, c[2])], 0.2, 0, 0.8, 1)


# -- glyphs: small marks set on pills, tickets and fragments -----------------

def glyph(s, kind, cx, cy, r, colour=PAPER):
    k = r / 10.0
    def p(d):
        return d
    s.begin("translate(%.1f %.1f) scale(%.2f)" % (cx, cy, k))
    sw = 2.2 / k
    if kind == "sword":
        s.path("M-2 6 L-2 -7 L0 -10 L2 -7 L2 6 Z M-6 5 H6 M0 6 V10", colour, stroke=INK, sw=sw)
    elif kind == "shield":
        s.path("M0 -9 L8 -6 C8 2 5 7 0 10 C-5 7 -8 2 -8 -6 Z", colour, stroke=INK, sw=sw)
    elif kind == "heart":
        s.path("M0 9 C-6 4 -10 0 -10 -4 C-10 -8 -6 -10 -3 -9 C-1 -8 0 -6 0 -5 C0 -6 1 -8 3 -9 "
               "C6 -10 10 -8 10 -4 C10 0 6 4 0 9 Z", colour, stroke=INK, sw=sw)
    elif kind == "drop":
        s.path("M0 -10 C5 -3 8 1 8 4 C8 8 4 10 0 10 C-4 10 -8 8 -8 4 C-8 1 -5 -3 0 -10 Z", colour, stroke=INK, sw=sw)
    elif kind == "crack":
        s.path("M0 -9 L8 -6 C8 2 5 7 0 10 C-5 7 -8 2 -8 -6 Z", colour, stroke=INK, sw=sw)
        s.path("M1 -8 L-2 -2 L2 1 L-1 8", None, stroke=INK, sw=sw)
    elif kind == "spiral":
        s.path("M0 0 C2 -1 2 -4 0 -4 C-3 -4 -4 0 -3 2 C-1 6 5 5 6 1 C7 -4 3 -8 -1 -8 C-6 -8 -9 -3 -8 2",
               None, stroke=colour, sw=sw * 1.2)
    elif kind == "flame_up":
        s.path("M0 -10 C4 -4 8 -1 8 4 C8 8 4 10 0 10 C-4 10 -8 8 -8 4 C-8 0 -5 -1 -4 -5 C-2 -3 -1 -2 0 -10 Z",
               colour, stroke=INK, sw=sw)
        s.path("M0 6 V-3 M-3 0 L0 -3 L3 0", None, stroke=INK, sw=sw * 0.8)
    elif kind == "flame_down":
        s.path("M0 -10 C4 -4 8 -1 8 4 C8 8 4 10 0 10 C-4 10 -8 8 -8 4 C-8 0 -5 -1 -4 -5 C-2 -3 -1 -2 0 -10 Z",
               colour, stroke=INK, sw=sw)
        s.path("M0 -3 V6 M-3 3 L0 6 L3 3", None, stroke=INK, sw=sw * 0.8)
    elif kind == "star":
        s.poly(star_points(0, 0, 10, 4.4), colour, stroke=INK, sw=sw)
    elif kind == "gate":
        s.path("M-9 9 V-2 C-9 -8 -5 -10 0 -10 C5 -10 9 -8 9 -2 V9 H4 V0 C4 -3 2 -5 0 -5 C-2 -5 -4 -3 -4 0 V9 Z",
               colour, stroke=INK, sw=sw)
    elif kind == "mask":
        s.path("M-9 -8 L-5 -4 H5 L9 -8 L9 2 C9 7 4 10 0 10 C-4 10 -9 7 -9 2 Z", colour, stroke=INK, sw=sw)
        s.path("M-6 0 L-2 2 M6 0 L2 2", None, stroke=INK, sw=sw)
    elif kind == "exp":  # rising arrow
        s.path("M0 -10 L9 0 H4 V10 H-4 V0 H-9 Z", colour, stroke=INK, sw=sw)
    s.end()


# -- props -------------------------------------------------------------------

def stone(s):
    s.path("M10 40 L18 20 L34 12 L50 18 L56 36 L46 52 L24 54 Z", vgrad(s, ("#b4c2d6", "#6c7c96", "#3b455e")))
    s.path("M18 20 L30 30 L34 12 M30 30 L46 52 M30 30 L10 40 M30 30 L56 36", None, stroke="#3b455e", sw=1.6)
    highlight(s, "M19 22 L29 29 L14 38 Z", 0.5)
    s.poly(star_points(44, 24, 7, 2, 4), GOLD_LIGHT, stroke=None)
    s.poly(star_points(22, 44, 4, 1.2, 4), GOLD_LIGHT, stroke=None)


def scale_(s):
    s.path("M32 6 C46 14 54 28 52 42 C50 52 42 58 32 60 C22 58 14 52 12 42 C10 28 18 14 32 6 Z",
           s.radial([(0, "#c8fff0"), (0.5, TEAL_LIGHT), (1, TEAL)], 0.4, 0.3, 0.8))
    for d in ("M18 30 C26 36 38 36 46 30", "M16 42 C26 48 38 48 48 42", "M32 10 V58"):
        s.path(d, None, stroke=TEAL, sw=2)
    highlight(s, "M22 20 C26 14 30 11 32 10 C28 16 25 22 24 30 Z", 0.55)
    s.path("M32 6 C46 14 54 28 52 42", None, stroke=GOLD, sw=2)


def crystal(s):
    s.path("M32 4 L46 20 L40 58 L24 58 L18 20 Z", vgrad(s, ("#f0e0ff", "#a070e0", "#4c2a8c")))
    s.path("M18 20 L32 26 L46 20 M32 26 L32 58 M32 4 L32 26", None, stroke="#4c2a8c", sw=1.6)
    s.path("M12 38 L18 30 L24 40 L20 58 L14 58 Z", vgrad(s, ("#e8f6ff", "#70a8e0", "#2a4c8c")))
    s.path("M52 36 L46 30 L42 42 L44 58 L50 58 Z", vgrad(s, ("#e8f6ff", "#70a8e0", "#2a4c8c")))
    highlight(s, "M22 21 L31 25 L30 50 L25 52 Z", 0.45)
    s.poly(star_points(44, 12, 6, 1.6, 4), "#ffffff", stroke=None)


def pill(s, colour, mark, grade):
    """A pill (dan) of the three sizes; the largest rests on a cloud."""
    c = COLOURS[colour]
    if grade >= 2:
        s.path("M8 50 C4 44 10 38 16 42 C16 34 26 32 30 38 C34 32 44 32 46 40 C52 36 60 42 56 50 Z",
               s.linear([(0, "#ffffff"), (1, PAPER_DARK)]))
    r = [14, 17, 19][grade]
    cy = 34 if grade < 2 else 30
    if grade >= 1:
        for p in ring_points(32, cy, r + 6, 8, rot=-90):
            s.circle(p[0], p[1], 1.8, GOLD_LIGHT, stroke=None)
    s.circle(32, cy, r, ball(s, c))
    glyph(s, mark, 32, cy + 1, r * 0.55, colour=GOLD_LIGHT if grade >= 1 else PAPER)


def book(s, colour, grade):
    """Experience scroll or book: more gold and a glow as it grows."""
    c = COLOURS[colour]
    if grade == 0:  # a rolled scroll
        s.rect(12, 18, 40, 28, s.linear([(0, PAPER), (1, PAPER_DARK)]), rx=2)
        for y in (25, 31, 37):
            s.path("M18 %d H46" % y, None, stroke="#8a7a5a", sw=1.6)
        s.rect(8, 14, 6, 36, vgrad(s, c), rx=3)
        s.rect(50, 14, 6, 36, vgrad(s, c), rx=3)
        glyph(s, "exp", 32, 31, 7, GOLD)
        return
    if grade == 2:
        rays(s, 32, 32, 18, 30)
    s.path("M10 14 L30 10 V54 L10 58 Z", vgrad(s, c))
    s.path("M54 14 L34 10 V54 L54 58 Z", vgrad(s, c))
    s.path("M14 16 L30 13 V50 L14 54 Z", s.linear([(0, PAPER), (1, PAPER_DARK)]), sw=1.6)
    s.path("M50 16 L34 13 V50 L50 54 Z", s.linear([(0, PAPER), (1, PAPER_DARK)]), sw=1.6)
    s.rect(29, 9, 6, 47, s.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)]), rx=2)
    glyph(s, "exp", 22, 33, 6.5, GOLD)
    glyph(s, "exp", 42, 33, 6.5, GOLD)
    if grade == 2:
        rivets(s, [(12, 16), (52, 16), (12, 56), (52, 56)], 2)


def fruit(s, grade):
    """Spirit peach: one, two or three on a branch."""
    count = grade + 1
    s.path("M14 16 C24 10 40 10 52 16", None, stroke="#6a4326", sw=4)
    places = {1: [(32, 36)], 2: [(22, 36), (42, 38)], 3: [(18, 38), (46, 38), (32, 44)]}[count]
    r = {1: 16, 2: 13, 3: 12}[count]
    for x, y in places:
        s.path("M%d %d C%d %d %d %d %d %d" % (x, y - r, x + 2, y - r - 6, x + 8, y - r - 8, x + 12, y - r - 6),
               None, stroke="#6a4326", sw=2.5)
        s.path("M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" % (
            x, y - r, x + r * 1.1, y - r, x + r, y + r * 0.6, x, y + r, x - r, y + r * 0.6, x - r * 1.1, y - r,
            x, y - r), s.radial([(0, "#fff0e0"), (0.4, "#ffb0a0"), (1, CINNABAR)], 0.35, 0.35, 0.8))
        s.path("M%d %d Q%d %d %d %d" % (x, y - r + 2, x + 3, y, x, y + r - 2), None, stroke=CINNABAR_DARK, sw=1.4)
        s.path("M%d %d C%d %d %d %d %d %d Z" % (x, y - r, x - 10, y - r - 10, x - 14, y - r, x - 4, y - r + 2),
               vgrad(s, GREEN), sw=1.8)


def token(s):
    """A jade tally with a gold cord."""
    s.path("M22 6 C28 2 36 2 42 6", None, stroke=CINNABAR, sw=3)
    s.path("M18 12 H46 L50 18 V52 L44 58 H20 L14 52 V18 Z", vgrad(s, GREEN))
    s.path("M20 17 H44 V51 H20 Z", None, stroke=JADE_DARK, sw=2)
    glyph(s, "star", 32, 34, 9, GOLD_LIGHT)
    highlight(s, "M18 16 H24 L20 50 H18 Z", 0.4)


def ticket(s, colour, mark):
    c = COLOURS[colour]
    s.path("M8 16 H56 V26 C52 26 50 29 50 32 C50 35 52 38 56 38 V48 H8 V38 C12 38 14 35 14 32 "
           "C14 29 12 26 8 26 Z", vgrad(s, c))
    s.path("M20 19 V45", None, stroke=PAPER, sw=1.8, opacity=0.7)
    s.path("M12 20 H52 M12 44 H52", None, stroke=GOLD_LIGHT, sw=1.5, opacity=0.8)
    glyph(s, mark, 36, 32, 10, PAPER if colour != "amber" else CINNABAR)
    highlight(s, "M10 18 H54 V22 H10 Z", 0.3)


def potion(s, colour, shape):
    c = COLOURS[colour]
    liquid = s.radial([(0, "#ffffff"), (0.3, c[0]), (0.75, c[1]), (1, c[2])], 0.4, 0.45, 0.7)
    if shape == 0:  # round flask
        s.rect(27, 8, 10, 14, s.linear([(0, "#e8f4f4"), (1, "#9ab0b8")]), rx=2)
        s.circle(32, 40, 18, liquid)
        s.path("M15 38 C20 34 26 40 32 36 C38 32 44 38 49 36", None, stroke="#ffffff", sw=1.5, opacity=0.7)
        s.rect(25, 5, 14, 6, s.linear([(0, "#c99462"), (1, "#6b4125")]), rx=2)
        highlight(s, "M20 32 C22 27 26 24 30 23 C27 27 24 31 23 36 Z", 0.7)
    elif shape == 1:  # tall vial
        s.path("M24 12 H40 V18 L44 24 V54 C44 58 40 60 32 60 C24 60 20 58 20 54 V24 L24 18 Z", liquid)
        s.rect(22, 5, 20, 8, s.linear([(0, "#c99462"), (1, "#6b4125")]), rx=2)
        highlight(s, "M24 26 H28 V54 H24 Z", 0.6)
        s.path("M20 34 H44", None, stroke=GOLD, sw=2)
    else:  # gourd
        s.circle(32, 22, 10, liquid)
        s.circle(32, 44, 16, liquid)
        s.path("M24 31 C28 33 36 33 40 31", None, stroke=GOLD, sw=3)
        s.rect(28, 6, 8, 7, s.linear([(0, "#c99462"), (1, "#6b4125")]), rx=2)
        highlight(s, "M21 42 C22 36 25 33 28 32 C26 36 25 40 25 45 Z", 0.6)
        s.path("M36 30 C44 30 48 34 46 40", None, stroke=CINNABAR, sw=2)


def chest(s, gold):
    body = vgrad(s, AMBER) if gold else s.linear([(0, "#c99462"), (0.5, "#9a6538"), (1, "#5e3a1e")])
    band = s.linear([(0, CINNABAR_LIGHT), (1, CINNABAR_DARK)]) if gold else s.linear([(0, "#b8c0cc"), (1, "#5c6678")])
    if gold:
        rays(s, 32, 30, 20, 31)
    s.path("M8 28 C8 16 16 10 32 10 C48 10 56 16 56 28 Z", body)
    s.rect(8, 28, 48, 26, body)
    for x in (16, 44):
        s.rect(x - 3, 11 if x else 0, 6, 43, band, sw=2)
    s.path("M8 28 H56", None, stroke=INK, sw=2.5)
    s.rect(27, 24, 10, 12, s.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)]) if not gold else vgrad(s, RED), rx=2)
    s.circle(32, 30, 2, INK, stroke=None)
    highlight(s, "M12 26 C12 19 17 14 26 13 C20 17 16 21 16 26 Z", 0.45)
    if gold:
        gem(s, 32, 45, 4, 4)


def rebirth(s):
    rays(s, 32, 34, 16, 30)
    s.path("M8 52 C4 46 10 40 16 44 C16 36 26 34 30 40 C34 34 44 34 46 42 C52 38 60 44 56 52 Z",
           s.linear([(0, "#ffffff"), (1, PAPER_DARK)]))
    s.path("M32 6 C40 14 46 20 46 30 C46 38 40 44 32 44 C24 44 18 38 18 30 C18 20 24 14 32 6 Z",
           s.radial([(0, "#ffffff"), (0.3, GOLD_LIGHT), (0.75, CINNABAR_LIGHT), (1, CINNABAR)], 0.4, 0.5, 0.7))
    s.circle(32, 32, 9, ball(s, AMBER))
    glyph(s, "star", 32, 32, 5, CINNABAR)


def soul_lamp(s):
    s.path("M32 4 C36 10 40 12 40 18 C40 22 36 24 32 24 C28 24 24 22 24 18 C24 12 28 10 32 4 Z",
           s.radial([(0, "#ffffff"), (0.4, CINNABAR_LIGHT), (1, CINNABAR)], 0.5, 0.6, 0.6))
    s.path("M16 26 H48 L44 46 H20 Z", vgrad(s, AMBER))
    s.path("M18 46 H46 L50 54 H14 Z", s.linear([(0, GOLD), (1, GOLD_DARK)]))
    s.path("M22 32 H42", None, stroke=GOLD_DARK, sw=2)
    gem(s, 32, 38, 3.5, 4)


PROPS = {
    1: (stone,), 17: (scale_,), 18: (crystal,), 20: (token,),
    2: (pill, "red", "sword", 0), 3: (pill, "red", "sword", 1), 4: (pill, "red", "sword", 2),
    5: (pill, "blue", "shield", 0), 6: (pill, "blue", "shield", 1), 7: (pill, "blue", "shield", 2),
    8: (pill, "green", "heart", 0), 9: (pill, "green", "heart", 1), 10: (pill, "green", "heart", 2),
    11: (book, "amber", 0), 12: (book, "aqua", 1), 13: (book, "red", 2),
    14: (fruit, 0), 15: (fruit, 1), 16: (fruit, 2),
    21: (ticket, "aqua", "gate"), 30: (ticket, "red", "mask"), 34: (ticket, "amber", "star"),
    22: (potion, "red", 0), 23: (potion, "blue", 1), 24: (potion, "green", 2),
    25: (potion, "amber", 0), 26: (potion, "violet", 1), 27: (potion, "aqua", 2),
    28: (chest, False), 29: (chest, True), 31: (soul_lamp,), 32: (rebirth,),
}


# -- companions: three small spirits, four grades each -------------------------

def companion(s, kind, grade):
    gold = s.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)])
    if grade >= 3:
        rays(s, 32, 34, 18, 31)
    if grade >= 2:
        s.ellipse(32, 10, 12, 3.5, None, stroke=GOLD_LIGHT, sw=2.5)
    if kind == 1:  # lantern wisp: a flame with a face
        body = s.radial([(0, "#fffbe0"), (0.45, "#ffd070"), (1, "#e0702a")], 0.5, 0.6, 0.6)
        s.path("M32 6 C36 16 50 22 50 40 C50 52 42 58 32 58 C22 58 14 52 14 40 C14 30 20 26 22 18 "
               "C26 22 28 26 28 30 C30 22 30 14 32 6 Z", body)
        eye_y = 42
    elif kind == 2:  # jade rabbit
        body = s.radial([(0, "#ffffff"), (0.5, "#e6f4ee"), (1, "#9cc8b8")], 0.4, 0.35, 0.75)
        for x, a in ((24, -12), (40, 12)):
            s.path("M%d 30 C%d 20 %d 8 %d 6 C%d 8 %d 20 %d 30 Z" % (x - 5, x - 6 + a // 4, x - 3 + a // 3, x + a // 4,
                                                                   x + 3 + a // 3, x + 6 + a // 4, x + 5), body)
            s.path("M%d 26 C%d 18 %d 12 %d 10" % (x, x, x + a // 6, x + a // 4), None, stroke="#f0a0a8", sw=2.5)
        s.ellipse(32, 42, 18, 16, body)
        eye_y = 40
    else:  # koi dragonlet
        body = s.radial([(0, "#fff0e0"), (0.5, CINNABAR_LIGHT), (1, CINNABAR)], 0.4, 0.35, 0.75)
        s.path("M46 44 C54 40 58 46 60 54 C54 52 50 54 46 56 C48 52 48 48 46 44 Z", body)
        s.path("M20 18 C26 12 38 12 44 20 C50 28 50 40 44 48 C38 56 26 56 20 48 C14 40 14 26 20 18 Z", body)
        for x in (24, 40):
            s.path("M%d 18 C%d 10 %d 6 %d 4" % (x, x - 2 if x < 32 else x + 2, x - 6 if x < 32 else x + 6,
                                               x - 8 if x < 32 else x + 8), None, stroke=GOLD, sw=2.5)
        s.path("M22 44 C28 48 36 48 42 44", None, stroke=GOLD_LIGHT, sw=2)
        eye_y = 32
    # face
    for x in (26, 38):
        s.ellipse(x, eye_y, 2.6, 3.4, INK, stroke=None)
        s.circle(x + 0.9, eye_y - 1.2, 1, "#ffffff", stroke=None)
    s.path("M29 %d Q32 %d 35 %d" % (eye_y + 6, eye_y + 8, eye_y + 6), None, stroke=INK, sw=1.8)
    s.ellipse(21, eye_y + 5, 3, 1.8, "#f48c8c", stroke=None, opacity=0.6)
    s.ellipse(43, eye_y + 5, 3, 1.8, "#f48c8c", stroke=None, opacity=0.6)
    if grade >= 1:  # a bell on a cord
        y = {1: 54, 2: 54, 3: 50}[kind]
        s.path("M22 %d C28 %d 36 %d 42 %d" % (y - 3, y + 1, y + 1, y - 3), None, stroke=CINNABAR, sw=2.5)
        s.circle(32, y + 2, 3.6, gold, sw=1.6)
    if grade >= 3:
        s.path("M24 %d L26 %d L29 %d L32 %d L35 %d L38 %d L40 %d Z" % (
            eye_y - 12, eye_y - 20, eye_y - 15, eye_y - 22, eye_y - 15, eye_y - 20, eye_y - 12), gold, sw=1.8)
        gem(s, 32, eye_y - 14, 2, 4)


# -- skill fragments -------------------------------------------------------------

FRAGMENT_FAMILIES = [  # first id, count, colour, glyph
    (901, 3, "red", "sword"), (904, 3, "violet", "drop"), (907, 3, "blue", "crack"),
    (910, 1, "amber", "spiral"), (911, 3, "aqua", "flame_up"), (914, 3, "green", "flame_down"),
]


def fragment(s, colour, mark, grade):
    c = COLOURS[colour]
    if grade >= 2:
        rays(s, 32, 32, 18, 30)
    shard = "M30 6 L46 16 L52 38 L36 58 L16 50 L12 24 Z"
    if grade >= 1:  # a second, smaller shard behind
        s.path("M44 8 L56 16 L58 30 L50 34 L44 20 Z", vgrad(s, c), sw=2)
    s.path(shard, vgrad(s, c))
    s.path("M30 6 L30 30 L52 38 M30 30 L16 50 M30 30 L12 24", None, stroke=c[2], sw=1.4)
    highlight(s, "M29 9 L29 29 L14 25 Z", 0.35)
    glyph(s, mark, 31, 33, 11, GOLD_LIGHT if grade else PAPER)
    if grade >= 2:  # a gold clasp
        s.path("M10 52 L20 44 L24 50 L16 58 Z", s.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)]), sw=2)
        gem(s, 17, 51, 2.5, 3)


def skill_star(s):
    rays(s, 32, 32, 20, 31, 8)
    s.poly(star_points(32, 33, 25, 11), s.radial([(0, "#ffffff"), (0.4, GOLD_LIGHT), (1, GOLD_DARK)], 0.45, 0.4, 0.7))
    s.poly(star_points(32, 33, 12, 5.2), CINNABAR, sw=1.8)
    highlight(s, "M32 12 L35 24 L29 24 Z", 0.6)


def draw_prop(item_id):
    spec = PROPS[item_id]
    s = Svg(64, 64)
    spec[0](s, *spec[1:])
    return s


def draw_companion(item_id):
    s = Svg(64, 64)
    companion(s, item_id // 10 % 10, item_id % 10)
    return s


def fragment_ids():
    for first, count, colour, mark in FRAGMENT_FAMILIES:
        for g in range(count):
            yield first + g, colour, mark, g if count > 1 else 1


def draw_fragment(item_id):
    for fid, colour, mark, grade in fragment_ids():
        if fid == item_id:
            s = Svg(64, 64)
            fragment(s, colour, mark, grade)
            return s
    raise KeyError(item_id)


def draw_star():
    s = Svg(64, 64)
    skill_star(s)
    return s
