"""The story's characters, full length in a 140 x 200 box standing on the
bottom edge, and their head-and-shoulders portraits. A portrait is the same
drawing seen close: a cropped view with lighter lines.
"""

from creatures import thick
from ink import FINE, INK, Pic, poly, smooth

SKIN, SKIN_S = "#f6d8bc", "#d8a888"
GOLD, GOLD_L, GOLD_S = "#e0b04a", "#ffe8a0", "#8a5a1a"


def face_eye(s, x, y, h=3.6, glint=True, lash=False):
    s.ell(x, y, h * 0.72, h, "#1e1a2a", sw=0)
    if glint:
        s.circ(x + h * 0.25, y - h * 0.35, h * 0.32, "#ffffff", sw=0)
    if lash:
        s.line(f"M{x - h} {y - h * 0.8} Q{x} {y - h * 1.5} {x + h} {y - h * 0.9}", sw=1.6)


def hero(s):
    robe = s.lin([(0, "#6ac0b8"), (0.45, "#2a7a80"), (1, "#12404a")], 0.2, 0, 0.4, 1)
    scarf = s.lin([(0, "#ff8a60"), (0.5, "#d8402a"), (1, "#8a1a14")])
    legs = "#2a2f5a"
    s.ell(70, 196, 46, 4.5, INK, sw=0, op=0.35)
    s.path(smooth([(60, 66), (40, 60), (16, 68), (4, 86, 0), (24, 80), (12, 100, 0), (36, 86), (58, 80)]), scarf)
    thick(s, "M58 78 L46 98 L52 114", "#1e5a62", 10)
    s.circ(52, 116, 6, SKIN)
    thick(s, "M62 128 L50 158 L42 180", legs, 14)
    s.path(smooth([(30, 184), (34, 174), (52, 176), (56, 196, 0), (28, 196, 0)]), "#4a3024")
    thick(s, "M78 128 L92 156 L98 178", legs, 15)
    s.path(smooth([(88, 176), (106, 174), (116, 188), (120, 196, 0), (86, 196, 0)]), "#4a3024")
    s.path(smooth([(54, 70), (84, 70), (92, 100), (98, 144, 0), (84, 138), (74, 150, 0), (62, 138), (42, 146, 0), (50, 100)]), robe)
    s.line("M70 86 L76 112 L80 146", stroke="#12404a")
    s.line("M56 128 Q70 134 88 128", stroke="#6ac0b8", op=0.8)
    s.path(poly([(60, 70), (70, 88), (80, 70)]), "#f4f0e8", sw=FINE)
    s.line("M58 72 L70 90 L82 72", sw=3, stroke=GOLD)
    s.path(smooth([(49, 104, 0), (91, 103, 0), (92, 114, 0), (48, 115, 0)]), s.lin([(0, GOLD_L), (1, GOLD_S)]))
    s.circ(72, 109, 5, "#d8402a", sw=FINE)
    s.line("M72 114 L66 134", sw=3, stroke="#d8402a")
    s.path("M66 70h10v-10h-10z", SKIN_S, sw=FINE)
    s.path(smooth([(58, 66), (72, 72), (86, 66), (86, 74), (72, 80), (56, 74)]), scarf)
    hero_head(s)
    sleeve = s.lin([(0, "#6ac0b8"), (1, "#1e5a62")])
    s.path(smooth([(76, 72), (90, 80), (100, 96), (92, 102), (78, 90)]), sleeve)
    thick(s, "M94 96 L106 88", SKIN, 6)
    blade = s.lin([(0, "#ffffff"), (0.5, "#c8d4e0"), (1, "#6a7a90")], 0, 0, 1, 0)
    s.path(poly([(105, 82), (131, 24), (137, 16), (136, 27), (112, 88)]), blade, sw=FINE + 0.5)
    s.line("M99 78 L117 94", sw=6)
    s.line("M99 78 L117 94", sw=3, stroke=GOLD)
    s.line("M106 90 L98 104", sw=6)
    s.line("M106 90 L98 104", sw=3, stroke="#5a2a1a")
    s.circ(97, 106, 3.5, GOLD, sw=1.5)
    s.line("M97 108 Q94 118 98 126", sw=2.5, stroke="#d8402a")
    s.circ(106, 88, 6, SKIN)


