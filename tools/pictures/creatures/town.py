"""Drawings for the lantern street, the swamp, the library, the lake and the fields."""

import math

from creatures import drawing, koi, thick
from ink import FINE, INK, LINE, Palette, poly, scallop, smooth


def rivet(s, x, y):
    s.circ(x, y, 3, "#e0b04a", sw=1.5)


def five_petal(s, x, y, r, fill, centre="#ffe080"):
    for i in range(5):
        a = math.radians(i * 72 - 90)
        s.circ(x + math.cos(a) * r * 0.6, y + math.sin(a) * r * 0.6, r * 0.55, fill, sw=1.5)
    s.circ(x, y, r * 0.3, centre, sw=0)


@drawing(Palette("#d87a3a", "#ffc880", "#8a3a1a", "#2a7a8a", "#1b1426"))
def shadow_puppet(s, p):
    s.shadow(100, 40)
    for d in ("M44 110 L62 198", "M152 122 L134 198", "M100 86 L100 198"):
        s.line(d, sw=3, stroke="#5a3a20")
    s.path(smooth([(108, 40), (118, 14, 0), (126, 36), (136, 20, 0), (134, 50), (116, 62)]), p.a)
    arm = s.body(p)
    thick(s, "M116 88 L136 108 L152 122", p.s, 7)
    robe = smooth([(86, 76), (118, 76), (128, 120), (142, 178, 0), (124, 172), (110, 184, 0), (96, 172), (80, 184, 0), (64, 176, 0), (74, 120)])
    s.path(robe, arm)
    s.path(poly([(80, 96), (124, 96), (122, 106), (82, 106)]), p.a, sw=FINE)
    for x, y in ((90, 126), (110, 126), (100, 142), (86, 156), (114, 156)):
        s.circ(x, y, 5, p.l, sw=1.5)
    s.line("M74 172 L82 162 L90 172 L98 162 L106 172 L114 162 L122 172", sw=2, stroke=p.s)
    thick(s, "M90 86 L70 104 L46 110", p.b, 7)
    for x, y in ((90, 86), (70, 104), (116, 88), (136, 108)):
        rivet(s, x, y)
    face = smooth([(66, 52, 0), (76, 34), (98, 24), (114, 32), (116, 60), (102, 76), (84, 74), (76, 64), (70, 62, 0), (74, 58)])
    s.path(face, s.lin([(0, "#fff0d0"), (1, p.l)]))
    s.path(smooth([(74, 34), (92, 14), (116, 18), (120, 40), (96, 32)]), INK, sw=LINE)
    s.path(smooth([(76, 48, 0), (88, 42), (98, 46, 0), (88, 50)]), "#ffffff", sw=FINE)
    s.circ(84, 46, 2.8, INK, sw=0)
    s.line("M78 40 Q88 34 100 38", sw=2.5)
    s.line("M76 66 L84 66", sw=2, stroke="#c03030")
    return {"head": (96, 16, 36), "body": (100, 130, 40), "chain": (70, 110, 136, 150)}


@drawing(Palette("#e8a030", "#fff0b0", "#a05a10", "#fff8e0", "#1b1426"))
def sugar_baby(s, p):
    s.shadow(100, 60)
    s.line("M100 150 L100 198", sw=7, stroke="#c8a070")
    glass = s.lin([(0, p.l), (0.5, p.b), (1, p.s)], 0.2, 0, 0.6, 1)
    s.ell(62, 184, 22, 12, glass)
    s.ell(138, 184, 22, 12, glass)
    s.ell(100, 148, 50, 42, glass)
    s.path(poly([(100, 124), (122, 148), (100, 172), (78, 148)]), "#d83a3a", sw=FINE)
    thick(s, "M58 134 Q36 128 30 108", p.b, 14)
    s.circ(30, 104, 10, p.b)
    thick(s, "M142 134 Q160 140 164 156", p.b, 14)
    s.circ(96, 82, 38, glass)
    s.path(smooth([(96, 44), (88, 30), (100, 22), (108, 32, 0), (100, 34)]), p.b)
    for x in (80, 106):
        s.circ(x, 80, 7, "#ffffff", sw=FINE)
        s.circ(x - 2, 82, 3.6, INK, sw=0)
    s.path("M84 98 Q94 110 104 98 Q94 102 84 98Z", "#a02020", sw=FINE)
    s.ell(72, 94, 6, 3.5, "#ff7a5a", sw=0, op=0.6)
    s.ell(114, 94, 6, 3.5, "#ff7a5a", sw=0, op=0.6)
    for d in ("M72 60 Q80 50 92 50", "M62 130 Q66 116 76 112", "M130 150 Q140 160 136 172"):
        s.line(d, sw=5, stroke="#ffffff", op=0.7)
    for x, y, h in ((92, 118, 12), (40, 116, 10), (150, 170, 8)):
        s.path(smooth([(x - 4, y), (x + 4, y), (x + 3, y + h), (x, y + h + 4), (x - 3, y + h)]), p.b, sw=FINE)
    return {"head": (96, 44, 44), "body": (100, 150, 48), "plate": (100, 150, 22), "chain": (54, 140, 146, 160)}


