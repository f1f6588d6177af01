#!/usr/bin/env python3
"""Checks the item catalogue, the recipes, the shop offers and the drop table.

Usage: tools/content/check_items.py [data folder] [enemy templates]
The data folder defaults to the repository's assets/data, the enemy templates to enemies.json in it; without
enemy templates the drop rows are checked against the enemy ids the game itself names.

Prints a summary and every problem found; exits with 1 when there is an error. Warnings do not fail.
"""
import json
import os
import re
import sys
from collections import Counter, defaultdict

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import checks  # noqa: E402
from checks import error, errors, font_charset  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "assets", "data")
ENEMIES = sys.argv[2] if len(sys.argv) > 2 else os.path.join(DATA, "enemies.json")

warnings = []


def warn(msg):
    warnings.append(msg)


def load(name, required=True):
    return checks.load(DATA, name, required)


# ------------------------------------------------------------------ the item template
ITEM_MEMBERS = [
    "itemID", "itemName", "itemType", "itemCode", "itemImagePath", "itemCount", "itemLevel", "itemRedPower",
    "itemDesc", "itemSale", "itemSkillType", "itemIsUse", "itemUseAttr", "itemUseAttrVal", "itemUseTime",
    "itemUseAttrPer", "itemIsEquip", "itemEquipLevel", "itemPowerLevel", "itemEquipType",
    "itemEquipHP", "itemEquipAk", "itemEquipBk", "itemEquipHPN", "itemEquipHPNAdd", "itemEquipHPNRcp",
    "itemEquipRetHp", "itemEquipBob", "itemEquipZoz", "itemEquipMiss", "itemEquipExp", "itemEquipHide",
    "itemEquipGlodprc", "itemEquipNoBK", "itemEquipAKRun", "itemEquipRetHps", "itemEquipDiffKills",
    "itemEquipFullHPN", "itemResolve", "itemEquipTypes", "itemEquipTypesCount",
]
TEXT_MEMBERS = {"itemName", "itemImagePath", "itemDesc", "itemUseAttr"}
BOOL_MEMBERS = {"itemIsUse", "itemIsEquip"}
FLOAT_MEMBERS = {m for m in ITEM_MEMBERS if m.startswith("itemEquip") and m not in (
    "itemEquipLevel", "itemEquipType", "itemEquipTypes", "itemEquipTypesCount")} | {
    "itemUseAttrVal", "itemUseAttrPer"}
# Members a template never carries: they belong to one piece the player owns.
PIECE_MEMBERS = {"itemCode", "itemRedPower", "itemPowerLevel", "itemEquipTypes", "itemEquipTypesCount"}

COMPANION_KEYS = ["ak", "bk", "hp", "miss", "exp", "ak,bk,hp", "bob", "zoz", "hpn", "hpx", "hpn,hpx,exp",
                  "bob,zoz,miss"]
COMBINED_COMPANIONS = {813, 823, 833}
PROP_EFFECTS = {"exp", "ak", "bk", "hp", "box0", "box1"}

PROPS = list(range(1, 19)) + list(range(20, 33)) + [34]
MAIN_SLOTS = {100: 1, 200: 2, 300: 4, 400: 0}  # clothes, weapon, shield, helmet
FIRST_SET = [120, 220, 320, 420, 510, 610]
SECOND_SET = [121, 221, 321, 421, 511, 611]
FRAGMENT_FAMILIES = [(901, 902, 903), (904, 905, 906), (907, 908, 909), (910,), (911, 912, 913), (914, 915, 916)]
COMPANIONS = [810, 811, 812, 813, 820, 821, 822, 823, 830, 831, 832, 833]

