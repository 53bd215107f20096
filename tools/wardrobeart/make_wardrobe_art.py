#!/usr/bin/env python3
"""Draws the streaming rooms and tables the wardrobe sells (assets/art/rooms/*.svg) and the pet
list icons (assets/art/pet/pet_icon_*.svg), in the house style: flat shapes, one dark outline,
warm pastels, soft shadows. The first room and table of the wardrobe are the originals in
assets/art/bg.

Run from the repository root:  python3 tools/wardrobeart/make_wardrobe_art.py
The output is committed; the same tables always give the same files."""
import math
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = "#4a2f2a"

# name: wall, wall stripe, wainscot, floor, floor line, rug, curtain, motif
ROOMS = [
    ("room_mint", "#d9f5ea", "#c6eedd", "#fff6e8", "#d8b08a", "#bb8e66", "#ffd3e4", "#8fd8bd", "dots"),
    ("room_sky", "#dcecff", "#cde2fb", "#fffaf0", "#c9a17c", "#a98260", "#ffe9a6", "#8fb8f0", "stars"),
    ("room_peach", "#ffe6d2", "#ffd9bf", "#fff4ea", "#e0b48e", "#c4936a", "#c4e8fb", "#ffb08a", "hearts"),
    ("room_lilac", "#efe3ff", "#e4d4fb", "#fff8f0", "#cfa88a", "#b08a6c", "#d8f5c8", "#c9a7f5", "clouds"),
    ("room_lemon", "#fff5cc", "#fcedb0", "#fffaf0", "#d9a878", "#b9875a", "#ffd3e4", "#ffd86b", "checks"),
]

# name: top, grain, edge, edge shade, cloth, cloth stripe, legs
TABLES = [
    ("table_mint", "#cfeee0", "#b2dfca", "#8fcdb0", "#76b89a", "#ffffff", "#ff9ec4", "#8fcdb0"),
    ("table_walnut", "#c98f5e", "#b07a4e", "#9a6844", "#7d5436", "#fff3b0", "#ffd86b", "#7d5436"),
    ("table_sky", "#d6e8ff", "#bcd6f7", "#8fb8f0", "#7aa6e0", "#ffffff", "#8fb8f0", "#7aa6e0"),
    ("table_berry", "#ffc1d7", "#ffadc9", "#ff8ab0", "#ea6f98", "#fffaf0", "#ff7aa8", "#ea6f98"),
    ("table_lilac", "#e4d4fb", "#d2bdf5", "#b596ea", "#9b7ad8", "#fff6d6", "#c9a7f5", "#9b7ad8"),
]


def svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            "%s\n</svg>\n" % (w, h, w, h, "\n".join(body)))


def heart(cx, cy, s):
    return ("M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z" % (
        cx, cy + s * 0.9, cx - s * 1.4, cy, cx - s * 0.8, cy - s * 1.2, cx, cy - s * 0.5,
        cx + s * 0.8, cy - s * 1.2, cx + s * 1.4, cy, cx, cy + s * 0.9))


