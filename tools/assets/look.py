"""The look kit: SVG text for the shared parts of every picture.

Units are design points; one picture pixel is one design point. Every shape is chunky and rounded with a darker lip
underneath. A pressed state is the same drawing shifted down onto its lip and darkened; a disabled state is the same
drawing in grey. Emoji come in as PNG data (rsvg-convert cannot draw colour glyphs), placed with <image>.
"""

from __future__ import annotations

import base64
import html

# (top, bottom, lip) of each colour; the first eight rows are the design table, the rest complete the button set.
COLOURS = {
    "bar": ("#12527f", "#0a3557", "#06243c"),
    "coin": ("#ffe27a", "#ffb81f", "#c98200"),
    "memory": ("#b28cff", "#8257e6", "#5c3aad"),
    "logic": ("#5cc0ff", "#2b8fe0", "#1c66a6"),
    "green": ("#6fd454", "#3fae36", "#2b7f27"),
    "red": ("#ff7a6b", "#e5483c", "#a82f27"),
    "menu": ("#ffd966", "#ffbe3d", "#e09a1c"),
    "round": ("#1b7f9c", "#0c4a6e", "#07324b"),
    "panel": ("#fff8e7", "#fff3d6", "#e6d3a8"),
    "orange": ("#ffb14d", "#ff8a1f", "#c45f0b"),
    "grey": ("#d5d5d5", "#ababab", "#7c7c7c"),
    "violet": ("#a98bff", "#6f5ce6", "#4b3caa"),
    "sky": ("#e4f5ff", "#cdebfc", "#a9cfe6"),
    "lilac": ("#f1e9ff", "#e3d6ff", "#c4b0ee"),
    "ice": ("#ffffff", "#ffffff", "#dfe9f0"),
    # Soft tones behind avatars, beside sky and lilac.
    "mint": ("#e4f8e9", "#cfefd8", "#a9d8b6"),
    "peach": ("#ffefe0", "#ffdfc6", "#ecbd98"),
    "rose": ("#ffe8ef", "#ffd4e1", "#eaaec2"),
    "lemon": ("#fff7d1", "#ffefaa", "#e5cf78"),
}
COLOURS["purple"] = COLOURS["memory"]
COLOURS["blue"] = COLOURS["logic"]
COLOURS["maths"] = COLOURS["green"]
COLOURS["visual"] = COLOURS["red"]
COLOURS["yellow"] = COLOURS["coin"]

INK = "#0a3557"  # dark text on cream
CREAM = "#fff8e7"
FONTS = {
    "title": ("Dosis", 800),  # Grobold and the bitmap fonts
    "comic": ("Comic Neue", 700),  # Dimbo
    "body": ("Carlito", 400),  # Calibri
    "bodybold": ("Carlito", 700),
    "sans": ("Liberation Sans", 700),  # Helvetica, Arial
    "logo": ("Lemonada", 700),
}


def _rgb(colour: str) -> tuple[int, int, int]:
    c = colour.lstrip("#")
    return int(c[0:2], 16), int(c[2:4], 16), int(c[4:6], 16)


def _hex(r: float, g: float, b: float) -> str:
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(v))) for v in (r, g, b))


def darker(colour: str, factor: float = 0.82) -> str:
    r, g, b = _rgb(colour)
    return _hex(r * factor, g * factor, b * factor)


def lighter(colour: str, amount: float = 0.35) -> str:
    r, g, b = _rgb(colour)
    return _hex(r + (255 - r) * amount, g + (255 - g) * amount, b + (255 - b) * amount)


def grey(colour: str) -> str:
    r, g, b = _rgb(colour)
    y = 0.3 * r + 0.59 * g + 0.11 * b
    y = 110 + y * 0.45  # a flat, light grey range so disabled parts never look like a colour of the table
    return _hex(y, y, y)


def shade(colours: tuple[str, ...], state: str) -> tuple[str, ...]:
    if state == "pressed":
        return tuple(darker(c) for c in colours)
    if state == "disabled":
        return tuple(grey(c) for c in colours)
    return colours


def palette(name: str, state: str = "normal") -> tuple[str, str, str]:
    if name not in COLOURS:
        raise ValueError("unknown colour %r" % name)
    return shade(COLOURS[name], state)  # type: ignore[return-value]


def esc(text: str) -> str:
    return html.escape(text, quote=True)