@drawing(Palette("#8a6a48", "#c8a078", "#4a3420", "#5a7a3a", "#ffe060"))
def mud_doll(s, p):
    s.ell(100, 195, 66, 6, "#4a3420", sw=FINE, op=0.8)
    mud = s.body(p)
    s.path(smooth([(70, 150), (92, 152), (90, 192), (66, 194)]), mud)
    s.path(smooth([(108, 152), (132, 150), (136, 194), (110, 192)]), mud)
    body = smooth([(62, 96), (100, 84), (140, 96), (148, 130), (136, 162), (100, 168), (64, 162), (54, 130)])
    s.path(body, mud)
    thick(s, "M140 104 Q166 112 168 140", p.b, 18)
    s.path(smooth(rot_pts([(160, 134), (178, 136), (182, 156), (166, 164), (154, 152)])), mud)
    thick(s, "M62 104 Q40 90 36 64", p.b, 18)
    s.path(smooth([(22, 62), (30, 42), (50, 44), (54, 64), (38, 72)]), mud)
    s.path(smooth([(70, 70), (72, 40), (100, 30), (126, 42), (128, 70), (100, 86)]), mud)
    s.path(smooth([(90, 34), (98, 22), (112, 26), (108, 36)]), p.a, sw=FINE)
    for x, y in ((88, 56), (112, 54)):
        s.circ(x, y, 7, p.s, sw=FINE)
        s.circ(x, y, 4, p.e, sw=0)
    s.line("M86 72 L94 68 L102 74 L112 70", sw=3)
    for d in ("M74 120 Q100 128 130 116", "M80 140 Q104 146 124 136"):
        s.line(d, stroke=p.s)
    for x, y in ((70, 160), (134, 160), (100, 168)):
        s.path(smooth([(x - 5, y), (x + 5, y), (x, y + 14, 0)]), p.b, sw=FINE)
    return {"head": (100, 30, 40), "body": (100, 126, 44), "plate": (136, 104, 20), "chain": (60, 140, 146, 120)}


def rot_pts(ps):
    return ps


@drawing(Palette("#e0d8c0", "#fffaf0", "#8a8070", "#8a2a2a", "#1b1426"))
def bookworm(s, p):
    s.shadow(100, 70)
    s.path(poly([(28, 180), (100, 188), (172, 180), (176, 196), (24, 196)]), p.a)
    page = s.lin([(0, "#fffaf0"), (1, "#d8ccb0")])
    s.path(smooth([(30, 178, 0), (60, 164), (100, 174, 0), (100, 190, 0), (60, 180), (30, 190, 0)]), page)
    s.path(smooth([(100, 174, 0), (140, 164), (170, 178, 0), (170, 190, 0), (140, 180), (100, 190, 0)]), page)
    for y in (172, 178):
        s.line(f"M40 {y + 2} Q62 {y - 6} 92 {y + 2}", sw=1.5, stroke="#a89a80")
    s.path(poly([(140, 166), (150, 160), (156, 170), (148, 176)]), p.s, sw=0)
    segs = ((132, 168, 22), (140, 140, 22), (132, 114, 21), (114, 94, 20), (92, 84, 20))
    for x, y, r in segs:
        s.circ(x, y, r, s.body(p))
        s.line(f"M{x - r * 0.7:.0f} {y - r * 0.4:.0f} Q{x} {y - r * 0.8:.0f} {x + r * 0.7:.0f} {y - r * 0.4:.0f}", stroke=p.l)
    s.circ(66, 82, 22, s.body(p))
    s.line("M58 62 Q50 40 34 36 M70 60 Q74 38 88 30", sw=3)
    for x in (54, 76):
        s.circ(x, 80, 8, "#ffffff", sw=FINE)
        s.circ(x - 2, 81, 3, INK, sw=0)
    s.line("M62 80 L68 80", sw=FINE)
    s.path(smooth([(44, 92), (62, 90), (66, 100), (48, 104)]), INK, sw=FINE)
    s.path(poly([(40, 96), (58, 98), (54, 110), (36, 106)]), "#fffaf0", sw=FINE)
    s.line("M40 102 L54 104", sw=1.2, stroke="#a89a80")
    return {"head": (66, 60, 36), "body": (124, 130, 40), "spikes": [(110, 74, 0), (134, 94, 30), (156, 130, 70)], "chain": (110, 160, 160, 120)}


