"""Equipment icons: a base shape per slot family, ornaments added by grade.

Each family has a few shape variants that alternate with the id, so that
neighbours differ in form; the grade (how far the id lies into its family)
picks the metal and adds ornament: rivets, then gold trim, a gem, horns or
wings, and at the top a burst of light behind the piece.
"""

from svgkit import (Svg, INK, GOLD, GOLD_LIGHT, GOLD_DARK, CINNABAR, CINNABAR_LIGHT, CINNABAR_DARK,
                    JADE, JADE_LIGHT, JADE_DARK, TEAL, TEAL_LIGHT, PAPER, ring_points, star_points)

# Metals by grade step: (base, shade, light).
METALS = [
    ("#8e98a6", "#566072", "#d9e0e8"),  # iron
    ("#c27c40", "#834a20", "#efb884"),  # bronze
    ("#a6bdd8", "#5f7899", "#eef5fd"),  # silver
    (JADE, JADE_DARK, JADE_LIGHT),  # jade
    (GOLD, GOLD_DARK, GOLD_LIGHT),  # gold
    (CINNABAR, CINNABAR_DARK, CINNABAR_LIGHT),  # cinnabar lacquer
]
CLOTH = [
    ("#7c8a6a", "#4b5640", "#b9c6a4"),
    ("#a86a3a", "#6c3f1f", "#dca275"),
    ("#5a77a8", "#34496e", "#a3bde4"),
    (TEAL_LIGHT, TEAL, "#9fd9cf"),
    ("#7c4fa0", "#4a2b66", "#c49be6"),
    (CINNABAR, CINNABAR_DARK, CINNABAR_LIGHT),
]
GEMS = [None, None, None, ("#3fb6d8", "#1c6f8c", "#c9f1ff"), (CINNABAR, CINNABAR_DARK, "#ffd0b8"),
        ("#4fd0a0", JADE_DARK, "#e0fff1")]


def shaded(s, base, shade, light):
    """A top-left lit vertical gradient."""
    return s.linear([(0, light), (0.45, base), (1, shade)], 0.2, 0, 0.8, 1)


def gem(s, x, y, r, grade):
    g = GEMS[min(grade, 5)] or GEMS[3]
    s.circle(x, y, r, s.radial([(0, g[2]), (0.5, g[0]), (1, g[1])], 0.35, 0.35, 0.7))
    s.circle(x - r * 0.35, y - r * 0.35, r * 0.28, "#ffffff", stroke=None, opacity=0.8)


def rivets(s, points, r=1.6):
    for x, y in points:
        s.circle(x, y, r, GOLD_LIGHT, stroke=INK, sw=1.2)


def rays(s, cx, cy, r1, r2, n=12, color=GOLD_LIGHT):
    """A burst of light behind a top-grade piece."""
    burst = star_points(cx, cy, r2, r1, n, rot=-90)
    s.poly(burst, s.radial([(0, "#fff6cf"), (0.6, color), (1, color, 0)]), stroke=None, opacity=0.85)


def highlight(s, d, opacity=0.55):
    s.path(d, "#ffffff", stroke=None, opacity=opacity)


# -- helmets ---------------------------------------------------------------

