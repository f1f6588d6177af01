"""Equipment icons: a base shape per slot family, ornament added by grade.

A piece's name says what it is made of (its theme: cloth, hide, bronze, iron,
then the mythic beasts and the heavens) and what it is (a cap or a crown, a
sword or a bow). The theme gives the colours and an emblem; its rank gives the
ornament: rivets, then gold trim, a gem, horns or wings, and at the top a
burst of light behind the piece.
"""

from svgkit import (Svg, INK, GOLD, GOLD_LIGHT, GOLD_DARK, CINNABAR, CINNABAR_LIGHT, CINNABAR_DARK,
                    JADE, JADE_LIGHT, JADE_DARK, TEAL, TEAL_LIGHT, PAPER, ring_points, star_points)

# (name keywords, (base, shade, light)), in rank order.
THEMES = [
    (("新手", "木"), ("#c8a070", "#7a5632", "#f0d8b0")),  # 0 novice: cloth and wood
    (("粗", "草", "藤"), ("#b0a078", "#6a5c40", "#e0d4a8")),  # 1 rough hemp, straw, rattan
    (("兽",), ("#b07a48", "#6a4424", "#e8b888")),  # 2 beast hide
    (("青铜",), ("#c27c40", "#834a20", "#efb884")),  # 3 bronze
    (("铁面", "铁环", "铁皮", "铁履", "精铁", "锈铁"), ("#8e98a6", "#566072", "#d9e0e8")),  # 4 iron
    (("精钢", "青钢"), ("#a6b8cc", "#5f7088", "#eef4fb")),  # 5 steel
    (("寒铁",), ("#7fb4dc", "#3e6a94", "#dcf2ff")),  # 6 cold iron
    (("玄武", "玄龟", "玄铁"), ("#3e6a5e", "#1c3430", "#84b0a0")),  # 7 black tortoise
    (("赤焰",), ("#d8502e", "#8a2416", "#ffa880")),  # 8 red flame
    (("流云",), ("#dde8f6", "#8aa0c4", "#ffffff")),  # 9 drifting cloud
    (("紫电",), ("#8a5ac8", "#4a2a7a", "#d4b8ff")),  # 10 purple lightning
    (("碧海", "碧水", "青玉"), ("#3fa8a0", "#1c6058", "#a8f0e4")),  # 11 green sea
    (("青龙",), ("#3f7fc4", "#1c4478", "#a8d0ff")),  # 12 azure dragon
    (("白虎",), ("#ecebe2", "#9a988a", "#ffffff")),  # 13 white tiger
    (("朱雀",), ("#e0402a", "#8a1c14", "#ffa890")),  # 14 vermilion bird
    (("星辰", "星陨"), ("#3c3c94", "#1a1a4c", "#9494ec")),  # 15 stars
    (("九霄",), ("#8ac8f0", "#3a78a8", "#e4f6ff")),  # 16 nine heavens
    (("天罡",), ("#d8a640", "#8a5e18", "#fbe49a")),  # 17 heavenly gold
    (("混元",), ("#4a4a5e", "#1a1a26", "#c8c8dc")),  # 18 primordial: black and white
    (("太初",), ("#c67ed4", "#6a3a8a", "#f6d4ff")),  # 19 first dream
    (("光明",), ("#f8eccc", "#c89a3a", "#ffffff")),  # 20 holy light
    (("踏雾",), ("#78d0c0", "#2a7068", "#e4fff8")),  # 21 the mist-walker's set
]
RANK = [0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 5, 5]
GEMS = [("#3fb6d8", "#1c6f8c", "#c9f1ff"), (CINNABAR, CINNABAR_DARK, "#ffd0b8"), ("#4fd0a0", JADE_DARK, "#e0fff1")]


def theme_of(name, fallback):
    for i, (words, _) in enumerate(THEMES):
        if any(w in name for w in words):
            return i
    return fallback


def kind_of(name, table, default):
    """The kind of the first (word, kind) pair whose word the name contains."""
    return next((kind for word, kind in table if word in name), default)


def shaded(s, base, shade, light):
    """A top-left lit vertical gradient."""
    return s.linear([(0, light), (0.45, base), (1, shade)], 0.2, 0, 0.8, 1)


def gold(s):
    return s.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)])


def gem(s, x, y, r, grade):
    g = GEMS[grade % 3]
    s.circle(x, y, r, s.radial([(0, g[2]), (0.5, g[0]), (1, g[1])], 0.35, 0.35, 0.7))
    s.circle(x - r * 0.35, y - r * 0.35, r * 0.28, "#ffffff", stroke=None, opacity=0.8)


def rivets(s, points, r=1.6):
    for x, y in points:
        s.circle(x, y, r, GOLD_LIGHT, stroke=INK, sw=1.2)


def rays(s, cx, cy, r1, r2, n=12, color=GOLD_LIGHT):
    """A burst of light behind a top-grade piece."""
    s.poly(star_points(cx, cy, r2, r1, n, rot=-90), s.radial([(0, "#fff6cf"), (0.6, color), (1, color, 0)]),
           stroke=None, opacity=0.85)


def highlight(s, d, opacity=0.55):
    s.path(d, "#ffffff", stroke=None, opacity=opacity)


