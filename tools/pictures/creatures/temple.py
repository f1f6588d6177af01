"""Drawings for the peach grove, the old temple, the star-sand desert and the first snows."""

import math

from creatures import drawing, thick
from ink import FINE, INK, LINE, Palette, poly, scallop, smooth


def sparkle(s, x, y, r, fill="#ffffff"):
    s.path(poly([(x, y - r), (x + r * 0.25, y - r * 0.25), (x + r, y), (x + r * 0.25, y + r * 0.25), (x, y + r), (x - r * 0.25, y + r * 0.25), (x - r, y), (x - r * 0.25, y - r * 0.25)]), fill, sw=1.2)


@drawing(Palette("#a8703a", "#e8c090", "#5a3418", "#f0a888", "#1b1426"))
def drunk_monkey(s, p):
    s.shadow(104, 50)
    thick(s, "M128 164 Q176 170 178 130 Q178 106 160 108", p.b, 7)
    thick(s, "M100 160 L96 192", p.b, 11)
    s.ell(90, 194, 12, 4.5, p.a, sw=FINE)
    thick(s, "M120 158 L148 168 L160 186", p.b, 11)
    s.ell(166, 188, 11, 4.5, p.a, sw=FINE)
    s.path(smooth([(84, 100), (120, 94), (138, 128), (128, 166), (96, 170), (80, 136)]), s.body(p))
    s.path(smooth([(92, 116), (116, 112), (124, 140), (110, 160), (94, 150)]), p.l, sw=0)
    thick(s, "M126 104 Q150 94 156 70", p.b, 9)
    s.circ(156, 66, 7, p.a)
    thick(s, "M88 110 Q64 122 46 112", p.b, 9)
    s.circ(40, 102, 9, "#c86a2a")
    s.circ(34, 122, 13, "#c86a2a")
    s.line("M32 110 L46 112", sw=2, stroke="#f0c060")
    s.circ(44, 112, 6, p.a)
    for x, y in ((66, 58), (112, 54)):
        s.circ(x, y, 10, p.b)
        s.circ(x, y, 5, p.a, sw=0)
    s.circ(88, 70, 26, s.body(p))
    s.path(smooth([(66, 76), (72, 58), (86, 62), (92, 54), (106, 62), (108, 84), (88, 96), (70, 90)]), p.a, sw=FINE)
    s.line("M74 70 Q79 66 84 70 M94 68 Q99 64 104 68", sw=2.5)
    s.path("M78 82 Q88 92 100 82Z", INK, sw=FINE)
    s.ell(72, 78, 5, 3, "#e84a3a", sw=0)
    for x, y, r in ((56, 40, 5), (48, 28, 3.5)):
        s.circ(x, y, r, "#fff4d0", sw=1.5, op=0.6)
    return {"head": (88, 44, 36), "body": (108, 134, 40), "plate": (120, 108, 18), "chain": (84, 150, 132, 120)}


