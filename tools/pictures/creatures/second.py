"""Drawings met only in the second dream: the upside-down town, the sky,
the deep sea, the fungus wood, the old battlefield and the volcano."""

import math

from creatures import drawing, thick
from ink import FINE, INK, LINE, Palette, poly, scallop, smooth, star
from north import shard
from temple import sparkle
from town import rivet


def bolt(s, x, y, h, fill="#ffe040"):
    s.path(poly([(x, y), (x - h * 0.3, y + h * 0.5), (x - h * 0.05, y + h * 0.45), (x - h * 0.25, y + h), (x + h * 0.3, y + h * 0.35), (x + h * 0.05, y + h * 0.4), (x + h * 0.2, y)]), fill, sw=FINE)


def flame(s, x, y, w, h, fill, lean=0):
    s.path(smooth([(x - w / 2, y), (x - w * 0.45, y - h * 0.45), (x + lean * 0.4, y - h * 0.75), (x + lean, y - h, 0), (x + w * 0.4, y - h * 0.45), (x + w / 2, y, 0)]), fill)


@drawing(Palette("#8a5a3a", "#c8906a", "#3a2418", "#e0b04a", "#ff5040"))
def topsy_clock(s, p):
    s.shadow(100, 44)
    s.add('<g transform="rotate(8 100 196)">')
    wood = s.body(p)
    s.path(poly([(64, 172), (72, 196), (80, 172)]), p.s)
    s.path(poly([(120, 172), (128, 196), (136, 172)]), p.s)
    s.path(smooth([(62, 170, 0), (100, 190), (138, 170, 0)]), wood)
    s.path("M66 44h68v130h-68z", wood)
    s.path("M56 28h88v18h-88z", p.s)
    s.path("M62 22h76v8h-76z", wood)
    s.path("M78 58h44v52h-44z", s.lin([(0, "#3a3048"), (1, "#141020")]), sw=FINE)
    s.line("M100 106 L100 70", sw=2.5, stroke=p.a)
    s.circ(100, 68, 8, p.a, sw=FINE)
    s.circ(100, 144, 26, "#fff8e8")
    for k in range(12):
        a = math.radians(k * 30)
        s.circ(100 + math.cos(a) * 20, 144 + math.sin(a) * 20, 1.8, INK, sw=0)
    s.line("M100 144 L90 160 M100 144 L114 150", sw=3)
    for x in (90, 110):
        s.circ(x, 136, 5, p.e, sw=FINE)
        s.circ(x, 136, 2.2, INK, sw=0)
    s.add("</g>")
    thick(s, "M64 100 Q40 96 34 120", p.b, 7)
    thick(s, "M138 96 Q160 84 162 64", p.b, 7)
    for x, y in ((30, 40), (44, 26), (160, 30)):
        sparkle(s, x, y, 7, "#ffe060")
    return {"head": (100, 22, 40), "body": (100, 110, 40), "plate": (100, 84, 20), "chain": (66, 120, 136, 150)}


@drawing(Palette("#f0f0f8", "#ffffff", "#a0a8c8", "#2a2a3a", "#1b1426"))
def cloud_sheep(s, p):
    s.shadow(106, 56)
    for x in (80, 96, 128, 144):
        s.line(f"M{x} 150 L{x} 194", sw=7)
        s.line(f"M{x} 188 L{x} 196", sw=7, stroke="#5a5a6a")
    cloud = s.rad([(0, p.l), (0.6, p.b), (1, p.s)], 0.4, 0.35, 0.7)
    s.path(smooth(scallop(116, 128, 60, 36, 10, 0.12)), cloud)
    s.path(smooth(scallop(172, 98, 16, 12, 5, 0.2)), cloud, sw=FINE)
    s.line("M160 108 L150 118", sw=2, stroke=p.s)
    face = s.lin([(0, "#4a4a5a"), (1, p.a)])
    s.path(smooth([(30, 110), (40, 92), (64, 88), (76, 104), (68, 128), (46, 132)]), face)
    for side in (0, 1):
        x0 = 50 + side * 20
        s.path(smooth([(x0, 94), (x0 - 12, 80), (x0 - 4, 66), (x0 + 10, 72), (x0 + 6, 84), (x0 - 2, 80)]), "#d8c8a0", sw=FINE)
    s.path(smooth(scallop(62, 88, 16, 10, 6, 0.2)), cloud, sw=FINE)
    s.line("M40 106 Q45 110 50 106 M56 104 Q61 108 66 104", sw=2.2, stroke="#ffffff")
    s.path("M36 120 Q42 124 48 120", "none", sw=2, stroke="#ffffff")
    return {"head": (58, 76, 32), "body": (116, 128, 44), "chain": (60, 140, 170, 130)}


