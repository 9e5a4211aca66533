"""The server's content folder from the content tables (resources/content/content.py).

Makes the jobs for `content/`: the two store catalogues ({"rootDict", "groupDict", "itemDict"}), their versions, the
coin packs, the news and more-games lists, and under `resources/` every picture and video that they name by key.
The tables are checked first: a fault in them is refused with its reason rather than served.
"""

from __future__ import annotations

import hashlib
import json

POKE_STORE_ID = "515005"  # the id the server and the game know the poke store by
AVATAR_STORE_ID = "avatars"
POKE_TYPES = ("00-WINNER", "01-LOSER", "02-NEUTRAL")
# A record is usable by game versions min <= v < max; the game is 1.01.
VERSION_RANGE = [1.0, 99.0]
DEVICE_OS = "android"  # "video-and" is the platform's video role

# Design points of the cells that show each picture at its own size.
POKE_BIG = (240, 180)  # the poke shop's first row, in cells of 280 x 266, and the score screen's suggestions
POKE_SMALL = (144, 108)  # the other rows, whose cells start 160 apart
AVATAR_SMALL = (128, 128)  # drawn scaled to the avatar's frame wherever a player shows
AVATAR_BIG = (256, 256)
NEWS_PICTURE = (480, 240)  # the news drop-down
GAME_ICON = (124, 124)  # a more-games cell: four cells of 140 fill the drop-down's 560-point row


def _hash(*parts: object) -> str:
    return hashlib.sha256(json.dumps(parts, sort_keys=True).encode()).hexdigest()


def _plain(text: object, what: str) -> str:
    """Ids become folder names and keys file names, on the server and on devices."""
    bad = not isinstance(text, str) or not text or text in (".", "..") or text.startswith(".")
    if bad or any(c in text for c in '/\\\0:*?"<>| '):
        raise ValueError("bad %s %r" % (what, text))
    return text


def _count(value: object, what: str, low: int, high: int) -> int:
    if not isinstance(value, int) or isinstance(value, bool) or not low <= value <= high:
        raise ValueError("%s must be a whole number from %d to %d, not %r" % (what, low, high, value))
    return value


def _record(source: dict, sort_id: int) -> dict:
    return {
        "id": source["id"],
        "title": source["title"],
        "description": source.get("description", ""),
        "deviceOs": DEVICE_OS,
        "sortId": sort_id,
        "isEnabled": True,
        "gameVersionRange": VERSION_RANGE,
    }


class Plan:
    """Collects the jobs of the content folder; picture and video jobs are keyed on the code that makes them."""

    def __init__(self, picture_code: str, video_code: str):
        self.picture_code, self.video_code = picture_code, video_code
        self.jobs: list[dict] = []
        self.ids: set[str] = set()

    def claim(self, ident: str, what: str) -> str:
        # Devices file the records of both stores in one table of items and one of groups.
        _plain(ident, what)
        if ident in self.ids:
            raise ValueError("the id %r is used twice" % ident)
        self.ids.add(ident)
        return ident

    def picture(self, key: str, template: str, size: tuple[int, int], **params) -> str:
        entry = {"name": key, "template": template, "size": list(size), **params}
        dest = "content/resources/" + _plain(key, "resource key")
        self.jobs.append({"kind": "picture", "dest": dest, "key": _hash(self.picture_code, entry), "entry": entry})
        return key

    def video(self, key: str, **scene) -> str:
        dest = "content/resources/" + _plain(key, "resource key")
        self.jobs.append({"kind": "video", "dest": dest, "key": _hash(self.video_code, scene), "entry": scene})
        return key

    def document(self, dest: str, data: dict) -> None:
        text = json.dumps(data, indent=1, ensure_ascii=False) + "\n"
        self.jobs.append({"kind": "text", "dest": "content/" + dest, "key": _hash(text), "text": text})


def _store(plan: Plan, store: dict, groups: list[dict], items: list[dict]) -> dict:
    """A catalogue; each item carries "group" (or none), "price", "salePercentage" and its resources."""
    root = _record(store, 1)
    group_dict = {}
    for n, group in enumerate(groups, start=1):
        record = _record(group, n)
        record["parentList"] = [store["id"]]
        group_dict[plan.claim(group["id"], "group id")] = record
    item_dict = {}
    for n, item in enumerate(items, start=1):
        record = _record(item, n)
        if item.get("itemType"):
            record["itemType"] = item["itemType"]
        record["price"] = _count(item["price"], "the price of %s" % item["id"], 0, 100000)
        record["salePercentage"] = _count(item["salePercentage"], "the sale of %s" % item["id"], 0, 99)
        record["resources"] = json.dumps({role: {"id": key} for role, key in item["resources"].items()})
        parents = [item["group"]] if item.get("group") else []
        for parent in parents:
            if parent not in group_dict:
                raise ValueError("%s names the unknown group %r" % (item["id"], parent))
        record["parentList"] = parents
        item_dict[plan.claim(item["id"], "item id")] = record
    return {"rootDict": {_plain(store["id"], "store id"): root}, "groupDict": group_dict, "itemDict": item_dict}


