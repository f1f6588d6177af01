"""Stage backdrops, 960 x 540, and their second-dream palettes.

Every backdrop keeps its lower third calm (the fighters stand there) and its
centre open (text and buttons lie over it): the motifs frame the picture at
the sides and along the horizon. The second dream is the same picture with
its colours pulled towards a crimson night (`dark`).

    python3 backdrops.py        writes stage01.svg ... stage17.svg and -dark
"""

import colorsys
import math
import os
import random
import re

from svgkit import Svg, INK, GOLD, GOLD_LIGHT, CINNABAR, CINNABAR_LIGHT, PAPER, TEAL_LIGHT, root, star_points

W, H = 960, 540
HORIZON = 360


# -- shared layers -------------------------------------------------------------

def sky(s, top, bottom, mid=None):
    stops = [(0, top), (1, bottom)] if mid is None else [(0, top), (0.6, mid), (1, bottom)]
    s.rect(0, 0, W, H, s.linear(stops), stroke=None)


def stars(s, rng, n, y1=260, colour="#fff6d8", big=0):
    for _ in range(n):
        x, y = rng.uniform(0, W), rng.uniform(0, y1) ** 1.0
        s.circle(x, y, rng.choice((0.8, 1.1, 1.5)), colour, stroke=None, opacity=rng.uniform(0.4, 0.95))
    for _ in range(big):
        x, y = rng.uniform(20, W - 20), rng.uniform(10, y1 * 0.7)
        s.poly(star_points(x, y, 5, 1.2, 4), colour, stroke=None, opacity=0.9)


def glow(s, x, y, r, colour, strength=0.6):
    """A soft light, painted within the picture's bounds."""
    x0, y0 = max(0, x - r), max(0, y - r)
    x1, y1 = min(W, x + r), min(H, y + r)
    if x0 == x - r and y0 == y - r and x1 == x + r and y1 == y + r:
        s.circle(x, y, r, s.radial([(0, colour, strength), (1, colour, 0)]), stroke=None)
    else:
        s.rect(x0, y0, x1 - x0, y1 - y0, s.radial([(0, colour, strength), (1, colour, 0)], x, y, r, user=True),
               stroke=None)


def moon(s, x, y, r, colour="#fff3cf", halo=True):
    if halo:
        glow(s, x, y, r * 3.2, colour, 0.35)
    s.circle(x, y, r, s.radial([(0, "#ffffff"), (0.7, colour), (1, colour)], 0.4, 0.4, 0.7), stroke=None)
    s.circle(x - r * 0.3, y + r * 0.2, r * 0.18, "#000000", stroke=None, opacity=0.06)
    s.circle(x + r * 0.25, y - r * 0.3, r * 0.12, "#000000", stroke=None, opacity=0.06)


def ridge(s, rng, y, amp, fill, step=60, jag=False, bottom=H, x0=0, x1=W, opacity=None):
    """A range of hills (smooth) or peaks (jagged) across the width."""
    xs = []
    x = x0
    while x < x1:
        xs.append(x)
        x += step * rng.uniform(0.7, 1.3)
    xs.append(x1)
    ys = [y - amp * rng.uniform(0.2, 1.0) for _ in xs]
    d = "M%d %d L%d %.0f" % (x0, bottom, x0, ys[0])
    for i in range(1, len(xs)):
        if jag:
            mx = (xs[i - 1] + xs[i]) / 2 + rng.uniform(-10, 10)
            d += " L%.0f %.0f L%.0f %.0f" % (mx, min(ys[i - 1], ys[i]) - amp * rng.uniform(0.1, 0.5), xs[i], ys[i])
        else:
            mx = (xs[i - 1] + xs[i]) / 2
            d += " Q%.0f %.0f %.0f %.0f" % (xs[i - 1], ys[i - 1], mx, (ys[i - 1] + ys[i]) / 2)
    d += " L%d %.0f L%d %d Z" % (x1, ys[-1], x1, bottom)
    s.path(d, fill, stroke=None, opacity=opacity)


def peak(s, x, w, h, base, fill, opacity=None):
    """A tall rounded karst peak."""
    s.path("M%.0f %.0f C%.0f %.0f %.0f %.0f %.0f %.0f C%.0f %.0f %.0f %.0f %.0f %.0f Z" % (
        x - w, base, x - w * 0.7, base - h * 0.55, x - w * 0.35, base - h, x, base - h,
        x + w * 0.35, base - h, x + w * 0.7, base - h * 0.55, x + w, base), fill, stroke=None, opacity=opacity)


def mist(s, y, h, colour, strength=0.5):
    s.rect(0, y - h / 2, W, h, s.linear([(0, colour, 0), (0.5, colour, strength), (1, colour, 0)]),
           stroke=None)


def ground(s, top, bottom, y=HORIZON):
    s.rect(0, y, W, H - y, s.linear([(0, top), (1, bottom)]), stroke=None)


def ground_lines(s, rng, colour, n=7, y=HORIZON, opacity=0.25):
    """Soft strokes along the ground, sparse so that fighters read over them."""
    for i in range(n):
        yy = y + 20 + (H - y - 30) * (i / n) ** 1.3
        x = rng.uniform(0, W * 0.6)
        w = rng.uniform(160, 380)
        s.path("M%.0f %.0f Q%.0f %.0f %.0f %.0f" % (x, yy, x + w / 2, yy - 4, x + w, yy), None, stroke=colour,
               sw=2 + i * 0.4, opacity=opacity)


def lantern(s, x, y, r, body=CINNABAR, light="#ffe2a0", cord=True):
    glow(s, x, y, r * 3, "#ffb060", 0.4)
    if cord:
        s.path("M%.0f %.0f V%.0f" % (x, y - r * 1.6, y - r), None, stroke=INK, sw=2)
    s.ellipse(x, y, r * 0.85, r, s.radial([(0, light), (0.5, CINNABAR_LIGHT), (1, body)], 0.5, 0.45, 0.6),
              stroke=INK, sw=2)
    s.rect(x - r * 0.4, y - r - 2, r * 0.8, 4, GOLD, stroke=INK, sw=1.5)
    s.rect(x - r * 0.4, y + r - 2, r * 0.8, 4, GOLD, stroke=INK, sw=1.5)
    s.path("M%.0f %.0f V%.0f" % (x, y + r + 2, y + r * 1.7), None, stroke=CINNABAR, sw=2)


