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
SLATE = ("#c8cce0", "#6a7090", "#2e3250")
COLOURS = {"red": RED, "blue": BLUE, "green": GREEN, "amber": AMBER, "violet": VIOLET, "aqua": AQUA, "slate": SLATE}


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
        # the enemy's flame put out: a slash across it and an arrow pointing down
        s.path("M0 -3 V6 M-3 3 L0 6 L3 3", None, stroke=INK, sw=sw * 0.8)
        s.path("M-9 -8 L9 9", None, stroke=INK, sw=sw * 1.9)
        s.path("M-9 -8 L9 9", None, stroke=CINNABAR, sw=sw * 0.9)
    elif kind == "star":
        s.poly(star_points(0, 0, 10, 4.4), colour, stroke=INK, sw=sw)
    elif kind == "gate":
        s.path("M-9 9 V-2 C-9 -8 -5 -10 0 -10 C5 -10 9 -8 9 -2 V9 H4 V0 C4 -3 2 -5 0 -5 C-2 -5 -4 -3 -4 0 V9 Z",
               colour, stroke=INK, sw=sw)
    elif kind == "mask":
        s.path("M-9 -8 L-5 -4 H5 L9 -8 L9 2 C9 7 4 10 0 10 C-4 10 -9 7 -9 2 Z", colour, stroke=INK, sw=sw)
        s.path("M-6 0 L-2 2 M6 0 L2 2", None, stroke=INK, sw=sw)
    elif kind == "flag":
        s.path("M-6 10 V-10 M-6 -9 C-1 -12 3 -6 9 -8 V2 C3 4 -1 -2 -6 1", colour, stroke=INK, sw=sw)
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


def ingot_bar(s, x, y, w, h, c):
    """A cast bar seen from above the long side."""
    s.path("M%.0f %.0f L%.0f %.0f H%.0f L%.0f %.0f Z" % (x, y + h, x + h * 0.6, y, x + w - h * 0.6, x + w, y + h),
           vgrad(s, c))
    s.path("M%.0f %.0f H%.0f" % (x + h * 0.7, y + 3, x + w - h * 0.7), None, stroke="#ffffff", sw=2, opacity=0.6)


def hide(s):  # a stretched pelt
    s.path("M20 8 C26 12 38 12 44 8 C46 14 50 16 56 16 C54 24 54 30 58 36 C52 38 50 44 50 52 C44 52 40 56 38 60 "
           "C34 56 30 56 26 60 C24 56 20 52 14 52 C14 44 12 38 6 36 C10 30 10 24 8 16 C14 16 18 14 20 8 Z",
           s.radial([(0, "#f0c890"), (0.6, "#c08048"), (1, "#7a4a24")], 0.45, 0.4, 0.7))
    for x, y in ((24, 26), (38, 22), (32, 38), (42, 42), (22, 44)):
        s.ellipse(x, y, 3.5, 2.5, "#6a3e1e", stroke=None, opacity=0.7)


def iron(s, dark):  # refined iron: two bars; black iron: one heavy bar with a violet gleam
    if dark:
        c = ("#8a8aa8", "#3a3a4e", "#16161e")
        ingot_bar(s, 6, 26, 52, 26, c)
        s.path("M14 50 L20 30", None, stroke="#b090ff", sw=2.5, opacity=0.8)
        s.poly(star_points(46, 30, 6, 1.6, 4), "#d8c8ff", stroke=None)
    else:
        c = ("#e0e6ee", "#9aa4b2", "#566072")
        ingot_bar(s, 14, 18, 40, 18, c)
        ingot_bar(s, 6, 38, 44, 18, c)


def spirit_wood(s):
    s.path("M8 30 C8 24 12 22 16 22 H48 V50 H16 C12 50 8 48 8 42 Z", s.linear([(0, "#c89060"), (1, "#6a4024")]))
    s.ellipse(48, 36, 10, 14, s.radial([(0, "#f8e0b0"), (1, "#c89060")]))
    for r in (4, 8):
        s.ellipse(48, 36, r * 0.7, r, None, stroke="#8a5a30", sw=1.5)
    s.path("M20 28 H40 M16 42 H38", None, stroke="#8a5a30", sw=1.8)
    s.path("M24 22 C22 14 26 8 34 6 C34 12 30 18 24 22 Z", vgrad(s, GREEN), sw=2)
    s.circle(48, 36, 2, GOLD_LIGHT, stroke=None)


