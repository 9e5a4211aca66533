"""Templates of the path, card sequence, bubbles and picture puzzles: soft shadows, bubbles and their splash, the
picture puzzle's generated pictures, and its 25 interlocking piece shapes with their bevels."""

from __future__ import annotations

import math
import random

from content import entry_size
from look import Svg, circle, image, lighter, rect

# The picture puzzle's grid: 5 x 5 cells of 128 x 96 on a 640 x 500 picture, rows counted from the bottom. A piece's
# shape is its cell with a knob or a socket on each inner edge; the knobs reach KNOB points beyond the cell.
CELL_W, CELL_H, KNOB = 128, 96, 24
MARGIN = 10  # above and below the grid, under the border strips
SHAPE_W, SHAPE_H = CELL_W + 2 * KNOB, CELL_H + 2 * KNOB


def soft_shadow(entry, ctx):
    """A dark rounded block with soft edges, laid under a card."""
    w, h = entry_size(entry)
    svg = Svg(w, h)
    fid = svg.uid("b")
    svg.defs.append('<filter id="%s"><feGaussianBlur stdDeviation="3"/></filter>' % fid)
    svg.add(rect(5, 8, w - 10, h - 10, entry.get("radius", 16), "#06243c", 'opacity="0.45" filter="url(#%s)"' % fid))
    return svg.text()


def float_bubble(entry, ctx):
    """A glossy, slightly see-through bubble in one colour; the number is the code's."""
    w, h = entry_size(entry)
    svg = Svg(w, h)
    colour = entry["fill"]
    r = min(w, h) / 2 - 2
    cx, cy = w / 2, h / 2
    gid = svg.uid("r")
    svg.defs.append(
        '<radialGradient id="%s" cx="0.45" cy="0.4" r="0.6"><stop offset="0" stop-color="%s" stop-opacity="0.55"/>'
        '<stop offset="0.75" stop-color="%s" stop-opacity="0.8"/><stop offset="1" stop-color="%s" stop-opacity="0.95"/>'
        "</radialGradient>" % (gid, lighter(colour, 0.75), lighter(colour, 0.2), colour)
    )
    svg.add(circle(cx, cy, r, "url(#%s)" % gid, 'stroke="%s" stroke-width="4"' % colour))
    svg.add(circle(cx, cy, r * 0.72, "#ffffff", 'opacity="0.35"'))
    svg.add(
        '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#ffffff" opacity="0.85" transform="rotate(-35 %g %g)"/>'
        % (cx - r * 0.38, cy - r * 0.45, r * 0.28, r * 0.13, cx - r * 0.38, cy - r * 0.45)
    )
    svg.add(circle(cx + r * 0.45, cy + r * 0.42, r * 0.07, "#ffffff", 'opacity="0.7"'))
    return svg.text()


def droplets(entry, ctx):
    """The splash of a popped bubble: drops flying outwards."""
    w, h = entry_size(entry)
    svg = Svg(w, h)
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    for i in range(12):
        a = i * math.pi / 6 + (0.2 if i % 2 else 0)
        d = r * (0.72 if i % 2 else 0.86)
        size = r * (0.08 if i % 2 else 0.12)
        x, y = cx + d * math.cos(a), cy + d * math.sin(a)
        svg.add(
            '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#e4f5ff" stroke="#5cc0ff" stroke-width="2" '
            'transform="rotate(%g %g %g)"/>' % (x, y, size * 1.6, size, math.degrees(a), x, y)
        )
    return svg.text()


def frame(entry, ctx):
    """A rounded frame with a bevel around a picture; the middle stays clear."""
    w, h = entry_size(entry)
    svg = Svg(w, h)
    b = entry.get("width", 10)
    svg.add(rect(b / 2, b / 2, w - b, h - b, 14, "none", 'stroke="#fff8e7" stroke-width="%g"' % b))
    svg.add(rect(b, b, w - 2 * b, h - 2 * b, 10, "none", 'stroke="#06243c" stroke-width="3" opacity="0.5"'))
    svg.add(rect(1.5, 1.5, w - 3, h - 3, 16, "none", 'stroke="#e6d3a8" stroke-width="3"'))
    return svg.text()


def strip(entry, ctx):
    """A band across the picture's top or bottom edge, cream with a darker lip."""
    w, h = entry_size(entry)
    svg = Svg(w, h)
    svg.add(rect(0, 0, w, h, h / 2, "#e6d3a8"))
    svg.add(rect(0, 0, w, h - 4, h / 2, svg.gradient("#fff8e7", "#fff3d6")))
    return svg.text()


