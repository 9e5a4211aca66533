"""Picture templates: each turns one entry of the picture table into SVG text.

An entry is a dict with at least "template" and "size" ([w, h] in design points) and "state" ("normal", "pressed" or
"disabled"). `ctx` gives the installed inputs: emoji glyphs as PNG data and installed picture files.
"""

from __future__ import annotations

import playfield
import roundart
import showcase
import puzzlesa
import widgets

TEMPLATES = {
    name: getattr(module, name)
    for module, names in (
        (showcase, ("poke", "banner")),
        (
            puzzlesa,
            ("soft_shadow", "float_bubble", "droplets", "frame", "strip", "hole_shadow", "piece_shape", "piece_bevel",
             "jigsaw_picture"),
        ),
        (widgets, ("button", "panel", "bar", "tray", "bubble", "ribbon", "spinner", "words", "glow", "transparent")),
        (roundart, ("frost_edges", "howto")),
        (
            playfield,
            (
                "background",
                "overlay",
                "coin",
                "shine",
                "tile",
                "emoji",
                "mark",
                "disc",
                "line",
                "arrow",
                "timer",
                "flag",
                "scene",
            ),
        ),
    )
    for name in names
}


def render_svg(entry, ctx) -> str:
    name = entry["template"]
    if name not in TEMPLATES:
        raise ValueError("unknown template %r" % name)
    return TEMPLATES[name](entry, ctx)
