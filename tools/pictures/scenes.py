"""Full-screen scenes, 960 x 540: home village, the map road, the title and the opening story.

    python3 scenes.py     writes scenes/*.svg and scenes/map-landmarks.json
"""

import math
import os
import random

from svgkit import (Svg, INK, GOLD, GOLD_LIGHT, GOLD_DARK, CINNABAR, CINNABAR_LIGHT, CINNABAR_DARK, PAPER,
                    PAPER_DARK, TEAL, TEAL_LIGHT, JADE, root, star_points)
from backdrops import (W, H, sky, stars, glow, moon, ridge, peak, mist, ground, ground_lines, lantern, roof,
                       pine, ink_pine, bamboo)

LANDMARKS = 34


# -- home: the village at dusk ----------------------------------------------------

def house(s, x, base, w, h, wall="#d8c4a0", roof_fill="#2e2a4a", lit=True):
    s.rect(x - w / 2, base - h, w, h, s.linear([(0, wall), (1, "#8a7458")]), stroke=INK, sw=2.5)
    s.rect(x - w / 2, base - h, 8, h, "#5a3a2a", stroke=INK, sw=2)
    s.rect(x + w / 2 - 8, base - h, 8, h, "#5a3a2a", stroke=INK, sw=2)
    if lit:
        s.rect(x - w * 0.3, base - h * 0.75, w * 0.22, h * 0.32, "#ffc870", stroke=INK, sw=2)
        s.path("M%.0f %.0f v%.0f" % (x - w * 0.19, base - h * 0.75, h * 0.32), None, stroke="#8a5a2a", sw=2)
        glow(s, x - w * 0.19, base - h * 0.6, w * 0.35, "#ffb060", 0.3)
    s.rect(x + w * 0.06, base - h * 0.6, w * 0.22, h * 0.6, "#4a2a1e", stroke=INK, sw=2)
    roof(s, x, base - h - 26, w * 1.2, roof_fill)


def home():
    s = Svg(W, H)
    rng = random.Random(11)
    sky(s, "#1c1e4a", "#f0a060", "#7a4a6a")
    stars(s, rng, 40, 150)
    glow(s, 480, 300, 360, "#ffc080", 0.45)
    moon(s, 820, 80, 22, "#fff0d0")
    ridge(s, rng, 250, 60, "#5a4a6a", step=110, opacity=0.8)
    ridge(s, rng, 290, 40, "#3e3656", step=80)
    mist(s, 290, 50, "#ffd8c0", 0.3)
    # the far row of the village across the back
    for x, w in ((300, 80), (390, 70), (570, 70), (660, 80)):
        house(s, x, 320, w, 46, wall="#b8a088", roof_fill="#3a3456")
    # the pagoda on the hill behind
    for k in range(3):
        y = 250 - k * 34
        s.rect(480 - 22 + k * 4, y - 20, 44 - k * 8, 22, "#4a3a5a", stroke=INK, sw=2)
        roof(s, 480, y - 34, 90 - k * 18, "#2a2444")
    s.path("M480 130 V112", None, stroke=INK, sw=3)
    ground(s, "#9a7a62", "#3e2e2a", y=330)
    # the plaza: flagstones, lighter where the two figures stand
    s.ellipse(480, 440, 380, 70, s.radial([(0, "#c8a888"), (1, "#9a7a62", 0)]), stroke=None)
    for cx in (330, 630):
        s.ellipse(cx, 440, 70, 14, "#3a2a2a", stroke=None, opacity=0.18)
    for k in range(5):
        y = 350 + k * 38
        s.path("M0 %d Q480 %d 960 %d" % (y, y - 12, y), None, stroke="#6a5040", sw=2, opacity=0.35)
    # near houses framing the plaza
    house(s, 100, 380, 140, 110)
    house(s, 860, 380, 140, 110, wall="#e0cca8")
    # the old tree at the left, lanterns on a cord to the right-hand house
    d = "M205 390 C200 330 215 290 190 240 C175 210 150 200 120 190"
    s.path(d, None, stroke=INK, sw=26)
    s.path(d, None, stroke="#4a3226", sw=20)
    for x, y, r in ((130, 170, 60), (200, 150, 70), (260, 190, 50), (90, 210, 40)):
        s.circle(x, y, r, s.radial([(0, "#f4a0a8"), (1, "#a04a6a")], 0.4, 0.35, 0.8), stroke=INK, sw=2.5)
    for _ in range(14):
        s.circle(rng.uniform(90, 290), rng.uniform(120, 240), 4, "#ffd8e0", stroke=None, opacity=0.8)
    s.path("M250 220 Q560 300 860 250", None, stroke=INK, sw=2)
    for k in range(1, 8):
        t = k / 8.0
        x = 250 + 610 * t
        y = (1 - t) ** 2 * 220 + 2 * (1 - t) * t * 300 + t * t * 250
        lantern(s, x, y + 14, 9)
    # a well at the right edge of the plaza and crates at the left
    s.ellipse(780, 450, 40, 12, "#6a6a72", stroke=INK, sw=2.5)
    s.rect(740, 420, 80, 30, s.linear([(0, "#8a8a92"), (1, "#4a4a52")]), stroke=INK, sw=2.5)
    s.ellipse(780, 420, 40, 12, "#2a2a3a", stroke=INK, sw=2.5)
    s.path("M748 420 V370 M812 420 V370 M740 372 H820", None, stroke="#5a3a2a", sw=6)
    for x, y in ((150, 440), (188, 450)):
        s.rect(x, y, 36, 30, s.linear([(0, "#c99462"), (1, "#6a4326")]), stroke=INK, sw=2.5)
        s.path("M%d %d l36 30 M%d %d l-36 30" % (x, y, x + 36, y), None, stroke="#6a4326", sw=2)
    return s