def cold_jade(s):  # a jade disc rimed with frost
    s.path("M32 8 A24 24 0 1 1 31.9 8 Z M32 24 A8 8 0 1 0 32.1 24 Z",
           s.radial([(0, "#ffffff"), (0.4, "#b8f0d8"), (0.85, "#4aa88a"), (1, "#1e6a50")], 0.4, 0.35, 0.75))
    highlight(s, "M14 28 C16 20 22 14 30 12 C24 16 19 22 18 30 Z", 0.6)
    for x, y, r in ((46, 18, 7), (18, 46, 5)):  # snowflakes
        for a in (0, 60, 120):
            s.begin("rotate(%d %d %d)" % (a, x, y))
            s.path("M%d %d V%d" % (x, y - r, y + r), None, stroke="#ffffff", sw=2)
            s.end()


def mithril(s):
    glow = s.radial([(0, "#ffffff", 0.9), (1, "#c8e8ff", 0)])
    s.circle(32, 34, 28, glow, stroke=None)
    ingot_bar(s, 8, 26, 48, 24, ("#ffffff", "#c8d4e4", "#7888a8"))
    for x, y in ((48, 20), (14, 22)):
        s.poly(star_points(x, y, 7, 1.6, 4), "#ffffff", stroke=None)


def star_sand(s):  # a heap of night-blue sand shot with stars
    s.path("M6 54 C12 40 22 24 32 22 C42 24 52 40 58 54 Z", vgrad(s, ("#6a6ad0", "#2a2a7a", "#12124a")))
    for x, y, r in ((26, 34, 4), (38, 40, 5), (20, 46, 3.5), (44, 50, 3), (32, 28, 3)):
        s.poly(star_points(x, y, r, r * 0.4), GOLD_LIGHT, stroke=None)
    s.path("M40 14 L44 8 M48 18 L54 14 M46 26 L52 26", None, stroke=GOLD_LIGHT, sw=2)


def purple_gold(s):  # a lumpy nugget
    s.path("M10 40 C8 30 16 24 22 26 C24 18 34 14 40 20 C46 18 54 24 52 32 C58 36 56 48 48 50 "
           "C44 56 32 56 26 52 C18 54 10 48 10 40 Z",
           s.radial([(0, "#fff0b0"), (0.35, "#e0a8e8"), (0.75, "#9a4ab8"), (1, "#4a1a6a")], 0.4, 0.35, 0.75))
    s.path("M22 26 C26 30 30 30 32 36 M40 20 C40 26 44 30 48 32", None, stroke=GOLD_LIGHT, sw=2.5)
    for x, y in ((20, 44), (44, 42), (34, 48)):
        s.circle(x, y, 2.2, GOLD_LIGHT, stroke=GOLD_DARK, sw=1)
    highlight(s, "M18 34 C18 30 21 28 24 28 C22 31 21 33 21 37 Z", 0.7)


def ice_soul(s):
    for a, h, c in ((-28, 34, ("#e8f8ff", "#80c0f0", "#2a5a9a")), (28, 30, ("#e8f8ff", "#80c0f0", "#2a5a9a")),
                    (0, 46, ("#ffffff", "#a8e0ff", "#3a7ac0"))):
        s.begin("rotate(%d 32 56)" % a)
        s.path("M26 56 V%d L32 %d L38 %d V56 Z" % (56 - h + 8, 56 - h, 56 - h + 8), vgrad(s, c))
        s.path("M32 %d V56" % (56 - h + 2), None, stroke="#ffffff", sw=1.5, opacity=0.7)
        s.end()
    s.circle(32, 40, 6, s.radial([(0, "#ffffff"), (1, "#60c0ff", 0)]), stroke=None)


def phoenix_feather(s):
    s.path("M12 60 C16 40 28 18 48 6 C54 4 58 6 56 12 C50 30 34 48 12 60 Z",
           s.linear([(0, GOLD_LIGHT), (0.5, CINNABAR_LIGHT), (1, CINNABAR_DARK)], 1, 0, 0, 1))
    s.path("M12 60 C24 42 36 24 54 8", None, stroke=CINNABAR_DARK, sw=2)
    for t in range(4):
        x, y = 20 + t * 8, 48 - t * 10
        s.path("M%d %d c4 2 8 0 10 -4" % (x, y), None, stroke=GOLD_LIGHT, sw=1.5)
    s.path("M48 6 C50 2 56 0 60 2 C58 4 57 6 56 8", GOLD_LIGHT, sw=1.5)


