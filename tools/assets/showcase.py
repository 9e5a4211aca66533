"""The server's own pictures and the frames of its poke videos: poke scenes, poke thumbnails and news banners.

A poke scene is drawn at the video's size for a moment t in seconds: a coloured backdrop with soft dots, a glow, one
emoji moving by its "motion", small "bits" drifting up around it and, in the video, a caption that pops in. A poke's
thumbnail is the same scene at its "moment", scaled into a rounded white frame with a play badge. Emoji are placed
once in the defs and drawn with <use>, so a frame stays small however many bits it shows.
"""

from __future__ import annotations

import math

from look import COLOURS, Svg, circle, darker, dots, image, label, rect
from content import entry_size

VIDEO_SIZE = (480, 360)  # pixels of every poke video; thumbnails keep its 4:3 shape


def ease_out_back(x: float) -> float:
    """0 to 1 with a small overshoot: things pop into place."""
    x = max(0.0, min(1.0, x))
    c = 1.70158
    return 1 + (c + 1) * (x - 1) ** 3 + c * (x - 1) ** 2


def ease_out(x: float) -> float:
    x = max(0.0, min(1.0, x))
    return 1 - (1 - x) ** 3


def motion(name: str, t: float) -> tuple[float, float, float, float]:
    """(dx, dy, scale, degrees) of the main emoji at t seconds; the distances are video pixels."""
    wave = 2 * math.pi
    if name == "bounce":
        hop = abs(math.sin(math.pi * t / 0.6))
        return 0, -hop * 56, 1 + 0.06 * (1 - hop), 0
    if name == "spin":
        turn = 360 * ease_out(t / 1.4)
        return 0, -8 * math.sin(wave * t / 1.2), 1, turn + 6 * math.sin(wave * t)
    if name == "zoom":
        return 0, 0, 0.78 + 0.3 * (math.sin(wave * t / 0.9 - math.pi / 2) + 1) / 2, 0
    if name == "sway":
        return 26 * math.sin(wave * t), 0, 1, 12 * math.sin(wave * t)
    if name == "shake":
        burst = 1 if (t % 1.0) < 0.45 else 0.15
        return 12 * burst * math.sin(wave * t * 7), 0, 1, 7 * burst * math.sin(wave * t * 7 + 1)
    if name == "wobble":
        return 0, 0, 1 + 0.06 * math.sin(wave * t / 0.35), 16 * math.sin(wave * t / 0.7)
    if name == "slide":
        x = -300 * (1 - ease_out(t / 1.3))
        return x, -10 * abs(math.sin(math.pi * t / 0.4)), 1, -8 * math.sin(wave * t / 0.8)
    raise ValueError("unknown motion %r" % name)


def _glyph(svg: Svg, ctx, text: str, cache: dict) -> str:
    """The id of an emoji placed once in the defs, 100 units wide and centred on the origin."""
    if text not in cache:
        gid = svg.uid("e")
        svg.defs.append(image(ctx.emoji(text), -50, -50, 100, 100, 1, 'id="%s"' % gid))
        cache[text] = gid
    return cache[text]


def _use(gid: str, x: float, y: float, side: float, degrees: float = 0, opacity: float = 1) -> str:
    return '<use xlink:href="#%s" opacity="%.3f" transform="translate(%.2f %.2f) rotate(%.2f) scale(%.4f)"/>' % (
        gid,
        opacity,
        x,
        y,
        degrees,
        side / 100,
    )


def poke_scene(svg: Svg, ctx, entry: dict, t: float, caption: bool) -> None:
    """Adds the scene at t seconds, in video pixels, to svg."""
    w, h = VIDEO_SIZE
    top, bottom, lip = COLOURS[entry.get("colour", "logic")]
    glyphs: dict = {}
    svg.add(rect(0, 0, w, h, 0, svg.gradient(top, bottom)))
    dots(svg, 0, 0, w, h, "#ffffff", 0.13, 32, 3.6)
    cx, cy = w / 2, h * 0.42
    svg.add(circle(cx, cy, h * 0.36, svg.radial("#ffffff", "#ffffff", 0.45, 0)))

    bits = entry.get("bits")
    if bits:
        gid = _glyph(svg, ctx, bits, glyphs)
        for i in range(7):
            # Spread round the emoji on a golden-angle spiral, each drifting up and twinkling at its own pace.
            a = i * 2.39996
            bx = cx + math.cos(a) * (120 + 18 * (i % 3))
            rise = (t * (38 + 9 * i) + i * 61) % (h * 0.9)
            by = h * 0.86 - rise
            side = 30 + 7 * (i % 3)
            glow = 0.55 + 0.45 * math.sin(t * 5 + i)
            svg.add(_use(gid, bx, by, side, 15 * math.sin(t * 2 + i), glow))

    dx, dy, scale, degrees = motion(entry.get("motion", "bounce"), t)
    pop = ease_out_back(t / 0.35)
    side = 176 * scale * pop
    svg.add(_use(_glyph(svg, ctx, entry["emoji"], glyphs), cx + dx, cy + dy, side, degrees))

    text = entry.get("caption")
    if caption and text:
        size = min(46.0, w * 0.9 / (0.52 * len(text)))
        # It pops in from 70 % of its size, never smaller, so that any frame of it is readable.
        if t >= 0.4:
            k = 0.7 + 0.3 * ease_out_back((t - 0.4) / 0.3)
            x, y = w / 2, h - 34
            svg.add('<g transform="translate(%g %g) scale(%.4f) translate(%g %g)">' % (x, y, k, -x, -y))
            svg.add(label(x, y + 4, text, size, darker(lip, 0.6), "title", darker(lip, 0.6), size * 0.16))
            svg.add(label(x, y, text, size, "#ffffff", "title", darker(lip, 0.7), size * 0.16))
            svg.add("</g>")


