"""Drawings for the first stages: the dream's shore and bamboo grove."""

from creatures import drawing, thick
from ink import FINE, INK, LINE, Palette, poly, smooth


def bubble(s, x, y, r):
    s.circ(x, y, r, "#c8f0ff", sw=2, stroke="#3a8ab0", op=0.45)
    s.circ(x - r * 0.35, y - r * 0.35, r * 0.25, "#ffffff", sw=0)


def blade(s, base, tip, w, fill, sway=0):
    (bx, by), (tx, ty) = base, tip
    mx, my = (bx + tx) / 2 + sway, (by + ty) / 2
    s.path(smooth([(bx - w / 2, by), (mx - w * 0.6, my), (tx, ty, 0), (mx + w * 0.6, my), (bx + w / 2, by, 0)]), fill)


@drawing(Palette("#e0583a", "#ffa070", "#8a2418", "#fff0d8", "#ffffff"))
def bubble_crab(s, p):
    s.shadow(100, 64)
    for side in (1, -1):
        for ax, kx, fx in ((66, 44, 38), (74, 54, 52), (84, 68, 70)):
            x = lambda v: v if side == 1 else 200 - v
            s.line(f"M{x(ax)} 156 L{x(kx)} 172 L{x(fx)} 196", sw=6)
            s.line(f"M{x(ax)} 156 L{x(kx)} 172 L{x(fx)} 196", sw=2.5, stroke=p.b)
    for side in (1, -1):
        x = (lambda v: v) if side == 1 else (lambda v: 200 - v)
        k = 1.0 if side == 1 else 0.8
        thick(s, f"M{x(60)} 146 Q{x(40)} 142 {x(38)} 122", p.b, 8)
        claw = [(46, 118), (26, 122), (14, 104), (16, 82, 0), (28, 98), (36, 78, 0), (48, 92), (50, 108)]
        cx, cy = 40, 116
        claw = [(x(cx + (q[0] - cx) * k), cy + (q[1] - cy) * k) + tuple(q[2:]) for q in claw]
        s.path(smooth(claw), s.body(p))
    body = smooth([(52, 150), (64, 126), (100, 118), (136, 126), (150, 150), (134, 172), (100, 178), (66, 172)])
    s.path(body, s.body(p))
    s.line("M66 134 Q100 124 134 134", stroke=p.l)
    s.line("M86 122 L80 98 M110 122 L114 96", sw=5)
    for x, y in ((80, 92), (114, 90)):
        s.circ(x, y, 9, "#ffffff", sw=FINE)
        s.circ(x - 3, y + 1, 4.5, INK, sw=0)
    s.path("M86 146 Q96 154 106 146 Q96 150 86 146Z", INK, sw=FINE)
    s.ell(74, 150, 6, 3.5, "#ff9a8a", sw=0, op=0.7)
    for x, y, r in ((70, 62, 11), (50, 40, 7), (76, 28, 5), (40, 66, 4)):
        bubble(s, x, y, r)
    return {"head": (98, 84, 40), "body": (100, 150, 44), "plate": (100, 140, 22), "chain": (56, 160, 146, 160)}


@drawing(Palette("#c8b89a", "#f4ecd8", "#7a6a50", "#e8d8b0", "#1b1426"))
def salted_fish(s, p):
    s.shadow(100, 40)
    body = smooth([(92, 22, 0), (112, 28), (128, 58), (132, 100), (120, 140), (108, 162), (130, 194, 0), (100, 182), (70, 194, 0), (92, 162), (80, 140), (68, 100), (72, 58)])
    s.path(body, s.lin([(0, p.l), (0.5, p.b), (1, p.s)], 0, 0, 1, 0))
    s.line("M76 70 Q100 84 126 70", stroke=p.s)
    s.path(smooth([(72, 104), (50, 112), (40, 128, 0), (58, 124), (72, 118)]), p.s)
    s.path(smooth([(128, 100), (150, 96), (162, 82, 0), (152, 102), (130, 112)]), p.s)
    for y in (100, 116, 132):
        s.line(f"M{80 + (y - 100) * 0.15:.0f} {y} Q100 {y + 6} {121 - (y - 100) * 0.15:.0f} {y}", stroke=p.s, op=0.6)
    s.ell(98, 32, 8, 6, "#5a3a30", sw=FINE)
    for x in (86, 110):
        s.circ(x, 50, 7, "#fffaf0", sw=FINE)
        s.circ(x - 1, 52, 3.5, INK, sw=0)
        s.path(f"M{x - 8} 49 Q{x} 42 {x + 8} 49 L{x + 8} 47 Q{x} 38 {x - 8} 47Z", p.s, sw=FINE)
    s.path(poly([(104, 114), (128, 108), (130, 120), (106, 126)]), "#f0d8a8", sw=FINE)
    s.line("M112 112 L118 124 M120 110 L124 122", sw=1.5, stroke="#a88a5a")
    for x, y in ((84, 90), (118, 84), (92, 148), (80, 122)):
        s.path(poly([(x, y - 3), (x + 3, y), (x, y + 3), (x - 3, y)]), "#ffffff", sw=1)
    return {"head": (100, 26, 32), "body": (100, 110, 40), "chain": (70, 96, 132, 136)}


