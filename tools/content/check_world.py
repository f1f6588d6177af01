#!/usr/bin/env python3
"""Checks the world content in assets/data: enemies, titles, the text table, stages, chapters, pages.

Run from the repository root:
  python3 tools/content/check_world.py            # checks; exit status 1 on any error
  python3 tools/content/check_world.py --balance  # also prints fight simulations
"""

import os
import random
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))
import checks  # noqa: E402
import curves  # noqa: E402
from checks import error as err, errors, font_charset  # noqa: E402

DATA = os.path.join("assets", "data")


def load_json(name):
    return checks.load(DATA, name)


def read_text(name):
    with open(os.path.join(DATA, name), encoding="utf-8", newline="") as f:
        return f.read()


# Texts that betray unfinished content: numbered stand-ins, markers, Latin filler.
PLACEHOLDER = re.compile(r"(物品|怪物|敌人|技能|称号|地图|关卡|章节|名字|名称)\s*\d+$|TODO|TBD|FIXME|xxx|XXX|占位|待定|lorem",
                         re.IGNORECASE)
CJK = re.compile(r"[\u4e00-\u9fff]")

ENEMY_KEYS = {"id": int, "objName": str, "level": int, "addExp": int, "addSilver": int, "hp": float,
              "hpN": float, "hpNAdd": float, "ak": float, "bk": float, "title": str, "retHp": float,
              "bob": float, "zoz": float, "miss": float, "nobk": float, "akrun": float,
              "retHps": float, "diffKills": float, "fullHPN": float, "skills": list}
SKILL_KEYS = {"skillName": str, "skillDesc": str, "skillID": int, "skillLevel": int, "isMain": bool,
              "skillactions": list}
ACTION_KEYS = {"ID": int, "info": str, "descName": str, "isAttack": bool, "isMi": bool, "isAdd": bool,
               "attr": str, "round": int, "exeRound": int, "count": int, "fixedNumber": float,
               "finxedPerc": float, "damageCoe": float, "addHPPerc": float, "noBK": float,
               "addHPN": int, "subHPN": int, "roundVal": float, "isPause": bool, "isEnd": bool,
               "isAct": bool}
TITLE_KEYS = {"titleID": int, "titleType": int, "titleTypeName": str, "titleLevel": int,
              "titleName": str, "titleAttr1": str, "titleAttr2": str, "titleAttrType1": int,
              "titleAttrType2": int, "titleVal1": float, "titleVal2": float, "titleExp": int,
              "isAct": int, "isMain": int, "isDone": int, "upCount": int, "isUpload": int}

DUNGEON_IDS = [709, 715, 718, 724, 730, 733, 739, 745, 748, 754,
               760, 763, 769, 775, 778, 784, 790, 793, 799, 800]
HIDDEN_IDS = [901, 902, 903]
BOSS_IDS = [904, 905, 906]
WORLD_BOSS = 907
BONUS_BOSSES = {984: 84, 985: 85, 986: 86}


def is_default(v):
    return v in (0, 0.0, False, "") or v is None or v == []


def check_record(where, rec, keys):
    for k, v in rec.items():
        if k not in keys:
            err(f"{where}: unknown member {k!r}")
            continue
        want = keys[k]
        ok = isinstance(v, want) and not (want is int and isinstance(v, bool))
        if want is float:
            ok = isinstance(v, (int, float)) and not isinstance(v, bool)
        if not ok:
            err(f"{where}: {k} should be {want.__name__}, is {v!r}")
        if is_default(v):
            err(f"{where}: {k} is at its default and should be left out")


def check_name(where, text):
    if not isinstance(text, str) or not text.strip():
        err(f"{where}: empty text")
        return
    if PLACEHOLDER.search(text):
        err(f"{where}: placeholder-like text {text!r}")
    if not CJK.search(text):
        err(f"{where}: no Chinese in {text!r}")