class Svg:
    """Collects the parts of one picture."""

    def __init__(self, w: int, h: int):
        self.w, self.h = w, h
        self.defs: list[str] = []
        self.body: list[str] = []
        self._ids = 0

    def uid(self, stem: str) -> str:
        self._ids += 1
        return "%s%d" % (stem, self._ids)

    def gradient(self, top: str, bottom: str, y1: float = 0, y2: float = 1) -> str:
        gid = self.uid("g")
        self.defs.append(
            '<linearGradient id="%s" x1="0" y1="%g" x2="0" y2="%g"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>' % (gid, y1, y2, top, bottom)
        )
        return "url(#%s)" % gid

    def radial(self, inner: str, outer: str, inner_opacity: float = 1, outer_opacity: float = 0) -> str:
        gid = self.uid("r")
        self.defs.append(
            '<radialGradient id="%s"><stop offset="0" stop-color="%s" stop-opacity="%g"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="%g"/></radialGradient>'
            % (gid, inner, inner_opacity, outer, outer_opacity)
        )
        return "url(#%s)" % gid

    def add(self, *parts: str) -> None:
        self.body.extend(parts)

    def text(self) -> str:
        return (
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            'width="%d" height="%d" viewBox="0 0 %d %d"><defs>%s</defs>%s</svg>\n'
            % (self.w, self.h, self.w, self.h, "".join(self.defs), "".join(self.body))
        )


def rect(x, y, w, h, r, fill, extra="") -> str:
    r = max(0, min(r, w / 2, h / 2))
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" ry="%g" fill="%s" %s/>' % (x, y, w, h, r, r, fill, extra)


def circle(cx, cy, r, fill, extra="") -> str:
    return '<circle cx="%g" cy="%g" r="%g" fill="%s" %s/>' % (cx, cy, r, fill, extra)


def label(x, y, text, size, fill="#ffffff", font="title", outline=None, outline_width=0, anchor="middle") -> str:
    """One line of text; the baseline sits at y. An outline is drawn under the fill."""
    family, weight = FONTS[font]
    stroke = ""
    if outline:
        stroke = 'stroke="%s" stroke-width="%g" stroke-linejoin="round" paint-order="stroke"' % (outline, outline_width)
    return (
        '<text x="%g" y="%g" font-family="%s" font-weight="%d" font-size="%g" text-anchor="%s" fill="%s" %s>%s</text>'
        % (
            x,
            y,
            family,
            weight,
            size,
            anchor,
            fill,
            stroke,
            esc(text),
        )
    )


def image(png: bytes, x, y, w, h, opacity: float = 1, extra: str = "", fit: str = "xMidYMid meet") -> str:
    """A PNG placed in the box; by default it keeps its proportions, centred."""
    data = base64.b64encode(png).decode("ascii")
    return '<image x="%g" y="%g" width="%g" height="%g" opacity="%g" preserveAspectRatio="%s" %s xlink:href="%s"/>' % (
        x,
        y,
        w,
        h,
        opacity,
        fit,
        extra,
        "data:image/png;base64," + data,
    )


def lip_depth(h: float) -> float:
    return max(3.0, round(h * 0.085))


def chunk(svg: Svg, x, y, w, h, colours, state="normal", radius=None, gloss=True) -> tuple[float, float, float, float]:
    """A chunky rounded block with a lip. Returns the face box (x, y, w, h), where content goes."""
    top, bottom, lip = shade(colours, state)
    d = lip_depth(h)
    r = radius if radius is not None else min(h * 0.26, 28)
    face_h = h - d
    face_y = y + (d * 0.7 if state == "pressed" else 0)
    svg.add(rect(x, y + d, w, face_h, r, lip))
    svg.add(rect(x, face_y, w, face_h, r, svg.gradient(top, bottom)))
    if gloss:
        inset = max(3, min(w, face_h) * 0.06)
        svg.add(rect(x + inset, face_y + inset, w - 2 * inset, face_h * 0.42, r * 0.75, "#ffffff", 'opacity="0.22"'))
    return x, face_y, w, face_h


def dots(svg: Svg, x, y, w, h, colour="#ffffff", opacity=0.12, step=28, radius=3.2) -> None:
    """Soft dots on a staggered grid."""
    pid = svg.uid("p")
    svg.defs.append(
        '<pattern id="%s" x="%g" y="%g" width="%g" height="%g" patternUnits="userSpaceOnUse">'
        '<circle cx="%g" cy="%g" r="%g" fill="%s" opacity="%g"/>'
        '<circle cx="%g" cy="%g" r="%g" fill="%s" opacity="%g"/></pattern>'
        % (
            pid,
            x,
            y,
            step,
            step,
            step / 4,
            step / 4,
            radius,
            colour,
            opacity,
            step * 3 / 4,
            step * 3 / 4,
            radius,
            colour,
            opacity,
        )
    )
    svg.add('<rect x="%g" y="%g" width="%g" height="%g" fill="url(#%s)"/>' % (x, y, w, h, pid))
