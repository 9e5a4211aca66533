"""The work of one output file, run in a worker process.

Every file is written whole: made under a temporary name in its folder, checked, synced and renamed over the old one,
so an interrupted build never leaves a half-written picture or sound under a real name.
"""

from __future__ import annotations

import json
import os
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

TOOLS = ("rsvg-convert", "pango-view", "sox", "espeak-ng", "ffmpeg")
FLAGS = Path("/usr/share/iso-flags-png-320x240")
EMOJI_FONT = "Noto Color Emoji"


def write_whole(path: Path, data: bytes) -> None:
    path.parent.mkdir(parents=True, exist_ok=True)
    fd, tmp = tempfile.mkstemp(prefix=".tmp-", dir=path.parent)
    try:
        with os.fdopen(fd, "wb") as f:
            f.write(data)
            f.flush()
            os.fsync(f.fileno())
        os.replace(tmp, path)
    except BaseException:
        Path(tmp).unlink(missing_ok=True)
        raise


def run_tool(args: list[str], stdin: bytes | None = None) -> bytes:
    """Runs a program without a shell; a non-zero exit is an error carrying its message."""
    done = subprocess.run(args, input=stdin, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120)
    if done.returncode != 0:
        raise RuntimeError("%s failed: %s" % (args[0], done.stderr.decode(errors="replace").strip()[-400:]))
    return done.stdout


class Context:
    """Installed inputs for the templates: emoji glyphs and the flag pictures."""

    def __init__(self, cache: Path):
        self.cache = cache

    def emoji(self, text: str) -> bytes:
        name = "-".join("%x" % ord(c) for c in text) + ".png"
        path = self.cache / "emoji" / name
        if not path.is_file():
            with tempfile.TemporaryDirectory() as tmp:
                png = Path(tmp) / "glyph.png"
                run_tool(
                    [
                        "pango-view",
                        "--no-display",
                        "--background=transparent",
                        "--margin=0",
                        "--dpi=96",
                        "--font=%s 96" % EMOJI_FONT,
                        "--text=" + text,
                        "-o",
                        str(png),
                    ]
                )
                write_whole(path, png.read_bytes())
        return path.read_bytes()

    def file(self, source: str) -> bytes:
        """Only the installed flag set may be read, by a plain file name."""
        kind, _, name = source.partition(":")
        if kind != "flags" or not name or "/" in name or name.startswith("."):
            raise ValueError("unknown installed file %r" % source)
        return (FLAGS / (name + ".png")).read_bytes()


def png_size(data: bytes) -> tuple[int, int]:
    if data[:8] != b"\x89PNG\r\n\x1a\n" or len(data) < 24:
        raise RuntimeError("not a PNG")
    return int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")


def make_picture(entry: dict, dest: Path, cache: Path) -> None:
    import templates  # workers import the kit on first use

    svg = templates.render_svg(entry, Context(cache))
    w, h = (int(v) for v in entry["size"])
    png = run_tool(["rsvg-convert", "--width=%d" % w, "--height=%d" % h, "--format=png"], svg.encode())
    if png_size(png) != (w, h):
        raise RuntimeError("drawn at %s, not %dx%d" % (png_size(png), w, h))
    if dest.suffix == ".jpg":
        png = run_tool(["ffmpeg", "-v", "error", "-f", "png_pipe", "-i", "-", "-q:v", "3", "-f", "mjpeg", "-"], png)
    write_whole(dest, png)


def merge_language(sources: list[Path]) -> bytes:
    """A language file from its base and area files; a fault in any of them (the checker names it) fails the job."""
    sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "lang"))
    import check

    faults: list[str] = []
    merged: dict[str, str] = {}
    for path in sources:
        for key, text in check.load(path, faults).items():
            if key in merged:
                faults.append("%s: key %r is given twice" % (path.name, key))
            merged[key] = text
    if faults:
        raise ValueError("; ".join(faults))
    return (json.dumps(merged, ensure_ascii=False, indent=1) + "\n").encode("utf-8")


def run(job: dict, out: str, cache: str) -> str:
    dest = Path(out) / job["dest"]
    if job["kind"] == "picture":
        make_picture(job["entry"], dest, Path(cache))
    elif job["kind"] == "sound":
        import sound

        write_whole(dest, sound.make(job["entry"]))
    elif job["kind"] == "video":
        import video

        write_whole(dest, video.make(job["entry"], Path(cache)))
    elif job["kind"] == "text":
        write_whole(dest, job["text"].encode("utf-8"))
    elif job["kind"] == "language":
        write_whole(dest, merge_language([Path(p) for p in job["sources"]]))
    elif job["kind"] == "copy":
        with open(job["source"], "rb") as f:
            write_whole(dest, f.read())
    else:
        raise ValueError("unknown job %r" % job["kind"])
    return job["dest"]