def helmet(s, v, t):
    base, shade, light = METALS[t]
    fill = shaded(s, base, shade, light)
    trim = GOLD if t != 4 else CINNABAR
    if t >= 5:
        rays(s, 32, 30, 18, 31)
    if t >= 4:  # horns
        for m in (1, -1):
            s.begin("translate(64 0) scale(-1 1)" if m < 0 else None)
            s.path("M16 34 C8 28 5 18 8 8 C12 16 16 20 22 24 Z", s.linear([(0, PAPER), (1, GOLD_DARK)]))
            s.end()
    if v == 2:
        dome = "M14 42 C14 28 24 18 32 6 C40 18 50 28 50 42 Z"
    else:
        dome = "M13 42 C13 23 22 13 32 13 C42 13 51 23 51 42 Z"
    if v == 1:  # cheek guards
        s.path("M13 40 L11 56 L22 58 L24 44 Z", fill)
        s.path("M51 40 L53 56 L42 58 L40 44 Z", fill)
    # top: knob, tassel or plume
    top_y = 8 if v == 2 else 14
    if t >= 2 and v != 2:
        s.path("M32 %d C25 %d 24 %d 30 %d L34 %d C40 %d 39 %d 32 %d Z" % (
            top_y + 1, top_y - 4, top_y - 9, top_y - 11, top_y - 11, top_y - 9, top_y - 4, top_y + 1),
            s.linear([(0, CINNABAR_LIGHT), (1, CINNABAR_DARK)]))
    elif v != 2:
        s.circle(32, top_y - 2, 3.5, fill)
    s.path(dome, fill)
    highlight(s, "M19 36 C18 26 23 19 29 17 C25 22 22 29 22 36 Z" if v != 2 else
              "M19 38 C19 30 24 23 30 14 C28 23 24 30 23 38 Z")
    if t >= 2:  # trim ridge down the middle
        s.path("M30 %d L34 %d L34 41 L30 41 Z" % (top_y + 1 if v != 2 else 10, top_y + 1 if v != 2 else 10),
               trim, stroke=INK, sw=1.5)
    if v == 3:  # crown band
        s.path("M16 40 L18 26 L24 33 L32 21 L40 33 L46 26 L48 40 Z", s.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)]))
    brim_fill = s.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)]) if t >= 2 else s.linear([(0, base), (1, shade)])
    s.path("M8 41 H56 V47 C56 49 54 50 52 50 H12 C10 50 8 49 8 47 Z", brim_fill)
    if v == 1:
        s.path("M29 41 H35 L33 54 H31 Z", fill)  # nose guard
    if t >= 1:
        rivets(s, [(14, 45.5), (23, 45.5), (41, 45.5), (50, 45.5)])
    if t >= 3:
        gem(s, 32, 34 if v != 3 else 32, 4.5, t)
    if t >= 5:
        s.path("M26 %d C22 0 28 -2 32 4 C36 -2 42 0 38 %d Z" % (top_y - 4, top_y - 4) if v != 2 else
               "M30 6 C26 0 30 -2 32 1 C34 -2 38 0 34 6 Z", s.linear([(0, GOLD_LIGHT), (1, CINNABAR)]))


# -- clothes ---------------------------------------------------------------

