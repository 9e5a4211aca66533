"""Templates of the round's own overlays."""

from __future__ import annotations

from look import Svg, image, rect
from content import entry_size


def frost_edges(entry, ctx):
    """Frost along the top and bottom edges only, with snowflakes in the corners: it lies over the puzzle, whose
    cards and answers fill the middle band (`clear`: the band's bottom and top as fractions of the height)."""
    w, h = entry_size(entry)
    low, high = entry.get("clear", (0.2, 0.86))
    svg = Svg(w, h)
    top_band = h * (1 - high)
    bottom_band = h * low
    svg.add(rect(0, 0, w, top_band, 0, svg.gradient("#ffffff", "#dff6ff"), 'opacity="0.55"'))
    svg.add(rect(0, h - bottom_band, w, bottom_band, 0, svg.gradient("#dff6ff", "#ffffff"), 'opacity="0.55"'))
    flake = ctx.emoji("\u2744\ufe0f")
    for fx, fy, s in ((0.08, 0.04, 80), (0.92, 0.05, 64), (0.3, 0.03, 44), (0.7, 0.02, 40)):
        svg.add(image(flake, fx * w - s / 2, fy * h, s, s, 0.8))
    for fx, fy, s in ((0.06, 0.93, 70), (0.94, 0.92, 84), (0.5, 0.95, 40)):
        svg.add(image(flake, fx * w - s / 2, fy * h - s / 2, s, s, 0.8))
    return svg.text()