def hole_shadow(entry, ctx):
    """What a hole shows: a dark well, lighter towards the middle."""
    w, h = entry_size(entry)
    svg = Svg(w, h)
    svg.add(rect(0, 0, w, h, 0, svg.gradient("#0a3557", "#06243c")))
    svg.add(rect(0, 0, w, h, 0, svg.radial("#5c3aad", "#06243c", 0.35, 0)))
    return svg.text()


# Knobs: which way each inner edge's knob points, and where along the edge it sits, so that neighbours interlock
# and no two cells share a shape.
def _vertical_edge(row, column):
    """The edge between (row, column) and (row, column + 1): +1 when the knob belongs to the left cell."""
    return (1 if (row + column) % 2 == 0 else -1), ((row * 7 + column * 3) % 5 - 2) * 4


def _horizontal_edge(row, column):
    """The edge between (row, column) and (row + 1, column): +1 when the knob belongs to the lower cell."""
    return (1 if (row + column) % 2 == 1 else -1), ((row * 3 + column * 5) % 5 - 2) * 4


def _knob(length, sign, shift):
    """Points along an edge from (0, 0) to (length, 0), v pointing out of the cell; sign 0 is a straight edge."""
    if sign == 0:
        return [(0, 0), (length, 0)]
    c = length / 2 + shift
    neck, radius, base = 6.0, 11.5, 2.0
    centre = base + math.sqrt(radius * radius - neck * neck)
    start = math.atan2(base - centre, -neck)
    end = math.atan2(base - centre, neck)
    points = [(0, 0), (c - neck, 0), (c - neck, base * sign)]
    sweep = (end - start) % (2 * math.pi) - 2 * math.pi  # the long way round, over the top
    for i in range(1, 24):
        a = start + sweep * i / 24
        points.append((c + radius * math.cos(a), (centre + radius * math.sin(a)) * sign))
    points += [(c + neck, base * sign), (c + neck, 0), (length, 0)]
    return points


def shape_outline(cell):
    """The outline of a cell's piece in the shape picture's own pixels (y down)."""
    row, column = cell // 5, cell % 5
    x0, y0 = KNOB, KNOB  # lower left corner of the cell, y up
    edges = []
    # Bottom edge, left to right, outward is down.
    sign, shift = _horizontal_edge(row - 1, column) if row > 0 else (0, 0)
    edges.append(((x0, y0), (1, 0), (0, -1), CELL_W, -sign, shift))
    # Right edge, bottom to top, outward is right.
    sign, shift = _vertical_edge(row, column) if column < 4 else (0, 0)
    edges.append(((x0 + CELL_W, y0), (0, 1), (1, 0), CELL_H, sign, shift))
    # Top edge, right to left, outward is up.
    sign, shift = _horizontal_edge(row, column) if row < 4 else (0, 0)
    edges.append(((x0 + CELL_W, y0 + CELL_H), (-1, 0), (0, 1), CELL_W, sign, -shift))
    # Left edge, top to bottom, outward is left.
    sign, shift = _vertical_edge(row, column - 1) if column > 0 else (0, 0)
    edges.append(((x0, y0 + CELL_H), (0, -1), (-1, 0), CELL_H, -sign, -shift))
    points = []
    for (ox, oy), (ux, uy), (nx, ny), length, sign, shift in edges:
        for u, v in _knob(length, sign, shift)[:-1]:
            points.append((ox + ux * u + nx * v, oy + uy * u + ny * v))
    return [(x, SHAPE_H - y) for x, y in points]


def _path(points):
    return "M" + " L".join("%.2f %.2f" % p for p in points) + " Z"


def piece_shape(entry, ctx):
    """The opaque shape of a cell's piece: the mask that cuts it and the hole it leaves."""
    svg = Svg(SHAPE_W, SHAPE_H)
    svg.add('<path d="%s" fill="#000000"/>' % _path(shape_outline(entry["cell"])))
    return svg.text()


def piece_bevel(entry, ctx):
    """The bevel laid over a piece: light along its upper left, dark along its lower right, inside its outline."""
    svg = Svg(SHAPE_W, SHAPE_H)
    d = _path(shape_outline(entry["cell"]))
    clip = svg.uid("k")
    svg.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (clip, d))
    svg.add(
        '<g clip-path="url(#%s)"><path d="%s" fill="none" stroke="#06243c" stroke-width="7" opacity="0.45" '
        'transform="translate(-2 -2)"/><path d="%s" fill="none" stroke="#ffffff" stroke-width="7" opacity="0.6" '
        'transform="translate(2 2)"/><path d="%s" fill="none" stroke="#fff8e7" stroke-width="2.5"/></g>'
        % (clip, d, d, d)
    )
    return svg.text()