@drawing(Palette("#b86a40", "#f0b080", "#6a3418", "#f0d040", "#ffe060"))
def peach_puppet(s, p):
    s.shadow(100, 44)
    wood = s.body(p)
    for x0, x1 in ((88, 82), (112, 118)):
        thick(s, f"M{x0} 140 L{x1} 166 L{x1} 190", p.b, 10)
        s.circ(x1, 166, 7, wood)
        s.path(f"M{x1 - 12} 188h24v8h-24z", p.s)
    s.path("M72 88h56v54h-56z", wood)
    s.line("M76 120h48", stroke=p.s)
    s.path("M90 96h20v32h-20z", p.a, sw=FINE)
    s.line("M96 100 q4 4 0 8 q-4 4 0 8 q4 4 0 8 M104 102 l0 20", sw=1.8, stroke="#c03020")
    thick(s, "M126 96 L142 120 L142 146", p.b, 9)
    for x, y in ((126, 96), (142, 120)):
        s.circ(x, y, 6, wood)
    thick(s, "M56 70 L24 18", p.s, 16)
    s.circ(26, 22, 12, p.s)
    for x, y in ((34, 34), (44, 52)):
        s.circ(x, y, 3, p.b, sw=0)
    thick(s, "M74 96 L54 82 L52 60", p.b, 9)
    for x, y in ((74, 96), (54, 82)):
        s.circ(x, y, 6, wood)
    s.circ(52, 62, 8, wood)
    s.circ(100, 88, 5, wood)
    s.path(smooth([(80, 64), (82, 42), (100, 34), (118, 42), (120, 64), (100, 82)]), wood)
    s.line("M84 50 L96 54 M116 50 L104 54", sw=3)
    s.path("M86 56h8v6h-8zM106 56h8v6h-8z", p.e, sw=1.5)
    s.path("M90 70h20v5h-20z", INK, sw=0)
    s.line("M84 68 L84 76 M116 68 L116 76", sw=1.5, stroke=p.s)
    return {"head": (100, 34, 36), "body": (100, 118, 36), "plate": (126, 96, 18), "chain": (72, 130, 128, 100)}


@drawing(Palette("#a8402a", "#e88a5a", "#5a1a14", "#e0b04a", "#fff4c0"))
def wooden_fish(s, p):
    s.shadow(104, 62)
    s.line("M164 96 L186 40", sw=6)
    s.line("M164 96 L186 40", sw=2.5, stroke="#c8a070")
    s.ell(188, 34, 9, 7, "#c8a070")
    s.path("M70 170 L66 194 M134 170 L138 194", "none")
    s.line("M74 168 L70 192 M130 168 L134 192", sw=9)
    s.ell(66, 194, 11, 4, p.s, sw=FINE)
    s.ell(138, 194, 11, 4, p.s, sw=FINE)
    s.path(smooth([(150, 100), (176, 84), (180, 110, 0), (174, 130), (152, 128)]), s.body(p))
    body = smooth([(40, 130), (44, 92), (72, 66), (110, 62), (146, 80), (160, 120), (150, 160), (100, 178), (56, 166)])
    s.path(body, s.lin([(0, p.l), (0.5, p.b), (1, p.s)]))
    s.path(smooth([(80, 66), (84, 40), (104, 34), (116, 48), (114, 66)]), s.body(p))
    s.line("M92 42 Q100 38 108 46", sw=2, stroke=p.l)
    for x, y in ((96, 102), (120, 96), (140, 108), (108, 120), (132, 128)):
        s.line(f"M{x - 9} {y} Q{x} {y + 10} {x + 9} {y}", sw=2, stroke=p.a)
    s.path("M42 126 Q100 164 156 128 Q100 146 42 126Z", INK, sw=LINE)
    for x in (62, 82):
        s.circ(x, 96, 12, p.a)
        s.circ(x, 96, 7, p.e, sw=FINE)
        s.circ(x - 2, 97, 3.5, INK, sw=0)
    return {"head": (98, 36, 36), "body": (100, 120, 50), "plate": (130, 150, 20), "chain": (44, 110, 156, 150)}


