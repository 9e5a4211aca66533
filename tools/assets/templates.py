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
import balance  # the weights puzzle's balance, the maths puzzles' pointer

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
                "flag_frame",
                "scene",
            ),
        ),
        (balance, ("balance_part", "pointer_up")),
    )
    for name in names
}


def render_svg(entry, ctx) -> str:
    name = entry["template"]
    if name not in TEMPLATES:
        raise ValueError("unknown template %r" % name)
    return TEMPLATES[name](entry, ctx)


# The review window's own kinds of picture.
def review_box(entry, ctx):
    """A review page's box: a panel with a lip and a dark band along its top, where the code writes white titles
    and names."""
    from look import COLOURS, Svg, rect

    w, h = entry["size"]
    svg = Svg(w, h)
    top, bottom, lip = COLOURS[entry.get("colour", "panel")]
    band_top, band_bottom, band_lip = COLOURS[entry.get("band_colour", "bar")]
    r = entry.get("radius", 26)
    d = entry.get("lip", 8)
    band = entry.get("band", 60)
    svg.add(rect(0, 0, w, h, r + 2, "#0a3557", 'opacity="0.18"'))
    svg.add(rect(2, d, w - 4, h - d - 2, r, lip))
    svg.add(rect(2, 2, w - 4, h - d - 2, r, svg.gradient(top, bottom)))
    svg.add(rect(2, 2, w - 4, band, r, band_bottom), rect(2, 2 + band / 2, w - 4, band / 2, 0, band_bottom))
    svg.add(rect(2 + r / 2, 5, w - 4 - r, 3, 1.5, band_top, 'opacity="0.8"'))
    svg.add(rect(2, 2 + band, w - 4, 3, 0, band_lip, 'opacity="0.6"'))
    return svg.text()


def review_frame(entry, ctx):
    """A hollow rounded frame, white so that the code's tint shows, with a thin dark edge; the picture shows through."""
    from look import Svg, rect

    w, h = entry["size"]
    svg = Svg(w, h)
    r = entry.get("radius", 12)
    t = entry.get("thickness", 5)
    svg.add(rect(0.5, 0.5, w - 1, h - 1, r, "none", 'stroke="#06243c" stroke-opacity="0.55" stroke-width="1"'))
    svg.add(rect(t / 2 + 1, t / 2 + 1, w - t - 2, h - t - 2, r - 1, "none", 'stroke="#ffffff" stroke-width="%g"' % t))
    return svg.text()


def review_ticker(entry, ctx):
    """The question strip: "base" is the bar with a trough along the numbers' window; "top" lays the trough's colour
    over both ends of the window, so that the numbers fade out, and a gold outline around the middle, where the
    chosen number rests. The numbers run along the window's middle line."""
    from look import COLOURS, Svg, darker, rect

    w, h = entry["size"]
    svg = Svg(w, h)
    window = entry.get("window", (404, 79))
    top, bottom, lip = COLOURS["bar"]
    trough = darker(bottom, 0.7)
    left = (w - window[0]) / 2
    line = h - window[1] / 2  # the numbers' middle, from the picture's top
    well_h = entry.get("well", 64)
    reach = entry.get("reach", 24)  # of the trough past each end of the window
    if entry.get("part", "base") == "base":
        svg.add(rect(0, 0, w, h, 0, svg.gradient(top, bottom)))
        svg.add(rect(0, 0, w, 4, 0, "#ffffff", 'opacity="0.15"'))
        svg.add(rect(left - reach, line - well_h / 2, window[0] + 2 * reach, well_h, well_h / 2, trough))
        return svg.text()
    fade = entry.get("fade", 70)
    # The fades keep to the trough's rounded ends.
    clip = svg.uid("c")
    trough_shape = rect(left - reach, line - well_h / 2, window[0] + 2 * reach, well_h, well_h / 2, "#000000")
    svg.defs.append('<clipPath id="%s">%s</clipPath>' % (clip, trough_shape))
    for x0, x1 in ((left, left + fade), (left + window[0], left + window[0] - fade)):
        gid = svg.uid("f")
        svg.defs.append(
            '<linearGradient id="%s" x1="%g" y1="0" x2="%g" y2="0" gradientUnits="userSpaceOnUse">'
            '<stop offset="0.3" stop-color="%s" stop-opacity="1"/><stop offset="1" stop-color="%s" stop-opacity="0"/>'
            "</linearGradient>" % (gid, x0, x1, trough, trough)
        )
        svg.add(rect(min(x0, x1), line - well_h / 2, abs(x1 - x0), well_h, 0, "url(#%s)" % gid,
                     'clip-path="url(#%s)"' % clip))
    marker = entry.get("marker", (84, 70))
    mx, my = (w - marker[0]) / 2, line - marker[1] / 2
    svg.add(rect(mx, my, marker[0], marker[1], 16, "none", 'stroke="%s" stroke-width="4"' % COLOURS["coin"][1]))
    svg.add(rect(mx + 4, my + 4, marker[0] - 8, marker[1] - 8, 12, "#ffffff", 'opacity="0.08"'))
    return svg.text()


def review_bubble(entry, ctx):
    """A see-through soap bubble: clear in the middle, where the code's number shows through from under it, with a
    tinted rim, a white edge and a shine at the top left."""
    from look import Svg, circle

    w, h = entry["size"]
    svg = Svg(w, h)
    r = min(w, h) / 2 - 3
    cx, cy = w / 2, h / 2
    tint = entry.get("tint", "#5cc0ff")
    gid = svg.uid("b")
    svg.defs.append(
        '<radialGradient id="%s"><stop offset="0.55" stop-color="%s" stop-opacity="0"/>'
        '<stop offset="0.9" stop-color="%s" stop-opacity="0.35"/><stop offset="1" stop-color="%s" stop-opacity="0.6"/>'
        "</radialGradient>" % (gid, tint, tint, tint)
    )
    svg.add(circle(cx, cy, r, "url(#%s)" % gid))
    svg.add(circle(cx, cy, r, "none", 'stroke="#ffffff" stroke-opacity="0.85" stroke-width="3"'))
    svg.add(
        '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#ffffff" opacity="0.55" transform="rotate(-35 %g %g)"/>'
        % (cx - r * 0.42, cy - r * 0.5, r * 0.28, r * 0.13, cx - r * 0.42, cy - r * 0.5)
    )
    svg.add(circle(cx + r * 0.5, cy + r * 0.45, r * 0.06, "#ffffff", 'opacity="0.5"'))
    return svg.text()


TEMPLATES["review_bubble"] = review_bubble
TEMPLATES["review_box"] = review_box
TEMPLATES["review_frame"] = review_frame
TEMPLATES["review_ticker"] = review_ticker
