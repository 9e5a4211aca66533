"""Picture templates: each turns one entry of the picture table into SVG text.

An entry is a dict with at least "template" and "size" ([w, h] in design points) and "state" ("normal", "pressed" or
"disabled"). `ctx` gives the installed inputs: emoji glyphs as PNG data and installed picture files.
"""

from __future__ import annotations

from look import (
    COLOURS,
    CREAM,
    INK,
    Svg,
    chunk,
    circle,
    darker,
    dots,
    grey,
    image,
    label,
    lighter,
    lip_depth,
    rect,
    shade,
)

TEMPLATES = {}


def template(fn):
    TEMPLATES[fn.__name__] = fn
    return fn


def _size(entry):
    w, h = entry["size"]
    return int(w), int(h)


def _state(entry):
    return entry.get("state", "normal")


def _content(svg, ctx, entry, box, state):
    """Draws the optional symbol, emoji and label of an entry centred in box (x, y, w, h)."""
    x, y, w, h = box
    fg = entry.get("ink", "#ffffff")
    if state == "disabled":
        fg = grey(fg) if fg != "#ffffff" else "#f4f4f4"
    outline = entry.get("outline")
    text = entry.get("label")
    sym = entry.get("symbol")
    emo = entry.get("emoji")
    if text and (sym or emo):  # icon above, text below, as on the category tiles
        icon_box = (x, y + h * 0.06, w, h * 0.56)
        text_y = y + h * 0.86
    else:
        icon_box = (x, y, w, h)
        text_y = y + h / 2 + entry.get("label_size", h * 0.42) * 0.35
    if sym:
        _symbol(svg, sym, icon_box, fg, state)
    if emo:
        ix, iy, iw, ih = icon_box
        side = min(iw, ih) * entry.get("emoji_scale", 0.78)
        svg.add(image(ctx.emoji(emo), ix + (iw - side) / 2, iy + (ih - side) / 2, side, side, 1, _tone(svg, state)))
    if text:
        size = entry.get("label_size", h * (0.3 if (sym or emo) else 0.42))
        svg.add(label(x + w / 2, text_y, text, size, fg, entry.get("font", "title"), outline, size * 0.14 if outline else 0))


def _tone(svg, state):
    """A filter attribute that greys (disabled) or darkens (pressed) placed pictures like the shapes around them."""
    if state == "normal":
        return ""
    fid = svg.uid("t")
    if state == "disabled":
        matrix = '<feColorMatrix type="saturate" values="0"/>'
    else:
        matrix = '<feColorMatrix type="matrix" values="0.82 0 0 0 0 0 0.82 0 0 0 0 0 0.82 0 0 0 0 0 1 0"/>'
    svg.defs.append('<filter id="%s">%s</filter>' % (fid, matrix))
    return 'filter="url(#%s)"' % fid


