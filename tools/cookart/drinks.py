"""Drinks (cans and bottles, the poured colour inside the cup), the cup, ice and straw, and the
three cooked dishes of the live table with their bite manifests."""
import json

from shapes import OUT, catmull, dots, f, highlight, offset, poly_path, scatter, shadow, svg

DRINKS = {
    # drink, drink shade, package, package shade, kind
    "cola": ("#9a5430", "#733b22", "#ff6f6f", "#e05252", "can"),
    "orange": ("#ffa53a", "#f08a1e", "#ffc15e", "#f3a53a", "can"),
    "melon": ("#8fdc6a", "#6cc44e", "#8fdcb8", "#6cc49c", "bottle"),
    "strawberry": ("#ffb3c9", "#ff8fb0", "#ffd3e3", "#ffb3cb", "bottle"),
    "grape": ("#b07ad8", "#8e58ba", "#c9a6f0", "#ad86da", "can"),
}


def _emblem(key, cx, cy):
    if key == "cola":
        return dots([(cx - 10, cy + 6, 7), (cx + 8, cy - 6, 9), (cx + 12, cy + 14, 5)], "#9a5430")
    if key == "orange":
        seg = "".join(f'<path d="M{cx} {cy} L{cx + d[0]} {cy + d[1]}"/>' for d in ((0, -18), (16, 9), (-16, 9)))
        return (f'  <circle cx="{cx}" cy="{cy}" r="22" fill="#ffa53a" stroke="{OUT}" stroke-width="4"/>\n'
                f'  <circle cx="{cx}" cy="{cy}" r="15" fill="#ffd48a"/>\n'
                f'  <g stroke="#ffa53a" stroke-width="3">{seg}</g>\n')
    if key == "grape":
        grapes = [(cx - 10, cy - 8), (cx + 10, cy - 8), (cx, cy + 6), (cx - 18, cy + 6), (cx + 18, cy + 6), (cx, cy + 20)]
        cs = "".join(f'<circle cx="{x}" cy="{y}" r="9"/>' for x, y in grapes)
        return (f'  <g fill="#b07ad8" stroke="{OUT}" stroke-width="3">{cs}</g>\n'
                f'  <path d="M{cx} {cy - 16} C{cx + 4} {cy - 26} {cx + 14} {cy - 28} {cx + 20} {cy - 24}" fill="none" stroke="#6cc46a" stroke-width="5" stroke-linecap="round"/>\n')
    if key == "melon":
        return (f'  <path d="M{cx - 24} {cy - 6} A24 24 0 0 0 {cx + 24} {cy - 6} Z" fill="#8fdc6a" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>\n'
                f'  <path d="M{cx - 17} {cy - 6} A17 17 0 0 0 {cx + 17} {cy - 6} Z" fill="#d8ffc4"/>\n'
                + dots([(cx - 7, cy + 1, 2.5), (cx + 6, cy + 3, 2.5), (cx, cy - 1, 2.5)], OUT))
    return (f'  <path d="M{cx} {cy + 20} C{cx - 26} {cy} {cx - 20} {cy - 22} {cx} {cy - 14} C{cx + 20} {cy - 22} {cx + 26} {cy} {cx} {cy + 20} Z" '
            f'fill="#ff6f93" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>\n'
            + dots([(cx - 6, cy - 2, 2), (cx + 6, cy + 2, 2), (cx, cy + 8, 2)], "#ffe3ee"))


def drink_can(key):
    _, _, pack, shade, _ = DRINKS[key]
    body = shadow(90, 276, 66, 10)
    body += f'  <rect x="26" y="30" width="128" height="238" rx="22" fill="{pack}"/>\n'
    body += f'  <rect x="112" y="30" width="42" height="238" rx="20" fill="{shade}"/>\n'
    body += f'  <rect x="26" y="30" width="128" height="238" rx="22" fill="none" stroke="{OUT}" stroke-width="7"/>\n'
    body += f'  <rect x="26" y="110" width="128" height="88" fill="#ffffff" stroke="{OUT}" stroke-width="5"/>\n'
    body += f'  <rect x="36" y="14" width="108" height="26" rx="10" fill="#e3e8ee" stroke="{OUT}" stroke-width="6"/>\n'
    body += f'  <rect x="70" y="8" width="40" height="12" rx="6" fill="#c6ced8" stroke="{OUT}" stroke-width="4"/>\n'
    body += _emblem(key, 90, 154)
    body += highlight("M44 56 L44 96 M44 216 L44 244", 9, 0.6)
    return svg(180, 290, body)