def roof(s, x, y, w, fill, body=None, bh=60, windows=None):
    """A house with upturned eaves; (x, y) is the ridge's centre."""
    if body:
        s.rect(x - w * 0.38, y + 18, w * 0.76, bh, body, stroke=INK, sw=2.5)
        if windows:
            for i in (-1, 1):
                s.rect(x + i * w * 0.18 - 7, y + 30, 14, 16, windows, stroke=INK, sw=2)
    rise = w * 0.16
    s.path("M%.0f %.0f C%.0f %.0f %.0f %.0f %.0f %.0f L%.0f %.0f C%.0f %.0f %.0f %.0f %.0f %.0f L%.0f %.0f "
           "L%.0f %.0f Z" % (
               x - w / 2 - 10, y + 8, x - w * 0.44, y + 18, x - w * 0.34, y + 8, x - w * 0.26, y - rise,
               x + w * 0.26, y - rise, x + w * 0.34, y + 8, x + w * 0.44, y + 18, x + w / 2 + 10, y + 8,
               x + w * 0.42, y + 20, x - w * 0.42, y + 20), fill, stroke=INK, sw=2.5)
    for i in range(-3, 4):  # rows of tiles
        s.path("M%.0f %.0f L%.0f %.0f" % (x + i * w * 0.075, y - rise + 3, x + i * w * 0.12, y + 18), None,
               stroke="#ffffff", sw=1.5, opacity=0.18)
    s.path("M%.0f %.0f H%.0f" % (x - w * 0.28, y - rise, x + w * 0.28), None, stroke=INK, sw=4)
    for m in (-1, 1):
        s.circle(x + m * w * 0.28, y - rise - 2, 3, GOLD, stroke=INK, sw=1.2)


def pine(s, x, y, h, fill, trunk="#2a1e1a", snow=None):
    """A fir: a trunk and four drooping tiers, the widest at the foot."""
    s.rect(x - h * 0.03, y - h * 0.3, h * 0.06, h * 0.3, trunk, stroke=INK, sw=2)
    for i in range(4):
        top = y - h * (0.42 + i * 0.19)
        foot = y - h * (0.12 + i * 0.19)
        w = h * (0.36 - i * 0.07)
        peak_y = top - h * 0.12 if i == 3 else top
        s.path("M%.0f %.0f L%.0f %.0f Q%.0f %.0f %.0f %.0f Q%.0f %.0f %.0f %.0f Z" % (
            x, peak_y, x + w, foot, x + w * 0.5, foot - h * 0.05, x, foot, x - w * 0.5, foot - h * 0.05, x - w, foot),
            fill, stroke=INK, sw=2)
        if snow:
            s.path("M%.0f %.0f L%.0f %.0f Q%.0f %.0f %.0f %.0f Z" % (
                x, peak_y + 2, x + w * 0.55, top + (foot - top) * 0.5, x, top + (foot - top) * 0.35,
                x - w * 0.55, top + (foot - top) * 0.5), snow, stroke=None)


def ink_pine(s, x, y, h, fill, flip=1):
    """A cliff pine of ink paintings: a crooked trunk and flat pads of needles."""
    d = "M%.0f %.0f C%.0f %.0f %.0f %.0f %.0f %.0f" % (x, y, x + 20 * flip, y - h * 0.4, x - 10 * flip, y - h * 0.6,
                                                    x + 30 * flip, y - h)
    s.path(d, None, stroke=INK, sw=12)
    s.path(d, None, stroke="#3a2a26", sw=7)
    for fx, fy, w in ((0.9, 1.0, 0.5), (1.6, 0.72, 0.45), (0.2, 0.55, 0.35), (1.3, 0.42, 0.3)):
        cx, cy = x + (fx * 30 - 10) * flip, y - h * fy
        span = h * w
        n = 3
        r = span / n / 2
        d = "M%.0f %.0f" % (cx - span / 2, cy)
        for _ in range(n):  # a scalloped crown of needles over a flat underside
            d += " a%.1f %.1f 0 0 1 %.1f 0" % (r, r * 1.1, 2 * r)
        d += " Q%.0f %.0f %.0f %.0f Z" % (cx, cy + r * 0.9, cx - span / 2, cy)
        s.path(d, fill, stroke=INK, sw=2)
        s.path("M%.0f %.0f h%.0f" % (cx - span * 0.3, cy - r * 0.4, span * 0.6), None, stroke="#6a9a7a", sw=1.5,
               opacity=0.6)


def bamboo(s, rng, x, y_bottom, w, lean, tones, outline=True, leaves_to=1):
    """One stalk from the ground to the top edge, shaded, with knots and leaf sprays."""
    light, base, dark, leaf_light, leaf_dark = tones
    top_x = x + lean
    fill = s.linear([(0, light), (0.35, base), (1, dark)], 0, 0, 1, 0)
    s.path("M%.0f %.0f L%.0f 0 L%.0f 0 L%.0f %.0f Z" % (x - w / 2, y_bottom, top_x - w / 2, top_x + w / 2, x + w / 2,
                                                   y_bottom), fill, stroke=INK if outline else None, sw=2.5)
    y = y_bottom - rng.uniform(50, 80)
    while y > 20:
        t = 1 - y / y_bottom
        cx = x + lean * t
        s.path("M%.0f %.0f h%.0f" % (cx - w / 2, y, w), None, stroke=dark, sw=3)
        s.path("M%.0f %.0f h%.0f" % (cx - w / 2 + 2, y + 3, w - 4), None, stroke=light, sw=1.5, opacity=0.7)
        if rng.random() < 0.5 and y < y_bottom - 120:
            side = leaves_to if rng.random() < 0.8 else -leaves_to
            sx = cx + side * w / 2
            for k in range(rng.randint(3, 5)):
                a = math.radians(rng.uniform(-35, 40))
                L = rng.uniform(45, 80)
                ex, ey = sx + side * L * math.cos(a), y + L * math.sin(a) + 12
                nx, ny = -(ey - y) / L * 7, (ex - sx) / L * 7
                s.path("M%.0f %.0f Q%.0f %.0f %.0f %.0f Q%.0f %.0f %.0f %.0f Z" % (
                    sx, y, (sx + ex) / 2 + nx, (y + ey) / 2 + ny, ex, ey, (sx + ex) / 2 - nx * 0.3,
                    (y + ey) / 2 - ny * 0.3, sx, y), leaf_light if k % 2 else leaf_dark,
                    stroke=INK if outline else None, sw=1.5)
        y -= rng.uniform(65, 95)


