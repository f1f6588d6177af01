#!/usr/bin/env python3
"""Writes the creature pictures: enemy001..050, their darker second-dream forms
enemy051..100 (the same drawing, darkened, with ornament layers), the
dungeons' elites, the one-off masters and bosses, and the characters with
their portraits.

    python3 make.py            # writes into the folder above this one
"""

import os
import sys

import ornament
from ink import Pic, darken_text

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
OUT = os.path.join(ROOT, "assets", "pictures", "creatures")
PEOPLE_OUT = os.path.join(os.path.dirname(OUT), "characters")


def pick(entry):
    from creatures import DRAWINGS

    name, palette = entry
    fn, own = DRAWINGS[name]
    return fn, palette or own


def render_dark(entry, number):
    fn, palette = pick(entry)
    p = palette.dark()
    inner = Pic()
    anchors = fn(inner, p)
    inner.defs = [darken_text(d) for d in inner.defs]
    for key in inner.layers:
        inner.layers[key] = [darken_text(d) for d in inner.layers[key]]
    ornament.dress(inner, anchors, number)
    body = "".join(inner.layers["back"] + inner.layers["main"] + inner.layers["front"])
    out = Pic()
    out.defs = inner.defs
    out.add(f'<g transform="translate(12,22) scale(0.88)">{body}</g>')
    return out.svg()


def render_light(entry):
    fn, palette = pick(entry)
    pic = Pic()
    fn(pic, palette)
    return pic.svg()


def write(name, text):
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as fh:
        fh.write(text)


def main():
    sys.path.insert(0, HERE)
    import drawings  # noqa: F401  (registers the drawings)
    from bosses import BOSSES
    import people
    from roster import ELITE, FIRST

    for number, entry in FIRST.items():
        write(f"enemy{number:03d}.svg", render_light(entry))
        write(f"enemy{number + 50:03d}.svg", render_dark(entry, number + 50))
    for number, entry in ELITE.items():
        write(f"enemy{number:03d}.svg", render_dark(entry, number))
    for name, fn in BOSSES.items():
        write(f"{name}.svg", fn())
    os.makedirs(PEOPLE_OUT, exist_ok=True)
    for name in people.PEOPLE:
        write(os.path.join(PEOPLE_OUT, f"{name}.svg"), people.full(name))
        write(os.path.join(PEOPLE_OUT, f"portrait-{name}.svg"), people.portrait(name))


if __name__ == "__main__":
    main()