def clothes(s, v, t):
    base, shade, light = CLOTH[t]
    mb, ms, ml = METALS[min(t, 5)]
    fill = shaded(s, base, shade, light)
    trim = s.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)])
    if t >= 5:
        rays(s, 32, 32, 20, 32)
    if v == 2:  # robe with wide sleeves
        body = ("M23 9 C27 13 37 13 41 9 L50 13 L61 34 L50 39 L47 31 L50 59 L14 59 L17 31 "
                "L14 39 L3 34 L14 13 Z")
    else:  # tunic with short sleeves
        body = "M22 9 C26 14 38 14 42 9 L51 13 L59 26 L50 31 L46 27 L47 57 L17 57 L18 27 L14 31 L5 26 L13 13 Z"
    s.path(body, fill)
    highlight(s, "M15 16 L21 13 L22 30 L19 52 L18 30 Z", 0.35)
    if v == 1:  # lamellar scales
        for row in range(4):
            y = 26 + row * 7
            for i in range(4):
                x = 21 + i * 7.3
                s.path("M%s %s q3.6 5 7.3 0" % (x, y), None, stroke=ms if t != 5 else GOLD_DARK, sw=1.8)
    if v == 3:  # breastplate and pauldrons
        s.path("M20 24 C26 21 38 21 44 24 L43 44 C38 48 26 48 21 44 Z", shaded(s, mb, ms, ml) if t != 5 else trim)
        highlight(s, "M23 26 C26 24 29 24 31 24 L27 40 L23 38 Z", 0.45)
        for cx in (14, 50):
            s.path("M%d 12 C%d 10 %d 20 %d 24 C%d 24 %d 22 %d 19 Z" % (
                cx - 8 if cx < 32 else cx + 8, cx + 6 if cx < 32 else cx - 6, cx + 8 if cx < 32 else cx - 8,
                cx + 4 if cx < 32 else cx - 4, cx - 2 if cx < 32 else cx + 2, cx - 8 if cx < 32 else cx + 8,
                cx - 8 if cx < 32 else cx + 8), shaded(s, mb, ms, ml))
    # collar
    if v == 2:
        s.path("M23 9 L32 30 L41 9", None, stroke=GOLD if t >= 2 else shade, sw=3.5)
        s.path("M23 9 L32 30 L41 9", None, stroke=INK, sw=1.2)
    else:
        s.path("M22 9 C26 14 38 14 42 9 L38 20 C35 22 29 22 26 20 Z", trim if t >= 2 else s.linear([(0, light), (1, base)]))
    # belt
    by = 44 if v == 2 else 45
    s.rect(16 if v == 2 else 17.5, by, 32 if v == 2 else 29, 5, trim if t >= 2 else s.linear([(0, "#7a5a3a"), (1, "#4a3422")]))
    if t >= 1:
        s.rect(28.5, by - 1, 7, 7, GOLD_LIGHT if t < 3 else GOLD, rx=1.5, sw=1.5)
    if t >= 3:
        gem(s, 32, by + 2.5, 3.4, t)
    if t >= 2:  # hem trim
        if v == 2:
            s.path("M14 55 L50 55", None, stroke=GOLD, sw=3)
        else:
            s.path("M17.2 53 L46.8 53", None, stroke=GOLD, sw=3)
    if t >= 4:  # cloud shoulder ornaments
        for x in (12, 52):
            s.circle(x, 17, 5.2, trim)
            s.circle(x, 17, 2.2, CINNABAR, sw=1.2)


# -- weapons ---------------------------------------------------------------

