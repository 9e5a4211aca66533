"""What the asset tests share: running the build, and one build of the project's own tables for all of them."""

from __future__ import annotations

import atexit
import struct
import subprocess
import sys
import tempfile
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BUILD = ROOT / "tools" / "assets" / "build.py"
_real: dict = {}


def run_build(src: Path, out: Path, *extra: str) -> subprocess.CompletedProcess:
    return subprocess.run(
        [sys.executable, str(BUILD), "--src", str(src), "--out", str(out), "-j", "4", *extra],
        capture_output=True,
        text=True,
        timeout=300,
    )


def real_build() -> tuple[Path, subprocess.CompletedProcess]:
    """The output folder of the project's own tables, built once into a fresh folder, and how the build went."""
    if not _real:
        tmp = tempfile.TemporaryDirectory()
        atexit.register(tmp.cleanup)
        out = Path(tmp.name) / "res"
        _real["out"], _real["result"] = out, run_build(ROOT / "resources", out)
    return _real["out"], _real["result"]


def read_png(path: Path) -> tuple[int, int, list[bytes]]:
    """Width, height and rows of RGBA bytes of an 8-bit RGBA PNG (what rsvg-convert writes)."""
    data = path.read_bytes()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat, w, h = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos : pos + 8])
        body = data[pos + 8 : pos + 8 + length]
        if kind == b"IHDR":
            w, h, depth, colour = struct.unpack(">IIBB", body[:10])
            assert (depth, colour) == (8, 6), "not RGBA8: %s" % path
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride, rows, prev = zlib.decompress(idat), w * 4, [], bytearray(w * 4)
    for y in range(h):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1 : (y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = prev[i]
            c = prev[i - 4] if i >= 4 else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return w, h, rows


def pixel(rows, x, y):
    return tuple(rows[y][x * 4 : x * 4 + 4])