def _symbol(svg, name, box, fg, state):
    x, y, w, h = box
    cx, cy = x + w / 2, y + h / 2
    s = min(w, h)
    if name == "pause":
        bw, bh = s * 0.14, s * 0.46
        svg.add(rect(cx - bw * 1.4, cy - bh / 2, bw, bh, bw * 0.35, fg), rect(cx + bw * 0.4, cy - bh / 2, bw, bh, bw * 0.35, fg))
    elif name == "close":
        t, l = s * 0.13, s * 0.52
        for a in (45, -45):
            svg.add(rect(cx - l / 2, cy - t / 2, l, t, t / 2, fg, 'transform="rotate(%d %g %g)"' % (a, cx, cy)))
    elif name == "play":
        r = s * 0.28
        pts = [(cx - r * 0.7, cy - r), (cx - r * 0.7, cy + r), (cx + r * 1.05, cy)]
        svg.add('<polygon points="%s" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>' % (
            " ".join("%g,%g" % p for p in pts), fg, fg, s * 0.06))
    elif name in ("back", "next"):
        d = -1 if name == "back" else 1
        r = s * 0.2
        pts = [(cx - d * r * 0.5, cy - r), (cx + d * r * 0.6, cy), (cx - d * r * 0.5, cy + r)]
        svg.add('<polyline points="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" stroke-linejoin="round"/>' % (
            " ".join("%g,%g" % p for p in pts), fg, s * 0.13))
    elif name == "plus":
        t, l = s * 0.14, s * 0.5
        svg.add(rect(cx - l / 2, cy - t / 2, l, t, t / 2, fg), rect(cx - t / 2, cy - l / 2, t, l, t / 2, fg))
    elif name == "tick":
        pts = [(cx - s * 0.22, cy + s * 0.0), (cx - s * 0.06, cy + s * 0.16), (cx + s * 0.24, cy - s * 0.16)]
        svg.add('<polyline points="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" stroke-linejoin="round"/>' % (
            " ".join("%g,%g" % p for p in pts), fg, s * 0.13))
    elif name == "diamond":
        r = s * 0.3
        svg.add('<polygon points="%g,%g %g,%g %g,%g %g,%g" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>' % (
            cx, cy - r, cx + r, cy, cx, cy + r, cx - r, cy, fg, fg, s * 0.05))
    elif name == "times":
        t, l = s * 0.12, s * 0.42
        for a in (45, -45):
            svg.add(rect(cx - l / 2, cy - t / 2, l, t, t / 2, fg, 'transform="rotate(%d %g %g)"' % (a, cx, cy)))
    else:  # any other symbol is a glyph of the title face, such as "?" or "i"
        svg.add(label(cx, cy + s * 0.29, name, s * 0.8, fg))


@template
def button(entry, ctx):
    """The chunky rounded button, in any colour of the table, with optional symbol, emoji and label."""
    w, h = _size(entry)
    state = _state(entry)
    svg = Svg(w, h)
    colours = COLOURS[entry.get("colour", "orange")]
    if entry.get("shape") == "round":
        d = lip_depth(h)
        top, bottom, lip = shade(colours, state)
        r = min(w, h - d) / 2
        cy = r + (d * 0.7 if state == "pressed" else 0)
        svg.add(circle(w / 2, r + d, r, lip), circle(w / 2, cy, r, svg.gradient(top, bottom)))
        svg.add(circle(w / 2, cy, r - max(2, r * 0.12), "none", 'stroke="#ffffff" stroke-opacity="0.25" stroke-width="%g"' % max(2, r * 0.08)))
        box = (w / 2 - r, cy - r, 2 * r, 2 * r)
    else:
        box = chunk(svg, 0, 0, w, h, colours, state, entry.get("radius"))
    _content(svg, ctx, entry, box, state)
    return svg.text()


@template
def panel(entry, ctx):
    """The cream panel with a soft lip; a popup frame at 90 x 90 keeps its corners within the 30-point borders."""
    w, h = _size(entry)
    svg = Svg(w, h)
    top, bottom, lip = COLOURS[entry.get("colour", "panel")]
    r = entry.get("radius", 22)
    d = entry.get("lip", 6)
    edge = entry.get("edge", "#0a3557")
    svg.add(rect(0, 0, w, h, r + 2, edge, 'opacity="0.18"'))  # a thin shade around, visible on light backgrounds
    svg.add(rect(2, d, w - 4, h - d - 2, r, lip))
    svg.add(rect(2, 2, w - 4, h - d - 2, r, top))
    _content(svg, ctx, entry, (2, 2, w - 4, h - d - 2), "normal")
    return svg.text()


@template
def bar(entry, ctx):
    """A dark band (top bars, score bar, headers) with a lip underneath."""
    w, h = _size(entry)
    svg = Svg(w, h)
    top, bottom, lip = COLOURS[entry.get("colour", "bar")]
    r = entry.get("radius", 0)
    d = entry.get("lip", lip_depth(h))
    svg.add(rect(0, 0, w, h, r, lip))
    svg.add(rect(0, 0, w, h - d, r, svg.gradient(top, bottom)))
    if entry.get("well"):  # an inset trough, as behind the coin row
        inset = h * 0.18
        svg.add(rect(inset, inset, w - 2 * inset, h - d - 2 * inset, (h - d - 2 * inset) / 2, darker(bottom, 0.7)))
    _content(svg, ctx, entry, (0, 0, w, h - d), "normal")
    return svg.text()