@drawing(Palette("#4a4a68", "#8a8aa8", "#1a1a2e", "#e0d0a0", "#ffe040"))
def storm_ox(s, p):
    s.shadow(104, 74)
    hide = s.body(p)
    thick(s, "M150 140 L160 184", p.s, 18)
    thick(s, "M86 150 L78 184", p.s, 18)
    s.path(smooth(scallop(120, 104, 70, 40, 11, 0.12, math.pi)), s.lin([(0, "#6a6a88"), (1, "#2a2a40")]))
    s.path(smooth([(56, 120), (90, 96), (160, 96), (186, 120), (176, 156), (120, 164), (64, 156)]), hide)
    thick(s, "M176 118 Q196 130 190 156", p.b, 6)
    thick(s, "M164 150 L172 184", p.b, 19)
    thick(s, "M100 156 L96 184", p.b, 19)
    for x in (94, 170, 76, 158):
        s.path(f"M{x - 10} 190h20v6h-20z", "#1a1a24", sw=FINE)
    horn = s.lin([(0, "#fff8e0"), (1, "#8a7a5a")])
    s.path(smooth([(50, 92), (30, 80), (16, 56, 0), (34, 70), (58, 82)]), horn)
    s.path(smooth([(80, 84), (90, 62), (84, 40, 0), (100, 60), (96, 88)]), horn)
    head = smooth([(22, 120), (28, 96), (56, 84), (90, 90), (96, 120), (78, 146), (40, 148)])
    s.path(head, hide)
    s.ell(34, 132, 16, 12, "#6a6a80", sw=FINE)
    s.circ(28, 130, 2.5, INK, sw=0)
    s.circ(38, 134, 2.5, INK, sw=0)
    s.circ(34, 146, 7, "none", sw=3, stroke="#e0b04a")
    s.eye(56, 106, 6, p.e, slant=1)
    s.line("M44 96 L64 102", sw=3.5)
    for x, y, h in ((120, 60, 26), (160, 70, 20), (90, 64, 18)):
        bolt(s, x, y, h)
    return {"head": (60, 70, 36), "body": (120, 128, 46), "plate": (150, 110, 20), "chain": (64, 140, 180, 140)}


@drawing(Palette("#d83a4a", "#ff8a8a", "#7a1424", "#3aa8a0", "#1b1426"))
def clown(s, p):
    s.shadow(100, 50)
    for x, y, c in ((40, 40, "#ffd040"), (70, 18, "#3aa8a0"), (150, 24, "#d83a4a")):
        s.circ(x, y, 9, c, sw=FINE)
    red, teal = s.body(p), s.lin([(0, "#8af0e0"), (0.5, p.a), (1, "#1a5a5a")])
    thick(s, "M92 150 L78 192", "#7a1424", 14)
    thick(s, "M110 150 L136 170 L150 160", "#1a5a5a", 14)
    s.path(smooth([(56, 196, 0), (60, 184), (84, 186), (90, 196, 0)]), "#2a2a3a")
    s.path(smooth([(146, 150), (168, 146), (174, 160), (152, 168)]), "#2a2a3a")
    s.path(smooth([(76, 96), (100, 90), (124, 96), (126, 156), (100, 162), (76, 156)]), red)
    s.path(smooth([(100, 92), (124, 96), (126, 156), (100, 162)]), teal, sw=0)
    s.path(smooth([(76, 96), (100, 90), (124, 96), (126, 156), (100, 162), (76, 156)]), "none")
    for x, y in ((88, 120), (112, 140), (100, 108)):
        s.path(poly([(x, y - 7), (x + 5, y), (x, y + 7), (x - 5, y)]), "#ffd040", sw=1.5)
    thick(s, "M80 102 Q56 80 46 52", "#7a1424", 9)
    thick(s, "M122 102 Q146 80 150 40", "#1a5a5a", 9)
    s.circ(46, 50, 6, "#ffffff")
    s.circ(150, 38, 6, "#ffffff")
    s.path(smooth(scallop(100, 92, 30, 10, 8, 0.3)), "#ffffff")
    s.circ(100, 66, 20, "#ffffff")
    s.circ(88, 70, 5, "#e02030", sw=FINE)
    s.path("M84 74 Q100 92 116 76 Q100 84 84 74Z", "#c02030", sw=FINE)
    s.line("M86 58 L92 64 M92 58 L86 64 M104 58 L110 64 M110 58 L104 64", sw=2)
    for tip, c in (((64, 34), red), ((100, 16), teal), ((136, 34), red)):
        s.path(smooth([(82, 54), tip + (0,), (118, 54)]), c)
        s.circ(tip[0], tip[1], 5, "#ffd040", sw=FINE)
    return {"head": (100, 40, 34), "body": (100, 126, 36), "chain": (76, 130, 126, 120)}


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


