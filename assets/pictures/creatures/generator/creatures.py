"""The fifty creatures of the first dream, weakest first. Each draws itself
facing left into a 200 x 200 box, standing on the bottom edge, and returns
the anchor points its darker form hangs ornament on.
"""

from ink import FINE, INK, LINE, Palette, mix, poly, smooth

CREATURES = {}


def creature(number, palette):
    def wrap(fn):
        CREATURES[number] = (fn, palette)
        return fn

    return wrap


def legs(s, p, xs, top, foot=9, bottom=196, sw=6):
    for x in xs:
        s.line(f"M{x} {top}L{x - 3} {bottom - 3}", sw=sw)
        s.ell(x - 6, bottom, foot, 4, p.s, sw=FINE)


# 1 ---------------------------------------------------------------- lantern
@creature(1, Palette("#e8593a", "#ffd27a", "#a8321f", "#5a2e22", "#2a1010"))
def paper_lantern(s, p):
    s.shadow(100, 40)
    legs(s, p, (88, 114), 160)
    s.line("M46 118 L32 132", sw=5)
    s.line("M154 118 L166 108", sw=5)
    s.line("M84 54 Q100 28 116 54", sw=LINE)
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
    s.path("M80 118 Q94 136 108 118 Q94 124 80 118Z", INK, sw=FINE)
    s.ell(70, 116, 6, 3.5, "#ff8a70", sw=0, op=0.8)
    s.ell(120, 116, 6, 3.5, "#ff8a70", sw=0, op=0.8)
    return {"head": (100, 48, 40), "body": (100, 108, 48), "plate": (100, 150, 22), "chain": (52, 80, 150, 140)}


# 2 ---------------------------------------------------------------- ink blot
@creature(2, Palette("#2c3160", "#5a6aa0", "#14162e", "#7fd6c8", "#ffffff"))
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


# 3 ---------------------------------------------------------------- firefly
@creature(3, Palette("#4a3a30", "#8a7058", "#231a16", "#d4f070", "#ffe58a"))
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


# 4 ---------------------------------------------------------------- paper crane
@creature(4, Palette("#f4ead2", "#fffaf0", "#c8b48a", "#d8402a", "#1b1426"))
def paper_crane(s, p):
    s.shadow(104, 44)
    shade = p.s
    s.path(poly([(98, 118), (64, 30), (128, 112)]), shade)
    s.path(poly([(132, 116), (174, 92), (150, 140)]), p.l)
    s.path(poly([(66, 126), (104, 106), (150, 118), (112, 156)]), p.b)
    s.path(poly([(104, 106), (112, 156), (66, 126)]), mix(p.b, p.s, 0.35))
    s.path(poly([(78, 124), (44, 62), (66, 126)]), p.l)
    s.path(poly([(44, 62), (22, 84), (40, 72), (52, 74)]), p.b)
    s.path(poly([(104, 114), (160, 36), (140, 118)]), p.l)
    s.path(poly([(104, 114), (160, 36), (128, 80)]), mix(p.l, p.s, 0.3), sw=FINE)
    s.circ(48, 62, 5, p.a, sw=FINE)
    s.circ(44, 70, 2.4, INK, sw=0)
    s.line("M96 156 L92 186 M114 154 L120 186", sw=3.5)
    s.line("M84 190 L96 186 L104 190 M112 190 L120 186 L128 190", sw=3)
    return {"head": (46, 56, 26), "body": (108, 118, 40), "chain": (70, 126, 150, 118)}


# 5 ---------------------------------------------------------------- mushroom
@creature(5, Palette("#c8452e", "#f08a60", "#7a2418", "#f4e4c0", "#1b1426"))
def mushroom(s, p):
    s.shadow(100, 40)
    stem = s.lin([(0, "#fff6e0"), (0.6, "#e8d4b0"), (1, "#b89a74")], 0, 0, 1, 0)
    s.path(smooth([(126, 176), (140, 194, 0), (112, 194, 0)]), "#e8d4b0")
    s.path(smooth([(82, 176), (88, 194, 0), (60, 194, 0)]), "#e8d4b0")
    s.path(smooth([(76, 100), (124, 100), (134, 150), (124, 184), (76, 184), (66, 150)]), stem)
    s.line("M68 136 Q52 146 46 162", sw=5)
    s.line("M132 136 Q146 140 154 128", sw=5)
    cap = smooth([(30, 104, 0), (44, 66), (82, 40), (126, 40), (160, 60), (172, 100, 0), (140, 110), (100, 112), (60, 110)])
    s.path(cap, s.body(p))
    s.path("M44 104 Q100 124 160 102 Q100 112 44 104Z", "#e8d4b0", sw=FINE)
    for x, y, r in ((70, 66, 9), (106, 54, 11), (140, 74, 8), (52, 88, 6), (120, 88, 6)):
        s.ell(x, y, r, r * 0.8, p.a, sw=FINE)
    s.eye(86, 136, 6, "#fff")
    s.eye(108, 136, 6, "#fff")
    s.path("M86 156 Q96 150 106 156", "none", sw=FINE)
    return {"head": (100, 40, 56), "body": (100, 140, 40), "plate": (100, 156, 22), "chain": (66, 140, 134, 170)}