@drawing(Palette("#d8a0e0", "#fff0ff", "#8a58b0", "#7adcf0", "#1b1426"))
def wave_jelly(s, p):
    wave = s.lin([(0, "#e8ffff"), (0.5, "#7adcf0"), (1, "#2a7aa0")])
    s.path(smooth([(30, 196), (40, 176), (70, 168), (86, 178), (76, 184, 0), (100, 186), (130, 170), (162, 176), (172, 196)]), wave)
    for x0, sway in ((64, -8), (80, 8), (120, -8), (136, 8)):
        s.line(f"M{x0} 104 Q{x0 + sway} 126 {x0} 146 Q{x0 - sway} 164 {x0 + 2} 180", sw=6)
        s.line(f"M{x0} 104 Q{x0 + sway} 126 {x0} 146 Q{x0 - sway} 164 {x0 + 2} 180", sw=2.5, stroke=p.b)
    arm = s.lin([(0, p.l), (1, p.b)])
    s.path(smooth([(88, 100), (112, 100), (116, 130), (106, 170, 0), (100, 150), (92, 172, 0), (84, 130)]), arm, op=0.9)
    bell = smooth([(48, 98, 0), (52, 62), (78, 36), (122, 36), (148, 62), (152, 98, 0), (138, 106), (125, 98), (112, 108), (100, 100), (88, 108), (75, 98), (62, 106)])
    s.path(bell, s.rad([(0, "#ffffff"), (0.5, p.l), (1, p.b)], 0.4, 0.3, 0.7), op=0.92)
    s.path(smooth([(72, 70), (82, 50), (100, 46), (90, 60)]), "#ffffff", sw=0, op=0.7)
    s.eye(84, 76, 7, "#ffffff")
    s.eye(110, 74, 7, "#ffffff")
    s.path("M92 88 Q98 92 104 88", "none", sw=FINE)
    for x, y in ((44, 130), (160, 124), (150, 150)):
        s.line(f"M{x} {y} l6 -6 l-2 8 l6 -6", sw=2.5, stroke="#ffe040")
    return {"head": (100, 36, 44), "body": (100, 110, 44), "chain": (60, 130, 140, 150)}


@drawing(Palette("#f4f4f0", "#ffffff", "#9aa0b0", "#f0b030", "#1b1426"))
def net_gull(s, p):
    s.shadow(110, 44)
    s.line("M100 146 L96 190 M120 146 L124 190", sw=5, stroke="#e08a30")
    s.line("M100 146 L96 190 M120 146 L124 190", sw=2, stroke="#ffb050")
    s.path("M84 192 L96 186 L106 194Z M114 194 L124 186 L136 192Z", "#e08a30", sw=FINE)
    s.path(smooth([(118, 100), (150, 96), (186, 100, 0), (160, 120), (130, 132)]), p.s)
    s.path(smooth([(60, 102), (90, 92), (136, 100), (156, 118), (130, 150), (96, 152), (72, 130)]), s.body(p))
    s.path(smooth([(100, 106), (112, 60), (138, 22, 0), (144, 40), (152, 16, 0), (154, 60), (140, 104)]), s.lin([(0, "#2a2a34"), (0.3, p.s), (1, p.b)]))
    s.line("M114 96 Q124 70 140 40", stroke=p.s)
    s.circ(70, 88, 22, s.body(p))
    s.path(poly([(50, 86), (24, 92), (50, 98)]), p.a)
    s.circ(34, 94, 2.4, "#e04030", sw=0)
    s.eye(64, 84, 5.5, "#fff8d0")
    s.line("M58 76 L72 80", sw=3)
    net = "#c8a060"
    s.path(smooth([(30, 96), (46, 104), (54, 134), (40, 156), (22, 150), (16, 124)]), "#e8d8b0", op=0.45)
    s.circ(36, 132, 10, s.rad([(0, "#ffffff"), (0.6, "#a8e0ff"), (1, "#5a8ad0")]), sw=FINE)
    for d in ("M30 96 L20 150", "M36 98 L34 156", "M42 100 L48 150", "M18 114 L50 116", "M16 132 L54 134", "M22 148 L48 150"):
        s.line(d, sw=2, stroke=net)
    return {"head": (72, 68, 34), "body": (110, 124, 40), "chain": (70, 130, 150, 120)}


