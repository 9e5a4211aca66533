"""The built dexamora-server on the loopback, asked the way the game asks it: signed POSTs and plain GETs."""

from __future__ import annotations

import hashlib
import json
import os
import queue
import subprocess
import threading
import urllib.request
from pathlib import Path

from shared import ROOT

SETTINGS = ROOT / "resources" / "settings.json"


def server_program() -> Path | None:
    """The program that CMake names for this test, else the release build's; none when neither is built."""
    named = os.environ.get("DEXAMORA_SERVER")
    if named:
        return Path(named)  # named by the build that runs the tests, so it must be there
    built = ROOT / "build" / "release" / "bin" / "dexamora-server"
    return built if built.is_file() else None


class Server:
    def __init__(self, program: Path, data: Path, content: Path):
        self.args = [str(program), "--data-dir", str(data), "--port", "0", "--content", str(content)]
        self.args += ["--settings", str(SETTINGS)]
        self.constant = json.loads(SETTINGS.read_text(encoding="utf-8"))["signingConstant"]

    def __enter__(self) -> "Server":
        self.process = subprocess.Popen(self.args, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        lines: queue.Queue = queue.Queue()
        threading.Thread(target=lambda: lines.put(self.process.stdout.readline()), daemon=True).start()
        try:
            line = lines.get(timeout=30)
        except queue.Empty:
            line = ""
        if "listening on http://127.0.0.1:" not in line:
            self.__exit__()
            raise RuntimeError("the server did not start: %r" % line)
        self.base = line.rsplit(" ", 1)[1].strip()
        return self

    def __exit__(self, *exc) -> None:
        self.process.terminate()
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.process.stdout.close()

    def post(self, path: str, fields: dict[str, str]) -> dict:
        """A request signed as the game signs it: the MD5 of each member's name and text, in byte order, and the
        signing constant."""
        body = {"__ts": "1", "appId": "android-test", "buildType": "01-DEV", "gameVersion": "1.010000", **fields}
        text = "".join(name + body[name] for name in sorted(body, key=lambda n: n.encode()))
        body["auth"] = hashlib.md5((text + self.constant).encode()).hexdigest()
        request = urllib.request.Request(
            self.base + path, json.dumps(body).encode(), {"Content-Type": "application/json"}, method="POST"
        )
        with urllib.request.urlopen(request, timeout=30) as reply:
            return json.loads(reply.read())

    def get(self, path: str) -> bytes:
        with urllib.request.urlopen(self.base + path, timeout=30) as reply:
            return reply.read()
