"""Drawings for the snowfield, the lighthouse coast, the clockwork town and the rift."""

import math

from creatures import drawing, fox_kit, thick
from ink import FINE, INK, LINE, Palette, poly, scallop, smooth
from temple import sparkle
from town import rivet


def shard(s, x, y, size, angle, fill):
    a = math.radians(angle)
    ux, uy = math.sin(a), -math.cos(a)
    vx, vy = -uy, ux
    s.path(poly([(x - vx * size * 0.3, y - vy * size * 0.3), (x + ux * size, y + uy * size), (x + vx * size * 0.3, y + vy * size * 0.3)]), fill, sw=FINE)


@drawing(Palette("#c8e0f0", "#ffffff", "#5a7aa8", "#a8f0ff", "#40c0ff"))
def ice_fox(s, p):
    anchors = fox_kit(s, p)
    ice = s.lin([(0, "#ffffff"), (1, "#7ac8f0")])
    for x, y, a in ((178, 70, 20), (160, 64, -10), (190, 110, 50), (146, 78, -30)):
        shard(s, x, y, 16, a, ice)
    return anchors


@drawing(Palette("#4a6a9a", "#a8c8e8", "#1e2a50", "#d8f4ff", "#ffe060"))
def ice_whale(s, p):
    ice = s.lin([(0, "#ffffff"), (1, "#9ac0e0")])
    s.path(poly([(4, 170), (60, 160), (140, 158), (196, 168), (196, 198), (4, 198)]), ice)
    s.ell(100, 172, 78, 12, "#1a2a4a", sw=FINE)
    spout = s.lin([(0, "#ffffff"), (1, "#8ad8f8")])
    s.path(smooth([(110, 60), (96, 34), (80, 24, 0), (100, 28), (112, 10, 0), (118, 30), (140, 20, 0), (126, 40), (120, 62)]), spout, op=0.9)
    body = smooth([(24, 172, 0), (26, 130), (56, 90), (100, 70), (146, 78), (172, 110), (178, 172, 0)])
    s.path(body, s.body(p))
    s.path(smooth([(26, 150), (40, 120), (70, 126), (90, 172, 0), (30, 172, 0)]), p.l, sw=0, op=0.7)
    for x in (40, 52, 64, 76):
        s.line(f"M{x} 136 L{x + 4} 170", sw=2, stroke=p.s)
    s.line("M28 142 Q60 136 86 148", sw=LINE)
    s.eye(62, 116, 6, p.e)
    for x, y, a, sz in ((96, 74, -20, 20), (120, 74, 0, 24), (144, 84, 20, 22), (164, 104, 45, 18), (80, 84, -40, 16)):
        shard(s, x, y, sz, a, ice)
    s.line("M30 184 L60 178 M140 180 L170 186", sw=2, stroke="#6a8ab0")
    return {"head": (70, 80, 40), "body": (110, 130, 44), "chain": (40, 150, 170, 140)}


