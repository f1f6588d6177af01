"""The one-off masters and bosses, each its own design in a 240 x 240 box,
standing on the bottom edge and facing left."""

import math

import people
from creatures import thick
from ink import FINE, INK, LINE, Pic, poly, scallop, smooth, star
from north import shard
from ornament import crown, horns
from temple import sparkle

GOLD, GOLD_L, GOLD_S = "#e0b04a", "#ffe8a0", "#8a5a1a"

BOSSES = {}


def boss(name):
    def wrap(fn):
        def render():
            pic = Pic(240, 240)
            fn(pic)
            return pic.svg()

        BOSSES[name] = render
        return fn

    return wrap


def ring(cx, cy, r, n=24, start=0.0, end=2 * math.pi):
    return [(cx + math.cos(start + (end - start) * i / n) * r, cy + math.sin(start + (end - start) * i / n) * r) for i in range(n + 1)]


def moon(s, cx, cy, r, fill):
    """A crescent opening to the upper right."""
    outer = ring(cx, cy, r, 20, math.radians(-40), math.radians(220))
    inner = ring(cx + r * 0.32, cy - r * 0.26, r * 0.78, 16, math.radians(228), math.radians(-48))
    s.path(poly(outer + inner), fill)


def gold(s):
    return s.lin([(0, GOLD_L), (0.5, GOLD), (1, GOLD_S)])


def stars(s, pts, fill="#ffe8a0"):
    for x, y, r in pts:
        s.path(poly([(x, y - r), (x + r * 0.3, y - r * 0.3), (x + r, y), (x + r * 0.3, y + r * 0.3), (x, y + r), (x - r * 0.3, y + r * 0.3), (x - r, y), (x - r * 0.3, y - r * 0.3)]), fill, sw=0)


@boss("enemy101")
def dream_sovereign(s):
    halo = s.rad([(0, "#c8a0ff", 0.0), (0.55, "#c8a0ff", 0.0), (0.7, "#c8a0ff", 0.5), (1, "#c8a0ff", 0)])
    s.circ(120, 84, 84, halo, sw=0)
    moon(s, 120, 80, 74, s.lin([(0, "#fff8e0"), (1, "#e0b04a")]))
    hair = s.lin([(0, "#6a4aa8"), (1, "#1a1038")])
    s.path(smooth([(92, 60), (72, 110), (60, 170), (80, 160), (96, 120)]), hair)
    s.path(smooth([(148, 60), (168, 110), (180, 170), (160, 160), (144, 120)]), hair)
    night = s.lin([(0, "#3a3a8a"), (0.5, "#1e1a50"), (1, "#0a0820")])
    s.circ(120, 84, 80, "none", sw=2, stroke=GOLD)
    for k in range(12):
        a = math.radians(k * 30)
        s.circ(120 + math.cos(a) * 80, 84 + math.sin(a) * 80, 3, GOLD_L, sw=1.2)
    robe = smooth([(92, 96), (148, 96), (178, 116), (222, 140), (236, 200, 0), (214, 188), (204, 214, 0), (184, 196), (164, 236, 0), (76, 236, 0), (56, 196), (36, 214, 0), (26, 188), (4, 200, 0), (18, 140), (62, 116)])
    s.path(robe, night)
    stars(s, [(30, 170, 4), (52, 196, 3), (200, 170, 4), (190, 200, 3), (180, 146, 3), (60, 150, 3), (20, 180, 2.5), (218, 182, 2.5)])
    s.line("M18 142 Q40 128 62 120 M222 142 Q200 128 178 120", sw=4, stroke=GOLD)
    for x, y, d in ((44, 166, 1), (196, 160, -1), (70, 206, 1), (170, 206, -1)):
        s.line(f"M{x} {y} q{d * 8} -8 {d * 14} 0 q{d * 4} 6 {d * -2} 8 q{d * -5} 1 {d * -5} -4", sw=2.5, stroke=GOLD, op=0.85)
    s.path(smooth([(100, 110), (140, 110), (156, 236, 0), (84, 236, 0)]), s.lin([(0, "#8a5ac8"), (1, "#2a1a58")]))
    s.line("M120 114 L120 236", sw=3, stroke=GOLD)
    for y in (150, 180, 210):
        s.circ(120, y, 4, gold(s), sw=1.5)
    for side in (-1, 1):
        thick(s, f"M{120 + side * 34} 120 Q{120 + side * 30} 150 {120 + side * 14} 158", "#2a2470", 14)
    orb = s.rad([(0, "#ffffff"), (0.4, "#e0c8ff"), (0.8, "#8a5ae0"), (1, "#4a2a90")])
    glow = s.rad([(0, "#e0c8ff", 0.8), (1, "#e0c8ff", 0)])
    s.circ(120, 160, 34, glow, sw=0)
    s.circ(120, 160, 18, orb)
    for x in (104, 136):
        s.circ(x, 162, 7, "#f4eef8")
    s.path(poly([(104, 100), (120, 122), (136, 100)]), "#f4eef8", sw=FINE)
    face = smooth([(100, 70), (104, 48), (120, 40), (136, 48), (140, 70), (132, 92), (120, 98), (108, 92)])
    s.path(face, s.lin([(0, "#ffffff"), (1, "#c8c0e0")]))
    s.line("M106 70 Q112 74 118 70 M122 70 Q128 74 134 70", sw=2.5)
    s.path(smooth([(114, 56, 0), (120, 50), (126, 56, 0), (120, 60)]), "#c890ff", sw=FINE)
    s.circ(120, 55, 2, INK, sw=0)
    s.line("M114 84 Q120 86 126 84", sw=2)
    crown(s, 120, 44, 42)
    s.layer = "main"
    for x, y in ((40, 60), (200, 60), (24, 110), (216, 110)):
        s.circ(x, y, 9, s.rad([(0, "#ffffff"), (1, "#8a5ae0")]), sw=FINE)
        s.circ(x, y, 3, INK, sw=0)


