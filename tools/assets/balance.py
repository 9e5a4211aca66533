"""The pointer of the maths puzzles' empty operator slot, and the weights puzzle's balance, part by part: the code stacks the parts with their centres on the balance's pivot,
so each part is drawn about the picture's centre (the stand hangs below it, the needle stands above it)."""

from __future__ import annotations

from look import COLOURS, Svg, circle, rect
from content import entry_size

WOOD = ("#e0a35a", "#b9772f", "#7f4f1c")
BRASS = ("#ffe27a", "#e9b536", "#a87a12")


def balance_part(entry, ctx):
    w, h = entry_size(entry)
    svg = Svg(w, h)
    part = entry["part"]
    if part == "halo":
        svg.add(circle(w / 2, h / 2, min(w, h) / 2, svg.radial("#ffffff", "#ffffff", 0.35, 0)))
    elif part == "stand":
        top, bottom, lip = WOOD
        cx, cy = w / 2, h / 2
        pillar = w * 0.22
        svg.add(rect(cx - pillar / 2, cy - 6, pillar, h / 2 - 14, 6, svg.gradient(top, bottom)))
        svg.add(rect(cx - pillar / 2 + 3, cy - 4, pillar * 0.3, h / 2 - 20, 3, "#ffffff", 'opacity="0.25"'))
        svg.add(rect(4, h - 22, w - 8, 18, 9, lip), rect(4, h - 26, w - 8, 18, 9, svg.gradient(top, bottom)))
    elif part == "needle":
        top, bottom, lip = COLOURS["red"]
        cx = w / 2
        svg.add(
            '<polygon points="%g,%g %g,%g %g,%g" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>'
            % (cx - w * 0.3, h / 2, cx, 3, cx + w * 0.3, h / 2, top, lip)
        )
        svg.add(circle(cx, h / 2, w * 0.4, svg.gradient(*BRASS[:2])), circle(cx, h / 2, w * 0.4, "none",
                'stroke="%s" stroke-width="2"' % BRASS[2]))
    elif part == "rod":
        top, bottom, lip = BRASS
        svg.add(rect(0, h * 0.25, w, h * 0.6, h * 0.3, lip), rect(0, h * 0.15, w, h * 0.6, h * 0.3,
                svg.gradient(top, bottom)))
        for x in (h * 0.5, w - h * 0.5):
            svg.add(circle(x, h * 0.45, h * 0.45, svg.gradient(top, bottom)),
                    circle(x, h * 0.45, h * 0.45, "none", 'stroke="%s" stroke-width="2"' % lip))
    elif part == "plate":
        top, bottom, lip = BRASS
        svg.add(
            '<path d="M 2 %g L %g %g Q %g %g %g %g Q 4 %g 2 %g Z" fill="%s" stroke="%s" stroke-width="2"/>'
            % (h * 0.2, w - 2, h * 0.2, w - 4, h - 2, w * 0.5, h - 2, h - 2, h * 0.2, svg.gradient(top, bottom),
               lip)
        )
        svg.add(rect(2, h * 0.1, w - 4, h * 0.22, h * 0.11, lip))
    return svg.text()


def pointer_up(entry, ctx):
    """A chunky arrow pointing up at what lies above it."""
    w, h = entry_size(entry)
    svg = Svg(w, h)
    pts = [(w / 2, 3), (w - 3, h * 0.55), (w * 0.68, h * 0.55), (w * 0.68, h - 3), (w * 0.32, h - 3), (w * 0.32, h * 0.55),
           (3, h * 0.55)]
    svg.add(
        '<polygon points="%s" fill="%s" stroke="#0a3557" stroke-width="3" stroke-linejoin="round"/>'
        % (" ".join("%g,%g" % p for p in pts), entry.get("fill", "#ffd966"))
    )
    return svg.text()
