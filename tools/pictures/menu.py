"""Main-menu, skill and app icons (64 x 64)."""

from svgkit import (Svg, INK, GOLD, GOLD_LIGHT, GOLD_DARK, CINNABAR, CINNABAR_LIGHT, CINNABAR_DARK, JADE,
                    JADE_LIGHT, JADE_DARK, TEAL, TEAL_LIGHT, PAPER, PAPER_DARK, INDIGO, NIGHT, DUSK,
                    ring_points, star_points)
from equipment import gem, highlight, rays, rivets
from props import ball, vgrad, glyph, AMBER, RED, GREEN, BLUE, VIOLET, AQUA


def paper(s):
    return s.linear([(0, "#fbf3dc"), (1, PAPER_DARK)])


def gold(s):
    return s.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)])


def wood(s):
    return s.linear([(0, "#c99462"), (0.5, "#9a6538"), (1, "#5e3a1e")])


# -- main menu ----------------------------------------------------------------

def world(s):
    s.path("M6 14 L22 8 L42 14 L58 8 V50 L42 56 L22 50 L6 56 Z", paper(s))
    s.path("M22 8 V50 M42 14 V56", None, stroke=PAPER_DARK, sw=2)
    s.path("M12 46 C18 36 26 44 30 34 C34 24 44 30 46 22", None, stroke=TEAL, sw=3)
    for x, y in ((12, 46), (30, 34)):
        s.circle(x, y, 2.5, GOLD, sw=1.5)
    s.path("M46 24 C40 16 40 8 46 6 C52 8 52 16 46 24 Z", vgrad(s, RED))
    s.circle(46, 12, 2.5, PAPER, stroke=None)


def player(s):
    s.path("M10 60 C10 46 20 40 32 40 C44 40 54 46 54 60 Z", vgrad(s, AQUA))
    s.path("M26 40 L32 52 L38 40", None, stroke=GOLD, sw=3)
    s.circle(32, 26, 13, s.radial([(0, "#fff4e4"), (1, "#e8b890")], 0.4, 0.35, 0.8))
    s.path("M19 25 C19 14 26 10 32 10 C38 10 45 14 45 25 C42 20 36 18 32 18 C28 18 22 20 19 25 Z", INK, stroke=None)
    s.circle(32, 8, 5, INK, stroke=None)
    s.rect(28, 5, 8, 3, GOLD, sw=1.2)
    for x in (27, 37):
        s.circle(x, 27, 1.6, INK, stroke=None)


def bag(s):
    s.path("M20 22 C10 30 8 44 12 52 C16 58 48 58 52 52 C56 44 54 30 44 22 Z",
           s.radial([(0, "#e6b480"), (0.6, "#b07040"), (1, "#6a3e1e")], 0.4, 0.3, 0.8))
    s.path("M22 22 C18 16 18 10 24 8 C28 12 36 12 40 8 C46 10 46 16 42 22 Z", s.linear([(0, "#d49a62"), (1, "#8a5430")]))
    s.path("M18 22 C26 26 38 26 46 22", None, stroke=GOLD, sw=3.5)
    s.path("M36 25 C40 32 42 36 38 40", None, stroke=GOLD, sw=2.5)
    s.circle(38, 41, 3, CINNABAR, sw=1.5)
    highlight(s, "M16 38 C17 32 20 28 24 26 C21 32 20 38 20 46 Z", 0.35)


def skill(s):
    rays(s, 32, 18, 8, 17, 8)
    s.poly(star_points(32, 18, 9, 4), gold(s), sw=1.8)
    s.path("M6 36 C16 32 26 34 32 40 C38 34 48 32 58 36 V58 C48 54 38 56 32 60 C26 56 16 54 6 58 Z",
           vgrad(s, BLUE))
    s.path("M10 38 C18 36 26 38 30 42 V56 C26 53 18 52 10 54 Z", paper(s), sw=1.6)
    s.path("M54 38 C46 36 38 38 34 42 V56 C38 53 46 52 54 54 Z", paper(s), sw=1.6)
    for y in (44, 48):
        s.path("M14 %d C18 %d 22 %d 26 %d" % (y, y - 1, y - 1, y + 1), None, stroke=TEAL, sw=1.5)
        s.path("M50 %d C46 %d 42 %d 38 %d" % (y, y - 1, y - 1, y + 1), None, stroke=TEAL, sw=1.5)