# The generated pictures: a scene in one of several themes, and one object per cell (never the same twice in a
# picture), placed with a little play, so that every cell of the grid looks different.
THEMES = [
    # sky top, sky bottom, ground colours, sun, objects
    ("#8fd3ff", "#e4f5ff", ("#6fd454", "#3fae36"), "#ffe27a",
     "\U0001f98a\U0001f430\U0001f43b\U0001f98c\U0001f994\U0001f41d\U0001f98b\U0001f41e\U0001f33b\U0001f337"
     "\U0001f344\U0001f333\U0001f332\U0001f34e\U0001f352\U0001f353\U0001f955\U0001f33d\U0001f426\U0001f40c"
     "\U0001f986\U0001f414\U0001f437\U0001f42e\U0001f411\U0001f3e1\U0001f33c\U0001f340"),
    ("#5cc0ff", "#bfe8ff", ("#2b8fe0", "#1c66a6"), "#fff3b0",
     "\U0001f433\U0001f42c\U0001f419\U0001f980\U0001f420\U0001f421\U0001f988\U0001f422\U0001f41a\U0001f3dd"
     "\u26f5\U0001f6a4\U0001f30a\u2693\U0001f99e\U0001f990\U0001f991\U0001f9ad\U0001f9dc\U0001f3c4\U0001f6f3"
     "\U0001f3d6\U0001fab8\U0001f427\U0001f426\U0001f99c\U0001f965"),
    ("#0a3557", "#5c3aad", ("#8257e6", "#5c3aad"), "#ffe27a",
     "\U0001f680\U0001f6f8\U0001fa90\U0001f30d\U0001f315\u2b50\U0001f31f\u2604\ufe0f\U0001f6f0\U0001f47d"
     "\U0001f916\U0001f52d\U0001f30c\U0001f311\U0001f320\U0001f4ab\U0001f9d1\u200d\U0001f680\U0001f47e\U0001f31e"
     "\U0001f319\U0001f30e\U0001f52e\U0001f4e1\U0001f6c1\U0001f9ea\U0001f9f2\U0001f9ed"),
    ("#ffd966", "#fff3d6", ("#ffbe3d", "#e09a1c"), "#ff8a1f",
     "\U0001f42a\U0001f335\U0001f982\U0001f98e\U0001f40d\U0001f3dc\U0001f334\U0001f965\U0001f349\U0001f981"
     "\U0001f993\U0001f992\U0001f418\U0001f98f\U0001f99b\U0001f406\U0001f98d\U0001f412\U0001f9ad\U0001f3fa"
     "\U0001f31e\U0001f6fa\U0001f9ed\U0001f48e\U0001f451\U0001f3c6\U0001f336\ufe0f"),
    ("#e4f5ff", "#ffffff", ("#cdebfc", "#a9cfe6"), "#ffe27a",
     "\u26c4\U0001f427\U0001f43b\u200d\u2744\ufe0f\U0001f98c\U0001f381\U0001f384\u2744\ufe0f\U0001f9e3\U0001f9e4"
     "\U0001f3bf\u26f7\ufe0f\U0001f6f7\U0001f36a\u2615\U0001f36b\U0001f56f\ufe0f\U0001f514\U0001f9ca\U0001f9f8"
     "\U0001f98a\U0001f989\U0001f407\U0001f3d4\ufe0f\U0001f3e0\U0001f9c1\U0001f370"),
    ("#ff7a6b", "#ffd966", ("#a82f27", "#5c3aad"), "#fff3b0",
     "\U0001f3a1\U0001f3a2\U0001f3a0\U0001f388\U0001f389\U0001f36d\U0001f36c\U0001f366\U0001f369\U0001f36a"
     "\U0001f9c1\U0001f382\U0001f3aa\U0001f3ad\U0001f3a8\U0001f3b8\U0001f941\U0001f3ba\U0001f3b7\U0001f3b9"
     "\U0001f3ae\U0001f3b2\U0001f9e9\U0001fa80\U0001f3af\U0001f3b3\U0001f3c0\u26bd"),
]


ACCENTS = ("#ffffff", "#ffb14d", "#b28cff", "#6fd454", "#ff7a6b", "#5cc0ff")


def _glyphs(text):
    """The emoji of a theme's string, a variation selector or a joined sequence kept with its glyph."""
    glyphs, current = [], ""
    for ch in text:
        if current and (ch in "\ufe0f\u200d" or current.endswith("\u200d")):
            current += ch
        else:
            if current:
                glyphs.append(current)
            current = ch
    if current:
        glyphs.append(current)
    return glyphs