def weapon(s, v, t):
    base, shade, light = METALS[t if t < 5 else 2]
    blade = s.linear([(0, light), (0.5, base), (1, shade)], 0, 0, 1, 0)
    if t == 5:
        blade = s.linear([(0, "#fff1d0"), (0.45, CINNABAR_LIGHT), (1, CINNABAR_DARK)], 0, 0, 1, 0)
    gold = s.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)])
    guard = gold if t >= 2 else s.linear([(0, "#a08060"), (1, "#5e4630")])
    if t >= 5:
        rays(s, 32, 32, 16, 31)
    # drawn upright, turned onto the diagonal and widened for weight
    s.begin("rotate(45 32 32) translate(32 0) scale(1.35 1) translate(-32 0)")
    s.sw = 2.5 / 1.35
    if v == 0:  # straight sword
        if t >= 4:
            s.path("M32 1 C38 10 39 28 37 44 L27 44 C25 28 26 10 32 1 Z", GOLD_LIGHT, stroke=None, opacity=0.45)
        s.path("M28.5 44 L28.5 8 L32 2 L35.5 8 L35.5 44 Z", blade)
        s.path("M32 6 L32 42", None, stroke=shade if t != 5 else CINNABAR_DARK, sw=1.2)
        s.path("M20 43 C24 41 40 41 44 43 L44 47 C40 49 24 49 20 47 Z", guard)
        s.rect(30, 48, 4, 9, "#3a2a22", sw=2)
        s.circle(32, 59.5, 3, guard)
    elif v == 1:  # curved sabre
        if t >= 4:
            s.path("M26 46 L25 12 C25 4 33 0 42 -1 C38 10 40 28 39 46 Z", GOLD_LIGHT, stroke=None, opacity=0.45)
        s.path("M28 44 L28 14 C28 7 33 3 39 1 C36 10 37 26 36.5 44 Z", blade)
        highlight(s, "M29.5 42 L29.5 15 C29.5 10 32 7 35 5 C32 10 31.5 20 31.5 42 Z", 0.5)
        s.ellipse(32, 45.5, 9, 3.2, guard)
        s.rect(30, 48, 4.5, 9, "#3a2a22", sw=2)
        s.path("M29 57 L35.5 57 L32.2 62 Z", guard)
    elif v == 2:  # spear
        s.rect(30.5, 16, 4, 46, s.linear([(0, "#a3714a"), (1, "#5c3a20")], 0, 0, 1, 0), sw=2)
        s.path("M27 18 C24 22 25 28 28 31 L32 21 L36 31 C39 28 40 22 37 18 Z",
               s.linear([(0, CINNABAR_LIGHT), (1, CINNABAR_DARK)]))  # tassel
        s.path("M32.5 1 C38.5 7 39 15 32.5 22 C26 15 26.5 7 32.5 1 Z", blade)
        s.path("M32.5 4 L32.5 19", None, stroke=shade if t != 5 else CINNABAR_DARK, sw=1.2)
        s.rect(29, 19.5, 7, 3.5, guard, sw=1.5)
    else:  # crescent halberd
        s.rect(30, 8, 4, 54, s.linear([(0, "#a3714a"), (1, "#5c3a20")], 0, 0, 1, 0), sw=2)
        s.path("M32 1 L35 9 L29 9 Z", blade)
        s.path("M34 12 C46 12 52 20 50 32 C46 26 41 24 34 25 Z", blade)
        s.path("M30 16 C24 16 20 19 19 24 C22 22 26 22 30 22 Z", blade)
        s.rect(28.5, 25, 7, 3.5, guard, sw=1.5)
    if t >= 1:  # wrapped grip bands
        y0 = 50 if v < 2 else 44
        for i in range(3):
            s.path("M29.5 %d L35 %d" % (y0 + i * 3, y0 + i * 3 + 1.5), None, stroke=GOLD if t >= 2 else "#c2a070", sw=1.5)
    if t >= 3:
        gem(s, 32.2, 45.5 if v < 2 else 26.8, 3.2, t)
    if t >= 4 and v >= 2:
        s.path("M35 36 C44 38 44 46 38 50 C40 44 38 40 34 39 Z", s.linear([(0, CINNABAR_LIGHT), (1, CINNABAR_DARK)]))
    s.end()
    s.sw = 2.5


# -- shields ---------------------------------------------------------------

