#!/usr/bin/env python3
"""Draws the little faces of the stream's viewers (assets/art/viewers/viewer_face_<n>.svg), the
avatars beside their chat lines.

    python3 tools/viewerart/make_viewer_art.py [--check]

Each face is a round badge in a pastel colour with a head and shoulders inside: one dark outline
colour, flat fills, a soft shade under the chin and a white shine, like the rest of the game.
The faces differ in hair, eyes, mouth and a prop (glasses, cap, ears) so a column of comments
reads as different people. The output is committed; --check writes nothing and fails when a
committed file differs."""
import argparse
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import sync_files  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
INK = "#4a2f2a"
SIZE = 128
CX, CY = 64, 64
HEAD_Y = 60
HEAD_R = 27


def stroke(width=5):
    return (f'stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" '
            'stroke-linecap="round"')


# Each face: badge colour, skin, shirt, hair colour, hair style, eyes, mouth, extra.
FACES = [
    ("#ffd6e0", "#ffe0c2", "#8fd3c1", "#7a4a36", "bob", "dots", "smile", None),
    ("#cde9ff", "#f7cfa8", "#ff9eb0", "#ff8fb1", "buns", "happy", "open", None),
    ("#fff0b3", "#ffe3c9", "#96b8f0", "#3e2b26", "spiky", "dots", "grin", "glasses"),
    ("#d8f5e3", "#e8b98f", "#ffcf6e", "#2f2220", "short", "wink", "smile", "cap"),
    ("#e7dcff", "#ffe6cf", "#c3b1e8", "#b9a3e6", "hood", "dots", "cat", "catears"),
    ("#ffe0c7", "#ffdcbc", "#7fd3b8", "#e0874a", "long", "happy", "smile", None),
    ("#d9f0ff", "#f3c49c", "#f59ab0", "#5b3a2e", "curly", "dots", "open", None),
    ("#ffdcef", "#ffe8d6", "#ffe08a", "#f4f0ea", "bald", "happy", "o", "bunny"),
]


def hair_back(style, c):
    """Hair that sits behind the head (long locks, buns, curls, ears)."""
    s = stroke()
    if style == "long":
        return (f'<path d="M34 62 C30 30 98 30 94 62 L96 92 C88 98 40 98 32 92 Z" '
                f'fill="{c}" {s}/>')
    if style == "buns":
        return (f'<circle cx="38" cy="36" r="13" fill="{c}" {s}/>'
                f'<circle cx="90" cy="36" r="13" fill="{c}" {s}/>')
    if style == "curly":
        bumps = [(38, 42), (46, 30), (60, 24), (74, 26), (86, 34), (92, 48), (36, 56), (92, 62)]
        return "".join(f'<circle cx="{x}" cy="{y}" r="12" fill="{c}" {s}/>' for x, y in bumps)
    if style == "hood":
        return (f'<path d="M28 70 C26 34 44 22 64 22 C84 22 102 34 100 70 C100 92 28 92 28 70 Z" '
                f'fill="{c}" {s}/>')
    return ""


def hair_front(style, c):
    """Hair over the forehead."""
    s = stroke()
    if style == "bob":
        return (f'<path d="M34 66 C30 36 46 28 64 28 C82 28 98 36 94 66 C94 74 88 76 86 70 '
                f'C86 60 84 54 80 50 C70 56 54 56 46 48 C42 54 42 62 42 70 C40 76 34 74 34 66 Z" '
                f'fill="{c}" {s}/>')
    if style in ("buns", "long"):
        return (f'<path d="M36 58 C36 38 48 30 64 30 C80 30 92 38 92 58 C84 50 76 46 66 48 '
                f'C56 50 46 50 36 58 Z" fill="{c}" {s}/>')
    if style == "spiky":
        return (f'<path d="M36 58 L34 40 L44 44 L46 30 L56 38 L62 26 L70 37 L80 28 L82 42 L94 40 '
                f'L92 58 C82 48 48 48 36 58 Z" fill="{c}" {s}/>')
    if style == "short":
        return (f'<path d="M37 56 C37 40 48 33 64 33 C80 33 91 40 91 56 C80 50 48 50 37 56 Z" '
                f'fill="{c}" {s}/>')
    if style == "curly":
        return (f'<path d="M40 54 C42 44 50 40 58 44 C62 38 70 38 74 44 C80 40 88 44 88 54 '
                f'C78 50 50 50 40 54 Z" fill="{c}" {s}/>')
    if style == "hood":
        return (f'<path d="M40 52 C44 40 54 36 64 36 C74 36 84 40 88 52" fill="none" '
                f'{stroke(4)} opacity="0.5"/>')
    return ""


def eyes(kind):
    s = stroke(4)
    if kind == "happy":
        return (f'<path d="M46 62 C49 56 55 56 58 62" fill="none" {s}/>'
                f'<path d="M70 62 C73 56 79 56 82 62" fill="none" {s}/>')
    left = (f'<ellipse cx="52" cy="61" rx="4.5" ry="5.5" fill="{INK}"/>'
            '<circle cx="53.5" cy="59" r="1.6" fill="#ffffff"/>')
    right = (f'<ellipse cx="76" cy="61" rx="4.5" ry="5.5" fill="{INK}"/>'
             '<circle cx="77.5" cy="59" r="1.6" fill="#ffffff"/>')
    if kind == "wink":
        right = f'<path d="M70 62 C73 57 79 57 82 62" fill="none" {s}/>'
    return left + right


