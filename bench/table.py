#!/usr/bin/python3 -B
"""Runs each trial five times, every time in a desktop of its own, and prints the medians beside their targets.

A figure is compared with its reference run by run, and the row gives the median of those ratios: a run takes both
sides in the same desktop, one after the other."""

import argparse
import statistics
import subprocess
import sys
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from typing import NamedTuple

ROOT = Path(__file__).resolve().parent.parent
BUILD = ROOT / "build/release"
RUNS = 5
# These measure no elapsed time, so their runs may share the machine.
SIDE_BY_SIDE = {"idle", "many-calls"}


class Row(NamedTuple):
    trial: str
    measure: str
    figure: str
    unit: str
    limit: float | None  # A ratio where there is a reference.
    reference: str = ""
    reference_figure: str = ""


ROWS = {
    "start": Row("start", "start to first frame, signed in", "first-frame", " ms", 1.5,
                 "a bare Qt Quick Controls window", "bare-first-frame"),
    "activity": Row("start", "start to the activity list, filled from the cloud", "activity-shown", " ms", None),
    "memory": Row("idle", "memory, idle on the activity page, ready for a press", "idle-memory", " MB", 1.3,
                  "the bare window holding a started call core with the product's settings", "bare-core-memory"),
    "memory-window": Row("idle", "the same, against the bare window alone", "idle-memory", " MB", None,
                         "a bare Qt Quick Controls window", "bare-memory"),
    "idle": Row("idle", "processor, idle for a minute, poll running", "idle-load", "% of a core", 0.5),
    "push": Row("call", "push posted to the doorbell's first frame on screen, first press after start", "first-picture",
                " ms", 1.0, "bare liblinphone pumped every 30 ms, dial to first frame, the doorbell's first call",
                "bare-first-picture"),
    "later-push": Row("call", "the same for a later call of the same run, which the doorbell answers sooner",
                      "later-first-picture", " ms", 0.9,
                      "the same", "bare-first-picture"),
    "call": Row("call", "processor in an answered 720p call, sound both ways", "call-load", "% of a core", 1.1,
                "a bare window drawing the same call, sound both ways", "bare-call-load"),
    "stall": Row("call", "longest main-thread stall, from push to hang-up", "stall", " ms", 100),
    "leak": Row("many-calls", "memory after 50 calls", "memory-after-50", " MB", 1.05,
                "after 5 calls", "memory-after-5"),
    "long-leak": Row("many-calls", "memory after 500 calls", "memory-after-500", " MB", 1.02,
                     "after 50 calls", "memory-after-50"),
    "history": Row("history", "loading a history page with 10,000 entries loaded", "late-page", " ms", 1.5,
                   "the page after the first", "second-page"),
}


def run_once(trial, number):
    log = BUILD / f"bench/{trial}-{number}.log"
    with log.open("w") as errors:
        run = subprocess.run([ROOT / "scripts/desktop", BUILD / "bin/pevra-trial", trial],
                             stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=errors, text=True)
    if run.returncode:
        raise SystemExit(f'The trial "{trial}" failed; see {log}')
    return dict(line.split() for line in run.stdout.splitlines())


def samples_of(trial):
    """Each figure's values, in the order of the runs."""
    with ThreadPoolExecutor(RUNS if trial in SIDE_BY_SIDE else 1) as pool:
        runs = list(pool.map(run_once, [trial] * RUNS, range(1, RUNS + 1)))
    # Lists of equal length could still pair one run's figure with another's reference, were each short of a value.
    if any(figures.keys() != runs[0].keys() for figures in runs):
        raise SystemExit(f'The runs of "{trial}" did not all report the same figures')
    samples = defaultdict(list)
    for figures in runs:
        for name, figure in figures.items():
            samples[name].append(float(figure))
    for name, figures in samples.items():
        print(f"{name}:", *(f"{figure:.4g}" for figure in figures), file=sys.stderr)
    return samples


def judge(row, samples):
    """The row's cells, and whether it misses its target."""
    figures = {name: statistics.median(values) for name, values in samples.items()}

    def amount(name):
        return f"{figures[name]:.{2 if figures[name] < 10 else 0}f}{row.unit}"

    def paired_ratio():
        pairs = zip(samples[row.figure], samples[row.reference_figure], strict=True)
        return statistics.median(figure / reference for figure, reference in pairs)

    cells = [row.measure, amount(row.figure)]
    if row.limit is None and not row.reference:
        return cells + ["", "none", ""], False
    if row.limit is None:
        ratio = paired_ratio()
        return cells + [f"{row.reference}: {amount(row.reference_figure)}", "none", f"{ratio:.2f} times"], False
    if row.reference:
        ratio = paired_ratio()
        misses = ratio > row.limit
        cells += [f"{row.reference}: {amount(row.reference_figure)}", f"at most {row.limit} times",
                  f"{ratio:.2f} times, "]
    else:
        misses = figures[row.figure] >= row.limit
        cells += ["", f"under {row.limit}{row.unit}", ""]
    cells[-1] += "MISSED" if misses else "met"
    return cells, misses


def print_table(lines):
    widths = [max(map(len, column)) for column in zip(*lines)]
    for line in [lines[0], ["-" * width for width in widths], *lines[1:]]:
        print("|", " | ".join(map(str.ljust, line, widths)), "|")


def main():
    parser = argparse.ArgumentParser(prog="scripts/bench", description=__doc__)
    parser.add_argument("rows", nargs="*", metavar="ROW", help=f"{', '.join(ROWS)}; without any, all of them")
    names = parser.parse_args().rows or list(ROWS)
    if unknown := set(names) - set(ROWS):
        parser.error(f"there is no row {', '.join(unknown)}; there are {', '.join(ROWS)}")

    samples = {}
    for trial in dict.fromkeys(ROWS[name].trial for name in names):
        print(f'Running "{trial}"...', file=sys.stderr)
        samples |= samples_of(trial)

    judged = [judge(ROWS[name], samples) for name in names]
    print_table([["measure", "Pevra", "reference", "target", "result"], *(cells for cells, _ in judged)])
    missed = [cells[0] for cells, misses in judged if misses]
    print("\nMissed: " + "; ".join(missed) if missed else "\nNo target is missed.")


main()