def emblem(s, theme, cx, cy, r, colour=None):
    """The small sign of a theme, set on a shield, a chest or a helmet's front."""
    k = r / 10.0
    c = colour or GOLD_LIGHT
    s.begin("translate(%.1f %.1f) scale(%.2f)" % (cx, cy, k))
    sw = 1.8 / k
    if theme == 7:  # tortoise shell
        s.poly(ring_points(0, 0, 9, 6, rot=0), c, stroke=INK, sw=sw)
        s.poly(ring_points(0, 0, 4, 6, rot=0), None, stroke=INK, sw=sw)
    elif theme in (8, 14):  # flame, feather-flame
        s.path("M0 -10 C5 -4 8 0 7 5 C6 9 3 10 0 10 C-3 10 -6 9 -7 5 C-8 0 -4 -2 -3 -6 C-1 -3 0 -4 0 -10 Z", c,
               stroke=INK, sw=sw)
    elif theme == 9:  # cloud
        s.path("M-9 4 C-11 0 -8 -3 -5 -2 C-5 -7 2 -8 3 -3 C6 -5 10 -2 8 2 C10 4 8 7 5 6 H-6 C-9 7 -10 5 -9 4 Z",
               c, stroke=INK, sw=sw)
    elif theme in (10, 16):  # lightning
        s.path("M2 -10 L-6 2 H0 L-3 10 L7 -3 H1 Z", c, stroke=INK, sw=sw)
    elif theme == 11:  # wave
        s.path("M-10 4 C-6 -6 2 -8 6 -2 C3 -3 0 -1 1 2 C2 5 7 4 10 2 C8 8 -6 10 -10 4 Z", c, stroke=INK, sw=sw)
    elif theme == 12:  # dragon horns over an eye
        s.path("M-8 -9 C-4 -6 -3 -2 -4 2 M8 -9 C4 -6 3 -2 4 2", None, stroke=c, sw=sw * 1.6)
        s.circle(0, 3, 5, c, stroke=INK, sw=sw)
        s.ellipse(0, 3, 1.6, 3.5, INK, stroke=None)
    elif theme == 13:  # tiger stripes
        for dx in (-6, 0, 6):
            s.path("M%d -9 L%d 0 L%d 9" % (dx - 2, dx + 2, dx - 2), None, stroke=INK, sw=sw * 1.7)
    elif theme == 15:  # star
        s.poly(star_points(0, 0, 10, 4.2), c, stroke=INK, sw=sw)
    elif theme == 17:  # the seven stars of the dipper
        for x, y in ((-9, -6), (-5, -7), (-1, -4), (2, 0), (7, 1), (8, 7), (2, 7)):
            s.circle(x, y, 2, c, stroke=INK, sw=sw * 0.6)
    elif theme == 18:  # the two fishes of yin and yang
        s.circle(0, 0, 9, "#ffffff", stroke=INK, sw=sw)
        s.path("M0 -9 A4.5 4.5 0 0 1 0 0 A4.5 4.5 0 0 0 0 9 A9 9 0 0 1 0 -9 Z", INK, stroke=None)
        s.circle(0, -4.5, 1.5, INK, stroke=None)
        s.circle(0, 4.5, 1.5, "#ffffff", stroke=None)
    elif theme == 19:  # crescent of the dream
        s.path("M3 -9 A9 9 0 1 0 8 5 A7 7 0 1 1 3 -9 Z", c, stroke=INK, sw=sw)
    elif theme == 20:  # sun
        s.poly(star_points(0, 0, 10, 6, 8), c, stroke=INK, sw=sw)
        s.circle(0, 0, 4, "#ffffff", stroke=INK, sw=sw * 0.7)
    elif theme == 21:  # the mist-walker's swirl
        s.path("M-9 2 C-9 -6 2 -9 6 -4 C9 0 5 5 1 3 C-2 1 0 -3 3 -2", None, stroke=c, sw=sw * 1.8)
        s.path("M-6 7 H8", None, stroke=c, sw=sw * 1.5)
    else:
        s.circle(0, 0, 5, c, stroke=INK, sw=sw)
    s.end()


# -- helmets -----------------------------------------------------------------------

HELMET_KINDS = (("头巾", "wrap"), ("帽", "cap"), ("铁面", "mask"), ("冠", "crown"), ("盔", "helm"))


def helmet_kind(name):
    return kind_of(name, HELMET_KINDS, "helm")


# The front plate of a crown, cut to its theme: flames, clouds, waves, stars, a crescent, the sun.
CROWN_PLATES = {
    None: "M18 42 L16 18 C22 22 26 14 32 6 C38 14 42 22 48 18 L46 42 Z",
    8: "M18 42 L16 20 C20 22 22 16 24 10 C27 16 29 14 32 4 C35 14 37 16 40 10 C42 16 44 22 48 20 L46 42 Z",
    9: "M18 42 L16 22 C14 16 20 12 24 16 C24 8 32 6 34 12 C38 6 46 10 44 16 C50 16 50 22 48 24 L46 42 Z",
    11: "M18 42 L16 22 C18 12 28 8 36 10 C44 12 48 20 44 26 C42 20 36 18 34 22 C40 22 46 26 48 30 L46 42 Z",
    14: "M18 42 L14 14 C20 18 24 20 26 24 L28 6 C30 14 31 18 32 22 C33 18 34 14 36 6 L38 24 C40 20 44 18 50 14 "
        "L46 42 Z",
    15: "M18 42 L16 24 L12 16 L22 20 L32 4 L42 20 L52 16 L48 24 L46 42 Z",
    19: "M18 42 L16 26 C10 20 10 10 16 4 C16 14 22 20 32 20 C42 20 48 14 48 4 C54 10 54 20 48 26 L46 42 Z",
    20: "M18 42 L17 28 C17 18 24 10 32 10 C40 10 47 18 47 28 L46 42 Z",
}