# Chest tables of the prop use: (first id, last id) per row.
BOX0 = [(1, 1), (2, 10), (11, 13), (14, 16), (17, 18), (20, 27)]
BOX1 = [(5, 16), (17, 18), (20, 21), (25, 27), (30, 31), (901, 901), (904, 904), (907, 907), (911, 911),
        (914, 914), (22, 24), (810, 812), (902, 902), (905, 905), (908, 908), (912, 912), (915, 915),
        (700, 700), (703, 703), (706, 706), (999, 999)]
LOTTERY = list(range(1, 19)) + list(range(20, 30)) + [901, 904, 907]
FIRST_RUN = [100, 200, 300, 400, 901, 902, 903, 999]
LEVEL_REWARD = [base + n for base in (100, 200, 300, 400) for n in range(1, 18)]
SMALL_FRAGMENTS = [901, 904, 907, 911, 914]
MEDIUM_FRAGMENTS = [902, 905, 908, 912, 915]
POTIONS = [22, 23, 24, 25, 26, 27]
VIDEO_CHEST = [29]
# Props whose use is a rule of the game rather than a recipe: the stone (upgrade, growth), the tickets, the pill.
ROLE_PROPS = {1: "upgrade and growth stone", 21: "dungeon ticket", 30: "boss ticket", 34: "bonus-boss ticket",
              32: "rebirth pill"}
PLACEHOLDER = re.compile(r"^(物品|道具|装备|item)\s*\d+$", re.IGNORECASE)


def ranged(rows):
    out = []
    for a, b in rows:
        out.extend(range(a, b + 1))
    return out


CHARSET = font_charset()


def text_ok(where, text):
    """Every character of a text must be drawable: in the type face, or in GB2312 when the face is absent."""
    if CHARSET is not None:
        bad = sorted({c for c in text if ord(c) > 127 and ord(c) not in CHARSET})
        if bad:
            error("%s: characters missing from the type face: %s" % (where, "".join(bad)))
        return
    bad = sorted({c for c in text if ord(c) > 127 and not _gb(c)})
    if bad:
        warn("%s: characters outside GB2312 (the type face was not found to check them): %s" % (where, "".join(bad)))


def _gb(c):
    try:
        c.encode("gb2312")
        return True
    except UnicodeEncodeError:
        return False


def check_items(raw):
    items = {}
    if not isinstance(raw, list):
        error("items.json must be an array")
        return items
    for n, it in enumerate(raw):
        where = "items.json[%d]" % n
        if not isinstance(it, dict) or "itemID" not in it:
            error("%s: not an object with an itemID" % where)
            continue
        i = it["itemID"]
        where = "item %s" % i
        if not isinstance(i, int) or not 0 <= i <= 999:
            error("%s: itemID must be a whole number 0..999" % where)
            continue
        if i in items:
            error("%s: itemID used twice" % where)
        items[i] = it
        keys = list(it)
        unknown = [k for k in keys if k not in ITEM_MEMBERS]
        if unknown:
            error("%s: unknown members %s" % (where, unknown))
        known = [k for k in keys if k in ITEM_MEMBERS]
        if known != sorted(known, key=ITEM_MEMBERS.index):
            warn("%s: members out of template order" % where)
        for k, v in it.items():
            if k in TEXT_MEMBERS:
                if not isinstance(v, str):
                    error("%s: %s must be text" % (where, k))
            elif k in BOOL_MEMBERS:
                if not isinstance(v, bool):
                    error("%s: %s must be true or false" % (where, k))
            elif k in FLOAT_MEMBERS:
                if isinstance(v, bool) or not isinstance(v, (int, float)):
                    error("%s: %s must be a number" % (where, k))
            elif k in ITEM_MEMBERS and (isinstance(v, bool) or not isinstance(v, int)):
                error("%s: %s must be a whole number" % (where, k))
            if k in ITEM_MEMBERS and k != "itemID" and v in (0, False, None, ""):
                warn("%s: %s is at its default and should be left out" % (where, k))
        for k in PIECE_MEMBERS & set(keys):
            error("%s: a template does not carry %s" % (where, k))
        name, desc = it.get("itemName", ""), it.get("itemDesc", "")
        if not name:
            error("%s: no name" % where)
        if not desc:
            error("%s: no description" % where)
        if PLACEHOLDER.match(name or ""):
            error("%s: placeholder name %r" % (where, name))
        if len(name) > 8:
            warn("%s: name %r is long for a cell" % (where, name))
        text_ok(where, name + desc)
        if it.get("itemImagePath") != "ItemPics/Item%d" % i:
            warn("%s: icon path %r is not ItemPics/Item%d" % (where, it.get("itemImagePath"), i))
        t = it.get("itemType", 0)
        if t not in (0, 1, 2, 3):
            error("%s: itemType %s is not 0..3" % (where, t))
        if it.get("itemSale", 0) < 0:
            error("%s: negative price" % where)
        if t in (0, 2) and it.get("itemLevel", 0) not in (1, 2, 3, 4):
            error("%s: quality must be 1..4" % where)
    names = Counter(it.get("itemName") for it in items.values())
    for name, c in names.items():
        if c > 1:
            error("item name %r used %d times" % (name, c))
    return items


