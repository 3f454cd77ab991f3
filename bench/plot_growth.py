#!/usr/bin/env python3
"""Draws the growth plot of docs/PERFORMANCE.md: frame time against board size per family.

    plot_growth.py OUT.png < series.json

scripts/bench writes the series: {"sides": [...], "budget_ms": 16.7, "lines": [{"label",
"sides", "mean_ms", "p95_ms" (optional), "peer" (optional)}]}. Each family is a line of means with
its p95 as a band; the peer's boards are dashed; the frame budget is a grey line.
"""

import json
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    series = json.load(sys.stdin)
    fig, ax = plt.subplots(figsize=(7.5, 4.5), dpi=100)
    for line in series["lines"]:
        points = [(n, v) for n, v in zip(line["sides"], line["mean_ms"]) if v is not None]
        if not points:
            continue
        xs, ys = zip(*points)
        style = "--" if line.get("peer") else "-"
        drawn = ax.plot(xs, ys, style, marker="o", label=line["label"])[0]
        if line.get("p95_ms"):
            band = [(n, m, p) for n, m, p in zip(line["sides"], line["mean_ms"], line["p95_ms"])
                    if m is not None and p is not None]
            if band:
                bx, bm, bp = zip(*band)
                ax.fill_between(bx, bm, bp, color=drawn.get_color(), alpha=0.15, linewidth=0)
    ax.axhline(series["budget_ms"], color="grey", linewidth=1, linestyle=":")
    ax.text(series["sides"][0], series["budget_ms"], " a 60 Hz frame", color="grey",
            va="bottom", fontsize=8)
    ax.set_xticks(series["sides"])
    ax.set_xticklabels([f"{n} × {n}" for n in series["sides"]])
    ax.set_xlabel("board (cells a side)")
    ax.set_ylabel("frame, ms (mean; band up to p95)")
    ax.set_ylim(bottom=0)
    ax.grid(True, alpha=0.3)
    ax.legend(fontsize=8)
    fig.tight_layout()
    fig.savefig(sys.argv[1])


if __name__ == "__main__":
    main()