@drawing(Palette("#d89a3a", "#ffe8a0", "#8a5a1a", "#5a5058", "#1b1426"))
def fishing_lamp(s, p):
    s.shadow(100, 44)
    s.add('<g transform="rotate(-10 100 196)">')
    s.line("M88 158 L84 190 M112 158 L116 190", sw=6)
    s.ell(80, 193, 10, 4.5, p.a, sw=FINE)
    s.ell(120, 193, 10, 4.5, p.a, sw=FINE)
    s.circ(100, 26, 9, "none", sw=LINE)
    s.path(poly([(78, 58), (122, 58), (112, 36), (88, 36)]), s.lin([(0, "#8a8090"), (1, p.a)]))
    glow = s.rad([(0, "#fffbe0"), (0.4, p.l), (0.85, p.b), (1, p.s)], 0.45, 0.5, 0.6)
    s.ell(100, 102, 42, 46, glow)
    s.path(smooth([(100, 78, 0), (110, 98), (100, 110), (90, 98)]), "#fff8d0", sw=FINE)
    s.line("M70 66 Q58 102 70 140 M130 66 Q142 102 130 140", sw=3, stroke=p.a)
    s.path(poly([(74, 142), (126, 142), (122, 160), (78, 160)]), s.lin([(0, "#8a8090"), (1, p.a)]))
    s.line("M76 108 q4 -6 8 0 q4 6 8 0 M100 106 q4 -6 8 0 q4 6 8 0", sw=2.5)
    s.ell(72, 120, 7, 4, "#e84a3a", sw=0, op=0.8)
    s.ell(118, 120, 7, 4, "#e84a3a", sw=0, op=0.8)
    s.path("M86 124 Q96 134 104 124Z", INK, sw=FINE)
    s.add("</g>")
    s.line("M140 110 Q152 120 148 136", sw=5)
    s.circ(152, 124, 9, "#c86a2a")
    s.circ(156, 146, 14, "#c86a2a")
    s.line("M146 132 L160 134", sw=2, stroke="#f0c060")
    for x, y, r in ((60, 44, 6), (48, 30, 4), (40, 18, 3)):
        s.circ(x, y, r, "#fff4d0", sw=1.5, op=0.6)
    return {"head": (96, 24, 36), "body": (100, 104, 42), "chain": (60, 110, 140, 110)}


@drawing(Palette("#5a8a4a", "#a8d080", "#234a2a", "#c8b080", "#ffe040"))
def net_seaweed(s, p):
    s.shadow(100, 56)
    frond = s.lin([(0, p.l), (0.5, p.b), (1, p.s)])
    for base, tip, w, sway in (((80, 190), (36, 40), 22, 20), ((120, 190), (170, 44), 22, -20), ((96, 190), (84, 16), 24, -18), ((108, 190), (134, 22), 20, 14)):
        blade(s, base, tip, w, frond, sway)
    s.path(smooth([(58, 190, 0), (60, 130), (80, 98), (120, 98), (142, 130), (146, 190, 0)]), s.body(p))
    for d in ("M62 150 Q100 130 142 150", "M60 172 Q100 152 146 172", "M74 110 Q70 150 78 190", "M100 100 Q96 150 100 190", "M126 110 Q132 150 124 190"):
        s.line(d, sw=2.5, stroke=p.a)
    s.eye(86, 122, 7, p.e, slant=-1)
    s.eye(112, 120, 7, p.e, slant=-1)
    s.path("M84 140 Q98 132 112 140 Q98 146 84 140Z", INK, sw=FINE)
    thick(s, "M62 132 Q40 126 26 140 Q18 150 24 160", p.b, 8)
    thick(s, "M140 132 Q160 130 170 146", p.b, 8)
    return {"head": (100, 96, 40), "body": (100, 150, 44), "chain": (56, 176, 146, 130)}


@drawing(Palette("#7aa04a", "#c8e08a", "#3a5a22", "#e0d890", "#ffe040"))
def stick_insect(s, p):
    s.shadow(100, 70)
    legs = ((60, 40, 30), (92, 78, 66), (130, 146, 150), (150, 168, 182))
    for ax, kx, fx in legs[:2]:
        thick(s, f"M{ax} 104 L{kx} 66 L{fx} 196", p.s, 4)
    for ax, kx, fx in legs[2:]:
        thick(s, f"M{ax} 102 L{kx} 62 L{fx} 196", p.s, 4)
    thick(s, "M40 104 L176 98 L192 90", p.b, 12)
    for x in (64, 96, 128, 158):
        s.line(f"M{x} {104 - (x - 40) * 0.04 - 7:.0f} l0 14", sw=3, stroke=p.s)
    s.line("M44 100 L170 94", sw=2, stroke=p.l)
    for ax, kx, fx in ((70, 56, 48), (140, 160, 168)):
        thick(s, f"M{ax} 104 L{kx} 70 L{fx} 196", p.b, 5)
    s.ell(32, 102, 14, 10, s.body(p))
    s.line("M26 94 Q10 60 20 24 M32 92 Q30 60 46 30", sw=3)
    s.eye(26, 100, 5, p.e)
    return {"head": (32, 88, 26), "body": (100, 100, 40), "spikes": [(70, 96, -10), (110, 94, 0), (150, 92, 10)], "chain": (50, 104, 170, 98)}