@drawing(Palette("#7a8a90", "#c0ccd0", "#3a4650", "#c8902a", "#ffe060"))
def fog_horn(s, p):
    s.shadow(110, 60)
    fog = s.lin([(0, "#ffffff"), (1, "#b0bcc8")])
    for cx, cy, r in ((22, 60, 16), (40, 34, 12), (14, 30, 9)):
        s.path(smooth(scallop(cx, cy, r, r * 0.75, 6, 0.2)), fog, sw=FINE, op=0.85)
    s.line("M96 166 L92 192 M140 166 L146 192", sw=12)
    s.line("M96 166 L92 192 M140 166 L146 192", sw=6, stroke=p.s)
    body = smooth([(76, 150), (82, 104), (116, 82), (156, 92), (172, 130), (160, 170), (110, 178)])
    s.path(body, s.body(p))
    s.path(smooth([(122, 88), (136, 70), (148, 92)]), p.b)
    s.path(smooth([(144, 90), (164, 76), (168, 104)]), p.b)
    brass = s.lin([(0, "#ffe8a0"), (0.5, p.a), (1, "#5a3a10")])
    s.path(smooth([(98, 118, 0), (60, 106), (34, 80, 0), (30, 112), (34, 144, 0), (60, 132), (98, 136, 0)]), brass)
    s.ell(34, 112, 10, 32, "#2a1a10", sw=LINE)
    s.ell(36, 112, 4, 20, "#5a3a10", sw=0)
    s.line("M70 110 L70 132 M86 114 L86 134", sw=2, stroke="#5a3a10")
    for x, y in ((122, 108), (144, 108)):
        s.circ(x, y, 6, p.e, sw=FINE)
        s.circ(x - 1, y, 3, INK, sw=0)
    s.line("M112 98 L128 104 M152 100 L140 104", sw=3)
    s.line("M100 150 Q130 160 160 150", stroke=p.s)
    return {"head": (134, 74, 36), "body": (124, 134, 44), "plate": (150, 140, 20), "chain": (80, 150, 168, 120)}


@drawing(Palette("#c8b870", "#f0e8b8", "#6a6440", "#ffd060", "#a8fff0"))
def lighthouse_keeper(s, p):
    coat = s.rad([(0, p.l), (0.5, p.b), (1, p.s)], 0.35, 0.3, 0.8)
    s.path(smooth([(70, 80), (120, 80), (132, 130), (138, 170), (120, 196, 0), (110, 176), (96, 194, 0), (84, 174), (66, 190, 0), (64, 140)]), coat, op=0.8)
    for x, y in ((60, 178), (140, 182), (100, 198)):
        s.path(smooth(scallop(x, y - 4, 14, 6, 5, 0.25)), "#d8f0ec", sw=0, op=0.7)
    s.line("M84 100 L90 160 M108 100 L112 160", sw=2, stroke=p.s)
    thick(s, "M78 92 Q56 80 50 50", p.b, 11)
    glow = s.rad([(0, "#fff8d0", 1), (0.5, "#ffd060", 0.4), (1, "#ffd060", 0)])
    s.circ(46, 36, 34, glow, sw=0)
    s.line("M46 24 L46 16", sw=2.5)
    s.path("M36 28h20v20h-20z", s.lin([(0, "#fff8d0"), (1, p.a)]))
    s.path("M34 24h24v5h-24zM34 47h24v5h-24z", "#5a5a68", sw=FINE)
    thick(s, "M118 96 Q132 120 124 140", p.b, 10)
    s.path(smooth([(78, 64), (84, 46), (102, 42), (116, 52), (114, 74), (100, 84), (82, 80)]), "#e8ece0")
    s.path(smooth([(80, 70), (92, 82), (104, 80), (114, 70), (110, 96), (96, 108, 0), (82, 94)]), "#ffffff", sw=FINE)
    s.path(smooth([(64, 50, 0), (80, 34), (104, 28), (122, 40), (132, 56, 0), (100, 48)]), s.lin([(0, "#f0e060"), (1, "#8a7a30")]))
    s.circ(88, 60, 3.5, p.e, sw=1)
    s.circ(104, 60, 3.5, p.e, sw=1)
    s.line("M84 54 L92 56 M108 54 L100 56", sw=2.5)
    return {"head": (98, 30, 34), "body": (100, 130, 38), "chain": (66, 130, 134, 150)}