# -- the map: a winding road of 34 landmarks -----------------------------------------

def landmark_points():
    """Four rows of the serpentine road, from the bottom left to the top."""
    rows = [(430, 9, 1), (330, 9, -1), (230, 8, 1), (130, 8, -1)]
    out = []
    for y, n, direction in rows:
        xs = [110 + i * (740.0 / (n - 1)) for i in range(n)]
        if direction < 0:
            xs.reverse()
        for i, x in enumerate(xs):
            wobble = 10 * math.sin(i * 1.3 + y)
            out.append((round(x), round(y + wobble)))
    return out


def smooth(points):
    """A path through the points (Catmull-Rom as cubic Beziers); row ends swing wide."""
    d = "M%d %d" % points[0]
    for i in range(len(points) - 1):
        p0 = points[max(i - 1, 0)]
        p1, p2 = points[i], points[i + 1]
        p3 = points[min(i + 2, len(points) - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6.0, p1[1] + (p2[1] - p0[1]) / 6.0)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6.0, p2[1] - (p3[1] - p1[1]) / 6.0)
        if abs(p2[1] - p1[1]) > 60:  # a turn between rows
            side = 1 if p1[0] > 480 else -1
            c1 = (p1[0] + side * 90, p1[1])
            c2 = (p2[0] + side * 90, p2[1])
        d += " C%.0f %.0f %.0f %.0f %d %d" % (c1 + c2 + p2)
    return d