@boss("enemy901")
def stranger_phantom(s):
    ghost = "#8a5ac8"
    s.add('<g transform="translate(43,20) scale(1.1)">')
    body = smooth([(52, 42), (88, 42), (98, 90), (110, 150), (122, 194, 0), (22, 190, 0), (36, 150), (42, 90)])
    for dx, op in ((-26, 0.25), (26, 0.35)):
        s.add(f'<g transform="translate({dx},0)">')
        s.path(body, ghost, sw=0, op=op)
        s.path(smooth([(46, 60), (46, 30), (60, 10), (76, 4, 0), (82, 16), (94, 30), (96, 62), (70, 70)]), ghost, sw=0, op=op)
        s.add("</g>")
    people.stranger(s)
    s.add("</g>")
    for x, y in ((30, 60), (210, 90), (200, 40), (24, 150)):
        s.circ(x, y, 5, "#c890ff", sw=FINE, op=0.7)


@boss("enemy902")
def dream_hunter(s):
    s.ell(120, 234, 70, 5, INK, sw=0, op=0.35)
    coat = s.lin([(0, "#6a6a5a"), (0.5, "#3a3a34"), (1, "#16160f")], 0.2, 0, 0.4, 1)
    net = "#c8b080"
    s.path(smooth([(150, 60), (200, 70), (226, 120), (220, 200), (190, 230, 0), (170, 180), (150, 120)]), "#e8d8b0", sw=FINE, op=0.25)
    for d in ("M150 70 L200 226", "M170 66 L216 200", "M190 70 L224 150", "M150 100 L220 96", "M156 140 L224 140", "M166 180 L220 186"):
        s.line(d, sw=2, stroke=net)
    thick(s, "M104 170 L92 230", "#2a2a24", 16)
    thick(s, "M132 170 L146 230", "#2a2a24", 16)
    s.path("M78 226h28v8h-28zM134 226h28v8h-28z", "#3a2418")
    s.path(smooth([(94, 72), (146, 72), (160, 120), (170, 200, 0), (144, 192), (120, 204, 0), (96, 192), (70, 200, 0), (82, 120)]), coat)
    s.path(smooth([(90, 130), (150, 130), (150, 140), (90, 140)]), "#5a3a20")
    for x in (100, 116, 132):
        cage = s.rad([(0, "#ffffff"), (1, "#a8c8ff")])
        s.circ(x, 152, 7, cage, sw=FINE)
        s.line(f"M{x - 7} 152 L{x + 7} 152 M{x} 145 L{x} 159", sw=1.2)
    thick(s, "M144 84 Q168 100 162 130", "#3a3a34", 14)
    thick(s, "M98 86 Q70 100 56 110", "#3a3a34", 14)
    wood = s.lin([(0, "#c8906a"), (1, "#5a3420")])
    s.path(poly([(20, 100), (76, 110), (74, 120), (18, 110)]), wood)
    s.path(smooth([(40, 80, 0), (30, 104), (40, 130, 0), (46, 104)]), "#5a3420")
    s.line("M40 80 L58 106 L40 130", sw=1.5)
    s.path(poly([(6, 104), (22, 100), (22, 110)]), "#c8c8d8")
    s.circ(58, 112, 8, "#d8b898")
    s.path(smooth([(96, 60), (98, 30), (120, 18), (142, 30), (144, 60), (120, 76)]), coat)
    s.path(smooth([(102, 50), (120, 40), (138, 50), (134, 66), (120, 72), (106, 66)]), "#d8d4c8", sw=FINE)
    s.path("M106 54h28v6h-28z", INK, sw=0)
    s.circ(112, 57, 2.5, "#ff8040", sw=0)
    s.circ(128, 57, 2.5, "#ff8040", sw=0)
    s.path(smooth([(76, 36, 0), (100, 24), (120, 4, 0), (140, 24), (166, 36, 0), (120, 32)]), s.lin([(0, "#8a7a5a"), (1, "#3a3020")]))
    s.line("M138 22 L160 4", sw=3, stroke="#d84a3a")