def helmet(s, kind, th, o):
    base, shade, light = THEMES[th][1]
    fill = shaded(s, base, shade, light)
    trim = gold(s) if o >= 2 else s.linear([(0, light), (1, shade)])
    if o >= 5:
        rays(s, 32, 30, 18, 31)
    if o >= 4 and kind != "crown":  # horns
        for _ in s.both_sides():
            s.path("M16 34 C8 28 5 18 8 8 C12 16 16 20 22 24 Z", s.linear([(0, PAPER), (1, GOLD_DARK)]))
    if kind == "cap":  # soft cloth cap with a knot
        s.path("M12 44 C10 26 20 14 32 14 C44 14 54 26 52 44 Z", fill)
        s.path("M32 14 C28 22 28 34 30 44", None, stroke=shade, sw=2)
        if th == 2:  # a fur brim
            s.path("M8 40 C10 36 14 38 16 36 C18 39 22 37 24 38 C27 36 30 39 32 37 C35 39 38 36 40 38 "
                   "C43 36 46 39 48 36 C50 38 54 36 56 40 V50 C52 52 48 49 44 51 C40 49 36 52 32 50 "
                   "C28 52 24 49 20 51 C16 49 12 52 8 50 Z", s.linear([(0, "#f0e0c0"), (1, "#a08060")]))
        else:
            s.path("M10 42 H54 V49 H10 Z", trim)
        s.circle(32, 12, 4, fill)
        highlight(s, "M18 38 C18 28 22 21 28 18 C24 24 22 31 22 38 Z", 0.4)
        return
    if kind == "wrap":  # head cloth wound round, tails flying
        s.path("M46 38 C52 44 58 50 60 58 C54 56 50 52 46 48 Z M44 40 C48 48 50 54 48 62 C44 56 42 50 42 44 Z",
               fill)
        s.path("M12 40 C10 24 20 14 32 14 C44 14 54 24 52 40 C46 44 18 44 12 40 Z", fill)
        for y in (24, 31, 38):
            s.path("M14 %d C24 %d 40 %d 51 %d" % (y, y - 5, y - 5, y), None, stroke=shade, sw=2)
        s.circle(46, 40, 5, fill)
        highlight(s, "M18 34 C18 26 22 20 28 18 C24 23 22 28 22 34 Z", 0.4)
        return
    if kind == "crown":  # a tall front plate on a band, pins through it
        s.path("M6 30 L20 34 M58 30 L44 34", None, stroke=GOLD_DARK if o < 2 else GOLD, sw=4)
        s.path("M14 50 C12 36 18 26 32 26 C46 26 52 36 50 50 Z", s.linear([(0, "#3a3050"), (1, "#1a1428")]))
        s.path(CROWN_PLATES.get(th, CROWN_PLATES[None]), fill)
        s.path("M24 38 L24 26 M40 38 L40 26", None, stroke=shade, sw=2)
        if o >= 4:  # phoenix wings at the sides
            for _ in s.both_sides():
                s.path("M16 24 C10 18 4 16 2 8 C8 10 12 10 16 14 C12 8 12 4 14 0 C18 6 20 12 20 20 Z", gold(s), sw=2)
        if th == 20:  # the sun crown's rays
            for i in range(7):
                s.begin("rotate(%d 32 28)" % (-72 + i * 24))
                s.path("M30 12 L32 2 L34 12 Z", GOLD_LIGHT, sw=1.5)
                s.end()
        s.rect(10, 42, 44, 8, trim, rx=2)
        emblem(s, th, 32, 28, 7) if th >= 7 else gem(s, 32, 28, 4, th)
        highlight(s, "M20 38 L19 22 C21 22 22 21 23 20 L23 38 Z", 0.45)
        if o >= 1:
            rivets(s, [(16, 46), (48, 46)])
        if o >= 3:
            gem(s, 32, 46, 3.5, th)
        return
    spire = th in (5, 10, 16)
    dome = ("M14 42 C14 28 24 18 32 6 C40 18 50 28 50 42 Z" if spire else
            "M13 42 C13 23 22 13 32 13 C42 13 51 23 51 42 Z")
    guards = th in (3, 6, 12, 13, 17) or kind == "mask"
    if guards:
        s.path("M13 40 L11 56 L22 58 L24 44 Z", fill)
        s.path("M51 40 L53 56 L42 58 L40 44 Z", fill)
    top_y = 8 if spire else 14
    if o >= 2 and not spire:  # a red tassel
        s.path("M32 %d C25 %d 24 %d 30 %d L34 %d C40 %d 39 %d 32 %d Z" % (
            top_y + 1, top_y - 4, top_y - 9, top_y - 11, top_y - 11, top_y - 9, top_y - 4, top_y + 1),
            s.linear([(0, CINNABAR_LIGHT), (1, CINNABAR_DARK)]))
    elif not spire:
        s.circle(32, top_y - 2, 3.5, fill)
    s.path(dome, fill)
    highlight(s, "M19 38 C19 30 24 23 30 14 C28 23 24 30 23 38 Z" if spire else
              "M19 36 C18 26 23 19 29 17 C25 22 22 29 22 36 Z")
    if th == 13:  # stripes of the tiger
        for x in (20, 26, 38, 44):
            s.path("M%d %d L%d %d L%d %d" % (x, 18 if x in (26, 38) else 24, x + (2 if x < 32 else -2), 28,
                                            x, 34), None, stroke=INK, sw=2.5)
    if o >= 2:  # a ridge down the middle
        s.path("M30 %d L34 %d L34 41 L30 41 Z" % ((10, 10) if spire else (top_y + 1, top_y + 1)), GOLD, sw=1.5)
    s.path("M8 41 H56 V47 C56 49 54 50 52 50 H12 C10 50 8 49 8 47 Z", trim)
    if kind == "mask":  # face plate with eye slits
        s.path("M20 41 H44 V52 C44 58 38 62 32 62 C26 62 20 58 20 52 Z", fill)
        s.path("M24 47 H30 M34 47 H40", None, stroke=INK, sw=3)
    elif guards:
        s.path("M29 41 H35 L33 54 H31 Z", fill)
    if o >= 1:
        rivets(s, [(14, 45.5), (23, 45.5), (41, 45.5), (50, 45.5)])
    if th >= 7 and th != 13:
        emblem(s, th, 32, 31 if not spire else 33, 7)
    elif o >= 3:
        gem(s, 32, 34, 4.5, th)


# -- clothes --------------------------------------------------------------------------

CLOTHES_KINDS = (("羽衣", "feather"), ("袍", "robe"), ("鳞", "scale"), ("锁", "chain"), ("软甲", "hide"),
                       ("衣", "shirt"), ("衫", "shirt"), ("铠", "armor"), ("战甲", "armor"), ("甲", "scale"))


def clothes_kind(name):
    return kind_of(name, CLOTHES_KINDS, "armor")


