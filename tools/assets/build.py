#!/usr/bin/env python3
"""Builds the game's resource files from the sources under resources/.

    build.py [--src DIR] [--out DIR] [-j N] [--list] [--force] [--quiet]

Pictures come from the picture table (resources/art/pictures.py, then the folder's other modules) through the look kit and rsvg-convert, sounds from
the sound table (resources/sounds/*.py, likewise) through sox and espeak-ng, the game server's content from the content
tables (resources/content/content.py, see catalogue.py) with poke videos encoded by ffmpeg; scene and language files
are copied, each language's area files (resources/languages/*/CODE.json) merged into its base file. The build is incremental: each output is recorded in a manifest with a hash of everything it was made
from, and only outputs whose hash changed, or whose file is missing, are made again. Outputs that no table names any
more are removed.
"""

from __future__ import annotations

import argparse
import concurrent.futures
import functools
import hashlib
import json
import os
import shutil
import sys
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.dont_write_bytecode = True  # keeps the source tree clean
sys.path.insert(0, str(HERE))

import jobs  # noqa: E402

MANIFEST = ".manifest.json"


def load_scope(path: Path) -> dict:
    """Runs a table module (a source of this project) and returns what it defines."""
    scope: dict = {"__file__": str(path), "__name__": "table"}
    exec(compile(path.read_text(encoding="utf-8"), str(path), "exec"), scope)
    return scope


def load_table(path: Path, name: str) -> list[dict]:
    """The list that a table module names."""
    table = load_scope(path).get(name)
    if not isinstance(table, list):
        raise SystemExit("%s: no list named %s" % (path, name))
    return table


def load_tables(folder: Path, base: str, name: str) -> list[dict]:
    """A table spread over several modules: the base module, then the folder's other modules in name order, all run
    in one scope, so that each area's module uses the base's helpers and adds to the same list."""
    first = folder / base
    if not first.exists():
        return []
    scope = load_scope(first)
    for path in sorted(folder.glob("*.py")):
        if path.name != base:
            scope["__file__"] = str(path)
            exec(compile(path.read_text(encoding="utf-8"), str(path), "exec"), scope)
    table = scope.get(name)
    if not isinstance(table, list):
        raise SystemExit("%s: no list named %s" % (first, name))
    return table


def safe_name(name: object, extensions: tuple[str, ...]) -> str:
    """Output names come from the tables; they must stay inside their folder."""
    if not isinstance(name, str) or not name or name in (".", "..") or "/" in name or "\\" in name or "\0" in name:
        raise ValueError("bad output name %r" % (name,))
    if name.startswith(".") or not name.endswith(extensions):
        raise ValueError("bad output name %r" % (name,))
    return name


def code_hash(*files: str) -> str:
    h = hashlib.sha256()
    for f in files:
        h.update((HERE / f).read_bytes())
    return h.hexdigest()


@functools.lru_cache(maxsize=None)
def module_code(module_name: str) -> str:
    """The hash of a template module beside this file; empty for one that is not."""
    module = sys.modules.get(module_name)
    path = Path(getattr(module, "__file__", "") or "")
    return code_hash(path.name) if path.parent == HERE else ""


def template_code(entry: dict) -> str:
    """The code of the module that draws an entry, so that a change to any template module remakes its pictures."""
    import templates

    draw = templates.TEMPLATES.get(entry.get("template"))
    return module_code(draw.__module__) if draw else ""


def expand_pictures(table: list[dict]) -> list[dict]:
    """An entry with "variants" ({suffix: state}) stands for one picture per state, the suffix before the extension."""
    out = []
    for entry in table:
        variants = entry.get("variants") or {"": entry.get("state", "normal")}
        for suffix, state in variants.items():
            e = {k: v for k, v in entry.items() if k != "variants"}
            stem, dot, ext = e["name"].rpartition(".")
            e["name"] = stem + suffix + dot + ext
            e["state"] = state
            out.append(e)
    return out


