"""Noodles (packs, raw nests, cooked noodles), vegetable and meat toppings (whole, raw and cooked
piles in the pot, single pieces spread over a finished bowl)."""
import math

from shapes import OUT, dots, f, highlight, scatter, shadow, svg

NOODLES = {
    # noodle, noodle line, pack, pack shade, line width
    "ramen": ("#ffe08a", "#e9b94e", "#ff8a7a", "#ec6f60", 5),
    "udon": ("#fffaf0", "#e6d6b4", "#8fd0f5", "#6cb8e6", 9),
    "soba": ("#cfa47a", "#9c7650", "#8fdcb8", "#6cc49c", 4),
}


def _waves(x0, x1, y, amp, period, rows, gap, colour, width):
    out = ""
    for r in range(rows):
        yy = y + r * gap
        d = f"M{x0} {yy}"
        x = x0
        up = r % 2 == 0
        while x < x1:
            d += f" q{period / 2} {-amp if up else amp} {period} 0"
            x += period
        out += d + " "
    return (f'  <path d="{out.strip()}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="round"/>\n')


def noodle_pack(key):
    noodle, line, pack, shade, width = NOODLES[key]
    body = shadow(120, 292, 96, 11)
    outline = ("M34 44 C34 30 44 24 58 24 L182 24 C196 24 206 30 206 44 L214 256 C214 272 204 280 188 280 "
               "L52 280 C36 280 26 272 26 256 Z")
    body += f'  <path d="{outline}" fill="{pack}"/>\n'
    body += f'  <path d="M26 230 L214 230 L214 256 C214 272 204 280 188 280 L52 280 C36 280 26 272 26 256 Z" fill="{shade}"/>\n'
    body += (f'  <path d="M20 36 L220 36 M20 268 L220 268" stroke="{OUT}" stroke-width="7" stroke-linecap="round" '
             f'stroke-dasharray="10 8"/>\n')
    body += f'  <path d="{outline}" fill="none" stroke="{OUT}" stroke-width="7" stroke-linejoin="round"/>\n'
    body += f'  <rect x="52" y="88" width="136" height="104" rx="26" fill="{noodle}" stroke="{OUT}" stroke-width="6"/>\n'
    body += _waves(66, 172, 112, 8, 18, 4, 20, line, max(3, width - 2))
    body += f'  <circle cx="184" cy="66" r="18" fill="#ffffff" stroke="{OUT}" stroke-width="5"/>\n'
    body += f'  <path d="M176 66 C176 58 192 58 192 66 C192 74 178 74 178 68" fill="none" stroke="{pack}" stroke-width="5" stroke-linecap="round"/>\n'
    body += highlight("M46 54 L42 210", 9, 0.55)
    return svg(240, 304, body)


def noodle_nest(key):
    noodle, line, _, _, width = NOODLES[key]
    body = shadow(120, 176, 98, 10)
    body += f'  <rect x="24" y="40" width="192" height="128" rx="40" fill="{noodle}" stroke="{OUT}" stroke-width="7"/>\n'
    body += _waves(42, 196, 66, 9, 20, 5, 20, line, width)
    body += highlight("M50 60 C70 50 100 48 126 50", 8, 0.7)
    return svg(240, 190, body)


def noodle_cooked(key):
    noodle, line, _, _, width = NOODLES[key]
    body = shadow(140, 170, 118, 10)
    body += (f'  <path d="M20 150 C20 90 70 40 140 40 C210 40 260 90 260 150 C230 166 50 166 20 150 Z" '
             f'fill="{noodle}" stroke="{OUT}" stroke-width="7" stroke-linejoin="round"/>\n')
    loops = ""
    for i in range(6):
        cx, cy = 60 + i * 32, 100 + (i % 2) * 22
        loops += f"M{cx - 26} {cy} C{cx - 26} {cy - 30} {cx + 26} {cy - 30} {cx + 26} {cy} C{cx + 26} {cy + 22} {cx - 8} {cy + 22} {cx - 8} {cy + 4} "
    body += (f'  <path d="{loops.strip()}" fill="none" stroke="{line}" stroke-width="{width}" stroke-linecap="round" '
             f'clip-path="url(#nClip)"/>\n')
    body += highlight("M56 86 C72 64 96 54 122 50", 9, 0.7)
    defs = ('    <clipPath id="nClip"><path d="M20 150 C20 90 70 40 140 40 C210 40 260 90 260 150 '
            'C230 166 50 166 20 150 Z"/></clipPath>\n')
    return svg(280, 184, body, defs)


