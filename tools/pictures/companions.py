"""Assist companion icons: twelve small beasts' heads, 64 x 64.

The last of each row of four (813, 823, 833) joins the gifts of the other
three, and wears a halo and a burst of light for it.
"""

from svgkit import (Svg, INK, GOLD, GOLD_LIGHT, GOLD_DARK, CINNABAR, CINNABAR_LIGHT, CINNABAR_DARK, JADE,
                    JADE_LIGHT, JADE_DARK, TEAL, TEAL_LIGHT, PAPER, star_points)
from equipment import gem, highlight, rays


def fur(s, light, base, dark):
    return s.radial([(0, light), (0.6, base), (1, dark)], 0.45, 0.35, 0.75)


def eye(s, x, y, r, iris, slit=False, angle=0):
    s.begin("rotate(%d %.1f %.1f)" % (angle, x, y) if angle else None)
    s.ellipse(x, y, r, r * 0.8, "#ffffff", sw=1.6)
    if slit:
        s.ellipse(x, y, r * 0.65, r * 0.75, iris, stroke=None)
        s.ellipse(x, y, r * 0.18, r * 0.6, INK, stroke=None)
    else:
        s.circle(x, y, r * 0.6, iris, stroke=None)
        s.circle(x, y, r * 0.32, INK, stroke=None)
    s.circle(x - r * 0.25, y - r * 0.3, r * 0.2, "#ffffff", stroke=None)
    s.end()


def blush(s, x, y):
    s.ellipse(x, y, 3.2, 2, "#f48c8c", stroke=None, opacity=0.6)


def halo(s):
    rays(s, 32, 32, 20, 32)
    s.circle(32, 30, 25, None, stroke=GOLD_LIGHT, sw=2.5, opacity=0.9)


def wolf(s):
    f = fur(s, "#e0e8f0", "#8a98ac", "#4a566a")
    for _ in s.both_sides():
        s.path("M12 26 L14 4 L28 16 Z", f)
        s.path("M15 20 L16 9 L23 16 Z", "#e8b0b0", stroke=None)
        s.path("M12 34 L4 40 L12 42 L6 48 L16 46", f, sw=2)
    s.path("M12 32 C12 18 22 13 32 13 C42 13 52 18 52 32 C52 40 48 46 42 50 L36 58 H28 L22 50 C16 46 12 40 12 32 Z",
           f)
    s.path("M23 40 C23 34 41 34 41 40 C41 48 37 57 32 57 C27 57 23 48 23 40 Z", "#eef2f6", sw=2)
    s.ellipse(32, 42, 4.5, 3.2, INK, stroke=None)
    s.path("M32 45 V50 M27 51 Q32 54 37 51", None, stroke=INK, sw=1.8)
    eye(s, 23, 29, 4.6, "#f0c040", angle=15)
    eye(s, 41, 29, 4.6, "#f0c040", angle=-15)
    s.path("M18 23 L27 26 M46 23 L37 26", None, stroke=INK, sw=2.5)


def tortoise(s):
    s.path("M24 48 C20 56 14 58 10 56 C12 52 16 50 20 46 Z M40 48 C44 56 50 58 54 56 C52 52 48 50 44 46 Z",
           fur(s, "#c8d8a0", "#7a9a5a", "#3e5a2e"))
    s.path("M4 44 C4 24 16 12 32 12 C48 12 60 24 60 44 C50 48 14 48 4 44 Z", fur(s, "#7ab0a0", "#2e5a52", "#14302a"))
    for d in ("M22 16 L18 30 L32 36 L46 30 L42 16", "M18 30 L6 38 M46 30 L58 38 M32 36 V46"):
        s.path(d, None, stroke="#a8d0b0", sw=2)
    s.path("M4 44 C14 48 50 48 60 44", None, stroke=GOLD, sw=3)
    s.circle(32, 48, 11, fur(s, "#e0ecc0", "#8aaa6a", "#4a6a3a"))
    eye(s, 27.5, 47, 3.4, "#4a3a20")
    eye(s, 36.5, 47, 3.4, "#4a3a20")
    s.path("M29 54 Q32 56 35 54", None, stroke=INK, sw=1.6)