@drawing(Palette("#b8b07a", "#f0ecc0", "#5a5430", "#c8e0a0", "#1b1426"))
def spore_puff(s, p):
    s.shadow(100, 48)
    for x in (80, 100, 120):
        s.line(f"M{x} 180 Q{x - 6} 190 {x - 12} 196", sw=5, stroke=p.s)
    puff = s.rad([(0, p.l), (0.6, p.b), (1, p.s)], 0.4, 0.35, 0.7)
    s.path(smooth([(56, 150), (58, 110), (84, 88), (116, 88), (142, 110), (144, 150), (124, 182), (76, 182)]), puff)
    for x, y, r in ((76, 118, 4), (122, 112, 5), (132, 146, 4), (70, 152, 3.5), (100, 100, 3)):
        s.circ(x, y, r, p.s, sw=1.2)
    s.ell(100, 90, 12, 5, p.s, sw=FINE)
    spore = s.rad([(0, p.a, 0.9), (1, p.a, 0.2)])
    for cx, cy, r in ((96, 60, 18), (118, 40, 14), (80, 30, 12), (130, 16, 9), (66, 56, 9)):
        s.path(smooth(scallop(cx, cy, r, r * 0.8, 6, 0.2)), spore, sw=FINE)
    for x, y in ((40, 100), (160, 90), (150, 60), (50, 70)):
        s.circ(x, y, 3, p.a, sw=1)
    for x in (86, 112):
        s.circ(x, 136, 6, "#ffffff", sw=FINE)
        s.circ(x - 1, 137, 3, INK, sw=0)
    s.path("M92 154 Q100 160 108 154", "none", sw=FINE)
    return {"head": (100, 88, 36), "body": (100, 140, 42), "chain": (60, 150, 140, 130)}


@drawing(Palette("#d8d4c4", "#fffcf0", "#7a7464", "#c86a4a", "#a8ff60"))
def mycelium_giant(s, p):
    s.shadow(100, 74)
    strand = s.body(p)
    thick(s, "M80 150 L72 182", p.s, 20)
    thick(s, "M124 150 L136 182", p.s, 20)
    s.path(smooth([(52, 90), (100, 70), (150, 90), (156, 140), (130, 166), (74, 166), (48, 136)]), strand)
    for d in ("M60 100 Q100 130 150 100", "M56 124 Q100 150 150 124", "M80 80 Q96 120 90 160", "M120 80 Q110 120 118 160"):
        s.line(d, sw=2, stroke=p.s, op=0.8)
    thick(s, "M56 100 Q30 130 28 186", p.b, 20)
    thick(s, "M148 100 Q176 130 176 186", p.b, 20)
    for x in (28, 176):
        s.path(smooth(scallop(x, 188, 14, 8, 5, 0.25)), strand)
    s.path(smooth([(78, 80), (82, 52), (100, 44), (120, 52), (124, 80), (100, 92)]), strand)
    for x in (90, 110):
        s.circ(x, 68, 5, p.e, sw=FINE)
    cap = s.lin([(0, "#f0a080"), (1, "#8a3a2a")])
    for cx, cy, w in ((60, 88, 20), (146, 86, 22), (104, 44, 16), (126, 120, 12)):
        s.line(f"M{cx} {cy} L{cx} {cy - w * 0.5}", sw=5, stroke=p.l)
        s.path(smooth([(cx - w, cy - w * 0.5, 0), (cx - w * 0.6, cy - w * 1.1), (cx + w * 0.6, cy - w * 1.1), (cx + w, cy - w * 0.5, 0)]), cap)
    return {"head": (100, 40, 40), "body": (100, 120, 48), "plate": (70, 100, 20), "chain": (56, 150, 150, 110)}