@template
def tray(entry, ctx):
    """A tray open at the bottom edge (the power-up container)."""
    w, h = _size(entry)
    svg = Svg(w, h)
    top, bottom, lip = COLOURS[entry.get("colour", "bar")]
    r = entry.get("radius", 36)
    svg.add(rect(0, 0, w, h + r, r, lip))
    svg.add(rect(4, 5, w - 8, h + r, r - 4, svg.gradient(top, bottom)))
    return svg.text()


@template
def background(entry, ctx):
    """A full-screen gradient with soft dots (menu yellow, round blue, ...)."""
    w, h = _size(entry)
    svg = Svg(w, h)
    top, bottom, _ = COLOURS[entry.get("colour", "round")]
    svg.add(rect(0, 0, w, h, 0, svg.gradient(top, bottom)))
    dots(svg, 0, 0, w, h, entry.get("dot", "#ffffff"), entry.get("dot_opacity", 0.1))
    if entry.get("logo"):
        svg.add(label(w / 2 + 3, h * 0.42 + 6, entry["logo"], w * 0.13, "#06243c", "logo"))
        svg.add(label(w / 2, h * 0.42, entry["logo"], w * 0.13, "#ffd966", "logo"))
    return svg.text()


@template
def overlay(entry, ctx):
    """The icy layers of the freeze power-up: a cold wash, or frost growing in from the edges."""
    w, h = _size(entry)
    svg = Svg(w, h)
    if entry.get("kind") == "frost":
        g = svg.radial("#ffffff", "#dff6ff", 0, 0.85)
        svg.add(rect(0, 0, w, h, 0, g))
        for i, (fx, fy) in enumerate([(0, 0), (1, 0), (0, 1), (1, 1), (0.5, 0), (0.5, 1), (0, 0.5), (1, 0.5)]):
            s = 90 if i < 4 else 60
            svg.add(image(ctx.emoji("\u2744\ufe0f"), fx * w - s / 2, fy * h - s / 2, s, s, 0.7))
    else:
        svg.add(rect(0, 0, w, h, 0, svg.gradient("#bfefff", "#7fd0f5"), 'opacity="0.45"'))
        dots(svg, 0, 0, w, h, "#ffffff", 0.35, 44, 4)
    return svg.text()


@template
def coin(entry, ctx):
    """A gold coin seen from the front, with its rim and a shine."""
    w, h = _size(entry)
    svg = Svg(w, h)
    top, bottom, lip = COLOURS["coin"]
    d = max(2, h * 0.08)
    r = min(w, h - d) / 2
    cx, cy = w / 2, r
    svg.add(circle(cx, cy + d, r, lip), circle(cx, cy, r, svg.gradient(top, bottom)))
    svg.add(circle(cx, cy, r * 0.72, "none", 'stroke="%s" stroke-width="%g" opacity="0.8"' % (lip, max(1.5, r * 0.1))))
    svg.add('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#ffffff" opacity="0.45"/>' % (cx - r * 0.3, cy - r * 0.4, r * 0.28, r * 0.16))
    return svg.text()


@template
def shine(entry, ctx):
    """A soft four-pointed sparkle."""
    w, h = _size(entry)
    svg = Svg(w, h)
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    svg.add(circle(cx, cy, r, svg.radial("#ffffff", "#fff3b0", 0.9, 0)))
    k = r * 0.16
    svg.add('<path d="M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %gZ" fill="#ffffff"/>' % (
        cx, cy - r, cx + k, cy - k, cx + r, cy, cx + k, cy + k, cx, cy + r, cx - k, cy + k, cx - r, cy, cx - k, cy - k, cx, cy - r))
    return svg.text()