def clothes(s, kind, th, o):
    base, shade, light = THEMES[th][1]
    fill = shaded(s, base, shade, light)
    trim = gold(s)
    if o >= 5:
        rays(s, 32, 32, 20, 32)
    long_ = kind in ("robe", "feather")
    if long_:
        body = ("M23 9 C27 13 37 13 41 9 L50 13 L61 34 L50 39 L47 31 L50 59 L14 59 L17 31 "
                "L14 39 L3 34 L14 13 Z")
    else:
        body = "M22 9 C26 14 38 14 42 9 L51 13 L59 26 L50 31 L46 27 L47 57 L17 57 L18 27 L14 31 L5 26 L13 13 Z"
    s.path(body, fill)
    highlight(s, "M15 16 L21 13 L22 30 L19 52 L18 30 Z", 0.35)
    if kind == "scale":
        for row in range(4):
            y = 26 + row * 7
            for i in range(4):
                s.path("M%s %s q3.6 5 7.3 0" % (21 + i * 7.3, y), None, stroke=shade, sw=1.8)
    elif kind == "chain":
        for row in range(4):
            for i in range(5):
                s.circle(22 + i * 5 + (row % 2) * 2.5, 26 + row * 6, 2.2, None, stroke=shade, sw=1.3)
    elif kind == "shirt" and th == 1:  # patched hemp with a rope belt
        s.rect(36, 30, 8, 8, "#8a7a58", sw=1.5)
        s.rect(21, 22, 6, 6, "#c8b88e", sw=1.5)
    elif kind == "hide":
        for x, y in ((22, 30), (40, 36), (28, 48)):
            s.path("M%d %d l3 -3 l3 3 l3 -3" % (x, y), None, stroke=shade, sw=1.6)
        s.path("M17 55 L20 51 L23 55 L26 51 L29 55 L32 51 L35 55 L38 51 L41 55 L44 51 L47 55", None,
               stroke=PAPER, sw=2)
    elif kind == "feather":
        for i in range(6):
            x = 16 + i * 6.4
            s.path("M%.1f 59 C%.1f 52 %.1f 48 %.1f 44 C%.1f 48 %.1f 52 %.1f 59 Z" % (
                x, x - 1, x + 1, x + 3.2, x + 5, x + 7, x + 6.4), s.linear([(0, GOLD_LIGHT), (1, base)]), sw=1.4)
    if kind == "armor":
        s.path("M20 24 C26 21 38 21 44 24 L43 44 C38 48 26 48 21 44 Z", shaded(s, light, base, "#ffffff"))
        highlight(s, "M23 26 C26 24 29 24 31 24 L27 40 L23 38 Z", 0.45)
        for _ in s.both_sides():  # pauldrons
            s.path("M6 12 C20 10 22 20 18 24 C16 24 8 22 6 19 Z", shaded(s, base, shade, light))
    if long_:
        s.path("M23 9 L32 30 L41 9", None, stroke=INK, sw=5)
        s.path("M23 9 L32 30 L41 9", None, stroke=GOLD if o >= 2 else light, sw=2.6)
    else:
        s.path("M22 9 C26 14 38 14 42 9 L38 20 C35 22 29 22 26 20 Z", trim if o >= 2 else
               s.linear([(0, light), (1, base)]))
    by = 44 if long_ else 45
    s.rect(16 if long_ else 17.5, by, 32 if long_ else 29, 5, trim if o >= 2 else
           s.linear([(0, "#7a5a3a"), (1, "#4a3422")]))
    if o >= 1:
        s.rect(28.5, by - 1, 7, 7, GOLD_LIGHT, rx=1.5, sw=1.5)
    if th >= 7 and kind != "armor":
        emblem(s, th, 32, 32 if long_ else 33, 6.5)
    elif th >= 7:
        emblem(s, th, 32, 34, 6.5)
    if o >= 3:
        gem(s, 32, by + 2.5, 3.2, th)
    if o >= 2 and kind != "feather":
        s.path("M14 55 L50 55" if long_ else "M17.2 53 L46.8 53", None, stroke=GOLD, sw=3)
    if o >= 4:
        for x in (12, 52):
            s.circle(x, 17, 5.2, trim)
            s.circle(x, 17, 2.2, CINNABAR, sw=1.2)


# -- weapons ---------------------------------------------------------------------------

WEAPON_KINDS = (("木剑", "wood"), ("短剑", "short"), ("弓", "bow"), ("偃月", "glaive"), ("戟", "halberd"), ("枪", "spear"),
                       ("斧", "axe"), ("重剑", "heavy"), ("刃", "blade"), ("刀", "dao"), ("剑", "sword"))


def weapon_kind(name):
    return kind_of(name, WEAPON_KINDS, "sword")


