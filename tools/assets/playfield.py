"""Templates of the screens and the round: backgrounds, coins, tiles and cards, marks, the path puzzle's
parts, the clock, flags and tutorial pictures."""

from __future__ import annotations

from look import COLOURS, CREAM, INK, Svg, chunk, circle, dots, image, label, lighter, lip_depth, rect
from content import entry_size, entry_state, content, symbol


def background(entry, ctx):
    """A full-screen gradient with soft dots (menu yellow, round blue, ...)."""
    w, h = entry_size(entry)
    svg = Svg(w, h)
    top, bottom, _ = COLOURS[entry.get("colour", "round")]
    svg.add(rect(0, 0, w, h, 0, svg.gradient(top, bottom)))
    dots(svg, 0, 0, w, h, entry.get("dot", "#ffffff"), entry.get("dot_opacity", 0.1))
    if entry.get("logo"):
        svg.add(label(w / 2 + 3, h * 0.42 + 6, entry["logo"], w * 0.13, "#06243c", "logo"))
        svg.add(label(w / 2, h * 0.42, entry["logo"], w * 0.13, "#ffd966", "logo"))
    card = entry.get("card")  # (w, h): a dark card at the centre, under a light text that the game centres there
    if card:
        cw, ch = card
        x, y, fw, fh = chunk(svg, (w - cw) / 2, (h - ch) / 2, cw, ch, COLOURS["bar"], radius=26, gloss=False)
        if entry.get("card_emoji"):
            s = ch * 0.9
            svg.add(image(ctx.emoji(entry["card_emoji"]), (w - s) / 2, y - s * 0.75, s, s))
    return svg.text()


def overlay(entry, ctx):
    """The icy layers of the freeze power-up: a cold wash, or frost growing in from the edges."""
    w, h = entry_size(entry)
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


def coin(entry, ctx):
    """A gold coin seen from the front, with its rim and a shine."""
    w, h = entry_size(entry)
    svg = Svg(w, h)
    top, bottom, lip = COLOURS["coin"]
    d = max(2, h * 0.08)
    # A badge whose number the game centres on its right edge keeps that much of its width clear beside the coin.
    face_w = w - entry.get("empty_right", 0)
    r = min(face_w, h - d) / 2
    cx, cy = face_w / 2, r
    svg.add(circle(cx, cy + d, r, lip), circle(cx, cy, r, svg.gradient(top, bottom)))
    svg.add(circle(cx, cy, r * 0.72, "none", 'stroke="%s" stroke-width="%g" opacity="0.8"' % (lip, max(1.5, r * 0.1))))
    svg.add(
        '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#ffffff" opacity="0.45"/>'
        % (cx - r * 0.3, cy - r * 0.4, r * 0.28, r * 0.16)
    )
    return svg.text()


def shine(entry, ctx):
    """A soft four-pointed sparkle."""
    w, h = entry_size(entry)
    svg = Svg(w, h)
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    svg.add(circle(cx, cy, r, svg.radial("#ffffff", "#fff3b0", 0.9, 0)))
    k = r * 0.16
    svg.add(
        '<path d="M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %gZ" fill="#ffffff"/>'
        % (
            cx,
            cy - r,
            cx + k,
            cy - k,
            cx + r,
            cy,
            cx + k,
            cy + k,
            cx,
            cy + r,
            cx - k,
            cy + k,
            cx - r,
            cy,
            cx - k,
            cy - k,
            cx,
            cy - r,
        )
    )
    return svg.text()


def tile(entry, ctx):
    """A rounded tile (cream by default) with an emoji or symbol; avatars, card faces, sub-category pictures."""
    w, h = entry_size(entry)
    state = entry_state(entry)
    svg = Svg(w, h)
    colours = COLOURS[entry.get("colour", "panel")]
    # A picture that the game centres on a point it wants the tile's edge at leaves that much of itself empty.
    left = w * entry.get("empty_left", 0)
    w -= left
    # (left, top, right, bottom) in points: a nine-patch whose place the game fixes keeps its shape that far in.
    m_left, m_top, m_right, m_bottom = entry.get("margins", (0, 0, 0, 0))
    left += m_left
    w -= m_left + m_right
    h -= m_top + m_bottom
    box = chunk(
        svg, left, m_top, w, h, colours, state, entry.get("radius", min(w, h) * 0.16), gloss=entry.get("gloss", False)
    )
    if entry.get("border"):
        top, bottom, lip = COLOURS[entry["border"]]
        x, y, bw, bh = box
        svg.add(
            rect(
                x + 3,
                y + 3,
                bw - 6,
                bh - 6,
                entry.get("radius", min(w, h) * 0.16) - 2,
                "none",
                'stroke="%s" stroke-width="6"' % bottom,
            )
        )
    if entry.get("pattern"):
        _card_pattern(svg, entry["pattern"], box, colours)
    content(svg, ctx, entry, box, state)
    return svg.text()