@drawing(Palette("#3a4a6a", "#8aa0c8", "#141a30", "#c8f4ff", "#60e0ff"))
def ice_crow(s, p):
    s.shadow(104, 46)
    s.line("M96 160 L92 190 M114 160 L118 190", sw=5, stroke="#2a2a34")
    s.line("M80 192 L92 188 L98 194 M110 194 L118 188 L128 192", sw=3)
    feather = s.body(p)
    s.path(smooth([(140, 120), (172, 140), (192, 170, 0), (168, 160), (150, 168, 0), (136, 146)]), feather)
    s.path(smooth([(66, 104), (96, 88), (140, 106), (150, 140), (124, 166), (90, 164), (70, 136)]), feather)
    ice = s.lin([(0, "#ffffff"), (1, p.a)])
    s.path(smooth([(90, 102), (130, 98), (168, 130), (174, 156, 0), (150, 142), (120, 146), (96, 128)]), p.s)
    for x, y, a, sz in ((118, 102, 10, 22), (138, 110, 30, 20), (156, 124, 50, 18), (100, 104, -10, 16)):
        shard(s, x, y, sz, a, ice)
    s.circ(70, 84, 24, feather)
    s.path(smooth([(50, 80, 0), (20, 92, 0), (50, 96)]), "#5a6070")
    s.line("M50 88 L28 92", sw=1.5, stroke="#a0a8b8")
    s.eye(64, 80, 6, p.e, slant=1)
    shard(s, 74, 60, 18, -10, ice)
    shard(s, 86, 64, 14, 20, ice)
    sparkle(s, 36, 60, 6)
    sparkle(s, 180, 100, 5)
    return {"head": (72, 62, 34), "body": (110, 130, 40), "chain": (70, 130, 146, 150)}


@drawing(Palette("#a8b0b8", "#e8eef4", "#5a626a", "#d8a040", "#ff5030"))
def clockwork_mouse(s, p):
    s.shadow(100, 62)
    tin = s.body(p)
    s.line("M150 160 q10 -12 20 0 q10 12 20 0", sw=4)
    s.line("M150 160 q10 -12 20 0 q10 12 20 0", sw=1.5, stroke=p.l)
    for x in (64, 132):
        s.circ(x, 178, 16, "#3a3a44")
        s.circ(x, 178, 7, p.a, sw=FINE)
        s.line(f"M{x - 10} 178 L{x + 10} 178 M{x} 168 L{x} 188", sw=1.5, stroke="#8a8a98")
    body = smooth([(30, 140, 0), (48, 118), (90, 98), (136, 104), (160, 130), (156, 162), (60, 164), (36, 152)])
    s.path(body, tin)
    s.line("M56 118 Q60 140 56 162 M100 100 L100 164", sw=2, stroke=p.s)
    for x, y in ((64, 126), (64, 150), (108, 112), (108, 150), (140, 130)):
        rivet(s, x, y)
    s.circ(66, 98, 18, tin)
    s.circ(66, 98, 10, "#e8b0b0", sw=0)
    s.circ(30, 140, 5, "#3a3a44", sw=FINE)
    s.circ(52, 128, 6, p.e, sw=FINE)
    s.circ(51, 128, 2.5, INK, sw=0)
    s.line("M34 140 L12 132 M34 146 L12 150", sw=1.5)
    brass = s.lin([(0, "#ffe8a0"), (1, "#8a5a10")])
    s.line("M118 100 L124 72", sw=6)
    s.line("M118 100 L124 72", sw=2.5, stroke=p.a)
    for dx in (-1, 1):
        s.path(smooth([(124, 72), (124 + dx * 22, 56), (124 + dx * 26, 70), (124 + dx * 6, 78)]), brass)
    s.circ(124, 70, 5, brass, sw=FINE)
    return {"head": (70, 84, 30), "body": (100, 134, 44), "plate": (96, 120, 20), "chain": (40, 150, 156, 150)}


