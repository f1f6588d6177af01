"""Creature drawings. Each draws itself facing left into a 200 x 200 box,
standing on the bottom edge, and returns the anchor points a darker form
hangs ornament on. Which enemy uses which drawing is in roster.py.
"""

from ink import FINE, INK, LINE, Palette, mix, poly, smooth

DRAWINGS = {}


def drawing(palette):
    """Registers a drawing under its function name with its usual colours."""

    def wrap(fn):
        DRAWINGS[fn.__name__] = (fn, palette)
        return fn

    return wrap


def legs(s, p, xs, top, foot=9, bottom=196, sw=6):
    for x in xs:
        s.line(f"M{x} {top}L{x - 3} {bottom - 3}", sw=sw)
        s.ell(x - 6, bottom, foot, 4, p.s, sw=FINE)


# ---------------------------------------------------------------- lantern
@drawing(Palette("#e8593a", "#ffd27a", "#a8321f", "#5a2e22", "#2a1010"))
def paper_lantern(s, p):
    s.shadow(100, 40)
    legs(s, p, (88, 114), 160)
    s.line("M46 118 L32 132", sw=5)
    s.line("M154 118 L166 108", sw=5)
    flame = s.lin([(0, "#fff4b0"), (0.5, "#ffb030"), (1, "#e0401a")])
    s.path(smooth([(84, 52), (78, 30), (90, 14, 0), (96, 30), (106, 4, 0), (112, 28), (122, 18, 0), (118, 52)]), flame)
    glow = s.rad([(0, "#fff2b0"), (0.45, p.l), (0.8, p.b), (1, p.s)], 0.42, 0.45, 0.6)
    s.ell(100, 108, 52, 48, glow)
    for d in ("M74 64 Q56 108 74 152", "M126 64 Q144 108 126 152", "M100 60 L100 70", "M100 146 L100 156"):
        s.line(d, stroke=p.s)
    s.path("M76 48h48v13h-48z", p.a)
    s.path("M80 154h40v11h-40z", p.a)
    s.line("M100 165 L100 178", sw=3, stroke=p.a)
    s.path(smooth([(94, 176), (106, 176), (104, 190, 0), (96, 190, 0)]), "#e8b040", sw=FINE)
    s.ell(82, 100, 6, 8, INK, sw=0)
    s.ell(108, 100, 6, 8, INK, sw=0)
    s.circ(80, 97, 2.2, "#fff", sw=0)
    s.circ(106, 97, 2.2, "#fff", sw=0)
    s.path("M76 116 Q94 140 112 116 Q94 124 76 116Z", INK, sw=FINE)
    s.path("M82 119 L85 126 L88 120Z M100 120 L103 126 L106 119Z", "#ffffff", sw=0)
    s.line("M74 88 L88 94 M116 88 L102 94", sw=3.5)
    s.ell(70, 116, 6, 3.5, "#ff8a70", sw=0, op=0.8)
    s.ell(120, 116, 6, 3.5, "#ff8a70", sw=0, op=0.8)
    return {"head": (100, 48, 40), "body": (100, 108, 48), "plate": (100, 150, 22), "chain": (52, 80, 150, 140)}


# ---------------------------------------------------------------- ink blot
@drawing(Palette("#2c3160", "#5a6aa0", "#14162e", "#7fd6c8", "#ffffff"))
def ink_blot(s, p):
    s.shadow(100, 56)
    for x, y, r in ((38, 190, 6), (160, 188, 8), (172, 176, 4), (28, 178, 3.5)):
        s.circ(x, y, r, p.b, sw=FINE)
    body = smooth(
        [(116, 30, 0), (122, 62), (148, 100), (158, 150), (142, 186), (100, 196), (58, 188), (42, 156), (52, 116), (86, 78), (104, 52)]
    )
    s.path(body, s.lin([(0, p.l), (0.4, p.b), (1, p.s)]))
    s.line("M116 30 Q96 26 100 42", sw=LINE)
    s.path(smooth([(66, 118), (84, 90), (80, 112), (70, 140)]), p.a, sw=0, op=0.55)
    s.circ(78, 132, 14, "#fff", sw=FINE)
    s.circ(112, 130, 12, "#fff", sw=FINE)
    s.circ(73, 134, 7, INK, sw=0)
    s.circ(107, 132, 6, INK, sw=0)
    s.circ(70, 130, 2.5, "#fff", sw=0)
    s.circ(104, 128, 2.2, "#fff", sw=0)
    s.path("M82 160 Q92 168 102 158", "none", sw=FINE, stroke=p.a)
    s.path(smooth([(44, 150), (26, 160), (30, 168), (48, 164)]), p.b, sw=LINE)
    s.path(smooth([(154, 142), (172, 150), (168, 160), (150, 160)]), p.b, sw=LINE)
    return {"head": (112, 46, 40), "body": (100, 140, 50), "spikes": [(140, 90, 40), (154, 126, 70), (128, 70, 25)]}


