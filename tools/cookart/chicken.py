"""Chicken pieces: raw, floured and fried per flour (one outline shared by every coat, so the sauce
layer fits any of them) and a sauce layer per sauce, drawn over the fried piece."""
from shapes import OUT, catmull, dots, f, highlight, offset, poly_path, scatter, shadow, svg

# Each piece: canvas, outline points of the meat, shadow, bone (drawn under the meat) and the
# stroke of its top highlight.
PIECES = {
    "drumstick": {
        "size": (300, 300),
        "meat": [(58, 64), (128, 34), (204, 80), (222, 148), (200, 196), (140, 220), (68, 196), (38, 128)],
        "shadow": (150, 278, 112),
        "bone": ('<path d="M176 186 L238 248 L220 266 L158 204 Z" fill="#fff4e2"/>'
                 '<circle cx="250" cy="244" r="19" fill="#fff4e2"/><circle cx="232" cy="264" r="19" fill="#fff4e2"/>',
                 "M228 240 L244 230"),
        "shade": (170, 200, 120, 58, -40),
        "shine": "M72 96 C82 68 104 54 128 50",
    },
    "wing": {
        # Two lobes with the joint between them: the plump drumette on the left, the flat
        # rising to its pointed tip on the right.
        "size": (300, 260),
        "meat": [(28, 176), (34, 132), (62, 106), (100, 102), (130, 114), (146, 112), (170, 84), (202, 62),
                 (232, 50), (252, 38), (272, 30), (290, 44), (292, 70), (278, 80), (274, 106), (258, 140),
                 (230, 170), (196, 190), (166, 198), (140, 214), (104, 228), (64, 226), (38, 208)],
        "shadow": (156, 242, 124),
        "bone": None,
        "joint": "M146 120 C138 144 142 170 164 192",
        "tip": "M254 44 C262 56 270 68 276 80",
        "shade": (150, 196, 110, 30, -18),
        "shine": "M42 158 C46 138 60 122 80 118",
    },
    "fillet": {
        "size": (320, 220),
        "meat": [(30, 104), (60, 62), (130, 50), (200, 70), (262, 62), (296, 92), (282, 140), (224, 160),
                 (160, 150), (96, 172), (44, 156)],
        "shadow": (162, 196, 128),
        "bone": None,
        "shade": (190, 170, 150, 40, -6),
        "shine": "M64 96 C92 72 140 66 186 68",
    },
}

RAW = {"fill": "#f6b8a8", "shade": "#e8968e", "dots": "#fcd6cb"}

# Flour coats: floured look and fried look.
FLOURS = [
    {"key": "classic", "floured": ("#fbf1dc", "#ead9b8", "#ffffff"),
     "fried": ("#e8a04e", "#c97a38", "#f6c27a", "#b36a2f")},
    {"key": "crispy", "floured": ("#f5e1b0", "#e2c585", "#fff6dc"),
     "fried": ("#dc8e3c", "#b4652a", "#f7c56d", "#9b5424")},
    {"key": "spicy", "floured": ("#fbd9bd", "#efb894", "#e8483b"),
     "fried": ("#e27a3c", "#b9522b", "#ffb56b", "#c2352c")},
]

# Sauce layers: glaze, its shade, gloss and the garnish on top.
SAUCES = [
    {"key": "honey", "glaze": "#f3b23a", "shade": "#d98b1f", "garnish": ("seeds", "#fff4d6")},
    {"key": "spicy", "glaze": "#e5483a", "shade": "#b92f2a", "garnish": ("seeds", "#fff4d6")},
    # Soy is a warm amber glaze, not a dark brown: on a fried piece it must read as glossy.
    {"key": "soy", "glaze": "#c9722f", "shade": "#a4531f", "garnish": ("onion", "#8fdc8a")},
    {"key": "cheese", "glaze": "#ffd955", "shade": "#f2b33a", "garnish": ("powder", "#fff8e0")},
]


def sprite_raw(piece):
    return f"piece_{piece}_raw"


def sprite_floured(piece, flour):
    return f"piece_{piece}_floured_{flour}"


