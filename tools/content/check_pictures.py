#!/usr/bin/env python3
"""Checks that every picture the content names is there, and that nothing else is.

Usage: tools/content/check_pictures.py [data folder] [picture folder]

The names come from the data (every item's icon, every enemy template's creature) and from the game's own
lists (the skills, the main menu's buttons, the stages, the scenes and the characters). Each picture must be an
SVG file whose root element is <svg> with a view box, made of shapes, groups and gradients only, and that
reaches for no file outside itself. Whether it renders is the picture test's part. Prints every problem found;
exits with 1 when there is one.
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import checks  # noqa: E402
from checks import error, errors  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "assets", "data")
PICTURES = sys.argv[2] if len(sys.argv) > 2 else os.path.join(HERE, "..", "..", "assets", "pictures")

# The system skills (101 the healing one, 1 to 5) and the three custom ones.
SKILLS = [101, 1, 2, 3, 4, 5, 6, 7, 8]
# The main menu's buttons, the gold button ("look") among them, and the cards of the more screen.
MENU = ["world", "player", "bag", "skill", "task", "make", "home", "adenemy", "adxenemy", "convert", "more",
        "tks", "about", "buy", "acc", "red", "help", "look", "boss", "shop", "code", "title"]
STAGE_BACKDROPS = 17  # stage n + 17 shows backdrop n in its second-dream palette
SCENES = ["home", "map", "title", "story1", "story2", "story3", "story4"]
CHARACTERS = ["hero", "xiaohua", "stranger", "zjie"]
# Enemy templates whose picture is not "enemy" + their number.
ENEMY_PICTURES = {907: "worldboss", 984: "boss084", 985: "boss085", 986: "boss086"}
SVG_NS = "{http://www.w3.org/2000/svg}"
# What the pictures are made of: the shapes, groups and gradients that the game's renderer draws
# (filters, masks, clip paths, patterns and text it would leave out or draw in another face).
ELEMENTS = {"svg", "defs", "g", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon",
            "linearGradient", "radialGradient", "stop", "title", "desc"}
OUTSIDE_REF = re.compile(r'(?:xlink:)?href\s*=\s*"(?!#)[^"]*"')

def load(name):
    return checks.load(DATA, name)


def enemy_picture(template_name):
    number = int(template_name[len("Enemy"):])
    return "creatures/" + ENEMY_PICTURES.get(number, "enemy%03d" % number)


def expected():
    """Picture path (without .svg) -> what names it."""
    want = {}
    for item in load("items.json"):
        i = item["itemID"]
        path = item.get("itemImagePath", "")
        if path != "ItemPics/Item%d" % i:
            error("item %d names the icon %r instead of ItemPics/Item%d" % (i, path, i))
        want["icons/items/item%d" % i] = "item %d (%s)" % (i, item.get("itemName"))
    for name, enemy in load("enemies.json").items():
        want[enemy_picture(name)] = "enemy %s (%s)" % (name, enemy.get("objName"))
    for s in SKILLS:
        want["icons/skills/skill%d" % s] = "skill %d" % s
    for m in MENU:
        want["icons/menu/" + m] = "the menu button %s" % m
    want["icons/app"] = "the app"
    for n in range(1, STAGE_BACKDROPS + 1):
        want["backdrops/stage%02d" % n] = "stage %d" % n
        want["backdrops/stage%02d-dark" % n] = "stage %d" % (n + STAGE_BACKDROPS)
    for s in SCENES:
        want["scenes/" + s] = "the scene %s" % s
    for c in CHARACTERS:
        want["characters/" + c] = "the character %s" % c
        want["characters/portrait-" + c] = "the portrait of %s" % c
    return want


def check_file(rel, path):
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as e:
        error("%s.svg is not well-formed: %s" % (rel, e))
        return
    if root.tag not in ("svg", SVG_NS + "svg"):
        error("%s.svg has the root element %s, not svg" % (rel, root.tag))
    if not root.get("viewBox"):
        error("%s.svg has no viewBox" % rel)
    others = sorted({e.tag.split("}")[-1] for e in root.iter()} - ELEMENTS)
    if others:
        error("%s.svg uses %s, which the pictures keep out" % (rel, ", ".join(others)))
    with open(path, encoding="utf-8") as f:
        m = OUTSIDE_REF.search(f.read())
    if m:
        error("%s.svg reaches outside itself: %s" % (rel, m.group(0)))


def main():
    want = expected()
    have = set()
    for folder, _, files in os.walk(PICTURES):
        for f in files:
            if f.endswith(".svg"):
                rel = os.path.relpath(os.path.join(folder, f), PICTURES)[:-4].replace(os.sep, "/")
                have.add(rel)
                check_file(rel, os.path.join(folder, f))
    for rel, who in sorted(want.items()):
        if rel not in have:
            error("%s has no picture: %s.svg is missing" % (who, rel))
    for rel in sorted(have - set(want)):
        error("%s.svg is a picture that nothing names" % rel)
    print("pictures: %d named, %d found" % (len(want), len(have)))
    for e in errors:
        print("error: " + e)
    print("%d errors" % len(errors))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
