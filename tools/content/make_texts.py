#!/usr/bin/env python3
"""Writes assets/data/titles.json, stages.json and chapters.json.

Run from the repository root: python3 tools/content/make_texts.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import world_text as wt  # noqa: E402

DATA = os.path.join("assets", "data")

# Keys shown as a percentage on the titles screen; the rest are plain amounts.
PERCENT_KEYS = {"bob", "miss", "zoz", "hide", "exp", "hpx", "glod"}

# One row per statistics counter 1..15: label, three targets, three names, three bonus lists.
# Grades 1 and 2 are passive (always on once earned); grade 3 is an active title, one at a time.
COUNTERS = [
    ("击杀怪物:", (500, 5000, 50000), ("梦境猎手", "百魇斩", "万梦屠魔"),
     ([("ak", 60)], [("ak", 400), ("bob", 0.02)], [("ak", 2000), ("zoz", 0.03)])),
    ("通关副本:", (10, 100, 500), ("副本新秀", "副本常客", "副本征服者"),
     ([("hp", 300)], [("hp", 2000), ("bk", 200)], [("hp", 10000), ("bk", 1000)])),
    ("天梯挑战:", (10, 100, 1000), ("登梯者", "攀天客", "天梯之巅"),
     ([("bk", 50)], [("bk", 400), ("miss", 0.02)], [("bk", 2000), ("miss", 0.03)])),
    ("击杀隐藏Boss:", (10, 100, 500), ("寻隐者", "捉影人", "梦隐克星"),
     ([("hide", 0.05)], [("hide", 0.10), ("miss", 0.01)], [("hide", 0.15), ("bob", 0.03)])),
    ("Boss挑战:", (5, 50, 300), ("屠龙学徒", "斩首者", "万妖之敌"),
     ([("ak", 100)], [("ak", 600), ("zoz", 0.01)], [("ak", 3000), ("zoz", 0.04)])),
    ("获得神装:", (1, 10, 30), ("神装初现", "神装满身", "神兵之主"),
     ([("bk", 80)], [("bk", 500), ("bob", 0.01)], [("bk", 2500), ("bob", 0.04)])),
    ("累计获得金币:", (300, 3000, 30000), ("小有积蓄", "家财万贯", "富甲梦境"),
     ([("exp", 0.02)], [("exp", 0.05), ("bk", 300)], [("exp", 0.10), ("ak", 1000)])),
    ("累计消费金币:", (300, 3000, 30000), ("一掷千金", "挥金如土", "梦境豪客"),
     ([("hp", 500)], [("hp", 3000), ("ak", 300)], [("hp", 15000), ("ak", 1500)])),
    ("观看视频:", (10, 100, 1000), ("好奇宝宝", "见多识广", "阅尽千梦"),
     ([("exp", 0.02)], [("exp", 0.04), ("miss", 0.01)], [("exp", 0.08), ("miss", 0.03)])),
    ("登录天数:", (7, 30, 180), ("七日之约", "月月相伴", "梦中常客"),
     ([("hpn", 5)], [("hpn", 10), ("bk", 300)], [("hpn", 20), ("bk", 1500)])),
    ("VIP经验:", (100, 1000, 10000), ("贵客", "上宾", "梦境至尊"),
     ([("hpx", 0.02)], [("hpx", 0.05), ("ak", 500)], [("hpx", 0.10), ("ak", 2500)])),
    ("完成任务:", (20, 200, 2000), ("热心人", "跑腿能手", "有求必应"),
     ([("hp", 400)], [("hp", 2500), ("miss", 0.01)], [("hp", 12000), ("miss", 0.03)])),
    ("合成物品:", (10, 100, 500), ("巧手学徒", "能工巧匠", "造梦大师"),
     ([("bk", 60)], [("bk", 450), ("zoz", 0.01)], [("bk", 2200), ("zoz", 0.03)])),
    ("神铸次数:", (1, 5, 20), ("初试神铸", "铸神之手", "神匠"),
     ([("ak", 150)], [("ak", 800), ("bob", 0.02)], [("ak", 3500), ("bob", 0.05)])),
    ("获得技能碎片:", (50, 500, 5000), ("拾碎者", "集珍者", "万象归一"),
     ([("hpn", 5)], [("hpn", 10), ("zoz", 0.01)], [("hpx", 0.08), ("zoz", 0.03)])),
]


def titles():
    out = []
    for ctype, (label, targets, names, bonuses) in enumerate(COUNTERS, start=1):
        for grade in (1, 2, 3):
            t = {"titleID": (ctype - 1) * 3 + grade, "titleType": ctype, "titleTypeName": label,
                 "titleLevel": grade, "titleName": names[grade - 1]}
            bonus = bonuses[grade - 1]
            for n, (key, val) in enumerate(bonus, start=1):
                t[f"titleAttr{n}"] = key
            for n, (key, val) in enumerate(bonus, start=1):
                t[f"titleAttrType{n}"] = 2 if key in PERCENT_KEYS else 1
            for n, (key, val) in enumerate(bonus, start=1):
                t[f"titleVal{n}"] = float(val)
            t["titleExp"] = targets[grade - 1]
            if grade < 3:
                t["isMain"] = 1
            out.append(t)
    return out


def stages():
    return [{"Mapid": n, "mapName": name, "MesText": [wt.zh(x) for x in lines]}
            for n, (name, lines, _) in enumerate(wt.STAGES, start=1)]


def chapters():
    return [f"第{n}章 {wt.zh(a)}\r\n{wt.zh(b)}" for n, (a, b) in enumerate(wt.CHAPTERS, start=1)]


def write(name, data):
    path = os.path.join(DATA, name)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")
    print(f"{len(data)} entries -> {path}")


def main():
    os.makedirs(DATA, exist_ok=True)
    write("titles.json", titles())
    write("stages.json", stages())
    write("chapters.json", chapters())


if __name__ == "__main__":
    main()