def shield(s, v, t):
    base, shade, light = METALS[t]
    fill = s.radial([(0, light), (0.55, base), (1, shade)], 0.38, 0.3, 0.75)
    wood = s.radial([(0, "#c99462"), (1, "#6b4125")], 0.4, 0.3, 0.8)
    trim = GOLD if t != 4 else CINNABAR
    if t >= 5:
        rays(s, 32, 32, 22, 32)
    if v == 0:
        outer = "M32 5 A27 27 0 1 1 31.9 5 Z"
        inner = "M32 12 A20 20 0 1 1 31.9 12 Z"
        cx, cy = 32, 32
    elif v == 1:
        outer = "M32 4 L56 11 C56 34 47 50 32 61 C17 50 8 34 8 11 Z"
        inner = "M32 10 L50 15 C50 32 43 44 32 53 C21 44 14 32 14 15 Z"
        cx, cy = 32, 28
    elif v == 2:
        outer = "M14 5 H50 C53 5 55 7 55 10 V46 C55 52 44 58 32 61 C20 58 9 52 9 46 V10 C9 7 11 5 14 5 Z"
        inner = "M16 11 H48 V44 C48 49 40 53 32 55 C24 53 16 49 16 44 Z"
        cx, cy = 32, 31
    else:
        pts = ring_points(32, 33, 28, 6, rot=-90)
        outer = "M" + " L".join("%.1f %.1f" % p for p in pts) + " Z"
        pts2 = ring_points(32, 33, 20, 6, rot=-90)
        inner = "M" + " L".join("%.1f %.1f" % p for p in pts2) + " Z"
        cx, cy = 32, 33
    if t >= 5:  # rim spikes
        for p in ring_points(cx, cy, 31, 8, rot=-67.5):
            s.circle(p[0], p[1], 2.4, GOLD_LIGHT, sw=1.5)
    s.path(outer, fill)
    s.path(inner, wood if t < 2 else s.linear([(0, "#2f5f8a"), (1, "#1a2f52")]) if t < 4 else
           s.linear([(0, TEAL_LIGHT), (1, TEAL)]), sw=2)
    if t >= 2:
        s.path(inner, None, stroke=trim, sw=2.2)
    if v == 3:
        for p in ring_points(cx, cy, 20, 6, rot=-90):
            s.path("M%.1f %.1f L%d %d" % (p[0], p[1], cx, cy), None, stroke=shade, sw=1.5)
    if t >= 1:
        if v == 0:
            rivets(s, ring_points(cx, cy, 23.5, 8, rot=-90))
        else:
            rivets(s, [(14 if v != 3 else 12, 12 if v != 3 else 23), (50 if v != 3 else 52, 12 if v != 3 else 23),
                       (32, 57 if v != 3 else 60)])
    if t >= 4:  # beast face
        s.path("M%d %d C%d %d %d %d %d %d L%d %d C%d %d %d %d %d %d Z" % (
            cx - 12, cy - 6, cx - 10, cy - 14, cx - 4, cy - 12, cx, cy - 8, cx, cy - 8, cx + 4, cy - 12,
            cx + 10, cy - 14, cx + 12, cy - 6), s.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)]), sw=1.8)
        s.path("M%d %d L%d %d M%d %d L%d %d" % (cx - 10, cy + 8, cx - 5, cy + 4, cx + 10, cy + 8, cx + 5, cy + 4),
               None, stroke=GOLD_LIGHT, sw=2.5)
    # boss
    s.circle(cx, cy, 7, s.radial([(0, GOLD_LIGHT), (1, GOLD_DARK)], 0.35, 0.35, 0.7) if t >= 2 else fill)
    if t >= 3:
        gem(s, cx, cy, 4, t)
    highlight(s, {0: "M14 24 C16 16 22 10 30 8 C24 13 19 19 17 27 Z",
                  1: "M12 14 L22 11 C20 22 21 32 24 40 C17 34 13 24 12 14 Z",
                  2: "M12 10 H20 C18 22 18 34 20 46 L12 42 Z",
                  3: "M9 22 L30 9 L26 14 L13 24 Z"}[v], 0.45)


# -- shoes -----------------------------------------------------------------

def shoes(s, v, t):
    base, shade, light = (CLOTH if v == 1 else METALS)[t]
    fill = shaded(s, base, shade, light)
    gold = s.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)])
    if t >= 5:
        rays(s, 32, 34, 18, 31)
    if t >= 4:  # heel wing
        s.path("M20 22 C12 18 6 10 5 4 C10 8 14 9 18 10 C12 6 10 2 11 -1 C16 4 22 8 24 14 Z",
               s.linear([(0, "#ffffff"), (1, "#9fd9cf")]), sw=2)
    if v == 0:  # tall boot
        s.path("M19 8 H37 V36 L50 40 C56 42 59 46 59 51 V55 H17 L19 36 Z", fill)
        highlight(s, "M22 11 H26 V36 L22 50 Z", 0.4)
        s.path("M17 50 H59", None, stroke=shade, sw=2)
    elif v == 1:  # cloud-toe shoe
        s.path("M16 26 C16 20 20 18 26 18 H38 C44 18 46 24 48 30 C54 28 60 30 59 38 C58 46 52 48 46 48 "
               "H22 C16 48 14 44 14 40 Z", fill)
        s.path("M48 30 C50 34 54 34 55 38", None, stroke=light, sw=2)
        s.rect(14, 47, 46, 6, s.linear([(0, "#f4ecd8"), (1, "#b8a886")]), rx=2)
        highlight(s, "M19 24 C20 21 23 21 26 21 L24 40 L19 40 Z", 0.35)
    else:  # plated greave
        s.path("M21 4 H39 V34 C47 36 57 40 59 48 L60 56 H18 L21 34 Z", fill)
        for y in (12, 20, 28):
            s.path("M21.5 %d H38.5" % y, None, stroke=shade, sw=2)
        s.path("M20 42 C32 40 46 42 59 48", None, stroke=shade, sw=2)
        highlight(s, "M24 6 H28 V32 L24 32 Z", 0.4)
    if t >= 1:  # strap
        y = 32 if v != 1 else 26
        s.rect(17 if v != 1 else 24, y, 22 if v != 1 else 16, 5, gold if t >= 2 else s.linear([(0, "#7a5a3a"), (1, "#4a3422")]), sw=2)
    if t >= 2:  # cuff trim
        if v != 1:
            s.rect(18 if v == 0 else 20, 5 if v == 0 else 2, 20 if v == 0 else 20, 5, gold, sw=2)
    if t >= 3:
        gem(s, 28 if v != 1 else 32, 34.5 if v != 1 else 28.5, 3.2, t)