def weapon(s, kind, th, o):
    base, shade, light = THEMES[th][1]
    if th < 7:
        bb, bs, bl = THEMES[max(th, 4)][1] if th >= 3 else THEMES[4][1]
    else:
        bb, bs, bl = base, shade, light
    if kind == "wood":
        bb, bs, bl = THEMES[0][1]
    blade = s.linear([(0, bl), (0.5, bb), (1, bs)], 0, 0, 1, 0)
    guard = gold(s) if o >= 2 else s.linear([(0, "#a08060"), (1, "#5e4630")])
    shaft = s.linear([(0, "#a3714a"), (1, "#5c3a20")], 0, 0, 1, 0)
    if th >= 7:
        shaft = s.linear([(0, light), (1, shade)], 0, 0, 1, 0)
    if o >= 5:
        rays(s, 32, 32, 16, 31)
    if kind == "bow":  # drawn upright, not turned
        s.path("M22 4 C46 14 46 50 22 60", None, stroke=INK, sw=9)
        s.path("M22 4 C46 14 46 50 22 60", None, stroke=base, sw=5)
        s.path("M22 4 L22 60", None, stroke=PAPER, sw=1.5)
        s.path("M10 32 H52", None, stroke=INK, sw=4.5)
        s.path("M10 32 H52", None, stroke="#c8a070", sw=2.2)
        s.path("M52 32 L46 28 V36 Z", bl, sw=1.5)
        s.path("M10 32 L6 28 M10 32 L6 36", None, stroke=CINNABAR, sw=2.5)
        s.rect(34, 27, 6, 10, guard, sw=1.6)
        emblem(s, th, 22, 32, 6) if th >= 7 else None
        for y in (4, 60):
            s.circle(22, y, 3, GOLD_LIGHT, sw=1.5)
        return
    s.begin("rotate(45 32 32) translate(32 0) scale(1.35 1) translate(-32 0)")
    s.sw = 2.5 / 1.35
    long_grip = kind in ("spear", "glaive", "halberd", "axe")
    if kind in ("sword", "wood", "heavy", "short"):
        w = {"heavy": 4.8, "short": 4.2}.get(kind, 3.5)
        tip = 16 if kind == "short" else 2
        if o >= 4:
            s.path("M32 0 C38 10 39 28 37 44 L27 44 C25 28 26 10 32 0 Z", GOLD_LIGHT, stroke=None, opacity=0.45)
        s.path("M%.1f 44 L%.1f %d L32 %d L%.1f %d L%.1f 44 Z" % (32 - w, 32 - w, tip + 6, tip, 32 + w, tip + 6, 32 + w),
               blade)
        s.path("M32 %d L32 42" % (tip + 4), None, stroke=bs, sw=1.2)
        if kind == "short":  # rust eating the edge
            for y, r in ((26, 1.6), (33, 2.2), (39, 1.4)):
                s.circle(31 + (y % 3), y, r, "#a0522d", stroke=None, opacity=0.85)
        s.path("M20 43 C24 41 40 41 44 43 L44 47 C40 49 24 49 20 47 Z", guard)
        s.rect(30, 48, 4, 9, "#3a2a22", sw=2)
        s.circle(32, 59.5, 3, guard)
    elif kind in ("dao", "blade"):
        if o >= 4:
            s.path("M26 46 L25 12 C25 4 33 0 42 -1 C38 10 40 28 39 46 Z", GOLD_LIGHT, stroke=None, opacity=0.45)
        if kind == "blade":  # a thin wavy dream blade
            s.path("M29 44 C27 34 31 26 29 16 C28 9 32 4 37 1 C35 9 37 16 36 24 C35 32 38 38 35.5 44 Z", blade)
        else:
            s.path("M28 44 L28 14 C28 7 33 3 39 1 C36 10 37 26 36.5 44 Z", blade)
        highlight(s, "M29.5 42 L29.5 15 C29.5 10 32 7 35 5 C32 10 31.5 20 31.5 42 Z", 0.45)
        s.ellipse(32, 45.5, 9, 3.2, guard)
        s.rect(30, 48, 4.5, 9, "#3a2a22", sw=2)
        s.path("M29 57 L35.5 57 L32.2 62 Z", guard)
    elif kind == "spear":
        s.rect(30.5, 16, 4, 46, shaft, sw=2)
        s.path("M27 18 C24 22 25 28 28 31 L32 21 L36 31 C39 28 40 22 37 18 Z",
               s.linear([(0, CINNABAR_LIGHT), (1, CINNABAR_DARK)]))
        s.path("M32.5 1 C38.5 7 39 15 32.5 22 C26 15 26.5 7 32.5 1 Z", blade)
        s.path("M32.5 4 L32.5 19", None, stroke=bs, sw=1.2)
        s.rect(29, 19.5, 7, 3.5, guard, sw=1.5)
    elif kind == "axe":
        s.rect(30, 6, 4, 56, shaft, sw=2)
        s.path("M34 8 C42 6 48 2 52 0 C56 10 56 26 52 34 C48 30 42 28 34 28 Z", blade)
        s.path("M50 4 C53 12 53 24 50 30", None, stroke=bs, sw=1.2)
        s.rect(28.5, 9, 7, 4, guard, sw=1.5)
        s.rect(28.5, 22, 7, 4, guard, sw=1.5)
    elif kind == "glaive":  # the crescent moon blade on a long pole
        s.rect(30, 22, 4, 40, shaft, sw=2)
        s.path("M30 26 C28 14 32 6 40 0 C38 8 42 14 44 20 C42 24 38 26 34 26 Z", blade)
        s.path("M40 4 C40 12 42 16 44 20", None, stroke=bs, sw=1.2)
        s.circle(32, 28, 3.5, guard)
        s.path("M30 32 C24 34 22 40 24 44 C27 40 30 38 32 37 Z", s.linear([(0, CINNABAR_LIGHT), (1, CINNABAR_DARK)]))
    else:  # halberd: spike with a crescent
        s.rect(30, 8, 4, 54, shaft, sw=2)
        s.path("M32 1 L35 9 L29 9 Z", blade)
        s.path("M34 12 C46 12 52 20 50 32 C46 26 41 24 34 25 Z", blade)
        s.path("M30 16 C24 16 20 19 19 24 C22 22 26 22 30 22 Z", blade)
        s.rect(28.5, 25, 7, 3.5, guard, sw=1.5)
    if o >= 1:  # wrapped grip
        y0 = 50 if not long_grip else 46
        for i in range(3):
            s.path("M29.5 %d L35 %d" % (y0 + i * 3, y0 + i * 3 + 1.5), None, stroke=GOLD if o >= 2 else "#c2a070",
                   sw=1.5)
    if o >= 3:
        gem(s, 32.2, 45.5 if not long_grip else 28, 3, th)
    if o >= 4 and long_grip:
        s.path("M35 36 C44 38 44 46 38 50 C40 44 38 40 34 39 Z", s.linear([(0, CINNABAR_LIGHT), (1, CINNABAR_DARK)]))
    s.end()
    s.sw = 2.5


# -- shields -----------------------------------------------------------------------------

SHIELD_KINDS = (("木", "wood"), ("藤", "rattan"), ("圆", "round"), ("塔", "tower"), ("龟", "hex"))


def shield_kind(name, index):
    return kind_of(name, SHIELD_KINDS, ("round", "kite", "heater", "kite")[index % 4])


