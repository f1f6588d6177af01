#!/usr/bin/env python3
"""The pacing chart's checks on made-up runs: what counts as a wall, and the aims of the first tier."""

import importlib.util
import pathlib
import sys
import unittest

TOOL = pathlib.Path(__file__).resolve().parents[2] / "tools" / "pacing-chart.py"
# The tool's file name is no module name: it is loaded from its path.
source = importlib.util.spec_from_file_location("pacing_chart", TOOL)
chart = importlib.util.module_from_spec(source)
source.loader.exec_module(chart)


def run(stages, changes=None):
    """A run of `stages` claimed stages, quick at first and then 0.4 h and 100 fights each, with the
    changes given as stage: (hours, fights)."""
    rows, hours = [], 0.0
    for stage in range(1, stages + 1):
        spent, fights = (changes or {}).get(stage, (0.05 if stage <= 5 else 0.4, 100))
        hours += spent
        rows.append((stage, 4 * stage, fights, 0, round(hours, 2)))
    return rows


def walls(found):
    """The stages the checks found to be walls."""
    return [int(f.split()[1]) for f in found if f.startswith("stage ") and " takes " in f]


class PacingChart(unittest.TestCase):
    def test_a_stage_is_a_wall_only_in_hours_and_fights_alike(self):
        cases = [
            ("in line", {}, []),
            ("hours and fights", {60: (2.0, 500)}, [60]),
            ("hours alone: the day's errands", {60: (2.0, 100)}, []),
            ("fights alone: quick fights", {60: (0.4, 500)}, []),
            ("the level gate of stage 34", {34: (5.0, 900)}, []),
        ]
        for name, changes, expected in cases:
            with self.subTest(name):
                self.assertEqual(walls(chart.misses(run(70, changes))), expected)

    def test_the_first_tier_aims(self):
        self.assertEqual(chart.misses(run(34)), [])
        self.assertIn("the first chapter quest is claimed after 5 minutes", chart.misses(run(34, {1: (0.2, 7)})))
        self.assertTrue(any(f.startswith("tier 1 takes") for f in chart.misses(run(34, {20: (30.0, 100)}))))
        self.assertTrue(any(f.startswith("stage 34 not claimed") for f in chart.misses(run(20))))


if __name__ == "__main__":
    sys.exit(unittest.main())