def star(cx, cy, r, k=0.45):
    pts = []
    for i in range(10):
        a = math.radians(-90 + i * 36)
        rr = r if i % 2 == 0 else r * k
        pts.append("%.1f %.1f" % (cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return "M" + " L".join(pts) + " Z"


def motif(kind, colour):
    out = []
    for row in range(7):
        for col in range(6):
            x = 90 + col * 180 + (90 if row % 2 else 0)
            y = 90 + row * 160
            if x > 1060:
                continue
            if kind == "dots":
                out.append('<circle cx="%d" cy="%d" r="16" fill="%s"/>' % (x, y, colour))
            elif kind == "stars":
                out.append('<path d="%s" fill="%s"/>' % (star(x, y, 24), colour))
            elif kind == "hearts":
                out.append('<path d="%s" fill="%s"/>' % (heart(x, y, 20), colour))
            elif kind == "clouds":
                out.append('<g fill="%s"><ellipse cx="%d" cy="%d" rx="36" ry="16"/>'
                           '<ellipse cx="%d" cy="%d" rx="22" ry="18"/></g>' % (
                               colour, x, y, x + 10, y - 10))
    if kind == "checks":
        for i in range(0, 1080, 120):
            out.append('<rect x="%d" y="0" width="60" height="1180" fill="%s" opacity="0.6"/>' % (
                i, colour))
        for j in range(0, 1180, 120):
            out.append('<rect x="0" y="%d" width="1080" height="60" fill="%s" opacity="0.6"/>' % (
                j, colour))
    return out


def room(look, index):
    name, wall, stripe, wains, floor, fline, rug, curtain, kind = look
    b = ['  <rect width="1080" height="1500" fill="%s"/>' % wall]
    b += ["  " + m for m in motif(kind, stripe)]
    # wainscot and skirting
    b += ['  <rect x="0" y="1180" width="1080" height="320" fill="%s"/>' % wains,
          '  <path d="M0 1180 L1080 1180" stroke="%s" stroke-width="7"/>' % OUT,
          '  <g fill="none" stroke="%s" stroke-width="8" opacity="0.5">' % fline]
    b += ['    <rect x="%d" y="1250" width="280" height="190" rx="24"/>' % x for x in (50, 400, 750)]
    b += ["  </g>",
          '  <rect x="0" y="1500" width="1080" height="420" fill="%s"/>' % floor]
    for y in (1580, 1670, 1760, 1850):
        b.append('  <path d="M0 %d L1080 %d" stroke="%s" stroke-width="5"/>' % (y, y, fline))
    b += ['  <rect x="0" y="1476" width="1080" height="36" fill="#fff7ec" stroke="%s" '
          'stroke-width="7"/>' % OUT,
          '  <ellipse cx="540" cy="1760" rx="470" ry="110" fill="%s" opacity="0.12"/>' % OUT,
          '  <ellipse cx="540" cy="1740" rx="460" ry="110" fill="%s" stroke="%s" '
          'stroke-width="7"/>' % (rug, OUT),
          '  <ellipse cx="540" cy="1740" rx="380" ry="82" fill="none" stroke="#ffffff" '
          'stroke-width="12" stroke-dasharray="30 22"/>']
    # the window: sky by day for even rooms, a starry night for odd ones
    night = index % 2 == 1
    sky = "#6f7fc8" if night else "#bfe6fb"
    b += ['  <rect x="120" y="330" width="420" height="500" rx="30" fill="#fff7ec" stroke="%s" '
          'stroke-width="7"/>' % OUT,
          '  <rect x="150" y="360" width="360" height="440" rx="16" fill="%s" stroke="%s" '
          'stroke-width="6"/>' % (sky, OUT)]
    if night:
        b.append('  <circle cx="420" cy="440" r="40" fill="#fff3b0"/>')
        b.append('  <circle cx="440" cy="428" r="36" fill="%s"/>' % sky)
        for x, y in ((210, 420), (300, 480), (240, 560), (450, 560), (360, 400)):
            b.append('  <path d="%s" fill="#fff3b0"/>' % star(x, y, 12))
    else:
        b.append('  <circle cx="440" cy="420" r="34" fill="#ffe9a3"/>')
        b.append('  <g fill="#ffffff"><ellipse cx="250" cy="460" rx="60" ry="26"/>'
                 '<ellipse cx="290" cy="440" rx="44" ry="30"/></g>')
    b.append('  <path d="M150 650 C220 610 300 650 360 620 C420 590 470 630 510 610 L510 800 '
             'L150 800 Z" fill="%s"/>' % ("#5d6fa8" if night else "#a6dcc6"))
    b += ['  <path d="M330 360 L330 800 M150 580 L510 580" stroke="#fff7ec" stroke-width="16"/>',
          '  <rect x="100" y="820" width="460" height="34" rx="12" fill="#fff7ec" stroke="%s" '
          'stroke-width="7"/>' % OUT]
    for s in (0, 1):
        x0 = 80 if s == 0 else 580
        d = ("M%d 300 C%d 320 %d 320 %d 300 C%d 440 %d 700 %d 880 C%d 900 %d 900 %d 880 "
             "C%d 700 %d 440 %d 300 Z" % ((x0, x0 + 70, x0 + 90, x0 + 90, x0 + 110, x0 + 70,
                                           x0 + 110, x0 + 70, x0 + 20, x0 - 10, x0 + 10, x0 - 20,
                                           x0) if s == 0 else
                                          (x0, x0 - 70, x0 - 90, x0 - 90, x0 - 110, x0 - 70,
                                           x0 - 110, x0 - 70, x0 - 20, x0 + 10, x0 - 10, x0 + 20,
                                           x0)))
        b.append('  <path d="%s" fill="%s" stroke="%s" stroke-width="7" '
                 'stroke-linejoin="round"/>' % (d, curtain, OUT))
    b.append('  <rect x="50" y="282" width="560" height="26" rx="13" fill="#c98f5e" stroke="%s" '
             'stroke-width="7"/>' % OUT)
    # a frame and two shelves on the right wall, different things on each
    b += ['  <rect x="660" y="380" width="240" height="200" rx="18" fill="#fff7ec" stroke="%s" '
          'stroke-width="7"/>' % OUT,
          '  <rect x="684" y="404" width="192" height="152" rx="10" fill="%s"/>' % stripe]
    pic = [heart(780, 480, 34), star(780, 482, 52), heart(780, 480, 34), star(780, 482, 52),
           heart(780, 480, 34)][index]
    b.append('  <path d="%s" fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % (
        pic, curtain, OUT))
    b += ['  <g stroke="%s" stroke-width="7" stroke-linejoin="round">' % OUT,
          '    <rect x="640" y="760" width="380" height="28" rx="10" fill="#c98f5e"/>',
          '    <rect x="640" y="1010" width="380" height="28" rx="10" fill="#c98f5e"/>']
    books = ["#8fd0f5", "#ffd86b", "#ff9ec4", "#8fdc8a", "#c9a7f5"]
    for k in range(3):
        c = books[(index + k) % len(books)]
        b.append('    <rect x="%d" y="%d" width="40" height="%d" rx="6" fill="%s"/>' % (
            680 + k * 46, 760 - (100 + (k * 17 + index * 11) % 30),
            100 + (k * 17 + index * 11) % 30, c))
    # a potted plant on the upper shelf and a jar of sweets on the lower one
    b += ['    <path d="M880 700 L940 700 L932 760 L888 760 Z" fill="%s"/>' % curtain,
          '    <path d="M910 700 C890 660 870 650 862 620 C892 630 906 660 910 700 Z" '
          'fill="#8fdc8a"/>',
          '    <path d="M910 700 C912 650 920 620 940 600 C946 640 930 670 910 700 Z" '
          'fill="#8fdc8a"/>',
          '    <rect x="700" y="900" width="120" height="110" rx="26" fill="#eaf6ff" '
          'opacity="0.9"/>',
          '    <rect x="712" y="884" width="96" height="26" rx="8" fill="%s"/>' % curtain,
          "  </g>"]
    for k, (x, y) in enumerate([(730, 960), (770, 980), (790, 944), (748, 990)]):
        b.append('  <circle cx="%d" cy="%d" r="14" fill="%s" stroke="%s" stroke-width="4"/>' % (
            x, y, books[(k + index) % len(books)], OUT))
    # fairy lights along the top
    b.append('  <path d="M40 120 C300 190 780 190 1040 120" fill="none" stroke="%s" '
             'stroke-width="5"/>' % OUT)
    for k in range(9):
        t = (k + 0.5) / 9
        x = 40 + 1000 * t
        y = 120 + 70 * 4 * t * (1 - t) * 1.0 + 6
        b.append('  <ellipse cx="%.0f" cy="%.0f" rx="12" ry="17" fill="%s" stroke="%s" '
                 'stroke-width="4"/>' % (x, y + 14, books[(k + index) % len(books)], OUT))
    b.append('  <rect x="0" y="0" width="1080" height="1920" fill="none"/>')
    return svg(1080, 1920, b)


def table(look, index):
    name, top, grain, edge, edge_shade, cloth, cloth_stripe, legs = look
    b = ['  <rect x="-10" y="20" width="1100" height="430" rx="24" fill="%s" stroke="%s" '
         'stroke-width="7"/>' % (top, OUT)]
    for x in range(90, 1080, 180):
        b.append('  <path d="M%d 60 C%d 160 %d 280 %d 400" fill="none" stroke="%s" '
                 'stroke-width="6" stroke-linecap="round"/>' % (x, x + 40, x - 30, x + 20, grain))
    b += ['  <path d="M40 50 L1040 50" stroke="#ffffff" stroke-width="10" stroke-linecap="round" '
          'opacity="0.5"/>',
          '  <rect x="-10" y="440" width="1100" height="90" rx="16" fill="%s" stroke="%s" '
          'stroke-width="7"/>' % (edge, OUT),
          '  <rect x="-10" y="500" width="1100" height="30" fill="%s"/>' % edge_shade,
          '  <rect x="-10" y="440" width="1100" height="90" rx="16" fill="none" stroke="%s" '
          'stroke-width="7"/>' % OUT]
    # the runner in the middle: a different pattern per table
    runner = ("M300 20 L780 20 L800 560 C800 580 780 590 760 580 L700 560 L640 590 L580 560 "
              "L520 590 L460 560 L400 590 L340 560 L300 580 C280 590 260 580 280 560 Z")
    b.append('  <path d="%s" fill="%s" stroke="%s" stroke-width="7" stroke-linejoin="round"/>' % (
        runner, cloth, OUT))
    b.append('  <clipPath id="runner"><path d="%s"/></clipPath>' % runner)
    b.append('  <g clip-path="url(#runner)">')
    if index % 3 == 0:
        for y in (80, 220, 360, 500):
            b.append('    <path d="M260 %d L820 %d" stroke="%s" stroke-width="26"/>' % (
                y, y, cloth_stripe))
    elif index % 3 == 1:
        for row, y in enumerate(range(70, 580, 90)):
            for x in range(330 + (45 if row % 2 else 0), 790, 90):
                b.append('    <circle cx="%d" cy="%d" r="14" fill="%s"/>' % (x, y, cloth_stripe))
    else:
        for row, y in enumerate(range(90, 580, 120)):
            for x in range(350 + (60 if row % 2 else 0), 790, 120):
                b.append('    <path d="%s" fill="%s"/>' % (heart(x, y, 22), cloth_stripe))
    b.append("  </g>")
    b += ['  <rect x="0" y="530" width="1080" height="110" fill="%s" opacity="0.35"/>' % legs,
          '  <rect x="60" y="530" width="60" height="110" fill="%s" stroke="%s" '
          'stroke-width="7"/>' % (legs, OUT),
          '  <rect x="960" y="530" width="60" height="110" fill="%s" stroke="%s" '
          'stroke-width="7"/>' % (legs, OUT)]
    return svg(1080, 640, b)


# ---- pet icons: a round-faced head each, in a 300 x 300 frame ----

PETS = {
    "cat": ("#ffd8a8", "#f5b97a", "ears_cat"),
    "dog": ("#e8c49a", "#b9875a", "ears_dog"),
    "bunny": ("#fff5f7", "#ffc1d7", "ears_bunny"),
    "hamster": ("#ffe2b8", "#fff6e8", "ears_round"),
}


def pet_icon(kind):
    fur, accent, ears = PETS[kind]
    b = ['  <ellipse cx="150" cy="262" rx="100" ry="18" fill="%s" opacity="0.12"/>' % OUT]
    if ears == "ears_cat":
        for s in (-1, 1):
            b.append('  <path d="M%d 110 L%d 30 L%d 90 Z" fill="%s" stroke="%s" stroke-width="7" '
                     'stroke-linejoin="round"/>' % (150 + s * 100, 150 + s * 88, 150 + s * 40,
                                                    fur, OUT))
            b.append('  <path d="M%d 100 L%d 52 L%d 92 Z" fill="#ff9ec4"/>' % (
                150 + s * 88, 150 + s * 82, 150 + s * 54))
    elif ears == "ears_bunny":
        for s in (-1, 1):
            b.append('  <ellipse cx="%d" cy="70" rx="28" ry="58" fill="%s" stroke="%s" '
                     'stroke-width="7" transform="rotate(%d %d 70)"/>' % (
                         150 + s * 48, fur, OUT, s * 10, 150 + s * 48))
            b.append('  <ellipse cx="%d" cy="66" rx="12" ry="40" fill="%s" '
                     'transform="rotate(%d %d 66)"/>' % (150 + s * 48, accent, s * 10,
                                                         150 + s * 48))
    elif ears == "ears_round":
        for s in (-1, 1):
            b.append('  <circle cx="%d" cy="82" r="32" fill="%s" stroke="%s" stroke-width="7"/>'
                     % (150 + s * 82, "#f5b97a", OUT))
            b.append('  <circle cx="%d" cy="84" r="16" fill="#ff9ec4"/>' % (150 + s * 82))
    face = '  <ellipse cx="150" cy="160" rx="112" ry="100" fill="%s" stroke="%s" stroke-width="7"/>'
    if ears == "ears_round":
        b.append('  <ellipse cx="150" cy="160" rx="112" ry="100" fill="#f5b97a" stroke="%s" '
                 'stroke-width="7"/>' % OUT)
        b.append('  <ellipse cx="150" cy="186" rx="88" ry="68" fill="%s"/>' % accent)
    else:
        b.append(face % (fur, OUT))
    if ears == "ears_dog":
        for s in (-1, 1):
            b.append('  <path d="M%d 80 C%d 70 %d 130 %d 190 C%d 200 %d 190 %d 170 Z" fill="%s" '
                     'stroke="%s" stroke-width="7" stroke-linejoin="round"/>' % (
                         150 + s * 70, 150 + s * 130, 150 + s * 140, 150 + s * 122,
                         150 + s * 108, 150 + s * 96, 150 + s * 96, accent, OUT))
        b.append('  <ellipse cx="150" cy="196" rx="56" ry="40" fill="#fff6e8"/>')
    for s in (-1, 1):
        b.append('  <ellipse cx="%d" cy="150" rx="14" ry="18" fill="%s"/>' % (150 + s * 44, OUT))
        b.append('  <circle cx="%d" cy="143" r="5" fill="#ffffff"/>' % (150 + s * 44 + 4))
        b.append('  <ellipse cx="%d" cy="190" rx="20" ry="11" fill="#ff9eb0" opacity="0.7"/>' % (
            150 + s * 76))
    b.append('  <ellipse cx="150" cy="180" rx="12" ry="8" fill="%s"/>' % (
        "#ff7aa8" if kind in ("cat", "bunny", "hamster") else OUT))
    b.append('  <path d="M130 196 C138 208 148 206 150 194 C152 206 162 208 170 196" fill="none" '
             'stroke="%s" stroke-width="6" stroke-linecap="round"/>' % OUT)
    if kind == "cat":
        for s in (-1, 1):
            for dy in (-8, 8):
                b.append('  <path d="M%d %d L%d %d" stroke="%s" stroke-width="4" '
                         'stroke-linecap="round"/>' % (150 + s * 70, 184 + dy, 150 + s * 110,
                                                       180 + dy * 2, OUT))
    if kind == "bunny":
        b.append('  <path d="M140 204 L140 220 L160 220 L160 204" fill="#ffffff" stroke="%s" '
                 'stroke-width="4"/>' % OUT)
    b.append('  <path d="M86 100 C110 76 140 68 168 70" fill="none" stroke="#ffffff" '
             'stroke-width="9" stroke-linecap="round" opacity="0.6"/>')
    return svg(300, 300, b)


def outputs():
    files = {}
    for i, look in enumerate(ROOMS):
        files[os.path.join("assets", "art", "rooms", look[0] + ".svg")] = room(look, i)
    for i, look in enumerate(TABLES):
        files[os.path.join("assets", "art", "rooms", look[0] + ".svg")] = table(look, i)
    for kind in PETS:
        files[os.path.join("assets", "art", "pet", "pet_icon_%s.svg" % kind)] = pet_icon(kind)
    return files


def main():
    for rel, text in sorted(outputs().items()):
        full = os.path.join(ROOT, rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8", newline="\n") as fh:
            fh.write(text)
    print("wardrobe art: %d pictures" % len(outputs()))


if __name__ == "__main__":
    main()