# -- necklaces -------------------------------------------------------------

def necklace(s, v, t):
    base, shade, light = METALS[t]
    gold = s.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)])
    if t >= 5:
        rays(s, 32, 44, 14, 24)
    chain = "M12 5 C11 24 20 34 32 36 C44 34 53 24 52 5"
    s.path(chain, None, stroke=INK, sw=5)
    s.path(chain, None, stroke=GOLD if t >= 2 else "#b8bec8", sw=2.5)
    if t >= 1:
        for i, (x, y) in enumerate([(12.5, 14), (16, 25), (22.5, 32), (41.5, 32), (48, 25), (51.5, 14)]):
            s.circle(x, y, 3, s.radial([(0, "#ffffff"), (1, CINNABAR if t >= 4 else JADE)], 0.35, 0.35, 0.8), sw=1.5)
    if t >= 4:  # tassels
        for x in (24, 40):
            s.path("M%d 44 L%d 60 L%d 60 L%d 44 Z" % (x - 1, x - 3, x + 3, x + 1), s.linear([(0, CINNABAR_LIGHT), (1, CINNABAR_DARK)]), sw=1.8)
    pfill = s.radial([(0, light), (0.55, base), (1, shade)], 0.38, 0.3, 0.75)
    if v == 0:  # jade disc with a hole
        s.path("M32 33 A14 14 0 1 1 31.9 33 Z M32 42 A5 5 0 1 0 32.1 42 Z", pfill)
        if t >= 2:
            s.path("M32 36 A11 11 0 1 1 31.9 36 Z", None, stroke=GOLD, sw=1.5)
        highlight(s, "M22 44 C23 39 26 36 30 35 C27 38 25 41 24 45 Z", 0.6)
        if t >= 3:
            for p in ring_points(32, 47, 9.5, 4, rot=-90):
                gem(s, p[0], p[1], 2.2, t)
    elif v == 1:  # teardrop gem in a setting
        s.path("M32 32 C40 40 44 46 44 51 C44 58 38 62 32 62 C26 62 20 58 20 51 C20 46 24 40 32 32 Z",
               gold if t >= 2 else s.linear([(0, "#d9e0e8"), (1, "#566072")]))
        g = GEMS[max(t, 3)]
        s.path("M32 37 C38 43 40 47 40 51 C40 56 36 58 32 58 C28 58 24 56 24 51 C24 47 26 43 32 37 Z",
               s.radial([(0, g[2]), (0.5, g[0]), (1, g[1])], 0.4, 0.4, 0.7) if t >= 1 else pfill, sw=1.5)
        highlight(s, "M27 49 C27 46 29 43 31 41 C30 45 29 48 29 51 Z", 0.7)
    else:  # longevity lock
        s.path("M32 34 C28 30 22 32 18 36 C14 40 14 48 20 52 C24 55 28 56 32 60 C36 56 40 55 44 52 "
               "C50 48 50 40 46 36 C42 32 36 30 32 34 Z", pfill)
        s.path("M26 45 H38", None, stroke=shade, sw=2.5)
        highlight(s, "M19 42 C20 38 23 35 27 35 C24 38 22 41 21 45 Z", 0.55)
        if t >= 3:
            gem(s, 32, 51, 3, t)
        if t >= 2:
            s.path("M18 36 C22 32 28 31 32 34 C36 31 42 32 46 36", None, stroke=GOLD_LIGHT, sw=1.5)


