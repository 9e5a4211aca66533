"""The language checker refuses files that differ in keys or placeholders, or are not translated."""

import json
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[3] / "tools" / "lang"))
import check  # noqa: E402

GOOD = {
    "en": {"oops": "Oops!", "score": "%1 has %2 points"},
    "fr": {"oops": "Oups !", "score": "%1 a %2 points"},
    "it": {"oops": "Ops!", "score": "%1 ha %2 punti"},
    "de": {"oops": "Hoppla!", "score": "%1 hat %2 Punkte"},
    "ar": {"oops": "عذرًا!", "score": "لدى %1 %2 نقطة"},
}


class CheckTest(unittest.TestCase):
    def faults(self, files, raw=None):
        with tempfile.TemporaryDirectory() as folder:
            for code, texts in files.items():
                text = raw.get(code) if raw and code in raw else json.dumps(texts, ensure_ascii=False)
                (pathlib.Path(folder) / f"{code}.json").write_text(text, encoding="utf-8")
            return check.check(pathlib.Path(folder))

    def test_matching_files_pass(self):
        self.assertEqual(self.faults(GOOD), [])

    def test_each_kind_of_fault_is_named(self):
        cases = [
            ("fr", {"oops": "Oups !"}, "fr.json: lacks 'score'"),
            ("de", dict(GOOD["de"], extra="Mehr"), "de.json: has 'extra', which en.json lacks"),
            ("it", {"oops": "Ops!", "score": "%1 ha punti"}, "it.json: 'score' uses ['%1'], en.json ['%1', '%2']"),
            ("it", {"oops": "Ops!", "score": "%1 ha %s punti %2"}, "it.json: 'score' uses"),
            ("fr", dict(GOOD["fr"], oops="Oops!"), "fr.json: 'oops' is not translated"),
            ("ar", dict(GOOD["ar"], oops="Oops?"), "ar.json: 'oops' holds no Arabic letter"),
            ("de", dict(GOOD["de"], oops=""), "de.json: 'oops' has no text"),
        ]
        for code, texts, expected in cases:
            faults = self.faults(dict(GOOD, **{code: texts}))
            self.assertTrue(any(f.startswith(expected) for f in faults), (expected, faults))

    def test_broken_json_and_repeated_keys(self):
        faults = self.faults(GOOD, raw={"fr": '{"oops": "Oups", "oops": "Oups !", "score": "%1 a %2"}',
                                        "de": '{"oops": '})
        self.assertIn("fr.json: key 'oops' appears 2 times", faults)
        self.assertTrue(any(f.startswith("de.json: cannot be read as JSON") for f in faults), faults)

    def test_area_files_join_their_language(self):
        with tempfile.TemporaryDirectory() as name:
            folder = pathlib.Path(name)
            (folder / "round").mkdir()
            for code, texts in GOOD.items():
                (folder / f"{code}.json").write_text(json.dumps({"oops": texts["oops"]}), encoding="utf-8")
                (folder / "round" / f"{code}.json").write_text(json.dumps({"score": texts["score"]}), encoding="utf-8")
            self.assertEqual(check.check(folder), [])
            (folder / "round" / "de.json").write_text('{"oops": "Hoppla!", "score": "%1 hat %2 Punkte"}')
            self.assertEqual(check.check(folder), ["round/de.json: key 'oops' is given by de.json too"])


if __name__ == "__main__":
    unittest.main()