def check_enemies():
    data = load_json("enemies.json")
    if not isinstance(data, dict):
        err("enemies.json: top level must be an object keyed by template name")
        return {}
    for n in range(1, 102):
        key = f"Enemy{n:03d}"
        if key not in data:
            err(f"enemies.json: {key} missing")
        elif data[key].get("id") != n or data[key].get("level") != n:
            err(f"enemies.json: {key} must have id and level {n}")
    if "Enemy102" in data:
        err("enemies.json: Enemy102 must not exist (the ladder's template list ends at 101)")
    for n in DUNGEON_IDS:
        e = data.get(f"Enemy{n}")
        if not e:
            err(f"enemies.json: dungeon enemy Enemy{n} missing")
        elif e.get("id") != n or e.get("level") != n - 700:
            err(f"enemies.json: Enemy{n} must have id {n} and level {n - 700}")
    for n in HIDDEN_IDS + BOSS_IDS + [WORLD_BOSS]:
        if data.get(f"Enemy{n}", {}).get("id") != n:
            err(f"enemies.json: Enemy{n} missing or with another id")
    for n, pay in BONUS_BOSSES.items():
        if data.get(f"Enemy{n}", {}).get("id") != pay:
            err(f"enemies.json: bonus boss Enemy{n} missing or not paid as id {pay}")
    names = {}
    skill_ids = {}
    for key, e in data.items():
        if not re.fullmatch(r"Enemy\d{3}", key):
            err(f"enemies.json: template name {key!r} is not Enemy followed by three digits")
        check_record(key, e, ENEMY_KEYS)
        for must in ("id", "objName", "level", "addExp", "addSilver", "hp", "ak", "bk", "skills"):
            if must not in e:
                err(f"{key}: {must} missing")
        check_name(f"{key}.objName", e.get("objName"))
        check_name(f"{key}.title", e.get("title"))
        if e.get("objName") in names:
            err(f"{key}: name {e.get('objName')} already used by {names[e['objName']]}")
        names[e.get("objName")] = key
        for rate in ("bob", "zoz", "miss", "nobk", "akrun", "diffKills", "fullHPN"):
            if not 0 <= e.get(rate, 0) <= 0.5:
                err(f"{key}: {rate} {e.get(rate)} outside 0..0.5")
        for i, s in enumerate(e.get("skills", [])):
            where = f"{key}.skills[{i}]"
            check_record(where, s, SKILL_KEYS)
            check_name(f"{where}.skillName", s.get("skillName"))
            if s.get("skillID") in skill_ids:
                err(f"{where}: skillID {s.get('skillID')} also used by {skill_ids[s['skillID']]}")
            skill_ids[s.get("skillID")] = where
            acts = s.get("skillactions", [])
            if not acts:
                err(f"{where}: no effects")
            for j, a in enumerate(acts):
                aw = f"{where}.skillactions[{j}]"
                check_record(aw, a, ACTION_KEYS)
                check_name(f"{aw}.info", a.get("info"))
                attr = a.get("attr")
                if a.get("isAttack"):
                    if attr != "hp" or a.get("damageCoe", 0) <= 0:
                        err(f"{aw}: an immediate effect needs attr hp and a damageCoe above 0")
                elif a.get("isPause"):
                    if a.get("round") != 1:
                        err(f"{aw}: a stun lasts one round")
                elif attr not in ("ak", "bk", "hpN", "akrun") or a.get("round", 0) < 1:
                    err(f"{aw}: a timed effect needs attr ak, bk, hpN or akrun and a round")
    return data


def check_titles():
    data = load_json("titles.json")
    if not isinstance(data, list) or len(data) != 45:
        err("titles.json: must be an array of 45 titles")
        return
    seen = set()
    keys1 = {"ak", "bk", "hp", "hide", "miss", "exp", "bob", "zoz", "hpn", "hpx", "glod"}
    keys2 = {"ak", "bk", "bob", "miss", "zoz"}  # the only keys the second bonus has a label for
    by_type = {}
    for i, t in enumerate(data, start=1):
        where = f"titles.json[{i}]"
        check_record(where, t, TITLE_KEYS)
        if t.get("titleID") != i:
            err(f"{where}: titleID must be {i} (template Title{i})")
        check_name(f"{where}.titleName", t.get("titleName"))
        check_name(f"{where}.titleTypeName", t.get("titleTypeName"))
        if t.get("titleName") in seen:
            err(f"{where}: title name repeated")
        seen.add(t.get("titleName"))
        if not 1 <= t.get("titleType", 0) <= 15 or not 1 <= t.get("titleLevel", 0) <= 3:
            err(f"{where}: titleType must be 1..15 and titleLevel 1..3")
        for k in ("isAct", "isDone", "isUpload"):
            if t.get(k, 0) != 0:
                err(f"{where}: {k} must start at 0")
        if t.get("titleAttr1") not in keys1:
            err(f"{where}: first bonus key {t.get('titleAttr1')!r} unknown")
        if "titleAttr2" in t and t["titleAttr2"] not in keys2:
            err(f"{where}: second bonus key {t['titleAttr2']!r} has no label")
        for n in (1, 2):
            if f"titleAttr{n}" in t:
                if t.get(f"titleAttrType{n}") not in (1, 2) or f"titleVal{n}" not in t:
                    err(f"{where}: bonus {n} needs a display type and a value")
        if t.get("titleExp", 0) <= 0:
            err(f"{where}: titleExp must be positive")
        by_type.setdefault(t.get("titleType"), []).append(t)
    for ctype in range(1, 16):
        grades = by_type.get(ctype, [])
        if sorted(g.get("titleLevel") for g in grades) != [1, 2, 3]:
            err(f"titles.json: counter {ctype} must have grades 1, 2 and 3")
            continue
        grades.sort(key=lambda g: g["titleLevel"])
        if not grades[0]["titleExp"] < grades[1]["titleExp"] < grades[2]["titleExp"]:
            err(f"titles.json: counter {ctype} targets must rise with the grade")
    mains = {t.get("isMain", 0) for t in data}
    if mains != {0, 1}:
        err("titles.json: both passive (isMain 1) and active titles are expected")


