"""Templates of the shared kit: buttons, panels, bars, badges, spinners, words and glows."""

from __future__ import annotations

from look import COLOURS, Svg, chunk, circle, darker, label, lip_depth, rect, shade
from content import entry_size, entry_state, content


def button(entry, ctx):
    """The chunky rounded button, in any colour of the table, with optional symbol, emoji and label."""
    w, h = entry_size(entry)
    state = entry_state(entry)
    svg = Svg(w, h)
    colours = COLOURS[entry.get("colour", "orange")]
    if entry.get("shape") == "round":
        d = lip_depth(h)
        top, bottom, lip = shade(colours, state)
        r = min(w, h - d) / 2
        cy = r + (d * 0.7 if state == "pressed" else 0)
        svg.add(circle(w / 2, r + d, r, lip), circle(w / 2, cy, r, svg.gradient(top, bottom)))
        svg.add(
            circle(
                w / 2,
                cy,
                r - max(2, r * 0.12),
                "none",
                'stroke="#ffffff" stroke-opacity="0.25" stroke-width="%g"' % max(2, r * 0.08),
            )
        )
        ring = entry.get("ring")  # a band round the rim that marks the chosen one of a row of discs
        if ring:
            band = max(4, r * 0.11)
            svg.add(
                circle(w / 2, cy, r - band / 2, "none", 'stroke="%s" stroke-width="%g"' % (ring, band)),
                circle(w / 2, cy, r - band, "none", 'stroke="#06243c" stroke-opacity="0.35" stroke-width="1.5"'),
            )
        box = (w / 2 - r, cy - r, 2 * r, 2 * r)
    else:
        box = chunk(svg, 0, 0, w, h, colours, state, entry.get("radius"))
    content(svg, ctx, entry, box, state)
    return svg.text()


def panel(entry, ctx):
    """The cream panel with a soft lip; a popup frame at 90 x 90 keeps its corners within the 30-point borders."""
    w, h = entry_size(entry)
    svg = Svg(w, h)
    top, bottom, lip = COLOURS[entry.get("colour", "panel")]
    r = entry.get("radius", 22)
    d = entry.get("lip", 6)
    edge = entry.get("edge", "#0a3557")
    svg.add(rect(0, 0, w, h, r + 2, edge, 'opacity="0.18"'))  # a thin shade around, visible on light backgrounds
    svg.add(rect(2, d, w - 4, h - d - 2, r, lip))
    svg.add(rect(2, 2, w - 4, h - d - 2, r, top))
    gloss = entry.get("gloss")  # the height of a button's light strip along the top, for a panel pressed as one
    if gloss:
        inset = max(3, min(w, h) * 0.06)
        svg.add(rect(2 + inset, 2 + inset, w - 4 - 2 * inset, gloss, min(r * 0.75, gloss / 2), "#ffffff",
                     'opacity="0.2"'))
    band = entry.get("band")  # (height, colour): a light strip along the bottom, for dark captions on a dark panel
    inset = entry.get("band_inset")  # (sides, bottom): a shelf set into the panel in place of a strip edge to edge
    if band and inset:
        bh, colour = band
        side, lift = inset
        svg.add(rect(2 + side, h - d - bh - lift, w - 4 - 2 * side, bh, max(4, r - side), colour))
    elif band:
        bh, colour = band
        svg.add(rect(2, h - d - bh, w - 4, bh, r, colour))
        svg.add(rect(2, h - d - bh, w - 4, min(r, bh / 2), 0, colour))
    content(svg, ctx, entry, (2, 2, w - 4, h - d - 2), "normal")
    return svg.text()


