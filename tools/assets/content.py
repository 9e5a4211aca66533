"""What goes on a shape: symbols drawn in SVG, placed emoji and labels, and the tone of a state.

An entry may carry "symbol" (a name below, or any glyph of the title face such as "?"), "emoji" (on a dark disc when
"plate" names a colour, for a glyph of the shape's own colour), and "label" with "label_size", "font", "ink" and
"outline"; `content` lays them out in a box.
"""

from __future__ import annotations

from look import COLOURS, circle, grey, image, label, rect


def entry_size(entry):
    w, h = entry["size"]
    return int(w), int(h)


def entry_state(entry):
    return entry.get("state", "normal")


def content(svg, ctx, entry, box, state):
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
        symbol(svg, sym, icon_box, fg, state)
    if emo:
        ix, iy, iw, ih = icon_box
        side = min(iw, ih) * entry.get("emoji_scale", 0.78)
        if entry.get("plate"):
            top, bottom, lip = COLOURS[entry["plate"]]
            if state == "disabled":
                bottom, lip = grey(bottom), grey(lip)
            r = side * 0.56
            cx, cy = ix + iw / 2, iy + ih / 2
            svg.add(circle(cx, cy, r, bottom, 'stroke="%s" stroke-width="%g"' % (lip, max(2, r * 0.12))))
        svg.add(image(ctx.emoji(emo), ix + (iw - side) / 2, iy + (ih - side) / 2, side, side, 1, tone(svg, state)))
    if text:
        size = entry.get("label_size", h * (0.3 if (sym or emo) else 0.42))
        svg.add(
            label(x + w / 2, text_y, text, size, fg, entry.get("font", "title"), outline, size * 0.14 if outline else 0)
        )


def tone(svg, state):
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


def symbol(svg, name, box, fg, state):
    x, y, w, h = box
    cx, cy = x + w / 2, y + h / 2
    s = min(w, h)
    if name == "pause":
        bw, bh = s * 0.14, s * 0.46
        svg.add(
            rect(cx - bw * 1.4, cy - bh / 2, bw, bh, bw * 0.35, fg),
            rect(cx + bw * 0.4, cy - bh / 2, bw, bh, bw * 0.35, fg),
        )
    elif name == "close":
        t, l = s * 0.13, s * 0.52
        for a in (45, -45):
            svg.add(rect(cx - l / 2, cy - t / 2, l, t, t / 2, fg, 'transform="rotate(%d %g %g)"' % (a, cx, cy)))
    elif name == "play":
        r = s * 0.28
        pts = [(cx - r * 0.7, cy - r), (cx - r * 0.7, cy + r), (cx + r * 1.05, cy)]
        svg.add(
            '<polygon points="%s" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>'
            % (" ".join("%g,%g" % p for p in pts), fg, fg, s * 0.06)
        )
    elif name in ("back", "next"):
        d = -1 if name == "back" else 1
        r = s * 0.2
        pts = [(cx - d * r * 0.5, cy - r), (cx + d * r * 0.6, cy), (cx - d * r * 0.5, cy + r)]
        svg.add(
            '<polyline points="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" stroke-linejoin="round"/>'
            % (" ".join("%g,%g" % p for p in pts), fg, s * 0.13)
        )
    elif name == "plus":
        t, l = s * 0.14, s * 0.5
        svg.add(rect(cx - l / 2, cy - t / 2, l, t, t / 2, fg), rect(cx - t / 2, cy - l / 2, t, l, t / 2, fg))
    elif name == "tick":
        pts = [(cx - s * 0.22, cy + s * 0.0), (cx - s * 0.06, cy + s * 0.16), (cx + s * 0.24, cy - s * 0.16)]
        svg.add(
            '<polyline points="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" stroke-linejoin="round"/>'
            % (" ".join("%g,%g" % p for p in pts), fg, s * 0.13)
        )
    elif name == "diamond":
        r = s * 0.3
        svg.add(
            '<polygon points="%g,%g %g,%g %g,%g %g,%g" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>'
            % (cx, cy - r, cx + r, cy, cx, cy + r, cx - r, cy, fg, fg, s * 0.05)
        )
    elif name == "times":
        t, l = s * 0.12, s * 0.42
        for a in (45, -45):
            svg.add(rect(cx - l / 2, cy - t / 2, l, t, t / 2, fg, 'transform="rotate(%d %g %g)"' % (a, cx, cy)))
    else:  # any other symbol is a glyph of the title face, such as "?" or "i"
        svg.add(label(cx, cy + s * 0.29, name, s * 0.8, fg))