@boss("enemy903")
def gold_tapir(s):
    s.ell(120, 234, 84, 5, INK, sw=0, op=0.35)
    body = s.lin([(0, "#fff0a0"), (0.45, "#e8b030"), (1, "#8a5a10")], 0.2, 0, 0.4, 1)
    for x in (90, 180):
        thick(s, f"M{x} 190 L{x - 2} 226", "#b07a1a", 22)
        s.ell(x - 4, 230, 16, 6, "#6a4a10", sw=FINE)
    s.path(smooth([(60, 150), (80, 96), (140, 80), (200, 100), (220, 150), (200, 196), (130, 206), (70, 196)]), body)
    for x in (70, 160):
        thick(s, f"M{x} 196 L{x - 4} 226", "#d8a030", 24)
        s.ell(x - 8, 230, 18, 6, "#8a5a10", sw=FINE)
    s.path(smooth([(100, 110), (140, 96), (190, 110), (160, 130), (120, 130)]), "#ffffff", sw=0, op=0.35)
    head = smooth([(20, 150), (16, 130), (30, 110), (60, 92), (96, 100), (104, 130), (84, 154), (50, 160)])
    s.path(head, body)
    thick(s, "M22 138 Q6 150 10 170 Q14 184 28 180", "#d8a030", 14)
    s.circ(70, 88, 14, body)
    s.circ(70, 88, 7, "#f8c8a0", sw=0)
    s.path(smooth([(48, 120, 0), (60, 112), (70, 122, 0), (58, 126)]), "#ffffff", sw=FINE)
    s.circ(58, 120, 3.5, INK, sw=0)
    s.line("M46 110 Q58 104 70 112", sw=2.5)
    s.path("M40 144 Q54 152 68 144", "none", sw=FINE)
    for x, y in ((130, 130), (170, 120), (150, 160), (110, 160), (190, 150)):
        s.circ(x, y, 6, "#ffe8a0", sw=1.5)
        s.path(f"M{x - 2} {y - 2}h4v4h-4z", "#b07a1a", sw=0)
    for x, y, r in ((36, 214, 9), (58, 224, 7), (214, 220, 8)):
        s.ell(x, y, r, r * 0.5, gold(s), sw=FINE)
    for x, y in ((40, 60), (200, 60), (220, 120), (120, 60)):
        sparkle(s, x, y, 8, "#fff8c0")
    dream = s.rad([(0, "#ffffff"), (1, "#c8a0ff")])
    for x, y, r in ((160, 40, 12), (190, 26, 8), (136, 30, 7)):
        s.circ(x, y, r, dream, sw=FINE, op=0.9)