@drawing(Palette("#8aa0b8", "#dce6f0", "#3a4a60", "#c83a3a", "#1b1426"))
def tin_soldier(s, p):
    s.shadow(100, 40)
    tin = s.body(p)
    s.path("M84 140h14v50h-14zM102 140h14v50h-14z", "#2a3448")
    s.path("M80 186h20v8h-20zM100 186h20v8h-20z", INK, sw=0)
    s.path(smooth([(76, 86), (124, 86), (128, 144, 0), (72, 144, 0)]), s.lin([(0, "#e05a5a"), (1, "#8a1a2a")]))
    s.line("M100 88 L100 142", sw=2)
    for y in (98, 112, 126):
        s.circ(92, y, 3, "#e0b04a", sw=1.2)
        s.circ(108, y, 3, "#e0b04a", sw=1.2)
    s.line("M76 88 L124 142 M124 88 L76 142", sw=5, stroke="#f0f0f0")
    s.path("M72 80h16v10h-16zM112 80h16v10h-16z", "#e0b04a", sw=FINE)
    s.line("M44 12 L50 196", sw=5)
    s.line("M44 12 L50 196", sw=2, stroke="#c8c8d0")
    s.path(poly([(44, 12), (38, 32), (50, 30)]), "#e0e0e8", sw=FINE)
    s.path(smooth([(46, 36), (40, 46), (48, 54, 0), (52, 44)]), p.a, sw=FINE)
    thick(s, "M76 94 L56 112 L50 100", p.s, 9)
    thick(s, "M124 94 L132 126", p.s, 9)
    s.circ(100, 66, 17, tin)
    s.circ(92, 70, 4, "#f08a8a", sw=0)
    s.circ(110, 70, 4, "#f08a8a", sw=0)
    s.circ(94, 63, 2.8, INK, sw=0)
    s.circ(106, 63, 2.8, INK, sw=0)
    s.line("M96 74 L104 74", sw=2)
    s.path("M82 52 L84 14 L116 14 L118 52Z", s.lin([(0, "#4a5a80"), (1, "#1a2030")]))
    s.path("M80 50h40v6h-40z", "#e0b04a", sw=FINE)
    s.circ(100, 30, 5, "#e0b04a", sw=1.5)
    s.path(smooth([(110, 14), (118, 2, 0), (124, 12), (116, 18)]), p.a, sw=FINE)
    return {"head": (100, 14, 34), "body": (100, 116, 36), "plate": (118, 92, 16), "chain": (72, 140, 128, 100)}


@drawing(Palette("#4a4a58", "#8a8a9a", "#1e1e28", "#ff8a30", "#ffd040"))
def steam_furnace(s, p):
    s.shadow(100, 66)
    iron = s.body(p)
    steam = s.lin([(0, "#ffffff"), (1, "#c8c8d8")])
    for cx, cy, r in ((128, 22, 16), (148, 12, 10), (110, 12, 9)):
        s.path(smooth(scallop(cx, cy, r, r * 0.8, 6, 0.2)), steam, sw=FINE)
    s.path("M116 40h18v34h-18z", iron)
    s.path("M112 36h26v8h-26z", p.s)
    s.line("M74 170 L66 194 M126 170 L134 194", sw=10)
    s.path(smooth([(58, 110), (70, 76), (100, 66), (134, 76), (146, 110), (142, 160), (100, 176), (58, 160)]), iron)
    fire = s.rad([(0, "#fff4b0"), (0.5, p.a), (1, "#8a1a10")])
    s.path("M76 116 L124 116 L122 154 Q100 162 78 154Z", fire)
    for x in (86, 100, 114):
        s.line(f"M{x} 116 L{x} 156", sw=3)
    s.path("M72 110h56v8h-56z", p.s)
    for x, y in ((74, 90), (126, 90)):
        s.circ(x, y, 8, p.e, sw=FINE)
        s.circ(x - 1, y, 3, INK, sw=0)
    s.line("M64 82 L82 86 M136 82 L118 86", sw=3.5)
    thick(s, "M60 110 Q36 110 30 134", p.b, 14)
    s.circ(28, 144, 16, iron)
    thick(s, "M142 110 Q166 110 172 136", p.b, 14)
    s.circ(172, 146, 16, iron)
    for x, y in ((64, 140), (136, 140), (100, 70), (28, 144), (172, 146)):
        rivet(s, x, y)
    return {"head": (100, 66, 40), "body": (100, 124, 44), "plate": (100, 90, 18), "chain": (60, 160, 146, 130)}


