#!/usr/bin/env python3
"""The pacing chart from autoplay's lines, as docs/content.md shows it.

    tools/pacing-chart.py RUN.txt [RUN.txt ...] [--every N]

Each file is the standard output of one autoplay run from a new game (its "stage ... game hours"
lines); the columns follow the files in the order given. It prints a Markdown table of every N-th
stage (and the first and last) with the game hours, the level and the fights of each run, then the
pacing targets checked run by run, and exits with 1 when a run misses one.

A stage's hours also hold the errands of the day that fell within it (the ladder, dungeons, bosses,
tasks): past the first tier, where a stage takes minutes, one round of them is worth several
stages. So a stage counts as a wall only when it takes more than four times its neighbours' mean in
game hours and in fights alike.
"""

import argparse
import re
import sys

LINE = re.compile(r"^stage +(\d+) +level +(\d+) +fights +(\d+) +losses +(\d+) +game hours +([\d.]+)", re.M)

# The pacing aimed at, in game hours.
FIRST_QUEST_HOURS = 5 / 60
LEVEL_10_HOURS = 0.5
TIER_HOURS = (10, 40)
# No stage may take more than this many times the mean of its two neighbours.
NEIGHBOUR_FACTOR = 4
TIER_STAGES = 34


def read_run(path):
    """The run's stages in order: (stage, level, fights, losses, hours)."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    return [(int(s), int(lv), int(fi), int(lo), float(h)) for s, lv, fi, lo, h in LINE.findall(text)]


def stage_hours(run):
    """Game hours spent on each claimed stage, by stage."""
    spent, before = {}, 0.0
    for stage, _, _, _, hours in run:
        spent[stage] = hours - before
        before = hours
    return spent


def misses(run):
    """The pacing targets the run misses, each as a line of text; empty when it meets them all."""
    found = []
    if not run:
        return ["no stage claimed"]
    by_stage = {r[0]: r for r in run}
    if 1 not in by_stage or by_stage[1][4] > FIRST_QUEST_HOURS:
        found.append("the first chapter quest is claimed after 5 minutes")
    # The level shows at each claim, so the first claim at level 10 or more bounds the hour from above.
    reached = next((r for r in run if r[1] >= 10), None)
    if reached is None or reached[4] > LEVEL_10_HOURS:
        found.append("level 10 comes after 30 minutes")
    last = by_stage.get(TIER_STAGES)
    if last is None:
        found.append(f"stage {TIER_STAGES} not claimed (last: stage {run[-1][0]})")
    elif not TIER_HOURS[0] <= last[4] <= TIER_HOURS[1]:
        found.append(f"tier 1 takes {last[4]:.1f} game hours")
    spent = stage_hours(run)
    fights = {r[0]: r[2] for r in run}

    def beyond(amounts, stage):
        """The mean of the stage's neighbours when the stage takes more than four times it."""
        neighbours = [amounts[s] for s in (stage - 1, stage + 1) if s in amounts]
        mean = sum(neighbours) / len(neighbours) if neighbours else None
        return mean if mean is not None and amounts[stage] > NEIGHBOUR_FACTOR * mean else None

    for stage in sorted(spent):
        if stage == TIER_STAGES:
            continue
        mean, mean_fights = beyond(spent, stage), beyond(fights, stage)
        if mean is not None and mean_fights is not None:
            found.append(f"stage {stage} takes {spent[stage]:.2f} h and {fights[stage]} fights, its neighbours "
                         f"{mean:.2f} h and {mean_fights:.0f} fights on average")
    return found


def chart(names, runs, every):
    """The Markdown table: a row every `every` stages, three columns a run."""
    head = "| stage |" + "".join(f" {n} hours | level | fights |" for n in names)
    rule = "|---:|" + "---:|---:|---:|" * len(runs)
    stages = sorted({r[0] for run in runs for r in run})
    rows = [head, rule]
    for stage in stages:
        if stage != 1 and stage % every and stage != stages[-1]:
            continue
        cells = []
        for run in runs:
            row = next((r for r in run if r[0] == stage), None)
            cells.append(f" {row[4]:.2f} | {row[1]} | {row[2]} |" if row else " | | |")
        rows.append(f"| {stage} |" + "".join(cells))
    return "\n".join(rows)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("runs", nargs="+", help="autoplay's standard output, one file a run")
    parser.add_argument("--every", type=int, default=3, help="a row every so many stages")
    parser.add_argument("--names", help="column names, separated by commas (default: seed 1, 2, ...)")
    args = parser.parse_args()
    runs = [read_run(p) for p in args.runs]
    names = args.names.split(",") if args.names else [f"seed {i + 1}" for i in range(len(runs))]
    print(chart(names, runs, args.every))
    print()
    failed = False
    for name, run in zip(names, runs):
        found = misses(run)
        failed = failed or bool(found)
        print(f"- {name}: " + ("every target met" if not found else "; ".join(found)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