@drawing(Palette("#9ac8c0", "#e8fff8", "#4a7a80", "#6a3a2a", "#1b1426"))
def painted_lady(s, p):
    s.shadow(100, 56)
    s.path("M54 16h92v164h-92z", "#6a8a8a")
    s.path("M60 22h80v152h-80z", s.lin([(0, "#f4ead0"), (1, "#d8c8a0")]), sw=FINE)
    s.path("M62 120 L84 86 L98 104 L116 74 L138 116Z", "#a8b0a0", sw=0, op=0.6)
    for y in (10, 178):
        s.path(f"M44 {y}h112v8h-112z", "#5a3020")
    s.circ(100, 6, 4, "none", sw=FINE)
    robe = s.lin([(0, p.l), (0.5, p.b), (1, p.s)])
    s.path(smooth([(86, 78), (112, 78), (124, 120), (140, 188, 0), (118, 180), (100, 194, 0), (80, 182), (58, 190, 0), (76, 120)]), robe)
    s.path(smooth([(88, 84), (66, 110), (40, 130), (36, 150, 0), (54, 140), (80, 112)]), robe)
    s.path(smooth([(110, 84), (126, 110), (120, 132), (108, 112)]), robe)
    s.line("M92 92 Q100 110 98 170", stroke=p.s)
    s.path(poly([(86, 100), (114, 100), (112, 108), (88, 108)]), "#d84a4a", sw=FINE)
    s.circ(116, 120, 15, s.rad([(0, "#fff8e8"), (1, "#e8b8a0")]), sw=FINE)
    s.line("M116 135 L118 150", sw=2.5, stroke="#6a3a2a")
    s.circ(96, 62, 15, "#fbeee4")
    s.path(smooth([(80, 60), (80, 40), (96, 30), (114, 38), (112, 56), (104, 46), (86, 50)]), INK, sw=LINE)
    s.path(smooth([(92, 34), (94, 16), (112, 16), (112, 32)]), INK, sw=LINE)
    s.line("M104 22 L132 12", sw=2.5, stroke="#e0b04a")
    s.circ(132, 12, 3.5, "#e04050", sw=1.5)
    s.line("M84 62 Q88 60 92 62", sw=2)
    s.path("M86 70 Q90 73 94 70Z", "#c03040", sw=1.5)
    return {"head": (98, 30, 30), "body": (100, 130, 40), "chain": (62, 120, 136, 170)}


@drawing(Palette("#a8b8d0", "#ffffff", "#4a5a80", "#e8f4ff", "#1b1426"))
def mirror_carp(s, p):
    anchors = koi(s, p, lure=False)
    for x, y in ((76, 104), (92, 98), (108, 104), (124, 110), (92, 116), (108, 120), (76, 120)):
        s.path(f"M{x - 7} {y} Q{x} {y + 8} {x + 7} {y}", "none", sw=2, stroke=p.s)
    for x, y, r in ((96, 106, 7), (126, 116, 5), (150, 80, 4)):
        s.path(poly([(x, y - r), (x + r * 0.4, y - r * 0.4), (x + r, y), (x + r * 0.4, y + r * 0.4), (x, y + r), (x - r * 0.4, y + r * 0.4), (x - r, y), (x - r * 0.4, y - r * 0.4)]), "#ffffff", sw=0)
    return anchors