def pavilion(s, x, deck, w, roof_fill="#2a2440", wood="#4a2e2a"):
    """An open pavilion on stilts: posts, a railed deck and a tall curved roof."""
    for px in (x - w * 0.42, x, x + w * 0.42):
        s.rect(px - 4, deck, 8, 50, "#2a1e1e", stroke=INK, sw=2)
        s.path("M%.0f %.0f h20" % (px - 10, deck + 52), None, stroke="#9ab8e0", sw=2, opacity=0.5)
    s.rect(x - w / 2, deck - 8, w, 12, wood, stroke=INK, sw=2.5)
    for px in (x - w * 0.4, x - w * 0.14, x + w * 0.14, x + w * 0.4):
        s.rect(px - 5, deck - 88, 10, 80, s.linear([(0, "#a04a3a"), (1, "#5a2420")], 0, 0, 1, 0), stroke=INK,
               sw=2)
    s.path("M%.0f %.0f H%.0f M%.0f %.0f H%.0f" % (x - w * 0.4, deck - 30, x + w * 0.4, x - w * 0.4, deck - 22,
                                                x + w * 0.4), None, stroke=wood, sw=3)
    top = deck - 150
    s.path("M%.0f %.0f C%.0f %.0f %.0f %.0f %.0f %.0f C%.0f %.0f %.0f %.0f %.0f %.0f L%.0f %.0f "
           "C%.0f %.0f %.0f %.0f %.0f %.0f Z" % (
               x - w * 0.62, deck - 92, x - w * 0.45, deck - 92, x - w * 0.2, top + 40, x, top,
               x + w * 0.2, top + 40, x + w * 0.45, deck - 92, x + w * 0.62, deck - 92, x + w * 0.5, deck - 84,
               x, deck - 96, x - w * 0.3, deck - 84, x - w * 0.5, deck - 84), roof_fill, stroke=INK, sw=2.5)
    s.path("M%.0f %.0f V%.0f" % (x, top, top - 18), None, stroke=GOLD, sw=4)
    s.circle(x, top - 20, 4, GOLD, stroke=INK, sw=1.5)
    lantern(s, x - w * 0.27, deck - 60, 10)
    lantern(s, x + w * 0.27, deck - 60, 10)


def crag(s, rng, x, flip, top, base, width, fill, light):
    """A rock face rising at one edge, its inner edge broken into ledges, lit along the rim."""
    edge = []
    y = top
    while y < base:
        edge.append((x + flip * width * rng.uniform(0.7, 1.0), y))
        y += rng.uniform(45, 80)
    edge.append((x + flip * width * 0.95, base))
    s.poly([(x, base), (x, top)] + edge, fill, stroke=INK, sw=2.5)
    rim = [(px - flip * 16, py + 6) for px, py in edge]
    s.line(rim, stroke=light, sw=5, opacity=0.45)
    for px, py in edge[1:-1]:  # cracks running in from the ledges
        s.path("M%.0f %.0f l%.0f %.0f" % (px - flip * 10, py + 4, -flip * rng.uniform(30, 70), rng.uniform(4, 14)),
               None, stroke=INK, sw=2, opacity=0.6)


def fireflies(s, rng, n, colour, y0=120, y1=380):
    for _ in range(n):
        x = rng.choice((rng.uniform(0, 260), rng.uniform(700, W)))
        y = rng.uniform(y0, y1)
        glow(s, x, y, 9, colour, 0.7)
        s.circle(x, y, 1.8, "#ffffff", stroke=None)


# -- the seventeen places --------------------------------------------------------

def bamboo_ford(s, rng):
    sky(s, "#17324a", "#6a9a8a", "#2e6062")
    moon(s, 690, 96, 34)
    ridge(s, rng, 300, 70, "#2c5a5a", step=90, opacity=0.9)
    mist(s, 300, 60, "#c8e4d8", 0.35)
    ridge(s, rng, 340, 40, "#204848", step=70)
    ground(s, "#3a6a4a", "#1e3a2c")
    s.rect(0, 372, W, 56, s.linear([(0, "#7ab0a8"), (1, "#2e6a70")]), stroke=None)  # the ford
    for i in range(9):
        x = rng.uniform(40, 860)
        s.path("M%.0f %.0f h%.0f" % (x, rng.uniform(380, 420), rng.uniform(30, 90)), None, stroke="#e0f4ee",
               sw=2, opacity=0.5)
    for x in (300, 380, 470, 560, 650):
        s.ellipse(x, 400 + (x % 3) * 3, 22, 7, s.linear([(0, "#8a9a9a"), (1, "#4a5656")]), stroke=INK, sw=2)
    ground_lines(s, rng, "#9ac08a", 5, y=430)
    far = ("#3a6a62", "#2e5a56", "#22464a", "#3a6a5a", "#2e5a4e")
    near = ("#9ad88a", "#5a9a5a", "#2e5a34", "#8ad07a", "#4a8a4a")
    for x in (200, 250, 720, 770):
        bamboo(s, rng, x, 380, 10, rng.uniform(-10, 10), far, outline=False, leaves_to=1 if x < 480 else -1)
    for x, w in ((30, 22), (95, 18), (160, 24)):
        bamboo(s, rng, x, 475, w, rng.uniform(-6, 14), near, leaves_to=1)
    for x, w in ((800, 24), (865, 18), (930, 22)):
        bamboo(s, rng, x, 475, w, rng.uniform(-14, 6), near, leaves_to=-1)


def stall(s, x, base, w, cloth):
    """A market stall: posts, a striped awning, goods on the counter."""
    for px in (x - w / 2 + 6, x + w / 2 - 6):
        s.rect(px - 3, base - 110, 6, 110, "#4a3226", stroke=INK, sw=2)
    s.rect(x - w / 2, base - 40, w, 40, s.linear([(0, "#8a5a3a"), (1, "#4a2e1e")]), stroke=INK, sw=2.5)
    n = 5
    for i in range(n):
        x0 = x - w / 2 - 8 + i * (w + 16) / n
        s.path("M%.0f %d H%.0f V%d C%.0f %d %.0f %d %.0f %d Z" % (
            x0, base - 130, x0 + (w + 16) / n, base - 108, x0 + (w + 16) / n, base - 98, x0, base - 98, x0,
            base - 108), cloth if i % 2 == 0 else PAPER, stroke=INK, sw=2)
    for i in range(4):  # jars and fruit on the counter
        gx = x - w / 2 + 14 + i * (w - 28) / 3
        s.ellipse(gx, base - 48, 9, 9, ["#e0a040", CINNABAR_LIGHT, "#8ad07a", "#e0c8a0"][i], stroke=INK, sw=2)


