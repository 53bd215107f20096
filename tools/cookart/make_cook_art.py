#!/usr/bin/env python3
"""Draws the cooking art (assets/art/cook/*.svg) and writes the ingredient catalogue
(assets/SO/DecorItem/*.json) from one table, so every picture an ingredient names exists.

Run from the repository root:  python3 tools/cookart/make_cook_art.py
The output is committed; the same table always gives the same files.
"""
import json
import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(__file__))
from shapes import OUT, catmull, dots, f, highlight, offset, poly_path, scatter, shadow, smooth_path, svg  # noqa: E402
import ingredients  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ART = os.path.join(ROOT, "assets", "art", "cook")
DATA = os.path.join(ROOT, "assets", "SO", "DecorItem")


def write(folder, name, text):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "w", newline="\n") as fh:
        fh.write(text)


def main():
    pictures = {}
    ingredients.draw_all(pictures)
    os.makedirs(ART, exist_ok=True)
    for old in os.listdir(ART):
        if old.endswith(".svg") or old.endswith(".bites.json"):
            os.remove(os.path.join(ART, old))
    for name, text in sorted(pictures.items()):
        write(ART, name, text)
    os.makedirs(DATA, exist_ok=True)
    for old in os.listdir(DATA):
        if old.endswith(".json"):
            os.remove(os.path.join(DATA, old))
    for name, record in ingredients.catalogue():
        write(DATA, name + ".json", json.dumps(record, indent=2) + "\n")
    print(f"{len(pictures)} art files, {len(ingredients.catalogue())} ingredients")


if __name__ == "__main__":
    main()
