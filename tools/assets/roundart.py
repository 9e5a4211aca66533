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
    # The round's heads-up bar (the top `hud` points) stays clear, so the clock and the score read through a freeze.
    hud = entry.get("hud", 0)
    svg.add(rect(0, hud, w, top_band - hud, 0, svg.gradient("#ffffff", "#dff6ff"), 'opacity="0.55"'))
    svg.add(rect(0, h - bottom_band, w, bottom_band, 0, svg.gradient("#dff6ff", "#ffffff"), 'opacity="0.55"'))
    flake = ctx.emoji("\u2744\ufe0f")
    for fx, dy, s in ((0.08, 4, 56), (0.92, 6, 48), (0.3, 2, 36), (0.7, 0, 32)):
        svg.add(image(flake, fx * w - s / 2, hud + dy, s, s, 0.8))
    for fx, fy, s in ((0.06, 0.93, 70), (0.94, 0.92, 84), (0.5, 0.95, 40)):
        svg.add(image(flake, fx * w - s / 2, fy * h - s / 2, s, s, 0.8))
    return svg.text()


def howto(entry, ctx):
    """A how-to window's picture: a small board of one puzzle (`puzzle`, the sub-category 1-9) mid-play, on the
    round's blue, framed for the cream panel it lies on. Each shows what the player does there."""
    from look import COLOURS, chunk, circle, label

    w, h = entry_size(entry)
    svg = Svg(w, h)
    INK = "#ffffff"  # drawn on the round's dark blue
    svg.add(rect(0, 6, w, h - 6, 24, "#06243c"), rect(0, 0, w, h - 6, 24, svg.gradient("#1b7f9c", "#0c4a6e")))
    n = entry["puzzle"]
    emoji = lambda glyph, x, y, s: svg.add(image(ctx.emoji(glyph), x - s / 2, y - s / 2, s, s))
    if n in (1, 2):
        # Cards: a pair turned up among backs, or a row to put back in order.
        faces = ["\U0001f98a", None, None, "\U0001f98a", None, None] if n == 1 else ["\U0001f349", "\U0001f680", "\U0001f438", "\U0001f43c"]
        cols = 3 if n == 1 else 4
        cw, ch = (w - 80) / cols - 16, (h - 60) / (2 if n == 1 else 1) - 16
        ch = min(ch, cw * 1.25)  # cards keep a card's shape; a single row sits in the middle
        top = 30 if n == 1 else (h - 6 - ch) / 2 - 8
        for i, face in enumerate(faces):
            x = 40 + (i % cols) * (cw + 16) + 8
            y = top + (i // cols) * (ch + 16) + 8
            fx, fy, fw, fh = chunk(svg, x, y, cw, ch, COLOURS["memory"] if not face else COLOURS["panel"], radius=12)
            if face:
                emoji(face, fx + fw / 2, fy + fh / 2, min(fw, fh) * 0.7)
                if n == 2:
                    svg.add(circle(x + cw - 6, y + 6, 16, COLOURS["red"][1]), label(x + cw - 6, y + 13, str(i + 1), 20))
            else:
                svg.add(label(fx + fw / 2, fy + fh * 0.68, "?", fh * 0.5))
    elif n == 3:
        # The path: a grid of dots with a traced line through some of them.
        pts = [(col, row) for row in range(3) for col in range(5)]
        gx = lambda c: 60 + c * (w - 120) / 4
        gy = lambda r: 50 + r * (h - 110) / 2
        path = [(0, 2), (1, 1), (2, 1), (3, 0), (4, 1)]
        svg.add('<polyline points="%s" fill="none" stroke="%s" stroke-width="10" stroke-linecap="round"/>'
                % (" ".join("%g,%g" % (gx(c), gy(r)) for c, r in path), COLOURS["green"][1]))
        for c, r in pts:
            on = (c, r) in path
            svg.add(circle(gx(c), gy(r), 20, COLOURS["memory"][0] if on else "#fff8e7"))
    elif n == 4:
        # The scale: the heavier object sits low.
        cx = w / 2
        svg.add(rect(cx - 8, 70, 16, h - 110, 6, INK), rect(cx - 60, h - 50, 120, 16, 8, INK))
        svg.add('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="12" stroke-linecap="round"/>'
                % (cx - 150, 100, cx + 150, 60, INK))
        emoji("\U0001f418", cx - 150, 62, 80)
        emoji("\U0001f401", cx + 150, 30, 50)
    elif n == 5:
        # Bubbles tapped from the biggest number down.
        for i, (value, x, y) in enumerate(((9, 0.2, 0.4), (7, 0.45, 0.62), (4, 0.68, 0.38), (2, 0.86, 0.64))):
            svg.add(circle(x * w, y * h, 52, COLOURS["logic"][1 if i else 2]))
            svg.add(label(x * w, y * h + 16, str(value), 48))
    elif n == 6:
        # A picture with one piece out, and the piece beside it.
        x0, y0, pw, ph = 40, 24, w * 0.55, h - 60
        svg.add(rect(x0, y0, pw, ph, 12, svg.gradient("#5cc0ff", "#6fd454")))
        emoji("\U0001f33b", x0 + pw * 0.3, y0 + ph * 0.55, ph * 0.6)
        svg.add(rect(x0 + pw * 0.55, y0 + ph * 0.2, pw * 0.3, ph * 0.4, 8, "#fff8e7", 'stroke="%s" stroke-dasharray="8 6" stroke-width="4"' % "#0a3557"))
        svg.add(rect(w - 40 - pw * 0.3, y0 + ph * 0.3, pw * 0.3, ph * 0.4, 8, svg.gradient("#5cc0ff", "#6fd454"), 'stroke="%s" stroke-width="4"' % COLOURS["red"][1]))
    else:
        # The sums: a missing number, a missing sign, or answers to choose from.
        text = {7: "3 + ? = 7", 8: "6 ? 2 = 8", 9: "4 \u00d7 3 = ?"}.get(n, "?")
        svg.add(label(w / 2, h * (0.42 if n == 9 else 0.6), text, 64, INK))
        if n == 9:
            for i, option in enumerate(("7", "12", "10", "15")):
                bx = 40 + i * (w - 80) / 4
                fx, fy, fw, fh = chunk(svg, bx + 6, h * 0.58, (w - 80) / 4 - 12, h * 0.3, COLOURS["green"], radius=14)
                svg.add(label(fx + fw / 2, fy + fh * 0.72, option, fh * 0.6))
    return svg.text()