# ---------------------------------------------------------------- firefly
@drawing(Palette("#4a3a30", "#8a7058", "#231a16", "#d4f070", "#ffe58a"))
def firefly(s, p):
    s.shadow(105, 36)
    halo = s.rad([(0, "#f8ffb0", 0.9), (0.5, "#d4f070", 0.35), (1, "#d4f070", 0)])
    s.circ(128, 118, 66, halo, sw=0)
    wing = "#d8ecff"
    s.path(smooth([(92, 86), (118, 30), (150, 22), (140, 58), (104, 96)]), wing, op=0.6)
    s.path(smooth([(100, 92), (150, 52), (180, 60), (160, 90), (110, 100)]), wing, op=0.6)
    s.line("M104 90 Q128 52 144 30", stroke="#7a98c0")
    s.line("M110 96 Q146 70 172 64", stroke="#7a98c0")
    for x in (80, 92, 104):
        s.line(f"M{x} 118 Q{x - 6} 136 {x - 12} 148", sw=3)
    glow = s.rad([(0, "#fffbd0"), (0.5, p.a), (1, "#6c9a2a")], 0.4, 0.4, 0.65)
    s.path(smooth([(104, 106), (134, 88), (170, 100), (178, 130), (150, 150), (112, 138)]), glow)
    for x in (128, 146, 160):
        s.line(f"M{x} 94 Q{x + 8} 120 {x - 2} 146", stroke="#8ab040")
    s.ell(88, 108, 22, 19, s.body(p))
    s.circ(60, 100, 18, s.body(p))
    s.line("M54 86 Q40 56 22 52", sw=3)
    s.line("M64 84 Q62 52 48 40", sw=3)
    s.circ(22, 52, 5, p.a, sw=FINE)
    s.circ(48, 40, 5, p.a, sw=FINE)
    s.eye(54, 98, 8, p.e)
    s.line("M46 112 Q52 116 58 112", sw=FINE)
    return {"head": (60, 84, 30), "body": (120, 118, 40), "chain": (70, 130, 150, 150)}


# ---------------------------------------------------------------- mushroom
# ---------------------------------------------------------------- lotus frog
@drawing(Palette("#6aa84f", "#b8e08a", "#2e5a28", "#3f8a6a", "#ffd84a"))
def lotus_frog(s, p):
    s.shadow(104, 60)
    s.path(smooth([(120, 160), (160, 150), (176, 176), (170, 194), (120, 194)]), s.body(p))
    body = smooth([(40, 160), (52, 128), (84, 112), (130, 118), (160, 150), (150, 188), (100, 194), (52, 190)])
    s.path(body, s.body(p))
    s.path(smooth([(58, 166), (96, 150), (130, 166), (110, 190), (66, 190)]), "#e8f0b0", sw=0)
    s.ell(66, 120, 15, 14, s.body(p))
    s.ell(100, 114, 15, 14, s.body(p))
    s.eye(62, 120, 8, p.e)
    s.eye(96, 114, 8, p.e)
    s.line("M44 148 Q74 164 114 146")
    s.line("M70 170 L56 194 M70 172 L66 196", sw=5)
    s.line("M44 194 L58 194 L70 196", sw=3)
    leaf = s.lin([(0, "#8ad07a"), (1, "#2e7a4a")])
    s.path(smooth([(40, 98), (70, 80), (110, 76), (146, 88), (128, 100), (80, 104)]), leaf)
    s.line("M92 90 L62 94 M92 90 L84 80 M92 90 L120 84 M92 90 L130 94", stroke="#1e5a34")
    s.line("M94 82 L98 66", sw=4)
    s.line("M150 130 L166 40", sw=3, stroke="#4a6a2a")
    s.path(smooth([(166, 40), (176, 22, 0), (160, 30)]), "#8a6a3a", sw=FINE)
    return {"head": (90, 80, 40), "body": (104, 154, 44), "chain": (48, 140, 160, 176)}