def plan(src: Path) -> list[dict]:
    """Every output as a job: {"kind", "dest" (relative to the output folder), "key", ...}."""
    kit = ("look.py", "content.py", "widgets.py", "playfield.py", "showcase.py", "roundart.py", "templates.py", "jobs.py")
    pictures_code = code_hash(*kit)
    sounds_code = code_hash("sound.py", "jobs.py")
    videos_code = code_hash("look.py", "content.py", "showcase.py", "video.py", "jobs.py")
    work: list[dict] = []
    seen: set[str] = set()

    def add(job: dict) -> None:
        if job["dest"] in seen:
            raise ValueError("%s is made twice" % job["dest"])
        seen.add(job["dest"])
        work.append(job)

    for entry in expand_pictures(load_tables(src / "art", "pictures.py", "PICTURES")):
        name = safe_name(entry.get("name"), (".png", ".jpg"))
        key = hashlib.sha256(
            (pictures_code + template_code(entry) + json.dumps(entry, sort_keys=True)).encode()
        ).hexdigest()
        add({"kind": "picture", "dest": "images/" + name, "key": key, "entry": entry})
    for entry in load_tables(src / "sounds", "sounds.py", "SOUNDS"):
        name = safe_name(entry.get("name"), (".ogg",))
        key = hashlib.sha256((sounds_code + json.dumps(entry, sort_keys=True)).encode()).hexdigest()
        add({"kind": "sound", "dest": "sounds/" + name, "key": key, "entry": entry})
    table = src / "content" / "content.py"
    if table.exists():
        import catalogue

        for job in catalogue.plan(load_scope(table), pictures_code, videos_code):
            add(job)
    for path in sorted((src / "particles").glob("*.plist")):  # beside the pictures they draw with
        name = safe_name(path.name, (".plist",))
        key = hashlib.sha256(path.read_bytes()).hexdigest()
        add({"kind": "copy", "dest": "images/" + name, "key": key, "source": str(path)})
    for path in sorted((src / "scenes").glob("*.json")):
        name = safe_name(path.name, (".json",))
        key = hashlib.sha256(path.read_bytes()).hexdigest()
        add({"kind": "copy", "dest": "scenes/" + name, "key": key, "source": str(path)})
    for path in sorted((src / "languages").glob("*.json")):
        # A language is its base file and the files of the same name in the folder's area folders, merged.
        name = safe_name(path.name, (".json",))
        sources = [path] + sorted(path.parent.glob("*/" + name))
        key = hashlib.sha256(b"".join(hashlib.sha256(p.read_bytes()).digest() for p in sources)).hexdigest()
        add({"kind": "language", "dest": "languages/" + name, "key": key, "sources": [str(p) for p in sources]})
    return work


def read_manifest(out: Path) -> dict[str, str]:
    try:
        data = json.loads((out / MANIFEST).read_text(encoding="utf-8"))
    except (OSError, ValueError):
        return {}
    if not isinstance(data, dict):
        return {}
    return {k: v for k, v in data.items() if isinstance(k, str) and isinstance(v, str)}


def write_manifest(out: Path, manifest: dict[str, str]) -> None:
    jobs.write_whole(out / MANIFEST, (json.dumps(manifest, indent=0, sort_keys=True) + "\n").encode())


def build(src: Path, out: Path, workers: int, force: bool, quiet: bool) -> int:
    started = time.monotonic()
    work = plan(src)
    out.mkdir(parents=True, exist_ok=True)
    for folder in ("images", "sounds", "scenes", "languages", "content"):
        (out / folder).mkdir(exist_ok=True)
    if force:  # rendered glyphs too, for after a font update
        shutil.rmtree(out / ".cache", ignore_errors=True)
    old = read_manifest(out)
    wanted = {job["dest"] for job in work}
    manifest = {dest: key for dest, key in old.items() if dest in wanted}

    for dest in sorted(set(old) - wanted):  # made before, named by no table now
        stale = out / dest
        if stale.is_file() and not quiet:
            print("assets: removing %s" % dest)
        stale.unlink(missing_ok=True)

    todo = [j for j in work if force or manifest.get(j["dest"]) != j["key"] or not (out / j["dest"]).is_file()]
    failures = 0
    if todo:
        cache = out / ".cache"
        with concurrent.futures.ProcessPoolExecutor(max_workers=max(1, workers)) as pool:
            futures = {pool.submit(jobs.run, job, str(out), str(cache)): job for job in todo}
            for future in concurrent.futures.as_completed(futures):
                job = futures[future]
                try:
                    future.result()
                except (
                    Exception
                ) as error:  # a failed output is reported and left unrecorded, so the next run retries it
                    failures += 1
                    manifest.pop(job["dest"], None)
                    print("assets: FAILED %s: %s" % (job["dest"], error), file=sys.stderr)
                else:
                    manifest[job["dest"]] = job["key"]
        write_manifest(out, manifest)
    elif set(manifest) != set(old):
        write_manifest(out, manifest)
    if todo and not quiet:
        print(
            "assets: %d of %d files made in %.1f s%s"
            % (
                len(todo) - failures,
                len(work),
                time.monotonic() - started,
                ", %d FAILED" % failures if failures else "",
            )
        )
    return 1 if failures else 0


def main(argv: list[str] | None = None) -> int:
    root = HERE.parent.parent
    parser = argparse.ArgumentParser(description="Builds the game's resource files.")
    parser.add_argument("--src", type=Path, default=root / "resources", help="the resources folder")
    parser.add_argument("--out", type=Path, default=root / "build" / "res", help="where the files go")
    parser.add_argument("-j", "--jobs", type=int, default=min(8, os.cpu_count() or 1), help="parallel workers")
    parser.add_argument("--list", action="store_true", help="print every file the build makes, one a line, and stop")
    parser.add_argument("--force", action="store_true", help="make every file again")
    parser.add_argument("--quiet", action="store_true", help="print nothing but failures")
    args = parser.parse_args(argv)
    try:
        if args.list:
            try:
                sys.stdout.write("".join(job["dest"] + "\n" for job in plan(args.src)))
                sys.stdout.flush()
            except BrokenPipeError:  # a reader that stops early, such as grep -q
                os.dup2(os.open(os.devnull, os.O_WRONLY), sys.stdout.fileno())
            return 0
        for tool in jobs.TOOLS:
            if shutil.which(tool) is None:
                print("assets: the program %s is missing" % tool, file=sys.stderr)
                return 1
        return build(args.src, args.out, args.jobs, args.force, args.quiet)
    except ValueError as error:
        print("assets: %s" % error, file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