def drink_bottle(key):
    _, _, pack, shade, _ = DRINKS[key]
    outline = ("M60 34 L100 34 L100 74 C100 92 134 100 134 132 L134 282 C134 294 126 300 114 300 L46 300 "
               "C34 300 26 294 26 282 L26 132 C26 100 60 92 60 74 Z")
    body = shadow(80, 304, 58, 9)
    body += f'  <path d="{outline}" fill="{pack}"/>\n'
    body += f'  <path d="M104 90 C120 100 134 110 134 132 L134 282 C134 294 126 300 114 300 L104 300 Z" fill="{shade}"/>\n'
    body += f'  <path d="{outline}" fill="none" stroke="{OUT}" stroke-width="7" stroke-linejoin="round"/>\n'
    body += f'  <rect x="54" y="12" width="52" height="28" rx="8" fill="#ffffff" stroke="{OUT}" stroke-width="6"/>\n'
    body += f'  <rect x="26" y="160" width="108" height="86" fill="#ffffff" stroke="{OUT}" stroke-width="5"/>\n'
    body += _emblem(key, 80, 204)
    body += highlight("M42 136 L42 150 M42 258 L42 284", 8, 0.6)
    return svg(160, 320, body)


def drink_fill(key):
    drink, shade, _, _, _ = DRINKS[key]
    body = f'  <rect x="0" y="0" width="160" height="240" fill="{drink}"/>\n'
    body += f'  <rect x="110" y="0" width="50" height="240" fill="{shade}" opacity="0.55"/>\n'
    body += f'  <rect x="0" y="0" width="160" height="12" fill="#ffffff" opacity="0.45"/>\n'
    body += dots(scatter(len(key) * 31, (14, 30, 146, 228), 14, 3, 7), "#ffffff", 0.7)
    return svg(160, 240, body)


# The drink recipe's glass (assets/art/cookfx soda_cup_back/front), drawn small as the dish's
# own picture: straight walls narrowing a little to a thick base, the straw leaning right.
CUP = "M14 22 L206 22 L193 318 L27 318 Z"


def _cup(inside, ice=True, straw=True):
    defs = f'    <path id="cup" d="{CUP}"/>\n    <clipPath id="cupClip"><use xlink:href="#cup"/></clipPath>\n'
    body = shadow(110, 322, 92, 10)
    body += f'  <use xlink:href="#cup" fill="#dff3fb" opacity="0.8"/>\n'
    body += f'  <g clip-path="url(#cupClip)">\n{inside}'
    if ice:
        body += (f'    <g fill="#eaf8fd" stroke="{OUT}" stroke-width="4" stroke-linejoin="round">'
                 f'<rect x="46" y="{ice}" width="46" height="42" rx="9" transform="rotate(-10 69 {ice + 21})"/>'
                 f'<rect x="100" y="{ice + 6}" width="44" height="40" rx="9" transform="rotate(12 122 {ice + 26})"/></g>\n')
    if straw:
        body += (f'    <g transform="rotate(10 140 300)"><rect x="130" y="4" width="22" height="296" '
                 f'fill="#8fd0f5" stroke="{OUT}" stroke-width="5"/>'
                 f'<path d="M130 40 L152 30 M130 80 L152 70 M130 120 L152 110 M130 160 L152 150 '
                 f'M130 200 L152 190 M130 240 L152 230" stroke="#ffffff" stroke-width="7"/></g>\n')
    # The thick base and the walls catch the light.
    body += f'    <path d="M27 318 L40 290 L180 290 L193 318 Z" fill="#e6f6fd" opacity="0.95"/>\n'
    body += f'    <path d="M14 22 L26 22 L40 290 L27 318 Z M206 22 L194 22 L180 290 L193 318 Z" fill="#f4fbff" opacity="0.8"/>\n'
    body += "  </g>\n"
    if straw:
        # The straw's top stands above the rim.
        body += (f'  <g transform="rotate(10 140 300)"><rect x="130" y="4" width="22" height="22" '
                 f'fill="#8fd0f5" stroke="{OUT}" stroke-width="5"/>'
                 f'</g>\n')
    body += f'  <use xlink:href="#cup" fill="none" stroke="{OUT}" stroke-width="7" stroke-linejoin="round"/>\n'
    body += highlight("M36 46 L48 260", 9, 0.7)
    return svg(220, 336, body, defs)


def drink_cup(full):
    if full:
        inside = ('    <rect x="0" y="64" width="220" height="260" fill="#ffa53a"/>\n'
                  '    <rect x="150" y="64" width="70" height="260" fill="#f08a1e" opacity="0.5"/>\n'
                  '    <rect x="0" y="64" width="220" height="12" fill="#ffd48a"/>\n'
                  + dots(scatter(77, (50, 150, 150, 280), 8, 3, 6), "#ffffff", 0.8))
        return _cup(inside, 78)
    inside = '    <rect x="0" y="290" width="220" height="30" fill="#ffd48a" opacity="0.6"/>\n'
    return _cup(inside, 252)