def vignette(s, k, x, y):
    """A small sign of the place that stages 2k+1 and 2k+2 lie in."""
    if k == 0:  # bamboo
        for dx in (-10, 0, 10):
            s.rect(x + dx - 2.5, y - 40, 5, 40, "#6ab06a", stroke=INK, sw=1.5)
        s.path("M%d %d l16 6 l-16 2 Z M%d %d l-16 6 l16 2 Z" % (x + 10, y - 34, x - 10, y - 26), "#8ad07a",
               stroke=INK, sw=1.5)
    elif k == 1:  # lanterns
        s.path("M%d %d Q%d %d %d %d" % (x - 24, y - 36, x, y - 26, x + 24, y - 36), None, stroke=INK, sw=1.5)
        for dx in (-12, 0, 12):
            s.ellipse(x + dx, y - 22 - abs(dx) / 3, 5, 6.5, CINNABAR, stroke=INK, sw=1.5)
    elif k == 2:  # terraces
        for j in range(3):
            s.path("M%d %d Q%d %d %d %d" % (x - 26 + j * 4, y - 6 - j * 9, x, y - 16 - j * 9, x + 26 - j * 4,
                                            y - 6 - j * 9), "#5a8a5a", stroke=INK, sw=1.5)
    elif k == 3:  # ink peaks
        peak(s, x - 8, 14, 40, y, "#4a4a58")
        peak(s, x + 10, 12, 30, y, "#6a6a78")
    elif k == 4:  # moon over a lake
        s.ellipse(x, y - 4, 26, 7, "#3a5a8a", stroke=INK, sw=1.5)
        s.circle(x, y - 26, 9, "#fff3cf", stroke=INK, sw=1.5)
    elif k == 5:  # paper towers
        for dx, h in ((-10, 30), (6, 40)):
            s.path("M%d %d v-%d l7 -8 l7 8 v%d Z" % (x + dx - 7, y, h, h), "#f0e0c0", stroke=INK, sw=1.5)
    elif k == 6:  # ribs in the sand
        for dx in (-14, -4, 6):
            s.path("M%d %d q4 -30 16 -30" % (x + dx, y), None, stroke="#f0e0c8", sw=4)
    elif k == 7:  # coral
        s.path("M%d %d v-26 m0 10 l-10 -10 m10 4 l10 -12" % (x, y), None, stroke="#e0604a", sw=4)
    elif k == 8:  # storm peak and bolt
        s.path("M%d %d l16 -36 l16 36 Z" % (x - 16, y), "#3a4050", stroke=INK, sw=1.5)
        s.path("M%d %d l-6 12 h6 l-6 12" % (x + 14, y - 50), None, stroke=GOLD_LIGHT, sw=2.5)
    elif k == 9:  # star temple
        roof(s, x, y - 30, 40, "#2a2050")
        s.rect(x - 12, y - 14, 24, 14, "#4a3a8a", stroke=INK, sw=1.5)
        s.poly(star_points(x + 20, y - 44, 5, 2), GOLD_LIGHT, stroke=None)
    elif k == 10:  # plum and moon gate
        s.circle(x, y - 16, 16, "#2a2240", stroke=INK, sw=2)
        for dx, dy in ((-14, -30), (10, -34), (18, -22)):
            s.circle(x + dx, y + dy, 4, "#f8b8c8", stroke=INK, sw=1.2)
    elif k == 11:  # a floating isle
        s.path("M%d %d h40 l-20 16 Z" % (x - 20, y - 24), "#5a5a7a", stroke=INK, sw=1.5)
        s.ellipse(x, y - 24, 20, 4, "#6a9a6a", stroke=INK, sw=1.5)
    elif k == 12:  # waterfall
        s.rect(x - 16, y - 40, 32, 40, "#3a4a5a", stroke=INK, sw=1.5)
        s.rect(x - 5, y - 40, 10, 40, "#c0e8f8", stroke=INK, sw=1.5)
    elif k == 13:  # snowy pine
        pine(s, x, y, 44, "#1e3a40", snow="#f4f8ff")
    elif k == 14:  # the smoking mountain
        s.path("M%d %d l14 -28 h8 l14 28 Z" % (x - 18, y), "#3a1418", stroke=INK, sw=1.5)
        s.circle(x, y - 30, 5, "#ff9a40", stroke=None)
    elif k == 15:  # a ghost tree
        s.path("M%d %d c2 -14 -6 -24 4 -38 m-3 16 l-10 -8 m11 -2 l10 -8" % (x, y), None, stroke="#1a2a2a", sw=4)
        s.circle(x + 14, y - 20, 2.5, "#b0ffb0", stroke=None)
    else:  # the golden gate at the road's end
        s.rect(x - 18, y - 34, 6, 34, GOLD, stroke=INK, sw=1.5)
        s.rect(x + 12, y - 34, 6, 34, GOLD, stroke=INK, sw=1.5)
        roof(s, x, y - 48, 48, "#5a2a4a")