def hero_head(s):
    scarf = s.lin([(0, "#ff8a60"), (0.5, "#d8402a"), (1, "#8a1a14")])
    s.path(smooth([(62, 20), (46, 14), (32, 22, 0), (48, 24), (38, 36, 0), (60, 26)]), scarf)
    s.path(smooth([(58, 46), (60, 32), (74, 27), (86, 33), (89, 48), (85, 60), (74, 65), (62, 58)]), SKIN)
    s.path(smooth([(54, 52), (52, 32), (66, 20), (82, 20), (92, 32), (90, 42, 0), (84, 34), (80, 40, 0), (76, 32), (66, 34), (62, 50, 0)]), "#1e1a2a")
    s.circ(66, 17, 8, "#1e1a2a")
    s.line("M60 20 L72 14", sw=3, stroke="#d8402a")
    s.ell(61, 48, 3, 5, SKIN_S, sw=FINE)
    face_eye(s, 74, 46)
    face_eye(s, 84, 45)
    s.line("M70 39 L78 41 M82 40 L88 38", sw=2.2)
    s.line("M79 56 L84 55", sw=1.8)


def xiaohua(s):
    dress = s.lin([(0, "#ffe0e6"), (0.5, "#f0a0b0"), (1, "#b0506a")], 0.2, 0, 0.4, 1)
    hair = "#3a2420"
    glow = s.rad([(0, "#f8e8ff", 0.8), (0.6, "#d8c0f0", 0.3), (1, "#d8c0f0", 0)])
    s.circ(70, 110, 70, glow, sw=0)
    s.ell(70, 196, 36, 4, INK, sw=0, op=0.3)
    s.path(smooth([(50, 96), (44, 130), (40, 150), (52, 150), (54, 110)]), hair)
    s.path(smooth([(90, 96), (96, 130), (100, 150), (88, 150), (86, 110)]), hair)
    s.path("M58 178h10v14h-10zM74 178h10v14h-10z", "#f4f0e8")
    s.ell(62, 194, 8, 3.5, "#d8402a", sw=FINE)
    s.ell(80, 194, 8, 3.5, "#d8402a", sw=FINE)
    s.path(smooth([(56, 92), (84, 92), (92, 130), (104, 180, 0), (70, 186), (36, 180, 0), (48, 130)]), dress)
    for x in (52, 70, 88):
        s.line(f"M{x} 140 Q{x + (x - 70) * 0.2} 162 {x + (x - 70) * 0.5} 182", sw=2, stroke="#b0506a", op=0.7)
    s.path(smooth([(46, 118, 0), (94, 118, 0), (95, 126, 0), (45, 126, 0)]), "#5ab0a8")
    s.path(poly([(62, 92), (70, 104), (78, 92)]), "#f4f0e8", sw=FINE)
    for side in (-1, 1):
        sx = 70 + side * 14
        s.path(smooth([(sx, 96), (sx + side * 14, 112), (70 + side * 6, 124), (70 + side * 2, 114)]), dress)
    s.circ(70, 118, 6, SKIN)
    s.line("M70 114 L70 96", sw=2, stroke="#4a8a3a")
    for k in range(5):
        import math

        a = math.radians(k * 72 - 90)
        s.circ(70 + math.cos(a) * 4.5, 92 + math.sin(a) * 4.5, 3.6, "#ffffff", sw=1.2)
    s.circ(70, 92, 2.2, "#ffd040", sw=0)
    s.path("M65 92h10v-8h-10z", SKIN_S, sw=FINE)
    xiaohua_head(s)


def xiaohua_head(s):
    hair = "#3a2420"
    s.path(smooth([(52, 66), (54, 50), (70, 44), (86, 50), (88, 66), (82, 80), (70, 86), (58, 80)]), SKIN)
    s.path(smooth([(50, 70), (50, 48), (62, 38), (80, 38), (92, 50), (90, 70), (84, 56, 0), (74, 58), (64, 54, 0), (56, 60)]), hair)
    for side in (-1, 1):
        bx = 70 + side * 22
        s.circ(bx, 44, 10, hair)
        s.circ(bx + side * 2, 38, 5, "#ffffff", sw=1.2)
        s.circ(bx + side * 2, 38, 2, "#d8402a", sw=0)
    face_eye(s, 63, 68, 4, lash=True)
    face_eye(s, 78, 68, 4, lash=True)
    s.ell(58, 76, 4, 2.4, "#ff9aa8", sw=0)
    s.ell(84, 76, 4, 2.4, "#ff9aa8", sw=0)
    s.path("M67 78 Q70 81 73 78", "none", sw=1.6)