@drawing(Palette("#3a6a9a", "#8ac8e8", "#1a2a5a", "#e0f8ff", "#e0f8ff"))
def reflection_man(s, p):
    s.ell(100, 192, 70, 7, p.s, sw=FINE, op=0.8)
    for rx in (50, 30):
        s.ell(100, 192, rx, 3.5, "none", sw=1.5, stroke=p.a)
    water = s.lin([(0, p.l), (0.5, p.b), (1, p.s)])
    s.path(poly([(82, 140), (98, 140), (80, 192), (62, 192)]), water)
    s.path(poly([(106, 140), (122, 140), (138, 192), (120, 192)]), water)
    s.path(smooth([(80, 80), (120, 80), (130, 110), (128, 150, 0), (100, 156), (72, 150, 0), (70, 110)]), water)
    s.line("M84 132 L124 132", sw=4, stroke=p.a)
    thick(s, "M80 88 Q60 104 54 122", p.b, 10)
    thick(s, "M120 88 Q140 104 144 80", p.b, 10)
    s.line("M144 82 L176 16", sw=7)
    s.line("M144 82 L176 16", sw=3, stroke=p.a)
    s.line("M136 80 L154 90", sw=5)
    s.circ(100, 60, 20, water)
    s.path(smooth([(80, 58), (84, 40), (104, 36), (120, 46), (122, 62), (110, 48), (90, 50)]), p.s, sw=LINE)
    s.path(smooth([(104, 38), (110, 22), (120, 30), (114, 40)]), p.s, sw=LINE)
    s.path(smooth([(84, 60, 0), (92, 56), (96, 62, 0)]), p.e, sw=1.5)
    s.path(smooth([(102, 60, 0), (110, 56), (114, 62, 0)]), p.e, sw=1.5)
    for d in ("M72 100 q6 -4 12 0 q6 4 12 0", "M96 118 q6 -4 12 0 q6 4 12 0", "M84 170 q6 -4 12 0"):
        s.line(d, sw=1.8, stroke=p.a, op=0.8)
    return {"head": (100, 34, 34), "body": (100, 116, 40), "plate": (120, 92, 18), "chain": (70, 130, 130, 110)}


@drawing(Palette("#7ab8a0", "#c8f0e0", "#2a5a50", "#1e3a34", "#e8ff80"))
def lake_demon(s, p):
    hair = s.lin([(0, "#3a6a5a"), (1, p.a)])
    s.path(smooth([(80, 40), (120, 30), (160, 60), (180, 110), (172, 170), (150, 140), (150, 100), (130, 70)]), hair)
    skin = s.body(p)
    s.path(smooth([(70, 180), (76, 120), (100, 100), (128, 110), (136, 180)]), skin)
    thick(s, "M80 124 Q54 110 40 80", p.b, 12)
    s.path(smooth([(26, 82), (28, 60, 0), (36, 72), (40, 54, 0), (44, 72), (54, 62, 0), (50, 84), (36, 92)]), skin)
    thick(s, "M126 128 Q150 150 140 176", p.b, 12)
    s.path(smooth([(76, 70), (82, 44), (104, 38), (120, 52), (118, 84), (100, 98), (80, 92)]), skin)
    s.path(smooth([(74, 76), (74, 40), (100, 28), (126, 40), (124, 90), (116, 56), (88, 46), (80, 80)]), hair)
    s.path(smooth([(120, 50), (136, 120), (124, 160), (116, 100)]), hair)
    s.eye(90, 66, 7, p.e, slant=1)
    s.eye(110, 64, 6, p.e, slant=1)
    s.path("M88 82 Q98 78 108 82 Q98 90 88 82Z", INK, sw=FINE)
    s.path(poly([(92, 82), (94, 88), (96, 82)]), "#ffffff", sw=0)
    water = s.lin([(0, "#8ad8e8"), (1, "#1a4a6a")])
    s.path(smooth([(20, 196), (26, 176), (50, 170, 0), (64, 180), (90, 168, 0), (112, 180), (140, 166, 0), (160, 178), (182, 172, 0), (184, 196)]), water)
    s.line("M40 184 q10 -6 20 0 M110 186 q10 -6 20 0", sw=2, stroke="#e0ffff")
    return {"head": (100, 36, 36), "body": (104, 140, 40), "chain": (70, 150, 140, 130)}