def kind(items, i):
    return items[i].get("itemType", 0) if i in items else None


def check_roles(items):
    def need(i, t, role):
        if i not in items:
            error("item %d (%s) is missing" % (i, role))
            return None
        if kind(items, i) != t:
            error("item %d (%s) must have itemType %d" % (i, role, t))
        return items[i]

    for i in PROPS:
        need(i, 0, "prop")
    for i, it in items.items():
        if kind(items, i) == 0 and i not in PROPS:
            warn("item %d is a prop outside the prop ids" % i)
    # props with an effect
    for i, it in items.items():
        if kind(items, i) != 0:
            continue
        use, usable = it.get("itemUseAttr", ""), it.get("itemIsUse", False)
        if usable and use not in PROP_EFFECTS:
            error("item %d is usable but its effect %r is none of %s" % (i, use, sorted(PROP_EFFECTS)))
        if use and not usable:
            error("item %d has the effect %r but cannot be used" % (i, use))
        if use == "exp" and (it.get("itemUseAttrPer", 0) <= 0 or it.get("itemUseTime", 0) <= 0):
            error("item %d: an experience prop needs a rate and a duration" % i)
        if use == "exp" and it.get("itemUseTime", 0) > 10800:
            warn("item %d: more than the 10800-second cap of the bonus timer" % i)
        if use in ("ak", "bk", "hp"):
            v = it.get("itemUseAttrVal", 0)
            if v <= 0 or v != int(v):
                error("item %d: a permanent gain must be a whole number above 0 (it is kept as text)" % i)
    for i in POTIONS:
        it = need(i, 0, "potion")
        if it and it.get("itemUseAttr") not in ("ak", "bk", "hp"):
            error("item %d (potion) must raise ak, bk or hp" % i)
    for i, box in ((28, "box0"), (29, "box1")):
        it = need(i, 0, "chest")
        if it and it.get("itemUseAttr") != box:
            error("item %d must open the chest %s" % (i, box))
    # equipment
    for base, slot in MAIN_SLOTS.items():
        for x in range(22):
            i = base + x
            it = need(i, 1, "equipment")
            if not it:
                continue
            if it.get("itemEquipType", 0) != slot:
                error("item %d must be worn in slot %d" % (i, slot))
            if 1 <= x <= 17 and it.get("itemEquipLevel") != 5 + 5 * x:
                error("item %d must be of level %d (level rewards)" % (i, 5 + 5 * x))
            main = {1: "itemEquipHP", 2: "itemEquipAk", 4: "itemEquipBk", 0: "itemEquipRetHp"}[slot]
            if it.get(main, 0) <= 0:
                error("item %d: its main stat %s must be above 0 (upgrades and growth add shares of it)" % (i, main))
    for i in range(501, 512):
        it = need(i, 1, "shoes")
        if it and it.get("itemEquipType", 0) != 5:
            error("item %d (shoes) must be worn in slot 5" % i)
    for i in range(601, 612):
        it = need(i, 1, "necklace")
        if it and it.get("itemEquipType", 0) != 3:
            error("item %d (necklace) must be worn in slot 3" % i)
    sets = set(FIRST_SET + SECOND_SET)
    wings = 0
    for i, it in items.items():
        if kind(items, i) != 1:
            continue
        if not it.get("itemIsEquip"):
            error("item %d: equipment that cannot be worn" % i)
        E, slot = it.get("itemEquipLevel", 0), it.get("itemEquipType", 0)
        if E < 1:
            error("item %d: equipment level must be 1 or more" % i)
        if i in sets and E < 110:
            error("item %d: a named-set piece must be of level 110 or more" % i)
        if i not in sets and E >= 110:
            error("item %d: level 110 or more marks a named-set piece" % i)
        if i >= 700:
            wings += 1
            if slot not in (6, 7, 8):
                error("item %d: wings go into slots 6 to 8" % i)
            if it.get("itemLevel", 0) not in (1, 2, 3, 4):
                error("item %d: wings keep their template quality, which must be 1..4" % i)
        elif slot not in range(6):
            error("item %d: equipment below 700 goes into slots 0 to 5" % i)
    if not wings:
        error("there are no wings")
    for i in (700, 703, 706):
        need(i, 1, "wings of the gold chest")
    # companions
    keys = {}
    for i in COMPANIONS:
        it = need(i, 3, "assist companion")
        if not it:
            continue
        k = it.get("itemUseAttr", "")
        if k not in COMPANION_KEYS:
            error("item %d: companion key %r is none of the twelve" % (i, k))
        if k in keys:
            error("items %d and %d share the companion key %r" % (keys[k], i, k))
        keys[k] = i
        if (i in COMBINED_COMPANIONS) != ("," in k):
            error("item %d: only 813, 823 and 833 carry a combined key" % i)
        if it.get("itemResolve", 0) <= 0:
            error("item %d: a companion needs a positive next-level experience" % i)
        if it.get("itemLevel") != 1:
            error("item %d: a companion starts at level 1" % i)
        if k == "hpn":
            if it.get("itemUseAttrVal", 0) <= 0:
                error("item %d: an hpn companion needs a starting value" % i)
        elif it.get("itemUseAttrPer", 0) <= 0:
            error("item %d: a companion needs a starting rate" % i)
    for k in COMPANION_KEYS:
        if k not in keys:
            error("no companion carries the key %r" % k)
    for i, it in items.items():
        if kind(items, i) == 3 and i not in COMPANIONS:
            warn("item %d is a companion outside the listed ids" % i)
    # skill fragments and the star
    types = {}
    for fam in FRAGMENT_FAMILIES:
        ts = set()
        for i in fam:
            it = need(i, 2, "skill fragment")
            if it:
                ts.add(it.get("itemSkillType", 0))
                if it.get("itemResolve", 0) <= 0:
                    warn("item %d: decomposing it yields nothing" % i)
        if len(ts) != 1 or 0 in ts:
            error("fragments %s must share one itemSkillType above 0" % (fam,))
            continue
        t = ts.pop()
        if t in types:
            error("fragment families %s and %s share the type %d" % (types[t], fam, t))
        types[t] = fam
    star = need(999, 2, "skill star")
    if star and star.get("itemSkillType", 0) != 0:
        error("item 999 (skill star) must have type 0 so that no star takes it")
    for i, it in items.items():
        if kind(items, i) == 2 and i not in range(901, 917) and i != 999:
            warn("item %d is a skill fragment outside 901..916" % i)