def wood_spirit(s):
    for a, c in ((-35, JADE_DARK), (35, JADE_DARK), (0, JADE)):
        s.begin("rotate(%d 32 22)" % a)
        s.path("M32 22 C24 16 24 6 32 0 C40 6 40 16 32 22 Z", s.linear([(0, JADE_LIGHT), (1, c)]), sw=2)
        s.path("M32 20 V4", None, stroke=JADE_DARK, sw=1.4)
        s.end()
    s.path("M12 44 C6 42 4 36 8 32 M52 44 C58 42 60 36 56 32", None, stroke="#7a5a3a", sw=3)
    s.circle(32, 40, 19, fur(s, "#e8ffd8", "#8ad080", "#3a8a4a"))
    eye(s, 25, 38, 5, "#3a2a1a")
    eye(s, 39, 38, 5, "#3a2a1a")
    blush(s, 20, 46)
    blush(s, 44, 46)
    s.path("M29 47 Q32 50 35 47", None, stroke=INK, sw=1.8)
    s.circle(45, 26, 2.5, GOLD_LIGHT, stroke=None)


def qilin(s):
    halo(s)
    flame = s.linear([(0, GOLD_LIGHT), (1, CINNABAR)])
    for _ in s.both_sides():
        s.path("M14 28 C6 26 2 32 4 40 C8 36 10 38 10 42 C6 44 6 50 10 54 C12 48 16 48 18 50 Z", flame)
        s.path("M24 16 C20 10 20 4 24 0 M22 8 L16 6 M22 12 L15 13", None, stroke=INK, sw=5)
        s.path("M24 16 C20 10 20 4 24 0 M22 8 L16 6 M22 12 L15 13", None, stroke=GOLD_LIGHT, sw=2.5)
    s.path("M14 32 C14 18 22 14 32 14 C42 14 50 18 50 32 C50 42 46 48 40 52 H24 C18 48 14 42 14 32 Z",
           fur(s, "#e8fff0", JADE, JADE_DARK))
    for x, y in ((24, 20), (32, 18), (40, 20)):
        s.path("M%d %d q4 4 8 0" % (x - 4, y), None, stroke=JADE_LIGHT, sw=1.5)
    s.path("M20 40 C20 36 44 36 44 40 C44 48 40 54 32 54 C24 54 20 48 20 40 Z", fur(s, "#fff4d0", GOLD, GOLD_DARK),
           sw=2)
    s.ellipse(27, 42, 2.4, 1.8, INK, stroke=None)
    s.ellipse(37, 42, 2.4, 1.8, INK, stroke=None)
    s.path("M26 49 Q32 52 38 49", None, stroke=INK, sw=1.8)
    eye(s, 24, 30, 4.4, CINNABAR, angle=12)
    eye(s, 40, 30, 4.4, CINNABAR, angle=-12)
    gem(s, 32, 22, 3, 1)


def fox(s):
    f = fur(s, "#ffffff", "#f0ece4", "#b8b0a0")
    for _ in s.both_sides():
        s.path("M10 30 L8 2 L28 18 Z", f)
        s.path("M13 24 L12 9 L23 18 Z", "#f4b0b8", stroke=None)
    s.path("M8 30 C8 20 20 15 32 15 C44 15 56 20 56 30 C56 38 46 44 40 50 L32 60 L24 50 C18 44 8 38 8 30 Z", f)
    s.path("M32 18 C28 22 30 28 32 30 C34 28 36 22 32 18 Z", CINNABAR, sw=1.5)  # the mark on the brow
    s.ellipse(32, 55, 3.5, 2.6, INK, stroke=None)
    eye(s, 22, 34, 4.2, "#e08a30", slit=True, angle=20)
    eye(s, 42, 34, 4.2, "#e08a30", slit=True, angle=-20)
    s.path("M14 40 C18 42 20 44 22 48 M50 40 C46 42 44 44 42 48", None, stroke=CINNABAR_LIGHT, sw=2)


def falcon(s):
    f = fur(s, "#ffb890", CINNABAR_LIGHT, CINNABAR_DARK)
    s.path("M50 10 C58 18 60 32 56 44 C52 56 40 60 30 58 C34 52 34 48 30 44 L14 40 C18 20 32 6 50 10 Z", f)
    s.path("M50 10 C54 6 58 6 60 8 C56 10 54 12 54 14 Z M56 20 C60 18 62 20 62 22 C60 22 58 24 58 26 Z", f, sw=2)
    s.path("M22 26 C14 24 6 28 4 36 C8 34 12 34 14 36 C16 32 20 30 24 30 Z", s.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)]))
    s.path("M4 36 C8 40 12 40 14 36", None, stroke=INK, sw=2)
    s.path("M30 36 C30 44 34 50 40 54", None, stroke=INK, sw=4)  # the dark cheek stripe
    s.circle(32, 28, 6.5, GOLD_LIGHT, sw=2)
    s.circle(32, 28, 3.6, INK, stroke=None)
    s.circle(31, 26.8, 1.2, "#ffffff", stroke=None)
    s.path("M24 21 L38 22", None, stroke=INK, sw=2.5)
    for y in (40, 47):
        s.path("M%d %d q4 3 8 0" % (42, y), None, stroke=CINNABAR_DARK, sw=1.6)