def task(s):
    s.rect(12, 8, 40, 50, paper(s), rx=3)
    s.rect(22, 4, 20, 8, gold(s), rx=2)
    for i, y in enumerate((22, 34, 46)):
        s.rect(17, y - 4, 8, 8, "#ffffff", sw=1.8, rx=1.5)
        if i < 2:
            s.path("M18 %d L21 %d L27 %d" % (y, y + 3, y - 5), None, stroke=CINNABAR, sw=3)
        s.path("M30 %d H46" % y, None, stroke="#8a7a5a", sw=2.5)


def make(s):
    for p in ((48, 10), (54, 18), (40, 8)):
        s.poly(star_points(p[0], p[1], 4.5, 1.3, 4), GOLD_LIGHT, stroke=None)
    s.path("M8 30 H50 C50 36 44 38 40 38 V44 H48 V52 H16 V44 H24 V38 C16 38 8 36 8 30 Z",
           vgrad(s, ("#b4c2d6", "#6c7c96", "#3b455e")))
    highlight(s, "M11 32 H46 V34 H12 Z", 0.5)
    s.begin("rotate(-35 34 20)")
    s.rect(32, 12, 4, 26, wood(s), sw=2)
    s.rect(22, 6, 24, 10, s.linear([(0, "#e0e6ee"), (1, "#6c7c96")]), rx=2)
    s.end()
    s.path("M12 56 H52", None, stroke=INK, sw=2.5)


def home(s):
    s.rect(14, 30, 36, 26, s.linear([(0, PAPER), (1, PAPER_DARK)]))
    s.path("M4 32 C12 30 18 24 22 14 H42 C46 24 52 30 60 32 C52 34 44 32 40 30 H24 C20 32 12 34 4 32 Z",
           vgrad(s, ("#5c6e9c", "#34406a", "#1b2340")))
    s.path("M22 14 H42", None, stroke=GOLD, sw=3)
    s.rect(27, 40, 10, 16, wood(s))
    s.rect(40, 36, 6, 6, GOLD_LIGHT, sw=1.8)
    s.path("M18 32 V38", None, stroke=INK, sw=2)
    s.ellipse(18, 42, 3.5, 4.5, vgrad(s, RED), sw=1.8)


def adenemy(s):  # the dungeons: a gate cut in a cliff, eyes inside
    s.path("M4 58 L10 26 L22 10 L42 8 L56 22 L60 58 Z", vgrad(s, ("#8a8ea8", "#4e5270", "#262a40")))
    s.path("M18 58 V38 C18 28 24 22 32 22 C40 22 46 28 46 38 V58 Z", NIGHT)
    s.path("M18 38 C18 28 24 22 32 22 C40 22 46 28 46 38", None, stroke=GOLD, sw=3)
    for x in (27, 37):
        s.path("M%d 40 L%d 37 L%d 40 Z" % (x - 3, x, x + 3), CINNABAR_LIGHT, stroke=None)
    highlight(s, "M10 28 L22 12 L24 14 L14 30 Z", 0.3)


def adxenemy(s):  # the ladder: steps up to the stars
    for i in range(5):
        x = 8 + i * 9
        y = 54 - i * 9
        s.rect(x, y, 14, 58 - y, vgrad(s, ("#9cc8f4", "#3f74c4", "#1f3b78")) if i % 2 else
               vgrad(s, ("#c8d8f0", "#6c88c0", "#34406a")), sw=2)
    s.poly(star_points(52, 12, 9, 3.8), gold(s), sw=1.8)
    s.poly(star_points(38, 8, 4, 1.6), GOLD_LIGHT, stroke=None)