# ---------------------------------------------------------------- fox-fire kit
@drawing(Palette("#e0883a", "#ffc27a", "#9a4a1a", "#7fe0d0", "#7fe0d0"))
def fox_kit(s, p):
    s.shadow(110, 48)
    fire = s.lin([(0, "#e8fff8"), (0.4, p.a), (1, "#2a8a9a")])
    s.path(smooth([(136, 188), (176, 168), (190, 126), (178, 84, 0), (170, 112), (158, 96, 0), (154, 128), (134, 160)]), fire)
    s.path(smooth([(80, 120), (110, 114), (140, 138), (150, 176), (142, 196), (82, 196), (76, 160)]), s.body(p))
    s.path(smooth([(78, 124), (98, 130), (100, 170), (86, 188), (74, 160)]), "#fff4e4", sw=FINE)
    s.line("M88 164 L86 194", sw=5)
    s.line("M104 166 L104 194", sw=5)
    s.ell(82, 195, 8, 4, "#fff4e4", sw=FINE)
    s.ell(100, 195, 8, 4, "#fff4e4", sw=FINE)
    head = smooth([(30, 112, 0), (46, 100), (52, 82), (56, 58, 0), (70, 80), (86, 56, 0), (96, 86), (100, 106), (82, 126), (52, 124)])
    s.path(head, s.body(p))
    s.path(smooth([(30, 112, 0), (50, 108), (70, 116), (56, 126)]), "#fff4e4", sw=FINE)
    s.path(poly([(58, 66), (64, 80), (56, 80)]), "#5a2010", sw=0)
    s.path(poly([(84, 64), (88, 82), (80, 80)]), "#5a2010", sw=0)
    s.circ(31, 111, 4, INK, sw=0)
    s.eye(62, 98, 6, p.e, slant=1)
    s.eye(82, 96, 5, p.e, slant=1)
    return {"head": (72, 60, 36), "body": (112, 156, 40), "plate": (120, 150, 20), "chain": (76, 130, 150, 170)}


# ---------------------------------------------------------------- scarecrow
@drawing(Palette("#8a7a4a", "#c8b47a", "#4a3e22", "#c04a2a", "#ffb040"))
def scarecrow(s, p):
    s.shadow(100, 30)
    s.path("M96 120h8v76h-8z", "#6a4a2a")
    s.path("M30 92h140v9h-140z", "#6a4a2a")
    straw = "#e8c860"
    for x, d in ((28, -1), (172, 1)):
        s.path(poly([(x, 92), (x + d * 18, 84), (x + d * 14, 96), (x + d * 20, 104), (x, 102)]), straw, sw=FINE)
    robe = smooth([(60, 90), (140, 90), (150, 104), (132, 108), (138, 160, 0), (118, 152), (100, 164, 0), (82, 152), (62, 160, 0), (68, 108), (50, 104)])
    s.path(robe, s.body(p))
    s.path("M104 112h18v16h-18z", "#5a7a8a", sw=FINE)
    s.line("M106 114l14 12M120 114l-14 12", sw=1.5)
    s.path("M74 130h14v12h-14z", p.a, sw=FINE)
    s.line("M90 96 L112 96", sw=5, stroke="#6a3a1a")
    head = s.lin([(0, "#f0dcb0"), (1, "#b89a6a")])
    s.circ(100, 66, 24, head)
    s.path(smooth([(80, 84), (100, 90), (120, 84), (112, 96), (88, 96)]), straw, sw=FINE)
    s.circ(90, 64, 5.5, p.e, sw=FINE)
    s.circ(110, 62, 5, p.e, sw=FINE)
    s.line("M88 76 L112 76 M92 72 L92 80 M100 72 L100 80 M108 72 L108 80", sw=2)
    hat = s.lin([(0, "#f0d890"), (1, "#a88a3a")])
    s.path(smooth([(46, 52, 0), (80, 42), (92, 18, 0), (110, 18, 0), (120, 42), (154, 50, 0), (100, 56)]), hat)
    s.line("M82 44 Q100 50 120 44", stroke="#7a5a20")
    return {"head": (100, 24, 40), "body": (100, 126, 36), "plate": (126, 100, 18), "chain": (62, 110, 136, 150)}