# Signs moved and sized from their place above or beside their pair, so that they keep clear of the
# stage names of the row below them and, on the top row, of the map's bar: sign -> (shift right, shift
# down, scale).
SIGN_NUDGES = {
    0: (2, 20, 0.85), 1: (0, 28, 1.5), 2: (0, 14, 1.1), 3: (0, 24, 1), 5: (-20, 0, 1.25),
    6: (-4, 16, 1.25), 7: (32, 2, 1.35), 8: (6, 0, 1), 9: (6, 24, 1), 10: (0, 18, 1.25),
    11: (0, 26, 1.5), 12: (0, 0, 1.05), 13: (0, 26, 1.05), 14: (0, 26, 1.35), 15: (0, 30, 1.4), 16: (0, 30, 0.9),
}


def map_scene():
    s = Svg(W, H)
    rng = random.Random(34)
    sky(s, "#141a3e", "#1d4a52", "#223060")
    stars(s, rng, 60, 540)
    # soft regions of the dream: bands of land behind the road's rows
    for y, c in ((455, "#2a5a4a"), (355, "#3a4a6a"), (255, "#4a3a62"), (155, "#2e2a5a")):
        s.ellipse(480, y - 25, 475, 56, c, stroke=None, opacity=0.55)
    mist(s, 300, 40, "#b8d8e8", 0.15)
    mist(s, 190, 40, "#d8c8f0", 0.15)
    pts = landmark_points()
    road = smooth(pts)
    s.path(road, None, stroke=INK, sw=22)
    s.path(road, None, stroke="#d8c294", sw=16)
    s.path(road, None, stroke="#f2e5c4", sw=8, opacity=0.6)
    s.path(road, None, stroke=GOLD_DARK, sw=1.5, opacity=0.5)
    # place signs in the bends and beside each pair of stages
    for k in range(17):
        a, b = pts[2 * k], pts[2 * k + 1]
        if abs(a[1] - b[1]) > 60:  # the pair spans a bend: the sign stands outside it
            x = a[0] + (70 if a[0] > 480 else -70)
            y = (a[1] + b[1]) / 2 + 20
        else:  # above its pair, in the gap to the next row
            x = (a[0] + b[0]) / 2
            y = (a[1] + b[1]) / 2 - 28
        dx, dy, scale = SIGN_NUDGES.get(k, (0, 0, 1.25))
        s.begin("translate(%.0f %.0f) scale(%g) translate(%.0f %.0f)" % (x + dx, y + dy, scale, -x, -y))
        vignette(s, k, x, y)
        s.end()
    # the spots where the stage buttons go
    for i, (x, y) in enumerate(pts):
        s.ellipse(x, y + 6, 24, 9, "#000000", stroke=None, opacity=0.25)
        s.circle(x, y, 20, s.radial([(0, "#fbf3dc"), (1, PAPER_DARK)], 0.4, 0.35, 0.8), stroke=INK, sw=2.5)
        s.circle(x, y, 16, None, stroke=GOLD, sw=2)
    # the start and the end of the road
    s.poly(star_points(pts[-1][0] - 50, pts[-1][1] - 10, 14, 6), GOLD_LIGHT, stroke=INK, sw=2)
    s.path("M%d %d l-30 18 l30 10 Z" % (pts[0][0] - 40, pts[0][1] - 20), CINNABAR, stroke=INK, sw=2)
    s.path("M%d %d v40" % (pts[0][0] - 40, pts[0][1] - 22), None, stroke=INK, sw=3)
    return s, pts


# -- title ------------------------------------------------------------------------------

