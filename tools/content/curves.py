"""The curves behind the enemy templates, shared by the maker and the checker.

Every number is aimed at a reference hero: the hero of a level with the start values of a new player,
the gains of its levels and white gear of the item catalogue's curve, one band behind its level.
"""


def weapon_attack(e):
    """Attack of the catalogue's weapon of equipment level e (the other slots follow from it)."""
    return round(30 * e + 0.5 * e * e)


def gear_band(level, step):
    """The equipment level a hero of this level usually wears: one band behind, bands of `step`."""
    if level < 10 + 3:
        return 0
    return min(100, (level - 3) // step * step)


def ref_hero(level):
    """hp, ak, bk of the reference hero of a level (at most 100 counts)."""
    level = min(level, 100)
    hp = 100.0 * level
    ak = 50.0 * level - 20
    bk = 20.0 * level - 5
    main = gear_band(level, 5)
    if main == 0:
        # The first-run outfit: upgraded starter clothes, weapon, shield and helmet.
        return hp + 675, ak + 240, bk + 106
    w = weapon_attack(main)
    w10 = weapon_attack(gear_band(level, 10))
    hp += 5 * w + w + 1.5 * w             # clothes, shield, helmet
    ak += w + 0.3 * w10                   # weapon, necklace
    bk += 0.5 * w + 0.2 * w + 0.15 * w10  # shield, clothes and helmet, shoes
    return hp, ak, bk


def base_stats(level):
    """hp, ak, bk of a balanced enemy of the level.

    Its defence takes 30 % off the reference hero's strike, so four strikes beat it; it strikes
    through the hero's defence for a fourteenth of the hero's HP.
    """
    hp_h, ak_h, bk_h = ref_hero(level)
    bk = 0.30 * ak_h
    hp = 4.0 * (ak_h - bk)
    ak = bk_h + hp_h / 14.0
    return hp, ak, bk


def next_exp(level):
    """Experience needed to pass a level (the game's table; 100 before the first level-up)."""
    if level == 1:
        return 100
    if level > 100:
        return 999999999
    m = [20, 30, 40, 50, 60, 70, 80, 90, 100, 100][(level - 1) // 10]
    return level ** 3 * m


# Fitting kills a level takes beyond the first few levels, for each level past the start: the
# chapter quests ask for three levels a stage, so from the third stage on the levels, not the
# kills, set the pace of a stage.
GRIND_FROM = 12
GRIND_PER_LEVEL = 2.0


def kills_per_level(level):
    """Fitting kills of the hero's own level that one level takes, at the rate of exp_yield."""
    return 6 + level / 3.0 + GRIND_PER_LEVEL * max(0, level - GRIND_FROM)


def exp_yield(level):
    """Experience of an enemy of the level: a fitting kill, kills_per_level of them to a level.

    Below level 80 the start-up bonus doubles the rate; from 80 the rate is about 1.3. The last
    three levels pay more, for the long climb from 101 to 102.
    """
    top = {99: 2400000, 100: 2700000, 101: 3000000}
    if level in top:
        return top[level]
    rate = 2.0 if level < 80 else 1.3
    return max(5, int(next_exp(level) / (rate * kills_per_level(level))))


def silver_yield(level):
    """Silver of an enemy of the level; the last three levels feed the rebirth's price."""
    top = {99: 4000000, 100: 4500000, 101: 5000000}
    return top.get(level, int(3 * level ** 3 + 10 * level))