def convert(s):
    s.circle(32, 32, 12, ball(s, AMBER))
    s.rect(29, 29, 6, 6, INK, stroke=None)
    s.path("M12 26 C14 14 24 8 34 8 C40 8 46 11 49 15", None, stroke=INK, sw=7)
    s.path("M12 26 C14 14 24 8 34 8 C40 8 46 11 49 15", None, stroke=TEAL_LIGHT, sw=3.5)
    s.poly([(54, 8), (54, 22), (42, 19)], TEAL_LIGHT, sw=2)
    s.path("M52 38 C50 50 40 56 30 56 C24 56 18 53 15 49", None, stroke=INK, sw=7)
    s.path("M52 38 C50 50 40 56 30 56 C24 56 18 53 15 49", None, stroke=CINNABAR_LIGHT, sw=3.5)
    s.poly([(10, 56), (10, 42), (22, 45)], CINNABAR_LIGHT, sw=2)


def more(s):  # a folding fan
    s.path("M32 56 L6 30 C12 16 22 10 32 10 C42 10 52 16 58 30 Z", s.linear([(0, "#fbf3dc"), (1, "#e0c890")]))
    for a in range(-3, 4):
        x = 32 + a * 8.5
        s.path("M32 56 L%.1f %d" % (x, 14 + abs(a) * 3.5), None, stroke=GOLD_DARK, sw=1.5)
    s.path("M6 30 C12 16 22 10 32 10 C42 10 52 16 58 30", None, stroke=CINNABAR, sw=4)
    s.circle(32, 56, 3.5, gold(s), sw=1.8)
    s.path("M32 56 L28 63 M32 56 L36 63", None, stroke=CINNABAR, sw=2.5)


def tks(s):  # thanks: a knotted heart with tassel
    s.path("M32 50 C20 40 8 32 8 20 C8 12 14 8 20 8 C26 8 30 12 32 16 C34 12 38 8 44 8 "
           "C50 8 56 12 56 20 C56 32 44 40 32 50 Z", vgrad(s, RED))
    s.path("M32 16 C30 22 22 24 20 20 M32 16 C34 22 42 24 44 20", None, stroke=GOLD_LIGHT, sw=2)
    highlight(s, "M13 18 C13 14 16 12 20 12 C17 14 16 17 16 21 Z", 0.6)
    s.path("M32 50 V54", None, stroke=GOLD, sw=3)
    s.path("M29 54 H35 L37 62 H27 Z", gold(s), sw=1.8)


def about(s):  # a hanging scroll
    s.rect(16, 10, 32, 44, paper(s))
    s.rect(12, 6, 40, 6, wood(s), rx=3)
    s.rect(12, 52, 40, 6, wood(s), rx=3)
    s.path("M24 6 L32 0 L40 6", None, stroke=GOLD, sw=2)
    s.circle(32, 22, 3, TEAL, sw=1.5)
    s.rect(29.5, 28, 5, 16, TEAL, sw=1.5)
    s.rect(38, 40, 6, 6, CINNABAR, sw=1.2)


def title(s):  # titles: a gold medal on a cinnabar ribbon, a star struck in it
    s.path("M20 4 L30 30 L24 32 L14 8 Z", vgrad(s, RED), sw=1.8)
    s.path("M44 4 L34 30 L40 32 L50 8 Z", vgrad(s, RED), sw=1.8)
    s.circle(32, 42, 17, gold(s), sw=2.2)
    s.circle(32, 42, 12, None, stroke=GOLD_DARK, sw=1.5)
    s.poly(star_points(32, 42, 8, 3.6), CINNABAR, sw=1.2)
    highlight(s, "M20 38 C21 32 26 28 31 27 C27 30 24 34 23 39 Z", 0.6)


def buy(s):  # a wrapped gift
    s.rect(10, 26, 44, 32, vgrad(s, RED))
    s.rect(6, 18, 52, 10, vgrad(s, RED))
    s.rect(28, 18, 8, 40, gold(s), sw=2)
    s.path("M32 18 C24 6 14 8 16 14 C18 18 26 18 32 18 C38 18 46 18 48 14 C50 8 40 6 32 18 Z", gold(s), sw=2)
    highlight(s, "M12 30 H18 V54 H12 Z", 0.3)