def check_recipes(items, raw):
    products = {}
    used = defaultdict(list)
    if not isinstance(raw, list):
        error("recipes.json must be an array")
        return products, used
    if len(raw) != 70:
        error("recipes.json holds %d recipes, not 70" % len(raw))
    allowed = {"makeId", "itemId", "makeName", "glod", "silver", "resolve"} | {
        "item%d%s" % (n, s) for n in (1, 2, 3) for s in ("ID", "Count", "Image")}
    for n, r in enumerate(raw, start=1):
        where = "recipe %d" % n
        for k in r:
            if k not in allowed:
                error("%s: unknown member %s" % (where, k))
        if r.get("makeId") != n:
            error("%s: makeId must be %d (its resource number)" % (where, n))
        p = r.get("itemId", 0)
        if p not in items:
            error("%s: product %s is not in the catalogue" % (where, p))
            continue
        if p in products:
            error("%s: product %d is also made by recipe %d" % (where, p, products[p]))
        products[p] = n
        if not r.get("makeName"):
            error("%s: no name" % where)
        else:
            text_ok(where, r["makeName"])
        for k in ("glod", "silver"):
            if r.get(k, 0) < 0:
                error("%s: negative %s" % (where, k))
        for m in (1, 2, 3):
            mid = r.get("item%dID" % m, 0)
            if mid <= 0:
                if m == 1:
                    error("%s: material 1 is required" % where)
                for s in ("Count", "Image"):
                    if "item%d%s" % (m, s) in r:
                        error("%s: item%d%s without material %d" % (where, m, s, m))
                continue
            if mid not in items:
                error("%s: material %d (%d) is not in the catalogue" % (where, m, mid))
                continue
            want = 2 if (m == 1 and kind(items, p) == 2) else 0
            if kind(items, mid) != want:
                error("%s: material %d (%d) must be a %s" % (where, m, mid, "skill fragment" if want else "prop"))
            if r.get("item%dCount" % m, 0) <= 0:
                error("%s: material %d needs a count above 0" % (where, m))
            if r.get("item%dImage" % m) != "ItemPics/Item%d" % mid:
                warn("%s: material %d icon is not ItemPics/Item%d" % (where, m, mid))
            if mid == p:
                error("%s: a product cannot be its own material" % where)
            if mid in [r.get("item%dID" % k, 0) for k in range(1, m)]:
                error("%s: material %d repeats an earlier material (each is checked and taken on its own)"
                      % (where, m))
            used[mid].append("recipe %d" % n)
    return products, used