@drawing(Palette("#6a9ac8", "#c8e0f8", "#2a4a7a", "#8a5a3a", "#1b1426"))
def cuckoo_bird(s, p):
    s.shadow(104, 50)
    feather = s.body(p)
    for x, h in ((142, 168), (158, 180)):
        s.line(f"M{x} 130 L{x} {h}", sw=2)
        s.path(smooth([(x - 6, h), (x + 6, h), (x + 5, h + 10), (x, h + 14), (x - 5, h + 10)]), "#8a6a2a", sw=FINE)
    s.line("M150 130 L150 170", sw=2)
    s.circ(150, 174, 7, "#e0b04a", sw=FINE)
    s.line("M96 154 L92 190 M116 154 L120 190", sw=5, stroke="#e08a30")
    s.line("M80 192 L92 188 L100 194 M112 194 L120 188 L130 192", sw=3, stroke="#e08a30")
    s.path(smooth([(140, 110), (176, 84), (192, 96, 0), (180, 112), (194, 122, 0), (160, 132)]), s.lin([(0, p.b), (1, p.s)]))
    s.path(smooth([(70, 110), (96, 86), (140, 96), (156, 126), (136, 156), (96, 160), (70, 140)]), feather)
    s.path(smooth([(110, 100), (150, 104), (160, 130, 0), (130, 124)]), p.s)
    s.circ(104, 126, 20, "#fff8e8")
    for k in range(12):
        a = math.radians(k * 30)
        s.circ(104 + math.cos(a) * 15, 126 + math.sin(a) * 15, 1.5, INK, sw=0)
    s.line("M104 126 L104 114 M104 126 L113 130", sw=2.5)
    s.circ(66, 80, 26, feather)
    s.path(poly([(44, 74), (12, 58), (40, 82)]), "#f0b030")
    s.path(poly([(44, 88), (14, 98), (42, 94)]), "#f0b030")
    s.path(poly([(40, 80), (18, 78), (40, 90)]), "#c02030", sw=FINE)
    s.eye(62, 72, 6, "#ffffff", slant=1)
    s.line("M52 62 L70 66", sw=3.5)
    wood = s.lin([(0, "#c8906a"), (1, p.a)])
    s.path(poly([(38, 58), (70, 30), (100, 58), (92, 60), (70, 42), (46, 60)]), wood)
    s.line("M70 30 L70 20", sw=3)
    s.circ(70, 18, 3.5, "#e0b04a", sw=1.5)
    for d in ("M10 50 l-8 -6", "M8 70 l-8 0", "M10 90 l-8 6"):
        s.line(d, sw=3, stroke="#f0b030")
    return {"head": (70, 30, 34), "body": (110, 124, 40), "chain": (70, 130, 150, 140)}


@drawing(Palette("#d0d8f0", "#ffffff", "#7080b0", "#d8a040", "#ff5060"))
def pendulum_ghost(s, p):
    s.shadow(120, 40)
    s.path("M60 4h80v10h-80z", s.lin([(0, "#c8906a"), (1, "#5a3420")]))
    s.line("M100 14 L136 150", sw=7)
    s.line("M100 14 L136 150", sw=3, stroke=p.a)
    ghost = s.lin([(0, p.l), (0.6, p.b), (1, p.s)])
    s.path(smooth([(96, 110), (130, 100), (160, 130), (158, 168), (146, 192, 0), (134, 176), (122, 194, 0), (112, 174), (96, 186, 0), (92, 150)]), ghost, op=0.92)
    brass = s.rad([(0, "#fff0b0"), (0.6, p.a), (1, "#6a4010")])
    s.circ(138, 152, 22, brass)
    s.circ(138, 152, 14, "none", sw=1.5, stroke="#6a4010")
    thick(s, "M104 126 Q80 120 72 96", p.b, 9)
    thick(s, "M104 140 Q76 150 60 140", p.b, 9)
    s.line("M72 96 L66 84 M60 140 L48 138", sw=3, stroke=p.a)
    s.path(smooth([(96, 92), (104, 70), (126, 66), (140, 82), (134, 106), (112, 112)]), ghost)
    s.ell(110, 86, 6, 8, "#2a2a48", sw=FINE)
    s.ell(128, 84, 5, 7, "#2a2a48", sw=FINE)
    s.circ(110, 87, 2.5, p.e, sw=0)
    s.circ(128, 85, 2.2, p.e, sw=0)
    s.path("M112 100 Q120 96 126 100 Q120 106 112 100Z", "#2a2a48", sw=1.5)
    for d in ("M48 60 q-10 10 0 20", "M38 54 q-14 16 0 32"):
        s.line(d, sw=2, stroke="#ffffff", op=0.7)
    return {"head": (118, 66, 32), "body": (128, 148, 36), "chain": (100, 20, 136, 140)}