@drawing(Palette("#c8d0e8", "#ffffff", "#6a7090", "#c83a2a", "#ff6040"))
def drum_ghost(s, p):
    s.shadow(100, 46)
    ghost = s.lin([(0, p.l), (0.6, p.b), (1, p.s)])
    s.path(smooth([(70, 150), (130, 150), (136, 176), (120, 196, 0), (108, 180), (94, 196, 0), (82, 180), (66, 192, 0)]), ghost, op=0.9)
    thick(s, "M70 100 Q44 80 40 50", p.b, 10)
    thick(s, "M130 100 Q160 84 166 56", p.b, 10)
    for x0, y0, x1, y1 in ((40, 50, 24, 24), (166, 56, 180, 26)):
        s.line(f"M{x0} {y0} L{x1} {y1}", sw=6)
        s.line(f"M{x0} {y0} L{x1} {y1}", sw=2.5, stroke="#c8a070")
        s.circ(x1, y1, 7, p.a)
    s.path(smooth([(74, 80), (80, 50), (100, 40), (120, 50), (126, 80), (100, 92)]), ghost)
    s.ell(90, 64, 6, 7, "#2a2a48", sw=FINE)
    s.ell(110, 64, 6, 7, "#2a2a48", sw=FINE)
    s.circ(90, 65, 2.5, p.e, sw=0)
    s.circ(110, 65, 2.5, p.e, sw=0)
    s.ell(100, 80, 6, 5, "#2a2a48", sw=1.5)
    drum = s.lin([(0, "#ff8a6a"), (0.5, p.a), (1, "#5a1010")], 0, 0, 1, 0)
    s.path(smooth([(56, 96, 0), (144, 96, 0), (150, 126), (144, 156, 0), (56, 156, 0), (50, 126)]), drum)
    s.ell(100, 96, 44, 8, "#f4e4c0")
    s.line("M58 104 L142 104 M56 150 L144 150", sw=2, stroke="#e0b04a")
    for x in range(62, 142, 12):
        s.circ(x, 104, 2, "#e0b04a", sw=0)
        s.circ(x, 150, 2, "#e0b04a", sw=0)
    s.path(smooth(star(100, 126, 14, 6, 6)), "#e0b04a", sw=FINE)
    for r in (20, 30):
        s.line(f"M{100 - r} {84 - r * 0.6:.0f} Q100 {76 - r:.0f} {100 + r} {84 - r * 0.6:.0f}", sw=2, stroke="#ffffff", op=0.6)
    return {"head": (100, 40, 34), "body": (100, 126, 44), "plate": (134, 96, 18), "chain": (56, 110, 144, 140)}