def qilin_horn(s):
    s.path("M16 58 C14 40 20 22 40 10 C46 6 52 4 56 4 C50 10 44 18 40 28 C36 38 36 48 38 58 Z",
           s.linear([(0, "#e8fff0"), (0.5, JADE), (1, JADE_DARK)], 0, 0, 1, 1))
    for y, w in ((50, 20), (40, 18), (30, 14), (21, 10)):
        s.path("M%d %d q%d -3 %d -2" % (17 + (58 - y) * 0.25, y, w / 2, w), None, stroke=JADE_DARK, sw=2)
    s.rect(14, 54, 26, 6, s.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)]), rx=2)


def silk(s):  # a spool of heaven's silk
    s.rect(14, 8, 36, 7, vgrad(s, ("#f0c090", "#a06a3a", "#5a3a1e")), rx=2)
    s.rect(14, 49, 36, 7, vgrad(s, ("#f0c090", "#a06a3a", "#5a3a1e")), rx=2)
    s.rect(18, 15, 28, 34, s.linear([(0, "#ffffff"), (0.5, "#dce8f4"), (1, "#98a8c8")], 0, 0, 1, 0))
    for y in range(19, 47, 5):
        s.path("M19 %d H45" % y, None, stroke="#a8b8d0", sw=1.2)
    s.path("M46 30 C54 34 56 42 60 46", None, stroke="#dce8f4", sw=2)
    s.poly(star_points(24, 22, 4, 1, 4), "#ffffff", stroke=None)


def yuanbao(s, gold_):
    c = AMBER if gold_ else ("#ffffff", "#c8d0dc", "#6a7488")
    if gold_:
        s.circle(32, 36, 28, s.radial([(0, GOLD_LIGHT, 0.8), (1, GOLD_LIGHT, 0)]), stroke=None)
    s.path("M6 30 C10 30 14 34 18 36 H46 C50 34 54 30 58 30 C58 44 48 54 32 54 C16 54 6 44 6 30 Z", vgrad(s, c))
    s.path("M18 36 C18 26 24 20 32 20 C40 20 46 26 46 36 Z", vgrad(s, c))
    highlight(s, "M22 32 C22 27 26 23 30 23 C27 26 25 29 25 33 Z", 0.6)
    s.path("M12 40 C20 46 44 46 52 40", None, stroke=c[2], sw=1.6)


def ticket(s, colour, mark):
    c = COLOURS[colour]
    s.path("M8 16 H56 V26 C52 26 50 29 50 32 C50 35 52 38 56 38 V48 H8 V38 C12 38 14 35 14 32 "
           "C14 29 12 26 8 26 Z", vgrad(s, c))
    s.path("M20 19 V45", None, stroke=PAPER, sw=1.8, opacity=0.7)
    s.path("M12 20 H52 M12 44 H52", None, stroke=GOLD_LIGHT, sw=1.5, opacity=0.8)
    glyph(s, mark, 36, 32, 10, PAPER if colour != "amber" else CINNABAR)
    highlight(s, "M10 18 H54 V22 H10 Z", 0.3)


def potion(s, colour, mark, medium):
    """A permanent-gain potion: a small vial, or a round flask with a gold collar."""
    c = COLOURS[colour]
    liquid = s.radial([(0, "#ffffff"), (0.3, c[0]), (0.75, c[1]), (1, c[2])], 0.4, 0.45, 0.7)
    cork = s.linear([(0, "#c99462"), (1, "#6b4125")])
    if medium:
        s.rect(27, 8, 10, 14, s.linear([(0, "#e8f4f4"), (1, "#9ab0b8")]), rx=2)
        s.circle(32, 40, 19, liquid)
        s.path("M14 38 C20 34 26 40 32 36 C38 32 44 38 50 36", None, stroke="#ffffff", sw=1.5, opacity=0.7)
        s.rect(24, 18, 16, 5, s.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)]), rx=2, sw=2)
        s.rect(25, 4, 14, 6, cork, rx=2)
        highlight(s, "M19 32 C21 27 25 24 29 23 C26 27 23 31 22 36 Z", 0.7)
        glyph(s, mark, 32, 44, 8, GOLD_LIGHT)
    else:
        s.path("M25 14 H39 V20 L43 26 V52 C43 56 39 58 32 58 C25 58 21 56 21 52 V26 L25 20 Z", liquid)
        s.rect(23, 7, 18, 8, cork, rx=2)
        highlight(s, "M25 28 H28 V52 H25 Z", 0.6)
        glyph(s, mark, 33, 41, 7, PAPER)