def poke_frame(entry: dict, ctx, t: float) -> str:
    """One frame of a poke's video."""
    svg = Svg(*VIDEO_SIZE)
    poke_scene(svg, ctx, entry, t, caption=True)
    return svg.text()


def poke(entry, ctx):
    """A poke's thumbnail: its scene at its liveliest moment in a rounded white frame, with a play badge."""
    w, h = entry_size(entry)
    svg = Svg(w, h)
    d = max(3, round(h * 0.04))
    border = max(3, round(w * 0.018))
    r = min(w, h) * 0.12
    svg.add(rect(0, d, w, h - d, r, "#0a3557", 'opacity="0.3"'))
    svg.add(rect(0, 0, w, h - d, r, "#ffffff"))
    clip = svg.uid("k")
    iw, ih = w - 2 * border, h - d - 2 * border
    svg.defs.append(
        '<clipPath id="%s"><rect x="%g" y="%g" width="%g" height="%g" rx="%g"/></clipPath>'
        % (clip, border, border, iw, ih, r - border)
    )
    vw, vh = VIDEO_SIZE
    # Closer in than the video, so that the emoji reads at a glance in a small cell.
    zoom, cx, cy = 1.3, vw / 2, vh * 0.42
    svg.add(
        '<g clip-path="url(#%s)"><g transform="translate(%g %g) scale(%.5f %.5f) translate(%g %g) scale(%g) '
        'translate(%g %g)">' % (clip, border, border, iw / vw, ih / vh, cx, cy, zoom, -cx, -cy)
    )
    moment = entry.get("moment", 1.2 if entry.get("motion") == "bounce" else 1.0)  # a bounce on the ground
    poke_scene(svg, ctx, entry, moment, caption=False)
    svg.add("</g></g>")
    if entry.get("play", True):
        pr = min(iw, ih) * 0.15
        px, py = border + iw - pr * 1.3, border + ih - pr * 1.3
        svg.add(circle(px, py, pr, "#ffffff", 'opacity="0.92"'))
        a = pr * 0.42
        svg.add(
            '<polygon points="%g,%g %g,%g %g,%g" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>'
            % (px - a * 0.7, py - a, px - a * 0.7, py + a, px + a * 1.05, py, "#0a3557", "#0a3557", pr * 0.12)
        )
    return svg.text()


def banner(entry, ctx):
    """A news picture: a chunky coloured card with soft dots, a glow and a few emoji, the first one large."""
    w, h = entry_size(entry)
    svg = Svg(w, h)
    top, bottom, lip = COLOURS[entry.get("colour", "logic")]
    d = max(4, round(h * 0.035))
    r = min(w, h) * 0.12
    svg.add(rect(0, d, w, h - d, r, lip), rect(0, 0, w, h - d, r, svg.gradient(top, bottom)))
    clip = svg.uid("k")
    svg.defs.append(
        '<clipPath id="%s"><rect x="0" y="0" width="%g" height="%g" rx="%g"/></clipPath>' % (clip, w, h - d, r)
    )
    svg.add('<g clip-path="url(#%s)">' % clip)
    dots(svg, 0, 0, w, h - d, "#ffffff", 0.14, 30, 3.4)
    # A card that words are written on in the game keeps its one emoji at the left end, clear of them.
    lead = entry.get("lead") == "left"
    cx = h * 0.55 if lead else w / 2
    svg.add(circle(cx, (h - d) / 2, h * 0.48, svg.radial("#ffffff", "#ffffff", 0.5, 0)))
    svg.add("</g>")
    glyphs: dict = {}
    emoji = entry["emoji"]
    main = h * 0.66
    if lead:
        svg.add(_use(_glyph(svg, ctx, emoji[0], glyphs), cx, (h - d) / 2, main, -6))
        return svg.text()
    svg.add(_use(_glyph(svg, ctx, emoji[0], glyphs), w / 2, (h - d) / 2, main, -6))
    # The others sit on both sides, smaller and tilted, alternating left and right.
    for i, glyph in enumerate(emoji[1:]):
        side = -1 if i % 2 == 0 else 1
        step = 1 + i // 2
        x = w / 2 + side * (main * 0.5 + step * h * 0.28)
        y = (h - d) * (0.38 if step % 2 else 0.62)
        svg.add(_use(_glyph(svg, ctx, glyph, glyphs), x, y, h * 0.36, side * 14))
    return svg.text()
