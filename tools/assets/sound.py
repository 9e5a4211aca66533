"""Sound recipes: each turns one entry of the sound table into OGG Vorbis data.

A recipe makes a list of parts (one synthesised voice each, placed at a time in seconds) and master effects; the parts
are mixed, the mix is brought to one common level (the loudest 50 ms window at LEVEL_DB, peaks bent softly under
PEAK_DB), and the result is encoded. Pitches are in hertz; a run of numbered sounds passes its step to the recipe.
"""

from __future__ import annotations

import array
import math
import subprocess
import tempfile
import wave
from pathlib import Path

RATE = 44100
LEVEL_DB = -17.0  # loudest 50 ms window, so short clicks and long chimes sound equally loud
PEAK_DB = -1.5
RECIPES = {}


def recipe(fn):
    RECIPES[fn.__name__] = fn
    return fn


def semis(base: float, steps: float) -> float:
    return base * 2 ** (steps / 12)


def part(at, dur, wave, freq, fade_in=0.006, fade_out=None, vol=1.0, effects=()):
    return {
        "at": at,
        "dur": dur,
        "wave": wave,
        "freq": freq,
        "in": fade_in,
        "out": dur - fade_in if fade_out is None else fade_out,
        "vol": vol,
        "fx": list(effects),
    }


def note(at, freq, dur=0.3, vol=1.0, wave="sine", bright=0.3):
    """A bell-like note: the tone and a quiet octave, both dying away."""
    return [part(at, dur, wave, freq, vol=vol), part(at, dur * 0.6, "sine", freq * 2, vol=vol * bright)]


@recipe
def click(e):
    f = e.get("pitch", 900)
    return [
        part(0, 0.07, "sine", "%g:%g" % (f * 1.4, f * 0.7)),
        part(0, 0.02, "pinknoise", "", vol=0.15, effects=["sinc 300-5000"]),
    ], ["highpass 200"]


@recipe
def blip(e):
    f1, f2 = e.get("from", 500), e.get("to", 1000)
    d = e.get("dur", 0.14)
    return [
        part(0, d, e.get("wave", "sine"), "%g:%g" % (f1, f2)),
        part(0, d, "sine", "%g:%g" % (f1 * 2, f2 * 2), vol=0.2),
    ], ["reverb 15"]


@recipe
def chime(e):
    """Notes in semitones above a base pitch, one every `gap` seconds."""
    base = e.get("pitch", 660)
    gap = e.get("gap", 0.08)
    dur = e.get("dur", 0.35)
    parts = []
    for i, step in enumerate(e.get("notes", [0, 4, 7])):
        parts += note(i * gap, semis(base, step), dur, wave=e.get("wave", "sine"))
    return parts, ["reverb 25"]


@recipe
def whoosh(e):
    d = e.get("dur", 0.35)
    lo, hi = e.get("band", (300, 3000))
    rise = e.get("rise", True)
    sweep = "%g:%g" % ((lo, hi) if rise else (hi, lo))
    return [
        part(0, d, "pinknoise", "", fade_in=d * 0.45, fade_out=d * 0.5, effects=["sinc %g-%g" % (lo, hi)]),
        part(0, d, "sine", sweep, fade_in=d * 0.4, fade_out=d * 0.55, vol=0.25),
    ], ["reverb 20"]


@recipe
def flip(e):
    """A card turning: a soft paper flick."""
    f = e.get("pitch", 1800)
    return [
        part(0, 0.06, "pinknoise", "", fade_in=0.002, effects=["sinc %g-%g" % (f * 0.5, f * 2)]),
        part(0.0, 0.05, "sine", "%g:%g" % (f * 0.25, f * 0.35), vol=0.35),
    ], []


@recipe
def ripple(e):
    """Several flips in a quick row (all cards at once)."""
    parts = []
    for i in range(e.get("count", 6)):
        f = 1400 + i * 120
        parts.append(
            part(i * 0.035, 0.05, "pinknoise", "", fade_in=0.002, vol=0.8, effects=["sinc %g-%g" % (f * 0.5, f * 2)])
        )
    return parts, ["reverb 15"]