def lantern_market(s, rng):
    sky(s, "#141a3a", "#5a3a5a", "#2c2a5a")
    stars(s, rng, 50, 200)
    for x, w in ((300, 110), (400, 90), (560, 90), (660, 110)):  # the street's far end
        roof(s, x, 262 + (x % 40) / 2, w, "#2a2440", body="#4a3a4a", bh=60, windows="#ffcc70")
    ridge(s, rng, 330, 20, "#241c34", step=50)
    glow(s, 480, 330, 200, "#ffb070", 0.3)
    ground(s, "#5a4a52", "#2a2030")
    for i in range(1, 8):  # paving converging to the centre
        x = i * 120
        s.path("M%d %d L%d %d" % (480 + (x - 480) * 0.3, HORIZON, max(0, min(W, x - (480 - x) * 0.4)), H),
               None, stroke="#3a3040", sw=2, opacity=0.6)
    for yy in (400, 450, 510):
        s.path("M0 %d H960" % yy, None, stroke="#3a3040", sw=2, opacity=0.6)
    # the houses along both sides of the street, and a stall before each
    for x, flip in ((0, 1), (W, -1)):
        s.rect(min(x, x + flip * 200), 120, 200, 300, s.linear([(0, "#6a5048"), (1, "#3a2a2e")]), stroke=INK, sw=2.5)
        s.path("M%d 130 L%d 100 L%d 70 L%d 100 Z" % (x, x + flip * 150, x + flip * 230, x + flip * 210), "#2a2440",
               stroke=INK, sw=2.5)
        for wy in (160, 250):
            s.rect(min(x + flip * 40, x + flip * 100), wy, 60, 50, "#ffcc70", stroke=INK, sw=2.5)
            s.path("M%d %d v50 M%d %d h60" % (x + flip * 70, wy, min(x + flip * 40, x + flip * 100), wy + 25), None,
                   stroke="#8a5a2a", sw=2)
        s.rect(min(x + flip * 150, x + flip * 180), 150, 30, 120, CINNABAR, stroke=INK, sw=2)  # a hanging banner
        s.path("M%d 170 h14 M%d 190 h14 M%d 210 h14" % ((min(x + flip * 150, x + flip * 180) + 8,) * 3), None,
               stroke=GOLD_LIGHT, sw=3)
        stall(s, x + flip * 100, 408, 110, CINNABAR if flip > 0 else TEAL_LIGHT)
    for x0, x1, sag in ((200, 760, 60), (200, 760, 110)):
        y0 = 70 if sag < 100 else 40
        s.path("M%d %d Q%d %d %d %d" % (x0, y0, (x0 + x1) / 2, y0 + sag * 2, x1, y0), None, stroke=INK, sw=2)
        for k in range(1, 8):
            t = k / 8.0
            x = x0 + (x1 - x0) * t
            y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * (y0 + sag * 2) + t * t * y0
            if 340 < x < 620 and sag > 100:
                continue
            lantern(s, x, y + 16, 11)


def misty_terraces(s, rng):
    sky(s, "#24305a", "#e0b080", "#8a6a8a")
    glow(s, 480, 330, 300, "#ffd8a0", 0.45)
    ridge(s, rng, 230, 60, "#6a6a8a", step=120, opacity=0.8)
    mist(s, 250, 70, "#f0e0d0", 0.5)
    # two hillsides cut into stepped paddies, each step holding a strip of sky
    for side in (0, 1):
        for k in range(7):
            top = 190 + k * 26
            x_in = 420 - k * 22 if side == 0 else 540 + k * 22
            x0, x1 = (0, x_in) if side == 0 else (x_in, W)
            bulge = 10 + k * 2
            shade = ["#5a7a5a", "#4e7050", "#466a4a", "#3e6244", "#385a3e", "#325238", "#2c4a32"][k]
            s.path("M%d %d Q%.0f %d %d %d L%d %d Q%.0f %d %d %d Z" % (
                x0, top + 30, (x0 + x1) / 2, top - bulge, x1, top + 30, x1, top + 60, (x0 + x1) / 2, top + 60 - bulge,
                x0, top + 60), shade, stroke=INK, sw=2)
            s.path("M%d %d Q%.0f %d %d %d" % (x0 + 6, top + 33, (x0 + x1) / 2, top - bulge + 5, x1 - 6, top + 33),
                   None, stroke="#f4d8b8", sw=2.5, opacity=0.55)
    mist(s, 330, 60, "#f0e4d8", 0.45)
    ground(s, "#4a6a4a", "#22382a", y=380)
    for j in range(4):
        yy = 400 + j * 34
        s.path("M0 %d Q480 %d 960 %d" % (yy, yy - 8, yy), None, stroke="#6a9a6a", sw=3, opacity=0.45)
    ink_pine(s, 50, 440, 210, "#2a4a38")
    ink_pine(s, 910, 440, 190, "#2a4a38", flip=-1)


def ink_mountains(s, rng):
    sky(s, "#3a4060", "#d8d0c0", "#9a98a0")
    moon(s, 240, 90, 26, "#fff6e0")
    for x, w, h, c, o in ((120, 90, 260, "#6a6a78", 0.7), (300, 70, 200, "#7a7a88", 0.6),
                          (700, 80, 240, "#6a6a78", 0.7), (850, 100, 290, "#5a5a68", 0.8),
                          (560, 60, 160, "#8a8a98", 0.5)):
        peak(s, x, w, h, 350, c, o)
    mist(s, 320, 80, "#f0ece0", 0.6)
    for x, w, h in ((100, 100, 220), (865, 95, 200)):
        peak(s, x, w, h, 380, "#2e2e3a")
    ground(s, "#5a5a60", "#26262e", y=370)
    mist(s, 372, 30, "#e0dcd0", 0.4)
    ground_lines(s, rng, "#8a8a90", 6, y=380)
    ink_pine(s, 40, 400, 170, "#2a2a34")
    ink_pine(s, 925, 395, 150, "#2a2a34", flip=-1)