# ---------------------------------------------------------------- bamboo shoot imp
@drawing(Palette("#8a9a4a", "#c8d88a", "#4a5a22", "#a86a3a", "#fff0a0"))
def shoot_child(s, p):
    s.shadow(100, 40)
    s.line("M84 174 L80 194 M116 174 L120 194", sw=6)
    s.ell(74, 195, 9, 4, p.s, sw=FINE)
    s.ell(126, 195, 9, 4, p.s, sw=FINE)
    bark = s.lin([(0, "#e8c890"), (0.5, p.t), (1, "#5a3a1a")], 0, 0, 1, 0)
    s.path(smooth([(100, 30, 0), (120, 80), (140, 140), (132, 180), (68, 180), (60, 140), (80, 80)]), bark)
    for y, w in ((80, 26), (146, 42)):
        s.path(smooth([(100 - w, y + 30), (100 - w * 0.6, y), (100, y - 10, 0), (100 + w * 0.6, y), (100 + w, y + 30, 0), (100, y + 18)]), s.body(p), sw=FINE)
    s.path(smooth([(100, 34, 0), (86, 10, 0), (98, 24)]), "#6a9a3a", sw=FINE)
    s.path(smooth([(100, 34, 0), (120, 14, 0), (106, 26)]), "#6a9a3a", sw=FINE)
    s.circ(98, 124, 24, "#f8e0c0", sw=FINE)
    s.line("M84 120 Q89 113 94 120 M102 120 Q107 113 112 120", sw=3)
    s.path("M86 128 Q98 144 110 128Z", "#c03040", sw=FINE)
    s.ell(80, 130, 4, 2.5, "#ff8a8a", sw=0)
    s.ell(116, 130, 4, 2.5, "#ff8a8a", sw=0)
    s.line("M66 146 Q48 132 46 112", sw=5)
    s.line("M134 146 Q150 136 156 120", sw=5)
    s.path(smooth([(156, 120), (168, 96, 0), (160, 118)]), "#6a9a3a", sw=FINE)
    return {"head": (100, 30, 36), "body": (100, 130, 40), "plate": (100, 150, 22), "spikes": [(70, 100, -40), (130, 100, 40), (136, 140, 60)]}


# ---------------------------------------------------------------- lantern koi
def koi(s, p, lure):
    s.shadow(110, 50)
    fin = mix(p.b, p.l, 0.45)
    s.path(smooth([(150, 110), (186, 70), (196, 96), (180, 118), (194, 146), (176, 160), (150, 124)]), fin, op=0.8)
    s.path(smooth([(110, 130), (124, 168), (104, 176), (96, 140)]), fin, op=0.8)
    s.path(smooth([(100, 84), (116, 54), (140, 64), (128, 90)]), fin, op=0.8)
    body = smooth([(28, 110, 0), (44, 88), (90, 80), (140, 96), (158, 114), (138, 130), (90, 140), (46, 132)])
    s.path(body, s.lin([(0, p.l), (0.45, p.a), (1, "#e8d0c0")]))
    s.path(smooth([(60, 88), (90, 82), (112, 96), (96, 116), (70, 108)]), p.b, sw=0)
    s.path(smooth([(112, 102), (140, 98), (150, 114), (128, 124)]), p.b, sw=0)
    s.path(body, "none")
    s.line("M58 92 Q66 112 58 130", stroke=p.s)
    s.eye(44, 104, 6, "#fff8d0")
    s.line("M30 116 Q18 130 24 146 M34 120 Q30 136 40 148", sw=FINE)
    if not lure:
        return {"head": (50, 84, 30), "body": (100, 112, 44), "spikes": [(80, 84, -10), (110, 88, 10), (134, 96, 25)], "chain": (60, 130, 140, 124)}
    s.line("M50 90 Q40 56 18 50", sw=3)
    glow = s.rad([(0, "#fff8c0", 1), (0.6, "#ffd060", 0.5), (1, "#ffd060", 0)])
    s.circ(18, 62, 22, glow, sw=0)
    s.ell(18, 62, 9, 11, "#ffd060", sw=FINE)
    s.line("M10 56h16M10 68h16", sw=2)
    return {"head": (50, 84, 30), "body": (100, 112, 44), "spikes": [(80, 84, -10), (110, 88, 10), (134, 96, 25)], "chain": (60, 130, 140, 124)}


