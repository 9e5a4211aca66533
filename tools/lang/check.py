#!/usr/bin/env python3
"""Checks the five language files against each other.

A language is its base file CODE.json and the files AREA/CODE.json beside it, merged; no key is given twice.
Each file must be one JSON object of key -> non-empty text, without repeated keys. Every file has the keys of
en.json, no others, and each text uses the same placeholders (%1 to %9, and any printf conversion) as its English
text. A translated text that equals the English one is refused unless the key is listed below, and every Arabic
text holds Arabic letters. Prints one line per fault and exits with 1 when there is any.

    check.py [LANGUAGES_DIR]    (default: resources/languages beside this repository's tools)
"""

import collections
import json
import pathlib
import re
import sys

LANGUAGES = ("en", "fr", "it", "de", "ar")
PLACEHOLDER = re.compile(r"%(?:[1-9]|[-+ #0]*[0-9]*(?:\.[0-9]+)?[sdifuxXc@])")
ARABIC_LETTER = re.compile(r"[\u0600-\u06FF]")

# Texts that read the same as in English, by language.
SAME_AS_ENGLISH = {
    "fr": {"ok", "invitation", "score"},
    "it": {"ok", "no", "round_1", "round_2", "round_3", "password_placeholder", "sheet_video", "sheet_social_network"},
    "de": {"ok", "name", "sheet_video"},
    "ar": set(),
}


def load(path, faults):
    """The file's entries in order; faults are appended for what is wrong with the file itself."""

    def pairs(items):
        seen = collections.Counter(key for key, _ in items)
        for key, count in seen.items():
            if count > 1:
                faults.append(f"{path.name}: key {key!r} appears {count} times")
        return dict(items)

    try:
        data = json.loads(path.read_text(encoding="utf-8"), object_pairs_hook=pairs)
    except (OSError, UnicodeDecodeError, json.JSONDecodeError) as error:
        faults.append(f"{path.name}: cannot be read as JSON: {error}")
        return {}
    if not isinstance(data, dict):
        faults.append(f"{path.name}: is not a JSON object")
        return {}
    for key, text in data.items():
        if not isinstance(text, str) or not text.strip():
            faults.append(f"{path.name}: {key!r} has no text")
    return {key: text for key, text in data.items() if isinstance(text, str)}


def load_language(folder, code, faults):
    """One language whole: its base file, then the file of the same name in each area folder, in name order. A key
    that two files both give is a fault."""
    merged = {}
    origin = {}
    for path in [folder / f"{code}.json"] + sorted(folder.glob(f"*/{code}.json")):
        for key, text in load(path, faults).items():
            if key in merged:
                faults.append(f"{path.relative_to(folder)}: key {key!r} is given by {origin[key]} too")
                continue
            merged[key] = text
            origin[key] = str(path.relative_to(folder))
    return merged


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text))


def check(folder):
    faults = []
    files = {code: load_language(folder, code, faults) for code in LANGUAGES}
    english = files["en"]
    for code in LANGUAGES[1:]:
        texts = files[code]
        name = f"{code}.json"
        for key in english.keys() - texts.keys():
            faults.append(f"{name}: lacks {key!r}")
        for key in texts.keys() - english.keys():
            faults.append(f"{name}: has {key!r}, which en.json lacks")
        for key in english.keys() & texts.keys():
            if placeholders(texts[key]) != placeholders(english[key]):
                faults.append(f"{name}: {key!r} uses {placeholders(texts[key])}, en.json {placeholders(english[key])}")
            if texts[key] == english[key] and key not in SAME_AS_ENGLISH[code]:
                faults.append(f"{name}: {key!r} is not translated")
            if code == "ar" and not ARABIC_LETTER.search(texts[key]):
                faults.append(f"{name}: {key!r} holds no Arabic letter")
    return sorted(faults)


def main(argv):
    default = pathlib.Path(__file__).resolve().parents[2] / "resources" / "languages"
    folder = pathlib.Path(argv[1]) if len(argv) > 1 else default
    faults = check(folder)
    for fault in faults:
        print(fault)
    keys = len(load_language(folder, "en", []))
    print(f"{len(LANGUAGES)} language files, {keys} keys: {'ok' if not faults else f'{len(faults)} faults'}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