@drawing(Palette("#c89a5a", "#f0d098", "#7a5428", "#a8402a", "#fff0a0"))
def windmill(s, p):
    s.shadow(100, 46)
    s.line("M84 176 L80 194 M116 176 L120 194", sw=7)
    s.ell(76, 195, 10, 4, p.s, sw=FINE)
    s.ell(124, 195, 10, 4, p.s, sw=FINE)
    s.path(poly([(72, 96), (128, 96), (138, 180), (62, 180)]), s.body(p))
    for y in (120, 144, 166):
        s.line(f"M{72 - (y - 96) * 0.12:.0f} {y} L{128 + (y - 96) * 0.12:.0f} {y}", sw=1.8, stroke=p.s)
    s.path(poly([(64, 98), (100, 58), (136, 98)]), s.lin([(0, "#d86a4a"), (1, p.a)]))
    sail = s.lin([(0, "#fffaf0"), (1, "#d8c8a8")])
    cx, cy = 100, 86
    for k in range(4):
        a = math.radians(25 + k * 90)
        ux, uy = math.cos(a), math.sin(a)
        vx, vy = -uy, ux
        q = [(cx + ux * 14, cy + uy * 14), (cx + ux * 78, cy + uy * 78), (cx + ux * 78 + vx * 20, cy + uy * 78 + vy * 20), (cx + ux * 18 + vx * 20, cy + uy * 18 + vy * 20)]
        s.line(f"M{cx} {cy} L{cx + ux * 80:.1f} {cy + uy * 80:.1f}", sw=6, stroke="#5a3a20")
        s.path(poly(q), sail)
        for t in (0.45, 0.7):
            a1 = (cx + ux * 78 * t, cy + uy * 78 * t)
            s.line(f"M{a1[0]:.1f} {a1[1]:.1f} l{vx * 20:.1f} {vy * 20:.1f}", sw=1.5, stroke="#a89070")
    s.circ(cx, cy, 9, "#5a3a20")
    s.path("M78 118h14v14h-14zM108 118h14v14h-14z", p.e, sw=FINE)
    s.circ(83, 126, 3, INK, sw=0)
    s.circ(113, 126, 3, INK, sw=0)
    s.path("M88 178 L88 158 Q100 146 112 158 L112 178Z", "#3a2418", sw=FINE)
    s.path(poly([(92, 160), (96, 166), (100, 158), (104, 166), (108, 160)]), "#fff0d0", sw=0)
    return {"head": (100, 58, 40), "body": (100, 140, 40), "plate": (100, 150, 20), "chain": (66, 130, 134, 170)}


@drawing(Palette("#8a7a6a", "#c8b8a0", "#4a3a30", "#e8c050", "#ff4040"))
def rat_king(s, p):
    s.shadow(100, 64)
    thick(s, "M150 182 Q186 176 186 146 Q186 124 170 126", "#d89a9a", 5)
    s.path(smooth([(126, 92), (156, 70), (176, 96), (166, 126), (138, 120)]), s.lin([(0, "#e0c890"), (1, "#8a6a3a")]))
    s.line("M150 74 L158 64 M146 76 L142 64", sw=FINE)
    body = smooth([(70, 108), (110, 94), (150, 126), (162, 168), (144, 196), (72, 196), (56, 160)])
    s.path(body, s.body(p))
    s.path(smooth([(74, 130), (110, 120), (140, 150), (130, 190), (84, 192), (70, 160)]), p.l, sw=0)
    s.ell(80, 194, 18, 5, "#e8a8a8", sw=FINE)
    s.ell(130, 194, 18, 5, "#e8a8a8", sw=FINE)
    thick(s, "M76 124 Q86 142 104 140", p.b, 9)
    s.circ(78, 52, 16, p.b)
    s.circ(78, 52, 9, "#e8a8a8", sw=0)
    head = smooth([(22, 98, 0), (38, 82), (54, 62), (80, 58), (98, 76), (100, 102), (80, 116), (48, 112)])
    s.path(head, s.body(p))
    s.circ(22, 98, 5, "#e88a8a", sw=FINE)
    s.path("M36 108h8v10h-8z", "#fffaf0", sw=1.5)
    s.circ(56, 82, 5, p.e, sw=FINE)
    s.circ(55, 82, 2.4, INK, sw=0)
    s.line("M30 94 L6 88 M30 100 L8 104 M34 104 L14 114", sw=1.5)
    for k, (tx, ty) in enumerate(((50, 24), (70, 14), (92, 20))):
        s.line(f"M{62 + k * 8} 60 L{tx} {ty}", sw=2.5, stroke="#a07a20")
        for t in (0.35, 0.6, 0.85):
            x, y = 62 + k * 8 + (tx - 62 - k * 8) * t, 60 + (ty - 60) * t
            s.ell(x - 3, y, 3, 5, p.a, sw=1.5)
            s.ell(x + 3, y, 3, 5, p.a, sw=1.5)
    return {"head": (70, 52, 36), "body": (110, 150, 44), "plate": (140, 120, 18), "chain": (70, 160, 150, 150)}


