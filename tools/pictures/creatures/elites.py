"""Drawings met only in the dungeons: their elites, from the bamboo grove's
swordsman and the storm's beast to the deep sea and the nightmare factory."""

import math

from creatures import drawing, thick
from ink import FINE, INK, LINE, Palette, poly, scallop, smooth, star


def bolt(s, x, y, h, fill="#ffe040"):
    s.path(poly([(x, y), (x - h * 0.3, y + h * 0.5), (x - h * 0.05, y + h * 0.45), (x - h * 0.25, y + h), (x + h * 0.3, y + h * 0.35), (x + h * 0.05, y + h * 0.4), (x + h * 0.2, y)]), fill, sw=FINE)


def flame(s, x, y, w, h, fill, lean=0):
    s.path(smooth([(x - w / 2, y), (x - w * 0.45, y - h * 0.45), (x + lean * 0.4, y - h * 0.75), (x + lean, y - h, 0), (x + w * 0.4, y - h * 0.45), (x + w / 2, y, 0)]), fill)


@drawing(Palette("#2a6a9a", "#8ad0f0", "#0a1a40", "#e0f8ff", "#ffe040"))
def vortex(s, p):
    s.ell(100, 190, 90, 10, s.lin([(0, "#4a9ac8"), (1, "#0a2a50")]), sw=FINE)
    water = s.lin([(0, p.l), (0.5, p.b), (1, p.s)])
    cx, cy = 100, 120
    for k in range(5):
        a0 = k * 72
        ps = []
        for i in range(9):
            t = i / 8
            a = math.radians(a0 + t * 200)
            r = 18 + t * 70
            ps.append((cx + math.cos(a) * r, cy + math.sin(a) * r * 0.8))
        inner = []
        for i in range(8, -1, -1):
            t = i / 8
            a = math.radians(a0 + t * 200 - 42)
            r = 8 + t * 52
            inner.append((cx + math.cos(a) * r, cy + math.sin(a) * r * 0.8))
        s.path(smooth(ps + inner), water)
    s.circ(cx, cy, 24, s.rad([(0, "#000010"), (1, p.s)]))
    for x in (90, 110):
        s.path(smooth([(x - 6, 116, 0), (x, 110), (x + 6, 116, 0), (x, 120)]), p.e, sw=FINE)
    s.path(poly([(88, 126), (92, 132), (96, 126), (100, 132), (104, 126), (108, 132), (112, 126)]), "#ffffff", sw=1.2)
    s.path(poly([(20, 70), (44, 62), (46, 70), (22, 78)]), "#8a6a4a", sw=FINE)
    for x, y in ((160, 60), (40, 150), (170, 150)):
        s.circ(x, y, 4, p.a, sw=1.2, op=0.7)
    return {"head": (100, 50, 40), "body": (100, 120, 46), "chain": (30, 130, 170, 110)}


@drawing(Palette("#e8e0c8", "#ffffff", "#8a8470", "#3a5a8a", "#40e0ff"))
def skeleton_sailor(s, p):
    s.shadow(100, 46)
    bone = s.body(p)
    for x0, x1 in ((92, 84), (108, 118)):
        s.line(f"M{x0} 140 L{x1} 192", sw=10)
        s.line(f"M{x0} 140 L{x1} 192", sw=5, stroke=p.b)
        s.ell(x1 - 4, 194, 11, 4, p.s, sw=FINE)
    s.path(smooth([(74, 130), (126, 130), (128, 148), (72, 148)]), "#3a3a5a")
    s.path(smooth([(80, 80), (120, 80), (126, 130), (74, 130)]), "#f4f0e8", sw=LINE)
    for y in (92, 106, 120):
        s.line(f"M78 {y} L122 {y}", sw=4, stroke=p.a)
    s.path(poly([(80, 80), (100, 100), (120, 80)]), "#3a5a8a", sw=FINE)
    s.line("M100 100 L100 112", sw=2, stroke="#d83a3a")
    s.line("M130 90 L170 30 M130 90 L150 196", sw=6)
    s.line("M130 90 L170 30", sw=3, stroke="#8a6a4a")
    s.line("M170 30 Q186 40 178 54", sw=5)
    thick(s, "M120 86 Q136 96 140 84", p.b, 6)
    thick(s, "M80 86 Q60 104 52 92", p.b, 6)
    s.circ(50, 90, 5, p.b)
    skull = smooth([(78, 60), (82, 40), (100, 32), (118, 40), (120, 60), (110, 72), (104, 80), (88, 80), (82, 72)])
    s.path(skull, bone)
    s.ell(90, 56, 7, 8, INK, sw=0)
    s.ell(108, 56, 6, 7, INK, sw=0)
    s.circ(90, 57, 2.5, p.e, sw=0)
    s.circ(108, 57, 2.2, p.e, sw=0)
    s.path(poly([(96, 66), (100, 60), (102, 66)]), INK, sw=0)
    s.line("M88 74 L108 74 M92 71 L92 78 M98 71 L98 78 M104 71 L104 78", sw=1.5)
    s.path(smooth([(78, 40, 0), (84, 26), (116, 26), (124, 40, 0), (100, 36)]), "#f4f0e8")
    s.path("M78 38h46v6h-46z", p.a, sw=FINE)
    return {"head": (100, 26, 34), "body": (100, 110, 36), "plate": (118, 86, 16), "chain": (74, 140, 128, 100)}


