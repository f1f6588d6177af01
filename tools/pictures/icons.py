"""Writes every item, skill and menu icon (64 x 64, transparent ground).

Equipment is drawn from the item catalogue (assets/data/items.json, or the
path given on the command line): its slot and name choose the shape, the
theme and the ornament.

    python3 icons.py [items.json]
"""

import json
import os
import sys

import companions
import equipment
import menu
import props
from svgkit import Svg, root

HERE = os.path.dirname(os.path.abspath(__file__))
CATALOGUE = os.path.join(HERE, "..", "..", "assets", "data", "items.json")


def load_catalogue(path):
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    return data["items"] if isinstance(data, dict) else data


def equipment_families(catalogue):
    """slot -> [(id, name)] in id order."""
    fams = {}
    for item in catalogue:
        if item.get("itemType", 0) == 1:
            fams.setdefault(item.get("itemEquipType", 0), []).append((int(item["itemID"]), item["itemName"]))
    return {slot: sorted(ids) for slot, ids in fams.items()}


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else CATALOGUE
    out = os.path.join(root(), "icons", "items")
    for slot, pieces in equipment_families(load_catalogue(path)).items():
        for i, (item_id, name) in enumerate(pieces):
            equipment.draw(item_id, slot, name, i, len(pieces)).save(os.path.join(out, "item%d.svg" % item_id))
    for item_id in props.PROPS:
        props.draw_prop(item_id).save(os.path.join(out, "item%d.svg" % item_id))
    for item_id in companions.COMPANIONS:
        companions.draw(item_id).save(os.path.join(out, "item%d.svg" % item_id))
    for item_id, *_ in props.fragment_ids():
        props.draw_fragment(item_id).save(os.path.join(out, "item%d.svg" % item_id))
    props.draw_star().save(os.path.join(out, "item999.svg"))
    icons = os.path.join(root(), "icons")
    for name, fn in menu.MENU.items():
        s = Svg(64, 64)
        fn(s)
        s.save(os.path.join(icons, "menu", name + ".svg"))
    for skill_id, fn in menu.SKILLS.items():
        s = Svg(64, 64)
        fn(s)
        s.save(os.path.join(icons, "skills", "skill%d.svg" % skill_id))
    menu.app().save(os.path.join(icons, "app.svg"))


if __name__ == "__main__":
    main()