@drawing(Palette("#7a2a2a", "#c85a4a", "#3a0a10", "#a8b0c0", "#a8e8ff"))
def headless_general(s, p):
    s.shadow(104, 56)
    cape = s.lin([(0, "#c83a3a"), (1, "#4a0a10")])
    s.path(smooth([(80, 60), (140, 60), (170, 120), (180, 190, 0), (150, 178), (130, 190, 0), (120, 120)]), cape)
    armour = s.lin([(0, p.a), (0.5, "#6a7080"), (1, "#22242e")])
    s.path("M82 140h16v48h-16zM106 140h16v48h-16z", armour)
    s.path("M76 186h26v9h-26zM104 186h26v9h-26z", "#2a1a10")
    s.path(smooth([(72, 66), (128, 66), (134, 104), (128, 148, 0), (74, 148, 0), (66, 104)]), armour)
    for y in (80, 94, 108, 122, 136):
        for x in range(76, 128, 10):
            s.path(f"M{x} {y} q5 6 10 0", "none", sw=1.2, stroke="#22242e")
    s.path("M70 112h60v8h-60z", s.lin([(0, "#ffe8a0"), (1, "#8a5a1a")]), sw=FINE)
    for x in (70, 130):
        s.path(smooth([(x - 16, 64), (x, 56), (x + 16, 64), (x + 12, 80), (x - 12, 80)]), armour)
    fire = s.lin([(0, "#ffffff"), (0.5, "#a8e8ff"), (1, "#3a6ac8")])
    s.path(smooth([(84, 62), (86, 40), (96, 48), (100, 22, 0), (106, 44), (116, 34, 0), (118, 62)]), fire)
    s.path("M84 60h32v6h-32z", "#22242e", sw=FINE)
    thick(s, "M126 76 Q150 96 150 118", p.b, 10)
    helm = s.lin([(0, "#c8ccd8"), (1, "#3a3e4a")])
    s.path(smooth([(138, 124), (142, 104), (160, 98), (176, 108), (176, 130), (156, 136)]), helm)
    s.path(smooth([(160, 98), (164, 84), (170, 80, 0), (168, 98)]), "#c83a3a", sw=FINE)
    s.path("M144 116h28v5h-28z", INK, sw=0)
    thick(s, "M74 76 Q52 92 50 108", p.b, 10)
    s.line("M50 196 L46 20", sw=6)
    s.line("M50 196 L46 20", sw=2.5, stroke="#5a3420")
    blade = s.lin([(0, "#ffffff"), (1, "#7a8090")], 0, 0, 1, 0)
    s.path(smooth([(46, 60), (28, 40), (22, 10, 0), (40, 20), (48, 40)]), blade)
    s.circ(46, 62, 5, "#e0b04a", sw=1.5)
    s.circ(50, 108, 6, armour)
    return {"head": (100, 40, 34), "body": (100, 110, 40), "plate": (128, 70, 18), "chain": (70, 140, 128, 90), "top": "crown"}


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


@drawing(Palette("#3a2a4a", "#7a6a90", "#140a1e", "#f4f0f0", "#ff4060"))
def mask_man(s, p):
    s.shadow(100, 40)
    coat = s.body(p)
    s.path("M84 150h12v40h-12zM104 150h12v40h-12z", p.s)
    s.path("M78 188h20v7h-20zM102 188h20v7h-20z", INK, sw=0)
    s.path(smooth([(76, 74), (124, 74), (134, 120), (140, 170, 0), (100, 162), (60, 170, 0), (66, 120)]), coat)
    s.line("M100 78 L100 160", stroke=p.s)
    for y in (96, 114, 132):
        s.circ(104, y, 3, "#e0b04a", sw=1.2)
    thick(s, "M124 84 Q146 110 136 140", p.b, 10)
    s.path(smooth([(130, 140), (144, 136), (150, 150), (140, 156)]), "#d8d0e0")
    thick(s, "M78 84 Q54 80 44 66", p.b, 10)
    s.path(smooth([(78, 58), (84, 40), (100, 36), (116, 42), (118, 62), (100, 74)]), "#d8d0e0")
    s.path(smooth([(28, 64), (30, 30), (56, 16), (84, 28), (88, 64), (76, 92), (56, 100), (34, 90)]), s.lin([(0, "#ffffff"), (1, "#c8c0d0")]))
    for x in (44, 68):
        s.path(smooth([(x - 8, 52, 0), (x, 44), (x + 8, 52, 0), (x, 48)]), INK, sw=0)
    s.path("M36 70 Q58 94 82 68 Q58 80 36 70Z", INK, sw=FINE)
    s.path(poly([(42, 72), (46, 78), (50, 74), (56, 80), (60, 75), (66, 80), (70, 73), (76, 76)]), "#ffffff", sw=0)
    s.ell(38, 62, 5, 3, "#ff8a9a", sw=0)
    s.ell(78, 60, 5, 3, "#ff8a9a", sw=0)
    s.path(smooth([(66, 56), (70, 64), (66, 70, 0), (62, 64)]), "#5a8ad0", sw=1.2)
    s.path(smooth([(78, 40, 0), (88, 14), (112, 10), (124, 38, 0), (100, 34)]), s.lin([(0, "#4a3a5a"), (1, "#140a1e")]))
    s.path("M72 38h58v6h-58z", p.s)
    return {"head": (100, 12, 34), "body": (100, 120, 40), "plate": (120, 86, 16), "chain": (66, 140, 134, 100)}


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