SHOP_RANGES = {"Shop": range(1, 34), "Convert": range(100, 110), "ConvertRed": range(200, 236)}
OFFER_MEMBERS = {"shopId", "itemID", "itemDesc", "glod", "sliver", "count", "mark", "red", "itemImage", "buyLevel"}


def check_offers(items, raw):
    sold = defaultdict(list)
    if not isinstance(raw, dict):
        error("offers.json must be an object keyed by resource name")
        return sold
    want = {"%s%d" % (p, n) for p, r in SHOP_RANGES.items() for n in r}
    for k in sorted(want - set(raw)):
        error("offer %s is missing" % k)
    for k in sorted(set(raw) - want):
        error("offer %s names no resource the shops load" % k)
    for group, rng in SHOP_RANGES.items():
        seen = {}
        for n in rng:
            key = "%s%d" % (group, n)
            o = raw.get(key)
            if o is None:
                continue
            for m in o:
                if m not in OFFER_MEMBERS:
                    error("%s: unknown member %s" % (key, m))
            i = o.get("itemID", 0)
            if i not in items:
                error("%s: goods %s not in the catalogue" % (key, i))
                continue
            if i in seen:
                error("%s: goods %d are already sold by %s" % (key, i, seen[i]))
            seen[i] = key
            sold[i].append(key)
            if o.get("shopId") != n:
                warn("%s: shopId is not %d" % (key, n))
            if o.get("itemImage") != "ItemPics/Item%d" % i:
                warn("%s: icon is not ItemPics/Item%d" % (key, i))
            for m in ("glod", "sliver", "mark", "red", "buyLevel", "count"):
                if o.get(m, 0) < 0:
                    error("%s: negative %s" % (key, m))
            if o.get("buyLevel", 0) > 15:
                error("%s: VIP level %d is beyond 15" % (key, o["buyLevel"]))
            if group == "Shop":
                if o.get("glod", 0) <= 0 and o.get("sliver", 0) <= 0:
                    error("%s: free goods" % key)
                if o.get("count", 0) <= 0:
                    error("%s: the count must be 1 or more" % key)
                if kind(items, i) in (1, 3) and o.get("count") != 1:
                    warn("%s: equipment and companions always come one at a time" % key)
                for m in ("mark", "red", "itemDesc"):
                    if m in o:
                        warn("%s: %s is not read by the shop" % (key, m))
            elif group == "Convert":
                if o.get("mark", 0) <= 0:
                    error("%s: a task-point offer needs a mark price" % key)
                if not o.get("itemDesc"):
                    error("%s: a task-point offer shows its itemDesc" % key)
                else:
                    text_ok(key, o["itemDesc"])
                for m in ("glod", "sliver", "red", "count"):
                    if m in o:
                        warn("%s: %s is not read by the task-point exchange" % (key, m))
            else:
                if o.get("red", 0) <= 0 or o.get("glod", 0) <= 0:
                    error("%s: a red-soul offer needs a red and a gold price" % key)
                if kind(items, i) != 1:
                    error("%s: red-soul goods must be equipment" % key)
                for m in ("sliver", "mark", "count", "itemDesc"):
                    if m in o:
                        warn("%s: %s is not read by the red-soul exchange" % (key, m))
    return sold