def moonlit_lake(s, rng):
    sky(s, "#0e1636", "#3a5a8a", "#1a2a5a")
    stars(s, rng, 70, 260, big=4)
    moon(s, 690, 110, 52)
    ridge(s, rng, 330, 50, "#1a2a4a", step=90)
    s.rect(0, 350, W, 200, s.linear([(0, "#2a4a7a"), (1, "#0e1a36")]), stroke=None)
    for i in range(14):  # the moon's road on the water
        y = 360 + i * 11
        w = 20 + i * 7
        s.path("M%.0f %.0f h%.0f" % (690 - w / 2 + rng.uniform(-8, 8), y, w), None, stroke="#fff3cf", sw=2,
               opacity=0.7 - i * 0.04)
    pavilion(s, 140, 330, 200)
    for x in range(760, 960, 14):  # reeds
        h = rng.uniform(60, 130)
        s.path("M%d 470 Q%.0f %.0f %.0f %.0f" % (x, x + 6, 470 - h / 2, x + rng.uniform(-12, 12), 470 - h), None,
               stroke="#1a2a2a", sw=3)
    s.rect(0, 465, W, 75, s.linear([(0, "#1a2a3a", 0), (1, "#0a1020")]), stroke=None)


def paper_city(s, rng):
    sky(s, "#2a2a4a", "#d8b890", "#8a6a7a")
    glow(s, 620, 120, 120, "#fff0d0", 0.4)  # a moon folded from paper
    s.poly([(620, 62), (670, 92), (670, 148), (620, 178), (570, 148), (570, 92)], "#fff4dc", stroke=INK, sw=2.5)
    s.path("M620 62 V178 M570 92 L670 148 M670 92 L570 148", None, stroke="#d8c094", sw=1.5)
    for x, w, h in ((40, 70, 230), (130, 90, 170), (230, 60, 120), (730, 70, 140), (820, 90, 200), (920, 70, 250)):
        base = HORIZON + 10
        s.path("M%d %d V%d L%d %d L%d %d V%d Z" % (x - w / 2, base, base - h, x, base - h - 30, x + w / 2,
                                                 base - h, base), "#f0e0c0", stroke=INK, sw=2.5)
        s.path("M%d %d L%d %d V%d H%d Z" % (x, base - h - 30, x + w / 2, base - h, base, x), "#c8b090",
               stroke=INK, sw=2)
        for k in range(int(h / 40)):
            s.rect(x - w / 2 + 8, base - h + 12 + k * 40, 14, 16, "#ffc870", stroke=INK, sw=1.5)
    ridge(s, rng, 350, 25, "#a88a70", step=60, jag=True)
    ground(s, "#c8b08a", "#6a5440", y=370)
    for i in range(8):  # creases of a folded sheet
        x = 60 + i * 120
        s.path("M%d 370 L%d 540" % (x, max(0, min(W, x + (x - 480) * 0.6))), None, stroke="#8a7050", sw=2,
               opacity=0.4)
    for x, y, k in ((330, 90, 1.0), (420, 60, 0.7), (620, 110, 0.85), (560, 50, 0.6)):  # paper cranes
        s.path("M%.0f %.0f l%.0f %.0f l%.0f %.0f l%.0f %.0f l%.0f %.0f Z" % (
            x, y, -30 * k, -14 * k, 24 * k, 10 * k, 20 * k, -22 * k, -2 * k, 26 * k), "#fff6e0", stroke=INK, sw=1.8)


def bone_desert(s, rng):
    sky(s, "#2a1a3a", "#e0904a", "#8a4a5a")
    glow(s, 260, 250, 200, "#ffb060", 0.5)
    s.circle(260, 250, 60, "#ffd8a0", stroke=None, opacity=0.85)
    ridge(s, rng, 330, 40, "#8a5a4a", step=160)
    ridge(s, rng, 350, 30, "#a06a4a", step=200)
    ground(s, "#c0804a", "#5a3424", y=370)
    for j in range(5):
        yy = 390 + j * 30
        s.path("M0 %d Q300 %d 600 %d T960 %d" % (yy, yy - 10, yy, yy + 4), None, stroke="#e0a070", sw=2.5,
               opacity=0.4)
    for k in range(5):  # a great ribcage at the right
        x = 700 + k * 45
        s.path("M%d 380 C%d %d %d %d %d %d" % (x, x - 10, 250 - k * 10, x + 40, 180 - k * 12, x + 70, 200 - k * 5),
               None, stroke=INK, sw=16)
        s.path("M%d 380 C%d %d %d %d %d %d" % (x, x - 10, 250 - k * 10, x + 40, 180 - k * 12, x + 70, 200 - k * 5),
               None, stroke="#f0e0c8", sw=10)
    s.path("M690 384 L960 350", None, stroke=INK, sw=18)
    s.path("M690 384 L960 350", None, stroke="#f0e0c8", sw=12)
    # a horned skull half sunk in the sand
    s.path("M52 330 C30 320 20 300 24 280 C34 298 46 306 62 312 Z M148 330 C170 320 180 300 176 280 "
           "C166 298 154 306 138 312 Z", "#e0d0b0", stroke=INK, sw=3)
    s.path("M60 312 C60 296 80 290 100 290 C120 290 140 296 140 312 C140 330 128 340 122 360 C118 376 110 388 100 388 "
           "C90 388 82 376 78 360 C72 340 60 330 60 312 Z", s.linear([(0, "#fff4e0"), (1, "#c8b490")]), stroke=INK, sw=3)
    s.path("M76 318 C80 312 92 314 92 324 C88 330 80 330 76 318 Z M124 318 C120 312 108 314 108 324 "
           "C112 330 120 330 124 318 Z", "#3a2020", stroke=None)
    s.path("M92 364 L96 374 M108 364 L104 374", None, stroke="#3a2020", sw=3)
    s.ellipse(100, 392, 60, 8, "#c0804a", stroke=None)