def _sockets(cell, h):
    """The centres of the sockets that the neighbours' knobs fill in a cell, in the picture's pixels (y down)."""
    row, column = cell // 5, cell % 5
    cx, cy = column * CELL_W + CELL_W / 2, h - (MARGIN + row * CELL_H + CELL_H / 2)
    depth = 2.0 + math.sqrt(11.5 * 11.5 - 6.0 * 6.0)  # of a knob's middle past its edge, as _knob draws it
    found = []
    if row > 0:  # bottom edge: a socket when the knob belongs to the lower cell
        sign, shift = _horizontal_edge(row - 1, column)
        if sign > 0:
            found.append((cx + shift, cy + CELL_H / 2 - depth))
    if row < 4:
        sign, shift = _horizontal_edge(row, column)
        if sign < 0:
            found.append((cx + shift, cy - CELL_H / 2 + depth))
    if column < 4:
        sign, shift = _vertical_edge(row, column)
        if sign < 0:
            found.append((cx + CELL_W / 2 - depth, cy - shift))
    if column > 0:
        sign, shift = _vertical_edge(row, column - 1)
        if sign > 0:
            found.append((cx - CELL_W / 2 + depth, cy - shift))
    return found


def _place_object(cell, rng, h):
    """Where a cell's object goes and how big it is: inside its cell and clear of the cell's sockets, so that a hole
    hides the whole object and the right piece shows it whole, with nothing of it left around the hole."""
    row, column = cell // 5, cell % 5
    cx, cy = column * CELL_W + CELL_W / 2, h - (MARGIN + row * CELL_H + CELL_H / 2)
    sockets = _sockets(cell, h)
    side = 66.0
    while True:
        reach = side * 0.56  # the glyph's ink, turned by up to 18 degrees, stays within this of its middle
        for _ in range(60):
            x = cx + rng.uniform(-(CELL_W / 2 - reach), CELL_W / 2 - reach)
            y = cy + rng.uniform(-(CELL_H / 2 - reach), CELL_H / 2 - reach)
            if all(math.hypot(x - sx, y - sy) >= reach + 11.5 + 2 for sx, sy in sockets):
                return x, y, side
        side -= 4


def jigsaw_picture(entry, ctx):
    """Picture number n (1-34): a landscape of its theme with 25 different objects, one in each cell."""
    w, h = entry_size(entry)
    n = entry["number"]
    rng = random.Random(n * 7919)
    sky_top, sky_bottom, (hill_light, hill_dark), sun, pool = THEMES[(n - 1) % len(THEMES)]
    svg = Svg(w, h)
    svg.add(rect(0, 0, w, h, 0, svg.gradient(sky_top, sky_bottom)))
    # Pictures of one theme differ in the light over their sky as well as in their objects.
    accent = ACCENTS[(n - 1) // len(THEMES) % len(ACCENTS)]
    svg.add(rect(0, 0, w, h * 0.6, 0, svg.gradient(accent, sky_bottom), 'opacity="0.28"'))
    sx, sy = rng.uniform(60, w - 60), rng.uniform(40, 120)
    svg.add(circle(sx, sy, 90, svg.radial(sun, sun, 0.45, 0)))
    svg.add(circle(sx, sy, 42, sun))
    for layer, colour in enumerate((hill_light, hill_dark)):
        base = h * (0.52 + 0.16 * layer)
        pts = ["M0 %g" % h]
        steps = rng.randint(5, 10)
        for i in range(steps + 1):
            x = i * w / steps
            pts.append("L%g %g" % (x, base + rng.uniform(-40, 40)))
        pts.append("L%g %g Z" % (w, h))
        svg.add('<path d="%s" fill="%s" opacity="%g"/>' % (" ".join(pts), colour, 0.9 if layer else 0.75))
    for _ in range(40):
        svg.add(circle(rng.uniform(0, w), rng.uniform(0, h), rng.uniform(3, 9), "#ffffff", 'opacity="0.25"'))
    glyphs = _glyphs(pool)
    rng.shuffle(glyphs)
    for cell in range(25):
        row, column = cell // 5, cell % 5
        cx, cy, side = _place_object(cell, rng, h)
        angle = rng.uniform(-18, 18)
        svg.add(
            image(ctx.emoji(glyphs[cell % len(glyphs)]), cx - side / 2, cy - side / 2, side, side,
                  extra='transform="rotate(%g %g %g)"' % (angle, cx, cy))
        )
    return svg.text()