def check_drops(items, raw, enemies):
    rows = defaultdict(list)
    if not isinstance(raw, list):
        error("drops.json must be an array")
        return rows
    ids = set()
    for n, r in enumerate(raw):
        where = "drop row %d" % (n + 1)
        if set(r) != {"ID", "EnemyID", "ItemID", "Drop", "Count"}:
            error("%s: must carry exactly ID, EnemyID, ItemID, Drop, Count" % where)
            continue
        if any(isinstance(v, bool) or not isinstance(v, int) for v in r.values()):
            error("%s: every member is a whole number" % where)
            continue
        if r["ID"] in ids:
            error("%s: ID %d used twice" % (where, r["ID"]))
        ids.add(r["ID"])
        if r["ItemID"] not in items:
            error("%s: item %d is not in the catalogue" % (where, r["ItemID"]))
        if not 1 <= r["Drop"] <= 1000:
            error("%s: chance %d is not 1..1000" % (where, r["Drop"]))
        if r["Count"] < 1:
            error("%s: count must be 1 or more" % where)
        if kind(items, r["ItemID"]) in (1, 3) and r["Count"] != 1:
            warn("%s: equipment and companions drop one at a time" % where)
        rows[r["EnemyID"]].append(r)
    for eid, rs in rows.items():
        c = Counter(r["ItemID"] for r in rs)
        for i, k in c.items():
            if k > 1:
                warn("enemy %d has %d rows for item %d" % (eid, k, i))
    second = set(SECOND_SET)
    for eid, rs in rows.items():
        if eid != 1000 and any(r["ItemID"] in second for r in rs):
            warn("enemy %d drops a piece of the second named set (meant for the ladder and the rare drop)" % eid)
    expected = set(range(1, 102)) | set(range(901, 907)) | {1000}
    if enemies is not None:
        by_id = {}
        for name, e in enemies.items():
            by_id[e.get("id", 0)] = name
        for eid in rows:
            if eid != 1000 and eid not in by_id:
                error("drop rows for enemy %d, which has no template" % eid)
        dungeon = [709, 715, 718, 724, 730, 733, 739, 745, 748, 754, 760, 763, 769, 775, 778, 784, 790, 793, 799,
                   800]
        expected |= {i for i in dungeon + [907] if i in by_id}
        for eid in expected - {1000}:
            if eid not in by_id:
                error("enemy %d has no template" % eid)
    for eid in sorted(expected):
        if eid not in rows:
            error("enemy %d rolls no drops" % eid)
    return rows