# 6 ---------------------------------------------------------------- lotus frog
@creature(6, Palette("#6aa84f", "#b8e08a", "#2e5a28", "#3f8a6a", "#ffd84a"))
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


# 7 ---------------------------------------------------------------- fox-fire kit
@creature(7, Palette("#e0883a", "#ffc27a", "#9a4a1a", "#7fe0d0", "#7fe0d0"))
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


# 8 ---------------------------------------------------------------- scarecrow
@creature(8, Palette("#8a7a4a", "#c8b47a", "#4a3e22", "#c04a2a", "#ffb040"))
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


# 9 ---------------------------------------------------------------- bamboo shoot imp
@creature(9, Palette("#8a9a4a", "#c8d88a", "#4a5a22", "#a86a3a", "#fff0a0"))
def bamboo_imp(s, p):
    s.shadow(100, 40)
    s.line("M40 60 L56 196", sw=5, stroke="#5a6a2a")
    s.line("M40 60 L56 196", sw=2, stroke="#b8d070")
    s.path(poly([(40, 60), (30, 38), (44, 30), (48, 56)]), "#c8c8c0")
    s.line("M84 174 L80 194 M116 174 L120 194", sw=6)
    s.ell(74, 195, 9, 4, p.s, sw=FINE)
    s.ell(126, 195, 9, 4, p.s, sw=FINE)
    bark = s.lin([(0, "#e8c890"), (0.5, p.t), (1, "#5a3a1a")], 0, 0, 1, 0)
    s.path(smooth([(100, 30, 0), (120, 80), (140, 140), (132, 180), (68, 180), (60, 140), (80, 80)]), bark)
    for y, w in ((80, 26), (112, 36), (146, 42)):
        s.path(smooth([(100 - w, y + 30), (100 - w * 0.6, y), (100, y - 10, 0), (100 + w * 0.6, y), (100 + w, y + 30, 0), (100, y + 18)]), s.body(p), sw=FINE)
    s.path(smooth([(100, 34, 0), (86, 10, 0), (98, 24)]), "#6a9a3a", sw=FINE)
    s.path(smooth([(100, 34, 0), (120, 14, 0), (106, 26)]), "#6a9a3a", sw=FINE)
    s.eye(88, 118, 6, p.e, slant=-1)
    s.eye(108, 118, 6, p.e, slant=-1)
    s.line("M80 106 L94 112 M116 106 L102 112", sw=3)
    s.path("M88 134 Q98 128 108 134 Q98 140 88 134Z", INK, sw=FINE)
    s.line("M68 140 Q52 130 46 120", sw=5)
    return {"head": (100, 30, 36), "body": (100, 130, 40), "plate": (100, 150, 22), "spikes": [(70, 100, -40), (130, 100, 40), (136, 140, 60)]}


# 10 --------------------------------------------------------------- lantern koi
@creature(10, Palette("#f08a3a", "#ffe0b0", "#b84a1a", "#fff4e8", "#1b1426"))
def lantern_koi(s, p):
    s.shadow(110, 50)
    fin = "#ffb888"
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
    s.line("M50 90 Q40 56 18 50", sw=3)
    glow = s.rad([(0, "#fff8c0", 1), (0.6, "#ffd060", 0.5), (1, "#ffd060", 0)])
    s.circ(18, 62, 22, glow, sw=0)
    s.ell(18, 62, 9, 11, "#ffd060", sw=FINE)
    s.line("M10 56h16M10 68h16", sw=2)
    return {"head": (50, 84, 30), "body": (100, 112, 44), "spikes": [(80, 84, -10), (110, 88, 10), (134, 96, 25)], "chain": (60, 130, 140, 124)}
