#!/usr/bin/env python3
"""Writes the skeleton art (assets/art/streamer, assets/art/fx) and the skeleton files
(assets/skeletons/*.json). Deterministic: the same sources always give the same bytes.

    python3 tools/skeletons/generate.py [--root /path/to/repo] [--check]

--check writes nothing and fails when a committed file differs from what would be written."""
import argparse
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import art  # noqa: E402
import skeletons  # noqa: E402


def outputs(root):
    """Every file the generator owns: path -> text."""
    files = {}
    for p in art.all_parts():
        files[os.path.join(root, "assets", "art", p.folder, p.name + ".svg")] = p.svg()
    for name, text in skeletons.all_files():
        files[os.path.join(root, "assets", "skeletons", name + ".json")] = text
    return files


def check(root, files):
    stale = []
    for path, text in sorted(files.items()):
        try:
            with open(path, encoding="utf-8") as fh:
                same = fh.read() == text
        except OSError:
            same = False
        if not same:
            stale.append(os.path.relpath(path, root))
    for folder in sorted({p.folder for p in art.all_parts()}):
        d = os.path.join(root, "assets", "art", folder)
        for name in sorted(os.listdir(d)) if os.path.isdir(d) else []:
            if (name.endswith(".svg") and os.path.join(d, name) not in files
                    and not art.is_foreign(name)):
                stale.append(os.path.relpath(os.path.join(d, name), root) + " (not generated)")
    for s in stale:
        print("skeletons: out of date: %s" % s)
    if stale:
        print("skeletons: run python3 tools/skeletons/generate.py and commit the result")
    return 1 if stale else 0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", default=os.path.join(os.path.dirname(__file__), "..", ".."))
    ap.add_argument("--check", action="store_true")
    args = ap.parse_args()
    root = os.path.abspath(args.root)
    files = outputs(root)
    if args.check:
        return check(root, files)
    n = art.write(os.path.join(root, "assets", "art"))
    for path, text in sorted(files.items()):
        if path.endswith(".json"):
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8", newline="\n") as fh:
                fh.write(text)
    print("skeletons: %d pictures, %d skeletons" % (n, len(files) - n))
    return 0


if __name__ == "__main__":
    sys.exit(main())