def main():
    raw_items = load("items.json")
    items = check_items(raw_items) if raw_items is not None else {}
    check_roles(items)
    products, used = check_recipes(items, load("recipes.json") or [])
    sold = check_offers(items, load("offers.json") or {})
    enemies = None
    if os.path.exists(ENEMIES):
        with open(ENEMIES, encoding="utf-8") as f:
            enemies = json.load(f)
    rows = check_drops(items, load("drops.json") or [], enemies)

    # references of the game rules themselves
    for name, ids in (("box0", ranged(BOX0)), ("box1", ranged(BOX1)), ("lottery", LOTTERY),
                      ("first run", FIRST_RUN), ("level reward", LEVEL_REWARD), ("rare set drop", SECOND_SET),
                      ("small fragments", SMALL_FRAGMENTS), ("medium fragments", MEDIUM_FRAGMENTS),
                      ("potions", POTIONS)):
        for i in ids:
            if i not in items:
                error("%s names item %d, which is missing" % (name, i))
    for i in ranged(BOX0):
        if kind(items, i) not in (0, None):
            error("box0 gives props only, but item %d is not one" % i)

    # every item reachable by some path
    sources = defaultdict(list)
    for eid, rs in rows.items():
        for r in rs:
            sources[r["ItemID"]].append("drop")
    for p in products:
        sources[p].append("craft")
    for i, ks in sold.items():
        sources[i].extend(ks)
    for name, ids in (("box0", ranged(BOX0)), ("box1", ranged(BOX1)), ("lottery", LOTTERY),
                      ("first run", FIRST_RUN), ("level reward", LEVEL_REWARD), ("rare set drop", SECOND_SET),
                      ("fragment rewards", SMALL_FRAGMENTS + MEDIUM_FRAGMENTS), ("potion rewards", POTIONS),
                      ("video chest", VIDEO_CHEST)):
        for i in ids:
            sources[i].append(name)
    for i in sorted(items):
        if not sources[i]:
            error("item %d (%s) cannot be obtained" % (i, items[i].get("itemName")))

    # every material used by something
    for i, it in sorted(items.items()):
        if kind(items, i) != 0 or it.get("itemIsUse"):
            continue
        if i in ROLE_PROPS or used.get(i):
            continue
        if it.get("itemSale", 0) >= 1000000:
            continue  # a treasure: its use is to be sold
        error("prop %d (%s) is neither usable, nor a material, nor a ticket" % (i, it.get("itemName")))

    # summary
    kinds = Counter(kind(items, i) for i in items)
    print("items: %d (props %d, equipment %d, skill fragments %d, companions %d)" % (
        len(items), kinds[0], kinds[1], kinds[2], kinds[3]))
    print("recipes: %d, products %d" % (len(load("recipes.json") or []), len(products)))
    groups = Counter(re.sub(r"\d+$", "", k) for k in (load("offers.json") or {}))
    print("offers: shop %d, task-point exchange %d, red-soul exchange %d" % (
        groups["Shop"], groups["Convert"], groups["ConvertRed"]))
    print("drop rows: %d for %d enemies (ladder rows: %d)" % (
        sum(len(r) for r in rows.values()), len(rows), len(rows.get(1000, []))))
    print("enemy templates: %s" % ("%d read" % len(enemies) if enemies else "none beside the items"))
    print("type face: %s" % ("%d characters" % len(CHARSET) if CHARSET else "not found, GB2312 used instead"))
    for w in warnings:
        print("warning: " + w)
    for e in errors:
        print("error: " + e)
    print("%d errors, %d warnings" % (len(errors), len(warnings)))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