@template
def bubble(entry, ctx):
    """A notification bubble: a red disc in a white ring; the count is a label the code adds."""
    w, h = _size(entry)
    svg = Svg(w, h)
    top, bottom, lip = COLOURS[entry.get("colour", "red")]
    r = min(w, h) / 2
    svg.add(circle(w / 2, h / 2, r, "#ffffff"), circle(w / 2, h / 2, r * 0.82, svg.gradient(top, bottom)))
    _content(svg, ctx, entry, (0, 0, w, h), "normal")
    return svg.text()


@template
def ribbon(entry, ctx):
    """A small pill badge with a word on it."""
    w, h = _size(entry)
    svg = Svg(w, h)
    top, bottom, lip = COLOURS[entry.get("colour", "red")]
    svg.add(rect(0, 0, w, h, h / 2, "#ffffff"))
    svg.add(rect(3, 3, w - 6, h - 6, (h - 6) / 2, svg.gradient(top, bottom)))
    _content(svg, ctx, entry, (3, 3, w - 6, h - 6), "normal")
    return svg.text()


@template
def spinner(entry, ctx):
    """Twelve rounded spokes fading round the circle; the code spins the picture."""
    w, h = _size(entry)
    svg = Svg(w, h)
    colour = entry.get("ink", "#ffffff")
    edge = entry.get("outline", "#0a3557")
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    t = r * 0.2
    for i in range(12):
        a = i * 30
        opacity = 0.25 + 0.75 * i / 11
        svg.add(rect(cx - t / 2, cy - r + 1, t, r * 0.5, t / 2, colour,
                     'opacity="%.2f" stroke="%s" stroke-width="1" transform="rotate(%d %g %g)"' % (opacity, edge, a, cx, cy)))
    return svg.text()


@template
def words(entry, ctx):
    """A picture of a word or number in the title face, filled, outlined and dropped onto a lip."""
    w, h = _size(entry)
    svg = Svg(w, h)
    text = entry["label"]
    size = entry.get("label_size", h * 0.7)
    fill = entry.get("ink", "#ffd966")
    outline = entry.get("outline", "#0a3557")
    y = h / 2 + size * 0.33
    width = size * 0.12 if outline else 0
    if outline:
        svg.add(label(w / 2, y + size * 0.08, text, size, outline, entry.get("font", "title"), outline, width))
    svg.add(label(w / 2, y, text, size, fill, entry.get("font", "title"), outline, width))
    return svg.text()


@template
def tile(entry, ctx):
    """A rounded tile (cream by default) with an emoji or symbol; avatars, card faces, sub-category pictures."""
    w, h = _size(entry)
    state = _state(entry)
    svg = Svg(w, h)
    colours = COLOURS[entry.get("colour", "panel")]
    box = chunk(svg, 0, 0, w, h, colours, state, entry.get("radius", min(w, h) * 0.16), gloss=entry.get("gloss", False))
    if entry.get("border"):
        top, bottom, lip = COLOURS[entry["border"]]
        x, y, bw, bh = box
        svg.add(rect(x + 3, y + 3, bw - 6, bh - 6, entry.get("radius", min(w, h) * 0.16) - 2, "none", 'stroke="%s" stroke-width="6"' % bottom))
    if entry.get("pattern"):
        _card_pattern(svg, entry["pattern"], box, colours)
    _content(svg, ctx, entry, box, state)
    return svg.text()


def _card_pattern(svg, kind, box, colours):
    """Light decoration behind the question mark of a card back; ten backs, five patterns in two shades."""
    x, y, w, h = box
    light = lighter(colours[0], 0.3)
    pid = svg.uid("c")
    clip = svg.uid("k")
    svg.defs.append('<clipPath id="%s"><rect x="%g" y="%g" width="%g" height="%g" rx="%g"/></clipPath>' % (clip, x, y, w, h, min(w, h) * 0.16))
    parts = []
    if kind == "dots":
        parts = [circle(x + i * 24 + (j % 2) * 12, y + j * 24, 4, light) for i in range(8) for j in range(8)]
    elif kind == "stripes":
        parts = ['<rect x="%g" y="%g" width="10" height="%g" fill="%s" transform="rotate(30 %g %g)"/>' % (x + i * 26 - 60, y - 40, h + 80, light, x + w / 2, y + h / 2) for i in range(10)]
    elif kind == "rings":
        parts = [circle(x + w / 2, y + h / 2, r, "none", 'stroke="%s" stroke-width="5"' % light) for r in (20, 38, 56, 74)]
    elif kind == "stars":
        parts = [label(x + 20 + i * 36 + (j % 2) * 18, y + 28 + j * 34, "\u2605", 16, light, "sans") for i in range(5) for j in range(5)]
    elif kind == "grid":
        parts = [rect(x + i * 30 + 6, y + j * 30 + 6, 18, 18, 5, light) for i in range(6) for j in range(6)]
    svg.add('<g clip-path="url(#%s)" opacity="0.55">%s</g>' % (clip, "".join(parts)))