def coral_palace(s, rng):
    sky(s, "#0a2a4a", "#1a6a7a", "#124a62")
    for x in (200, 420, 620, 820):  # light from the surface
        s.path("M%d 0 L%d 0 L%d 380 L%d 380 Z" % (x - 20, x + 30, x + 120, x + 20),
               s.linear([(0, "#c0f0ff", 0.35), (1, "#c0f0ff", 0)]), stroke=None)
    # palace far away
    for x, w, h in ((400, 40, 120), (480, 60, 170), (560, 40, 120)):
        s.rect(x - w / 2, HORIZON - h, w, h, "#1a5a6a", stroke=None, opacity=0.7)
        s.path("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (x - w / 2 - 6, HORIZON - h, x, HORIZON - h - 30, x,
                                                   HORIZON - h - 50, x, HORIZON - h - 30, x + w / 2 + 6, HORIZON - h),
               "#1a5a6a", stroke=None, opacity=0.7)
    ridge(s, rng, 350, 25, "#124a52", step=80)
    ground(s, "#c0a880", "#4a4a4a", y=370)
    for j in range(5):
        yy = 390 + j * 32
        s.path("M0 %d Q240 %d 480 %d T960 %d" % (yy, yy - 8, yy, yy), None, stroke="#e8d8b0", sw=2, opacity=0.35)
    for bx, flip in ((70, 1), (890, -1)):  # corals
        for k, c in enumerate(("#e0604a", "#f09070", "#c84a6a")):
            x = bx + flip * k * 40
            h = 200 - k * 40
            d = "M%d 420 C%d %d %d %d %d %d" % (x, x - 10, 420 - h / 2, x + 20 * flip, 420 - h * 0.8, x + 10 * flip,
                                               420 - h)
            s.path(d, None, stroke=INK, sw=16)
            s.path(d, None, stroke=c, sw=10)
            for j in range(3):
                yy = 420 - h * (0.3 + j * 0.2)
                bd = "M%.0f %.0f Q%.0f %.0f %.0f %.0f" % (x + 4 * flip, yy, x + 40 * flip * (1 if j % 2 else -0.6),
                                                       yy - 20, x + 36 * flip * (1 if j % 2 else -0.7), yy - 50)
                s.path(bd, None, stroke=INK, sw=11)
                s.path(bd, None, stroke=c, sw=6)
    for _ in range(18):
        x = rng.choice((rng.uniform(10, 280), rng.uniform(680, 950)))
        s.circle(x, rng.uniform(40, 340), rng.uniform(3, 8), None, stroke="#d0f4ff", sw=1.5, opacity=0.7)


def storm_peaks(s, rng):
    sky(s, "#0e1222", "#4a5a6a", "#22283a")
    for _ in range(7):  # clouds
        rx = rng.uniform(110, 160)
        x, y = rng.uniform(rx, W - rx), rng.uniform(45, 130)
        s.ellipse(x, y, rx, rng.uniform(26, 44), "#2a3042", stroke=None, opacity=0.85)
    s.path("M780 60 L740 150 L770 150 L720 270 L800 130 L765 130 L800 60 Z", "#fff6c8", stroke=None)
    glow(s, 760, 160, 140, "#d0e0ff", 0.35)
    ridge(s, rng, 300, 120, "#3a4050", step=80, jag=True)
    ridge(s, rng, 340, 80, "#262a38", step=70, jag=True)
    ground(s, "#4a505c", "#22252e", y=370)
    ground_lines(s, rng, "#6a7080", 6, y=380)
    for _ in range(60):  # rain
        x, y = rng.uniform(0, W), rng.uniform(0, 360)
        s.path("M%.0f %.0f l-8 22" % (x, y), None, stroke="#a0b0c8", sw=1.5, opacity=0.4)
    for x, flip in ((0, 1), (W, -1)):
        crag(s, rng, x, flip, 90, 470, 170, "#23262f", "#5a6478")


def star_temple(s, rng):
    sky(s, "#080a24", "#3a2a6a", "#18164a")
    stars(s, rng, 130, 330, big=8)
    for a, b in (((120, 80), (180, 40)), ((180, 40), (250, 70)), ((250, 70), (230, 130)),
                 ((720, 60), (790, 100)), ((790, 100), (860, 70)), ((790, 100), (810, 160))):
        s.path("M%d %d L%d %d" % (a + b), None, stroke="#c0b0ff", sw=1.5, opacity=0.6)
        s.circle(a[0], a[1], 3, "#ffffff", stroke=None)
        s.circle(b[0], b[1], 3, "#ffffff", stroke=None)
    glow(s, 480, 300, 260, "#a080ff", 0.3)
    # temple far off on its stepped base
    for k in range(4):
        s.rect(380 + k * 20, 320 - k * 14, 200 - k * 40, 14, "#2a2050", stroke=None)
    s.rect(440, 250, 80, 30, "#2a2050", stroke=None)
    roof(s, 480, 232, 140, "#2a2050")
    s.circle(480, 262, 7, GOLD_LIGHT, stroke=None)
    ridge(s, rng, 340, 30, "#1a1640", step=100)
    ground(s, "#2a2458", "#100c28", y=360)
    for j in range(5):  # the inlaid floor
        yy = 380 + j * 34
        s.path("M0 %d H960" % yy, None, stroke="#6a5ab0", sw=2, opacity=0.35)
    for x in (90, 870):  # pillars
        s.rect(x - 24, 40, 48, 420, s.linear([(0, "#4a3a8a"), (1, "#1e1640")], 0, 0, 1, 0), stroke=INK, sw=2.5)
        s.rect(x - 34, 30, 68, 20, GOLD, stroke=INK, sw=2.5)
        s.rect(x - 34, 450, 68, 20, GOLD, stroke=INK, sw=2.5)