@drawing(Palette("#5a6a4a", "#a0b088", "#222a18", "#c8a060", "#ff8040"))
def dream_catcher(s, p):
    s.shadow(104, 48)
    coat = s.body(p)
    s.line("M120 110 L40 26", sw=6)
    s.line("M120 110 L40 26", sw=2.5, stroke="#8a6a3a")
    s.ell(34, 36, 26, 20, "none", sw=LINE)
    s.ell(34, 36, 26, 20, "none", sw=2, stroke=p.a)
    s.path(smooth([(8, 36), (14, 70), (34, 92, 0), (54, 70), (60, 36)]), "#e8d8b0", sw=FINE, op=0.35)
    for d in ("M14 44 L34 90", "M24 40 L40 88", "M40 40 L48 80", "M52 44 L38 90", "M12 58 L56 56", "M18 74 L50 72"):
        s.line(d, sw=1.5, stroke=p.a)
    s.circ(32, 66, 8, s.rad([(0, "#ffffff"), (1, "#c8a0ff")]), sw=FINE)
    thick(s, "M92 150 L84 194", "#2a2a1c", 13)
    thick(s, "M114 150 L124 194", "#2a2a1c", 13)
    s.path(smooth([(80, 80), (124, 80), (132, 120), (136, 164, 0), (70, 164, 0), (72, 120)]), coat)
    s.path("M72 124h62v8h-62z", "#5a3a20", sw=FINE)
    jar = s.lin([(0, "#ffffff"), (1, "#a8c8f0")])
    s.path("M124 132h18v24h-18z", jar, sw=FINE)
    s.circ(133, 146, 4, "#c8a0ff", sw=0)
    s.path("M122 128h22v5h-22z", "#8a6a3a", sw=1.5)
    thick(s, "M122 90 Q132 104 122 112", p.b, 10)
    thick(s, "M82 90 Q96 104 114 108", p.b, 10)
    s.circ(118, 110, 6, "#e0c0a0")
    s.path(smooth([(82, 70), (86, 50), (102, 44), (118, 52), (120, 72), (100, 82)]), "#e0c0a0")
    s.circ(92, 62, 6, "#c8e0f0", sw=FINE)
    s.circ(106, 62, 6, "#c8e0f0", sw=FINE)
    s.line("M98 62 L100 62", sw=FINE)
    s.path("M92 74 Q100 78 106 74", "none", sw=2)
    s.path(smooth([(66, 50, 0), (84, 40), (100, 24), (118, 40), (136, 50, 0), (100, 48)]), s.lin([(0, "#8a7a5a"), (1, "#3a3020")]))
    return {"head": (100, 26, 34), "body": (104, 124, 40), "plate": (120, 90, 16), "chain": (72, 150, 134, 100)}


@drawing(Palette("#4a3a6a", "#8a7ab0", "#1a1030", "#60f0a0", "#ffe060"))
def alchemist(s, p):
    s.shadow(100, 52)
    robe = s.body(p)
    s.path(smooth([(74, 70), (126, 70), (136, 120), (146, 192, 0), (54, 192, 0), (64, 120)]), robe)
    s.path("M62 124h76v9h-76z", "#5a3a20", sw=FINE)
    for x, c in ((74, "#ff6a6a"), (90, "#60f0a0"), (124, "#6ab0ff")):
        s.path(smooth([(x - 5, 134), (x + 5, 134), (x + 6, 150), (x, 154), (x - 6, 150)]), c, sw=FINE)
    s.path(smooth([(150, 196, 0), (152, 176), (164, 170), (176, 176), (178, 196, 0)]), "#6a4a2a")
    s.path(smooth([(156, 172), (160, 150), (156, 140), (170, 140), (166, 150), (172, 172)]), s.lin([(0, "#ffffff"), (1, "#a8f0c8")]), sw=FINE)
    for x, y, r in ((162, 130, 4), (168, 118, 5), (160, 104, 3.5)):
        s.circ(x, y, r, "#c8ffe0", sw=1.2, op=0.8)
    thick(s, "M126 82 Q146 100 150 130", p.b, 11)
    thick(s, "M76 82 Q56 70 48 46", p.b, 11)
    flask = s.rad([(0, "#ffffff"), (0.5, p.a), (1, "#1a8a5a")])
    glow = s.rad([(0, p.a, 0.7), (1, p.a, 0)])
    s.circ(44, 30, 30, glow, sw=0)
    s.path(smooth([(38, 10), (50, 10), (50, 22), (60, 40), (44, 50), (28, 40), (38, 22)]), flask)
    s.path("M36 6h16v6h-16z", "#8a6a3a", sw=1.5)
    s.circ(48, 48, 6, "#d8c0a0")
    hood = smooth([(74, 76), (72, 44), (86, 26), (104, 22), (122, 34), (128, 76), (100, 86)])
    s.path(hood, robe)
    s.path(smooth([(80, 74), (82, 50), (100, 40), (118, 50), (120, 74), (100, 82)]), "#12081e", sw=FINE)
    for x in (92, 110):
        s.circ(x, 58, 7, "#c8a048", sw=FINE)
        s.circ(x, 58, 4, p.e, sw=0)
    s.line("M82 56 L120 56", sw=2.5, stroke="#5a3a20")
    return {"head": (102, 24, 36), "body": (100, 132, 42), "plate": (124, 84, 16), "chain": (64, 150, 140, 110)}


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