def zjie(s):
    robe = s.lin([(0, "#e07a7a"), (0.45, "#a83a4a"), (1, "#5a1a2a")], 0.2, 0, 0.4, 1)
    hair = "#1a1420"
    s.ell(70, 196, 40, 4.5, INK, sw=0, op=0.35)
    s.path(smooth([(80, 22), (104, 24), (112, 50), (104, 92), (96, 120, 0), (94, 80), (92, 40)]), hair)
    s.path(smooth([(50, 64), (88, 64), (96, 100), (104, 150), (110, 192, 0), (70, 188), (30, 192, 0), (38, 150), (46, 100)]), robe)
    s.path(poly([(62, 114), (80, 114), (94, 192), (48, 192)]), s.lin([(0, "#3a3a6a"), (1, "#1a1a38")]))
    s.line("M48 192 L62 114 M94 192 L80 114", sw=3, stroke=GOLD)
    s.line("M52 170 Q71 176 90 170", sw=2, stroke=GOLD, op=0.7)
    s.path(poly([(56, 64), (70, 90), (84, 64)]), "#f4f0e8", sw=FINE)
    s.line("M54 66 L70 94 L86 66", sw=3.5, stroke=GOLD)
    s.path(smooth([(46, 104, 0), (94, 104, 0), (95, 116, 0), (45, 116, 0)]), s.lin([(0, GOLD_L), (1, GOLD_S)]))
    s.line("M58 116 L54 140 M62 116 L62 136", sw=2.5, stroke=GOLD)
    s.path(smooth([(86, 70), (102, 86), (104, 108), (92, 112), (88, 96)]), robe)
    s.circ(94, 110, 6, SKIN)
    s.path(smooth([(54, 70), (38, 88), (28, 104), (40, 110), (56, 92)]), robe)
    paper = s.lin([(0, "#fffaf0"), (1, "#d8c8a0")])
    s.path("M14 96h22v24h-22z", paper)
    s.path("M12 92h26v6h-26zM12 118h26v6h-26z", "#8a3a2a")
    s.line("M18 104 L32 104 M18 110 L28 110", sw=1.5, stroke="#8a6a4a")
    s.circ(34, 108, 6, SKIN)
    s.path("M64 64h12v-10h-12z", SKIN_S, sw=FINE)
    zjie_head(s)


def zjie_head(s):
    hair = "#1a1420"
    s.path(smooth([(54, 36), (58, 22), (72, 18), (84, 24), (86, 40), (80, 52), (70, 58), (58, 50)]), SKIN)
    s.path(smooth([(50, 44), (50, 20), (66, 8), (84, 10), (92, 24), (88, 44), (84, 28, 0), (70, 26), (58, 30), (56, 46, 0)]), hair)
    s.path(smooth([(78, 8), (86, 0), (96, 6), (90, 14)]), hair)
    s.line("M76 10 L104 2", sw=2.5, stroke=GOLD)
    s.circ(104, 2, 3.5, "#d8402a", sw=1.2)
    s.path(smooth([(80, 12), (86, 6, 0), (88, 14)]), GOLD, sw=1.2)
    face_eye(s, 60, 38, 3.4, lash=True)
    face_eye(s, 72, 37, 3.4, lash=True)
    s.line("M55 31 L64 30 M68 29 L76 30", sw=2)
    s.path("M61 48 Q66 51 70 47 Q66 49 61 48Z", "#c0283a", sw=1.4)


def stranger(s):
    cloak = s.lin([(0, "#5a5070"), (0.4, "#2a2438"), (1, "#0e0a16")], 0.2, 0, 0.4, 1)
    s.ell(70, 196, 44, 4.5, INK, sw=0, op=0.4)
    smoke = s.lin([(0, "#e8d0ff"), (1, "#6a3a8a")])
    s.path(smooth([(20, 150), (10, 120), (24, 90), (14, 66, 0), (34, 86), (30, 118), (38, 146)]), smoke, sw=FINE, op=0.6)
    body = smooth([(52, 42), (88, 42), (98, 90), (110, 150), (122, 194, 0), (104, 184), (92, 196, 0), (80, 184), (66, 196, 0), (54, 184), (40, 196, 0), (22, 190, 0), (36, 150), (42, 90)])
    s.path(body, cloak)
    s.path(smooth([(70, 60), (80, 100), (86, 190, 0), (74, 184), (66, 100)]), "#6a3a8a", sw=FINE)
    s.line("M48 120 Q70 128 96 120", stroke="#5a5070", op=0.7)
    s.path(smooth([(52, 70), (36, 92), (24, 100), (30, 110), (50, 98)]), cloak)
    s.circ(24, 98, 6, "#d8d0e0")
    orb = s.rad([(0, "#ffffff"), (0.5, "#c890ff"), (1, "#5a2a8a", 0.2)])
    s.circ(18, 84, 11, orb, sw=FINE)
    s.circ(70, 74, 8, s.lin([(0, GOLD_L), (1, GOLD_S)]))
    s.ell(70, 74, 4.5, 2.6, "#1a1420", sw=0)
    s.circ(70, 74, 1.6, "#c890ff", sw=0)
    stranger_head(s)