def chest(s, gold_):
    body = vgrad(s, AMBER) if gold_ else s.linear([(0, "#c99462"), (0.5, "#9a6538"), (1, "#5e3a1e")])
    band = (s.linear([(0, CINNABAR_LIGHT), (1, CINNABAR_DARK)]) if gold_ else
            s.linear([(0, "#f0f4f8"), (0.5, "#b8c0cc"), (1, "#5c6678")]))
    if gold_:
        rays(s, 32, 30, 20, 31)
    s.path("M8 28 C8 16 16 10 32 10 C48 10 56 16 56 28 Z", body)
    s.rect(8, 28, 48, 26, body)
    for x in (16, 44):
        s.rect(x - 3, 11, 6, 43, band, sw=2)
    s.path("M8 28 H56", None, stroke=INK, sw=2.5)
    s.rect(27, 24, 10, 12, vgrad(s, RED) if gold_ else s.linear([(0, "#f0f4f8"), (1, "#7888a0")]), rx=2)
    s.circle(32, 30, 2, INK, stroke=None)
    highlight(s, "M12 26 C12 19 17 14 26 13 C20 17 16 21 16 26 Z", 0.45)
    if gold_:
        gem(s, 32, 45, 4, 1)
    else:
        rivets(s, [(12, 50), (52, 50), (12, 32), (52, 32)], 1.8)


def rebirth(s):
    rays(s, 32, 34, 16, 30)
    s.path("M8 52 C4 46 10 40 16 44 C16 36 26 34 30 40 C34 34 44 34 46 42 C52 38 60 44 56 52 Z",
           s.linear([(0, "#ffffff"), (1, PAPER_DARK)]))
    s.path("M32 6 C40 14 46 20 46 30 C46 38 40 44 32 44 C24 44 18 38 18 30 C18 20 24 14 32 6 Z",
           s.radial([(0, "#ffffff"), (0.3, GOLD_LIGHT), (0.75, CINNABAR_LIGHT), (1, CINNABAR)], 0.4, 0.5, 0.7))
    s.circle(32, 32, 9, ball(s, AMBER))
    glyph(s, "star", 32, 32, 5, CINNABAR)


PROPS = {
    1: (stone,), 2: (pill, "amber", "exp", 0), 3: (pill, "amber", "exp", 1), 4: (pill, "amber", "exp", 2),
    5: (hide,), 6: (iron, False), 7: (spirit_wood,), 8: (iron, True),
    9: (cold_jade,),
    10: (mithril,), 11: (star_sand,), 12: (purple_gold,), 13: (ice_soul,), 14: (phoenix_feather,),
    15: (qilin_horn,), 16: (silk,), 17: (scale_,), 18: (crystal,), 20: (yuanbao, False), 31: (yuanbao, True),
    21: (ticket, "aqua", "gate"), 30: (ticket, "red", "mask"), 34: (ticket, "amber", "flag"),
    22: (potion, "red", "sword", True), 23: (potion, "blue", "shield", True), 24: (potion, "green", "heart", True),
    25: (potion, "red", "sword", False), 26: (potion, "blue", "shield", False),
    27: (potion, "green", "heart", False),
    28: (chest, False), 29: (chest, True), 32: (rebirth,),
}


# -- skill fragments -------------------------------------------------------------

FRAGMENT_FAMILIES = [  # first id, count, colour, glyph
    (901, 3, "red", "sword"), (904, 3, "violet", "drop"), (907, 3, "blue", "crack"),
    (910, 1, "amber", "spiral"), (911, 3, "aqua", "flame_up"), (914, 3, "slate", "flame_down"),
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
    drawing = PROPS[item_id]
    s = Svg(64, 64)
    drawing[0](s, *drawing[1:])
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
