"""Tests of the asset build: the real tables end to end, and the incremental rules on a small fixture."""

from __future__ import annotations

import json
import math
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

from shared import BUILD, ROOT, pixel, read_png, real_build, run_build  # noqa: E402

sys.path.insert(0, str(ROOT / "tools" / "assets"))

import sound  # noqa: E402


def duration(path: Path) -> float:
    return float(subprocess.run(["soxi", "-D", str(path)], capture_output=True, text=True, check=True).stdout)


def rough_frequency(path: Path) -> float:
    err = subprocess.run(["sox", str(path), "-n", "stat"], capture_output=True, text=True).stderr
    return float(next(l.split(":")[1] for l in err.splitlines() if l.startswith("Rough")))


class RealTables(unittest.TestCase):
    """Builds the project's own tables once into a fresh folder."""

    @classmethod
    def setUpClass(cls):
        cls.out, cls.result = real_build()
        listed = subprocess.run([sys.executable, str(BUILD), "--list"], capture_output=True, text=True, check=True)
        cls.listed = listed.stdout.splitlines()

    def image(self, name):
        return read_png(self.out / "images" / name)

    def test_builds_every_listed_file_and_nothing_else(self):
        self.assertEqual(self.result.returncode, 0, self.result.stderr)
        made = sorted(
            str(p.relative_to(self.out))
            for p in self.out.rglob("*")
            if p.is_file() and not p.name.startswith(".") and ".cache" not in p.parts
        )
        self.assertEqual(made, sorted(self.listed))
        for name in (
            "images/zx-popup.png",
            "images/zx-button-orange-p.png",
            "images/zx-ingame-bg-ip5.jpg",
            "sounds/sfx_play_button.ogg",
            "sounds/vo_round2_1.ogg",
            "sounds/sfx_use_5_coin.ogg",
        ):
            self.assertIn(name, self.listed)

    def test_popup_frame_stretches_as_a_nine_patch(self):
        w, h, rows = self.image("zx-popup.png")
        self.assertEqual((w, h), (90, 90))
        # The middle band between the 30-point borders must be the same along the stretch, or stretching smears it.
        for y in range(h):
            self.assertEqual(len({pixel(rows, x, y) for x in range(30, 60)}), 1, "row %d" % y)
        for x in range(w):
            self.assertEqual(len({pixel(rows, x, y) for y in range(30, 60)}), 1, "column %d" % x)
        self.assertEqual(pixel(rows, 45, 45)[3], 255)

    def test_pressed_is_darker_and_disabled_is_grey(self):
        for base in ("zx-button-orange", "zx-button-green", "zx-popup-close", "zx-resign-redbtn"):
            w, h, normal = self.image(base + ".png")
            pw, ph, pressed = self.image(base + "-p.png")
            self.assertEqual((w, h), (pw, ph), base)
            at = (w // 2, h * 2 // 3)
            self.assertLess(sum(pixel(pressed, *at)[:3]), sum(pixel(normal, *at)[:3]), base)
        for base in ("zx-button-orange", "zx-powerup-time", "zx-powerup-hint"):
            _, _, rows = self.image(base + "-d.png")
            for y in range(0, len(rows), 7):
                for x in range(0, len(rows[0]) // 4, 7):
                    r, g, b, a = pixel(rows, x, y)
                    if a == 255:
                        self.assertLessEqual(max(r, g, b) - min(r, g, b), 24, "%s at %d,%d" % (base, x, y))

    def test_sizes_the_layouts_rely_on(self):
        self.assertEqual(self.image("zx-transparent.png")[:2], (4, 4))  # its nine-patch insets are (1, 1, 2, 2)
        for name in ("zx_ingame_memorypath_line.png", "zx_ingame_memorypath_line_green.png"):
            self.assertEqual(self.image(name)[0], 1, name)  # the code scales it by the length in points
        self.assertLessEqual(self.image("zx_ingame_memory_cardback.png")[0], 160)
        self.assertEqual(self.image("zx_ingame_memory_card3.png")[:2], self.image("zx_ingame_memory_cardback.png")[:2])
        # The semicircle is exactly half of the ring it completes.
        ow, oh, _ = self.image("zx_ingame_memorypath_outercircle.png")
        self.assertEqual(self.image("zx_ingame_memorypath_outersemicircle.png")[:2], (ow // 2, oh))
        self.assertEqual((self.out / "images" / "zx-ingame-bg-ip5.jpg").read_bytes()[:3], b"\xff\xd8\xff")

    def test_right_and_wrong_differ_by_shape(self):
        # The tick is a disc (its corner is empty), the cross a rounded square (filled near the corner).
        _, _, tick = self.image("zx-review-tick.png")
        _, _, cross = self.image("zx-review-cross.png")
        self.assertEqual(pixel(tick, 12, 12)[3], 0)
        self.assertEqual(pixel(cross, 12, 12)[3], 255)

    def test_frames_drawn_over_a_picture_leave_it_showing(self):
        # The game rows draw this rim over the flag, in the same box: an opaque middle hides the flag.
        w, h, rows = self.image("zx-mainmenu-flag-frame.png")
        self.assertEqual((w, h), self.image("gb.png")[:2])
        self.assertEqual(pixel(rows, w // 2, h // 2)[3], 0)
        self.assertGreater(pixel(rows, 2, h // 2)[3], 200)

    def test_emoji_keep_their_colours(self):
        # Drawn through the wrong path, emoji come out as black or empty shapes.
        for name in ("weight-1.png", "weight-2.png", "avatar.png"):  # nothing else on them is colourful
            _, _, rows = self.image(name)
            colourful = sum(
                1
                for row in rows[::3]
                for x in range(0, len(row), 12)
                if row[x + 3] > 200 and max(row[x : x + 3]) - min(row[x : x + 3]) > 80
            )
            self.assertGreater(colourful, 20, name)

    def test_sounds_are_vorbis_and_level(self):
        levels = {}
        for path in sorted((self.out / "sounds").glob("*.ogg")):
            self.assertIn(b"vorbis", path.read_bytes()[:64], path.name)
            levels[path.name] = sound._levels(path)[0]
        quiet = {"sfx_score_tally_1.ogg"}  # meant to sit under the count-up it ticks through
        loud = [v for k, v in levels.items() if k not in quiet]
        self.assertLess(max(loud) - min(loud), 2.0, sorted(levels.items(), key=lambda kv: kv[1])[:3])
        self.assertAlmostEqual(duration(self.out / "sounds" / "sfx_use_freeze_powerup.ogg"), 10.0, delta=0.05)
        self.assertLess(duration(self.out / "sounds" / "sfx_play_button.ogg"), 0.5)

    def test_numbered_runs_rise_in_pitch(self):
        runs = [
            ["sfx_memory_correct_answer_%d" % n for n in range(1, 6)],
            ["sfx_math_correct_answer_%d" % n for n in range(1, 7)],
            ["sfx_memory_circle_sequence_selected_%d" % n for n in range(1, 11)],
            ["sfx_countdown_timer_%d" % n for n in range(10, 0, -1)],
        ]  # heard from 10 down to 1
        for run in runs:
            pitches = [rough_frequency(self.out / "sounds" / (name + ".ogg")) for name in run]
            self.assertEqual(pitches, sorted(pitches), run[0])


def inside(point, polygon) -> bool:
    """Whether a point lies inside a polygon, by the crossings of a ray to its right."""
    x, y = point
    crossings = 0
    for (x0, y0), (x1, y1) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            crossings += 1
    return crossings % 2 == 1


class JigsawObjects(unittest.TestCase):
    """A picture puzzle's object lies wholly within its own piece: a hole hides all of it, leaving no sliver of it
    beside the hole, and the right piece shows it whole."""

    def test_every_object_stays_inside_its_piece_outline(self):
        import random

        import puzzlesa

        height = 500
        for cell in range(25):
            row, column = cell // 5, cell % 5
            cx = column * puzzlesa.CELL_W + puzzlesa.CELL_W / 2
            cy = height - (puzzlesa.MARGIN + row * puzzlesa.CELL_H + puzzlesa.CELL_H / 2)
            outline = puzzlesa.shape_outline(cell)
            for seed in range(8):
                x, y, side = puzzlesa._place_object(cell, random.Random(seed), height)
                reach = side * 0.56
                for step in range(48):
                    a = 2 * math.pi * step / 48
                    # From the picture's pixels to the shape's, whose middle is the cell's middle.
                    px = x + reach * math.cos(a) - cx + puzzlesa.SHAPE_W / 2
                    py = y + reach * math.sin(a) - cy + puzzlesa.SHAPE_H / 2
                    self.assertTrue(inside((px, py), outline), "cell %d, seed %d, at %.0f, %.0f" % (cell, seed, px, py))


class Incremental(unittest.TestCase):
    """A small source folder of our own, built again and again."""

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        base = Path(self.tmp.name)
        self.src, self.out = base / "src", base / "res"
        for folder in ("art", "sounds", "scenes", "languages"):
            (self.src / folder).mkdir(parents=True)
        self.pictures = [
            {"name": "a.png", "template": "button", "size": [60, 40], "colour": "green"},
            {"name": "b.png", "template": "coin", "size": [30, 32]},
        ]
        self.sounds = [{"name": "s.ogg", "recipe": "click"}]
        self.write_tables()
        (self.src / "scenes" / "main-menu.json").write_text('{"root": {}}')
        (self.src / "languages" / "en.json").write_text('{"ok": "OK"}')

    def tearDown(self):
        self.tmp.cleanup()

    def write_tables(self):
        (self.src / "art" / "pictures.py").write_text("PICTURES = %s\n" % json.dumps(self.pictures))
        (self.src / "sounds" / "sounds.py").write_text("SOUNDS = %s\n" % json.dumps(self.sounds))

    def stamps(self):
        return {
            str(p.relative_to(self.out)): p.stat().st_mtime_ns
            for p in self.out.rglob("*")
            if p.is_file() and ".cache" not in p.parts and not p.name.startswith(".")
        }

    def test_only_what_changed_is_made_again(self):
        self.assertEqual(run_build(self.src, self.out).returncode, 0)
        first = self.stamps()
        self.assertEqual(
            set(first), {"images/a.png", "images/b.png", "sounds/s.ogg", "scenes/main-menu.json", "languages/en.json"}
        )
        again = run_build(self.src, self.out)
        self.assertEqual((again.returncode, again.stdout), (0, ""))
        self.assertEqual(self.stamps(), first)

        self.pictures[0]["colour"] = "red"
        self.write_tables()
        (self.out / "sounds" / "s.ogg").unlink()  # a lost output is made again too
        self.assertEqual(run_build(self.src, self.out).returncode, 0)
        changed = {k for k, v in self.stamps().items() if first.get(k) != v}
        self.assertEqual(changed, {"images/a.png", "sounds/s.ogg"})

    def test_area_tables_and_language_files_join_the_base(self):
        (self.src / "art" / "round.py").write_text(
            'PICTURES.append({"name": "c.png", "template": "coin", "size": [30, 32]})\n'
        )
        (self.src / "languages" / "round").mkdir()
        (self.src / "languages" / "round" / "en.json").write_text('{"pause": "Pause"}')
        self.assertEqual(run_build(self.src, self.out).returncode, 0)
        self.assertTrue((self.out / "images" / "c.png").is_file())
        merged = json.loads((self.out / "languages" / "en.json").read_text())
        self.assertEqual(merged, {"ok": "OK", "pause": "Pause"})
        (self.src / "languages" / "round" / "en.json").write_text('{"ok": "Fine"}')  # a key given twice
        self.assertNotEqual(run_build(self.src, self.out).returncode, 0)

    def test_outputs_no_table_names_are_removed(self):
        run_build(self.src, self.out)
        del self.pictures[1]
        self.write_tables()
        (self.src / "scenes" / "main-menu.json").unlink()
        self.assertEqual(run_build(self.src, self.out).returncode, 0)
        self.assertEqual(set(self.stamps()), {"images/a.png", "sounds/s.ogg", "languages/en.json"})

    def test_a_failure_is_reported_and_retried(self):
        self.sounds.append({"name": "bad.ogg", "recipe": "no-such-recipe"})
        self.write_tables()
        result = run_build(self.src, self.out)
        self.assertEqual(result.returncode, 1)
        self.assertIn("bad.ogg", result.stderr)
        self.assertFalse((self.out / "sounds" / "bad.ogg").exists())
        self.assertTrue((self.out / "images" / "a.png").exists())  # the rest is still built
        self.assertNotIn("sounds/bad.ogg", json.loads((self.out / ".manifest.json").read_text()))
        self.assertEqual(run_build(self.src, self.out).returncode, 1)  # and tried again, not taken as done
        leftovers = [p.name for p in self.out.rglob(".tmp-*")]
        self.assertEqual(leftovers, [])

    def test_names_that_leave_their_folder_are_refused(self):
        for name in ("../escape.png", "sub/dir.png", "", ".hidden.png", "a.exe"):
            self.pictures = [{"name": name, "template": "coin", "size": [30, 32]}]
            self.write_tables()
            result = run_build(self.src, self.out)
            self.assertEqual(result.returncode, 1, name)
            self.assertIn("bad output name", result.stderr)
        self.assertFalse((self.out.parent / "escape.png").exists())

    def test_variants_expand_with_their_suffix(self):
        self.pictures = [
            {"name": "k.png", "template": "button", "size": [60, 40], "variants": {"": "normal", "-p": "pressed"}}
        ]
        self.write_tables()
        listed = subprocess.run(
            [sys.executable, str(BUILD), "--src", str(self.src), "--list"], capture_output=True, text=True, check=True
        ).stdout.splitlines()
        self.assertEqual(sorted(listed)[:2], ["images/k-p.png", "images/k.png"])


if __name__ == "__main__":
    unittest.main()