def stranger_head(s):
    cloak = s.lin([(0, "#5a5070"), (0.4, "#2a2438"), (1, "#0e0a16")], 0.2, 0, 0.4, 1)
    hood = smooth([(46, 60), (46, 30), (60, 10), (76, 4, 0), (82, 16), (94, 30), (96, 62), (70, 70)])
    s.path(hood, cloak)
    s.path(smooth([(54, 56), (54, 36), (68, 24), (84, 30), (88, 54), (70, 62)]), "#07050c", sw=FINE)
    s.path(smooth([(56, 34), (70, 26), (82, 32), (80, 44), (64, 48), (56, 44)]), "#e8e4ec", sw=FINE)
    for x in (63, 75):
        s.path(smooth([(x - 4, 38, 0), (x, 35), (x + 4, 38, 0), (x, 40)]), "#c890ff", sw=0)
    s.line("M58 46 Q70 52 82 44", sw=1.6, stroke="#c890ff", op=0.8)


PEOPLE = {"hero": hero, "xiaohua": xiaohua, "zjie": zjie, "stranger": stranger}



def bust(s, robe, collar, trim):
    """Shoulders filling the bottom of a portrait box."""
    s.path(smooth([(4, 158, 0), (10, 132), (40, 112), (80, 106), (120, 112), (150, 132), (156, 158, 0)]), robe)
    s.path(poly([(62, 108), (80, 146), (98, 108)]), collar, sw=FINE)
    s.line("M58 110 L80 152 L102 110", sw=5, stroke=trim)
    s.path("M70 112h20v-16h-20z", SKIN_S, sw=FINE)


def hero_bust(s):
    bust(s, s.lin([(0, "#6ac0b8"), (0.5, "#2a7a80"), (1, "#12404a")]), "#f4f0e8", GOLD)
    s.path(smooth([(52, 112), (80, 122), (108, 112), (112, 124), (80, 136), (48, 124)]), s.lin([(0, "#ff8a60"), (1, "#8a1a14")]))
    s.line("M132 152 L150 100", sw=9)
    s.line("M132 152 L150 100", sw=4, stroke="#5a2a1a")
    s.line("M136 112 L154 120", sw=6)
    s.line("M136 112 L154 120", sw=3, stroke=GOLD)


def xiaohua_bust(s):
    bust(s, s.lin([(0, "#ffe0e6"), (0.5, "#f0a0b0"), (1, "#b0506a")]), "#f4f0e8", "#5ab0a8")
    s.circ(80, 150, 7, "#ffffff", sw=FINE)
    s.circ(80, 150, 3, "#ffd040", sw=0)


def zjie_bust(s):
    s.path(smooth([(104, 30), (134, 40), (146, 90), (142, 150, 0), (128, 110), (118, 60)]), "#1a1420")
    bust(s, s.lin([(0, "#e07a7a"), (0.5, "#a83a4a"), (1, "#5a1a2a")]), "#f4f0e8", GOLD)


def stranger_bust(s):
    s.path(smooth([(2, 158, 0), (8, 124), (40, 100), (80, 96), (120, 100), (152, 124), (158, 158, 0)]), s.lin([(0, "#5a5070"), (0.5, "#2a2438"), (1, "#0e0a16")]))
    s.path(smooth([(72, 110), (88, 110), (92, 158, 0), (68, 158, 0)]), "#6a3a8a", sw=FINE)
    s.circ(80, 128, 12, s.lin([(0, GOLD_L), (1, GOLD_S)]))
    s.ell(80, 128, 7, 4, "#1a1420", sw=0)
    s.circ(80, 128, 2.5, "#c890ff", sw=0)


# each portrait: shoulders, head drawing, the head's centre in the figure, scale
PORTRAITS = {
    "hero": (hero_bust, hero_head, (68, 40), 2.0),
    "xiaohua": (xiaohua_bust, xiaohua_head, (70, 62), 1.9),
    "zjie": (zjie_bust, zjie_head, (72, 30), 1.8),
    "stranger": (stranger_bust, stranger_head, (70, 34), 1.8),
}


def full(name):
    pic = Pic(140, 200)
    PEOPLE[name](pic)
    return pic.svg()


def portrait(name):
    shoulders, head, (cx, cy), k = PORTRAITS[name]
    pic = Pic(160, 160)
    shoulders(pic)
    pic.add(f'<g transform="translate({80 - cx * k:.1f},{64 - cy * k:.1f}) scale({k})">')
    pic.k = 1.0 / k
    head(pic)
    pic.add("</g>")
    return pic.svg()