def plum_garden(s, rng):
    sky(s, "#1a1a40", "#8a5a7a", "#3a2a5a")
    moon(s, 560, 100, 40)
    ridge(s, rng, 330, 30, "#2a2240", step=120)
    s.rect(0, 250, W, 110, "#e8dcd0", stroke=INK, sw=2.5)  # garden wall
    s.rect(0, 236, W, 18, "#3a3050", stroke=INK, sw=2.5)
    s.circle(190, 300, 90, "#2a2240", stroke=INK, sw=3)  # moon gate
    s.rect(100, 300, 180, 60, "#2a2240", stroke=None)
    s.path("M100 300 V360 M280 300 V360", None, stroke=INK, sw=3)
    for wx in (700, 840):  # lattice windows in the wall
        s.rect(wx - 34, 266, 68, 60, "#2a2240", stroke=INK, sw=2.5)
        s.path("M%d 266 V326 M%d 266 V326 M%d 286 H%d M%d 306 H%d" % (
            wx - 11, wx + 11, wx - 34, wx + 34, wx - 34, wx + 34), None, stroke="#8a6a5a", sw=3)
    ground(s, "#6a5a6a", "#2a2232")
    ground_lines(s, rng, "#a08a9a", 5)
    for bx, flip in ((W, -1), (0, 1)):
        d = "M%d 20 C%d 60 %d 40 %d 110 S%d 150 %d 180" % (bx, bx + 120 * flip, bx + 160 * flip, bx + 220 * flip,
                                                        bx + 260 * flip, bx + 300 * flip)
        s.path(d, None, stroke=INK, sw=12)
        s.path(d, None, stroke="#4a3030", sw=7)
        for _ in range(16):
            t = rng.uniform(0, 1)
            x = bx + flip * (40 + 260 * t) + rng.uniform(-20, 20)
            y = 30 + 150 * t + rng.uniform(-30, 30)
            s.circle(x, y, 7, "#f8b8c8", stroke=INK, sw=1.5)
            s.circle(x, y, 2, GOLD, stroke=None)
    for _ in range(10):  # drifting petals
        x, y = rng.uniform(0, W), rng.uniform(200, 500)
        s.ellipse(x, y, 4, 2.5, "#f8c8d4", stroke=None, opacity=0.8)


def cloud_sea(s, rng):
    sky(s, "#1a2a6a", "#f0c8a0", "#7a7ab0")
    glow(s, 480, 380, 360, "#ffe0b0", 0.4)
    for x, y, w in ((150, 150, 110), (800, 120, 120), (610, 230, 60)):  # floating isles
        s.path("M%d %d L%d %d Q%d %d %d %d Z" % (x - w, y, x + w, y, x + w * 0.2, y + w * 0.9, x - w * 0.3, y + w * 0.5),
               "#4a4a6a", stroke=INK, sw=2.5)
        s.ellipse(x, y, w, 12, "#5a8a6a", stroke=INK, sw=2.5)
        roof(s, x, y - 40, w * 0.8, "#2a2a4a", body="#d8c8b0", bh=22)
    for k in range(4):  # the sea of cloud below
        y = 330 + k * 40
        c = ["#b8a8d0", "#c8b8dc", "#d8cce4", "#e4dcec"][k]
        d = "M0 %d" % (y + 30)
        x = 0
        while x < W - 1:
            r = rng.uniform(30, 60)
            if x + 2 * r > W or W - (x + 2 * r) < 40:
                r = (W - x) / 2.0
            d += " a%.0f %.0f 0 0 1 %.0f 0" % (r, r * 0.7, r * 2)
            x += r * 2
        d += " V540 H0 Z"
        s.path(d, c, stroke="#9a8ab0", sw=2)


def waterfall_gorge(s, rng):
    sky(s, "#10203a", "#4a7a8a", "#20405a")
    stars(s, rng, 30, 150)
    ridge(s, rng, 300, 60, "#2a4a5a", step=100, opacity=0.8)
    for x, flip in ((0, 1), (W, -1)):  # cliffs, moss along their tops
        crag(s, rng, x, flip, 0, 410, 250, "#2e3c4c", "#6a8aa0")
        s.path("M%d 0 V30 C%d 40 %d 20 %d 34 C%d 44 %d 20 %d 0 Z" % (
            x, x + flip * 60, x + flip * 120, x + flip * 170, x + flip * 200, x + flip * 230, x + flip * 240),
            "#3e7a52", stroke=INK, sw=2.5)
    for x in (190, 770):  # falls
        s.rect(x - 30, 0, 60, 390, s.linear([(0, "#e0f4ff"), (0.5, "#8ac8e0"), (1, "#e0f4ff")], 0, 0, 1, 0),
               stroke=INK, sw=2.5)
        for k in range(6):
            s.path("M%d %d v60" % (x - 18 + k * 7, rng.uniform(0, 300)), None, stroke="#ffffff", sw=2, opacity=0.7)
        mist(s, 390, 50, "#e8f8ff", 0.5)
    ground(s, "#2a5a6a", "#0e2430", y=380)
    for j in range(5):
        yy = 400 + j * 28
        s.path("M%.0f %d h%.0f" % (rng.uniform(0, 400), yy, rng.uniform(150, 400)), None, stroke="#a0d8e8", sw=2,
               opacity=0.4)


def snow_pass(s, rng):
    sky(s, "#1a2a4a", "#a0b8d0", "#4a6080")
    moon(s, 300, 80, 24, "#f0f8ff")
    ridge(s, rng, 290, 110, "#8a9ab8", step=110, jag=True)
    ridge(s, rng, 330, 60, "#c8d8e8", step=90, jag=True)
    ground(s, "#e8f0f8", "#8a9ab0", y=370)
    ground_lines(s, rng, "#a8b8d0", 6, y=375, opacity=0.5)
    for x, h in ((95, 230), (170, 150), (230, 110), (740, 120), (800, 170), (870, 230)):
        pine(s, x, 410, h, "#1e3a40", snow="#f4f8ff")
    for _ in range(70):
        s.circle(rng.uniform(0, W), rng.uniform(0, 360), rng.uniform(1.2, 2.6), "#ffffff", stroke=None,
                 opacity=rng.uniform(0.5, 0.9))


def ember_forge(s, rng):
    sky(s, "#1a0a14", "#c04a2a", "#5a1a24")
    glow(s, 480, 360, 380, "#ff7030", 0.45)
    ridge(s, rng, 300, 90, "#3a1418", step=120, jag=True)
    s.path("M420 300 L470 200 L500 200 L550 300 Z", "#2a1014", stroke=None)  # the smoking mountain
    glow(s, 485, 200, 50, "#ffb040", 0.8)
    for k in range(5):
        s.ellipse(485 + k * 30, 150 - k * 26, 40 + k * 14, 16 + k * 4, "#3a1a20", stroke=None, opacity=0.6)
    ridge(s, rng, 340, 40, "#2a0e12", step=80, jag=True)
    ground(s, "#3a1a1a", "#140808", y=370)
    for j in range(4):  # lava seams
        yy = 390 + j * 38
        x = rng.uniform(0, 500)
        s.path("M%.0f %d Q%.0f %d %.0f %d" % (x, yy, x + 120, yy - 10, x + rng.uniform(200, 400), yy + 4), None,
               stroke="#ff8a30", sw=3, opacity=0.7)
    for x, flip in ((0, 1), (W, -1)):  # obsidian spires
        for k in range(3):
            bx = x + flip * (30 + k * 60)
            h = 330 - k * 70
            s.path("M%d 460 L%d %d L%d %d L%d 460 Z" % (bx - 34, bx - flip * 10, 460 - h * 0.7, bx + flip * 8, 460 - h,
                                                    bx + 34), "#1a0a10", stroke=INK,
                   sw=2.5)
            s.path("M%d 460 L%d %d" % (bx + 6, bx + flip * 8, 460 - h), None, stroke="#ff6a3a", sw=2, opacity=0.6)
    for _ in range(40):
        x = rng.choice((rng.uniform(0, 300), rng.uniform(660, W)))
        s.circle(x, rng.uniform(60, 360), rng.uniform(1.5, 3), "#ffc060", stroke=None, opacity=0.8)


