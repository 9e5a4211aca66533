"""Tests of the server's content: the built files have the shapes that the server and the game read, every key they
name is a file, the pictures fit their cells, the videos are short moving H.264, and the real server serves it all."""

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

from shared import ROOT, read_png, real_build, run_build  # noqa: E402
from localserver import Server, server_program  # noqa: E402

GAME_VERSION = 1.01
POKE_TYPES = {"00-WINNER", "01-LOSER", "02-NEUTRAL"}


def whole(value) -> bool:
    return isinstance(value, int) and not isinstance(value, bool)


def sale_price(item: dict) -> int:
    return math.floor(item["price"] * (100 - item["salePercentage"]) / 100)


def resources(item: dict) -> dict:
    return json.loads(item["resources"])


def probe(path: Path) -> dict:
    done = subprocess.run(
        ["ffprobe", "-v", "error", "-print_format", "json", "-show_streams", "-show_format", str(path)],
        capture_output=True,
        text=True,
        check=True,
    )
    return json.loads(done.stdout)


def frame(path: Path, seconds: float) -> bytes:
    return subprocess.run(
        ["ffmpeg", "-v", "error", "-ss", str(seconds), "-i", str(path), "-frames:v", "1", "-f", "rawvideo", "-"],
        capture_output=True,
        check=True,
    ).stdout