def ice_cube():
    body = (f'  <rect x="10" y="10" width="60" height="56" rx="12" fill="#eaf8fd" stroke="{OUT}" stroke-width="6"/>\n'
            + highlight("M22 24 L40 20", 6, 0.9))
    return svg(80, 76, body)


def straw():
    body = (f'  <path d="M14 8 L34 8 L34 300 L14 300 Z" fill="#8fd0f5" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>\n'
            f'  <path d="M14 40 L34 30 M14 80 L34 70 M14 120 L34 110 M14 160 L34 150 M14 200 L34 190 M14 240 L34 230 M14 280 L34 270" '
            f'stroke="#ffffff" stroke-width="7"/>\n'
            f'  <path d="M14 8 L34 8 L34 300 L14 300 Z" fill="none" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>\n')
    return svg(48, 310, body)


def _lump(points, fill, shade, crumb, seed):
    coat = offset(catmull(points, 14), 4, bumps=16, bump_amp=6)
    d = poly_path(coat)
    xs = [x for x, _ in points]
    ys = [y for _, y in points]
    box = (min(xs) + 8, min(ys) + 8, max(xs) - 8, max(ys) - 8)
    cid = f"lump{seed}"
    return (f'  <clipPath id="{cid}"><path d="{d}"/></clipPath>\n'
            f'  <path d="{d}" fill="{fill}"/>\n'
            f'  <g clip-path="url(#{cid})"><ellipse cx="{f(box[2])}" cy="{f(box[3])}" rx="{f((box[2] - box[0]) * 0.7)}" '
            f'ry="{f((box[3] - box[1]) * 0.5)}" fill="{shade}"/></g>\n'
            + dots(scatter(seed, box, 7, 4, 8), crumb)
            + f'  <path d="{d}" fill="none" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>\n')


PLATE = (f'  <ellipse cx="180" cy="190" rx="168" ry="56" fill="#ffffff" stroke="{OUT}" stroke-width="7"/>\n'
         f'  <ellipse cx="180" cy="184" rx="130" ry="38" fill="#fff4e2"/>\n'
         f'  <path d="M40 200 C70 226 120 238 180 238" fill="none" stroke="#ffd3e3" stroke-width="8" stroke-linecap="round"/>\n')


def chicken_plate(full):
    # The plate is part of the shadow group, so bites take the chicken and leave the plate.
    body = '  <g id="shadow">\n' + shadow(180, 244, 150, 12).replace(' id="shadow"', "") + PLATE + "  </g>\n"
    if full:
        body += _lump([(60, 150), (90, 100), (150, 96), (170, 140), (140, 190), (80, 190)], "#e8a04e", "#c97a38", "#f6c27a", 3)
        body += _lump([(200, 110), (260, 90), (310, 120), (300, 180), (240, 196), (196, 160)], "#e8a04e", "#c97a38", "#f6c27a", 4)
        body += _lump([(130, 160), (180, 130), (240, 150), (232, 204), (170, 214), (126, 200)], "#dc8e3c", "#b4652a", "#f7c56d", 5)
        body += (f'  <path d="M150 150 C170 140 200 140 220 152" fill="none" stroke="#f3b23a" stroke-width="10" stroke-linecap="round" opacity="0.9"/>\n')
        body += highlight("M92 116 C110 104 130 102 146 106", 7, 0.7)
    else:
        body += (f'  <g stroke="{OUT}" stroke-width="5" fill="#fff4e2">'
                 f'<path d="M120 176 L190 150 L196 164 L126 190 Z"/><circle cx="118" cy="186" r="10"/><circle cx="196" cy="154" r="10"/>'
                 f'<path d="M210 190 L262 176 L264 188 L214 202 Z"/><circle cx="210" cy="198" r="8"/><circle cx="264" cy="180" r="8"/></g>\n')
        body += dots([(150, 206, 4), (240, 160, 3), (100, 160, 3)], "#e8a04e")
    return svg(360, 260, body)


BOWL = "M24 140 C28 236 104 280 170 280 C236 280 312 236 316 140 A146 40 0 0 1 24 140 Z"


