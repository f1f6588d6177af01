#!/usr/bin/env python3
"""Writes assets/data/enemies.json from the curves below and the names in world_text.py.

The curves aim each enemy at a reference hero of the same level (see docs/content.md):
the hero needs about four plain strikes to beat it, it needs about fourteen to beat the hero,
and a run of fitting fights raises one level in 6 + level/3 kills.
Run from the repository root: python3 tools/content/make_enemies.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import world_text as wt  # noqa: E402
from curves import base_stats, exp_yield, silver_yield  # noqa: E402

OUT = os.path.join("assets", "data", "enemies.json")

# One skill name per enemy (first skill) and a second one for the bosses.
SKILL_NAMES = {
    1: "泡泡炮", 2: "回潮翻身", 3: "麻痹触须", 4: "抢了就跑", 5: "醉灯一撞", 6: "缠绕",
    7: "毒牙吸髓", 8: "竹甲", 9: "声东击西", 10: "糖衣硬壳", 11: "影身刺", 12: "烛火爆燃",
    13: "长舌卷缠", 14: "泥甲", 15: "噬怒磷火", 16: "蛀心", 17: "墨聚", 18: "惊鸿一瞥",
    19: "拖入湖底", 20: "以牙还牙", 21: "镜鳞闪", 22: "草人替身", 23: "旋风叶片", 24: "鼠王冲撞",
    25: "落英回春", 26: "醉拳", 27: "当头一棒", 28: "木鱼功", 29: "清心铃", 30: "断香吸怒",
    31: "星尾刺", 32: "流沙陷", 33: "蜃影", 34: "驼铃急行", 35: "沙暴扑杀", 36: "裹尸布",
    37: "雪团弹", 38: "冰凌箭雨", 39: "冰甲", 40: "雾号长鸣", 41: "续灯油", 42: "冰啄",
    43: "蒸汽重拳", 44: "锡盾阵", 45: "发条冲刺", 46: "报时啼鸣", 47: "钟摆撞击", 48: "锈蚀",
    49: "獠牙撕咬", 50: "游魂穿梭",
    51: "黑潮泡影", 52: "腐鳞回潮", 53: "血浪麻痹", 54: "夺梦掠影", 55: "冥火冲撞", 56: "绞魂缠丝",
    57: "血纹噬髓", 58: "铁骨竹甲", 59: "鬼笋捉藏", 60: "黑糖硬壳", 61: "夜叉影刺", 62: "冥烛爆燃",
    63: "噩雾长舌", 64: "黑泥吞刃", 65: "冥火噬怒", 66: "噬魂蛀心", 67: "血墨重聚", 68: "画皮惊鸿",
    69: "深渊拖拽", 70: "抢先一步", 71: "碎镜乱影", 72: "焦骨替身", 73: "焚风叶刃", 74: "饥荒狂咬",
    75: "血月回春", 76: "醉魔乱拳", 77: "血桃一棒", 78: "魔音铁木", 79: "邪铃摄魂", 80: "厉鬼吸怒",
    81: "陨毒尾针", 82: "黑砂磨骨", 83: "鬼市迷踪", 84: "招魂铃", 85: "黑沙扑杀", 86: "血咒裹身",
    87: "噬雪跳影", 88: "玄冰箭雨", 89: "冰渊重甲", 90: "冥雾号角", 91: "夺生续灯", 92: "寒狱冰啄",
    93: "地狱重拳", 94: "黑铁盾阵", 95: "倒转发条", 96: "丧钟长鸣", 97: "逆摆撞击", 98: "锈魔侵蚀",
    99: "黑火獠牙", 100: "深渊穿梭", 101: "主宰之怒",
    709: "鹦鹉骂街", 715: "竹影斩", 718: "万灯噬怒", 724: "八百年老汤", 730: "泼墨",
    733: "双生幻影", 739: "稻草山", 745: "桃花酿", 748: "金刚拳", 754: "蝎后毒针",
    760: "雪崩怒吼", 763: "海妖之歌", 769: "齿轮绞杀", 775: "长夜无眠", 778: "三首噬咬",
    784: "霹雳", 790: "甜蜜陷阱", 793: "八爪乱舞", 799: "亡灵舰炮", 800: "噩梦降临",
    901: "黑袍一笑", 902: "猎杀", 903: "金光遁",
    904: "龙威", 905: "九尾回生", 906: "夺魄咒", 907: "巨尾横扫",
    984: "收钱", 985: "铁甲护财", 986: "年轮回春",
}
SECOND_SKILL = {  # bosses alternate two skills: (name, archetype of the effect)
    904: ("龙息", "W"), 905: ("狐火", "D"), 906: ("黑炎", "S"), 907: ("吞天", "V"),
    984: ("撒钱", "B"), 985: ("貔貅吞金", "G"), 986: ("落叶归根", "W"),
}

# Weakeners that sap the hero's attack; the others wear down its defence.
WEAKEN_ATTACK = {6, 16, 56, 66, 790, 906}

# Stat shape of each archetype: multipliers of hp, ak, bk and the gauge gained per plain strike.
SHAPE = {
    "B": (1.00, 1.00, 1.00, 34), "D": (0.80, 0.95, 0.80, 34), "A": (0.90, 1.20, 0.80, 25),
    "T": (1.35, 0.85, 1.35, 34), "H": (1.00, 0.90, 1.00, 34), "S": (1.00, 0.95, 0.95, 34),
    "V": (1.05, 1.05, 0.90, 34), "W": (1.00, 0.95, 1.00, 34), "G": (1.00, 1.00, 1.00, 50),
    "P": (0.95, 1.05, 0.90, 34),
}


# Dungeon elites: more to chew through, a little harder hitting than a stage enemy of their level.
ELITE = (1.35, 1.0, 1.10)
ELITE_HITTER = (1.35, 0.9, 1.10)


def frac(level):
    return min(level, 101) / 101.0


def rnd(x, step):
    return float(int(round(x / step)) * step) if x >= step else float(max(1, int(round(x))))


def strike(ident, coe, info, **extra):
    d = {"ID": ident, "info": info, "descName": "打击", "isAttack": True, "attr": "hp",
         "damageCoe": round(coe, 2)}
    d.update({k: v for k, v in extra.items() if v})
    return d


def effects(kind, level, base_id):
    """The effect list of a skill of the archetype; the caster's strength grows with its level."""
    f = frac(level)
    if kind == "B":
        c = 1.6 + 0.4 * f
        return [strike(base_id + 1, c, f"造成{c * 100:.0f}%攻击的伤害")]
    if kind == "D":
        c = 1.5 + 0.3 * f
        return [strike(base_id + 1, c, f"造成{c * 100:.0f}%攻击的伤害,削减目标20点怒气", subHPN=20)]
    if kind == "A":
        c = 2.0 + 0.4 * f
        return [strike(base_id + 1, c, f"造成{c * 100:.0f}%攻击的重击")]
    if kind == "T":
        p = 0.25 + 0.15 * f
        return [strike(base_id + 1, 1.2, "造成120%攻击的伤害"),
                {"ID": base_id + 2, "info": f"自身防御提升{p * 100:.0f}%,持续3回合",
                 "descName": "护甲", "isMi": True, "isAdd": True, "attr": "bk", "round": 3,
                 "finxedPerc": round(p, 2)}]
    if kind == "H":
        p = 0.06 + 0.04 * f
        return [{"ID": base_id + 1, "info": f"恢复当前生命{p * 100:.0f}%外加攻击60%的生命",
                 "descName": "疗伤", "isAttack": True, "isMi": True, "attr": "hp",
                 "finxedPerc": round(p, 2), "damageCoe": 0.6}]
    if kind == "S":
        c = 1.2 + 0.2 * f
        return [strike(base_id + 1, c, f"造成{c * 100:.0f}%攻击的伤害"),
                {"ID": base_id + 2, "info": "使目标眩晕1回合", "descName": "眩晕", "attr": "pause",
                 "round": 1, "isPause": True}]
    if kind == "V":
        c = 1.5 + 0.3 * f
        return [strike(base_id + 1, c, f"造成{c * 100:.0f}%攻击的伤害,并将伤害的60%转为自身生命",
                       addHPPerc=0.6)]
    if kind == "W":
        p = 0.20 + 0.10 * f
        attr, word = ("ak", "攻击") if base_id // 100 in WEAKEN_ATTACK else ("bk", "防御")
        return [strike(base_id + 1, 1.3, "造成130%攻击的伤害"),
                {"ID": base_id + 2, "info": f"降低目标{p * 100:.0f}%{word},持续3回合",
                 "descName": "削弱", "attr": attr, "round": 3, "finxedPerc": round(p, 2)}]
    if kind == "G":
        return [strike(base_id + 1, 1.4, "造成140%攻击的伤害,削减目标50点怒气", subHPN=50)]
    if kind == "P":
        c = 1.6 + 0.3 * f
        return [strike(base_id + 1, c, f"造成{c * 100:.0f}%攻击的伤害,无视目标50%防御", noBK=0.5)]
    raise ValueError(kind)


