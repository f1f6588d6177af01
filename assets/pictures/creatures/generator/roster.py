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
}

SECOND = {}