@boss("enemy904")
def nightmare_dragon(s):
    wing = s.lin([(0, "#7a4ab0"), (1, "#1a0a30")])
    membrane = s.lin([(0, "#b06ae0"), (1, "#3a1a5a")])
    s.path(smooth([(130, 100), (150, 40), (200, 8, 0), (190, 50), (230, 40, 0), (212, 80), (232, 100, 0), (200, 110), (210, 140, 0), (160, 130)]), membrane)
    for d in ("M140 96 L200 10", "M150 104 L228 42", "M156 116 L230 100", "M160 126 L208 138"):
        s.line(d, sw=3, stroke="#2a1040")
    thick(s, "M170 200 Q220 210 230 180 Q236 160 220 150", "#3a2060", 16)
    s.path(poly([(220, 150), (236, 136), (226, 160)]), "#e8d8ff")
    scales = s.lin([(0, "#8a6ac0"), (0.5, "#4a2a7a"), (1, "#1a0a30")], 0.2, 0, 0.4, 1)
    thick(s, "M150 180 L168 228", "#2a1448", 20)
    s.path(smooth([(80, 130), (120, 110), (170, 130), (186, 180), (160, 216), (110, 214), (84, 180)]), scales)
    s.path(smooth([(96, 150), (120, 136), (150, 150), (140, 200), (110, 204)]), "#c8a8e0", sw=FINE)
    for y in (160, 176, 192):
        s.line(f"M104 {y} Q124 {y + 6} 146 {y}", sw=2, stroke="#8a6aa0")
    thick(s, "M100 200 L88 228", "#4a2a7a", 20)
    thick(s, "M140 206 L144 228", "#4a2a7a", 20)
    for x in (82, 140):
        for dx in (-8, 0, 8):
            s.path(poly([(x + dx - 3, 226), (x + dx - 6, 236), (x + dx + 2, 230)]), "#e8d8ff", sw=1.5)
    s.path(smooth([(76, 100), (60, 60), (90, 110)]), scales)
    s.path(smooth([(104, 140), (80, 120), (70, 94), (86, 80), (104, 110), (124, 124)]), scales)
    s.path(smooth([(100, 60), (110, 40, 0), (118, 64)]), "#e8d8ff")
    s.path(smooth([(82, 62), (84, 34, 0), (96, 60)]), "#e8d8ff")
    head = smooth([(16, 96, 0), (28, 80), (56, 62), (90, 58), (112, 70), (110, 96), (86, 104), (50, 106), (24, 106)])
    s.path(head, scales)
    s.path(smooth([(16, 100, 0), (50, 104), (80, 108), (60, 122), (26, 114)]), "#2a0a20", sw=FINE)
    s.path(poly([(22, 102), (26, 110), (32, 103), (38, 111), (44, 104), (50, 112), (56, 105)]), "#ffffff", sw=1.2)
    s.path(smooth([(58, 76, 0), (74, 68), (82, 78, 0), (70, 82)]), "#ff4060", sw=FINE)
    s.circ(70, 76, 2.5, INK, sw=0)
    s.circ(24, 86, 3.5, INK, sw=0)
    s.line("M20 94 Q8 110 14 130 M30 94 Q26 120 36 134", sw=2.5, stroke="#c8a8e0")
    for x, y, a in ((120, 118, -20), (140, 116, 10), (160, 124, 30), (176, 146, 60)):
        shard(s, x, y, 14, a, "#e8d8ff")