def skill(skill_id, name, kind, level):
    acts = effects(kind, level, skill_id * 10)
    for a in acts:
        a["info"] = wt.zh(a["info"])
    desc = "；".join(a["info"] for a in acts)
    return {"skillName": name, "skillDesc": desc, "skillID": skill_id, "skillLevel": 1,
            "isMain": True, "skillactions": acts}


def specials(kind, level):
    """Rates that give the archetype its character (enemy values are not capped)."""
    f = frac(level)
    s = {"bob": 0.05, "zoz": 0.0, "miss": 0.03}
    if kind == "D":
        s["miss"] = 0.12 + 0.13 * f
    if kind == "A":
        s["bob"] = 0.10 + 0.08 * f
        s["zoz"] = 0.02 + 0.04 * f
    if kind == "T":
        s["diffKills"] = 0.05 + 0.10 * f
    if kind == "V":
        s["akrun"] = 0.15
    if kind == "P":
        s["nobk"] = 0.20 + 0.10 * f
    if level >= 30:
        s["zoz"] = max(s["zoz"], 0.02)
    return {k: round(v, 3) for k, v in s.items() if v}


def template(eid, pay_id, level, name, kind, line, mult=(1.0, 1.0, 1.0), exp_mult=1.0,
             silver_mult=1.0, second=None, ambush=0.0):
    hp, ak, bk = base_stats(level)
    mh, ma, mb, gauge = SHAPE[kind]
    e = {"id": pay_id, "objName": name, "level": level,
         "addExp": int(exp_yield(level) * exp_mult), "addSilver": int(silver_yield(level) * silver_mult),
         "hp": rnd(hp * mh * mult[0], 10), "hpNAdd": float(gauge),
         "ak": rnd(ak * ma * mult[1], 5), "bk": rnd(bk * mb * mult[2], 5), "title": wt.zh(line)}
    e.update(specials(kind, level))
    if ambush:
        e["fullHPN"] = ambush
    skills = [skill(eid * 10 + 1, SKILL_NAMES[eid], kind, level)]
    if second:
        skills.append(skill(eid * 10 + 2, second[0], second[1], level))
    e["skills"] = skills
    return e