@recipe
def soft_wrong(e):
    """Two low falling tones: clearly wrong, never harsh."""
    f = e.get("pitch", 330)
    return [
        part(0, 0.16, "triangle", "%g:%g" % (f, f * 0.94), vol=0.9),
        part(0.15, 0.28, "triangle", "%g:%g" % (semis(f, -4), semis(f, -5)), vol=0.9),
    ], ["lowpass 1800", "reverb 15"]


@recipe
def tick(e):
    f = e.get("pitch", 1200)
    return [part(0, 0.09, "sine", f), part(0, 0.05, "square", f * 2, vol=0.08)], ["reverb 10"]


@recipe
def creak(e):
    return [
        part(0, 0.4, "sawtooth", "90:70", fade_in=0.05, fade_out=0.2, vol=0.5, effects=["lowpass 900"]),
        part(0.05, 0.3, "sine", "300:240", vol=0.3),
    ], ["reverb 20"]


@recipe
def coins(e):
    """One bright coin ring per coin spent."""
    parts = []
    for i in range(e.get("count", 1)):
        parts += note(i * 0.09, semis(1760, (i % 2) * 3), 0.25, vol=0.9, bright=0.5)
    return parts, ["reverb 20"]


@recipe
def kaching(e):
    return (
        note(0, 1568, 0.2, bright=0.6)
        + note(0.07, 2093, 0.5, bright=0.6)
        + [part(0, 0.05, "whitenoise", "", vol=0.3, effects=["highpass 4000"])]
    ), ["reverb 30"]


@recipe
def shimmer(e):
    """The freeze: a cold, quiet shimmer that fills its whole length, fading in and out."""
    d = e.get("dur", 10.0)
    parts = [
        part(0, d, "sine", semis(880, s), fade_in=1.0, fade_out=2.5, vol=0.35, effects=["tremolo %g 40" % (3 + i)])
        for i, s in enumerate((0, 7, 12, 16))
    ]
    parts += note(0, 1760, 1.2, 0.8, bright=0.6) + note(0.12, 2637, 1.2, 0.6, bright=0.6)
    return parts, ["reverb 40"]


@recipe
def voice(e):
    return [], []  # made by espeak-ng in make()


def _sox(args: list[str]) -> str:
    done = subprocess.run(["sox", *args], stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120)
    if done.returncode != 0:
        raise RuntimeError("sox failed: %s" % done.stderr.decode(errors="replace").strip()[-400:])
    return done.stderr.decode(errors="replace")


def _fx(effects) -> list[str]:
    return [word for fx in effects for word in fx.split()]