@drawing(Palette("#8a8a9a", "#d0d0dc", "#4a4a5a", "#e08a30", "#1b1426"))
def bell_monk(s, p):
    s.shadow(100, 46)
    s.ell(84, 194, 12, 4.5, "#6a4a2a", sw=FINE)
    s.ell(116, 194, 12, 4.5, "#6a4a2a", sw=FINE)
    robe = s.body(p)
    s.path(smooth([(76, 98), (124, 98), (134, 140), (144, 190, 0), (56, 190, 0), (66, 140)]), robe)
    s.path(poly([(112, 98), (124, 100), (90, 190), (72, 190)]), s.lin([(0, "#f0a850"), (1, "#a85a1a")]), sw=FINE)
    s.path(smooth([(112, 116), (128, 120), (120, 140), (104, 138)]), "#f4d8b8")
    thick(s, "M80 112 Q60 124 46 118", p.b, 10)
    bronze = s.lin([(0, "#f0d080"), (0.5, "#c8902a"), (1, "#6a4a1a")])
    s.line("M42 112 L42 104", sw=4)
    s.path(smooth([(30, 140, 0), (34, 120), (42, 110), (50, 120), (54, 140, 0)]), bronze)
    s.circ(42, 144, 4, INK, sw=0)
    for r in (16, 26):
        s.line(f"M{28 - r * 0.3:.0f} {124 - r} Q{20 - r} 128 {28 - r * 0.3:.0f} {132 + r}", sw=2.5, stroke="#e0b04a")
    s.circ(98, 72, 26, s.lin([(0, "#fbe8d0"), (1, "#d8a888")]))
    for x, y in ((90, 52), (100, 50), (110, 52), (95, 58), (105, 58)):
        s.circ(x, y, 1.6, "#8a5a4a", sw=0)
    for x in (86, 106):
        s.circ(x, 74, 6, "#ffffff", sw=FINE)
        s.circ(x, 74, 3, "none", sw=1.2)
        s.circ(x, 74, 1, INK, sw=0)
    s.path("M90 88 Q96 92 102 88", "none", sw=2)
    s.ell(80, 84, 4, 2.5, "#ff9a8a", sw=0)
    return {"head": (98, 48, 34), "body": (100, 144, 40), "chain": (64, 160, 138, 130)}


@drawing(Palette("#b8b0c8", "#f0ecf8", "#6a6080", "#8a6a3a", "#ffb040"))
def incense_ghost(s, p):
    s.shadow(100, 50)
    smoke = s.lin([(0, p.l), (0.6, p.b), (1, p.s)])
    s.path(smooth([(92, 154), (76, 130), (92, 104), (124, 100), (132, 76), (116, 56), (120, 40, 0), (146, 64), (148, 100), (124, 126), (112, 154)]), smoke, op=0.9)
    thick(s, "M88 112 Q60 106 48 84 Q40 70 52 62", p.b, 10)
    thick(s, "M120 104 Q148 118 160 104", p.b, 8)
    s.path(smooth([(60, 70), (66, 44), (92, 30), (114, 42), (116, 72), (96, 92), (70, 88)]), smoke)
    s.ell(78, 60, 8, 9, "#3a3048", sw=FINE)
    s.ell(102, 58, 7, 8, "#3a3048", sw=FINE)
    s.circ(77, 61, 3, p.e, sw=0)
    s.circ(101, 59, 3, p.e, sw=0)
    s.ell(88, 78, 6, 7, "#3a3048", sw=FINE)
    for x, top, broken in ((84, 120, True), (100, 96, False), (114, 124, True)):
        s.line(f"M{x} 152 L{x} {top}", sw=6)
        s.line(f"M{x} 152 L{x} {top}", sw=3, stroke="#c83a2a")
        if broken:
            s.path(poly([(x - 3, top), (x - 1, top - 5), (x + 1, top - 1), (x + 3, top - 6), (x + 3, top)]), "#c83a2a", sw=1.5)
        else:
            s.circ(x, top, 4, "#ffb040", sw=1.5)
    bronze = s.lin([(0, "#d8b070"), (0.5, p.a), (1, "#3a2a18")])
    s.line("M70 176 L62 196 M130 176 L138 196 M100 180 L100 196", sw=7)
    s.path(smooth([(56, 150, 0), (144, 150, 0), (140, 172), (100, 184), (60, 172)]), bronze)
    s.path("M52 146h96v8h-96z", bronze)
    for x in (52, 148):
        s.path(f"M{x - 6} 146 L{x - 6} 132 L{x + 6} 132 L{x + 6} 146", "none", sw=LINE)
    s.line("M70 164 Q100 174 130 164", sw=2, stroke="#5a9a7a")
    return {"head": (90, 30, 34), "body": (100, 130, 40), "plate": (100, 166, 22), "chain": (56, 160, 146, 160)}