@drawing(Palette("#e05a2a", "#ffb060", "#7a1a10", "#ffe040", "#ffe040"))
def fire_salamander(s, p):
    s.shadow(104, 74)
    skin = s.body(p)
    thick(s, "M164 150 Q196 150 192 120 Q188 100 170 104", p.b, 12)
    for x0, x1 in ((150, 164), (80, 64)):
        thick(s, f"M{x0} 146 L{x1} 168 L{x1 - 6} 192", p.s, 9)
    hot = s.lin([(0, "#fff4b0"), (0.5, "#ff8a30"), (1, "#c82a1a")])
    for x, h in ((100, 30), (120, 40), (140, 30), (160, 20)):
        flame(s, x, 132, 20, h, hot, lean=4)
    s.path(smooth([(50, 140), (90, 124), (150, 124), (174, 144), (150, 164), (90, 166)]), skin)
    for d in ("M96 140 L106 148 L100 156", "M126 136 L134 146 L148 144", "M116 156 L124 150"):
        s.line(d, sw=2.5, stroke="#ffe040")
    for x0, x1 in ((136, 146), (96, 86)):
        thick(s, f"M{x0} 156 L{x1} 176 L{x1 - 8} 194", p.b, 10)
        s.path(poly([(x1 - 16, 194), (x1 - 8, 188), (x1, 194)]), p.s, sw=1.5)
    head = smooth([(14, 132, 0), (24, 120), (50, 116), (70, 128), (66, 146), (40, 150), (20, 144)])
    s.path(head, skin)
    s.eye(42, 126, 6, p.e, slant=1)
    s.line("M16 138 L50 140", sw=2)
    flame(s, 10, 136, 18, 30, hot, lean=-20)
    s.layer = "main"
    return {"head": (44, 112, 30), "body": (112, 144, 40), "spikes": [(90, 124, -10), (130, 122, 10)], "chain": (60, 150, 160, 150)}


@drawing(Palette("#4a3a3a", "#8a6a5a", "#1a1010", "#ff8a30", "#ffe040"))
def lava_giant(s, p):
    s.shadow(100, 74)
    rock = s.body(p)
    glow = s.lin([(0, "#fff4b0"), (1, p.a)])
    thick(s, "M80 150 L74 180", p.s, 24)
    thick(s, "M124 150 L132 180", p.s, 24)
    s.path(smooth([(46, 96), (80, 70), (124, 70), (156, 96), (154, 144), (126, 166), (76, 166), (48, 140)]), rock)
    for pts in (((60, 100), (84, 82), (96, 112), (70, 124)), ((104, 84), (140, 92), (132, 126), (108, 118)), ((72, 132), (100, 124), (118, 150), (84, 156))):
        s.path(poly(pts), s.lin([(0, p.l), (1, p.b)]), sw=FINE)
    for d in ("M96 112 L104 118 L100 130", "M70 124 L76 134", "M132 126 L140 140", "M84 82 L104 84"):
        s.line(d, sw=4, stroke=p.a)
    for side in (-1, 1):
        sx = 100 + side * 56
        thick(s, f"M{sx} 96 Q{sx + side * 24} 130 {sx + side * 18} 170", p.b, 20)
        s.path(smooth(scallop(sx + side * 18, 176, 18, 16, 5, 0.2)), rock)
        s.line(f"M{sx + side * 12} 170 l{side * 8} 8", sw=3, stroke=p.a)
    s.path(smooth([(80, 76), (84, 54), (100, 48), (118, 54), (120, 76), (100, 84)]), rock)
    for x in (92, 108):
        s.path(smooth([(x - 6, 64, 0), (x, 60), (x + 6, 64, 0), (x, 67)]), p.e, sw=FINE)
    s.path("M90 76 L110 76 L106 80 L94 80Z", glow, sw=1.5)
    for x, y in ((60, 40), (140, 36), (100, 24)):
        s.circ(x, y, 3.5, p.a, sw=1, op=0.8)
    return {"head": (100, 48, 36), "body": (100, 120, 48), "plate": (66, 96, 20), "spikes": [(70, 80, -30), (100, 70, 0), (132, 80, 30)], "chain": (50, 130, 150, 110)}