def shield(s, kind, th, o):
    base, shade, light = THEMES[th][1]
    fill = s.radial([(0, light), (0.55, base), (1, shade)], 0.38, 0.3, 0.75)
    trim = GOLD if th not in (17, 20) else CINNABAR
    if o >= 5:
        rays(s, 32, 32, 22, 32)
    cx, cy = 32, 32
    if kind in ("round", "wood", "rattan"):
        outer, inner = "M32 5 A27 27 0 1 1 31.9 5 Z", "M32 12 A20 20 0 1 1 31.9 12 Z"
    elif kind == "kite":
        outer = "M32 4 L56 11 C56 34 47 50 32 61 C17 50 8 34 8 11 Z"
        inner = "M32 10 L50 15 C50 32 43 44 32 53 C21 44 14 32 14 15 Z"
        cy = 28
    elif kind in ("tower", "heater"):
        outer = "M14 5 H50 C53 5 55 7 55 10 V46 C55 52 44 58 32 61 C20 58 9 52 9 46 V10 C9 7 11 5 14 5 Z"
        inner = "M16 11 H48 V44 C48 49 40 53 32 55 C24 53 16 49 16 44 Z"
        if kind == "heater":
            outer = "M8 8 C20 4 44 4 56 8 C56 34 46 52 32 60 C18 52 8 34 8 8 Z"
            inner = "M14 13 C24 10 40 10 50 13 C50 32 42 46 32 53 C22 46 14 32 14 13 Z"
        cy = 30
    else:
        pts = ring_points(32, 33, 28, 6, rot=-90)
        outer = "M" + " L".join("%.1f %.1f" % p for p in pts) + " Z"
        inner = "M" + " L".join("%.1f %.1f" % p for p in ring_points(32, 33, 20, 6, rot=-90)) + " Z"
        cy = 33
    if o >= 5:
        for p in ring_points(cx, cy, 31, 8, rot=-67.5):
            s.circle(p[0], p[1], 2.4, GOLD_LIGHT, sw=1.5)
    if kind == "wood":
        s.path(outer, s.radial([(0, "#e0b080"), (1, "#7a4a28")], 0.4, 0.3, 0.8))
        for x in (22, 32, 42):
            s.path("M%d 7 V57" % x, None, stroke="#6a4020", sw=1.8)
        s.circle(32, 32, 22, None, stroke="#8e98a6", sw=3)
        s.circle(32, 32, 6, s.radial([(0, "#d9e0e8"), (1, "#566072")]))
        return
    if kind == "rattan":
        s.path(outer, s.radial([(0, "#e8d8a0"), (1, "#8a7a40")], 0.4, 0.3, 0.8))
        for r in (8, 14, 20, 25):
            s.circle(32, 32, r, None, stroke="#7a6a30", sw=1.8)
        s.path("M8 32 H56 M32 8 V56", None, stroke="#7a6a30", sw=1.8)
        s.circle(32, 32, 5, s.radial([(0, "#c8a070"), (1, "#6a4424")]))
        return
    s.path(outer, fill)
    face = (s.radial([(0, "#c99462"), (1, "#6b4125")], 0.4, 0.3, 0.8) if th < 7 else
            s.linear([(0, shade), (1, base)]))
    s.path(inner, face, sw=2)
    if o >= 2:
        s.path(inner, None, stroke=trim, sw=2.2)
    if kind == "hex":
        for p in ring_points(cx, cy, 20, 6, rot=-90):
            s.path("M%.1f %.1f L%d %d" % (p[0], p[1], cx, cy), None, stroke=shade, sw=1.5)
    if o >= 1:
        if kind == "round":
            rivets(s, ring_points(cx, cy, 23.5, 8, rot=-90))
        elif kind == "hex":
            rivets(s, [(12, 23), (52, 23), (32, 60)])
        else:
            rivets(s, [(14, 12), (50, 12), (32, 56)])
    if o >= 4:  # the beast's brows and fangs
        s.path("M%d %d C%d %d %d %d %d %d L%d %d C%d %d %d %d %d %d Z" % (
            cx - 12, cy - 6, cx - 10, cy - 14, cx - 4, cy - 12, cx, cy - 8, cx, cy - 8, cx + 4, cy - 12,
            cx + 10, cy - 14, cx + 12, cy - 6), gold(s), sw=1.8)
        s.path("M%d %d L%d %d M%d %d L%d %d" % (cx - 10, cy + 9, cx - 5, cy + 5, cx + 10, cy + 9, cx + 5, cy + 5),
               None, stroke=GOLD_LIGHT, sw=2.5)
    if th >= 7:
        s.circle(cx, cy, 8.5, s.radial([(0, GOLD_LIGHT), (1, GOLD_DARK)], 0.35, 0.35, 0.7) if o >= 2 else fill)
        emblem(s, th, cx, cy, 6.5)
    else:
        s.circle(cx, cy, 7, s.radial([(0, light), (1, shade)], 0.35, 0.35, 0.7))
        if o >= 3:
            gem(s, cx, cy, 4, th)
    highlight(s, {"round": "M14 24 C16 16 22 10 30 8 C24 13 19 19 17 27 Z",
                  "kite": "M12 14 L22 11 C20 22 21 32 24 40 C17 34 13 24 12 14 Z",
                  "tower": "M12 10 H20 C18 22 18 34 20 46 L12 42 Z",
                  "heater": "M12 11 C14 10 18 9 20 9 C18 22 19 34 22 44 C16 36 12 24 12 11 Z",
                  "hex": "M9 22 L30 9 L26 14 L13 24 Z"}[kind], 0.45)


# -- shoes -------------------------------------------------------------------------------

SHOES_KINDS = (("草鞋", "sandal"), ("履", "shoe"), ("云", "cloud"))


def shoes_kind(name):
    return kind_of(name, SHOES_KINDS, "boot")