def acc(s):  # an identity tablet with a face
    s.rect(6, 12, 52, 40, paper(s), rx=4)
    s.rect(6, 12, 52, 9, vgrad(s, AQUA), rx=4)
    s.circle(22, 34, 7, s.radial([(0, "#fff4e4"), (1, "#e8b890")]), sw=2)
    s.path("M12 48 C12 42 16 40 22 40 C28 40 32 42 32 48 Z", vgrad(s, BLUE), sw=2)
    for y in (31, 38, 45):
        s.path("M38 %d H52" % y, None, stroke="#8a7a5a", sw=2.5)


def red(s):  # the red soul
    s.circle(32, 36, 22, None, stroke=GOLD, sw=3)
    s.path("M32 6 C38 16 48 22 48 36 C48 46 40 54 32 54 C24 54 16 46 16 36 C16 28 22 24 24 16 "
           "C27 20 28 24 28 28 C30 20 30 12 32 6 Z",
           s.radial([(0, "#fff0e0"), (0.4, CINNABAR_LIGHT), (1, CINNABAR_DARK)], 0.5, 0.65, 0.6))
    for x in (26, 38):
        s.ellipse(x, 40, 2.5, 3.5, INK, stroke=None)


def help_(s):
    s.circle(32, 32, 26, paper(s))
    s.path("M23 24 C23 16 28 13 33 13 C39 13 43 17 43 22 C43 28 36 30 35 34 V38", None, stroke=INK, sw=9)
    s.path("M23 24 C23 16 28 13 33 13 C39 13 43 17 43 22 C43 28 36 30 35 34 V38", None, stroke=TEAL_LIGHT, sw=5)
    s.circle(35, 48, 4.5, CINNABAR)


def look(s):  # gold reward: a coin with a play mark
    rays(s, 32, 32, 20, 31)
    for dy in (14, 8):
        s.ellipse(32, 40 + dy, 20, 6, gold(s), sw=2)
    s.circle(32, 30, 20, ball(s, AMBER))
    s.circle(32, 30, 15, None, stroke=GOLD_DARK, sw=2)
    s.poly([(27, 21), (27, 39), (42, 30)], CINNABAR, sw=2)


def boss(s):
    s.path("M8 6 C14 12 16 18 18 22 L46 22 C48 18 50 12 56 6 C58 18 56 26 52 30 L52 40 C52 52 42 60 32 60 "
           "C22 60 12 52 12 40 L12 30 C8 26 6 18 8 6 Z", vgrad(s, RED))
    s.path("M16 32 L28 36 L26 40 L18 38 Z", GOLD_LIGHT, sw=1.8)
    s.path("M48 32 L36 36 L38 40 L46 38 Z", GOLD_LIGHT, sw=1.8)
    s.path("M22 50 L26 46 L30 50 L34 46 L38 50 L42 46", None, stroke=PAPER, sw=2.5)
    s.path("M32 22 V30", None, stroke=GOLD, sw=3)


def shop(s):
    s.rect(10, 28, 44, 30, wood(s))
    s.rect(16, 36, 32, 22, NIGHT, sw=2)
    for i in range(5):
        x = 4 + i * 11.2
        s.path("M%.1f 14 H%.1f V26 C%.1f 31 %.1f 31 %.1f 26 Z" % (x, x + 11.2, x + 11.2, x, x),
               CINNABAR if i % 2 == 0 else PAPER, sw=2)
    s.rect(4, 10, 56, 5, gold(s), sw=2)
    s.ellipse(32, 46, 4.5, 6, vgrad(s, AMBER), sw=1.8)
    s.path("M32 36 V40", None, stroke=INK, sw=2)


def code(s):  # a ticket and a key
    s.path("M6 22 H44 V30 C41 30 40 32 40 34 C40 36 41 38 44 38 V46 H6 Z", vgrad(s, AQUA))
    s.path("M12 28 H30 M12 34 H26 M12 40 H32", None, stroke=PAPER, sw=2)
    s.begin("rotate(-40 46 38)")
    s.circle(46, 22, 8, gold(s))
    s.circle(46, 22, 3, INK, stroke=None)
    s.rect(44, 29, 4, 26, gold(s), sw=2)
    s.rect(48, 44, 6, 3.5, gold(s), sw=1.6)
    s.rect(48, 50, 5, 3.5, gold(s), sw=1.6)
    s.end()