@drawing(Palette("#2a2438", "#5a5070", "#0e0a16", "#6a3a8a", "#c890ff"))
def robe_patrol(s, p):
    import people

    s.line("M56 196 L60 10", sw=6)
    s.line("M56 196 L60 10", sw=2.5, stroke="#5a4a3a")
    s.path(smooth([(60, 10), (52, 30), (58, 50, 0), (68, 30)]), s.lin([(0, "#e8e4f0"), (1, "#6a6a80")]))
    s.path(smooth([(60, 44), (50, 56), (60, 62, 0), (66, 54)]), "#8a2a3a", sw=FINE)
    s.add('<g transform="translate(30,0)">')
    people.stranger(s)
    s.add("</g>")
    return {"head": (100, 8, 34), "body": (100, 120, 40), "plate": (118, 70, 18), "chain": (70, 130, 130, 110)}


@drawing(Palette("#3a2a4a", "#7a5a9a", "#0e0814", "#c040ff", "#ff3060"))
def nightmare_beast(s, p):
    s.shadow(104, 76)
    fur = s.body(p)
    thick(s, "M150 140 L160 184", p.s, 18)
    thick(s, "M84 150 L74 184", p.s, 18)
    s.path(smooth([(60, 120), (100, 100), (160, 104), (186, 130), (176, 160), (120, 168), (70, 160)]), fur)
    thick(s, "M180 130 Q200 110 190 84", p.b, 10)
    s.path(smooth(scallop(190, 80, 12, 10, 5, 0.3)), "#1a0e24")
    thick(s, "M166 156 L172 184", p.b, 19)
    thick(s, "M102 160 L98 184", p.b, 19)
    for x in (92, 166, 68, 154):
        for dx in (-6, 2, 10):
            s.path(poly([(x + dx - 8, 194), (x + dx - 6, 186), (x + dx, 194)]), "#e8d8ff", sw=1.2)
    smoke = s.lin([(0, "#5a3a7a"), (1, "#0e0814")])
    s.path(smooth(scallop(74, 100, 54, 50, 10, 0.25, -0.3)), smoke)
    s.path(smooth([(66, 74), (84, 40, 0), (90, 72)]), "#e8d8ff")
    s.path(smooth([(40, 76), (40, 44, 0), (56, 70)]), "#e8d8ff")
    head = smooth([(14, 110, 0), (24, 90), (48, 76), (80, 80), (90, 110), (74, 134), (40, 136), (18, 124)])
    s.path(head, fur)
    s.path(smooth([(14, 116, 0), (44, 118), (74, 124), (52, 142), (20, 132)]), "#2a0a1a", sw=FINE)
    s.path(poly([(20, 118), (24, 126), (30, 119), (36, 127), (42, 120), (48, 128), (56, 121)]), "#ffffff", sw=1.2)
    for x, y, r in ((40, 96, 5), (58, 92, 6), (50, 104, 3.5), (70, 100, 3.5)):
        s.path(smooth([(x - r * 1.3, y, 0), (x, y - r * 0.8), (x + r * 1.3, y, 0), (x, y + r * 0.6)]), p.e, sw=1.5)
    rift = s.lin([(0, "#ffffff"), (1, p.a)])
    s.path(poly([(120, 110), (114, 128), (126, 130), (118, 150), (134, 128), (124, 126), (130, 110)]), rift, sw=FINE)
    return {"head": (52, 52, 40), "body": (120, 132, 46), "spikes": [(110, 102, -10), (140, 102, 10), (166, 110, 35)], "chain": (70, 150, 176, 140)}