def noodle_bowl(full):
    defs = (f'    <path id="bowl" d="{BOWL}"/>\n    <clipPath id="bowlClip"><use xlink:href="#bowl"/></clipPath>\n'
            '    <clipPath id="soup"><ellipse cx="170" cy="140" rx="140" ry="36"/><rect x="30" y="20" width="280" height="120"/></clipPath>\n')
    body = shadow(170, 284, 122, 13)
    body += f'  <ellipse cx="170" cy="140" rx="146" ry="40" fill="#ff9f8a" stroke="{OUT}" stroke-width="7"/>\n'
    if full:
        body += '  <g clip-path="url(#soup)">\n'
        body += f'    <ellipse cx="170" cy="146" rx="140" ry="34" fill="#f3b562"/>\n'
        body += (f'    <path d="M50 150 C60 96 110 74 170 72 C234 74 280 96 290 150 Z" fill="#ffe08a" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>\n')
        body += (f'    <path d="M70 134 C90 104 110 144 130 112 C150 86 168 134 190 104 C210 80 230 126 254 106 C266 96 276 116 280 134" '
                 f'fill="none" stroke="#e9b94e" stroke-width="5" stroke-linecap="round"/>\n')
        body += (f'    <g stroke="{OUT}" stroke-width="5"><circle cx="110" cy="100" r="28" fill="#f0b48a"/>'
                 f'<circle cx="110" cy="100" r="19" fill="#e8a27a"/></g>\n')
        body += (f'    <g stroke="{OUT}" stroke-width="5"><ellipse cx="228" cy="98" rx="32" ry="24" fill="#fffaf0"/>'
                 f'<circle cx="228" cy="98" r="12" fill="#ffb547"/></g>\n')
        body += dots([(160, 120, 8), (190, 130, 7), (140, 136, 6), (262, 128, 7), (84, 130, 6)], "#8fdc8a")
        body += "  </g>\n"
    else:
        body += f'  <ellipse cx="170" cy="150" rx="110" ry="20" fill="#f3d9a4"/>\n'
    body += f'  <use xlink:href="#bowl" fill="#fffaf0"/>\n'
    body += (f'  <g clip-path="url(#bowlClip)"><path d="M20 240 C90 296 250 296 320 240 L320 300 L20 300 Z" fill="#ff9f8a"/>'
             f'<path d="M60 200 L90 182 L120 200 L150 182 L180 200 L210 182 L240 200 L270 182" fill="none" stroke="#ff8fb0" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/></g>\n')
    body += f'  <use xlink:href="#bowl" fill="none" stroke="{OUT}" stroke-width="7" stroke-linejoin="round"/>\n'
    body += highlight("M50 186 C58 210 76 228 98 240", 9, 0.55)
    return svg(340, 300, body, defs)


def chopsticks_noodles():
    body = (f'  <g stroke="{OUT}" stroke-width="6" stroke-linejoin="round">'
            f'<path d="M40 6 L56 6 L84 250 L74 252 Z" fill="#f3d9a4"/><path d="M96 6 L112 8 L92 252 L82 250 Z" fill="#f3d9a4"/></g>\n'
            f'  <path d="M40 6 L56 6 L58 24 L42 24 Z M96 6 L112 8 L110 26 L94 24 Z" fill="#ff8fb0" stroke="{OUT}" stroke-width="5"/>\n'
            f'  <path d="M60 236 C50 270 66 290 58 320 M72 238 C70 276 84 290 78 326 M86 238 C92 270 80 296 96 324 M98 236 C110 262 100 290 112 316" '
            f'fill="none" stroke="{OUT}" stroke-width="13" stroke-linecap="round"/>\n'
            f'  <path d="M60 236 C50 270 66 290 58 320 M72 238 C70 276 84 290 78 326 M86 238 C92 270 80 296 96 324 M98 236 C110 262 100 290 112 316" '
            f'fill="none" stroke="#ffe08a" stroke-width="7" stroke-linecap="round"/>\n')
    return svg(150, 340, body)


def draw(pictures):
    for key, look in DRINKS.items():
        pictures[f"drink_{look[4]}_{key}.svg"] = drink_can(key) if look[4] == "can" else drink_bottle(key)
        pictures[f"drink_fill_{key}.svg"] = drink_fill(key)
    pictures["ice_cube.svg"] = ice_cube()
    pictures["straw_blue.svg"] = straw()
    pictures["chopsticks_noodles.svg"] = chopsticks_noodles()
    pictures["dish_chicken.svg"] = chicken_plate(True)
    pictures["dish_chicken_left.svg"] = chicken_plate(False)
    pictures["dish_chicken.bites.json"] = json.dumps({"steps": 4, "leftover": True, "from": 20, "crumb": "#fbe6c4"}) + "\n"
    pictures["dish_noodle.svg"] = noodle_bowl(True)
    pictures["dish_noodle_left.svg"] = noodle_bowl(False)
    pictures["dish_noodle.bites.json"] = json.dumps({"steps": 4, "leftover": True, "mode": "level", "surface": "#ffe08a"}) + "\n"
    pictures["dish_drink.svg"] = drink_cup(True)
    pictures["dish_drink_left.svg"] = drink_cup(False)
    pictures["dish_drink.bites.json"] = json.dumps({"steps": 4, "leftover": True, "mode": "level", "surface": "#ffd48a"}) + "\n"