# Topping pieces: a function drawing one piece centred at the origin, raw or cooked.
def _scallion(cooked):
    g = "#6cc46a" if cooked else "#8fdc8a"
    return (f'<circle r="15" fill="{g}" stroke="{OUT}" stroke-width="4"/>'
            f'<circle r="7" fill="#e9ffd9" stroke="{OUT}" stroke-width="3"/>')


def _bokchoy(cooked):
    g = "#5fb35c" if cooked else "#8fdc8a"
    stem = "#e3f5d0" if cooked else "#f4ffe8"
    return (f'<path d="M-6 26 C-26 6 -22 -26 0 -34 C22 -26 26 6 6 26 Z" fill="{g}" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M-6 26 C-10 8 -8 -10 0 -22 C8 -10 10 8 6 26 Z" fill="{stem}" stroke="{OUT}" stroke-width="3" stroke-linejoin="round"/>')


def _corn(cooked):
    c = "#ffd04d" if cooked else "#ffe08a"
    k = "".join(f'<rect x="{x - 7}" y="{y - 7}" width="14" height="14" rx="5"/>'
                for x, y in ((-8, -8), (8, -8), (-8, 8), (8, 8)))
    return f'<g fill="{c}" stroke="{OUT}" stroke-width="3">{k}</g>'


def _chashu(cooked):
    edge = "#a05a34" if cooked else "#e8968e"
    meat = "#f0b48a" if cooked else "#f6c3b6"
    fat = "#fff1de" if cooked else "#fff4f0"
    return (f'<circle r="30" fill="{edge}" stroke="{OUT}" stroke-width="4"/>'
            f'<circle r="22" fill="{meat}"/>'
            f'<path d="M0 0 m-12 0 a12 12 0 1 1 12 12 a7 7 0 1 1 -7 -7" fill="none" stroke="{fat}" stroke-width="5" stroke-linecap="round"/>')


def _shrimp(cooked, sw=4):
    body = "#ff9a6a" if cooked else "#b8c4cc"
    band = "#fff1e6" if cooked else "#dfe7ec"
    return (f'<path d="M-24 4 C-24 -22 12 -30 26 -8 C32 4 26 20 12 24 C16 12 10 0 0 0 C-8 0 -12 8 -10 16 C-18 16 -24 10 -24 4 Z" '
            f'fill="{body}" stroke="{OUT}" stroke-width="{f(sw)}" stroke-linejoin="round"/>'
            f'<path d="M-2 -22 C2 -14 2 -8 0 -2 M12 -18 C16 -10 14 -4 10 2" fill="none" stroke="{band}" stroke-width="{f(sw)}" stroke-linecap="round"/>'
            f'<path d="M-10 16 L-20 28 L-4 24 Z" fill="{body}" stroke="{OUT}" stroke-width="{f(sw * 0.75)}" stroke-linejoin="round"/>')


def _beef(cooked, sw=4):
    m = "#a8643e" if cooked else "#e0605a"
    fat = "#e9c7a8" if cooked else "#ffd7d2"
    return (f'<path d="M-30 -10 C-20 -22 20 -24 30 -12 C34 0 28 14 16 18 C0 24 -20 20 -30 8 Z" fill="{m}" '
            f'stroke="{OUT}" stroke-width="{f(sw)}" stroke-linejoin="round"/>'
            f'<path d="M-18 -6 C-8 -2 6 -8 18 -2" fill="none" stroke="{fat}" stroke-width="{f(sw)}" stroke-linecap="round"/>')


TOPPINGS = {
    "scallion": _scallion, "bokchoy": _bokchoy, "corn": _corn,
    "chashu": _chashu, "shrimp": _shrimp, "beef": _beef,
}

PILE = [(-48, 16, 20), (0, 22, -30), (48, 14, 50), (-24, -10, 80), (26, -12, -60), (0, -30, 10)]


def _place(piece, x, y, rot, scale=1.0):
    return f'<g transform="translate({f(x)} {f(y)}) rotate({rot}) scale({scale})">{piece}</g>'


def topping_pile(key, cooked):
    piece = TOPPINGS[key](cooked)
    body = shadow(110, 150, 86, 10)
    body += "  " + "".join(_place(piece, 110 + x, 96 + y, r, 1.15) for x, y, r in PILE) + "\n"
    if cooked:
        body += dots([(78, 80, 4), (128, 66, 3), (150, 100, 4)], "#ffffff", 0.8)
    return svg(220, 166, body)


def topping_piece(key, k):
    piece = TOPPINGS[key](True)
    rot = (0, 35, -40)[k]
    return svg(96, 96, "  " + _place(piece, 48, 48, rot, 1.1) + "\n")