def panther(s):
    f = fur(s, "#8a7aa8", "#3a2e52", "#140e22")
    for x in (14, 50):
        s.circle(x, 17, 8, f)
        s.circle(x, 17, 4, "#6a4a8a", stroke=None)
    s.path("M8 34 C8 20 20 12 32 12 C44 12 56 20 56 34 C56 46 46 56 32 56 C18 56 8 46 8 34 Z", f)
    s.path("M22 42 C22 38 42 38 42 42 C42 50 38 54 32 54 C26 54 22 50 22 42 Z", "#4a3e64", sw=2)
    s.path("M28 42 H36 L32 46 Z", "#e08ab0", sw=1.5)
    s.path("M32 46 V49 M28 51 Q32 53 36 51", None, stroke=INK, sw=1.6)
    for m in (1, -1):
        s.path("M%d 46 L%d 44 M%d 50 L%d 51" % (32 + m * 12, 32 + m * 26, 32 + m * 12, 32 + m * 25), None,
               stroke="#c8b8e8", sw=1.4)
    eye(s, 23, 32, 5, "#f0e040", slit=True, angle=15)
    eye(s, 41, 32, 5, "#f0e040", slit=True, angle=-15)
    for x, y in ((20, 22), (44, 22), (32, 20)):
        s.circle(x, y, 2, "#140e22", stroke=None)


def baize(s):
    halo(s)
    for _ in s.both_sides():
        s.path("M22 18 C14 16 6 8 8 2 C12 8 18 10 26 12 Z", s.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)]))
        s.path("M12 26 C4 28 2 36 6 42 C8 38 12 38 14 40 C10 44 12 50 16 52 C18 46 20 44 22 44 Z",
               s.linear([(0, TEAL_LIGHT), (1, TEAL)]))
    s.path("M14 30 C14 18 22 12 32 12 C42 12 50 18 50 30 C50 40 44 46 40 48 H24 C20 46 14 40 14 30 Z",
           fur(s, "#ffffff", "#eef0f0", "#a8b0b8"))
    s.path("M22 44 C24 52 28 60 32 62 C36 60 40 52 42 44 Z", fur(s, "#ffffff", "#e0e4e8", "#98a0a8"), sw=2)
    s.ellipse(32, 21, 2.5, 4.2, s.linear([(0, "#ffffff"), (1, CINNABAR)]), sw=1.5)  # the third eye
    eye(s, 24, 30, 4.2, TEAL, angle=10)
    eye(s, 40, 30, 4.2, TEAL, angle=-10)
    s.ellipse(32, 40, 3.5, 2.4, INK, stroke=None)
    s.path("M26 46 Q32 48 38 46", None, stroke=INK, sw=1.6)


def dream_sprite(s):
    s.path("M32 12 C46 12 52 24 52 36 C52 44 50 52 54 58 C48 58 46 54 42 56 C40 60 36 60 32 56 C28 60 24 60 22 56 "
           "C18 54 16 58 10 58 C14 52 12 44 12 36 C12 24 18 12 32 12 Z",
           s.radial([(0, "#ffffff"), (0.5, "#d8c8ff"), (1, "#8a6ad0")], 0.45, 0.35, 0.75))
    s.path("M14 24 C18 8 40 2 52 14 C46 14 40 16 38 20 C30 16 20 18 14 24 Z", s.linear([(0, "#6a5ad0"), (1, "#2a2a7a")]))
    s.circle(54, 14, 4, GOLD_LIGHT, sw=1.8)
    for x in (24, 40):  # sleepy eyes
        s.path("M%d 34 Q%d 38 %d 34" % (x - 5, x, x + 5), None, stroke=INK, sw=2.4)
    blush(s, 19, 40)
    blush(s, 45, 40)
    s.path("M30 44 Q32 46 34 44", None, stroke=INK, sw=1.6)
    s.path("M36 22 A5 5 0 1 0 42 28 A4 4 0 1 1 36 22 Z", GOLD_LIGHT, sw=1.4)