MENU = {"world": world, "player": player, "bag": bag, "skill": skill, "task": task, "make": make, "home": home,
        "adenemy": adenemy, "adxenemy": adxenemy, "convert": convert, "more": more, "tks": tks, "about": about,
        "title": title, "buy": buy, "acc": acc, "red": red, "help": help_, "look": look, "boss": boss, "shop": shop, "code": code}


# -- skills ----------------------------------------------------------------------

def skill_ground(s, inner, outer):
    s.circle(32, 32, 29, s.radial([(0, inner), (1, outer)], 0.5, 0.4, 0.7), stroke=INK, sw=2.5)
    s.circle(32, 32, 25.5, None, stroke=GOLD, sw=1.8)


def heal(s):
    skill_ground(s, "#3e8f86", "#123a3e")
    for a, c in ((-40, GREEN), (40, GREEN), (0, ("#ffffff", JADE_LIGHT, JADE))):
        s.begin("rotate(%d 32 44)" % a)
        s.path("M32 44 C24 36 24 22 32 14 C40 22 40 36 32 44 Z", vgrad(s, c), sw=2)
        s.end()
    s.path("M14 46 C22 52 42 52 50 46", None, stroke=GOLD_LIGHT, sw=3)
    s.path("M44 14 H52 M48 10 V18", None, stroke="#ffffff", sw=3)


def heavy(s):
    skill_ground(s, "#8a3a2a", "#3a1418")
    s.poly(star_points(26, 40, 18, 8, 8, rot=-70), s.radial([(0, "#ffffff"), (0.5, GOLD_LIGHT), (1, CINNABAR)]), sw=2)
    s.begin("rotate(-40 36 28)")
    s.rect(34, 22, 5, 30, wood(s), sw=2)
    s.rect(24, 12, 25, 13, vgrad(s, ("#e0e6ee", "#8e98a6", "#4a5466")), rx=2)
    s.end()


def shield_break(s):
    skill_ground(s, "#34508a", "#141c3a")
    left = "M31 12 L14 18 C14 34 20 44 31 52 L28 40 L33 32 L27 24 Z"
    right = "M35 12 L52 18 C52 34 46 44 35 52 L38 40 L33 32 L39 24 Z"
    s.begin("rotate(-8 22 32) translate(-3 0)")
    s.path(left, vgrad(s, ("#c8d8f0", "#6c88c0", "#34406a")))
    s.end()
    s.begin("rotate(8 44 32) translate(3 0)")
    s.path(right, vgrad(s, ("#c8d8f0", "#6c88c0", "#34406a")))
    s.end()
    s.path("M33 8 L29 24 L35 32 L29 42 L33 56", None, stroke=GOLD_LIGHT, sw=2.5)


def bone_crush(s):
    skill_ground(s, "#6a5a7a", "#221a30")
    bone = s.linear([(0, "#ffffff"), (1, PAPER_DARK)])
    for flip, angle in ((1, -30), (-1, -30)):
        s.begin("rotate(%d 32 32)%s" % (angle, "" if flip > 0 else " translate(64 0) scale(-1 1)"))
        s.path("M29 29 L20 29 C19 23 11 22 10 27 C6 27 6 33 10 33 C11 38 19 37 20 35 L29 35 L27 33 L30 32 "
               "L27 30 Z", bone)
        s.end()
    for p in ((32, 18), (36, 46), (27, 44)):
        s.poly([(p[0], p[1] - 3), (p[0] + 3, p[1]), (p[0], p[1] + 3), (p[0] - 3, p[1])], PAPER, sw=1.5)
    s.poly(star_points(32, 32, 8, 3, 6), CINNABAR_LIGHT, stroke=None)


def stomp(s):
    skill_ground(s, "#8a6a2a", "#2e2210")
    s.ellipse(32, 50, 22, 6, None, stroke=GOLD_LIGHT, sw=2.5)
    s.ellipse(32, 50, 14, 3.5, None, stroke=GOLD, sw=2)
    s.path("M22 10 H36 V30 L46 33 C50 34 52 37 52 41 V45 H20 L22 30 Z", vgrad(s, ("#e6b480", "#9a6538", "#5e3a1e")))
    s.rect(20, 41, 32, 5, INK, stroke=None)
    for p in ((12, 24), (52, 20), (46, 10)):
        s.poly(star_points(p[0], p[1], 5, 2), GOLD_LIGHT, sw=1.2)