def _samples(path: Path) -> array.array:
    done = subprocess.run(
        ["sox", str(path), "-t", "s16", "-r", str(RATE), "-c", "1", "-"],
        stdout=subprocess.PIPE,
        stderr=subprocess.PIPE,
        timeout=120,
    )
    if done.returncode != 0:
        raise RuntimeError("sox failed: %s" % done.stderr.decode(errors="replace").strip()[-400:])
    samples = array.array("h")
    samples.frombytes(done.stdout[: len(done.stdout) // 2 * 2])
    return samples


def _window_rms_db(values, full: float) -> float:
    window = RATE // 20
    best = 0.0
    for start in range(0, max(1, len(values) - window + 1), window // 2):
        chunk = values[start : start + window]
        best = max(best, sum(v * v for v in chunk) / max(1, len(chunk)))
    if best <= 0:
        raise RuntimeError("the sound is silent")
    return 10 * math.log10(best / full**2)


def _levels(path: Path) -> tuple[float, float]:
    """(loudest 50 ms window RMS, peak) in dB of full scale."""
    samples = _samples(path)
    peak = max((abs(v) for v in samples), default=0)
    if peak <= 0:
        raise RuntimeError("the sound is silent")
    return _window_rms_db(samples, 32768.0), 20 * math.log10(peak / 32768.0)


def _level(samples: array.array, target_db: float) -> array.array:
    """Scales to the target level; peaks above a knee are bent softly under the ceiling instead of clipping."""
    ceiling = 10 ** (PEAK_DB / 20)
    knee = ceiling * 0.6

    def shaped(gain: float) -> list[float]:
        out = []
        for v in samples:
            x = v / 32768.0 * gain
            a = abs(x)
            if a > knee:
                a = knee + (ceiling - knee) * math.tanh((a - knee) / (ceiling - knee))
                x = a if x > 0 else -a
            out.append(x)
        return out

    gain = 10 ** ((target_db - _window_rms_db(samples, 32768.0)) / 20)
    for _ in range(3):  # the knee takes some level away; measure and make it up
        y = shaped(gain)
        gain *= 10 ** ((target_db - _window_rms_db(y, 1.0)) / 20)
    return array.array("h", (round(v * 32767) for v in shaped(gain)))


def make(entry: dict) -> bytes:
    kind = entry.get("recipe")
    if kind not in RECIPES:
        raise ValueError("unknown sound recipe %r" % kind)
    with tempfile.TemporaryDirectory() as tmp:
        d = Path(tmp)
        mix = d / "mix.wav"
        if kind == "voice":
            raw = d / "voice.wav"
            done = subprocess.run(
                [
                    "espeak-ng",
                    "-v",
                    entry.get("voice", "en-us+f3"),
                    "-s",
                    str(entry.get("speed", 150)),
                    "-p",
                    str(entry.get("pitch", 55)),
                    "-w",
                    str(raw),
                    "--",
                    entry["say"],
                ],
                stdout=subprocess.PIPE,
                stderr=subprocess.PIPE,
                timeout=60,
            )
            if done.returncode != 0:
                raise RuntimeError("espeak-ng failed: %s" % done.stderr.decode(errors="replace").strip())
            # The speech starts at once and ends with a short room tail, not the synthesiser's trailing silence.
            trim = ["silence", "1", "0.01", "0.5%", "reverse", "silence", "1", "0.01", "0.5%", "reverse"]
            _sox(
                [
                    str(raw),
                    "-r",
                    str(RATE),
                    "-c",
                    "1",
                    str(mix),
                    *trim,
                    "highpass",
                    "90",
                    "pad",
                    "0",
                    "0.15",
                    "reverb",
                    "12",
                    "channels",
                    "1",
                ]
            )
        else:
            parts, master = RECIPES[kind](entry)
            files = []
            for i, p in enumerate(parts):
                f = d / ("p%d.wav" % i)
                synth = ["synth", "%g" % p["dur"], p["wave"]] + ([str(p["freq"])] if p["freq"] != "" else [])
                _sox(
                    [
                        "-n",
                        "-r",
                        str(RATE),
                        "-c",
                        "1",
                        "-b",
                        "16",
                        str(f),
                        *synth,
                        *_fx(p["fx"]),
                        # A half-sine start never clicks; a logarithmic end dies away like a struck note.
                        "fade",
                        "h",
                        "%g" % p["in"],
                        "fade",
                        "l",
                        "0",
                        "%g" % p["dur"],
                        "%g" % p["out"],
                        "vol",
                        "%g" % p["vol"],
                        "pad",
                        "%g" % p["at"],
                    ]
                )
                files.append(str(f))
            first = ["-m", *files] if len(files) > 1 else files
            _sox([*first, str(mix), *_fx(master), "channels", "1"])
        if "length" in entry:  # an exact length: trimmed, or padded with silence
            exact = d / "exact.wav"
            _sox([str(mix), str(exact), "pad", "0", "%g" % entry["length"], "trim", "0", "%g" % entry["length"]])
            mix = exact
        levelled = d / "levelled.wav"
        with wave.open(str(levelled), "wb") as f:
            f.setnchannels(1)
            f.setsampwidth(2)
            f.setframerate(RATE)
            f.writeframes(_level(_samples(mix), LEVEL_DB + entry.get("level", 0.0)).tobytes())
        ogg = d / "out.ogg"
        _sox([str(levelled), "-C", "4", str(ogg)])
        return ogg.read_bytes()