@drawing(Palette("#d8a848", "#fff0b0", "#8a5a1a", "#a8e0ff", "#ff4030"))
def star_scorpion(s, p):
    s.shadow(104, 70)
    shell = s.body(p)
    for k in range(3):
        ax = 92 + k * 18
        thick(s, f"M{ax} 166 L{ax - 16} 150 L{ax - 28} 196", p.s, 4)
        thick(s, f"M{ax + 8} 168 L{ax + 22} 154 L{ax + 30} 196", p.s, 4)
    segs = [(150, 154, 15), (164, 132, 13), (170, 108, 12), (166, 84, 11), (154, 64, 10), (138, 52, 9)]
    for x, y, r in segs:
        s.circ(x, y, r, shell)
    sting = s.lin([(0, "#ffffff"), (1, p.a)])
    s.path(smooth([(130, 48), (124, 40), (106, 46), (96, 62, 0), (114, 56), (128, 60)]), sting)
    s.path(smooth([(66, 160), (88, 140), (132, 138), (156, 154), (134, 176), (90, 178)]), shell)
    for x in (100, 116, 132):
        s.line(f"M{x} 142 Q{x - 4} 160 {x} 176", stroke=p.s)
    for y in (146, 166):
        thick(s, f"M74 {y} Q56 {y - 4} 44 {y - 14}", p.b, 8)
        s.path(smooth([(28, y - 22), (10, y - 38), (4, y - 28, 0), (20, y - 20)]), shell)
        s.path(smooth([(26, y - 10), (8, y - 10), (4, y - 2, 0), (24, y - 2)]), shell)
        s.ell(36, y - 16, 14, 10, shell)
    s.circ(68, 152, 3, p.e, sw=1)
    s.circ(76, 148, 3, p.e, sw=1)
    for x, y in ((110, 156), (142, 150), (166, 108), (90, 164)):
        s.circ(x, y, 2.2, p.a, sw=0)
    return {"head": (70, 138, 28), "body": (112, 150, 44), "spikes": [(100, 140, -10), (124, 138, 10), (150, 140, 30)], "chain": (70, 170, 150, 170)}


@drawing(Palette("#c8906a", "#f0c8a0", "#6a3a2a", "#e0c080", "#ff4030"))
def sand_worm(s, p):
    sand = s.lin([(0, "#f4dca0"), (1, "#a8803a")])
    thick(s, "M122 168 Q150 136 130 100 Q110 70 74 70", p.b, 48)
    for t in ((132, 160), (140, 130), (130, 104), (108, 80)):
        s.line(f"M{t[0] - 22} {t[1] - 6} Q{t[0]} {t[1] + 8} {t[0] + 22} {t[1] - 10}", sw=3, stroke=p.s)
    s.line("M150 150 Q156 120 144 96", sw=6, stroke=p.l, op=0.7)
    s.ell(62, 72, 30, 40, s.body(p))
    s.ell(58, 72, 20, 30, "#3a1418", sw=FINE)
    for k in range(10):
        a = math.radians(k * 36)
        x, y = 58 + math.cos(a) * 20, 72 + math.sin(a) * 30
        tx, ty = 58 + math.cos(a) * 10, 72 + math.sin(a) * 16
        s.path(poly([(x + math.sin(a) * 4, y - math.cos(a) * 4), (tx, ty), (x - math.sin(a) * 4, y + math.cos(a) * 4)]), "#fff4e0", sw=1.2)
    for x, y in ((84, 40), (94, 48), (90, 34)):
        s.circ(x, y, 3.5, p.e, sw=1.2)
    s.path(smooth([(14, 196), (30, 178), (70, 170), (100, 176), (140, 166), (178, 176), (190, 196)]), sand)
    for x, y in ((40, 186), (150, 184), (100, 188)):
        s.line(f"M{x - 10} {y} q10 -6 20 0", sw=2, stroke="#8a6a2a")
    return {"head": (70, 34, 36), "body": (120, 130, 40), "spikes": [(110, 58, 10), (140, 80, 50), (158, 120, 80)], "chain": (100, 170, 150, 110)}