TABLE_KEYS = ([f"start.sc.t{i}" for i in range(1, 9)] + [f"l.d.t{i}" for i in range(1, 31)]
              + ["m.m.i.t1", "m.m.i.t2", "m.m.i.t3"] + [f"m.m.t{i}" for i in (1, 2, 3, 4, 5, 7, 8)])


def check_table():
    text = read_text("ZH_CN.txt")
    if "\r" in text:
        err("ZH_CN.txt: carriage returns would end up inside the texts")
    table = {}
    for n, line in enumerate(text.split("\n"), start=1):
        if not line:
            continue
        if line.count("=") != 1:
            err(f"ZH_CN.txt:{n}: a line needs exactly one '='")
            continue
        key, val = line.split("=")
        if key in table:
            err(f"ZH_CN.txt:{n}: key {key} repeated")
        table[key] = val
    for key in TABLE_KEYS:
        if key not in table:
            err(f"ZH_CN.txt: key {key} missing")
        elif not table[key].strip():
            err(f"ZH_CN.txt: key {key} has an empty text")
        elif PLACEHOLDER.search(table[key]):
            err(f"ZH_CN.txt: key {key} looks unfinished")
    if len(TABLE_KEYS) != 48:
        err("checker: the key list should hold 48 keys")
    markers = [table.get(f"l.d.t{i}", "") for i in (28, 29, 30)]
    story = [table.get(f"l.d.t{i}", "") for i in range(1, 28)]
    for m in markers:
        if m and not any(m in s for s in story):
            err(f"ZH_CN.txt: marker {m} appears in no story line")
    for a in markers:
        for b in markers:
            if a != b and a in b:
                err(f"ZH_CN.txt: marker {a} is part of marker {b}")
    name_lines = {1, 3, 5, 7, 9, 11, 14, 15, 16, 18, 21, 23, 25, 27}  # lines the hero's name starts
    for i, s in enumerate(story, start=1):
        if i in name_lines and not s.startswith("："):
            err(f"ZH_CN.txt: l.d.t{i} follows the hero's name and should start with '：'")
        if i in name_lines and any(m in s for m in markers):
            err(f"ZH_CN.txt: l.d.t{i} is the hero's line but carries another speaker's marker")
    names = [table.get(f"start.sc.t{i}", "") for i in (2, 3, 4)]
    if len(set(names)) != 3 or any(len(x) >= 6 for x in names):
        err("ZH_CN.txt: the three reserved names must differ and be at most 5 characters")
    return table


def check_stages_and_chapters():
    stages = load_json("stages.json")
    if len(stages) != 34:
        err("stages.json: 34 stages expected")
    for i, s in enumerate(stages, start=1):
        if s.get("Mapid") != i:
            err(f"stages.json[{i}]: Mapid must be {i}")
        check_name(f"stages.json[{i}].mapName", s.get("mapName"))
        lines = s.get("MesText", [])
        if len(lines) != 5 or len(set(lines)) != 5:
            err(f"stages.json[{i}]: five different lines (one per tier) expected")
        for t, line in enumerate(lines, start=1):
            check_name(f"stages.json[{i}].MesText[{t}]", line)
    if len({s.get("mapName") for s in stages}) != len(stages):
        err("stages.json: stage names repeat")
    chapters = load_json("chapters.json")
    if len(chapters) != 34:
        err("chapters.json: 34 chapter texts expected")
    for i, c in enumerate(chapters, start=1):
        if not c.startswith(f"第{i}章 "):
            err(f"chapters.json[{i}]: must begin with 第{i}章 and a blank")
        if c.count("\r\n") != 1 or "\n" in c.replace("\r\n", ""):
            err(f"chapters.json[{i}]: two lines joined by \\r\\n expected")
        check_name(f"chapters.json[{i}]", c)
    for page in ("help.txt", "about.txt", "thanks.txt"):
        text = read_text(page)
        if len(text.strip()) < 40:
            err(f"{page}: too short")
        check_name(page, text)