@drawing(Palette("#f0a0b8", "#ffe0ea", "#b05078", "#6a3a2a", "#6a1a3a"))
def peach_blossom(s, p):
    s.shadow(100, 52)
    for d in ("M94 44 Q70 32 56 16", "M72 34 L48 38", "M104 40 Q128 24 150 20", "M130 26 L146 40", "M100 40 L104 18"):
        s.line(d, sw=7)
        s.line(d, sw=3, stroke=p.a)
    for x, y in ((56, 16), (46, 38), (150, 20), (148, 42), (104, 18), (80, 30), (124, 24)):
        five_petal(s, x, y, 11, p.l)
    robe = s.lin([(0, p.l), (0.5, p.b), (1, p.s)])
    s.path(smooth([(86, 80), (114, 80), (126, 120), (150, 190, 0), (100, 184), (50, 190, 0), (74, 120)]), robe)
    s.path(smooth([(88, 86), (60, 96), (30, 88), (26, 104, 0), (60, 114), (84, 108)]), robe)
    s.path(smooth([(112, 86), (132, 112), (142, 150, 0), (124, 128)]), robe)
    s.line("M100 90 L100 182", stroke=p.s)
    s.path(poly([(88, 100), (112, 100), (112, 108), (88, 108)]), "#7ab87a", sw=FINE)
    s.circ(98, 62, 15, "#fff0ea")
    s.path(smooth([(82, 62), (82, 42), (100, 36), (116, 44), (114, 66), (106, 50), (88, 52)]), "#3a1a2a", sw=LINE)
    s.path(smooth([(112, 50), (124, 90), (118, 120, 0), (112, 80)]), "#3a1a2a", sw=LINE)
    s.path(smooth([(84, 62, 0), (90, 58), (94, 62, 0), (89, 64)]), p.e, sw=1.5)
    s.path("M88 71 Q92 74 96 71Z", "#d03050", sw=1.5)
    s.ell(86, 68, 3, 2, "#ff8aa0", sw=0)
    for x, y, a in ((30, 130, 20), (50, 160, -30), (150, 100, 40), (164, 150, 10), (24, 70, 0)):
        s.path(smooth([(x, y - 5), (x + 4, y), (x, y + 5, 0), (x - 4, y)]), p.l, sw=1.5)
    return {"head": (98, 36, 30), "body": (100, 134, 40), "chain": (60, 130, 140, 170)}


@drawing(Palette("#7a9a6a", "#c0d8a8", "#34503a", "#5a7a6a", "#ffb040"))
def fog_frog(s, p):
    from creatures import lotus_frog

    fog = s.lin([(0, "#ffffff"), (1, "#c8d0d8")])
    for cx, cy, r in ((150, 60, 20), (176, 100, 14), (30, 60, 12)):
        s.path(smooth(scallop(cx, cy, r, r * 0.6, 6, 0.2)), fog, sw=FINE, op=0.7)
    anchors = lotus_frog(s, p)
    s.path(smooth([(46, 150), (24, 146), (10, 132), (14, 126), (28, 138), (48, 144)]), "#e8607a")
    s.circ(12, 128, 7, "#f08aa0")
    return anchors