def thick(s, d, color, w=9):
    """A limb or tail drawn as an outlined stroke."""
    s.line(d, sw=w + LINE * 2 * s.k, raw=True)
    s.line(d, sw=w, stroke=color, raw=True)


# ---------------------------------------------------------------- moth lady
@drawing(Palette("#b8a0c8", "#efe4f4", "#6a5088", "#e0b04a", "#fff4c0"))
def moth_lady(s, p):
    s.shadow(100, 40)
    wing = s.lin([(0, p.l), (0.5, p.b), (1, p.s)], 0.5, 0, 0.5, 1)
    for side in (1, -1):
        up = [(100 - side * 6, 88), (100 - side * 54, 30), (100 - side * 84, 50), (100 - side * 74, 96), (100 - side * 8, 110)]
        lo = [(100 - side * 6, 112), (100 - side * 56, 124), (100 - side * 60, 164, 0), (100 - side * 8, 132)]
        s.path(smooth(lo), wing)
        s.path(smooth(up), wing)
        s.circ(100 - side * 52, 66, 13, p.a, sw=FINE)
        s.circ(100 - side * 52, 66, 6, INK, sw=0)
        s.circ(100 - side * 38, 138, 7, p.a, sw=FINE)
        s.line(f"M{100 - side * 20} 96 Q{100 - side * 60} 90 {100 - side * 78} 72", stroke=p.s)
    robe = s.lin([(0, "#f4eef8"), (1, "#9a88b8")])
    s.path(smooth([(88, 84), (112, 84), (120, 130), (134, 176), (120, 186, 0), (108, 178), (96, 188, 0), (84, 178), (70, 186, 0), (68, 170), (82, 130)]), robe)
    s.line("M100 96 L100 176", stroke=p.s)
    s.path(smooth([(86, 92), (64, 120), (56, 136), (70, 134), (90, 110)]), robe)
    s.circ(96, 66, 15, "#f8ece0")
    s.path(smooth([(80, 64), (84, 46), (100, 44), (114, 54), (112, 72), (104, 56), (88, 58)]), INK, sw=LINE)
    s.line("M92 48 Q80 22 60 18 M102 46 Q110 20 130 14", sw=2.5)
    for x, y in ((60, 18), (130, 14)):
        s.path(smooth([(x - 8, y + 4), (x, y - 6), (x + 8, y + 4), (x, y + 2)]), p.b, sw=FINE)
    s.line("M84 66 Q88 70 92 66 M98 66 Q102 70 106 66", sw=2)
    s.path("M90 76 Q94 80 98 76Z", "#c03040", sw=1.5)
    s.ell(86, 72, 3, 2, "#ff9aa0", sw=0, op=0.7)
    return {"head": (98, 44, 32), "body": (100, 120, 44), "chain": (70, 120, 130, 160)}