def check_font():
    charset = font_charset()
    if charset is None:
        print("note: type face or fc-query missing, glyph check skipped")
        return
    missing = {}
    for name in sorted(os.listdir(DATA)):
        if not name.endswith((".json", ".txt")):
            continue
        for ch in read_text(name):
            if ord(ch) > 127 and ord(ch) not in charset:
                missing.setdefault(ch, name)
    for ch, name in missing.items():
        err(f"{name}: character {ch!r} (U+{ord(ch):04X}) is not in the type face")


# ---------------------------------------------------------------------------------------------
# Balance: a plain simulation of the battle rules against a reference hero (see docs/content.md).

def hero(level):
    hp, ak, bk = curves.ref_hero(level)
    coe = 1.5 if level < 22 else 1.9 if level < 41 else 2.4 if level < 60 else 2.8
    return {"level": level, "hp": hp, "ak": ak, "bk": bk, "bob": 0.05, "zoz": 0.02, "miss": 0.05,
            "hpNAdd": 33, "coe": coe, "diffKills": 0.0, "nobk": 0.0}


# A hero ready for the rebirth: the best pieces of level 100, red and upgraded to +18, a few titles.
REBIRTH_HERO = {"level": 100, "hp": 180000.0, "ak": 38000.0, "bk": 19500.0, "bob": 0.15, "zoz": 0.08,
                "miss": 0.12, "hpNAdd": 33, "coe": 2.8, "diffKills": 0.05, "nobk": 0.03}
# The strongest hero: the second named set upgraded and grown, companions, sets and titles.
TOP_HERO = {"level": 100, "hp": 430000.0, "ak": 90000.0, "bk": 45000.0, "bob": 0.55, "zoz": 0.3,
            "miss": 0.45, "hpNAdd": 40, "coe": 2.8, "diffKills": 0.4, "nobk": 0.3}


def tier_scale(e, tier, e101):
    e = dict(e)
    for k in ("hp", "ak", "bk"):
        e[k] = int(e[k] * tier) + (e101[k] * (tier - 1) if tier >= 2 else 0)
    if tier >= 2:
        for k in ("bob", "zoz", "miss"):
            e[k] = e.get(k, 0) + 0.05 * (tier - 1)
    return e