@drawing(Palette("#8a7a5a", "#c8b890", "#3a3020", "#ffd060", "#a8fff0"))
def ferryman(s, p):
    water = s.lin([(0, "#4a8ab0"), (1, "#0a2a4a")])
    s.path(smooth([(4, 196), (10, 186), (40, 182, 0), (60, 188), (90, 180, 0), (120, 188), (150, 180, 0), (180, 188), (196, 184, 0), (198, 198), (2, 198)]), water)
    boat = s.lin([(0, "#a8784a"), (1, "#3a2010")])
    s.path(smooth([(14, 162, 0), (40, 176), (160, 176), (190, 156, 0), (170, 186), (30, 188)]), boat)
    s.line("M30 172 L176 170", sw=2, stroke="#c8a070")
    s.line("M20 164 L18 120", sw=4)
    glow = s.rad([(0, "#fff8d0", 1), (0.5, "#ffd060", 0.4), (1, "#ffd060", 0)])
    s.circ(18, 110, 22, glow, sw=0)
    s.path("M10 104h16v14h-16z", s.lin([(0, "#fff8d0"), (1, p.a)]), sw=FINE)
    straw = s.body(p)
    s.line("M140 10 L150 190", sw=6)
    s.line("M140 10 L150 190", sw=2.5, stroke="#8a6a3a")
    s.path("M92 140h12v34h-12zM110 140h12v34h-12z", "#2a2418")
    s.path(smooth([(80, 70), (124, 70), (134, 110), (140, 150, 0), (128, 144), (118, 154, 0), (106, 144), (94, 154, 0), (82, 144), (70, 152, 0), (74, 110)]), straw)
    for y in (92, 112, 132):
        s.line(f"M{76 + (y - 92) * -0.05:.0f} {y} l8 6 l8 -6 l8 6 l8 -6 l8 6 l8 -6", sw=1.5, stroke=p.s)
    thick(s, "M120 84 Q138 96 142 80", p.b, 10)
    thick(s, "M86 90 Q110 110 144 120", p.b, 10)
    s.circ(144, 80, 6, "#d8c0a0")
    s.circ(144, 120, 6, "#d8c0a0")
    s.path(smooth([(86, 64), (90, 48), (104, 44), (116, 52), (116, 68), (102, 76)]), "#d8c0a0")
    s.path(smooth([(84, 66), (96, 72), (110, 70), (118, 62), (116, 90), (100, 100, 0), (86, 86)]), "#e8e8e0", sw=FINE)
    s.circ(96, 58, 3, p.e, sw=0)
    s.circ(108, 58, 3, p.e, sw=0)
    s.path(smooth([(58, 52, 0), (86, 36), (102, 16, 0), (118, 36), (146, 50, 0), (102, 48)]), s.lin([(0, "#e8d090"), (1, "#8a6a30")]))
    return {"head": (102, 18, 36), "body": (104, 112, 40), "plate": (122, 84, 16), "chain": (74, 130, 134, 140)}