def _whole(key):
    if key == "scallion":
        return (f'  <path d="M60 250 L54 130 C40 80 30 40 40 14 C52 40 62 80 66 124 C70 70 86 30 104 10 C100 50 84 100 80 130 L84 250 Z" '
                f'fill="#8fdc8a" stroke="{OUT}" stroke-width="7" stroke-linejoin="round"/>\n'
                f'  <path d="M54 176 L84 176 L86 250 C86 266 54 266 56 250 Z" fill="#f4ffe8" stroke="{OUT}" stroke-width="7" stroke-linejoin="round"/>\n'
                f'  <path d="M60 266 L56 282 M70 268 L70 286 M80 266 L86 282" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>\n'
                + highlight("M62 190 L62 240", 6, 0.7), 140, 300)
    if key == "bokchoy":
        return (f'  <path d="M100 250 C40 230 20 150 40 80 C54 36 86 20 100 20 C114 20 146 36 160 80 C180 150 160 230 100 250 Z" '
                f'fill="#8fdc8a" stroke="{OUT}" stroke-width="7" stroke-linejoin="round"/>\n'
                f'  <path d="M76 250 C70 200 74 140 100 90 C126 140 130 200 124 250 Z" fill="#f4ffe8" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>\n'
                f'  <path d="M100 100 L100 240" stroke="#d9efc4" stroke-width="6" stroke-linecap="round"/>\n'
                + highlight("M54 100 C60 70 76 50 92 42", 8, 0.6), 200, 280)
    if key == "corn":
        kern = "".join(f'<rect x="{x}" y="{y}" width="20" height="18" rx="7"/>'
                       for y in range(50, 220, 22) for x in range(62, 130, 22))
        return (f'  <path d="M40 210 C20 240 30 270 60 264 C50 230 60 200 74 180 Z M160 210 C180 240 170 270 140 264 C150 230 140 200 126 180 Z" '
                f'fill="#8fdc8a" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>\n'
                f'  <rect x="54" y="30" width="92" height="210" rx="46" fill="#ffd04d" stroke="{OUT}" stroke-width="7"/>\n'
                f'  <g fill="#ffe08a" stroke="#e9b94e" stroke-width="3" clip-path="url(#cob)">{kern}</g>\n'
                f'  <rect x="54" y="30" width="92" height="210" rx="46" fill="none" stroke="{OUT}" stroke-width="7"/>\n'
                + highlight("M70 60 L70 200", 7, 0.6), 200, 290,
                '    <clipPath id="cob"><rect x="54" y="30" width="92" height="210" rx="46"/></clipPath>\n')
    if key == "chashu":
        return (f'  <rect x="30" y="70" width="180" height="120" rx="30" fill="#e8a27a" stroke="{OUT}" stroke-width="7"/>\n'
                f'  <path d="M60 100 C100 90 140 110 180 96 M56 150 C100 140 150 160 186 148" fill="none" stroke="#fff1de" stroke-width="7" stroke-linecap="round"/>\n'
                f'  <ellipse cx="190" cy="130" rx="30" ry="60" fill="#a05a34" stroke="{OUT}" stroke-width="7"/>\n'
                f'  <path d="M190 130 m-10 0 a10 24 0 1 1 10 24" fill="none" stroke="#fff1de" stroke-width="5" stroke-linecap="round"/>\n'
                + highlight("M50 90 C70 82 100 80 130 82", 7, 0.6), 240, 240)
    if key == "shrimp":
        return ("  " + _place(_shrimp(True, 7 / 3.2), 110, 110, -10, 3.2) + "\n", 220, 230)
    return ("  " + _place(_beef(False, 7 / 3.3), 120, 100, -8, 3.3) + "\n"
            + f'  <path d="M40 110 C80 120 160 118 200 106" fill="none" stroke="#ffd7d2" stroke-width="7" stroke-linecap="round"/>\n',
            240, 200)


def topping_whole(key):
    made = _whole(key)
    body, w, h = made[0], made[1], made[2]
    defs = made[3] if len(made) > 3 else ""
    return svg(w, h, shadow(w / 2, h - 14, w * 0.36, 10) + body, defs)


def draw(pictures):
    for key in NOODLES:
        pictures[f"noodle_pack_{key}.svg"] = noodle_pack(key)
        pictures[f"noodle_nest_{key}.svg"] = noodle_nest(key)
        pictures[f"noodle_cooked_{key}.svg"] = noodle_cooked(key)
    for key in TOPPINGS:
        pictures[f"topping_{key}_whole.svg"] = topping_whole(key)
        pictures[f"topping_{key}_raw.svg"] = topping_pile(key, False)
        pictures[f"topping_{key}_cooked.svg"] = topping_pile(key, True)
        for k, word in enumerate(("a", "b", "c")):
            pictures[f"topping_{key}_piece_{word}.svg"] = topping_piece(key, k)
