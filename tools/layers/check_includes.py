#!/usr/bin/env python3
"""Checks that every #include of the game's own headers runs downward.

The layers, lowest first:   engine -> core, services -> shell -> ui -> live -> modes, meta -> app
A file may include its own layer and any layer below it; meta and the modes never include one
another. Inside modes/, a mode's folder (modes/<mode>/...) includes only itself and
modes/common/; modes/common/ includes no mode. Tools, benchmarks and fuzz targets sit outside
the layers and may include anything; nothing in the layers includes them.

Usage: check_includes.py [SOURCE_DIR]   prints each include that runs the wrong way, exits 1 if any.
"""
import os
import re
import sys

# Layer rank: a file may include a layer of equal or lower rank (see SIBLINGS for the exception).
RANK = {"engine": 0, "core": 1, "services": 1, "shell": 2, "ui": 3, "live": 4, "modes": 5,
        "meta": 5, "app": 6}
# Layers of one rank that must not include each other.
SIBLINGS = {("core", "services"), ("services", "core"), ("modes", "meta"), ("meta", "modes")}
OUTSIDE = ("tools", "bench", "fuzz", "scenarios", "build", "assets", "cmake", ".git")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(path):
    top = path.split("/", 1)[0]
    return top if top in RANK else None


def mode_of(path):
    """'cooking' for modes/cooking/..., 'common' for modes/common/..., None elsewhere."""
    parts = path.split("/")
    return parts[1] if len(parts) > 2 and parts[0] == "modes" else None


def problem(src, target):
    """Why src may not include target, or None."""
    if target.split("/", 1)[0] in OUTSIDE:
        return "the layers never include tools, benchmarks or fuzz targets"
    a, b = layer_of(src), layer_of(target)
    if a is None or b is None:
        return None  # a system or third-party header, or a file outside the layers
    if (a, b) in SIBLINGS:
        return f"{a} and {b} never include one another"
    if RANK[b] > RANK[a]:
        return f"{a} may not include the higher layer {b}"
    if a == "modes" and b == "modes":
        ma, mb = mode_of(src), mode_of(target)
        if mb is not None and mb not in ("common", ma):
            return f"the {ma} mode reaches the {mb} mode (go through UIManager)"
    return None


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(__file__), "..", ".."))
    bad = 0
    checked = 0
    for top in RANK:
        for dirpath, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                full = os.path.join(dirpath, name)
                src = os.path.relpath(full, root).replace(os.sep, "/")
                with open(full, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        checked += 1
                        why = problem(src, m.group(1))
                        if why:
                            bad += 1
                            print(f"{src}:{number}: includes {m.group(1)}: {why}")
    if bad:
        print(f"check_includes: {bad} includes run the wrong way")
        return 1
    print(f"check_includes: {checked} includes, all downward")
    return 0


if __name__ == "__main__":
    sys.exit(main())