@drawing(Palette("#8a90b8", "#e0e4ff", "#2a2e58", "#ff8a3a", "#a8e8ff"))
def meteor_knight(s, p):
    trail = s.lin([(0, "#fff8c0"), (0.4, "#ff8a3a"), (1, "#8a1a3a")], 0, 0, 1, 0)
    s.path(smooth([(70, 160), (120, 130), (196, 104, 0), (170, 150), (196, 176, 0), (130, 184), (80, 192)]), trail, op=0.9)
    rock = s.rad([(0, "#fff0b0"), (0.4, "#ff8a3a"), (1, "#3a1a1a")], 0.35, 0.35, 0.7)
    s.path(smooth(scallop(72, 168, 44, 28, 8, 0.12)), rock)
    armour = s.body(p)
    cape = s.lin([(0, "#3a6ad0"), (1, "#0a1a50")])
    s.path(smooth([(90, 80), (130, 76), (176, 100), (190, 130, 0), (150, 118), (110, 110)]), cape)
    thick(s, "M76 126 L62 150", p.s, 13)
    thick(s, "M94 126 L106 150", p.s, 13)
    s.path(smooth([(70, 80), (106, 80), (110, 130, 0), (66, 130, 0)]), armour)
    s.path(smooth(star(88, 104, 12, 5, 5)), "#ffe8a0", sw=1.5)
    thick(s, "M72 90 Q56 104 46 100", p.b, 10)
    s.line("M8 84 L96 112", sw=8)
    s.line("M8 84 L96 112", sw=4, stroke="#c8ccd8")
    s.path(poly([(0, 80), (30, 84), (26, 96)]), "#ffffff", sw=FINE)
    s.path(smooth([(38, 84), (54, 90), (50, 110), (36, 104)]), armour)
    s.circ(48, 100, 6, armour)
    s.path(smooth([(72, 70), (74, 44), (90, 36), (106, 44), (106, 70), (90, 78)]), armour)
    s.path("M74 54h30v7h-30z", INK, sw=0)
    s.circ(82, 57, 2.5, p.e, sw=0)
    s.path(smooth([(90, 36), (100, 14), (112, 8, 0), (106, 26), (100, 40)]), "#ff8a3a", sw=FINE)
    return {"head": (90, 30, 32), "body": (92, 120, 44), "plate": (104, 86, 16), "chain": (40, 170, 110, 150)}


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


@drawing(Palette("#8aa0b8", "#dce6f0", "#3a4a60", "#c83a3a", "#1b1426"))
def lollipop_guard(s, p):
    from north import tin_soldier

    anchors = tin_soldier(s, p)
    s.circ(44, 22, 20, "#ffffff")
    for r, c in ((16, "#ff6aa0"), (11, "#ffffff"), (6, "#6ad0f0")):
        s.circ(44, 22, r, c, sw=0)
    s.line("M30 12 Q44 4 58 16 M28 28 Q44 40 60 26", sw=2.5, stroke="#ffd040")
    return anchors


@drawing(Palette("#b86a40", "#f0b080", "#6a3418", "#f0d040", "#ffe060"))
def marionette(s, p):
    from temple import peach_puppet

    anchors = peach_puppet(s, p)
    s.line("M70 6 L140 6 M106 0 L106 14", sw=5, stroke="#5a3420")
    for x0, x1, y1 in ((72, 52, 60), (90, 100, 36), (122, 142, 120), (140, 118, 190), (74, 82, 190)):
        s.line(f"M{x0} 6 L{x1} {y1}", sw=1.2, stroke="#f0f0f0")
    return anchors


@drawing(Palette("#e06a5a", "#ffb0a0", "#8a2a2a", "#fff0d8", "#ffffff"))
def coral_crab(s, p):
    from coast import bubble_crab

    coral = s.lin([(0, "#ffb0c8"), (1, "#c84a6a")])
    for d in ("M90 128 L80 90 L66 76 M80 90 L92 70", "M110 126 L118 84 L134 70 M118 84 L110 64", "M130 132 L148 104 L160 100"):
        s.line(d, sw=12)
        s.line(d, sw=6, stroke="#ff7a9a")
    anchors = bubble_crab(s, p)
    del coral
    return anchors