@drawing(Palette("#6a4a3a", "#b0846a", "#2a1810", "#8a8a98", "#ffd040"))
def overseer(s, p):
    s.shadow(104, 54)
    coat = s.body(p)
    s.path("M80 150h18v40h-18zM106 150h18v40h-18z", "#2a2a34")
    s.path("M74 186h26v10h-26zM104 186h26v10h-26z", INK, sw=0)
    s.path(smooth([(66, 80), (136, 80), (148, 120), (140, 160, 0), (62, 160, 0), (56, 120)]), coat)
    s.path(smooth([(80, 96), (122, 96), (126, 160, 0), (76, 160, 0)]), s.lin([(0, "#c8b890"), (1, "#6a5a3a")]), sw=FINE)
    s.path("M60 118h84v8h-84z", "#2a1810", sw=FINE)
    s.path("M94 116h14v12h-14z", "#e0b04a", sw=1.5)
    thick(s, "M134 90 Q160 110 150 140", p.b, 16)
    s.circ(150, 144, 10, "#e0c0a0")
    thick(s, "M68 90 Q46 70 44 44", p.b, 16)
    s.circ(44, 40, 10, "#e0c0a0")
    for k in range(8):
        t = k / 7
        x, y = 44 - 10 * t + 30 * t * t, 36 - 30 * t + 6 * k * t
        s.ell(x - 12 - k * 2, y + k * 3 - 4, 5, 3, "none", sw=3, stroke=p.a)
    s.path(smooth([(78, 76), (82, 50), (100, 42), (120, 50), (124, 76), (100, 88)]), "#e0c0a0")
    s.path(smooth([(80, 72), (92, 66), (100, 72), (108, 66), (122, 72), (112, 78), (100, 74), (88, 78)]), "#3a2418", sw=1.5)
    s.circ(92, 58, 6, "#c8e0f0", sw=FINE)
    s.circ(108, 58, 6, "#c8e0f0", sw=FINE)
    s.circ(92, 58, 2, INK, sw=0)
    s.circ(108, 58, 2, INK, sw=0)
    s.path("M80 44 L84 10 L118 10 L122 44Z", s.lin([(0, "#4a4a58"), (1, "#16161e")]))
    s.path("M70 42h62v7h-62z", "#16161e", sw=FINE)
    s.path(smooth(star(112, 26, 9, 6, 8)), "#c8a040", sw=1.5)
    s.circ(112, 26, 3, "#16161e", sw=0)
    return {"head": (100, 10, 36), "body": (102, 124, 44), "plate": (136, 92, 18), "chain": (64, 150, 140, 110)}


@drawing(Palette("#3a3a7a", "#8a8ad0", "#12123a", "#e0b04a", "#a8e8ff"))
def stargazer(s, p):
    s.shadow(104, 50)
    robe = s.body(p)
    s.path(smooth([(76, 74), (124, 74), (136, 120), (150, 192, 0), (50, 192, 0), (64, 120)]), robe)
    for x, y, r in ((84, 120, 4), (118, 140, 5), (92, 166, 4), (130, 176, 3), (70, 180, 3)):
        s.path(poly([(x, y - r), (x + r * 0.3, y - r * 0.3), (x + r, y), (x + r * 0.3, y + r * 0.3), (x, y + r), (x - r * 0.3, y + r * 0.3), (x - r, y), (x - r * 0.3, y - r * 0.3)]), "#ffe8a0", sw=0)
    s.path("M62 118h76v8h-76z", p.a, sw=FINE)
    s.line("M150 196 L146 60", sw=6)
    s.line("M150 196 L146 60", sw=2.5, stroke="#6a4a2a")
    s.path(smooth(star(146, 56, 14, 6, 8)), "#ffe8a0", sw=1.5)
    thick(s, "M124 86 Q144 100 146 110", p.b, 10)
    brass = s.lin([(0, "#ffe8a0"), (1, "#8a5a1a")], 0, 0, 1, 0)
    s.path(poly([(78, 78), (26, 30), (20, 38), (74, 86)]), brass)
    s.path(poly([(28, 26), (14, 14), (8, 24), (22, 36)]), brass)
    s.line("M54 56 L50 62 M40 44 L36 50", sw=2, stroke=GOLD_S if False else "#5a3a10")
    thick(s, "M78 88 Q62 84 56 68", p.b, 10)
    s.path(smooth([(80, 64), (84, 44), (100, 38), (116, 46), (118, 66), (100, 76)]), "#f0d8c0")
    s.path(smooth([(82, 66), (94, 74), (108, 74), (118, 64), (114, 110), (100, 130, 0), (86, 108)]), "#ffffff", sw=FINE)
    s.line("M86 52 L94 54 M104 54 L112 52", sw=2.5, stroke="#ffffff")
    s.circ(90, 58, 2.5, INK, sw=0)
    s.path(smooth([(78, 46, 0), (86, 18), (100, 10, 0), (114, 18), (122, 46, 0), (100, 40)]), s.lin([(0, "#5a5ab0"), (1, "#12123a")]))
    s.circ(100, 28, 4, p.a, sw=1.5)
    return {"head": (100, 12, 34), "body": (100, 130, 42), "plate": (122, 86, 16), "chain": (64, 150, 140, 110)}


