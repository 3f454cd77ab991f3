#!/usr/bin/env python3
"""Draws the level set's difficulty curve from boardcheck's measures.

    plot_curve.py measures.json curve.png

`boardcheck --measure --plot curve.png` runs it with the JSON of `boardcheck --measure --json`.
Top: the hidden traps of each session (the measure that orders difficulty), hard sessions in red
and starred, the easiest hard session's value as a dashed line, and what each session brings
first. Bottom: the dead-end notices and the share of opening traps.
"""
import json
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402


def main(source, target):
    with open(source) as f:
        doc = json.load(f)
    sessions = doc["sessions"]
    if not sessions:
        sys.exit("no sessions to draw")

    # One slot per session, a gap between levels.
    xs, level_of, x = [], [], 0.0
    previous = None
    for s in sessions:
        if previous is not None and s["level"] != previous:
            x += 0.8
        xs.append(x)
        level_of.append(s["level"])
        previous = s["level"]
        x += 1.0

    hidden = [s["hiddenTraps"]["mean"] for s in sessions]
    dead = [s["deadEnds"]["mean"] for s in sessions]
    traps = [100 * s["openingTraps"]["mean"] for s in sessions]
    hard = [s["hard"] for s in sessions]

    fig, (top, bottom) = plt.subplots(
        2, 1, figsize=(13, 7.5), sharex=True, gridspec_kw={"height_ratios": [3, 2]})
    fig.suptitle("Pairhop levels: how hard each session is (%d seeded play-throughs per player)"
                 % doc["playThroughs"], fontsize=12)

    # Alternate level bands and their numbers.
    levels = []
    for i, lv in enumerate(level_of):
        if not levels or levels[-1][0] != lv:
            levels.append([lv, xs[i], xs[i]])
        levels[-1][2] = xs[i]
    for k, (lv, a, b) in enumerate(levels):
        if k % 2 == 0:
            for ax in (top, bottom):
                ax.axvspan(a - 0.5, b + 0.5, color="#f0f0f0", zorder=0)

    colours = ["#d62728" if h else "#4c72b0" for h in hard]
    top.bar(xs, hidden, width=0.8, color=colours, zorder=2)
    for xi, h, flag in zip(xs, hidden, hard):
        if flag:
            top.plot(xi, h, marker="*", markersize=13, color="#d62728",
                     markeredgecolor="black", zorder=3)
    flagged = [h for h, flag in zip(hidden, hard) if flag]
    if flagged:
        top.axhline(min(flagged), linestyle="--", color="#d62728", linewidth=1, zorder=1,
                    label="easiest hard session: every session above it is flagged hard")
    top.set_ylabel("hidden traps\n(careful player's dead ends)")
    top.set_yscale("symlog", linthresh=2)
    top.set_ylim(0, max(hidden) * 3 + 1)
    # What a session brings first, written above its bar.
    for xi, h, s in zip(xs, hidden, sessions):
        if s["brings"]:
            top.annotate(", ".join(s["brings"]), (xi, h), xytext=(0, 12),
                         textcoords="offset points", rotation=90, fontsize=7,
                         ha="center", va="bottom", color="#333333")
    top.plot([], [], marker="*", linestyle="", color="#d62728", markeredgecolor="black",
             markersize=11, label="hard session (isHard)")
    top.legend(loc="upper left", fontsize=8)

    bottom.plot(xs, dead, marker="o", markersize=3, color="#55a868", label="dead-end notices")
    bottom.set_ylabel("dead-end notices\n(random player)")
    bottom.set_yscale("symlog", linthresh=2)
    second = bottom.twinx()
    second.plot(xs, traps, marker="s", markersize=3, linestyle=":", color="#8172b2",
                label="opening traps (%)")
    second.set_ylabel("opening traps (%)")
    second.set_ylim(0, 100)
    lines = bottom.get_legend_handles_labels()
    more = second.get_legend_handles_labels()
    bottom.legend(lines[0] + more[0], lines[1] + more[1], loc="upper left", fontsize=8)

    bottom.set_xticks([(a + b) / 2 for _, a, b in levels])
    bottom.set_xticklabels([str(lv) for lv, _, _ in levels])
    bottom.set_xlabel("level (one bar a session, in play order)")
    bottom.set_xlim(xs[0] - 0.7, xs[-1] + 0.7)
    fig.tight_layout()
    fig.savefig(target, dpi=110)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