@boss("enemy905")
def nine_tail_fox(s):
    s.ell(130, 234, 80, 5, INK, sw=0, op=0.35)
    fur = s.lin([(0, "#ffffff"), (0.6, "#f4e8d8"), (1, "#c8a890")])
    tip = s.lin([(0, "#ffe8a0"), (1, "#e04a3a")])
    for k in range(9):
        a = math.radians(-150 + k * 17)
        bx, by = 150, 190
        L = 96 + (10 if k % 2 else 0)
        tx, ty = bx + math.cos(a) * L, by + math.sin(a) * L
        nx, ny = -math.sin(a), math.cos(a)
        mx, my = bx + math.cos(a) * L * 0.55, by + math.sin(a) * L * 0.55
        s.path(smooth([(bx - nx * 8, by - ny * 8), (mx - nx * 16, my - ny * 16), (tx, ty, 0), (mx + nx * 16, my + ny * 16), (bx + nx * 8, by + ny * 8)]), fur)
        t2 = (bx + math.cos(a) * L * 0.8, by + math.sin(a) * L * 0.8)
        s.path(smooth([(t2[0] - nx * 11, t2[1] - ny * 11), (tx, ty, 0), (t2[0] + nx * 11, t2[1] + ny * 11)]), tip, sw=0)
    body = smooth([(96, 150), (130, 130), (170, 160), (180, 210), (160, 232), (100, 232), (88, 190)])
    s.path(body, fur)
    thick(s, "M104 180 L100 226", "#f4e8d8", 14)
    thick(s, "M126 184 L126 226", "#f4e8d8", 14)
    s.ell(96, 229, 11, 5, "#ffffff", sw=FINE)
    s.ell(122, 229, 11, 5, "#ffffff", sw=FINE)
    head = smooth([(40, 128, 0), (58, 112), (66, 88), (68, 56, 0), (86, 82), (104, 54, 0), (114, 88), (118, 118), (98, 142), (64, 140)])
    s.path(head, fur)
    for pts in (((70, 64), (80, 84), (72, 86)), ((102, 64), (106, 86), (98, 84))):
        s.path(poly(pts), "#e04a3a", sw=0)
    s.path(smooth([(74, 104, 0), (88, 96), (90, 106, 0)]), "#ffd040", sw=FINE)
    s.path(smooth([(96, 102, 0), (108, 94), (110, 104, 0)]), "#ffd040", sw=FINE)
    s.line("M84 92 L88 78 M104 90 L106 76", sw=2.5, stroke="#e04a3a")
    s.circ(41, 127, 4.5, INK, sw=0)
    s.line("M44 134 Q60 140 76 132", sw=FINE)
    s.circ(86, 70, 5, "#e04a3a", sw=1.5)
    fire = s.rad([(0, "#ffffff"), (0.5, "#a8f0ff"), (1, "#3a8ad0", 0.3)])
    for x, y, r in ((30, 70, 12), (20, 170, 10), (60, 30, 9), (220, 60, 10)):
        s.circ(x, y, r, fire, sw=FINE)


@boss("enemy906")
def high_priest(s):
    circle = s.rad([(0, "#c8a0ff", 0), (0.7, "#c8a0ff", 0.2), (0.85, "#c8a0ff", 0.6), (1, "#c8a0ff", 0)])
    s.ell(120, 226, 100, 16, circle, sw=0)
    s.ell(120, 226, 80, 11, "none", sw=2, stroke="#e0b04a")
    for k in range(8):
        a = math.radians(k * 45)
        s.circ(120 + math.cos(a) * 80, 226 + math.sin(a) * 11, 3, "#ffe8a0", sw=0)
    robe = s.lin([(0, "#4a4060"), (0.45, "#221c30"), (1, "#0a0810")], 0.2, 0, 0.4, 1)
    s.path(smooth([(92, 70), (148, 70), (164, 120), (180, 224, 0), (150, 214), (120, 226, 0), (90, 214), (60, 224, 0), (76, 120)]), robe)
    s.path(smooth([(108, 76), (132, 76), (142, 224, 0), (98, 224, 0)]), s.lin([(0, "#8a3a4a"), (1, "#3a1020")]))
    for y in (110, 150, 190):
        s.path(poly([(120, y - 8), (128, y), (120, y + 8), (112, y)]), gold(s), sw=1.5)
    s.path(smooth([(146, 80), (180, 60), (196, 30), (204, 44), (186, 84), (156, 104)]), robe)
    s.circ(200, 34, 8, "#d8d0e0")
    s.path(smooth([(94, 80), (60, 70), (40, 50), (34, 62), (56, 92), (84, 104)]), robe)
    s.circ(38, 54, 8, "#d8d0e0")
    s.line("M38 230 L38 20", sw=8)
    s.line("M38 230 L38 20", sw=3.5, stroke="#6a4a2a")
    s.path(smooth(star(38, 20, 20, 9, 8)), gold(s))
    s.circ(38, 20, 8, "#1a1420", sw=FINE)
    s.circ(38, 20, 3.5, "#c890ff", sw=0)
    orb = s.rad([(0, "#ffffff"), (0.5, "#c890ff"), (1, "#5a2a8a", 0.1)])
    s.circ(206, 22, 14, orb, sw=0)
    s.path(smooth([(98, 70), (100, 44), (120, 36), (140, 44), (142, 70), (120, 80)]), robe)
    s.path(smooth([(104, 66), (108, 50), (120, 44), (132, 50), (136, 66), (120, 74)]), "#07050c", sw=FINE)
    s.path(poly([(96, 44), (108, 6), (120, 0), (132, 6), (144, 44), (120, 38)]), s.lin([(0, "#4a4060"), (1, "#16101e")]))
    s.path(poly([(108, 30), (120, 10), (132, 30), (120, 26)]), gold(s), sw=1.5)
    s.circ(120, 22, 3, "#c890ff", sw=0)
    for x in (113, 127):
        s.path(smooth([(x - 4, 58, 0), (x, 55), (x + 4, 58, 0), (x, 60)]), "#ff5a6a", sw=0)