@drawing(Palette("#e8c8a0", "#fff4e0", "#a87a6a", "#6a8ab0", "#ff8a3a"))
def mirage(s, p):
    s.shadow(100, 50)
    for y in (170, 180):
        s.line(f"M44 {y} q10 -6 20 0 t20 0 t20 0 t20 0 t20 0 t20 0", sw=2.5, stroke="#f0d8b0", op=0.7)
    cloud = s.lin([(0, "#ffffff"), (1, "#c8b8d8")])
    s.path(smooth([(26, 150), (40, 132), (70, 136), (90, 124), (120, 130), (150, 124), (176, 140), (172, 160), (100, 166), (34, 162)]), cloud)
    wall = s.body(p)
    s.path("M62 94h76v44h-76z", wall)
    for x in (68, 132):
        s.path(f"M{x - 4} 94h8v44h-8z", "#c04a3a", sw=FINE)
    roof = s.lin([(0, "#9ab8e0"), (1, "#3a4a80")])
    s.path(smooth([(36, 96, 0), (56, 86), (76, 68), (100, 62), (124, 68), (144, 86), (164, 96, 0), (100, 90)]), roof)
    s.path("M76 66h48v-14h-48z", wall)
    s.path(smooth([(62, 56, 0), (82, 44), (100, 28), (118, 44), (138, 56, 0), (100, 52)]), roof)
    s.line("M100 28 L100 12", sw=3)
    s.circ(100, 10, 4, "#e0b04a", sw=1.5)
    for x in (84, 116):
        s.path(f"M{x - 7} 102h14v12h-14z", p.e, sw=FINE)
        s.circ(x - 2, 108, 2.5, INK, sw=0)
    s.path("M86 138 L86 124 Q100 114 114 124 L114 138Z", "#3a1a24", sw=FINE)
    s.path(poly([(88, 126), (92, 132), (96, 124), (100, 132), (104, 124), (108, 132), (112, 126)]), "#fff0d0", sw=0)
    for x, y in ((40, 70), (164, 60), (30, 110)):
        s.path(smooth([(x - 8, y), (x, y - 4), (x + 8, y), (x, y + 4)]), "#ffffff", sw=0, op=0.6)
    return {"head": (100, 24, 40), "body": (100, 116, 44), "plate": (100, 150, 20), "chain": (60, 100, 140, 130)}