def mouth(kind):
    s = stroke(4)
    if kind == "open":
        return (f'<path d="M56 72 C56 84 72 84 72 72 Z" fill="#c9455e" {s}/>'
                '<path d="M59 79 C62 76 66 76 69 79" fill="#ff9eb0"/>')
    if kind == "grin":
        return f'<path d="M54 72 C58 80 70 80 74 72 Z" fill="#ffffff" {s}/>'
    if kind == "cat":
        return f'<path d="M56 72 C58 76 62 76 64 72 C66 76 70 76 72 72" fill="none" {s}/>'
    if kind == "o":
        return f'<ellipse cx="64" cy="75" rx="4" ry="5" fill="#c9455e" {s}/>'
    return f'<path d="M56 72 C60 78 68 78 72 72" fill="none" {s}/>'


def extra(kind, hair):
    s = stroke()
    if kind == "glasses":
        return (f'<circle cx="52" cy="61" r="9" fill="#ffffff" fill-opacity="0.35" {stroke(4)}/>'
                f'<circle cx="76" cy="61" r="9" fill="#ffffff" fill-opacity="0.35" {stroke(4)}/>'
                f'<path d="M61 60 L67 60" fill="none" {stroke(4)}/>')
    if kind == "cap":
        return (f'<path d="M36 48 C36 30 48 23 64 23 C80 23 92 30 92 48 Z" fill="#ff7a9a" {s}/>'
                f'<path d="M62 46 L104 44 C105 50 99 53 90 53 L62 51 Z" fill="#ff7a9a" {s}/>'
                '<circle cx="64" cy="25" r="3" fill="#ffffff"/>')
    if kind == "catears":
        return (f'<path d="M34 42 L36 16 L54 30 Z" fill="{hair}" {s}/>'
                f'<path d="M94 42 L92 16 L74 30 Z" fill="{hair}" {s}/>'
                '<path d="M39 34 L40 24 L47 30 Z" fill="#ffb3c6"/>'
                '<path d="M89 34 L88 24 L81 30 Z" fill="#ffb3c6"/>')
    if kind == "bunny":
        return (f'<ellipse cx="50" cy="20" rx="8" ry="20" fill="#ffffff" {s}/>'
                f'<ellipse cx="78" cy="20" rx="8" ry="20" fill="#ffffff" {s}/>'
                '<ellipse cx="50" cy="22" rx="3.5" ry="13" fill="#ffb3c6"/>'
                '<ellipse cx="78" cy="22" rx="3.5" ry="13" fill="#ffb3c6"/>'
                f'<path d="M40 40 C52 32 76 32 88 40" fill="none" stroke="#ff7a9a" '
                'stroke-width="6" stroke-linecap="round"/>')
    return ""


def face_svg(face):
    badge, skin, shirt, hair, style, eye, mouth_kind, prop = face
    s = stroke()
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
        f'viewBox="0 0 {SIZE} {SIZE}">',
        '<defs><clipPath id="badge"><circle cx="64" cy="64" r="57"/></clipPath></defs>',
        f'<circle cx="64" cy="64" r="58" fill="{badge}"/>',
        '<g clip-path="url(#badge)">',
        hair_back(style, hair),
        # Shoulders and a soft shade under the chin.
        f'<ellipse cx="64" cy="128" rx="44" ry="34" fill="{shirt}" {s}/>',
        f'<ellipse cx="64" cy="96" rx="16" ry="4" fill="{INK}" opacity="0.15"/>',
        f'<circle cx="{CX}" cy="{HEAD_Y}" r="{HEAD_R}" fill="{skin}" {s}/>',
        '<ellipse cx="43" cy="70" rx="6" ry="3.5" fill="#ff9eb0" opacity="0.8"/>',
        '<ellipse cx="85" cy="70" rx="6" ry="3.5" fill="#ff9eb0" opacity="0.8"/>',
        eyes(eye),
        mouth(mouth_kind),
        hair_front(style, hair),
        extra(prop, hair) if prop else "",
        '</g>',
        f'<circle cx="64" cy="64" r="58" fill="none" stroke="{INK}" stroke-width="6"/>',
        '<path d="M20 50 C22 40 27 32 34 25" fill="none" stroke="#ffffff" stroke-width="5" '
        'stroke-linecap="round" opacity="0.6"/>',
        '</svg>',
    ]
    return "\n".join(p for p in parts if p) + "\n"


def outputs(root):
    folder = os.path.join(root, "assets", "art", "viewers")
    return {os.path.join(folder, f"viewer_face_{i}.svg"): face_svg(face)
            for i, face in enumerate(FACES)}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", default=ROOT)
    ap.add_argument("--check", action="store_true")
    args = ap.parse_args()
    root = os.path.abspath(args.root)
    files = outputs(root)
    folders = [os.path.join(root, "assets", "art", "viewers")]
    return sync_files.sync(root, files, folders, "viewerart",
                           "tools/viewerart/make_viewer_art.py", args.check)


if __name__ == "__main__":
    sys.exit(main())