def blood(s):
    skill_ground(s, "#7a1a2a", "#2a0810")
    s.path("M12 18 C20 30 44 30 52 18 C50 30 42 36 32 36 C22 36 14 30 12 18 Z", PAPER)
    s.path("M20 27 L24 40 L27 30 Z M44 27 L40 40 L37 30 Z", "#ffffff", sw=2)
    for x, y, r in ((24, 46, 4), (40, 48, 5), (32, 54, 3)):
        s.path("M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" % (
            x, y - r * 2, x + r, y - r * 0.5, x + r, y + r, x, y + r, x - r, y + r, x - r, y - r * 0.5, x, y - r * 2),
            vgrad(s, RED), sw=1.6)


def custom(s, n):
    grounds = {1: ("#3e6f9f", "#101a36"), 2: ("#5a3e9f", "#1a1036"), 3: ("#3e9f7a", "#0e2a22")}
    skill_ground(s, *grounds[n])
    s.begin("rotate(35 32 32)")
    s.rect(29, 8, 6, 28, wood(s), sw=2)
    s.rect(28.5, 34, 7, 5, gold(s), sw=1.6)
    s.path("M28.5 39 H35.5 C36 46 34 52 32 56 C30 52 28 46 28.5 39 Z", INK, stroke=INK, sw=1.5)
    s.end()
    places = {1: [(18, 22)], 2: [(16, 28), (24, 16)], 3: [(14, 32), (18, 18), (30, 12)]}[n]
    for x, y in places:
        s.poly(star_points(x, y, 6, 2.6), gold(s), sw=1.5)
    s.path("M14 50 C22 44 30 52 40 46", None, stroke=GOLD_LIGHT, sw=2.5)


SKILLS = {101: heal, 1: heavy, 2: shield_break, 3: bone_crush, 4: stomp, 5: blood,
          6: lambda s: custom(s, 1), 7: lambda s: custom(s, 2), 8: lambda s: custom(s, 3)}


# -- app icon -------------------------------------------------------------------

def app():
    s = Svg(64, 64)
    s.rect(2, 2, 60, 60, s.linear([(0, DUSK), (0.55, INDIGO), (1, TEAL)]), rx=12)
    s.circle(44, 16, 9, s.radial([(0, "#fffbe8"), (1, GOLD_LIGHT)]), stroke=None)
    s.circle(48, 13, 8, s.linear([(0, DUSK), (1, INDIGO)], 0, 0, 0, 1), stroke=None)
    s.path("M2 40 L14 28 L22 33 L34 20 L48 34 L62 28 V50 H2 Z", "#1a2a4a", stroke=None)
    s.path("M2 46 C16 40 44 42 62 44 V50 A12 12 0 0 1 50 62 H14 A12 12 0 0 1 2 50 Z", "#16403e", stroke=None)
    # the road, wide at the viewer's feet and narrowing into the pass
    s.path("M18 62 C22 54 40 52 38 46 C36 42 30 42 33 37 L36 37 C35 41 42 42 44 46 C48 54 36 56 40 62 Z",
           s.linear([(0, "#f2e5c4"), (1, "#b8a480")], 0, 0, 0, 1), stroke=INK, sw=1.5)
    s.path("M16 20 V26", None, stroke=GOLD_LIGHT, sw=1.5)
    s.ellipse(16, 33, 6, 7.5, s.radial([(0, "#fff0c0"), (0.5, CINNABAR_LIGHT), (1, CINNABAR)], 0.5, 0.45, 0.6),
              sw=2)
    s.rect(13, 24.5, 6, 2.5, GOLD, sw=1.2)
    s.rect(13, 39.5, 6, 2.5, GOLD, sw=1.2)
    s.path("M16 42 V47", None, stroke=CINNABAR, sw=2)
    s.rect(2, 2, 60, 60, None, stroke=GOLD, sw=2.5, rx=12)
    return s
