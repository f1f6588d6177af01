"""Small drawing kit for the creature and character pictures.

Every picture is plain SVG Tiny 1.2: paths, basic shapes, linear and radial
gradients, groups and transforms. One dark ink outline weight is used for
silhouettes; inner marks are a thinner ink line.
"""

import colorsys
import math
import re

INK = "#1b1426"
LINE = 4.0  # the silhouette outline
FINE = 2.5  # inner marks


def f(v):
    """Short number text."""
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


def pts(points):
    return " ".join(f"{f(x)} {f(y)}" for x, y in points)


def smooth(points, closed=True, tension=1.0):
    """A Catmull-Rom spline through the points as a cubic path.

    A point given as (x, y, 0) is a sharp corner: tips of ears, claws, horns.
    """
    p = [(q[0], q[1], len(q) < 3) for q in points]
    n = len(p)
    d = [f"M{f(p[0][0])} {f(p[0][1])}"]
    segs = n if closed else n - 1
    for i in range(segs):
        a = p[(i - 1) % n] if (closed or i > 0) else p[i]
        b = p[i]
        c = p[(i + 1) % n]
        e = p[(i + 2) % n] if (closed or i + 2 < n) else c
        k = tension / 6.0
        if b[2]:
            c1 = (b[0] + (c[0] - a[0]) * k, b[1] + (c[1] - a[1]) * k)
        else:
            c1 = (b[0], b[1])
        if c[2]:
            c2 = (c[0] - (e[0] - b[0]) * k, c[1] - (e[1] - b[1]) * k)
        else:
            c2 = (c[0], c[1])
        d.append(f"C{f(c1[0])} {f(c1[1])} {f(c2[0])} {f(c2[1])} {f(c[0])} {f(c[1])}")
    if closed:
        d.append("Z")
    return "".join(d)


def poly(points, closed=True):
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in points)
    return d + ("Z" if closed else "")


# ---------------------------------------------------------------- colours


def hexrgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i : i + 2], 16) / 255.0 for i in (0, 2, 4))


def rgbhex(r, g, b):
    return "#" + "".join(f"{max(0, min(255, round(v * 255))):02x}" for v in (r, g, b))


def mix(c1, c2, t):
    a, b = hexrgb(c1), hexrgb(c2)
    return rgbhex(*(x + (y - x) * t for x, y in zip(a, b)))


def darken(c, amount=0.42, toward="#2a1038"):
    """The second dream's colour: dimmer and drawn toward a bruised violet."""
    h, l, s = colorsys.rgb_to_hls(*hexrgb(mix(c, toward, amount)))
    return rgbhex(*colorsys.hls_to_rgb(h, l * 0.78, min(1.0, s * 1.15 + 0.05)))


GLOW = "#ff6a3a"
KEEP = {INK, GLOW, "#fff", "#ffffff"}


def darken_text(text):
    """Darkens every colour written in a piece of SVG except ink, glints and glowing eyes."""

    def one(m):
        c = m.group(0)
        if c.lower() in KEEP:
            return c
        if len(c) == 4:
            c = "#" + "".join(ch * 2 for ch in c[1:])
        return darken(c)

    return re.sub(r"#[0-9a-fA-F]{6}\b|#[0-9a-fA-F]{3}\b", one, text)


class Palette:
    """base, light, shade of the body; accent; eye glow; second tone."""

    def __init__(self, base, light, shade, accent, eye="#ffe58a", second=None):
        self.b, self.l, self.s, self.a, self.e = base, light, shade, accent, eye
        self.t = second or mix(base, accent, 0.5)

    def dark(self):
        """The same colours with glowing eyes; the picture is darkened as a whole."""
        return Palette(self.b, self.l, self.s, self.a, GLOW, self.t)


# ---------------------------------------------------------------- picture