@template
def emoji(entry, ctx):
    """One emoji glyph, centred on a transparent picture."""
    w, h = _size(entry)
    svg = Svg(w, h)
    side = min(w, h) * entry.get("emoji_scale", 0.92)
    svg.add(image(ctx.emoji(entry["emoji"]), (w - side) / 2, (h - side) / 2, side, side))
    return svg.text()


@template
def mark(entry, ctx):
    """Right and wrong: a green disc with a tick, a red rounded square with a cross."""
    w, h = _size(entry)
    svg = Svg(w, h)
    right = entry["kind"] == "right"
    top, bottom, lip = COLOURS["green" if right else "red"]
    d = lip_depth(h)
    s = min(w, h - d)
    x0, y0 = (w - s) / 2, 0
    if right:
        svg.add(circle(w / 2, s / 2 + d, s / 2, lip), circle(w / 2, s / 2, s / 2, svg.gradient(top, bottom)))
        svg.add(circle(w / 2, s / 2, s / 2 - 2, "none", 'stroke="#ffffff" stroke-width="%g" opacity="0.9"' % max(2, s * 0.05)))
        _symbol(svg, "tick", (x0, y0, s, s), "#ffffff", "normal")
    else:
        svg.add(rect(x0, y0 + d, s, s, s * 0.22, lip), rect(x0, y0, s, s, s * 0.22, svg.gradient(top, bottom)))
        svg.add(rect(x0 + 2, y0 + 2, s - 4, s - 4, s * 0.2, "none", 'stroke="#ffffff" stroke-width="%g" opacity="0.9"' % max(2, s * 0.05)))
        _symbol(svg, "times", (x0, y0, s, s), "#ffffff", "normal")
    return svg.text()


@template
def disc(entry, ctx):
    """A plain disc or ring (the path puzzle's circles); "half" draws the left half of a disc as tall as the picture,
    which the code completes with a mirrored copy."""
    w, h = _size(entry)
    svg = Svg(w, h)
    r = h / 2 if entry.get("half") else min(w, h) / 2
    cx = w if entry.get("half") else w / 2
    fill = entry.get("fill")
    ring = entry.get("ring")
    rw = entry.get("ring_width", r * 0.2)
    if fill:
        top, bottom = fill if isinstance(fill, list) else (fill, fill)
        svg.add(circle(cx, r, r - (rw if ring else 0), svg.gradient(top, bottom)))
    if ring:
        svg.add(circle(cx, r, r - rw / 2, "none", 'stroke="%s" stroke-width="%g"' % (ring, rw)))
    return svg.text()


@template
def line(entry, ctx):
    """A band of even colour along its length, so it can be stretched sideways."""
    w, h = _size(entry)
    svg = Svg(w, h)
    colour = entry.get("fill", "#2b8fe0")
    svg.add('<rect x="0" y="0" width="%d" height="%d" fill="%s" opacity="0.35"/>' % (w, h, colour))
    svg.add('<rect x="0" y="%g" width="%d" height="%g" fill="%s"/>' % (h * 0.2, w, h * 0.6, colour))
    return svg.text()