@drawing(Palette("#9a5a3a", "#d8905a", "#4a2418", "#6a6a78", "#ffb040"))
def rusted_guard(s, p):
    s.shadow(104, 56)
    rust = s.body(p)
    s.path("M86 140h16v50h-16zM108 140h16v50h-16z", rust)
    s.path("M80 186h24v10h-24zM106 186h24v10h-24z", p.s)
    s.path(smooth([(72, 80), (128, 80), (140, 110), (134, 146, 0), (76, 146, 0), (66, 110)]), rust)
    s.line("M70 114 L138 114 M74 130 L136 130", stroke=p.s)
    for x, y in ((92, 96), (118, 100), (84, 138), (126, 124)):
        s.ell(x, y, 5, 3.5, "#c86a2a", sw=0, op=0.9)
    thick(s, "M134 92 Q160 100 160 130", p.b, 13)
    s.line("M160 130 L160 20", sw=6)
    s.line("M160 130 L160 20", sw=2.5, stroke="#8a8a98")
    s.path(smooth([(160, 30), (186, 20), (194, 52, 0), (178, 50), (160, 60)]), s.lin([(0, "#b8b8c8"), (1, p.a)]))
    shield = s.lin([(0, "#a86a40"), (0.5, p.b), (1, p.s)])
    s.path(smooth([(30, 84, 0), (82, 84, 0), (80, 140), (56, 172, 0), (32, 140)]), shield)
    s.path(smooth([(56, 96, 0), (66, 118), (56, 150, 0), (46, 118)]), p.a, sw=FINE)
    for x, y in ((38, 92), (74, 92), (56, 162), (38, 130), (74, 130)):
        rivet(s, x, y)
    s.path(smooth([(80, 76), (82, 44), (100, 34), (120, 44), (122, 76)]), rust)
    s.path("M84 56h34v8h-34z", INK, sw=0)
    s.circ(92, 60, 3, p.e, sw=0)
    s.circ(108, 60, 3, p.e, sw=0)
    s.line("M100 34 L100 76", sw=2, stroke=p.s)
    s.path(smooth([(100, 34), (96, 20), (110, 12, 0), (104, 26)]), "#8a2a2a", sw=FINE)
    return {"head": (100, 30, 36), "body": (104, 118, 40), "plate": (126, 88, 18), "chain": (80, 146, 134, 100)}