def fight(h, e, rng, max_rounds=40):
    """Returns (rounds, hero won, hero hp share left)."""
    hhp, ehp = h["hp"], e["hp"]
    hak, hbk, ebk, eak = h["ak"], h["bk"], e["bk"], e["ak"]
    hg, eg = 0.0, 0.0
    stun_hero = 0
    cast = 0  # the enemy's skill rotation
    timed = []  # (rounds left, target, attr, amount)
    for rnd in range(1, max_rounds + 1):
        # timed effects in force this round
        mods = {"hak": 0, "hbk": 0, "ebk": 0}
        for t in timed:
            mods[t[1]] += t[2]
        # enemy's turn
        def hit(raw, att):
            if att.get("zoz", 0) > 0 and rng.random() <= att["zoz"]:
                return raw * 3
            if att.get("bob", 0) > 0 and rng.random() <= att["bob"]:
                return raw * 2
            return raw
        if eg >= 100 and e.get("skills"):
            sk = e["skills"][cast % len(e["skills"])]
            cast += 1
            eg = 0
            value = 0
            for a in sk["skillactions"]:
                if a.get("isAttack") and a.get("isMi"):
                    ehp = min(e["hp"], ehp + a.get("finxedPerc", 0) * ehp + (eak * a.get("damageCoe", 0)))
                elif a.get("isAttack"):
                    g = eak * a["damageCoe"] - (hbk + mods["hbk"]) * (1 - a.get("noBK", 0))
                    value = max(g, 1)
                    if a.get("addHPPerc"):
                        ehp = min(e["hp"], ehp + a["addHPPerc"] * value)
                    hg = max(0, hg - a.get("subHPN", 0))
                elif a.get("isPause"):
                    stun_hero = 1
                elif a.get("isMi"):
                    timed.append([a["round"], "ebk", ebk * a.get("finxedPerc", 0)])
                else:
                    base = hak if a["attr"] == "ak" else hbk
                    timed.append([a["round"], "hak" if a["attr"] == "ak" else "hbk",
                                  -base * a.get("finxedPerc", 0)])
            if value and not rng.random() <= h["miss"]:
                d = hit(value, e)
                hhp -= d - int(h["diffKills"] * d)
                ehp = min(e["hp"], ehp + e.get("akrun", 0) * d)
        else:
            eg += e.get("hpNAdd", 0)
            if not rng.random() <= h["miss"]:
                b = (hbk + mods["hbk"]) * (1 - e.get("nobk", 0))
                raw = e["level"] + max(eak - b, 1) * rng.uniform(0.9, 1.1)
                d = hit(raw, e)
                hhp -= d - int(h["diffKills"] * d)
        if hhp <= 0:
            return rnd, False, 0.0
        # hero's turn
        if stun_hero:
            stun_hero = 0
        elif hg >= 100:
            hg = 0
            g = (hak + mods["hak"]) * h["coe"] - (ebk + mods["ebk"])
            if not rng.random() <= e.get("miss", 0):
                d = hit(max(g, 1), h)
                ehp -= d - int(e.get("diffKills", 0) * d)
        else:
            hg += h["hpNAdd"]
            if not rng.random() <= e.get("miss", 0):
                b = (ebk + mods["ebk"]) * (1 - h["nobk"])
                raw = h["level"] + max(hak + mods["hak"] - b, 1) * rng.uniform(0.9, 1.1)
                d = hit(raw, h)
                ehp -= d - int(e.get("diffKills", 0) * d)
        if ehp <= 0:
            return rnd, True, hhp / h["hp"]
        for t in timed:
            t[0] -= 1
        timed = [t for t in timed if t[0] > 0]
    return max_rounds, False, hhp / h["hp"]