@boss("worldboss")
def dream_devourer(s):
    mass = s.lin([(0, "#5a3a8a"), (0.5, "#2a1848"), (1, "#0a0618")], 0.2, 0, 0.4, 1)
    for k in range(5):
        x = 24 + k * 48
        thick(s, f"M{x} 226 Q{x - 20 + k * 8} 200 {x + 6} 176", "#3a2460", 14)
    body = smooth(scallop(120, 130, 116, 104, 11, 0.12, -math.pi / 2))
    s.path(body, mass)
    for x, y, r in ((60, 60, 3), (190, 70, 4), (200, 180, 3), (40, 150, 3), (170, 40, 2.5), (90, 200, 2.5)):
        stars(s, [(x, y, r * 1.6)], "#e0d0ff")
    swirl = "#8a6ac0"
    s.line("M150 60 Q190 80 180 120 Q170 140 150 130", sw=3, stroke=swirl, op=0.8)
    s.line("M60 180 Q40 160 56 140", sw=3, stroke=swirl, op=0.8)
    for side in (-1, 1):
        horns(s, 120 + side * 40, 44, 40, spread=0.6)
    s.layer = "main"
    maw = smooth([(36, 130), (60, 100), (120, 90), (180, 100), (204, 130), (180, 176), (120, 192), (60, 176)])
    s.path(maw, "#1a0410")
    s.path(smooth([(60, 150), (120, 130), (180, 150), (160, 176), (80, 176)]), "#8a1a3a", sw=0)
    vortex = s.rad([(0, "#ffffff"), (0.3, "#ffb0e0"), (1, "#8a1a3a", 0)])
    s.circ(120, 150, 26, vortex, sw=0)
    for k in range(9):
        x = 52 + k * 17
        s.path(poly([(x - 7, 102 + abs(k - 4) * 2.5), (x, 126 + abs(k - 4) * 0.5 - (4 - abs(k - 4)) * 0), (x + 7, 102 + abs(k - 4) * 2.5)]), "#fff4e8", sw=1.5)
    for k in range(8):
        x = 60 + k * 17
        s.path(poly([(x - 7, 180 - abs(k - 3.5) * 3), (x, 160 - abs(k - 3.5) * 2), (x + 7, 180 - abs(k - 3.5) * 3)]), "#fff4e8", sw=1.5)
    for x, y, r in ((84, 66, 12), (120, 56, 15), (156, 66, 12), (60, 84, 7), (180, 84, 7)):
        s.circ(x, y, r, "#ffd040", sw=FINE)
        s.ell(x, y, r * 0.3, r * 0.8, INK, sw=0)