def fire_crow(s):
    for k, x in enumerate((20, 32, 44)):  # the burning crest
        s.path("M%d 20 C%d 12 %d 6 %d 0 C%d 6 %d 14 %d 20 Z" % (x - 6, x - 6, x - 2, x, x + 4, x + 6, x + 6),
               s.linear([(0, GOLD_LIGHT), (1, CINNABAR)]), sw=2)
    s.circle(32, 36, 22, fur(s, "#5a5a7a", "#22223a", "#0a0a14"))
    s.path("M26 40 L32 56 L38 40 Z", s.linear([(0, GOLD_LIGHT), (1, "#c86a1a")]))
    s.path("M26 40 H38", None, stroke=INK, sw=1.6)
    eye(s, 24, 32, 5, CINNABAR)
    eye(s, 40, 32, 5, CINNABAR)
    s.path("M17 26 L28 29 M47 26 L36 29", None, stroke=CINNABAR_LIGHT, sw=2.5)


def thunder_beast(s):
    bolt = s.linear([(0, "#ffffff"), (1, GOLD)])
    for _ in s.both_sides():
        s.path("M20 18 L12 8 L18 8 L10 0 L24 10 L18 10 L24 16 Z", bolt, sw=1.8)
        s.path("M10 32 L2 30 L8 36 L2 40 L10 42 L4 48 L14 46", fur(s, "#c8e0ff", "#4a78c8", "#1c3a7a"), sw=2)
    s.path("M10 34 C10 20 20 14 32 14 C44 14 54 20 54 34 C54 46 44 56 32 56 C20 56 10 46 10 34 Z",
           fur(s, "#c8e0ff", "#4a78c8", "#1c3a7a"))
    s.path("M18 44 C22 50 42 50 46 44 C44 54 20 54 18 44 Z", INK)
    s.path("M22 46 L24 50 L26 46 M38 46 L40 50 L42 46", "#ffffff", sw=1.2)
    eye(s, 23, 32, 5.2, "#80f0ff")
    eye(s, 41, 32, 5.2, "#80f0ff")
    s.path("M30 20 L34 20 L31 27 L35 27 L29 36 L31 29 L28 29 Z", bolt, sw=1.4)


def phoenix(s):
    halo(s)
    for k, (dx, h) in enumerate(((-10, 16), (0, 22), (10, 16))):  # crest plumes
        x = 34 + dx
        s.path("M%d 20 C%d %d %d %d %d %d" % (x, x - 4, 20 - h * 0.6, x + 6, 20 - h, x + 10, 20 - h), None,
               stroke=INK, sw=5)
        s.path("M%d 20 C%d %d %d %d %d %d" % (x, x - 4, 20 - h * 0.6, x + 6, 20 - h, x + 10, 20 - h), None,
               stroke=GOLD_LIGHT, sw=2.5)
        s.circle(x + 10, 20 - h, 3, CINNABAR, sw=1.5)
    s.path("M16 40 C14 26 22 16 34 16 C46 16 54 26 52 38 C50 50 40 58 28 60 C30 54 28 50 24 48 C18 46 16 44 16 40 Z",
           fur(s, "#fff0c0", CINNABAR_LIGHT, CINNABAR_DARK))
    s.path("M18 34 C10 34 4 38 2 44 C8 42 12 42 16 44 Z", s.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)]))
    for y in (44, 50):
        s.path("M34 %d q6 4 12 -2" % y, None, stroke=GOLD_LIGHT, sw=1.8)
    s.begin("rotate(-12 30 32)")
    s.ellipse(30, 32, 6, 3.8, "#ffffff", sw=1.6)
    s.circle(31, 32, 2.6, INK, stroke=None)
    s.end()
    s.path("M22 27 C28 24 36 25 40 29", None, stroke=GOLD_LIGHT, sw=2)


COMPANIONS = {810: wolf, 811: tortoise, 812: wood_spirit, 813: qilin, 820: fox, 821: falcon, 822: panther,
              823: baize, 830: dream_sprite, 831: fire_crow, 832: thunder_beast, 833: phoenix}


def draw(item_id):
    s = Svg(64, 64)
    COMPANIONS[item_id](s)
    return s