def _card_pattern(svg, kind, box, colours):
    """Light decoration behind the question mark of a card back; ten backs, five patterns in two shades."""
    x, y, w, h = box
    light = lighter(colours[0], 0.3)
    pid = svg.uid("c")
    clip = svg.uid("k")
    svg.defs.append(
        '<clipPath id="%s"><rect x="%g" y="%g" width="%g" height="%g" rx="%g"/></clipPath>'
        % (clip, x, y, w, h, min(w, h) * 0.16)
    )
    parts = []
    if kind == "dots":
        parts = [circle(x + i * 24 + (j % 2) * 12, y + j * 24, 4, light) for i in range(8) for j in range(8)]
    elif kind == "stripes":
        parts = [
            '<rect x="%g" y="%g" width="10" height="%g" fill="%s" transform="rotate(30 %g %g)"/>'
            % (x + i * 26 - 60, y - 40, h + 80, light, x + w / 2, y + h / 2)
            for i in range(10)
        ]
    elif kind == "rings":
        parts = [
            circle(x + w / 2, y + h / 2, r, "none", 'stroke="%s" stroke-width="5"' % light) for r in (20, 38, 56, 74)
        ]
    elif kind == "stars":
        parts = [
            label(x + 20 + i * 36 + (j % 2) * 18, y + 28 + j * 34, "\u2605", 16, light, "sans")
            for i in range(5)
            for j in range(5)
        ]
    elif kind == "grid":
        parts = [rect(x + i * 30 + 6, y + j * 30 + 6, 18, 18, 5, light) for i in range(6) for j in range(6)]
    svg.add('<g clip-path="url(#%s)" opacity="0.55">%s</g>' % (clip, "".join(parts)))


def emoji(entry, ctx):
    """One emoji glyph, centred on a transparent picture."""
    w, h = entry_size(entry)
    svg = Svg(w, h)
    side = min(w, h) * entry.get("emoji_scale", 0.92)
    svg.add(image(ctx.emoji(entry["emoji"]), (w - side) / 2, (h - side) / 2, side, side))
    return svg.text()


def mark(entry, ctx):
    """Right and wrong: a green disc with a tick, a red rounded square with a cross."""
    w, h = entry_size(entry)
    svg = Svg(w, h)
    right = entry["kind"] == "right"
    top, bottom, lip = COLOURS["green" if right else "red"]
    d = lip_depth(h)
    s = min(w, h - d)
    x0, y0 = (w - s) / 2, 0
    if right:
        svg.add(circle(w / 2, s / 2 + d, s / 2, lip), circle(w / 2, s / 2, s / 2, svg.gradient(top, bottom)))
        svg.add(
            circle(
                w / 2, s / 2, s / 2 - 2, "none", 'stroke="#ffffff" stroke-width="%g" opacity="0.9"' % max(2, s * 0.05)
            )
        )
        symbol(svg, "tick", (x0, y0, s, s), "#ffffff", "normal")
    else:
        svg.add(rect(x0, y0 + d, s, s, s * 0.22, lip), rect(x0, y0, s, s, s * 0.22, svg.gradient(top, bottom)))
        svg.add(
            rect(
                x0 + 2,
                y0 + 2,
                s - 4,
                s - 4,
                s * 0.2,
                "none",
                'stroke="#ffffff" stroke-width="%g" opacity="0.9"' % max(2, s * 0.05),
            )
        )
        symbol(svg, "times", (x0, y0, s, s), "#ffffff", "normal")
    return svg.text()


def disc(entry, ctx):
    """A plain disc or ring (the path puzzle's circles); "half" draws the left half of a disc as tall as the picture,
    which the code completes with a mirrored copy."""
    w, h = entry_size(entry)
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
        if entry.get("shine"):  # a light streak along the ring's outer half, as on the chunky buttons
            svg.add(circle(cx, r, r - rw * 0.3, "none",
                           'stroke="#ffffff" stroke-opacity="0.3" stroke-width="%g"' % (rw * 0.3)))
    rim = entry.get("rim")  # a darker edge on both sides of a track
    if ring and rim:
        for radius in (r - 1, r - rw + 1):
            svg.add(circle(cx, r, radius, "none", 'stroke="%s" stroke-width="2"' % rim))
    return svg.text()