@drawing(Palette("#9a8ac8", "#e8e0ff", "#3a2a6a", "#ff60d0", "#ff60d0"))
def rift_soul(s, p):
    s.shadow(100, 40)
    ghost = s.lin([(0, p.l, ), (0.5, p.b), (1, p.s)])
    s.path(smooth([(70, 80), (120, 70), (146, 110), (150, 150), (170, 186, 0), (136, 170), (120, 192, 0), (104, 168), (80, 180, 0), (72, 140), (60, 110)]), ghost, op=0.85)
    thick(s, "M74 100 Q46 110 30 90 Q22 80 28 66", p.b, 9)
    thick(s, "M136 100 Q162 94 170 70", p.b, 9)
    s.path(smooth([(66, 66), (74, 40), (100, 30), (124, 42), (126, 72), (104, 88), (76, 84)]), ghost)
    rift = s.lin([(0, "#ffffff"), (1, p.a)])
    s.path(poly([(100, 96), (92, 116), (104, 124), (94, 150), (116, 126), (106, 118), (114, 98)]), rift, sw=FINE)
    s.path(poly([(130, 130), (124, 146), (134, 148), (128, 168), (140, 146), (134, 144), (138, 132)]), rift, sw=FINE)
    s.path(smooth([(80, 58, 0), (92, 52), (96, 62, 0), (86, 64)]), p.e, sw=1.5)
    s.path(smooth([(104, 56, 0), (116, 50), (118, 60, 0), (108, 62)]), p.e, sw=1.5)
    s.ell(96, 74, 6, 4, "#2a1a48", sw=1.5)
    for x, y in ((40, 140), (164, 130), (30, 50), (150, 40)):
        s.circ(x, y, 3, p.a, sw=0, op=0.8)
    return {"head": (98, 32, 34), "body": (104, 124, 40), "chain": (70, 150, 140, 110)}


@drawing(Palette("#4a4060", "#8a7ab0", "#1a1428", "#c040ff", "#ff4060"))
def rift_hound(s, p):
    s.shadow(104, 72)
    fur = s.body(p)
    thick(s, "M150 110 L156 150 L148 186", p.s, 14)
    thick(s, "M82 124 L78 160 L70 186", p.s, 14)
    s.path(smooth([(164, 90), (188, 62, 0), (184, 96), (172, 110)]), fur)
    s.path(smooth([(56, 92), (100, 80), (156, 84), (176, 104), (166, 134), (120, 140), (70, 136), (50, 116)]), fur)
    thick(s, "M160 120 L172 156 L166 186", p.b, 15)
    thick(s, "M96 130 L98 162 L92 186", p.b, 15)
    for x in (92, 166, 70, 148):
        s.ell(x - 4, 195, 11, 4, p.s, sw=FINE)
    rift = s.lin([(0, "#ffffff"), (1, p.a)])
    s.path(poly([(110, 90), (104, 106), (116, 110), (108, 128), (124, 108), (114, 104), (120, 90)]), rift, sw=FINE)
    s.path(poly([(146, 96), (140, 110), (150, 112), (146, 124), (158, 108), (150, 106), (154, 96)]), rift, sw=FINE)
    for k in range(5):
        x = 56 + k * 7
        s.path(poly([(x - 4, 80 + k * 3), (x - 6, 66 + k * 3), (x + 3, 78 + k * 3)]), "#c8c8d8", sw=FINE)
    s.path(smooth([(52, 82), (70, 76), (76, 108), (62, 124), (48, 112)]), "#3a3448", sw=LINE)
    head = smooth([(8, 88, 0), (20, 74), (38, 62), (44, 38, 0), (56, 56), (68, 44, 0), (72, 70), (74, 96), (58, 112), (30, 110), (10, 102)])
    s.path(head, fur)
    s.path(smooth([(8, 96, 0), (36, 96), (56, 106), (38, 118), (14, 108)]), "#2a0a1a", sw=FINE)
    s.path(poly([(12, 96), (16, 104), (20, 96), (26, 104), (30, 97), (36, 105), (40, 98)]), "#ffffff", sw=1.2)
    s.path(poly([(16, 110), (20, 102), (24, 110), (30, 103), (34, 112)]), "#ffffff", sw=1.2)
    s.circ(8, 86, 4.5, INK, sw=0)
    s.eye(40, 76, 6, p.e, slant=1)
    s.line("M30 66 L48 72", sw=3.5)
    return {"head": (56, 42, 36), "body": (114, 110, 46), "spikes": [(90, 84, -10), (120, 80, 0), (150, 82, 15)], "chain": (60, 120, 170, 110)}
