"""Poke videos: the frames of a poke scene as SVG files, rendered and encoded by ffmpeg into H.264 in MP4.

H.264 in the main profile with 4:2:0 colour plays on every phone and in the desktop's ffmpeg child; the index goes at
the front so that playback can start before the whole file is read. The videos are silent.
"""

from __future__ import annotations

import tempfile
from pathlib import Path

import showcase
from jobs import Context, run_tool

FPS = 24
SECONDS = (2.0, 4.0)  # the shortest and longest poke


def make(entry: dict, cache: Path) -> bytes:
    seconds = float(entry.get("seconds", 3))
    if not SECONDS[0] <= seconds <= SECONDS[1]:
        raise ValueError("a poke video lasts %g to %g s, not %g" % (SECONDS[0], SECONDS[1], seconds))
    ctx = Context(cache)
    frames = round(seconds * FPS)
    with tempfile.TemporaryDirectory() as tmp:
        folder = Path(tmp)
        for i in range(frames):
            (folder / ("%04d.svg" % i)).write_text(showcase.poke_frame(entry, ctx, i / FPS), encoding="utf-8")
        out = folder / "poke.mp4"
        run_tool(
            [
                "ffmpeg",
                "-v",
                "error",
                "-nostdin",
                "-framerate",
                str(FPS),
                "-c:v",
                "librsvg",
                "-i",
                str(folder / "%04d.svg"),
                "-frames:v",
                str(frames),
                "-c:v",
                "libx264",
                "-profile:v",
                "main",
                "-pix_fmt",
                "yuv420p",
                "-preset",
                "medium",
                "-crf",
                "28",
                "-threads",
                "1",
                "-an",
                "-movflags",
                "+faststart",
                "-f",
                "mp4",
                str(out),
            ]
        )
        data = out.read_bytes()
    if data[4:8] != b"ftyp":
        raise RuntimeError("ffmpeg wrote no MP4")
    return data