def title():
    s = Svg(W, H)
    rng = random.Random(1)
    sky(s, "#0c0f2e", "#3a6a82", "#1e2a5a")
    stars(s, rng, 110, 380, big=8)
    moon(s, 480, 200, 120, "#fff1cc")
    s.circle(480, 200, 150, None, stroke=GOLD_LIGHT, sw=2, opacity=0.4)
    s.circle(480, 200, 175, None, stroke=GOLD_LIGHT, sw=1.5, opacity=0.25)
    for x, y, w in ((130, 140, 90), (830, 170, 100)):  # floating isles
        s.path("M%d %d L%d %d Q%d %d %d %d Z" % (x - w, y, x + w, y, x + w * 0.2, y + w, x - w * 0.3, y + w * 0.5),
               "#2a3050", stroke=INK, sw=2.5)
        s.ellipse(x, y, w, 11, "#3a6a5a", stroke=INK, sw=2.5)
        roof(s, x, y - 38, w * 0.7, "#1e1e3e", body="#c8b8a0", bh=20)
    for x, y, k in ((280, 260, 1.0), (680, 300, 0.8), (620, 90, 0.6)):  # paper cranes
        s.path("M%.0f %.0f l%.0f %.0f l%.0f %.0f l%.0f %.0f l%.0f %.0f Z" % (
            x, y, -30 * k, -14 * k, 24 * k, 10 * k, 20 * k, -22 * k, -2 * k, 26 * k), "#fff6e0", stroke=INK, sw=1.8)
    ridge(s, rng, 360, 50, "#1e3a52", step=90)
    mist(s, 360, 50, "#c8e0f0", 0.35)
    ridge(s, rng, 400, 40, "#142a3e", step=70)
    ground(s, "#1a3042", "#0a141e", y=420)
    # the road from the viewer to the moon
    s.path("M330 540 C380 480 560 470 520 430 C490 400 440 400 470 370 L490 370 C470 400 520 410 560 430 "
           "C620 470 560 500 630 540 Z", s.linear([(0, "#b8a480"), (1, "#f2e5c4")], 0, 1, 0, 0), stroke=INK, sw=2.5)
    for x, y, r in ((380, 480, 12), (600, 490, 12), (455, 412, 7), (530, 418, 7)):
        s.path("M%d %d v%d" % (x, y + r, r * 3), None, stroke=INK, sw=3)
        lantern(s, x, y, r, cord=False)
    for side in (0, 1):
        x = 60 if side == 0 else 900
        ink_pine(s, x, 540, 260, "#1e3040", flip=1 if side == 0 else -1)
    return s


# -- the opening story ---------------------------------------------------------------------

SEA = 300  # the horizon line of the shore scenes


def shore(s, rng, sea_top, sea_bottom, rock, sand_top, sand_bottom, road=(700, 46)):
    """The shore of the opening: the sea, the silver road across it, the rocks and the sand."""
    s.rect(0, SEA, W, 150, s.linear([(0, sea_top), (1, sea_bottom)]), stroke=None)
    # a headland with the village's lights far off at the left
    s.path("M0 %d C60 %d 140 %d 230 %d L230 %d L0 %d Z" % (SEA, SEA - 34, SEA - 26, SEA, SEA, SEA), rock, stroke=INK,
           sw=2)
    for x in (40, 72, 110, 150, 186):
        glow(s, x, SEA - 14, 12, "#ffc870", 0.5)
        s.circle(x, SEA - 14, 2.2, "#ffe2a0", stroke=None)
    # the silver road: from under the moon to the shore, a band of glints that widens as it comes
    x, half = road
    s.path("M%d %d L%d %d L%d 450 L%d 450 Z" % (x - 8, SEA, x + 8, SEA, x + half * 3, x - half * 3),
           s.linear([(0, "#fffbe8", 0.9), (1, "#d8e4ff", 0.35)]), stroke=None)
    for _ in range(40):
        t = rng.random()
        y = SEA + 4 + t * 144
        w = 6 + t * 40
        cx = x + rng.uniform(-1, 1) * (8 + half * 3 * t)
        s.path("M%.0f %.0f h%.0f" % (cx - w / 2, y, w), None, stroke="#ffffff", sw=1.5 + t * 1.5,
               opacity=0.5 + 0.4 * rng.random())
    for k in range(6):  # slow swells
        y = SEA + 18 + k * 22
        s.path("M0 %d Q240 %d 480 %d T960 %d" % (y, y - 6, y, y), None, stroke="#ffffff", sw=1.5, opacity=0.12)
    # the rocks at the right, where the stranger stood
    s.path("M690 452 C700 410 730 380 760 372 C790 350 830 346 850 364 C880 360 910 380 930 410 L960 420 L960 452 Z",
           s.linear([(0, rock), (1, "#0e0c18")]), stroke=INK, sw=2.5)
    s.path("M770 380 C790 392 800 410 800 440 M850 366 C860 390 880 400 900 408", None, stroke="#0e0c18", sw=2)
    s.path("M600 440 C610 424 640 418 660 430 L668 446 Z", rock, stroke=INK, sw=2.5)
    # the sand, its wet edge and the foam
    s.path("M0 440 C200 424 420 448 640 434 C780 426 880 440 960 436 L960 540 L0 540 Z",
           s.linear([(0, sand_top), (1, sand_bottom)]), stroke=INK, sw=2.5)
    s.path("M0 446 C200 432 420 456 640 442 C780 434 880 448 960 444", None, stroke="#ffffff", sw=3, opacity=0.55)
    for _ in range(30):
        s.circle(rng.uniform(0, W), rng.uniform(460, 530), rng.choice((1, 1.5)), "#ffffff", stroke=None, opacity=0.25)


