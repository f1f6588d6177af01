"""Small helpers for writing SVG Tiny 1.2 pictures by hand in Python.

Only what the game's renderer draws: paths, basic shapes, linear and radial
gradients, groups and transforms. No filters, masks, clipping, text or CSS.
"""

import math
import os

# The house palette: ink and lantern light.
INK = "#1b1530"  # the one outline colour
NIGHT = "#141a3a"
INDIGO = "#25306a"
DUSK = "#3b3f86"
TEAL = "#1d5a5f"
TEAL_LIGHT = "#3e8f86"
PAPER = "#f2e5c4"
PAPER_DARK = "#d8c294"
GOLD = "#dcae45"
GOLD_LIGHT = "#f8e08e"
GOLD_DARK = "#9c6c1e"
CINNABAR = "#c8402b"
CINNABAR_LIGHT = "#ee7656"
CINNABAR_DARK = "#84261a"
JADE = "#4fae8a"
JADE_LIGHT = "#a9e8c8"
JADE_DARK = "#25704f"


def num(v):
    """Short decimal text for a coordinate."""
    r = round(v, 1)
    if r == int(r):
        return str(int(r))
    return str(r)


def pts(points):
    return " ".join(num(x) + "," + num(y) for x, y in points)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = num(v)
        out.append('%s="%s"' % (k, v))
    return " ".join(out)


class Svg:
    """One picture: gradient definitions plus a list of drawn elements."""

    def __init__(self, width, height, stroke_width=2.5):
        self.width = width
        self.height = height
        self.sw = stroke_width
        self.defs = []
        self.body = []
        self._ids = 0

    # -- gradients -------------------------------------------------------
    def _id(self, prefix):
        self._ids += 1
        return "%s%d" % (prefix, self._ids)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        gid = self._id("g")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        s = "".join('<stop offset="%s" stop-color="%s"%s/>'
                    % (num(st[0]), st[1], (' stop-opacity="%s"' % num(st[2])) if len(st) > 2 else "")
                    for st in stops)
        self.defs.append(
            '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>'
            % (gid, num(x1), num(y1), num(x2), num(y2), units, s))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, user=False):
        gid = self._id("r")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        s = "".join('<stop offset="%s" stop-color="%s"%s/>'
                    % (num(st[0]), st[1], (' stop-opacity="%s"' % num(st[2])) if len(st) > 2 else "")
                    for st in stops)
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>'
                         % (gid, num(cx), num(cy), num(r), units, s))
        return "url(#%s)" % gid

    # -- shapes ----------------------------------------------------------
    def _style(self, fill, stroke, sw, opacity=None):
        if stroke is True:
            stroke = INK
        a = {"fill": fill or "none"}
        if stroke:
            a["stroke"] = stroke
            a["stroke-width"] = num(self.sw if sw is None else sw)
            a["stroke-linejoin"] = "round"
            a["stroke-linecap"] = "round"
        if opacity is not None:
            a["opacity"] = num(opacity) if opacity >= 0.1 else str(round(opacity, 2))
        return " ".join('%s="%s"' % kv for kv in a.items())

    def raw(self, text):
        self.body.append(text)

    def path(self, d, fill=None, stroke=True, sw=None, opacity=None):
        self.body.append('<path d="%s" %s/>' % (d, self._style(fill, stroke, sw, opacity)))

    def poly(self, points, fill=None, stroke=True, sw=None, opacity=None):
        self.body.append('<polygon points="%s" %s/>' % (pts(points), self._style(fill, stroke, sw, opacity)))

    def line(self, points, stroke=INK, sw=None, opacity=None):
        self.body.append('<polyline points="%s" %s/>' % (pts(points), self._style(None, stroke, sw, opacity)))

    def circle(self, cx, cy, r, fill=None, stroke=True, sw=None, opacity=None):
        self.body.append('<circle cx="%s" cy="%s" r="%s" %s/>'
                         % (num(cx), num(cy), num(r), self._style(fill, stroke, sw, opacity)))

    def ellipse(self, cx, cy, rx, ry, fill=None, stroke=True, sw=None, opacity=None):
        self.body.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>'
                         % (num(cx), num(cy), num(rx), num(ry), self._style(fill, stroke, sw, opacity)))

    def rect(self, x, y, w, h, fill=None, stroke=True, sw=None, rx=0, opacity=None):
        r = (' rx="%s"' % num(rx)) if rx else ""
        self.body.append('<rect x="%s" y="%s" width="%s" height="%s"%s %s/>'
                         % (num(x), num(y), num(w), num(h), r, self._style(fill, stroke, sw, opacity)))

    def begin(self, transform=None, opacity=None):
        a = []
        if transform:
            a.append('transform="%s"' % transform)
        if opacity is not None:
            a.append('opacity="%s"' % num(opacity))
        self.body.append("<g%s>" % ((" " + " ".join(a)) if a else ""))

    def end(self):
        self.body.append("</g>")

    def both_sides(self):
        """Runs the loop body twice: as drawn, then mirrored about the picture's middle."""
        for transform in (None, "translate(%d 0) scale(-1 1)" % self.width):
            self.begin(transform)
            yield transform is not None
            self.end()

    # -- output ----------------------------------------------------------
    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                'width="%d" height="%d" viewBox="0 0 %d %d">' % (self.width, self.height, self.width, self.height))
        defs = ("<defs>" + "".join(self.defs) + "</defs>") if self.defs else ""
        return head + defs + "\n" + "\n".join(self.body) + "\n</svg>\n"

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(self.text())


# -- geometry helpers ----------------------------------------------------

def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    out = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def ring_points(cx, cy, r, n, rot=-90):
    return [(cx + r * math.cos(math.radians(rot + i * 360.0 / n)),
             cy + r * math.sin(math.radians(rot + i * 360.0 / n))) for i in range(n)]


def mix(c1, c2, t):
    """Blend two #rrggbb colours; t=0 gives c1."""
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02x" % int(round(x + (y - x) * t)) for x, y in zip(a, b))


def root():
    """The repository's picture folder."""
    here = os.path.dirname(os.path.abspath(__file__))
    return os.path.normpath(os.path.join(here, "..", "..", "assets", "pictures"))