def colours_near_middle(path: Path) -> int:
    """Distinct coarse colours in the middle of a picture: a backdrop alone has up to 6, an emoji on it over 15."""
    w, h, rows = read_png(path)
    seen = set()
    for y in range(h * 3 // 10, h * 6 // 10):
        for x in range(w * 4 // 10, w * 6 // 10):
            r, g, b, a = rows[y][x * 4 : x * 4 + 4]
            seen.add((r // 32, g // 32, b // 32))
    return len(seen)


class BuiltContent(unittest.TestCase):
    """The content folder of the project's own tables."""

    @classmethod
    def setUpClass(cls):
        out, result = real_build()
        assert result.returncode == 0, result.stderr
        cls.folder = out / "content"
        cls.pokes = cls.read("virtualgoods/515005.json")
        cls.avatars = cls.read("virtualgoods/avatars.json")
        cls.lists = {name: cls.read(name + ".json") for name in ("inapp", "news", "crosspromo")}

    @classmethod
    def read(cls, name: str) -> dict:
        return json.loads((cls.folder / name).read_text(encoding="utf-8"))

    def keys(self) -> list[str]:
        named = [
            key["id"]
            for c in (self.pokes, self.avatars)
            for i in c["itemDict"].values()
            for key in resources(i).values()
        ]
        return named + [e["icon"] for name in ("news", "crosspromo") for e in self.lists[name]["dataList"]]

    def test_catalogue_records_have_the_shapes_read(self):
        for store, catalogue in (("515005", self.pokes), ("avatars", self.avatars)):
            self.assertEqual(set(catalogue), {"rootDict", "groupDict", "itemDict"})
            self.assertEqual(list(catalogue["rootDict"]), [store])
            levels = (("rootDict", None), ("groupDict", "rootDict"), ("itemDict", "groupDict"))
            for level, parent_level in levels:
                for key, record in catalogue[level].items():
                    where = "%s %s" % (store, key)
                    self.assertEqual(record["id"], key, where)
                    self.assertTrue(isinstance(record["title"], str) and record["title"], where)
                    self.assertTrue(whole(record["sortId"]), where)
                    self.assertIs(record["isEnabled"], True, where)
                    low, high = record["gameVersionRange"]  # listed only when low <= 1.01 < high
                    self.assertTrue(low <= GAME_VERSION < high, where)
                    if parent_level:
                        self.assertTrue(set(record["parentList"]) <= set(catalogue[parent_level]), where)
                    if level == "itemDict":
                        self.assertTrue(whole(record["price"]) and record["price"] >= 0, where)
                        self.assertTrue(whole(record["salePercentage"]) and 0 <= record["salePercentage"] < 100)
                        roles = resources(record)  # a JSON text holding role -> {"id": key}
                        self.assertTrue(roles and all(isinstance(r["id"], str) for r in roles.values()), where)
        # One table of items and one of groups hold both stores on a device.
        for level in ("groupDict", "itemDict"):
            self.assertFalse(set(self.pokes[level]) & set(self.avatars[level]), level)
        versions = self.read("virtualgoods/versions.json")
        self.assertEqual(set(versions), {"515005", "avatars"})
        self.assertTrue(all(whole(v) and v >= 1 for v in versions.values()), versions)

    def test_poke_store_serves_the_shop_the_score_screen_and_messages(self):
        groups = self.pokes["groupDict"]
        self.assertEqual(len(groups), 3)
        listed = [item for item in self.pokes["itemDict"].values() if item["parentList"]]
        for group in groups:
            self.assertTrue(any(group in item["parentList"] for item in listed), group)
        self.assertEqual({item["itemType"] for item in listed}, POKE_TYPES)
        for kind in POKE_TYPES:  # the free poke of each result is drawn from pokes below 3 coins
            self.assertTrue(any(i["itemType"] == kind and sale_price(i) < 3 for i in listed), kind)
        self.assertTrue(any(i["salePercentage"] > 0 for i in listed))
        for item in listed:
            self.assertEqual(set(resources(item)), {"icon", "b-icon", "video-and"}, item["id"])
            self.assertTrue(item["id"].isdigit(), item["id"])  # the viewed-poke event reads the id as a number
        message = self.pokes["itemDict"]["dummy-poke"]
        self.assertEqual((message["parentList"], message["price"], message.get("itemType")), ([], 0, None))
        self.assertNotIn("video-and", resources(message))

    def test_avatar_store_has_the_three_groups(self):
        groups = self.avatars["groupDict"]
        titles = {g["title"]: gid for gid, g in groups.items()}
        self.assertEqual(set(titles), {"Male Avatars", "Female Avatars", "Random Avatars"})
        for title, gid in titles.items():
            members = [i for i in self.avatars["itemDict"].values() if gid in i["parentList"]]
            self.assertGreaterEqual(len(members), 3, title)
            self.assertTrue(any(sale_price(i) == 0 for i in members), title)  # a new player can pick one for free
            for item in members:
                self.assertEqual(set(resources(item)), {"icon", "b-icon"}, item["id"])

    def test_lists_have_the_shapes_read(self):
        for name, fields in (
            ("inapp", {"productId", "reward", "isEnabled", "reuseableType", "salePercentage", "displayPrice"}),
            ("news", {"sortId", "newsText", "icon", "newsUrl"}),
            ("crosspromo", {"promoType", "sortId", "title", "icon", "actionUrl"}),
        ):
            data = self.lists[name]
            self.assertTrue(whole(data["version"]), name)
            self.assertTrue(data["dataList"], name)
            for entry in data["dataList"]:
                self.assertEqual(set(entry), fields, name)
                if "sortId" in entry:
                    self.assertTrue(whole(entry["sortId"]), name)
        packs = self.lists["inapp"]["dataList"]
        self.assertEqual(len({p["productId"] for p in packs}), len(packs))
        for pack in packs:
            # The coin store shows only enabled consumable packs; the server credits reward plus the sale share.
            self.assertTrue(pack["reward"].isdigit() and int(pack["reward"]) > 0, pack)
            self.assertEqual((pack["isEnabled"], pack["reuseableType"]), (1, "01-CONSUMEABLE"))
            self.assertTrue(whole(pack["salePercentage"]) and 0 <= pack["salePercentage"] < 100, pack)
            self.assertGreater(float(pack["displayPrice"]), 0)
        self.assertTrue(all(e["promoType"] == "02-MORE_GAMES" for e in self.lists["crosspromo"]["dataList"]))

    def test_every_key_names_a_file_and_every_file_a_key(self):
        keys = self.keys()
        self.assertEqual(len(keys), len(set(keys)))
        self.assertEqual(sorted(keys), sorted(p.name for p in (self.folder / "resources").iterdir()))

    def test_pictures_fit_where_they_are_shown(self):
        def size(key):
            header = (self.folder / "resources" / key).read_bytes()[:24]
            self.assertEqual(header[:8], b"\x89PNG\r\n\x1a\n", key)
            return int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big")

        for item in self.pokes["itemDict"].values():
            roles = resources(item)
            w, h = size(roles["b-icon"]["id"])
            self.assertTrue(w <= 280 - 24 and h <= 266 - 80, (item["id"], w, h))  # with the title and price below
            w, h = size(roles["icon"]["id"])
            self.assertTrue(w <= 160 - 8 and h <= 210 - 80, (item["id"], w, h))  # cells start 160 apart
            if "video-and" in roles:
                self.assertGreater(colours_near_middle(self.folder / "resources" / roles["b-icon"]["id"]), 12)
        for item in self.avatars["itemDict"].values():
            small, big = (size(resources(item)[role]["id"]) for role in ("icon", "b-icon"))
            self.assertEqual((small[0], big[0]), (small[1], big[1]), item["id"])  # square, for any frame
            self.assertGreater(big[0], small[0], item["id"])
        for entry in self.lists["news"]["dataList"]:
            self.assertGreater(colours_near_middle(self.folder / "resources" / entry["icon"]), 12)

    def test_videos_are_short_moving_h264_in_mp4(self):
        videos = [resources(i)["video-and"]["id"] for i in self.pokes["itemDict"].values() if i["parentList"]]
        for key in videos:
            path = self.folder / "resources" / key
            info = probe(path)
            [stream] = info["streams"]  # silent: one video stream
            self.assertEqual((stream["codec_name"], stream["pix_fmt"]), ("h264", "yuv420p"), key)
            self.assertIn("mp4", info["format"]["format_name"], key)
            self.assertTrue(2.0 <= float(info["format"]["duration"]) <= 4.0, key)
            data = path.read_bytes()
            self.assertLess(len(data), 200 * 1024, key)
            self.assertLess(data.find(b"moov"), data.find(b"mdat"), key)  # the index first: playback starts at once
            early, later = frame(path, 0.5), frame(path, 2.0)
            changed = sum(1 for a, b in zip(early[::97], later[::97]) if abs(a - b) > 24)
            self.assertGreater(changed, len(early[::97]) // 100, key)  # still frames differ by encoding noise alone

    def server(self, data: str) -> Server:
        program = server_program()
        if program is None:
            self.skipTest("no dexamora-server is built")
        return Server(program, Path(data), self.folder)

    def test_the_server_serves_every_file(self):
        with tempfile.TemporaryDirectory() as data, self.server(data) as server:
            for store, catalogue in (("515005", self.pokes), ("avatars", self.avatars)):
                reply = server.post("/virtualgoods", {"rootId": store})
                self.assertEqual(len(reply), 1, store)  # one member, named by a digest
                self.assertEqual(next(iter(reply.values())), catalogue, store)
            for name, data_list in self.lists.items():
                self.assertEqual(server.post("/" + name, {}), data_list, name)
            for key in self.keys():
                self.assertEqual(
                    server.get("/resource/get/bykey/" + key), (self.folder / "resources" / key).read_bytes()
                )
            player = server.post("/autoregister", {})["id"]
            sync = server.post("/serversync", {"gameuserId": player})
            self.assertEqual(
                sync["versionsAndCounters"]["virtualGoodsVersions"], self.read("virtualgoods/versions.json")
            )

    def test_the_server_credits_and_charges_what_the_tables_say(self):
        pack = max(self.lists["inapp"]["dataList"], key=lambda p: p["salePercentage"])
        avatar = max(self.avatars["itemDict"].values(), key=lambda i: (i["salePercentage"], i["price"]))
        with tempfile.TemporaryDirectory() as data, self.server(data) as server:
            player = server.post("/autoregister", {})["id"]
            start = server.post("/deductcoins", {"gameuserId": player, "coinCount": "0"})["coinCount"]
            bought = {"gameuserId": player, "productId": pack["productId"], "inAppTransId": "t-1", "extraInfo": "{}"}
            coins = server.post("/updatecoins", bought)["coinCount"]
            reward = int(pack["reward"])
            self.assertEqual(coins - start, reward + reward * pack["salePercentage"] // 100)
            reply = server.post("/purchaseAvatar", {"gameuserId": player, "avatarId": avatar["id"]})
            self.assertEqual(reply["userProfile"]["currentAvatarId"], avatar["id"])
            self.assertEqual(coins - reply["coinCount"], sale_price(avatar))


class ContentTables(unittest.TestCase):
    """The project's content tables cut down to one of each, then changed."""

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        base = Path(self.tmp.name)
        self.src, self.out = base / "src", base / "res"
        (self.src / "content").mkdir(parents=True)
        self.tables = (ROOT / "resources" / "content" / "content.py").read_text(encoding="utf-8")
        self.tables += "POKES = POKES[:1]\nAVATARS = AVATARS[:1]\nNEWS = NEWS[:1]\nMORE_GAMES = MORE_GAMES[:1]\n"
        self.write()

    def tearDown(self):
        self.tmp.cleanup()

    def write(self, *changes: str):
        (self.src / "content" / "content.py").write_text(self.tables + "".join(c + "\n" for c in changes))

    def stamps(self):
        return {str(p.relative_to(self.out)): p.stat().st_mtime_ns for p in (self.out / "content").rglob("*.*")}

    def test_a_changed_price_or_pack_remakes_only_its_list(self):
        self.assertEqual(run_build(self.src, self.out).returncode, 0)
        first = self.stamps()
        self.assertIn("content/resources/1001-v3-video.mp4", first)
        self.write("POKES[0] = POKES[0][:4] + (9,) + POKES[0][5:]", "COIN_PACKS = COIN_PACKS[:2]")
        self.assertEqual(run_build(self.src, self.out).returncode, 0)
        changed = {k for k, v in self.stamps().items() if first.get(k) != v}
        self.assertEqual(changed, {"content/virtualgoods/515005.json", "content/inapp.json"})
        price = json.loads((self.out / "content/virtualgoods/515005.json").read_text())["itemDict"]["1001"]["price"]
        self.assertEqual(price, 9)

    def test_a_raised_version_renames_its_keys(self):
        self.assertEqual(run_build(self.src, self.out).returncode, 0)
        self.write('STORE_VERSIONS["avatars"] = 2')
        self.assertEqual(run_build(self.src, self.out).returncode, 0)
        made = sorted(p.name for p in (self.out / "content" / "resources").glob("avatar-*"))
        self.assertEqual(made, ["avatar-boy-v2-b-icon.png", "avatar-boy-v2-icon.png"])  # the old keys are gone
        versions = json.loads((self.out / "content/virtualgoods/versions.json").read_text())
        self.assertEqual(versions, {"515005": 3, "avatars": 2})

    def test_faulty_tables_are_refused(self):
        for change, reason in (
            ('POKES[0] = POKES[0][:1] + ("burns-none",) + POKES[0][2:]', "unknown group"),
            ('AVATARS[0] = ("1001",) + AVATARS[0][1:]', "used twice"),
            ('POKES[0] = POKES[0][:2] + ("03-GLOAT",) + POKES[0][3:]', "unknown poke type"),
            ("POKES[0] = POKES[0][:5] + (100,) + POKES[0][6:]", "sale"),
            ('AVATARS[0] = ("../boy",) + AVATARS[0][1:]', "bad item id"),
        ):
            self.write(change)
            result = run_build(self.src, self.out)
            self.assertEqual(result.returncode, 1, change)
            self.assertIn(reason, result.stderr, change)
        self.assertFalse((self.out / "content" / "virtualgoods" / "515005.json").exists())


if __name__ == "__main__":
    unittest.main()
