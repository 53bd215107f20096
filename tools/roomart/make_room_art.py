#!/usr/bin/env python3
"""Draws the room decoration art (assets/art/room/*.svg, the walls and floors under
assets/art/roomwall/) and writes the eight room catalogues (assets/SO/ItemRoom/*.json) from one
table, so every picture a room item names exists.

    python3 tools/roomart/make_room_art.py [--check]

Every kind shares one canvas size, so a piece keeps its place in the room whichever item is
placed (the room layout puts each kind's centre at a fixed point). Each item also gets a square
store icon (<sprite>_icon) drawn from the same picture. The output is committed; --check writes
nothing and fails when a committed file differs."""
import argparse
import json
import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import sync_files  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pieces  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def outputs(root):
    files = {}
    for kind in pieces.KINDS:
        records = []
        for item in kind.items:
            folder = os.path.join(root, "assets", "art", kind.folder)
            files[os.path.join(folder, item.sprite + ".svg")] = item.svg(kind)
            files[os.path.join(folder, item.sprite + "_icon.svg")] = item.icon_svg(kind)
            records.append({"id": item.id, "name": item.name, "typeUnlock": item.unlock,
                            "price": item.price, "sprite": item.sprite,
                            "icon": item.sprite + "_icon"})
        asset = {"Type": "DataItemRoom", "TypeItem": kind.type_id, "dataSkin": records}
        files[os.path.join(root, "assets", "SO", "ItemRoom", kind.asset + ".json")] = (
            json.dumps(asset, indent=2) + "\n")
    for name, text in pieces.UI.items():
        files[os.path.join(root, "assets", "art", "room", name + ".svg")] = text
    return files


def owned_dirs(root):
    dirs = {os.path.join(root, "assets", "art", k.folder) for k in pieces.KINDS}
    dirs.add(os.path.join(root, "assets", "SO", "ItemRoom"))
    return sorted(dirs)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", default=ROOT)
    ap.add_argument("--check", action="store_true")
    args = ap.parse_args()
    root = os.path.abspath(args.root)
    files = outputs(root)
    return sync_files.sync(root, files, owned_dirs(root), "roomart",
                           "tools/roomart/make_room_art.py", args.check)


if __name__ == "__main__":
    sys.exit(main())