# ---------------------------------------------------------------- stone lion
# ---------------------------------------------------------------- shadow cat
# ---------------------------------------------------------------- terracotta soldier
@drawing(Palette("#b07a50", "#e8b88a", "#6a4028", "#7a8a6a", "#ffd060"))
def terracotta(s, p):
    s.shadow(104, 46)
    s.line("M46 20 L56 196", sw=6)
    s.line("M46 20 L56 196", sw=2.5, stroke="#8a5a30")
    s.path(smooth([(46, 20, 0), (38, 40, 0), (52, 36)]), "#c8c8c8", sw=FINE)
    s.path(smooth([(44, 30, 0), (30, 20, 0), (42, 44, 0)]), "#c8c8c8", sw=FINE)
    s.path(poly([(82, 150), (98, 150), (96, 192), (78, 192)]), p.s)
    s.path(poly([(106, 150), (122, 150), (126, 192), (108, 192)]), p.s)
    s.path("M74 188h26v8h-26zM106 188h26v8h-26z", "#5a3a24")
    robe = poly([(74, 82), (128, 82), (138, 160), (66, 160)])
    s.path(robe, s.body(p))
    armour = s.lin([(0, "#8a9a7a"), (1, "#4a5a44")])
    s.path(poly([(76, 86), (126, 86), (130, 140), (72, 140)]), armour)
    for y in (98, 110, 122, 134):
        s.line(f"M{74 + (y - 86) * -0.06:.0f} {y}L{128 + (y - 86) * 0.06:.0f} {y}", sw=1.8)
    for x in (88, 100, 112):
        s.line(f"M{x} 86 L{x} 140", sw=1.5, op=0.5)
    s.path(smooth([(74, 84), (56, 104), (52, 122), (62, 124), (76, 104)]), s.body(p))
    s.circ(56, 124, 7, "#e8b88a")
    s.path(smooth([(126, 84), (144, 110), (140, 136), (130, 132), (130, 108)]), s.body(p))
    s.path(smooth([(80, 62), (84, 40), (100, 34), (116, 42), (118, 64), (100, 80), (82, 76)]), s.lin([(0, p.l), (1, p.b)]))
    s.path(smooth([(84, 40), (100, 28), (118, 40), (112, 46), (88, 46)]), "#3a2a20")
    s.path(smooth([(102, 22), (112, 18), (114, 30), (104, 32)]), "#3a2a20")
    s.line("M84 54 L94 56 M102 56 L112 54", sw=3)
    s.ell(89, 59, 3, 2, p.e, sw=0)
    s.ell(107, 59, 3, 2, p.e, sw=0)
    s.line("M92 70 L106 70 M86 66 Q90 74 94 72", sw=2)
    return {"head": (100, 28, 36), "body": (100, 118, 40), "plate": (132, 96, 20), "chain": (70, 150, 136, 150)}


# ---------------------------------------------------------------- snake spirit
@drawing(Palette("#4a9a5a", "#a8e08a", "#1e4a2a", "#f0e0a0", "#ffe040"))
def snake_spirit(s, p):
    s.shadow(104, 64)
    belly = p.a
    s.path(smooth([(40, 180), (60, 160), (150, 158), (176, 176), (160, 196), (56, 196)]), s.body(p))
    s.path(smooth([(60, 172), (80, 148), (150, 146), (160, 166), (130, 172)]), s.body(p))
    s.line("M60 184 Q100 176 160 184", stroke=p.s)
    thick(s, "M150 160 Q188 150 180 120 Q172 100 190 92", p.b, 10)
    neck = smooth([(96, 152), (120, 120), (118, 86), (96, 60), (74, 62), (70, 80), (90, 100), (90, 130), (78, 152)])
    s.path(neck, s.body(p))
    s.path(smooth([(88, 150), (104, 124), (102, 96), (86, 78), (80, 84), (94, 104), (94, 132), (84, 150)]), belly, sw=FINE)
    for y in (96, 108, 120, 132, 144):
        s.line(f"M{86 + (y - 96) * 0.08:.0f} {y}l12 0", sw=1.5, stroke="#b8a060")
    hood = smooth([(60, 66), (72, 40), (100, 34), (126, 48), (120, 74), (96, 82), (72, 84)])
    s.path(hood, s.lin([(0, p.l), (1, p.s)]))
    s.path(smooth([(32, 60), (48, 46), (80, 44), (92, 56), (84, 72), (50, 76), (34, 70)]), s.body(p))
    s.line("M34 66 Q56 64 76 70", sw=FINE)
    s.eye(64, 54, 6, p.e, slant=1)
    s.line("M64 50 L64 58", sw=2.5)
    s.line("M32 68 L14 74 M14 74 L8 70 M14 74 L8 80", sw=2.2, stroke="#d03040")
    for x, y in ((108, 48), (112, 62), (100, 70)):
        s.circ(x, y, 3, p.a, sw=1.2)
    return {"head": (66, 40, 34), "body": (110, 140, 44), "spikes": [(110, 40, 10), (124, 56, 45), (118, 92, 70)], "plate": (140, 170, 18)}