def story1():  # dusk on the shore: the silver road across the sea, and her paper flower on the sand
    s = Svg(W, H)
    rng = random.Random(101)
    sky(s, "#141a44", "#f4a878", "#6a4a7a")
    stars(s, rng, 30, 150)
    glow(s, 700, SEA, 300, "#ffc890", 0.35)
    moon(s, 700, 200, 40, "#fff6e0")
    shore(s, rng, "#4a4a78", "#1e2040", "#3a3050", "#d8b890", "#8a6a50")
    # two rows of footprints coming down to the water's edge
    for k in range(7):
        for x0, dx in ((300, 26), (350, 30)):
            x, y = x0 + k * dx, 530 - k * 13
            s.ellipse(x + (4 if k % 2 else -4), y, 5, 3, "#6a4e3a", stroke=None, opacity=0.45)
    # the paper flower she left where the footprints end
    cx, cy = 560, 452
    s.path("M%d %d C%d %d %d %d %d %d" % (cx, cy + 18, cx - 2, cy + 10, cx + 3, cy + 4, cx, cy), None,
           stroke="#3e7a52", sw=3)
    for a in range(0, 360, 72):
        s.begin("rotate(%d %d %d)" % (a, cx, cy))
        s.ellipse(cx, cy - 7, 4.5, 7.5, "#f4a0b8", stroke=INK, sw=1.5)
        s.end()
    s.circle(cx, cy, 3.5, GOLD_LIGHT, stroke=INK, sw=1.2)
    return s


def rift(s, x, y, h):
    glow(s, x, y, h * 1.2, "#c070ff", 0.45)
    d = "M%d %d L%d %d L%d %d L%d %d L%d %d L%d %d L%d %d L%d %d Z" % (
        x, y - h, x + h * 0.12, y - h * 0.5, x + h * 0.05, y - h * 0.2, x + h * 0.18, y + h * 0.3, x, y + h,
        x - h * 0.1, y + h * 0.4, x - h * 0.2, y - h * 0.1, x - h * 0.06, y - h * 0.5)
    s.path(d, s.radial([(0, "#ffffff"), (0.4, "#f0b0ff"), (1, CINNABAR)], 0.5, 0.5, 0.6), stroke=INK, sw=2.5)