# -- wings -----------------------------------------------------------------

def wings(s, v, t):
    palettes = [("#eef3f8", "#9fb3c8"), ("#b9f0e0", TEAL_LIGHT), ("#ffe9a8", GOLD_DARK),
                ("#ffd0c0", CINNABAR), ("#e6d4ff", "#6f4fa8"), ("#fff4c8", CINNABAR_DARK)]
    light, dark = palettes[t]
    fill = s.linear([(0, "#ffffff"), (0.4, light), (1, dark)], 0.5, 0, 0, 1)
    if t >= 5:
        rays(s, 32, 30, 18, 32)
    s.begin("translate(32 32) scale(1.12) translate(-32 -31)")
    s.sw = 2.5 / 1.12
    for side in (1, -1):
        s.begin(None if side == 1 else "translate(64 0) scale(-1 1)")
        if v == 0:  # feathered
            s.path("M30 30 C24 16 14 8 2 6 C4 12 6 16 10 18 C6 19 4 22 3 25 C8 26 10 27 12 28 "
                   "C9 30 8 33 8 36 C14 36 18 37 22 40 C20 43 20 46 22 50 C26 46 29 40 30 30 Z", fill)
            for d in ("M28 28 C20 20 14 16 8 14", "M27 32 C20 28 16 26 10 24", "M26 37 C22 35 18 34 14 33"):
                s.path(d, None, stroke=dark, sw=1.5)
        elif v == 1:  # cloud ribbons
            s.path("M30 30 C26 20 18 14 8 14 C4 14 2 18 4 21 C6 24 10 23 10 20 C14 22 16 26 14 30 "
                   "C10 30 6 33 8 37 C10 40 14 38 14 36 C18 38 20 42 18 48 C24 46 28 40 30 30 Z", fill)
            s.path("M8 20 C10 18 13 19 14 21", None, stroke=dark, sw=1.5)
        else:  # butterfly
            s.path("M30 30 C26 16 16 6 6 8 C2 10 2 18 6 24 C9 28 16 30 28 31 C20 33 12 38 12 46 "
                   "C12 52 18 54 22 50 C26 46 29 40 30 30 Z", fill)
            s.circle(13, 17, 3.5, s.linear([(0, dark), (1, INK)]) if t < 3 else CINNABAR, sw=1.5)
            s.circle(18, 44, 2.5, dark, sw=1.2)
        if t >= 2:
            s.path("M30 30 C24 18 16 12 6 9" if v != 1 else "M30 30 C26 22 18 16 10 16", None, stroke=GOLD, sw=1.8)
        s.end()
    s.ellipse(32, 32, 3.5, 9, s.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)]))
    if t >= 3:
        gem(s, 32, 28, 3, t)
    s.end()
    s.sw = 2.5


FAMILIES = {0: (helmet, 4), 1: (clothes, 4), 2: (weapon, 4), 4: (shield, 4), 5: (shoes, 3), 3: (necklace, 3),
            6: (wings, 3), 7: (wings, 3), 8: (wings, 3)}


def draw(slot, index, count):
    """One piece: its slot, its place in the family and the family size."""
    fn, variants = FAMILIES[slot]
    grade = min(5, index * 6 // max(count, 1))
    s = Svg(64, 64)
    fn(s, index % variants, grade)
    return s