@template
def arrow(entry, ctx):
    """A chunky arrow pointing right (the code rotates it) or down."""
    w, h = _size(entry)
    svg = Svg(w, h)
    fill = entry.get("fill", "#ffffff")
    edge = entry.get("outline", "#0a3557")
    if entry.get("direction") == "down":
        pts = [(w * 0.3, 4), (w * 0.7, 4), (w * 0.7, h * 0.45), (w - 4, h * 0.45), (w / 2, h - 4), (4, h * 0.45), (w * 0.3, h * 0.45)]
    else:
        pts = [(4, 4), (w - 4, h / 2), (4, h - 4), (w * 0.3, h / 2)]
    svg.add('<polygon points="%s" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (" ".join("%g,%g" % p for p in pts), fill, edge))
    return svg.text()


@template
def glow(entry, ctx):
    """A soft coloured halo around a rounded box (a highlighted button)."""
    w, h = _size(entry)
    svg = Svg(w, h)
    colour = entry.get("fill", "#fff3a0")
    fid = svg.uid("b")
    svg.defs.append('<filter id="%s" x="-20%%" y="-20%%" width="140%%" height="140%%"><feGaussianBlur stdDeviation="7"/></filter>' % fid)
    svg.add(rect(16, 16, w - 32, h - 32, 30, "none", 'stroke="%s" stroke-width="14" filter="url(#%s)"' % (colour, fid)))
    svg.add(rect(18, 18, w - 36, h - 36, 28, "none", 'stroke="#ffffff" stroke-width="3" opacity="0.8"'))
    return svg.text()


@template
def timer(entry, ctx):
    """The round clock: a dark disc on a lip, or the green ring the code turns into a radial progress."""
    w, h = _size(entry)
    svg = Svg(w, h)
    if entry.get("kind") == "ring":
        r = min(w, h) / 2
        svg.add(circle(w / 2, h / 2, r - 6, "none", 'stroke="%s" stroke-width="12"' % COLOURS["green"][1]))
    else:
        d = 8
        r = min(w, h - d) / 2
        svg.add(circle(w / 2, r + d, r, "#06243c"), circle(w / 2, r, r, "#ffffff"))
        svg.add(circle(w / 2, r, r - 10, "none", 'stroke="#d8e6ee" stroke-width="12"'))
        svg.add(circle(w / 2, r, r - 17, "#ffffff"))
    return svg.text()


@template
def flag(entry, ctx):
    """A country flag from the installed set, with rounded corners."""
    w, h = _size(entry)
    svg = Svg(w, h)
    clip = svg.uid("f")
    svg.defs.append('<clipPath id="%s"><rect x="0" y="0" width="%d" height="%d" rx="%g"/></clipPath>' % (clip, w, h, h * 0.14))
    svg.add(image(ctx.file(entry["source"]), 0, 0, w, h, 1, 'preserveAspectRatio="none" clip-path="url(#%s)"' % clip))
    return svg.text().replace('preserveAspectRatio="xMidYMid meet" preserveAspectRatio="none"', 'preserveAspectRatio="none"')


@template
def transparent(entry, ctx):
    w, h = _size(entry)
    return Svg(w, h).text()


@template
def scene(entry, ctx):
    """A cream panel holding a row of emoji with a symbol between them: the tutorial summaries."""
    w, h = _size(entry)
    svg = Svg(w, h)
    svg.add(rect(0, 6, w, h - 6, 24, COLOURS["panel"][2]), rect(0, 0, w, h - 6, 24, CREAM))
    items = entry["items"]
    n = len(items)
    cell = min((w - 20) / n, h - 40)
    x0 = (w - cell * n) / 2
    for i, item in enumerate(items):
        box = (x0 + i * cell, (h - 6 - cell) / 2, cell, cell)
        if len(item) == 1 and item in "+=>?\u00d7" or item in ("plus", "next", "times", "tick"):
            _symbol(svg, item, box, INK, "normal")
        else:
            bx, by, bw, bh = box
            s = bw * 0.8
            svg.add(image(ctx.emoji(item), bx + (bw - s) / 2, by + (bh - s) / 2, s, s))
    return svg.text()


def render_svg(entry, ctx) -> str:
    name = entry["template"]
    if name not in TEMPLATES:
        raise ValueError("unknown template %r" % name)
    return TEMPLATES[name](entry, ctx)