def story2():  # moonrise: the two of them on the sand, watching the silver road run to the sky's edge
    s = Svg(W, H)
    rng = random.Random(102)
    sky(s, "#0e1438", "#8a6a98", "#3a3a70")
    stars(s, rng, 50, 220)
    glow(s, 700, 150, 220, "#fff0d0", 0.4)
    moon(s, 700, 150, 44, "#fffaea")
    shore(s, rng, "#3e4a80", "#161a3c", "#2e2a4a", "#b8a08a", "#5a4a50")
    # seen from behind at the water's edge: the hero with his topknot, and 小花 with her two buns
    # pointing out along the road
    for x, buns in ((470, False), (530, True)):
        s.path("M%d 470 C%d 446 %d 432 %d 430 C%d 432 %d 446 %d 470 Z" % (x - 22, x - 20, x - 10, x, x + 10, x + 20,
                                                                        x + 22), "#1c1a34", stroke=INK, sw=2.5)
        s.circle(x, 420, 12, "#1c1a34", stroke=INK, sw=2.5)
        if buns:
            for dx in (-10, 10):
                s.circle(x + dx, 410, 5.5, "#1c1a34", stroke=INK, sw=2)
                s.circle(x + dx, 410, 1.8, "#f48ca8", stroke=None)
        else:
            s.circle(x, 405, 5, "#1c1a34", stroke=INK, sw=2)
            s.path("M%d 404 C%d 398 %d 396 %d 392" % (x + 3, x + 10, x + 14, x + 20), None, stroke=CINNABAR, sw=3)
    s.path("M548 444 C568 430 590 414 612 398", None, stroke="#1c1a34", sw=6)  # her arm, pointing
    s.path("M548 444 C568 430 590 414 612 398", None, stroke=INK, sw=1, opacity=0.6)
    return s


def story3():  # from the rocks the stranger carries her off along the silver road into a rift
    s = Svg(W, H)
    rng = random.Random(103)
    sky(s, "#100a28", "#4a2a5a", "#24163e")
    stars(s, rng, 40, 250)
    rift(s, 640, 170, 130)
    for _ in range(16):  # shards of the torn night
        x, y = 640 + rng.uniform(-160, 160), 170 + rng.uniform(-120, 120)
        s.poly([(x, y), (x + rng.uniform(4, 12), y + rng.uniform(6, 16)), (x - rng.uniform(2, 8), y + 10)],
               "#e0b0ff", stroke=None, opacity=0.8)
    shore(s, rng, "#2a1e4a", "#100a24", "#24183a", "#6a5a70", "#2a2232", road=(640, 40))
    # the hooded stranger flies into the rift, the girl in his arms
    s.begin("translate(560 190) scale(1.4) translate(-470 -215)")
    cloak = s.linear([(0, "#5a3088"), (0.5, "#2e1848"), (1, "#0a0614")], 1, 0, 0, 1)
    s.path("M468 178 C440 190 410 230 380 250 C360 262 340 262 318 258 C334 272 350 276 366 274 C352 288 336 294 318 296 "
           "C340 306 364 302 384 292 C378 306 368 316 354 324 C384 326 410 312 428 290 C440 276 452 262 470 250 Z",
           cloak, stroke=INK, sw=2.5)
    s.path("M466 176 C476 168 496 170 504 184 L510 212 C500 232 484 248 466 252 C458 232 456 200 466 176 Z",
           "#1a0e28", stroke=INK, sw=2.5)  # the body
    s.path("M470 178 C462 160 470 142 488 140 C504 140 512 152 510 166 C508 176 500 182 490 182 C482 182 474 182 470 178 Z"
           " M472 150 C462 144 452 146 444 152 C454 154 462 158 468 164 Z", "#1a0e28", stroke=INK, sw=2.5)  # hood
    s.path("M494 160 h6 M503 159 h5", None, stroke=CINNABAR_LIGHT, sw=2.5)
    # the girl: a pale dress, dark hair, a small flower
    s.path("M500 196 C516 188 538 190 552 200 C548 214 536 222 520 222 C510 220 502 212 500 196 Z", "#f2e5c4",
           stroke=INK, sw=2.5)
    s.path("M552 200 L570 212 M550 206 L566 222", None, stroke="#f2e5c4", sw=5)
    s.circle(496, 190, 11, "#f4dcc4", stroke=INK, sw=2.5)
    s.path("M486 186 C486 176 496 172 504 178 C500 184 496 192 488 196 C484 204 478 206 474 204 C480 200 484 194 486 186 Z",
           "#3a2218", stroke=INK, sw=2)
    s.circle(502, 178, 4, "#f48ca8", stroke=INK, sw=1.5)
    s.circle(502, 178, 1.5, GOLD_LIGHT, stroke=None)
    s.path("M506 204 C512 198 520 198 526 204", None, stroke="#1a0e28", sw=6)  # his arm under her
    s.end()
    return s