@drawing(Palette("#a8885a", "#e0c898", "#5a4028", "#e0b04a", "#ffe060"))
def camel_traveller(s, p):
    s.shadow(100, 46)
    thick(s, "M84 150 L70 194", p.s, 11)
    thick(s, "M110 150 L122 194", p.s, 11)
    s.path(smooth([(112, 70), (150, 66), (160, 100), (150, 130), (118, 124)]), s.lin([(0, "#c8a070"), (1, "#6a4a28")]))
    s.line("M118 80 L156 84 M116 104 L156 110", sw=2, stroke="#3a2a18")
    coat = s.body(p)
    s.path(smooth([(80, 72), (116, 72), (124, 110), (130, 164, 0), (104, 160), (88, 166), (64, 164, 0), (72, 110)]), coat)
    s.line("M98 78 L94 164", stroke=p.s)
    s.line("M68 166 Q96 156 130 166", sw=2, stroke=p.s)
    s.line("M44 24 L54 196", sw=5)
    s.line("M44 24 L54 196", sw=2, stroke="#c8a070")
    s.line("M44 30 L36 46", sw=2)
    s.path(smooth([(28, 62, 0), (30, 48), (36, 44), (42, 48), (44, 62, 0)]), s.lin([(0, "#fff0a0"), (1, "#a8701a")]))
    s.circ(36, 64, 3, INK, sw=0)
    thick(s, "M82 90 Q62 100 50 92", p.b, 9)
    s.path(smooth([(74, 74), (80, 54), (100, 48), (118, 56), (120, 76), (98, 86)]), "#3a2418")
    s.path(smooth([(74, 62), (82, 52), (116, 52), (124, 64), (124, 100, 0), (116, 72), (98, 78), (80, 72), (72, 96, 0)]), "#d8c8a8", op=0.7, sw=FINE)
    s.path(smooth([(56, 56, 0), (86, 40), (100, 18, 0), (116, 40), (146, 54, 0), (100, 54)]), s.lin([(0, "#e8d090"), (1, "#8a6a30")]))
    s.circ(90, 64, 3.5, p.e, sw=0)
    s.circ(104, 64, 3.5, p.e, sw=0)
    s.ell(66, 195, 12, 4, "#3a2418", sw=FINE)
    s.ell(126, 195, 12, 4, "#3a2418", sw=FINE)
    return {"head": (100, 22, 40), "body": (100, 118, 38), "plate": (118, 82, 18), "chain": (70, 130, 128, 150)}


@drawing(Palette("#c8a070", "#f0d8a8", "#6a4a2a", "#e8d8b0", "#ffd030"))
def sand_wolf(s, p):
    s.shadow(104, 74)
    fur = s.body(p)
    for d in ("M100 160 q24 -16 54 -4", "M20 140 q14 -14 34 -8", "M120 70 q20 -10 40 0"):
        s.line(d, sw=3, stroke="#e0c080", op=0.8)
    s.path(smooth([(158, 100), (178, 84), (196, 66, 0), (192, 92), (172, 114)]), fur)
    thick(s, "M146 118 L160 152 L148 192", p.s, 13)
    thick(s, "M74 116 L50 146 L32 176", p.s, 12)
    s.path(smooth([(60, 96), (96, 82), (140, 84), (170, 100), (166, 128), (130, 136), (86, 134), (58, 120)]), fur)
    s.path(smooth([(80, 92), (120, 86), (150, 92), (120, 98)]), p.l, sw=0)
    s.ell(150, 114, 22, 22, fur)
    thick(s, "M156 128 L170 160 L160 192", p.b, 14)
    thick(s, "M86 124 L66 156 L54 188", p.b, 13)
    for x, y in ((30, 178), (52, 188), (146, 192), (158, 192)):
        s.ell(x - 4, y, 10, 5, p.b, sw=FINE)
        s.line(f"M{x - 12} {y} l-3 3 M{x - 8} {y + 2} l-2 3", sw=1.5)
    s.path(smooth(scallop(72, 96, 26, 28, 8, 0.22, 0.3)), s.lin([(0, p.b), (1, p.s)]))
    s.path(smooth([(14, 100, 0), (40, 104), (64, 106), (50, 118), (24, 112)]), fur)
    s.path(poly([(12, 92), (60, 100), (18, 104)]), "#6a1a1a", sw=FINE)
    s.path(poly([(18, 95), (22, 101), (26, 96), (32, 102), (36, 97), (42, 102)]), "#ffffff", sw=1.2)
    s.path(poly([(20, 104), (24, 99), (28, 105), (34, 100), (38, 106)]), "#ffffff", sw=1.2)
    head = smooth([(8, 88, 0), (22, 78), (40, 66), (46, 42, 0), (58, 60), (68, 44, 0), (76, 68), (82, 90), (62, 98), (40, 94), (14, 94)])
    s.path(head, fur)
    s.path(poly([(48, 50), (54, 62), (46, 62)]), p.s, sw=0)
    s.circ(8, 88, 4, INK, sw=0)
    s.eye(44, 76, 6, p.e, slant=1)
    s.line("M34 68 L52 74", sw=3)
    return {"head": (58, 44, 36), "body": (116, 110, 44), "spikes": [(90, 86, -10), (120, 82, 0), (148, 88, 20)], "chain": (70, 116, 168, 112)}