class Pic:
    def __init__(self, w=200, h=200):
        self.w, self.h = w, h
        self.defs = []
        self.layers = {"back": [], "main": [], "front": []}
        self.layer = "main"
        self.n = 0
        self.k = 1.0  # line weight factor, for close-up crops
        self.view = None

    def _id(self):
        self.n += 1
        return f"g{self.n}"

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1):
        i = self._id()
        s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
        self.defs.append(
            f'<linearGradient id="{i}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>'
        )
        return f"url(#{i})"

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5):
        i = self._id()
        s = "".join(
            f'<stop offset="{q[0]}" stop-color="{q[1]}"'
            + (f' stop-opacity="{q[2]}"' if len(q) > 2 else "")
            + "/>"
            for q in stops
        )
        self.defs.append(f'<radialGradient id="{i}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>')
        return f"url(#{i})"

    def body(self, p, x2=0.3, y2=1):
        """The usual body fill: light at the top left, shade at the bottom."""
        return self.lin([(0, p.l), (0.45, p.b), (1, p.s)], 0.2, 0, x2, y2)

    def add(self, s):
        self.layers[self.layer].append(s)

    def path(self, d, fill, sw=LINE, stroke=INK, op=None):
        sw *= self.k
        o = f' fill-opacity="{op}"' if op is not None else ""
        st = f' stroke="{stroke}" stroke-width="{f(sw)}"' if sw else ""
        self.add(
            f'<path d="{d}" fill="{fill}"{o}{st}/>'
        )

    def line(self, d, sw=FINE, stroke=INK, op=None, raw=False):
        if not raw:
            sw *= self.k
        o = f' stroke-opacity="{op}"' if op is not None else ""
        self.add(
            f'<path d="{d}" fill="none" stroke="{stroke}" stroke-width="{f(sw)}"{o}/>'
        )

    def ell(self, cx, cy, rx, ry, fill, sw=LINE, stroke=INK, op=None):
        sw *= self.k
        o = f' fill-opacity="{op}"' if op is not None else ""
        st = f' stroke="{stroke}" stroke-width="{f(sw)}"' if sw else ""
        self.add(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}"{o}{st}/>')

    def circ(self, cx, cy, r, fill, sw=LINE, stroke=INK, op=None):
        self.ell(cx, cy, r, r, fill, sw, stroke, op)

    def shadow(self, cx=100, w=50, y=None):
        y = self.h - 5 if y is None else y
        self.ell(cx, y, w, 5, INK, sw=0, op=0.35)

    def eye(self, x, y, r, glow, pupil=True, slant=0):
        """A bright eye with an ink rim and a glint."""
        if slant:
            d = smooth([(x - r * 1.3, y + slant * r * 0.4, 0), (x, y - r * 0.9), (x + r * 1.3, y - slant * r * 0.4, 0), (x, y + r * 0.7)])
            self.path(d, glow, sw=FINE)
            if pupil:
                self.ell(x - r * 0.2, y, r * 0.35, r * 0.6, INK, sw=0)
        else:
            self.circ(x, y, r, glow, sw=FINE)
            if pupil:
                self.circ(x - r * 0.25, y + r * 0.1, r * 0.55, INK, sw=0)
                self.circ(x - r * 0.45, y - r * 0.3, r * 0.25, "#ffffff", sw=0)

    def svg(self):
        body = "".join(self.layers["back"] + self.layers["main"] + self.layers["front"])
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'viewBox="{self.view or f"0 0 {self.w} {self.h}"}" width="{self.w}" height="{self.h}">{defs}'
            f'<g stroke-linejoin="round" stroke-linecap="round">{body}</g></svg>\n'
        )


def rot(points, cx, cy, deg):
    a = math.radians(deg)
    ca, sa = math.cos(a), math.sin(a)
    out = []
    for q in points:
        x, y = q[0] - cx, q[1] - cy
        r = (cx + x * ca - y * sa, cy + x * sa + y * ca)
        out.append(r + tuple(q[2:]))
    return out


def mirror(points, cx):
    return [(2 * cx - q[0], q[1]) + tuple(q[2:]) for q in points]


def scallop(cx, cy, rx, ry, n, depth=0.15, start=0.0):
    """A cloud or mane outline: n bumps round an ellipse."""
    out = []
    for i in range(n * 2):
        a = start + math.pi * i / n
        k = 1.0 if i % 2 == 0 else 1.0 - depth
        out.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k) + (() if i % 2 == 0 else (0,)))
    return out


def star(cx, cy, r1, r2, n, start=-math.pi / 2):
    """Points alternating between two radii, sharp at every point."""
    out = []
    for i in range(n * 2):
        a = start + math.pi * i / n
        r = r1 if i % 2 == 0 else r2
        out.append((cx + math.cos(a) * r, cy + math.sin(a) * r, 0))
    return out