def shoes(s, kind, th, o):
    base, shade, light = THEMES[th][1]
    fill = shaded(s, base, shade, light)
    if o >= 5:
        rays(s, 32, 34, 18, 31)
    if o >= 4 or th == 16:  # a wing at the heel
        s.path("M20 22 C12 18 6 10 5 4 C10 8 14 9 18 10 C12 6 10 2 11 -1 C16 4 22 8 24 14 Z",
               s.linear([(0, "#ffffff"), (1, "#9fd9cf")]), sw=2)
    if kind == "sandal":  # woven straw sandal seen from the side, cords round the ankle
        s.path("M8 50 C8 44 14 42 24 42 H50 C56 42 60 46 58 52 C56 56 52 56 46 56 H14 C10 56 8 54 8 50 Z", fill)
        for x in range(14, 54, 6):
            s.path("M%d 44 V54" % x, None, stroke=shade, sw=1.5)
        s.path("M18 42 C20 28 28 22 36 22 M42 42 C40 32 36 26 30 24", None, stroke="#7a5a3a", sw=3)
        s.ellipse(32, 23, 6, 3, "#7a5a3a", sw=1.5)
        return
    if kind == "shoe":  # an iron shoe with a rolled toe
        s.path("M12 24 C12 18 18 16 26 16 H36 C42 16 46 24 48 30 C54 28 60 32 58 40 C56 48 50 50 44 50 H18 "
               "C12 50 10 46 10 40 Z", fill)
        s.rect(10, 48, 50, 6, s.linear([(0, "#8e98a6"), (1, "#566072")]), rx=2)
        for x in (18, 28, 38):
            s.path("M%d 22 V46" % x, None, stroke=shade, sw=2)
        highlight(s, "M16 22 C17 19 20 19 23 19 L21 40 L16 40 Z", 0.35)
        if o >= 1:
            rivets(s, [(18, 34), (28, 34), (38, 34)])
        return
    if kind == "cloud":  # a cloud-toed boot
        s.path("M18 8 H36 V30 C44 30 48 34 50 38 C56 36 60 40 58 46 C56 52 50 52 46 52 H16 V30 Z", fill)
        emblem(s, 9, 50, 44, 8, colour="#ffffff")
        s.rect(14, 50, 36, 6, s.linear([(0, "#f4ecd8"), (1, "#b8a886")]), rx=2)
    else:  # tall boot
        s.path("M19 8 H37 V36 L50 40 C56 42 59 46 59 51 V55 H17 L19 36 Z", fill)
        s.path("M17 50 H59", None, stroke=shade, sw=2)
        if th == 13:
            for y in (16, 24, 32):
                s.path("M19 %d L26 %d L19 %d" % (y, y + 3, y + 6), None, stroke=INK, sw=2.2)
    highlight(s, "M22 11 H26 V36 L22 48 Z", 0.4)
    if o >= 1:
        s.rect(17, 32, 22, 5, gold(s) if o >= 2 else s.linear([(0, "#7a5a3a"), (1, "#4a3422")]), sw=2)
    if o >= 2:
        s.rect(18, 5, 20, 5, gold(s), sw=2)
    if th >= 7 and th not in (9, 13):
        emblem(s, th, 28, 22, 6)
    if o >= 3:
        gem(s, 28, 34.5, 3.2, th)


# -- necklaces ---------------------------------------------------------------------------

NECKLACE_KINDS = (("木珠", "beads"), ("牙", "tooth"), ("明珠", "pearl"), ("青玉", "disc"), ("护符", "amulet"),
                       ("链", "lock"), ("坠", "drop"))


def necklace_kind(name):
    return kind_of(name, NECKLACE_KINDS, "drop")


def necklace(s, kind, th, o):
    base, shade, light = THEMES[th][1]
    if o >= 5:
        rays(s, 32, 44, 14, 24)
    chain = "M12 5 C11 24 20 34 32 36 C44 34 53 24 52 5"
    s.path(chain, None, stroke=INK, sw=5)
    s.path(chain, None, stroke=GOLD if o >= 2 else "#b8bec8" if kind != "beads" else "#8a5a3a", sw=2.5)
    if o >= 1 or kind == "beads":
        bead = s.radial([(0, "#ffffff"), (1, (CINNABAR if o >= 4 else JADE) if kind != "beads" else "#a06a3a")],
                        0.35, 0.35, 0.8)
        for x, y in [(12.5, 14), (16, 25), (22.5, 32), (41.5, 32), (48, 25), (51.5, 14)]:
            s.circle(x, y, 3.2 if kind == "beads" else 3, bead, sw=1.5)
    if o >= 4:
        for x in (24, 40):
            s.path("M%d 44 L%d 60 L%d 60 L%d 44 Z" % (x - 1, x - 3, x + 3, x + 1),
                   s.linear([(0, CINNABAR_LIGHT), (1, CINNABAR_DARK)]), sw=1.8)
    pfill = s.radial([(0, light), (0.55, base), (1, shade)], 0.38, 0.3, 0.75)
    if kind == "beads":
        s.circle(32, 44, 8, s.radial([(0, "#f0c890"), (1, "#7a4a28")], 0.35, 0.35, 0.8))
        s.path("M28 52 L26 60 M32 52 V61 M36 52 L38 60", None, stroke=CINNABAR, sw=2.5)
    elif kind == "tooth":
        s.path("M26 36 C26 46 28 54 34 62 C36 52 38 44 38 36 Z", s.linear([(0, "#ffffff"), (1, "#c8c0a8")]))
        s.rect(24, 33, 16, 6, gold(s) if o >= 2 else s.linear([(0, "#a08060"), (1, "#5e4630")]), sw=2, rx=2)
        if th == 13:
            for y in (44, 50):
                s.path("M28 %d L33 %d" % (y, y + 2), None, stroke=INK, sw=2)
    elif kind == "pearl":
        s.path("M20 40 C24 34 40 34 44 40", None, stroke=GOLD, sw=3)
        s.circle(32, 47, 11, s.radial([(0, "#ffffff"), (0.5, light), (1, base)], 0.35, 0.3, 0.8))
        highlight(s, "M25 45 C25 41 28 38 31 38 C29 40 28 43 28 46 Z", 0.8)
    elif kind == "disc":
        s.path("M32 33 A14 14 0 1 1 31.9 33 Z M32 42 A5 5 0 1 0 32.1 42 Z", pfill)
        highlight(s, "M22 44 C23 39 26 36 30 35 C27 38 25 41 24 45 Z", 0.6)
    elif kind == "amulet":  # a talisman plaque
        s.path("M22 34 H42 L46 40 V56 L42 62 H22 L18 56 V40 Z", pfill)
        emblem(s, th, 32, 48, 8)
    elif kind == "lock":  # the longevity lock
        s.path("M32 34 C28 30 22 32 18 36 C14 40 14 48 20 52 C24 55 28 56 32 60 C36 56 40 55 44 52 "
               "C50 48 50 40 46 36 C42 32 36 30 32 34 Z", pfill)
        highlight(s, "M19 42 C20 38 23 35 27 35 C24 38 22 41 21 45 Z", 0.55)
        emblem(s, th, 32, 46, 7)
    else:  # a drop pendant
        s.path("M32 32 C40 40 44 46 44 51 C44 58 38 62 32 62 C26 62 20 58 20 51 C20 46 24 40 32 32 Z",
               gold(s) if o >= 2 else s.linear([(0, "#d9e0e8"), (1, "#566072")]))
        s.path("M32 37 C38 43 40 47 40 51 C40 56 36 58 32 58 C28 58 24 56 24 51 C24 47 26 43 32 37 Z", pfill,
               sw=1.5)
        if th >= 7:
            emblem(s, th, 32, 50, 5.5)
        highlight(s, "M27 49 C27 46 29 43 31 41 C30 45 29 48 29 51 Z", 0.7)
    if o >= 3 and kind not in ("amulet", "lock", "drop"):
        gem(s, 32, 36, 2.8, th)