@boss("boss084")
def two_faced_wealth(s):
    s.ell(120, 234, 70, 5, INK, sw=0, op=0.35)
    left = s.lin([(0, "#ff8a6a"), (0.5, "#c83a2a"), (1, "#6a1414")], 0.2, 0, 0.4, 1)
    right = s.lin([(0, "#a8b0c8"), (0.5, "#5a6080"), (1, "#20243a")], 0.2, 0, 0.4, 1)
    s.path(smooth([(120, 84), (80, 90), (62, 140), (52, 226, 0), (120, 226, 0)]), left)
    s.path(smooth([(120, 84), (160, 90), (178, 140), (188, 226, 0), (120, 226, 0)]), right)
    s.line("M120 90 L120 226", sw=LINE)
    s.path(smooth([(90, 130), (150, 130), (150, 146), (90, 146)]), gold(s))
    s.circ(120, 138, 10, "#3a8a5a", sw=FINE)
    for y in (170, 200):
        s.line(f"M70 {y} Q120 {y + 8} 170 {y}", sw=2.5, stroke=GOLD)
    thick(s, "M80 100 Q50 120 40 150", "#c83a2a", 16)
    ingot = s.lin([(0, "#fff0a0"), (1, "#b07a10")])
    s.path(smooth([(14, 150, 0), (26, 162), (54, 162), (66, 150, 0), (52, 146), (40, 138), (28, 146)]), ingot)
    s.ell(40, 144, 9, 6, ingot, sw=FINE)
    thick(s, "M160 100 Q190 120 196 150", "#5a6080", 16)
    s.path("M176 150h44v34h-44z", s.lin([(0, "#8a5a3a"), (1, "#3a2418")]))
    for y in (160, 170):
        s.line(f"M178 {y} L218 {y}", sw=1.5, stroke="#c8a070")
        for x in (184, 194, 206, 214):
            s.circ(x, y, 3, "#e8d8c0", sw=1)
    s.path(smooth([(92, 60), (96, 36), (120, 26), (144, 36), (148, 60), (140, 84), (120, 92), (100, 84)]), "#f6d8bc")
    s.path(smooth([(120, 26), (144, 36), (148, 60), (140, 84), (120, 92)]), "#c8ccd8", sw=0)
    s.line("M120 28 L120 92", sw=2)
    s.line("M100 52 Q106 46 112 52 M128 50 L140 54", sw=2.5)
    s.path("M100 68 Q108 78 116 68Z", "#c0283a", sw=FINE)
    s.path("M126 74 Q134 66 142 74", "none", sw=2.5)
    s.circ(134, 56, 3, INK, sw=0)
    s.path(poly([(88, 38), (94, 12), (146, 12), (152, 38)]), s.lin([(0, "#3a3a4a"), (1, "#0e0e16")]))
    s.path("M86 34h68v8h-68z", gold(s), sw=FINE)
    for side in (-1, 1):
        s.path(smooth([(120 + side * 32, 22), (120 + side * 64, 12), (120 + side * 66, 24, 0), (120 + side * 32, 30)]), "#1e1e2a")
    for x, y in ((30, 200), (50, 216), (196, 210), (214, 196)):
        s.circ(x, y, 8, "#ffd040", sw=FINE)
        s.path(f"M{x - 2.5} {y - 2.5}h5v5h-5z", "#8a5a10", sw=0)