@drawing(Palette("#2a2432", "#6a6078", "#0a080e", "#e0b04a", "#ff4060"))
def right_envoy(s, p):
    s.shadow(100, 60)
    for dx, op in ((34, 0.25), (18, 0.45)):
        s.path(smooth([(70 + dx, 60), (110 + dx, 60), (130 + dx, 120), (150 + dx, 180, 0), (60 + dx, 180, 0), (70 + dx, 120)]), "#8a5ac8", sw=0, op=op)
    suit = s.body(p)
    scarf = s.lin([(0, "#ff8a6a"), (1, "#8a1a14")])
    s.path(smooth([(92, 66), (130, 56), (170, 64), (196, 50, 0), (176, 78), (190, 90, 0), (150, 82), (110, 80)]), scarf)
    thick(s, "M92 140 L66 170 L56 194", p.s, 13)
    thick(s, "M110 140 L136 168 L160 190", p.s, 13)
    s.path(smooth([(80, 76), (116, 72), (124, 110), (118, 146, 0), (84, 146, 0), (76, 110)]), suit)
    s.line("M80 110 L122 110", sw=3, stroke=p.a)
    s.line("M100 76 L98 146", sw=2, stroke=p.a)
    blade = s.lin([(0, "#ffffff"), (1, "#8a90a8")])
    thick(s, "M84 88 Q60 100 40 96", p.b, 10)
    s.path(poly([(40, 90), (6, 80), (40, 102)]), blade, sw=FINE)
    s.line("M40 88 L40 104", sw=4, stroke=p.a)
    thick(s, "M116 86 Q136 110 124 126", p.b, 10)
    s.path(poly([(124, 120), (150, 150), (118, 130)]), blade, sw=FINE)
    s.path(smooth([(80, 58), (84, 38), (100, 30), (116, 38), (118, 60), (100, 72)]), suit)
    s.path(smooth([(80, 50), (100, 44), (116, 50), (114, 60), (82, 60)]), s.lin([(0, "#ffe8a0"), (1, "#8a5a1a")]), sw=FINE)
    s.path(smooth([(84, 54, 0), (92, 50), (96, 54, 0), (90, 56)]), p.e, sw=0)
    s.path(smooth([(102, 54, 0), (110, 50), (112, 54, 0), (106, 56)]), p.e, sw=0)
    s.path(smooth([(90, 34), (110, 24), (130, 28), (116, 36)]), suit)
    return {"head": (100, 28, 32), "body": (100, 114, 40), "plate": (118, 84, 16), "chain": (76, 140, 124, 100)}


@drawing(Palette("#4a4a70", "#9090b8", "#14142e", "#ffe040", "#ffe040"))
def thunder_cloud(s, p):
    s.shadow(100, 56)
    for x, h in ((66, 86), (100, 96), (134, 86)):
        bolt(s, x, 110, h, s.lin([(0, "#ffffff"), (1, p.a)]))
    cloud = s.rad([(0, p.l), (0.6, p.b), (1, p.s)], 0.4, 0.3, 0.75)
    s.path(smooth(scallop(100, 86, 78, 46, 11, 0.14)), cloud)
    s.path(smooth(scallop(22, 110, 16, 12, 5, 0.2)), cloud)
    s.path(smooth(scallop(178, 104, 16, 12, 5, 0.2)), cloud)
    for x in (80, 116):
        s.path(smooth([(x - 10, 80, 0), (x, 74), (x + 10, 80, 0), (x, 86)]), p.e, sw=FINE)
    s.line("M66 66 L88 74 M132 66 L110 74", sw=4)
    s.path("M78 100 Q98 90 118 100 Q98 112 78 100Z", INK, sw=FINE)
    s.path(poly([(84, 99), (88, 104), (92, 98), (98, 104), (104, 98), (110, 104), (114, 99)]), "#ffffff", sw=0)
    return {"head": (100, 44, 44), "body": (100, 100, 46), "chain": (40, 110, 160, 110)}