def simulate(h, e, n=300, seed=7):
    rng = random.Random(seed)
    runs = [fight(h, e, rng) for _ in range(n)]
    rounds = sorted(r for r, _, _ in runs)
    wins = sum(1 for _, w, _ in runs if w) / n
    left = sum(x for _, _, x in runs) / n
    return rounds[n // 2], wins, left


def mirror_boss(e, h, kind, grade):
    """A boss as the game scales it from the hero: boss challenge or bonus boss, difficulty 1..3."""
    e = dict(e, level=h["level"])
    if kind == "boss":
        hpm, up, rate = {1: (2, 0.10, 0.15), 2: (2.5, 0.15, 0.25), 3: (3, 0.20, 0.35)}[grade]
        e.update(hp=h["hp"] * hpm, ak=h["ak"] * (1 + up), bk=h["bk"] * (1 + up))
    else:
        hpm, rate = {1: (3, 0.15), 2: (6, 0.25), 3: (9, 0.35)}[grade]
        e.update(hp=h["hp"] * hpm, ak=2 * h["bk"], bk=0.5 * h["ak"])
    e.update(bob=rate, zoz=rate, miss=rate)
    return e


def balance(enemies):
    print("stage enemies against a reference hero of the same level")
    print(" id  name          lvl  rounds  win   hp left   (hero 3 levels below: rounds  win)")
    bad = 0
    for n in range(1, 102):
        e = enemies[f"Enemy{n:03d}"]
        r, w, left = simulate(hero(min(n, 100)), e)
        r0, w0, _ = simulate(hero(max(1, min(n, 100) - 3)), e)
        flag = "" if 3 <= r <= 8 and w >= 0.9 else "  <-"
        bad += bool(flag)
        if flag or n % 10 == 1:
            print(f"{n:3d}  {e['objName']:<10}  {n:3d}  {r:5d}  {w:5.2f}  {left:5.2f}"
                  f"              {r0:5d}  {w0:4.2f}{flag}")
    print(f"{bad} stage enemies outside 3..8 rounds or below 90% wins")
    print("\ndungeon elites against a reference hero of their level + 2")
    for n in DUNGEON_IDS:
        e = enemies[f"Enemy{n}"]
        r, w, left = simulate(hero(min(100, e["level"] + 2)), e)
        print(f"{n}  {e['objName']:<10}  rounds {r:2d}  win {w:4.2f}  hp left {left:4.2f}")
    print("\nhidden enemies, 1.2 times the stage's strongest, against the hero of its level (wins)")
    for strongest in (15, 50, 101):
        st = enemies[f"Enemy{strongest:03d}"]
        line = []
        for n in HIDDEN_IDS:
            e = dict(enemies[f"Enemy{n}"], level=st["level"])
            e.update({k: int(st[k]) * 1.2 for k in ("hp", "ak", "bk")})
            line.append(f"{e['objName']} {simulate(hero(strongest), e)[1]:.2f}")
        print(f"stage of {st['objName']}: " + ", ".join(line))
    e101 = enemies["Enemy101"]
    print("\nthe strongest hero against the top of each tier")
    for tier in range(1, 6):
        for n in (67, 101):
            e = tier_scale(enemies[f"Enemy{n:03d}"], tier, e101)
            r, w, left = simulate(TOP_HERO, e)
            print(f"tier {tier} {e['objName']:<8} hp {e['hp']:>9.0f} ak {e['ak']:>7.0f} bk {e['bk']:>7.0f}"
                  f"  rounds {r:2d}  win {w:4.2f}  hp left {left:4.2f}")
    print("\nbosses scaled from the hero (wins at difficulty 1 / 2 / 3)")
    for name, h in (("ready for the rebirth", REBIRTH_HERO), ("strongest", TOP_HERO)):
        for n in BOSS_IDS + list(BONUS_BOSSES):
            kind = "boss" if n in BOSS_IDS else "bonus"
            wins = [simulate(h, mirror_boss(enemies[f"Enemy{n}"], h, kind, g), n=200)[1] for g in (1, 2, 3)]
            print(f"{name:<22} {enemies[f'Enemy{n}']['objName']:<6} " + " / ".join(f"{w:.2f}" for w in wins))
    print("\na hero ready for the rebirth against ladder floor 380 (five fights, every template drawn)")
    worst = []
    for n in range(1, 102):
        e = dict(enemies[f"Enemy{n:03d}"])
        e.update(level=381, hp=250.0 * 381, ak=100.0 * 381, bk=50.0 * 381)
        _, w, _ = simulate(REBIRTH_HERO, e, n=200)
        worst.append((w, n, e["objName"]))
    worst.sort()
    mean = sum(w for w, _, _ in worst) / len(worst)
    print(f"mean win {mean:.3f}; a floor of five is won about {mean ** 5:.2f} of the time")
    print("hardest templates:", ", ".join(f"{name} {w:.2f}" for w, _, name in worst[:5]))


def check_drops(enemies):
    """Once the drop table sits beside the enemies, its rows must name enemies that exist."""
    path = os.path.join(DATA, "drops.json")
    if not os.path.exists(path):
        return
    ids = {e.get("id") for e in enemies.values()} | {1000}
    for row in load_json("drops.json"):
        if row.get("EnemyID") not in ids:
            err(f"drops.json: row {row.get('ID')} names enemy {row.get('EnemyID')}, which no template has")


def pace(enemies):
    """Kills a level takes, the climb to level 102 and the rebirth's silver."""
    print("\nkills per level against an enemy of the hero's level")
    line = []
    for lv in (1, 10, 30, 50, 70, 79, 80, 90, 100):
        rate = 2.0 if lv < 80 else 1.3
        e = enemies[f"Enemy{lv:03d}"]
        line.append(f"{lv}: {curves.next_exp(lv) / (e['addExp'] * rate):.0f}")
    print(", ".join(line))
    e101 = enemies["Enemy101"]
    for tier in (1, 2, 5):
        gain = (int((tier - 0.8) * e101["addExp"]) + e101["addExp"]) if tier >= 2 else e101["addExp"]
        print(f"level 101 to 102 on stage 34, tier {tier}: {999999999 / (gain * 1.3):.0f} fights at a rate of 1.3")
    print(f"rebirth silver from stage 34 at a rate of 1.3: {1e10 / (e101['addSilver'] * 1.3):.0f} fights")


def main():
    enemies = check_enemies()
    check_drops(enemies)
    check_titles()
    check_table()
    check_stages_and_chapters()
    check_font()
    for e in errors:
        print("error:", e)
    print(f"{len(errors)} errors")
    if "--balance" in sys.argv and enemies:
        balance(enemies)
        pace(enemies)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
