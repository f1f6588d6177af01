"""Which drawing and colours each enemy picture uses.

The first dream's fifty creatures are enemy001..050. The second dream's
(enemy051..100) come back darker and more ornate: a drawing from the same
kit, darkened as a whole and dressed with horns, crowns, fire, chains or
plates. A second-dream number without an entry of its own returns the
creature fifty numbers before it.
"""

from ink import Palette

# number: (drawing name, colours or None for the drawing's own)
FIRST = {
    1: ("bubble_crab", None),
    2: ("salted_fish", None),
    3: ("wave_jelly", None),
    4: ("net_gull", None),
    5: ("fishing_lamp", None),
    6: ("net_seaweed", None),
    7: ("stick_insect", None),
    8: ("shoot_child", None),
    9: ("snake_spirit", Palette("#5ab84a", "#c8f08a", "#1e5a2a", "#e8f0a0", "#ff4030")),
    10: ("paper_lantern", None),
    11: ("shadow_puppet", None),
    12: ("sugar_baby", None),
    13: ("lotus_frog", Palette("#7a9a6a", "#c0d8a8", "#34503a", "#5a7a6a", "#ffb040")),
    14: ("mud_doll", None),
    15: ("firefly", Palette("#3a4a5a", "#7a8aa0", "#1a2230", "#8af0e0", "#a8fff0")),
    16: ("bookworm", None),
    17: ("ink_blot", None),
    18: ("painted_lady", None),
    19: ("mirror_carp", None),
    20: ("reflection_man", None),
    21: ("lake_demon", None),
    22: ("scarecrow", None),
    23: ("windmill", None),
    24: ("rat_king", None),
    25: ("peach_blossom", None),
    26: ("drunk_monkey", None),
    27: ("peach_puppet", None),
    28: ("wooden_fish", None),
    29: ("bell_monk", None),
    30: ("incense_ghost", None),
    31: ("star_scorpion", None),
    32: ("sand_worm", None),
    33: ("mirage", None),
    34: ("camel_traveller", None),
    35: ("sand_wolf", None),
    36: ("mummy", None),
    37: ("snow_rabbit", None),
    38: ("ice_fox", None),
    39: ("ice_whale", None),
    40: ("fog_horn", None),
    41: ("lighthouse_keeper", None),
    42: ("ice_crow", None),
    43: ("clockwork_mouse", None),
    44: ("tin_soldier", None),
    45: ("steam_furnace", None),
    46: ("cuckoo_bird", None),
    47: ("pendulum_ghost", None),
    48: ("rusted_guard", None),
    49: ("rift_soul", None),
    50: ("rift_hound", None),
}

SECOND = {}