def sprite_fried(piece, flour):
    return f"piece_{piece}_fried_{flour}"


def sprite_sauce(piece, sauce):
    return f"piece_{piece}_sauce_{sauce}"


def _coat_outline(p):
    dense = catmull(p["meat"], 16)
    return offset(dense, 5, bumps=22, bump_amp=8)


def _shade_ellipse(p, colour):
    cx, cy, rx, ry, rot = p["shade"]
    return (f'    <ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" transform="rotate({rot} {cx} {cy})" '
            f'fill="{colour}"/>\n')


def _bone(p):
    if not p["bone"]:
        return ""
    shapes, shine = p["bone"]
    return (f'  <g stroke="{OUT}" stroke-width="7" stroke-linejoin="round">{shapes}</g>\n'
            f'  <path d="{shine}" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.8"/>\n')


def _box(p):
    xs = [x for x, _ in p["meat"]]
    ys = [y for _, y in p["meat"]]
    return (min(xs) + 10, min(ys) + 10, max(xs) - 10, max(ys) - 10)


def _creases(p, colour, width=5):
    """The joint and tip folds of a wing, drawn inside the piece."""
    out = ""
    for key in ("joint", "tip"):
        if p.get(key):
            out += (f'    <path d="{p[key]}" fill="none" stroke="{colour}" stroke-width="{width}" '
                    f'stroke-linecap="round"/>\n')
    return out


def _piece(p, outline_d, fill, inner, seed):
    w, h = p["size"]
    defs = f'    <path id="meat" d="{outline_d}"/>\n    <clipPath id="meatClip"><use xlink:href="#meat"/></clipPath>\n'
    body = shadow(*p["shadow"]) + _bone(p)
    body += f'  <use xlink:href="#meat" fill="{fill}"/>\n'
    body += f'  <g clip-path="url(#meatClip)">\n{inner}  </g>\n'
    body += f'  <use xlink:href="#meat" fill="none" stroke="{OUT}" stroke-width="7" stroke-linejoin="round"/>\n'
    body += highlight(p["shine"])
    return svg(w, h, body, defs)


def draw_raw(name, p):
    outline = poly_path(catmull(p["meat"], 16))
    inner = _shade_ellipse(p, RAW["shade"])
    inner += dots(scatter(len(name), _box(p), 9, 5, 10), RAW["dots"])
    inner += dots(scatter(len(name) * 7, _box(p), 5, 3, 5), "#e48c86", 0.7)
    inner += _creases(p, RAW["shade"], 6)
    return _piece(p, outline, RAW["fill"], inner, 1)


def draw_floured(name, p, flour, seed):
    base, shade, speck = flour["floured"]
    outline = poly_path(_coat_outline(p))
    inner = _shade_ellipse(p, shade)
    inner += dots(scatter(seed, _box(p), 16, 4, 9), speck, 0.9)
    inner += dots(scatter(seed + 3, _box(p), 10, 6, 12), "#ffffff", 0.55)
    inner += _creases(p, shade)
    return _piece(p, outline, base, inner, seed)


def draw_fried(name, p, flour, seed):
    base, shade, crumb, dark = flour["fried"]
    outline = poly_path(_coat_outline(p))
    inner = _shade_ellipse(p, shade)
    many = 12 if flour["key"] != "crispy" else 22
    inner += dots(scatter(seed, _box(p), many, 6, 12), crumb)
    inner += dots(scatter(seed + 11, _box(p), 7, 3, 6), dark)
    if flour["key"] == "crispy":
        inner += dots(scatter(seed + 5, _box(p), 14, 3, 5), "#fde3a7")
    inner += _creases(p, dark)
    return _piece(p, outline, base, inner, seed)


