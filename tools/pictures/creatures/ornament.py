"""Ornament layers for the second dream's darker forms.

A creature's drawing reports a few anchor points; each ornament is drawn
around them, behind (flames, halo) or in front (horns, crown, chains, plates).
"""

import math

from ink import FINE, INK, LINE, poly, smooth

GOLD = "#e0b04a"
GOLD_L = "#ffe8a0"
GOLD_S = "#8a5a1a"
IRON = "#4a4658"
IRON_L = "#8a88a0"


FIRES = (
    ("#ff6a2a", "#b02040", "#6a1040", "#ffe8a0"),
    ("#b070ff", "#5a2aa0", "#1e0c48", "#f0e0ff"),
    ("#50d8c8", "#1a7a8a", "#0c2a40", "#e0fff8"),
)


def flames(pic, x, y, w, h, kind=0):
    """Tongues of dark fire rising behind the creature from a base line at y + h."""
    hot, mid, cool, core = FIRES[kind % len(FIRES)]
    outer = pic.lin([(0, hot), (0.6, mid), (1, cool)])
    inner = pic.lin([(0, core), (1, hot)])
    base = y + h
    n = 5
    prev = pic.layer
    pic.layer = "back"
    for fill, k in ((outer, 1.0), (inner, 0.55)):
        for i in range(n):
            t = (i + 0.5) / n
            bx = x - w / 2 + w * t
            tall = h * (0.55 + 0.45 * math.sin(t * math.pi)) * (1.0 if i % 2 else 0.85)
            tw = w / n * 1.5
            lean = tw * (0.3 if i % 2 else -0.3) + (bx - x) * 0.1
            ww, hh = tw * k, tall * k
            ps = [
                (bx - ww / 2, base),
                (bx - ww * 0.5, base - hh * 0.45),
                (bx + lean * k * 0.3, base - hh * 0.75),
                (bx + lean * k, base - hh, 0),
                (bx + ww * 0.4, base - hh * 0.45),
                (bx + ww / 2, base),
            ]
            pic.path(smooth(ps), fill, sw=LINE if k == 1.0 else 0)
    pic.layer = prev


def halo(pic, x, y, r, color="#c02848"):
    prev = pic.layer
    pic.layer = "back"
    g = pic.rad([(0, color, 0.0), (0.6, color, 0.0), (0.75, color, 0.55), (1, color, 0.0)])
    pic.circ(x, y, r, g, sw=0)
    pic.circ(x, y, r * 0.72, "none", sw=FINE, stroke="#ffb060")
    pic.layer = prev


def horns(pic, x, y, size, spread=1.0):
    """Two curled horns rising from the top of the head at (x, y)."""
    g = pic.lin([(0, "#f4e6c8"), (0.5, "#b89a74"), (1, "#4a3428")], 0, 0, 0, 1)
    s = size
    for side in (-1, 1):
        bx = x + side * s * 0.35 * spread
        d = smooth(
            [
                (bx - side * s * 0.18, y + s * 0.1),
                (bx + side * s * 0.18, y + s * 0.05),
                (bx + side * s * 0.55, y - s * 0.45),
                (bx + side * s * 0.35, y - s * 1.05, 0),
                (bx + side * s * 0.2, y - s * 0.5),
            ]
        )
        pic.layer = "front"
        pic.path(d, g)
        pic.line(f"M{bx:.1f} {y - s * 0.2:.1f}l{side * s * 0.2:.1f} {-s * 0.05:.1f}", stroke=INK)
    pic.layer = "main"


def crown(pic, x, y, size):
    """A spiked gold crown with a red stone."""
    s = size
    g = pic.lin([(0, GOLD_L), (0.5, GOLD), (1, GOLD_S)])
    ps = [(x - s * 0.6, y + s * 0.15)]
    spikes = 5
    for i in range(spikes):
        t = i / (spikes - 1)
        px = x - s * 0.6 + s * 1.2 * t
        tip = s * (0.75 if i == 2 else 0.5 if i in (1, 3) else 0.4)
        ps.append((px, y - tip))
        if i < spikes - 1:
            ps.append((px + s * 0.15, y - s * 0.12))
    ps.append((x + s * 0.6, y + s * 0.15))
    pic.layer = "front"
    pic.path(poly(ps), g)
    pic.circ(x, y - s * 0.08, s * 0.11, "#e02838", sw=FINE)
    for i in (0, 4):
        pic.circ(x - s * 0.6 + s * 1.2 * i / 4, y - s * 0.4 - s * 0.06, s * 0.07, GOLD_L, sw=FINE)
    pic.layer = "main"


