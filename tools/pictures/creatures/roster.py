"""Which drawing and colours each enemy picture uses.

The first dream's fifty creatures are enemy001..050. In the second dream
each comes back fifty numbers later (enemy051..100) in a darker, more ornate
form: the same drawing, darkened as a whole and dressed with horns, crowns,
fire, chains or plates.

The elites of the dungeons (enemy709..800) are dressed the same way, each
from a drawing of its own or from the creature of its place in its own
colours.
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
    7: ("snake_spirit", Palette("#5ab84a", "#c8f08a", "#1e5a2a", "#e8f0a0", "#ff4030")),
    8: ("stick_insect", None),
    9: ("shoot_child", None),
    10: ("sugar_baby", None),
    11: ("shadow_puppet", None),
    12: ("paper_lantern", None),
    13: ("fog_frog", None),
    14: ("mud_doll", None),
    15: ("firefly", Palette("#3a4a5a", "#7a8aa0", "#1a2230", "#8af0e0", "#a8fff0")),
    16: ("bookworm", None),
    17: ("ink_blot", None),
    18: ("painted_lady", None),
    19: ("lake_demon", None),
    20: ("reflection_man", None),
    21: ("mirror_carp", None),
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
    43: ("steam_furnace", None),
    44: ("tin_soldier", None),
    45: ("clockwork_mouse", None),
    46: ("cuckoo_bird", None),
    47: ("pendulum_ghost", None),
    48: ("rusted_guard", None),
    49: ("rift_hound", None),
    50: ("rift_soul", None),
}

# dungeon template number: (drawing name, colours or None for the drawing's own)
ELITE = {
    709: ("net_gull", Palette("#3aa05a", "#a8e87a", "#1a4a2a", "#ffd040", "#ff4030")),
    715: ("right_envoy", Palette("#2e5a3a", "#7ab08a", "#10281a", "#c8d0c0", "#a8ff90")),
    718: ("paper_lantern", Palette("#c83a2a", "#ffb060", "#6a1418", "#ffe040", "#ffe040")),
    724: ("lotus_frog", Palette("#6a7a4a", "#b0c080", "#2a3418", "#e0c060", "#ffe040")),
    730: ("fire_salamander", Palette("#2a2a3a", "#6a6a88", "#0a0a14", "#e0b04a", "#ff4040")),
    733: ("reflection_man", Palette("#8ab0d0", "#e0f0ff", "#3a5a80", "#ffffff", "#40e0ff")),
    739: ("scarecrow", Palette("#c8a04a", "#f0d890", "#6a4a18", "#8a3a2a", "#ff6030")),
    745: ("stargazer", Palette("#d87a9a", "#ffd0e0", "#7a2a4a", "#ffe8a0", "#ffe060")),
    748: ("terracotta", Palette("#b8843a", "#f0c878", "#6a4418", "#ffe8a0", "#ffe040")),
    754: ("star_scorpion", Palette("#b8503a", "#f0a070", "#5a1a14", "#ffe040", "#ffe040")),
    760: ("lava_giant", Palette("#d8e4f0", "#ffffff", "#6a80a0", "#6ac0f0", "#40c0ff")),
    763: ("moth_lady", Palette("#3a8aa0", "#a0e0f0", "#14404a", "#ffe8a0", "#a8fff0")),
    769: ("steam_furnace", Palette("#8a6a3a", "#d0b070", "#3a2a10", "#c8c8d0", "#ffa040")),
    775: ("overseer", Palette("#4a4a7a", "#9090c8", "#1a1a3a", "#e0b04a", "#ffe060")),
    778: ("rift_hound", Palette("#7a2a3a", "#c86a7a", "#300a14", "#ffd040", "#ff4030")),
    784: ("thunder_cloud", None),
    790: ("robe_patrol", Palette("#d86aa8", "#ffc0e0", "#6a2050", "#6ad0f0", "#ffe060")),
    793: ("vortex", None),
    799: ("skeleton_sailor", None),
    800: ("nightmare_beast", None),
}