ENEMY_ORDER = ["id", "objName", "level", "addExp", "addSilver", "hp", "hpN", "hpNAdd", "ak", "bk",
               "title", "retHp", "bob", "zoz", "miss", "nobk", "akrun", "retHps", "diffKills",
               "fullHPN", "skills"]
ACTION_ORDER = ["ID", "info", "descName", "isAttack", "isMi", "isAdd", "attr", "round", "exeRound",
                "count", "fixedNumber", "finxedPerc", "damageCoe", "addHPPerc", "noBK", "addHPN",
                "subHPN", "roundVal", "isPause", "isEnd", "isAct"]


def ordered(d, order):
    return {k: d[k] for k in order if k in d}


def build():
    out = {}
    for eid, name, kind, line, _stage in wt.ordinary_enemies():
        ambush = 0.2 if kind == "D" and eid % 3 == 0 else 0.0
        out[f"Enemy{eid:03d}"] = template(eid, eid, eid, name, kind, line, ambush=ambush)
    for eid, name, kind, line in wt.DUNGEONS:
        level = eid - 700
        out[f"Enemy{eid:03d}"] = template(eid, eid, level, name, kind, line,
                                          mult=ELITE if kind != "A" else ELITE_HITTER,
                                          exp_mult=2.5, silver_mult=2.5)
    for eid, name, kind, line in wt.HIDDEN:
        # Level, hp, ak, bk, experience and silver are set from the stage when the enemy appears.
        # Their rates and skill are those of a level-30 enemy, and they may open with a full gauge.
        out[f"Enemy{eid:03d}"] = template(eid, eid, 30, name, kind, line, ambush=0.2)
    boss_pay = {904: (60000, 30000), 905: (30000, 150000), 906: (100000, 80000)}
    for tid, pay, level, name, kind, line in wt.BOSSES:
        e = template(tid, pay, level, name, kind, line, mult=(2.0, 1.2, 1.2), second=SECOND_SKILL[tid])
        e["addExp"], e["addSilver"] = boss_pay.get(tid, (exp_yield(level), silver_yield(level)))
        # The bosses copy the hero's own numbers, so they already fight on even terms: a slow gauge
        # and no extra cut, lifesteal or piercing keep them beatable by a hero with good rates. The
        # world boss, paid by the damage it takes, is slowest of all, so the hero stands longer.
        e["hpNAdd"] = 15.0 if tid == 907 else 20.0
        for k in ("diffKills", "akrun", "nobk", "fullHPN"):
            e.pop(k, None)
        out[f"Enemy{tid:03d}"] = e
    for e in out.values():
        for sk in e["skills"]:
            sk["skillactions"] = [ordered(a, ACTION_ORDER) for a in sk["skillactions"]]
    return {k: ordered(e, ENEMY_ORDER) for k, e in out.items()}


def main():
    data = build()
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")
    print(f"{len(data)} templates -> {OUT}")


if __name__ == "__main__":
    main()