@boss("boss085")
def silver_pixiu(s):
    s.ell(120, 234, 90, 5, INK, sw=0, op=0.35)
    scale = s.lin([(0, "#ffffff"), (0.45, "#b8c0d8"), (1, "#4a5070")], 0.2, 0, 0.4, 1)
    thick(s, "M190 150 Q224 130 218 96 Q214 80 222 72", "#8a90a8", 14)
    s.path(smooth(scallop(222, 68, 12, 12, 5, 0.3)), "#e8ecf4")
    for x in (166, 196):
        thick(s, f"M{x} 180 L{x + 4} 226", "#6a7090", 20)
    s.path(smooth([(140, 90), (170, 60), (210, 50, 0), (190, 80), (216, 84, 0), (184, 104), (160, 110)]), s.lin([(0, "#ffffff"), (1, "#8a90b0")]))
    s.path(smooth([(70, 130), (120, 104), (180, 112), (210, 150), (196, 196), (120, 204), (76, 190)]), scale)
    for x, y in ((120, 130), (146, 126), (172, 134), (132, 152), (160, 156), (186, 160), (108, 156), (146, 176), (174, 180)):
        s.path(f"M{x - 9} {y} Q{x} {y + 10} {x + 9} {y}", "none", sw=2, stroke="#6a7090")
    for x in (82, 120):
        thick(s, f"M{x} 186 L{x - 6} 226", "#a8b0c8", 22)
        for dx in (-10, -2, 6):
            s.path(poly([(x - 6 + dx - 3, 224), (x - 6 + dx - 6, 234), (x - 6 + dx + 3, 228)]), "#fff4d0", sw=1.5)
    mane = s.lin([(0, "#fff4d0"), (1, "#c8a050")])
    s.path(smooth(scallop(80, 110, 52, 50, 10, 0.22)), mane)
    head = smooth([(22, 112, 0), (30, 86), (56, 70), (92, 72), (112, 96), (106, 130), (76, 146), (40, 140)])
    s.path(head, scale)
    s.path(smooth([(74, 72), (84, 30), (96, 18, 0), (92, 48), (88, 76)]), gold(s))
    s.path(smooth([(24, 118, 0), (60, 122), (86, 134), (56, 146), (30, 134)]), "#2a0a20", sw=FINE)
    s.path(poly([(30, 122), (34, 130), (40, 123), (46, 131), (52, 124), (58, 132), (64, 126)]), "#ffffff", sw=1.2)
    s.circ(46, 138, 9, "#ffd040", sw=FINE)
    s.path("M43.5 135.5h5v5h-5z", "#8a5a10", sw=0)
    s.path(smooth([(50, 94, 0), (64, 86), (72, 96, 0), (60, 100)]), "#60e0ff", sw=FINE)
    s.circ(60, 94, 3, INK, sw=0)
    s.line("M46 84 Q60 78 74 86", sw=3)
    s.circ(26, 104, 4, INK, sw=0)
    for x, y in ((20, 60), (220, 40), (200, 210)):
        sparkle(s, x, y, 8)


@boss("boss086")
def sage_tree(s):
    bark = s.lin([(0, "#a8845a"), (0.5, "#6a4a2a"), (1, "#2a1a10")], 0, 0, 1, 0)
    for d in ("M100 200 Q60 212 24 226", "M140 200 Q180 212 216 226", "M110 210 Q100 222 84 228", "M130 210 Q140 222 156 228"):
        thick(s, d, "#5a3a20", 14)
    leaves = s.rad([(0, "#c8f0a0"), (0.6, "#5a9a4a"), (1, "#1e4a2a")], 0.4, 0.3, 0.8)
    for cx, cy, rx, ry in ((70, 70, 64, 48), (170, 70, 64, 48), (120, 46, 72, 44)):
        s.path(smooth(scallop(cx, cy, rx, ry, 9, 0.14)), leaves)
    for x, y in ((60, 50), (110, 30), (160, 44), (190, 80), (80, 90), (140, 76), (40, 80)):
        glow = s.rad([(0, "#fff8d0"), (1, "#ffb040")])
        s.circ(x, y, 7, glow, sw=FINE)
    s.path(smooth([(86, 236, 0), (94, 180), (84, 120), (70, 96), (100, 108), (120, 92), (140, 108), (170, 96), (156, 120), (146, 180), (154, 236, 0)]), bark)
    for d in ("M100 130 Q96 170 104 220", "M138 130 Q144 170 136 220", "M118 200 Q120 214 118 230"):
        s.line(d, stroke="#2a1a10")
    for r in (8, 14):
        s.ell(120, 206, r * 1.3, r * 0.7, "none", sw=1.8, stroke="#c8a070")
    s.path(smooth([(98, 136), (110, 130), (116, 138), (104, 142)]), "#2a1a10", sw=FINE)
    s.path(smooth([(124, 138), (130, 130), (142, 136), (136, 142)]), "#2a1a10", sw=FINE)
    s.line("M100 128 Q108 122 116 128 M124 128 Q132 122 140 128", sw=3, stroke="#f4ecd8")
    moss = s.lin([(0, "#c8e0a8"), (1, "#6a8a4a")])
    s.path(smooth([(104, 150), (136, 150), (134, 176), (126, 196, 0), (120, 178), (112, 196, 0), (106, 176)]), moss)
    s.path(smooth([(112, 156), (128, 156), (120, 162)]), "#2a1a10", sw=FINE)
    for x, y in ((40, 170), (200, 160), (20, 120)):
        sparkle(s, x, y, 7, "#fff8d0")