def line(entry, ctx):
    """A band of even colour along its length, so it can be stretched sideways."""
    w, h = entry_size(entry)
    svg = Svg(w, h)
    colour = entry.get("fill", "#2b8fe0")
    svg.add('<rect x="0" y="0" width="%d" height="%d" fill="%s" opacity="0.35"/>' % (w, h, colour))
    svg.add('<rect x="0" y="%g" width="%d" height="%g" fill="%s"/>' % (h * 0.2, w, h * 0.6, colour))
    return svg.text()


def arrow(entry, ctx):
    """A chunky arrow pointing right (the code rotates it) or down."""
    w, h = entry_size(entry)
    svg = Svg(w, h)
    # An arrow that hangs from its tail may leave room past its tip: turned over, it stops that much short.
    h -= entry.get("empty_below", 0)
    fill = entry.get("fill", "#ffffff")
    edge = entry.get("outline", "#0a3557")
    if entry.get("direction") == "down":
        pts = [
            (w * 0.3, 4),
            (w * 0.7, 4),
            (w * 0.7, h * 0.45),
            (w - 4, h * 0.45),
            (w / 2, h - 4),
            (4, h * 0.45),
            (w * 0.3, h * 0.45),
        ]
    else:
        pts = [(4, 4), (w - 4, h / 2), (4, h - 4), (w * 0.3, h / 2)]
    svg.add(
        '<polygon points="%s" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
        % (" ".join("%g,%g" % p for p in pts), fill, edge)
    )
    return svg.text()


def timer(entry, ctx):
    """The round clock: a dark disc on a lip, or the green ring the code turns into a radial progress."""
    w, h = entry_size(entry)
    svg = Svg(w, h)
    # The clock is placed to reach past the screen's corner; its picture keeps an empty margin that goes there.
    m = entry.get("margin", 0)
    if m:
        svg.add('<g transform="translate(%g,%g)">' % (m, m))
        w, h = w - 2 * m, h - 2 * m
    if entry.get("kind") == "ring":
        r = min(w, h) / 2
        svg.add(circle(w / 2, h / 2, r - 6, "none", 'stroke="%s" stroke-width="12"' % COLOURS["green"][1]))
    else:
        d = 8
        r = min(w, h - d) / 2
        svg.add(circle(w / 2, r + d, r, "#06243c"), circle(w / 2, r, r, "#ffffff"))
        svg.add(circle(w / 2, r, r - 10, "none", 'stroke="#d8e6ee" stroke-width="12"'))
        svg.add(circle(w / 2, r, r - 17, "#ffffff"))
    if m:
        svg.add("</g>")
    return svg.text()


def flag(entry, ctx):
    """A country flag from the installed set, with rounded corners."""
    w, h = entry_size(entry)
    svg = Svg(w, h)
    clip = svg.uid("f")
    svg.defs.append(
        '<clipPath id="%s"><rect x="0" y="0" width="%d" height="%d" rx="%g"/></clipPath>' % (clip, w, h, h * 0.14)
    )
    svg.add(image(ctx.file(entry["source"]), 0, 0, w, h, 1, 'clip-path="url(#%s)"' % clip, fit="none"))
    return svg.text()


def flag_frame(entry, ctx):
    """The rim drawn over a flag of the same size: the flag's own rounded corners, edged in white with a thin dark
    line outside, and a clear middle so that the flag shows through."""
    w, h = entry_size(entry)
    svg = Svg(w, h)
    r = h * 0.14
    svg.add(rect(1.5, 1.5, w - 3, h - 3, r, "none", 'stroke="#ffffff" stroke-width="3"'))
    svg.add(rect(0.5, 0.5, w - 1, h - 1, r + 1, "none", 'stroke="%s" stroke-width="1" opacity="0.6"' % INK))
    return svg.text()


def scene(entry, ctx):
    """A pale blue plate holding a row of emoji with a symbol between them: the tutorial summaries. It stands on the
    popups' cream, so it is tinted to read as a plate of its own."""
    w, h = entry_size(entry)
    svg = Svg(w, h)
    svg.add(rect(0, 6, w, h - 6, 24, "#b9d6ec"), rect(0, 0, w, h - 6, 24, "#e4f1fb"))
    items = entry["items"]
    n = len(items)
    cell = min((w - 20) / n, h - 40)
    x0 = (w - cell * n) / 2
    for i, item in enumerate(items):
        box = (x0 + i * cell, (h - 6 - cell) / 2, cell, cell)
        if len(item) == 1 and item in "+=>?\u00d7" or item in ("plus", "next", "times", "tick"):
            symbol(svg, item, box, INK, "normal")
        else:
            bx, by, bw, bh = box
            s = bw * 0.8
            svg.add(image(ctx.emoji(item), bx + (bw - s) / 2, by + (bh - s) / 2, s, s))
    return svg.text()
