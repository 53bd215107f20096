"""The canteen's scenery and props: the hall, the door, the serving counter, the lunch tray, the
drinks (a boxed milk and juice cups), the drink basket, the unlock gift and the sun-ray glow."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "cookart"))
from shapes import OUT, f, shadow, svg  # noqa: E402

TRAY = (960, 680)
# Compartment centres in the tray picture (y down): three small ones on top, two big below.
WELLS = [(170, 190, 250, 210), (480, 190, 250, 210), (790, 190, 250, 210),
         (260, 470, 400, 250), (700, 470, 400, 250)]


def tray():
    w, h = TRAY
    body = f'  <rect x="14" y="30" width="{w - 28}" height="{h - 34}" rx="60" fill="{OUT}" opacity="0.16"/>\n'
    body += f'  <rect x="10" y="10" width="{w - 20}" height="{h - 30}" rx="60" fill="#9ad9c4" stroke="{OUT}" stroke-width="8"/>\n'
    body += f'  <rect x="34" y="30" width="{w - 68}" height="{h - 74}" rx="46" fill="#b4e6d4"/>\n'
    for cx, cy, ww, hh in WELLS:
        body += (f'  <rect x="{f(cx - ww / 2)}" y="{f(cy - hh / 2)}" width="{ww}" height="{hh}" rx="40" '
                 f'fill="#e8f7f0" stroke="{OUT}" stroke-width="6"/>\n'
                 f'  <path d="M{f(cx - ww / 2 + 18)} {f(cy - hh / 2 + 30)} C{f(cx - ww / 2 + 18)} {f(cy - hh / 2 + 14)} '
                 f'{f(cx - ww / 2 + 34)} {f(cy - hh / 2 + 8)} {f(cx - ww / 2 + 60)} {f(cy - hh / 2 + 8)}" fill="none" '
                 f'stroke="#7cc8b0" stroke-width="8" stroke-linecap="round"/>\n')
    body += f'  <path d="M70 40 L300 40" stroke="#ffffff" stroke-width="10" stroke-linecap="round" opacity="0.55"/>\n'
    return svg(w, h, body)


def highlight(kind, size, colour):
    w, h = size
    return svg(w, h, f'  <rect x="8" y="8" width="{w - 16}" height="{h - 16}" rx="40" fill="{colour}" opacity="0.35" '
                     f'stroke="{colour}" stroke-width="12" stroke-dasharray="26 14" stroke-linecap="round"/>\n')


def hall():
    w, h = 1080, 1920
    body = f'  <rect width="{w}" height="{h}" fill="#fff1d6"/>\n'
    body += f'  <rect y="0" width="{w}" height="210" fill="#ffe0a8"/>\n'
    for i in range(6):
        body += f'  <rect x="{40 + i * 180}" y="230" width="140" height="300" rx="20" fill="#bfe6f7" stroke="{OUT}" stroke-width="7"/>\n'
        body += f'  <path d="M{110 + i * 180} 230 L{110 + i * 180} 530 M{40 + i * 180} 380 L{180 + i * 180} 380" stroke="{OUT}" stroke-width="6"/>\n'
        body += f'  <path d="M{60 + i * 180} 260 L{90 + i * 180} 260" stroke="#ffffff" stroke-width="9" stroke-linecap="round" opacity="0.7"/>\n'
    # the menu board
    body += f'  <rect x="300" y="580" width="480" height="260" rx="24" fill="#6f9e7e" stroke="{OUT}" stroke-width="8"/>\n'
    body += f'  <rect x="324" y="604" width="432" height="212" rx="14" fill="#7fb08f"/>\n'
    for i, wd in enumerate((300, 220, 260)):
        body += f'  <path d="M360 {660 + i * 56} L{360 + wd} {660 + i * 56}" stroke="#fffaf0" stroke-width="12" stroke-linecap="round" opacity="0.85"/>\n'
    body += f'  <circle cx="700" cy="660" r="26" fill="#ffd27a" stroke="{OUT}" stroke-width="5"/>\n'
    # floor tiles
    body += f'  <rect y="1180" width="{w}" height="{h - 1180}" fill="#f6d6b8"/>\n'
    for i in range(12):
        body += f'  <path d="M{-200 + i * 140} 1920 L{240 + i * 90} 1180" stroke="#ecc6a2" stroke-width="6"/>\n'
    for j in range(5):
        y = 1240 + j * 140 + j * j * 12
        body += f'  <path d="M0 {y} L{w} {y}" stroke="#ecc6a2" stroke-width="6"/>\n'
    # long tables at the back
    for x in (60, 600):
        body += f'  <rect x="{x}" y="980" width="420" height="40" rx="16" fill="#ffb38a" stroke="{OUT}" stroke-width="7"/>\n'
        body += f'  <rect x="{x + 30}" y="1020" width="26" height="140" fill="#e89a72" stroke="{OUT}" stroke-width="6"/>\n'
        body += f'  <rect x="{x + 364}" y="1020" width="26" height="140" fill="#e89a72" stroke="{OUT}" stroke-width="6"/>\n'
        body += f'  <rect x="{x + 40}" y="1090" width="340" height="26" rx="12" fill="#ffd0a8" stroke="{OUT}" stroke-width="6"/>\n'
    # bunting
    d = " ".join(f"L{40 + i * 100} {120 + (30 if i % 2 else 0)}" for i in range(11))
    body += f'  <path d="M-10 110 {d} L1090 110" fill="none" stroke="{OUT}" stroke-width="5"/>\n'
    cols = ["#f59ab0", "#ffd27a", "#8fe0c5", "#96cfff"]
    for i in range(10):
        x = 90 + i * 100
        y = 140 if i % 2 == 0 else 150
        body += f'  <path d="M{x - 26} {y - 14} L{x + 26} {y - 14} L{x} {y + 36} Z" fill="{cols[i % 4]}" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>\n'
    return svg(w, h, body)


def counter():
    w, h = 1080, 520
    body = f'  <rect x="0" y="60" width="{w}" height="{h - 60}" fill="#ffc59e"/>\n'
    body += f'  <rect x="-10" y="20" width="{w + 20}" height="80" rx="24" fill="#ff9f8a" stroke="{OUT}" stroke-width="8"/>\n'
    body += f'  <path d="M30 44 L420 44" stroke="#ffffff" stroke-width="10" stroke-linecap="round" opacity="0.55"/>\n'
    for i in range(6):
        body += f'  <rect x="{30 + i * 180}" y="140" width="150" height="{h - 180}" rx="22" fill="#ffd8bc" stroke="{OUT}" stroke-width="6"/>\n'
    return svg(w, h, body)


def door():
    w, h = 1080, 1920
    body = f'  <rect width="{w}" height="{h}" fill="#ffe6c4"/>\n'
    body += f'  <rect x="60" y="200" width="{w - 120}" height="{h - 260}" rx="40" fill="#d9925f" stroke="{OUT}" stroke-width="10"/>\n'
    body += f'  <rect x="110" y="250" width="{w - 220}" height="{h - 360}" rx="26" fill="#e8a874" stroke="{OUT}" stroke-width="7"/>\n'
    body += f'  <rect x="190" y="340" width="700" height="520" rx="30" fill="#bfe6f7" stroke="{OUT}" stroke-width="8"/>\n'
    body += f'  <path d="M540 340 L540 860 M190 600 L890 600" stroke="{OUT}" stroke-width="7"/>\n'
    body += f'  <path d="M230 380 L330 380 M230 420 L290 420" stroke="#ffffff" stroke-width="12" stroke-linecap="round" opacity="0.7"/>\n'
    for y in (1000, 1250, 1500):
        body += f'  <rect x="190" y="{y}" width="700" height="190" rx="22" fill="#dd9a66" stroke="{OUT}" stroke-width="6"/>\n'
    body += f'  <rect x="860" y="1080" width="60" height="200" rx="26" fill="#ffd27a" stroke="{OUT}" stroke-width="7"/>\n'
    body += f'  <circle cx="890" cy="1180" r="12" fill="{OUT}"/>\n'
    # the sign over the door
    body += f'  <rect x="240" y="40" width="600" height="150" rx="40" fill="#f59ab0" stroke="{OUT}" stroke-width="9"/>\n'
    body += f'  <rect x="262" y="60" width="556" height="110" rx="30" fill="#ffb8c8"/>\n'
    # a bowl with steam on the sign
    body += f'  <path d="M300 110 C300 150 330 166 360 166 C390 166 420 150 420 110 Z" fill="#fffaf0" stroke="{OUT}" stroke-width="6"/>\n'
    body += f'  <path d="M336 96 C326 84 346 76 336 64 M384 96 C374 84 394 76 384 64" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>\n'
    return svg(w, h, body)


def milk(level, colour, label, closed):
    """A carton: `level` 0..1 of milk shown through the open top; closed: the sealed box."""
    w, h = 150, 240
    body = shadow(75, 230, 56, 8)
    body += f'  <path d="M22 80 L128 80 L128 216 C128 224 122 228 114 228 L36 228 C28 228 22 224 22 216 Z" fill="#fffaf0" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>\n'
    body += f'  <rect x="22" y="130" width="106" height="60" fill="{colour}"/>\n'
    body += f'  <path d="M22 130 L128 130 M22 190 L128 190" stroke="{OUT}" stroke-width="4"/>\n'
    body += f'  <circle cx="75" cy="160" r="18" fill="#ffffff" stroke="{OUT}" stroke-width="4"/>\n'
    body += f'  <path d="M67 160 C70 150 80 150 83 160" fill="none" stroke="{label}" stroke-width="5" stroke-linecap="round"/>\n'
    if closed:
        body += f'  <path d="M22 80 L48 30 L102 30 L128 80 Z" fill="#f3eee8" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>\n'
        body += f'  <rect x="44" y="14" width="62" height="20" rx="6" fill="{colour}" stroke="{OUT}" stroke-width="5"/>\n'
    else:
        body += f'  <path d="M22 80 L30 40 L120 40 L128 80 Z" fill="#f3eee8" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>\n'
        top = 78 - 30 * level
        if level > 0:
            body += f'  <ellipse cx="75" cy="{f(max(48, top))}" rx="{f(36 + 6 * level)}" ry="9" fill="{colour if label == "#ff8fb0" else "#ffffff"}" stroke="{OUT}" stroke-width="4"/>\n'
        body += f'  <path d="M96 70 L112 -6" stroke="{OUT}" stroke-width="14" stroke-linecap="round"/><path d="M96 70 L112 -6" stroke="#96cfff" stroke-width="7" stroke-linecap="round"/>\n'
    body += f'  <path d="M34 96 L34 206" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.7"/>\n'
    return svg(w, h, body).replace('viewBox="0 0 150 240"', 'viewBox="0 -14 150 254"').replace(
        'height="240"', 'height="254"', 1)


def juice(level, colour, shade):
    w, h = 150, 240
    body = shadow(75, 230, 52, 8)
    cup = "M24 60 L126 60 L114 222 C113 228 108 230 102 230 L48 230 C42 230 37 228 36 222 Z"
    body += f'  <path d="{cup}" fill="#eaf7ff" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>\n'
    if level > 0:
        top = 226 - 160 * level
        x0 = 24 + 12 * (top - 60) / 170
        body += (f'  <path d="M{f(x0 + 3)} {f(top)} L{f(126 - (x0 - 24) - 3)} {f(top)} L112 220 C111 225 107 226 102 226 '
                 f'L48 226 C43 226 39 225 38 220 Z" fill="{colour}"/>\n'
                 f'  <ellipse cx="75" cy="{f(top)}" rx="{f(50 - (x0 - 24))}" ry="7" fill="{shade}"/>\n')
    body += f'  <path d="{cup}" fill="none" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>\n'
    body += f'  <path d="M92 64 L116 -4" stroke="{OUT}" stroke-width="14" stroke-linecap="round"/><path d="M92 64 L116 -4" stroke="#f59ab0" stroke-width="7" stroke-linecap="round"/>\n'
    body += f'  <path d="M40 80 L48 200" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.7"/>\n'
    return svg(w, h, body).replace('viewBox="0 0 150 240"', 'viewBox="0 -14 150 254"').replace(
        'height="240"', 'height="254"', 1)


def drink_end():
    w, h = 150, 240
    body = shadow(75, 230, 40, 7)
    body += f'  <path d="M34 120 L116 112 L110 222 L44 226 Z" fill="#f3eee8" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>\n'
    body += f'  <path d="M40 140 L60 160 L80 138 L100 158" fill="none" stroke="#d9d2cc" stroke-width="6" stroke-linecap="round"/>\n'
    return svg(w, h, body)


def basket():
    w, h = 420, 300
    body = shadow(210, 288, 170, 12)
    body += f'  <path d="M30 110 L390 110 L356 270 C354 280 346 286 336 286 L84 286 C74 286 66 280 64 270 Z" fill="#f2c48a" stroke="{OUT}" stroke-width="8" stroke-linejoin="round"/>\n'
    for i in range(5):
        body += f'  <path d="M{80 + i * 65} 120 L{96 + i * 57} 276" stroke="#d9a56a" stroke-width="8" stroke-linecap="round"/>\n'
    body += f'  <path d="M56 180 L364 180 M70 236 L350 236" stroke="#d9a56a" stroke-width="8" stroke-linecap="round"/>\n'
    body += f'  <rect x="16" y="92" width="388" height="40" rx="20" fill="#e8a874" stroke="{OUT}" stroke-width="8"/>\n'
    body += f'  <path d="M90 100 C90 10 330 10 330 100" fill="none" stroke="{OUT}" stroke-width="20" stroke-linecap="round"/>\n'
    body += f'  <path d="M90 100 C90 10 330 10 330 100" fill="none" stroke="#e8a874" stroke-width="10" stroke-linecap="round"/>\n'
    return svg(w, h, body)


def gift():
    w, h = 140, 140
    body = shadow(70, 132, 50, 7)
    body += f'  <rect x="18" y="56" width="104" height="74" rx="12" fill="#f59ab0" stroke="{OUT}" stroke-width="6"/>\n'
    body += f'  <rect x="10" y="38" width="120" height="30" rx="10" fill="#ffb8c8" stroke="{OUT}" stroke-width="6"/>\n'
    body += f'  <rect x="60" y="38" width="20" height="92" fill="#ffd27a" stroke="{OUT}" stroke-width="5"/>\n'
    body += f'  <path d="M70 38 C50 6 26 20 44 36 Z M70 38 C90 6 114 20 96 36 Z" fill="#ffd27a" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>\n'
    return svg(w, h, body)


def rays():
    w = h = 900
    body = ""
    for i in range(12):
        a0 = 2 * math.pi * i / 12
        a1 = a0 + math.pi / 14
        p = [(450, 450), (450 + 460 * math.cos(a0), 450 + 460 * math.sin(a0)),
             (450 + 460 * math.cos(a1), 450 + 460 * math.sin(a1))]
        body += f'  <path d="M{f(p[0][0])} {f(p[0][1])} L{f(p[1][0])} {f(p[1][1])} L{f(p[2][0])} {f(p[2][1])} Z" fill="#fff3b0" opacity="0.55"/>\n'
    body += '  <circle cx="450" cy="450" r="240" fill="#fff8d0" opacity="0.6"/>\n'
    return svg(w, h, body)


def plate_spot():
    """The place mat under the tray on the streamer's table."""
    w, h = 1000, 300
    return svg(w, h, f'  <ellipse cx="500" cy="170" rx="480" ry="110" fill="{OUT}" opacity="0.14"/>\n')