@drawing(Palette("#d8c8a0", "#fff4d8", "#8a7a5a", "#5a4a3a", "#80ff60"))
def mummy(s, p):
    s.shadow(104, 46)
    wrap = s.body(p)
    thick(s, "M120 150 Q150 170 176 160 Q190 152 186 140", p.b, 8)
    thick(s, "M90 146 L82 186", p.b, 14)
    thick(s, "M116 146 L124 186", p.b, 14)
    s.ell(80, 192, 11, 5, p.b, sw=FINE)
    s.ell(126, 192, 11, 5, p.b, sw=FINE)
    s.path(smooth([(78, 86), (118, 78), (134, 110), (128, 152), (90, 156), (76, 120)]), wrap)
    thick(s, "M104 104 L40 112", p.b, 13)
    thick(s, "M92 92 L30 96", p.b, 14)
    for x, y in ((28, 90), (24, 98), (36, 116), (32, 108)):
        s.line(f"M{x + 6} {y} l-8 0", sw=4)
    for d in ("M80 100 L130 90", "M78 116 L132 108", "M80 134 L130 128", "M84 150 L126 142", "M50 92 L46 100", "M66 92 L62 100", "M56 108 L52 116", "M84 166 L96 162", "M84 182 L96 178", "M116 170 L128 166", "M118 184 L130 180"):
        s.line(d, sw=2, stroke=p.s)
    s.circ(106, 62, 24, wrap)
    for d in ("M84 52 L128 46", "M82 66 L130 62", "M86 78 L124 76"):
        s.line(d, sw=2, stroke=p.s)
    s.path("M86 55 L102 53 L102 62 L86 64Z", p.a, sw=FINE)
    s.circ(93, 58, 3.5, p.e, sw=0)
    s.path(smooth([(124, 60), (150, 52), (166, 64), (150, 58)]), p.b, sw=FINE)
    return {"head": (106, 38, 34), "body": (104, 120, 36), "plate": (118, 96, 18), "chain": (78, 130, 130, 136)}


@drawing(Palette("#e8f0ff", "#ffffff", "#90a8d0", "#ffb0c0", "#d03050"))
def snow_rabbit(s, p):
    s.shadow(100, 46)
    snow = s.rad([(0, p.l), (0.6, p.b), (1, p.s)], 0.4, 0.35, 0.7)
    for side, x0, tx in ((0, 86, 62), (1, 108, 124)):
        ear = smooth([(x0 - 10, 118), (tx - 10, 60), (tx, 30, 0), (tx + 10, 60), (x0 + 10, 116)])
        s.path(ear, snow)
        s.path(smooth([(x0 - 4, 112), (tx - 4, 62), (tx, 40, 0), (tx + 4, 62), (x0 + 4, 112)]), p.a, sw=0)
    s.ell(76, 186, 14, 7, p.b)
    s.ell(124, 186, 14, 7, p.b)
    s.path(smooth(scallop(100, 144, 46, 42, 9, 0.06)), snow)
    s.circ(148, 150, 9, p.l)
    for x in (82, 108):
        s.circ(x, 134, 7, p.e, sw=FINE)
        s.circ(x - 2, 132, 2.4, "#ffffff", sw=0)
    s.path("M92 146 L98 150 L104 146", "none", sw=2)
    s.ell(72, 148, 6, 3.5, p.a, sw=0)
    s.ell(118, 148, 6, 3.5, p.a, sw=0)
    for x, y in ((30, 120), (160, 100), (40, 170), (174, 170), (30, 80)):
        sparkle(s, x, y, 6)
    return {"head": (94, 100, 40), "body": (100, 144, 44), "chain": (60, 150, 140, 130)}