def ghost_forest(s, rng):
    sky(s, "#0a1a1e", "#2a5a52", "#123430")
    moon(s, 480, 100, 30, "#d8fff0")
    for k in range(3):
        ridge(s, rng, 300 + k * 20, 40, ["#163a36", "#12302c", "#0e2624"][k], step=40, jag=True)
    mist(s, 330, 60, "#a0e8d0", 0.3)
    ground(s, "#24483f", "#0e201c", y=370)
    mist(s, 400, 50, "#a0e8d0", 0.25)
    for x, flip in ((90, 1), (210, 1), (750, -1), (870, -1)):  # twisted trees
        d = "M%d 440 C%d 360 %d 300 %d 200 C%d 150 %d 110 %d 80" % (x, x + 20 * flip, x - 30 * flip, x + 10 * flip,
                                                                 x + 40 * flip, x + 80 * flip, x + 130 * flip)
        s.path(d, None, stroke=INK, sw=26)
        s.path(d, None, stroke="#1a2a2a", sw=20)
        for yy, L in ((260, 90), (190, 70), (140, 60)):
            bd = "M%d %d q%d -30 %d -60" % (x + 5 * flip, yy, 40 * flip * (-1 if yy == 190 else 1),
                                          L * flip * (-1 if yy == 190 else 1))
            s.path(bd, None, stroke=INK, sw=11)
            s.path(bd, None, stroke="#1a2a2a", sw=7)
    fireflies(s, rng, 18, "#b0ffb0")


def mirror_court(s, rng):
    sky(s, "#120a30", "#c08a60", "#4a2a6a")
    stars(s, rng, 60, 220, big=5)
    glow(s, 480, 240, 280, "#ffd890", 0.45)
    for k in range(6):  # a ring of light behind the gate
        s.circle(480, 240, 80 + k * 28, None, stroke=GOLD_LIGHT, sw=2, opacity=0.35 - k * 0.04)
    for x in (300, 660):  # golden gates far off
        s.rect(x - 16, 160, 32, 200, s.linear([(0, GOLD_LIGHT), (1, "#8a5a1a")], 0, 0, 1, 0), stroke=INK, sw=2.5)
        roof(s, x, 140, 80, "#5a2a4a")
    s.path("M300 190 Q480 150 660 190", None, stroke=GOLD, sw=6)
    for k in range(3):
        y = 320 + k * 22
        c = ["#e8d0e8", "#f0e0f0", "#ffffff"][k]
        s.ellipse(200 + k * 20, y, 200, 30, c, stroke=None, opacity=0.7)
        s.ellipse(760 - k * 20, y, 200, 30, c, stroke=None, opacity=0.7)
    ground(s, "#d8c0d8", "#5a3a6a", y=370)
    for j in range(5):
        yy = 390 + j * 30
        s.path("M0 %d H960" % yy, None, stroke="#ffffff", sw=2, opacity=0.3)
    for x, y in ((80, 90), (160, 180), (840, 110), (900, 220), (60, 280)):
        lantern(s, x, y, 13, cord=False)


# stage n's backdrop; stage n + 17 shows it in the second-dream palette
STAGES = [
    moonlit_lake,  # 海风渡口
    lantern_market,  # 渔火村
    bamboo_ford,  # 竹影小径
    mirror_court,  # 纸灯长街
    ghost_forest,  # 迷雾沼泽
    paper_city,  # 旧书斋
    ink_mountains,  # 镜湖
    misty_terraces,  # 风车原野
    plum_garden,  # 月下桃林
    star_temple,  # 铃铛古寺
    bone_desert,  # 星砂荒漠
    storm_peaks,  # 驼铃驿站, under its sandstorm
    snow_pass,  # 雪原冰湖
    waterfall_gorge,  # 北境灯塔
    ember_forge,  # 齿轮小镇
    cloud_sea,  # 钟楼
    coral_palace,  # 梦之裂隙
]


# -- the second dream --------------------------------------------------------------

def darken(hex_colour):
    """One colour of the second dream: darker and redder, its lights turned to embers."""
    r, g, b = (int(hex_colour[i:i + 2], 16) / 255.0 for i in (1, 3, 5))
    h, l, sat = colorsys.rgb_to_hls(r, g, b)
    if l > 0.7:  # lights: moons, lanterns, snow and cloud glow like embers
        h, sat, l = 0.06, min(1.0, 0.35 + sat * 0.5), 0.55 + (l - 0.7) * 1.1
    else:  # grounds: pulled half-way towards crimson, and darker
        dh = ((0.97 - h + 0.5) % 1.0) - 0.5
        h = (h + dh * 0.5) % 1.0
        sat = min(1.0, sat * 0.85 + 0.12)
        l = l * 0.75
    r, g, b = colorsys.hls_to_rgb(h, l, sat)
    return "#%02x%02x%02x" % (int(r * 255), int(g * 255), int(b * 255))


def dark_text(text):
    return re.sub(r"#[0-9a-fA-F]{6}", lambda m: darken(m.group(0)), text)


def main():
    out = os.path.join(root(), "backdrops")
    os.makedirs(out, exist_ok=True)
    for i, fn in enumerate(STAGES, start=1):
        s = Svg(W, H, stroke_width=2.5)
        fn(s, random.Random(i * 7919))
        text = s.text()
        with open(os.path.join(out, "stage%02d.svg" % i), "w", encoding="utf-8") as f:
            f.write(text)
        with open(os.path.join(out, "stage%02d-dark.svg" % i), "w", encoding="utf-8") as f:
            f.write(dark_text(text))


if __name__ == "__main__":
    main()