def story4():  # waking in the dream: a violet sky and the silver road running on over glowing sand
    s = Svg(W, H)
    rng = random.Random(104)
    sky(s, "#24184a", "#e8a8d0", "#7a4a9a")
    stars(s, rng, 40, 200, colour="#f0e0ff")
    glow(s, 640, 300, 240, "#f8e0ff", 0.6)
    s.circle(640, 300, 50, "#fff0fa", stroke=None, opacity=0.9)
    for x, y, w in ((180, 160, 60), (820, 130, 50)):
        s.path("M%d %d L%d %d Q%d %d %d %d Z" % (x - w, y, x + w, y, x + w * 0.2, y + w, x - w * 0.3, y + w * 0.5),
               "#6a5a8a", stroke=INK, sw=2)
        s.ellipse(x, y, w, 8, "#7aa07a", stroke=INK, sw=2)
    for x, w, h in ((520, 50, 120), (760, 70, 150), (880, 60, 110)):
        peak(s, x, w, h, 330, "#8a7aa0", 0.7)
    mist(s, 320, 60, "#f4e0ff", 0.5)
    ridge(s, rng, 350, 30, "#6a5a8a", step=90)
    ground(s, "#c8a8a0", "#4a3450", y=370)
    s.path("M120 540 C260 470 520 450 600 400 C630 382 620 370 640 360 L652 360 C650 376 660 390 640 410 "
           "C590 460 520 500 520 540 Z", s.linear([(0, "#e8ecff"), (1, "#fffbe8")], 0, 1, 0, 0), stroke=INK,
           sw=2.5)
    for x, y in ((300, 480), (560, 420)):  # stones along the road
        s.ellipse(x, y, 14, 6, "#8a7a9a", stroke=INK, sw=2)
    for _ in range(90):  # the sand glows where it is touched
        x, y = rng.uniform(0, W), rng.uniform(380, 535)
        r = rng.choice((1.2, 1.6, 2.2))
        glow(s, x, y, r * 4, "#fff0b0", 0.35)
        s.circle(x, y, r, "#fff6d0", stroke=None, opacity=0.85)
    s.path("M760 470 V380", None, stroke=INK, sw=4)
    lantern(s, 760, 372, 12, cord=False)
    for x in (40, 110):
        bamboo(s, rng, x, 500, 16, 6, ("#b8e8a8", "#6ab06a", "#2e5a34", "#9ad88a", "#5a9a5a"), leaves_to=1)
    return s


def main():
    out = os.path.join(root(), "scenes")
    os.makedirs(out, exist_ok=True)
    home().save(os.path.join(out, "home.svg"))
    s, pts = map_scene()
    s.save(os.path.join(out, "map.svg"))
    rows = ",\n".join('  {"stage": %d, "x": %d, "y": %d}' % (i + 1, x, y) for i, (x, y) in enumerate(pts))
    with open(os.path.join(out, "map-landmarks.json"), "w", encoding="utf-8") as f:
        f.write('{\n "canvas": [%d, %d],\n "origin": "top-left, y down",\n "landmarks": [\n%s\n ]\n}\n' % (W, H, rows))
    title().save(os.path.join(out, "title.svg"))
    for i, fn in enumerate((story1, story2, story3, story4), start=1):
        fn().save(os.path.join(out, "story%d.svg" % i))


if __name__ == "__main__":
    main()