def bar(entry, ctx):
    """A dark band (top bars, score bar, headers) with a lip underneath."""
    w, h = entry_size(entry)
    svg = Svg(w, h)
    # A band that the game centres lower than the text it carries leaves the bottom of its picture empty.
    h -= entry.get("empty_below", 0)
    top, bottom, lip = COLOURS[entry.get("colour", "bar")]
    r = entry.get("radius", 0)
    d = entry.get("lip", lip_depth(h))
    svg.add(rect(0, 0, w, h, r, lip))
    svg.add(rect(0, 0, w, h - d, r, svg.gradient(top, bottom)))
    if entry.get("well"):  # an inset trough, as behind the coin row
        inset = entry.get("well_inset", h * 0.18)
        svg.add(rect(inset, inset, w - 2 * inset, h - d - 2 * inset, (h - d - 2 * inset) / 2, darker(bottom, 0.7)))
    content(svg, ctx, entry, (0, 0, w, h - d), "normal")
    return svg.text()


def tray(entry, ctx):
    """A tray open at the bottom edge (the power-up container)."""
    w, h = entry_size(entry)
    svg = Svg(w, h)
    top, bottom, lip = COLOURS[entry.get("colour", "bar")]
    r = entry.get("radius", 36)
    svg.add(rect(0, 0, w, h + r, r, lip))
    svg.add(rect(4, 5, w - 8, h + r, r - 4, svg.gradient(top, bottom)))
    return svg.text()


def bubble(entry, ctx):
    """A notification bubble: a red disc in a white ring; the count is a label the code adds."""
    w, h = entry_size(entry)
    svg = Svg(w, h)
    top, bottom, lip = COLOURS[entry.get("colour", "red")]
    r = min(w, h) / 2
    svg.add(circle(w / 2, h / 2, r, "#ffffff"), circle(w / 2, h / 2, r * 0.82, svg.gradient(top, bottom)))
    content(svg, ctx, entry, (0, 0, w, h), "normal")
    return svg.text()


def ribbon(entry, ctx):
    """A small pill badge with a word on it."""
    w, h = entry_size(entry)
    svg = Svg(w, h)
    top, bottom, lip = COLOURS[entry.get("colour", "red")]
    svg.add(rect(0, 0, w, h, h / 2, "#ffffff"))
    svg.add(rect(3, 3, w - 6, h - 6, (h - 6) / 2, svg.gradient(top, bottom)))
    content(svg, ctx, entry, (3, 3, w - 6, h - 6), "normal")
    return svg.text()


def spinner(entry, ctx):
    """Twelve rounded spokes fading round the circle; the code spins the picture."""
    w, h = entry_size(entry)
    svg = Svg(w, h)
    colour = entry.get("ink", "#ffffff")
    edge = entry.get("outline", "#0a3557")
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    t = r * 0.2
    for i in range(12):
        a = i * 30
        opacity = 0.25 + 0.75 * i / 11
        svg.add(
            rect(
                cx - t / 2,
                cy - r + 1,
                t,
                r * 0.5,
                t / 2,
                colour,
                'opacity="%.2f" stroke="%s" stroke-width="1" transform="rotate(%d %g %g)"' % (opacity, edge, a, cx, cy),
            )
        )
    return svg.text()


def words(entry, ctx):
    """A picture of a word or number in the title face, filled, outlined and dropped onto a lip."""
    w, h = entry_size(entry)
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


def glow(entry, ctx):
    """A soft coloured halo around a rounded box (a highlighted button)."""
    w, h = entry_size(entry)
    svg = Svg(w, h)
    colour = entry.get("fill", "#fff3a0")
    fid = svg.uid("b")
    svg.defs.append(
        '<filter id="%s" x="-20%%" y="-20%%" width="140%%" height="140%%"><feGaussianBlur stdDeviation="7"/></filter>'
        % fid
    )
    svg.add(rect(16, 16, w - 32, h - 32, 30, "none", 'stroke="%s" stroke-width="14" filter="url(#%s)"' % (colour, fid)))
    svg.add(rect(18, 18, w - 36, h - 36, 28, "none", 'stroke="#ffffff" stroke-width="3" opacity="0.8"'))
    return svg.text()


def transparent(entry, ctx):
    w, h = entry_size(entry)
    return Svg(w, h).text()