def chains(pic, x1, y1, x2, y2, links=None):
    """A run of iron chain links from one point to another."""
    L = math.hypot(x2 - x1, y2 - y1)
    links = links or max(3, int(L / 14))
    ang = math.degrees(math.atan2(y2 - y1, x2 - x1))
    pic.layer = "front"
    for i in range(links):
        t = (i + 0.5) / links
        cx, cy = x1 + (x2 - x1) * t, y1 + (y2 - y1) * t
        rx, ry = L / links * 0.62, 4.5 if i % 2 else 2.2
        pic.add(
            f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="none" '
            f'stroke="{INK}" stroke-width="{LINE + 2.5:.1f}" transform="rotate({ang:.1f} {cx:.1f} {cy:.1f})"/>'
        )
        pic.add(
            f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="none" '
            f'stroke="{IRON_L}" stroke-width="2.5" transform="rotate({ang:.1f} {cx:.1f} {cy:.1f})"/>'
        )
    pic.layer = "main"


def plate(pic, x, y, r):
    """A spiked pauldron of three overlapping iron lames."""
    g = pic.lin([(0, IRON_L), (0.5, IRON), (1, "#221e2e")])
    pic.layer = "front"
    pic.path(poly([(x - r * 0.22, y - r * 0.55), (x + r * 0.1, y - r * 1.35), (x + r * 0.25, y - r * 0.5)]), pic.lin([(0, "#f4e6c8"), (1, "#7a6450")]))
    for i in (2, 1, 0):
        yy = y - r * 0.45 + i * r * 0.42
        w = r * (1.0 - i * 0.12)
        band = [(x - w, yy + r * 0.25), (x, yy - r * 0.35), (x + w, yy + r * 0.25), (x + w * 0.85, yy + r * 0.55, 0), (x, yy + r * 0.12), (x - w * 0.85, yy + r * 0.55, 0)]
        pic.path(smooth(band), g)
        pic.line(f"M{x - w * 0.8:.1f} {yy + r * 0.4:.1f}Q{x:.1f} {yy:.1f} {x + w * 0.8:.1f} {yy + r * 0.4:.1f}", sw=2, stroke=GOLD)
    pic.circ(x, y - r * 0.55, r * 0.12, GOLD, sw=1.5)
    pic.layer = "main"


def spikes(pic, points, size):
    """Bone spikes along a back: list of (x, y, angle in degrees)."""
    g = pic.lin([(0, "#f4e6c8"), (1, "#7a6450")])
    pic.layer = "back"
    for x, y, a in points:
        r = math.radians(a)
        tx, ty = x + math.sin(r) * size, y - math.cos(r) * size
        nx, ny = math.cos(r) * size * 0.3, math.sin(r) * size * 0.3
        pic.path(poly([(x - nx, y - ny), (tx, ty), (x + nx, y + ny)]), g)
    pic.layer = "main"


def dress(pic, anchors, number):
    """Adds the second dream's ornaments to a drawn creature.

    The choice rotates with the creature's number so neighbours differ, and
    later creatures carry more of it.
    """
    a = anchors
    hx, hy, hw = a["head"]
    bx, by, br = a["body"]
    flames(pic, bx, by - br * 1.9, br * 2.9, br * 2.8, a.get("fire", number % 3))
    top = a.get("top", "horns" if number % 2 else "crown")
    # the picture is drawn at 0.88 from 22 units down: keep ornament above the
    # head inside the frame
    room = hy + 18
    if top == "horns":
        horns(pic, hx, hy, min(hw * 0.9, room / 1.1))
    elif top == "crown":
        crown(pic, hx, hy, min(hw * 0.8, room / 0.85))
    grade = (number - 1) % 50 + 1
    extras = [k for k in ("chain", "plate", "spikes") if k in a]
    count = 1 if grade <= 15 else 2
    for i in range(min(count, len(extras))):
        kind = extras[(number + i) % len(extras)]
        if kind == "chain":
            chains(pic, *a["chain"])
        elif kind == "plate":
            plate(pic, *a["plate"])
        else:
            spikes(pic, a["spikes"], a.get("spike", 16))
    if grade > 35:
        halo(pic, hx, hy + hw * 0.2, min(hw * 1.6, room + hw * 0.2))