# -- wings, spirit plumes and feathers ---------------------------------------------------

WING_COLOURS = {  # item id -> (light, dark)
    700: ("#c8f0b0", "#3e8a4a"), 701: ("#ffc890", CINNABAR), 702: ("#fff0b0", "#3a78a8"),
    703: ("#ffffff", "#8a98b0"), 704: ("#a8f0e0", "#1c6a8a"), 705: ("#ffe0a0", CINNABAR_DARK),
    706: ("#b8e0ff", "#2a5aa8"), 707: ("#fff0a0", GOLD_DARK), 708: ("#c8d0f0", "#2a2a6a"),
}


def wings(s, slot, rank, light, dark):
    """Slot 6: a pair of wings; 7: a fan of spirit plumes; 8: one long tail feather."""
    fill = s.linear([(0, "#ffffff"), (0.4, light), (1, dark)], 0.5, 0, 0, 1)
    if rank >= 2:
        rays(s, 32, 32, 18, 32)
    if slot == 6:
        s.begin("translate(32 32) scale(1.12) translate(-32 -31)")
        s.sw = 2.5 / 1.12
        for _ in s.both_sides():
            s.path("M30 30 C24 16 14 8 2 6 C4 12 6 16 10 18 C6 19 4 22 3 25 C8 26 10 27 12 28 "
                   "C9 30 8 33 8 36 C14 36 18 37 22 40 C20 43 20 46 22 50 C26 46 29 40 30 30 Z", fill)
            for d in ("M28 28 C20 20 14 16 8 14", "M27 32 C20 28 16 26 10 24", "M26 37 C22 35 18 34 14 33"):
                s.path(d, None, stroke=dark, sw=1.5)
            if rank >= 1:
                s.path("M30 30 C24 18 16 12 6 9", None, stroke=GOLD, sw=1.8)
        s.ellipse(32, 32, 3.5, 9, gold(s))
        if rank >= 2:
            gem(s, 32, 28, 3, 1)
        s.end()
        s.sw = 2.5
    elif slot == 7:  # a spread fan of plumes with eyes
        for i in range(5):
            a = -60 + i * 30
            s.begin("rotate(%d 32 56)" % a)
            s.path("M32 56 C26 40 24 22 32 6 C40 22 38 40 32 56 Z", fill)
            s.path("M32 52 L32 12", None, stroke=dark, sw=1.5)
            s.ellipse(32, 16, 4, 5, s.radial([(0, "#ffffff"), (0.4, light), (1, dark)]) if rank < 1 else
                      s.radial([(0, GOLD_LIGHT), (0.5, dark), (1, INK)]), sw=1.5)
            s.end()
        s.circle(32, 56, 5, gold(s))
        if rank >= 2:
            gem(s, 32, 56, 3, 1)
    else:  # one long tail plume, curving
        s.path("M14 60 C18 44 24 26 40 12 C46 7 52 4 58 4 C56 14 50 26 40 36 C32 44 24 52 14 60 Z", fill)
        s.path("M14 60 C24 44 36 26 56 6", None, stroke=dark, sw=2)
        for t in range(4):
            x = 24 + t * 8
            y = 46 - t * 10
            s.path("M%d %d l8 -2" % (x, y), None, stroke=dark, sw=1.5)
        s.circle(50, 14, 5, s.radial([(0, GOLD_LIGHT), (0.5, dark), (1, INK)]), sw=1.5)
        if rank >= 1:
            s.path("M14 60 L10 64", None, stroke=GOLD, sw=3)
            s.circle(14, 60, 3, gold(s), sw=1.5)
        if rank >= 2:
            gem(s, 50, 14, 2.6, 1)


FAMILIES = {0: (helmet, helmet_kind), 1: (clothes, clothes_kind), 2: (weapon, weapon_kind),
            3: (necklace, necklace_kind), 4: (shield, None), 5: (shoes, shoes_kind)}


def draw(item_id, slot, name, index, count):
    """One piece: its id, slot, name and place in its family of `count`."""
    s = Svg(64, 64)
    if slot >= 6:
        light, dark = WING_COLOURS.get(item_id, ("#eef3f8", "#9fb3c8"))
        wings(s, slot, index, light, dark)
        return s
    fallback = min(21, index * 22 // max(count, 1))
    th = theme_of(name, fallback)
    fn, kind_of = FAMILIES[slot]
    kind = shield_kind(name, index) if slot == 4 else kind_of(name)
    fn(s, kind, th, RANK[th])
    return s