def _drips(p, colour, seed):
    """Two short drops running off the lower edge of the piece (stroked below the edge only)."""
    coat = _coat_outline(p)
    x0, _, x1, _ = _box(p)
    out = ""
    for i, t in enumerate((0.34, 0.6)):
        x = x0 + (x1 - x0) * t
        y = max(py for px, py in coat if abs(px - x) < 8) - 5
        ln = 14 + 6 * i
        arc = (f"M{f(x - 9)} {f(y)} C{f(x - 9)} {f(y + ln * 0.7)} {f(x - 6)} {f(y + ln)} {f(x)} {f(y + ln)} "
               f"C{f(x + 6)} {f(y + ln)} {f(x + 9)} {f(y + ln * 0.7)} {f(x + 9)} {f(y)}")
        out += f'  <path d="{arc} Z" fill="{colour}"/>\n'
        out += f'  <path d="{arc}" fill="none" stroke="{OUT}" stroke-width="5" stroke-linecap="round"/>\n'
    return out


def _garnish(p, kind, colour, seed):
    box = _box(p)
    if kind == "seeds":
        out = ""
        for x, y, r in scatter(seed, box, 10, 0, 1):
            rot = int(r * 180)
            out += (f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="6" ry="3.2" transform="rotate({rot} {f(x)} {f(y)})"/>')
        return f'  <g fill="{colour}" stroke="{OUT}" stroke-width="2">{out}</g>\n'
    if kind == "onion":
        out = ""
        for x, y, _ in scatter(seed, box, 8, 0, 1):
            out += f'<circle cx="{f(x)}" cy="{f(y)}" r="7"/>'
        return (f'  <g fill="{colour}" stroke="{OUT}" stroke-width="3">{out}</g>\n'
                + dots([(x, y, 3) for x, y, _ in scatter(seed, box, 8, 0, 1)], "#e9ffd9"))
    return dots(scatter(seed, box, 30, 2.5, 5), colour, 0.95)


def draw_sauce(name, p, sauce, seed):
    """The glaze alone, poured over the top of the fried piece: the crisp coat shows around its
    edge and through a few gaps, so the piece still reads as fried chicken under the sauce."""
    w, h = p["size"]
    coat = _coat_outline(p)
    outline = poly_path(coat)
    glaze = poly_path(offset(catmull(p["meat"], 16), -7, bumps=7, bump_amp=7, phase=0.6))
    defs = (f'    <path id="coat" d="{outline}"/>\n'
            f'    <clipPath id="coatClip"><use xlink:href="#coat"/></clipPath>\n'
            f'    <path id="glaze" d="{glaze}"/>\n'
            f'    <clipPath id="glazeClip"><use xlink:href="#glaze"/></clipPath>\n')
    body = f'  <g clip-path="url(#coatClip)">\n'
    body += f'    <use xlink:href="#glaze" fill="{sauce["glaze"]}" opacity="0.92"/>\n'
    cx, cy, rx, ry, rot = p["shade"]
    body += (f'    <g clip-path="url(#glazeClip)"><ellipse cx="{cx}" cy="{cy + 14}" rx="{rx}" ry="{ry - 10}" '
             f'transform="rotate({rot} {cx} {cy})" fill="{sauce["shade"]}" opacity="0.7"/></g>\n')
    body += (f'    <use xlink:href="#glaze" fill="none" stroke="{sauce["shade"]}" stroke-width="4" '
             f'opacity="0.9"/>\n')
    body += dots(scatter(seed + 2, _box(p), 5, 4, 7), "#ffffff", 0.45)
    body += highlight(p["shine"], 12, 0.85)
    body += _garnish(p, *sauce["garnish"], seed + 9)
    body += "  </g>\n"
    body += _drips(p, sauce["glaze"], seed)
    return svg(w, h, body, defs)


def draw(pictures):
    for i, (key, p) in enumerate(sorted(PIECES.items())):
        pictures[sprite_raw(key) + ".svg"] = draw_raw(key, p)
        for j, flour in enumerate(FLOURS):
            seed = 100 * i + 10 * j + 1
            pictures[sprite_floured(key, flour["key"]) + ".svg"] = draw_floured(key, p, flour, seed)
            pictures[sprite_fried(key, flour["key"]) + ".svg"] = draw_fried(key, p, flour, seed)
        for j, sauce in enumerate(SAUCES):
            pictures[sprite_sauce(key, sauce["key"]) + ".svg"] = draw_sauce(key, p, sauce, 500 + 10 * i + j)