def _pokes(plan: Plan, t: dict) -> dict:
    version = t["STORE_VERSIONS"][POKE_STORE_ID]
    items = []
    for ident, group, kind, title, price, sale, emoji, bits, colour, motion, caption in t["POKES"]:
        if kind not in POKE_TYPES:
            raise ValueError("%s has the unknown poke type %r" % (ident, kind))
        scene = {"emoji": emoji, "bits": bits, "colour": colour, "motion": motion}
        stem = "%s-v%d" % (_plain(ident, "item id"), version)
        resources = {
            "icon": plan.picture(stem + "-icon.png", "poke", POKE_SMALL, **scene),
            "b-icon": plan.picture(stem + "-b-icon.png", "poke", POKE_BIG, **scene),
            "video-and": plan.video(stem + "-video.mp4", caption=caption, seconds=3, **scene),
        }
        items.append(
            {
                "id": ident,
                "group": group,
                "itemType": kind,
                "title": title,
                "description": caption,
                "price": price,
                "salePercentage": sale,
                "resources": resources,
            }
        )
    dummy = t["DUMMY_POKE"]
    scene = {"emoji": dummy["emoji"], "bits": None, "colour": "bar", "motion": "bounce", "play": False}
    stem = "%s-v%d" % (_plain(dummy["id"], "item id"), version)
    resources = {
        "icon": plan.picture(stem + "-icon.png", "poke", POKE_SMALL, **scene),
        "b-icon": plan.picture(stem + "-b-icon.png", "poke", POKE_BIG, **scene),
    }
    items.append({**dummy, "price": 0, "salePercentage": 0, "resources": resources})
    return _store(plan, t["POKE_STORE"], t["POKE_GROUPS"], items)


def _avatars(plan: Plan, t: dict) -> dict:
    version = t["STORE_VERSIONS"][AVATAR_STORE_ID]
    tones = t["AVATAR_TONES"]
    items = []
    for n, (ident, group, title, price, sale, emoji) in enumerate(t["AVATARS"]):
        look = {"colour": tones[n % len(tones)], "emoji": emoji, "emoji_scale": 0.74}
        stem = "%s-v%d" % (_plain(ident, "item id"), version)
        resources = {
            "icon": plan.picture(stem + "-icon.png", "tile", AVATAR_SMALL, radius=26, **look),
            "b-icon": plan.picture(stem + "-b-icon.png", "tile", AVATAR_BIG, radius=52, **look),
        }
        items.append(
            {
                "id": ident,
                "group": group,
                "title": title,
                "price": price,
                "salePercentage": sale,
                "resources": resources,
            }
        )
    return _store(plan, t["AVATAR_STORE"], t["AVATAR_GROUPS"], items)


def _coin_packs(t: dict) -> dict:
    packs = []
    for product, reward, price, sale in t["COIN_PACKS"]:
        _count(reward, "the reward of %s" % product, 1, 1000000)
        packs.append(
            {
                "productId": product,
                "reward": str(reward),
                "isEnabled": 1,
                "reuseableType": "01-CONSUMEABLE",
                "salePercentage": _count(sale, "the sale of %s" % product, 0, 99),
                "displayPrice": price,
            }
        )
    if len({p["productId"] for p in packs}) != len(packs):
        raise ValueError("a coin pack's product id is used twice")
    return {"version": t["COIN_PACKS_VERSION"], "dataList": packs}


def _news(plan: Plan, t: dict) -> dict:
    version = t["NEWS_VERSION"]
    entries = []
    for entry in t["NEWS"]:
        sort_id = _count(entry["sortId"], "a news sortId", 0, 1000000)
        key = plan.picture("news-%d-v%d.png" % (sort_id, version), "banner", NEWS_PICTURE, **_look(entry))
        entries.append({"sortId": sort_id, "newsText": entry["newsText"], "icon": key, "newsUrl": ""})
    return {"version": version, "dataList": entries}


def _more_games(plan: Plan, t: dict) -> dict:
    version = t["MORE_GAMES_VERSION"]
    entries = []
    for game in t["MORE_GAMES"]:
        stem = "game-%s-v%d" % (_plain(game["id"], "game id"), version)
        key = plan.picture(stem + ".png", "tile", GAME_ICON, gloss=True, radius=28, emoji_scale=0.66, **_look(game))
        entries.append(
            {
                "promoType": "02-MORE_GAMES",
                "sortId": _count(game["sortId"], "a game's sortId", 0, 1000000),
                "title": game["title"],
                "icon": key,
                "actionUrl": "",
            }
        )
    return {"version": version, "dataList": entries}


def _look(entry: dict) -> dict:
    return {"colour": entry["colour"], "emoji": entry["emoji"]}


def plan(tables: dict, picture_code: str, video_code: str) -> list[dict]:
    """Every job of the content folder, from the scope of the content table module."""
    p = Plan(picture_code, video_code)
    versions = tables["STORE_VERSIONS"]
    for store in (POKE_STORE_ID, AVATAR_STORE_ID):
        _count(versions.get(store), "the version of the store %s" % store, 1, 2**31 - 1)
    if tables["POKE_STORE"]["id"] != POKE_STORE_ID or tables["AVATAR_STORE"]["id"] != AVATAR_STORE_ID:
        raise ValueError("the stores must be %s and %s" % (POKE_STORE_ID, AVATAR_STORE_ID))
    p.document("virtualgoods/%s.json" % POKE_STORE_ID, _pokes(p, tables))
    p.document("virtualgoods/%s.json" % AVATAR_STORE_ID, _avatars(p, tables))
    p.document("virtualgoods/versions.json", {store: versions[store] for store in (POKE_STORE_ID, AVATAR_STORE_ID)})
    p.document("inapp.json", _coin_packs(tables))
    p.document("news.json", _news(p, tables))
    p.document("crosspromo.json", _more_games(p, tables))
    return p.jobs
