"""Writes every item, skill and menu icon (64 x 64, transparent ground).

The slot of each equipment id comes from the item catalogue when it is
present; otherwise the id's hundreds digit names the family.
"""

import json
import os
import sys

import equipment
import menu
import props
from svgkit import Svg, root

HERE = os.path.dirname(os.path.abspath(__file__))
CATALOGUE = os.path.join(HERE, "..", "..", "assets", "data", "items.json")

# Fallback families by hundreds digit: slot, and the ids of the family.
FAMILY_IDS = {
    0: range(100, 122),  # helmets
    1: range(200, 222),  # clothes
    2: range(300, 322),  # weapons
    4: range(400, 422),  # shields
    5: range(500, 512),  # shoes
    3: range(600, 612),  # necklaces
    6: range(700, 712),  # wings
}


def equipment_families(catalogue=None):
    """slot -> sorted ids, from the catalogue when given."""
    if not catalogue:
        return {slot: list(ids) for slot, ids in FAMILY_IDS.items()}
    fams = {}
    for item in catalogue:
        if item.get("itemType") == 1:
            fams.setdefault(item.get("itemEquipType", 0), []).append(int(item["itemID"]))
    return {slot: sorted(ids) for slot, ids in fams.items()}


def load_catalogue(path):
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    if isinstance(data, dict):
        data = data.get("items", list(data.values()))
    return data


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else CATALOGUE
    out = os.path.join(root(), "icons", "items")
    fams = equipment_families(load_catalogue(path))
    for slot, ids in fams.items():
        # ids of one family ordered by the hundreds they fall in
        for i, item_id in enumerate(ids):
            equipment.draw(slot, i, len(ids)).save(os.path.join(out, "item%d.svg" % item_id))
    for item_id in props.PROPS:
        props.draw_prop(item_id).save(os.path.join(out, "item%d.svg" % item_id))
    for item_id in [810 + 10 * k + g for k in range(3) for g in range(4)]:
        props.draw_companion(item_id).save(os.path.join(out, "item%d.svg" % item_id))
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
