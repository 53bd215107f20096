#!/usr/bin/env python3
"""Writes the cooking screens' extra pictures (assets/art/cookfx/*.svg) and the small skeletons
of their animations (assets/skeletons/cook/*.json). Deterministic: run it again after a change
and commit both.

    python3 assets/art/cookfx/make_cookfx.py"""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
INK = "#4a2f2a"
W = 7  # outline width

FLOURS = {  # asset name -> (dust, dust shade, bag sprite)
    "flour_0_classic": ("#fffaf0", "#efe2c8", "flour_bag_classic"),
    "flour_1_crispy": ("#fbe7a6", "#efcf70", "flour_bag_crispy"),
    "flour_2_spicy": ("#fbd2c0", "#f2a48a", "flour_bag_spicy"),
}
SAUCES = {  # sauce Name -> (colour, shade, bottle sprite)
    "honey": ("#f6b93b", "#e29a1f", "sauce_bottle_honey"),
    "soy": ("#8a5530", "#6c3f20", "sauce_bottle_soy"),
    "spicy": ("#ea5a43", "#c93c2c", "sauce_bottle_spicy"),
    "cheese": ("#ffd84a", "#f0bb22", "sauce_bottle_cheese"),
}


def svg(w, h, body, extra=""):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"%s>\n'
            % (w, h, w, h, extra) + "\n".join("  " + b for b in body) + "\n</svg>\n")


def shadow(cx, cy, rx, ry, o=0.16):
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" opacity="%g"/>' % (cx, cy, rx, ry, INK, o)


def backdrop():
    b = ['<rect width="1080" height="1920" fill="#c6f0df"/>']
    for row in range(9):
        y = row * 64
        b.append('<path d="M0 %d L1080 %d" stroke="#f4fbf8" stroke-width="6"/>' % (y, y))
        off = 0 if row % 2 == 0 else 45
        for x in range(-90 + off, 1080, 90):
            b.append('<path d="M%d %d L%d %d" stroke="#f4fbf8" stroke-width="6"/>' % (x, y, x, y + 64))
    # A little shelf with jars.
    b.append('<rect x="610" y="396" width="380" height="26" rx="10" fill="#e7b07a" stroke="%s" stroke-width="%d"/>' % (INK, W))
    for i, (c, lid) in enumerate([("#ffd27a", "#f59ab0"), ("#f7b9c8", "#8fe0c5"), ("#a9dcf8", "#ffd27a")]):
        x = 650 + i * 118
        b.append('<rect x="%d" y="300" width="86" height="96" rx="18" fill="%s" stroke="%s" stroke-width="%d"/>' % (x, c, INK, W))
        b.append('<rect x="%d" y="284" width="94" height="26" rx="9" fill="%s" stroke="%s" stroke-width="%d"/>' % (x - 4, lid, INK, W))
        b.append('<path d="M%d 322 L%d 370" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.7"/>' % (x + 18, x + 18))
    # A hanging ladle on the left.
    for x, c in ((110, "#f3b562"), (200, "#8fe0c5")):
        b.append('<path d="M%d 300 L%d 440" stroke="%s" stroke-width="22" stroke-linecap="round"/>' % (x, x, INK))
        b.append('<path d="M%d 300 L%d 440" stroke="%s" stroke-width="10" stroke-linecap="round"/>' % (x, x, c))
        b.append('<circle cx="%d" cy="292" r="14" fill="#fff7ec" stroke="%s" stroke-width="%d"/>' % (x, INK, W))
    b.append('<path d="M74 440 C74 496 146 496 146 440 Z" fill="#f3b562" stroke="%s" stroke-width="%d" stroke-linejoin="round"/>' % (INK, W))
    b.append('<path d="M176 436 L224 436 L230 520 C230 530 170 530 170 520 Z" fill="#8fe0c5" stroke="%s" stroke-width="%d" stroke-linejoin="round"/>' % (INK, W))
    # The counter: front edge, then the wooden top.
    b.append('<rect x="-10" y="560" width="1100" height="60" rx="14" fill="#fff7ec" stroke="%s" stroke-width="%d"/>' % (INK, W))
    b.append('<path d="M30 582 L1050 582" stroke="#ffffff" stroke-width="8" stroke-linecap="round"/>')
    b.append('<rect x="0" y="620" width="1080" height="1300" fill="#f5cd9c"/>')
    b.append('<rect x="0" y="620" width="1080" height="26" fill="%s" opacity="0.12"/>' % INK)
    for i, y in enumerate(range(760, 1920, 190)):
        b.append('<path d="M0 %d L1080 %d" stroke="#e9b77f" stroke-width="6"/>' % (y, y))
        x = 180 + (i % 3) * 300
        b.append('<path d="M%d %d C%d %d %d %d %d %d" fill="none" stroke="#ecbf8a" stroke-width="6" stroke-linecap="round"/>'
                 % (x, y - 120, x + 60, y - 150, x + 140, y - 90, x + 220, y - 120))
    return svg(1080, 1920, b)


def cutting_board():
    b = [shadow(380, 440, 350, 26),
         '<rect x="20" y="30" width="700" height="400" rx="70" fill="#f6d3a4" stroke="%s" stroke-width="%d"/>' % (INK, W),
         '<rect x="40" y="50" width="660" height="340" rx="56" fill="#f9dfb9"/>',
         '<circle cx="655" cy="230" r="26" fill="#e9b77f" stroke="%s" stroke-width="%d"/>' % (INK, W),
         '<path d="M90 110 C200 90 330 100 470 90" fill="none" stroke="#ffffff" stroke-width="10" stroke-linecap="round" opacity="0.7"/>',
         '<path d="M100 330 C220 350 360 340 520 350" fill="none" stroke="#ecc38f" stroke-width="6" stroke-linecap="round"/>',
         '<path d="M150 220 C260 205 380 215 500 205" fill="none" stroke="#ecc38f" stroke-width="6" stroke-linecap="round"/>']
    return svg(760, 470, b)


def pan_fry():
    b = [shadow(300, 392, 270, 22),
         '<path d="M520 200 L640 150 C656 144 662 168 648 176 L540 236 Z" fill="#c98a5b" stroke="%s" stroke-width="%d" stroke-linejoin="round"/>' % (INK, W),
         '<circle cx="628" cy="162" r="8" fill="%s"/>' % INK,
         '<ellipse cx="300" cy="220" rx="280" ry="170" fill="#5f5b6b" stroke="%s" stroke-width="%d"/>' % (INK, W),
         '<ellipse cx="300" cy="205" rx="262" ry="150" fill="#8f8aa0" stroke="%s" stroke-width="5"/>' % INK,
         '<ellipse cx="300" cy="215" rx="230" ry="124" fill="#a9a4b8"/>',
         '<path d="M110 150 C160 100 240 80 320 80" fill="none" stroke="#ffffff" stroke-width="10" stroke-linecap="round" opacity="0.55"/>']
    return svg(660, 420, b)


def pot_sauce():
    b = [shadow(330, 398, 270, 20),
         '<rect x="6" y="160" width="90" height="44" rx="22" fill="#f59ab0" stroke="%s" stroke-width="%d"/>' % (INK, W),
         '<rect x="564" y="160" width="90" height="44" rx="22" fill="#f59ab0" stroke="%s" stroke-width="%d"/>' % (INK, W),
         '<path d="M70 190 L70 300 C70 370 590 370 590 300 L590 190 Z" fill="#f59ab0" stroke="%s" stroke-width="%d" stroke-linejoin="round"/>' % (INK, W),
         '<path d="M100 300 C130 340 250 352 330 352" fill="none" stroke="#fbc6d3" stroke-width="12" stroke-linecap="round"/>',
         '<ellipse cx="330" cy="190" rx="262" ry="130" fill="#f7aec0" stroke="%s" stroke-width="%d"/>' % (INK, W),
         '<ellipse cx="330" cy="196" rx="232" ry="108" fill="#efe6ea" stroke="%s" stroke-width="5"/>' % INK,
         '<path d="M150 150 C200 112 270 100 340 100" fill="none" stroke="#ffffff" stroke-width="10" stroke-linecap="round" opacity="0.7"/>']
    return svg(660, 420, b)


def stove_grate():
    b = ['<ellipse cx="280" cy="70" rx="260" ry="52" fill="#6c6878" stroke="%s" stroke-width="%d"/>' % (INK, W),
         '<ellipse cx="280" cy="64" rx="190" ry="34" fill="#4e4a58" stroke="%s" stroke-width="5"/>' % INK,
         '<ellipse cx="280" cy="62" rx="70" ry="14" fill="#8a8698"/>']
    return svg(560, 130, b)


def flame():
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="96" height="136" viewBox="-48 -68 96 136">\n'
            '  <path d="M0 -64 C18 -40 44 -20 40 16 C38 44 20 60 0 60 C-20 60 -38 44 -40 16 C-42 -6 -26 -20 -20 -40 C-10 -26 -8 -16 -6 -8 C2 -26 4 -44 0 -64 Z" fill="#5aa9f5" stroke="%s" stroke-width="7" stroke-linejoin="round"/>\n'
            '  <path d="M0 -24 C12 -8 26 4 24 24 C22 42 12 50 0 50 C-12 50 -24 42 -24 26 C-24 12 -14 4 -10 -6 C-4 2 -2 8 0 12 C4 0 4 -12 0 -24 Z" fill="#ffb547"/>\n'
            '  <path d="M0 14 C8 24 12 32 10 40 C8 48 4 50 0 50 C-4 50 -10 46 -10 38 C-10 30 -4 24 0 14 Z" fill="#ffe27a"/>\n'
            '</svg>\n' % INK)


def oil_bottle():
    b = [shadow(70, 292, 52, 7),
         '<rect x="52" y="8" width="36" height="34" rx="8" fill="#8fe0c5" stroke="%s" stroke-width="%d"/>' % (INK, W),
         '<path d="M56 40 L84 40 L86 86 C118 100 126 120 126 150 L126 266 C126 280 116 288 102 288 L38 288 C24 288 14 280 14 266 L14 150 C14 120 22 100 54 86 Z" fill="#ffe08a" stroke="%s" stroke-width="%d" stroke-linejoin="round"/>' % (INK, W),
         '<path d="M18 190 L122 190 L122 266 C122 278 114 284 102 284 L38 284 C26 284 18 278 18 266 Z" fill="#ffc94a"/>',
         '<rect x="30" y="150" width="80" height="70" rx="14" fill="#ffffff" stroke="%s" stroke-width="5"/>' % INK,
         '<path d="M70 166 C84 180 84 200 70 206 C56 200 56 180 70 166 Z" fill="#f6b93b" stroke="%s" stroke-width="4"/>' % INK,
         '<path d="M32 120 L32 250" stroke="#ffffff" stroke-width="9" stroke-linecap="round" opacity="0.6"/>']
    return svg(140, 300, b)


def stream(colour, shade, w=44, h=300, dots=False):
    b = ['<rect x="6" y="0" width="%d" height="%d" rx="%d" fill="%s" stroke="%s" stroke-width="5"/>' % (w - 12, h - 6, (w - 12) // 2, colour, INK),
         '<path d="M%d 10 L%d %d" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.6"/>' % (w // 2 - 4, w // 2 - 4, h - 30)]
    if dots:
        for i in range(6):
            b.append('<circle cx="%d" cy="%d" r="5" fill="%s"/>' % (w // 2 + (6 if i % 2 else -4), 30 + i * 42, shade))
    return svg(w, h, b)


def flour_stream(colour, shade, w=90, h=280):
    """A falling cascade of flour: a soft column and specks around it."""
    b = ['<path d="M30 0 L60 0 C66 90 76 180 84 %d L6 %d C14 180 24 90 30 0 Z" fill="%s" opacity="0.75"/>' % (h, h, colour),
         '<path d="M38 0 L52 0 C56 90 60 180 64 %d L26 %d C30 180 34 90 38 0 Z" fill="#ffffff" opacity="0.8"/>' % (h, h)]
    specks = [(14, 40, 6), (74, 70, 5), (10, 120, 7), (80, 150, 6), (20, 200, 5), (70, 230, 7), (46, 260, 6),
              (30, 90, 4), (62, 190, 4)]
    for x, y, r in specks:
        b.append('<circle cx="%d" cy="%d" r="%d" fill="%s" stroke="%s" stroke-width="2.5"/>' % (x, y, r, colour, shade))
    return svg(w, h, b)


def pool(colour, shade, w=440, h=230):
    b = ['<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" stroke="%s" stroke-width="5"/>' % (w / 2, h / 2, w / 2 - 6, h / 2 - 6, colour, INK),
         '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/>' % (w / 2 + 20, h / 2 + 14, w / 2 - 60, h / 2 - 40, shade),
         '<path d="M%g %g C%g %g %g %g %g %g" fill="none" stroke="#ffffff" stroke-width="10" stroke-linecap="round" opacity="0.6"/>'
         % (w * 0.2, h * 0.36, w * 0.3, h * 0.2, w * 0.45, h * 0.16, w * 0.58, h * 0.18)]
    return svg(w, h, b)


def bubble(colour):
    b = ['<circle cx="23" cy="23" r="17" fill="%s" stroke="%s" stroke-width="4"/>' % (colour, INK),
         '<circle cx="17" cy="17" r="5" fill="#ffffff" opacity="0.85"/>']
    return svg(46, 46, b)


def puff(colour, shade):
    b = ['<path d="M40 110 C12 110 8 74 34 68 C28 40 62 26 80 44 C92 16 140 20 142 54 C172 54 176 100 148 110 Z" fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % (colour, INK),
         '<path d="M50 92 C70 100 110 100 134 92" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % shade,
         '<circle cx="70" cy="62" r="7" fill="#ffffff" opacity="0.9"/>']
    return svg(180, 130, b)


def serving_plate():
    b = [shadow(260, 270, 230, 20),
         '<ellipse cx="260" cy="145" rx="248" ry="128" fill="#ffffff" stroke="%s" stroke-width="%d"/>' % (INK, W),
         '<ellipse cx="260" cy="150" rx="190" ry="90" fill="#fdf3ee" stroke="#f7b9c8" stroke-width="8"/>',
         '<path d="M70 120 C100 70 180 42 260 40" fill="none" stroke="#f7b9c8" stroke-width="8" stroke-linecap="round" opacity="0.7"/>']
    return svg(520, 300, b)


def spatula():
    b = ['<rect x="56" y="10" width="28" height="210" rx="14" fill="#c98a5b" stroke="%s" stroke-width="%d"/>' % (INK, W),
         '<path d="M64 30 L64 200" stroke="#e7b07a" stroke-width="6" stroke-linecap="round"/>',
         '<path d="M30 230 L110 230 C120 230 124 238 122 248 L112 318 C110 328 104 332 94 332 L46 332 C36 332 30 328 28 318 L18 248 C16 238 20 230 30 230 Z" fill="#fff3e0" stroke="%s" stroke-width="%d" stroke-linejoin="round"/>' % (INK, W),
         '<path d="M52 256 L52 306 M70 256 L70 306 M88 256 L88 306" stroke="#e7cbb0" stroke-width="6" stroke-linecap="round"/>']
    return svg(140, 340, b)


def badge(fill, ring, done=False, glow=False):
    b = [shadow(75, 138, 52, 8)]
    if glow:
        b.append('<circle cx="75" cy="72" r="70" fill="#ffd27a" opacity="0.45"/>')
    b.append('<circle cx="75" cy="72" r="60" fill="%s" stroke="%s" stroke-width="%d"/>' % (fill, INK, W))
    b.append('<circle cx="75" cy="72" r="48" fill="none" stroke="%s" stroke-width="8"/>' % ring)
    if done:
        b.append('<circle cx="118" cy="112" r="24" fill="#46c08f" stroke="%s" stroke-width="6"/>' % INK)
        b.append('<path d="M106 112 L115 121 L131 103" fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>')
    return svg(150, 150, b)


def icon_shake():
    b = ['<g transform="rotate(-20 60 60)">',
         '<path d="M52 70 L82 100" stroke="%s" stroke-width="18" stroke-linecap="round"/>' % INK,
         '<path d="M52 70 L82 100" stroke="#fff3e0" stroke-width="8" stroke-linecap="round"/>',
         '<circle cx="48" cy="50" r="32" fill="#f7b089" stroke="%s" stroke-width="6"/>' % INK,
         '<circle cx="38" cy="40" r="8" fill="#ffffff" opacity="0.7"/></g>',
         '<path d="M8 30 C2 50 2 70 8 90" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % INK,
         '<path d="M112 30 C118 50 118 70 112 90" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % INK]
    return svg(120, 120, b)


def icon_fry():
    b = ['<path d="M92 62 L116 52" stroke="%s" stroke-width="14" stroke-linecap="round"/>' % INK,
         '<path d="M92 62 L116 52" stroke="#c98a5b" stroke-width="6" stroke-linecap="round"/>',
         '<ellipse cx="56" cy="64" rx="48" ry="28" fill="#6c6878" stroke="%s" stroke-width="6"/>' % INK,
         '<ellipse cx="56" cy="60" rx="36" ry="18" fill="#ffd86b"/>',
         '<path d="M30 100 C26 90 34 84 36 92 C38 84 44 84 42 100 Z M52 106 C48 94 58 88 60 96 C62 88 68 88 66 106 Z M74 100 C70 90 78 84 80 92 C82 84 88 84 86 100 Z" fill="#ff8a4a" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % INK]
    return svg(120, 120, b)


def icon_check():
    b = ['<path d="M18 52 L40 74 L84 26" fill="none" stroke="%s" stroke-width="22" stroke-linecap="round" stroke-linejoin="round"/>' % INK,
         '<path d="M18 52 L40 74 L84 26" fill="none" stroke="#ffffff" stroke-width="11" stroke-linecap="round" stroke-linejoin="round"/>']
    return svg(100, 100, b)


def icon_gear():
    teeth = []
    for k in range(8):
        a = k / 8 * 2 * math.pi
        x, y = 50 + math.cos(a) * 36, 50 + math.sin(a) * 36
        teeth.append('<rect x="%.1f" y="%.1f" width="20" height="22" rx="5" fill="#ffffff" stroke="%s" stroke-width="5" transform="rotate(%.1f %.1f %.1f)"/>'
                     % (x - 10, y - 11, INK, math.degrees(a) + 90, x, y))
    b = teeth + ['<circle cx="50" cy="50" r="30" fill="#ffffff" stroke="%s" stroke-width="6"/>' % INK,
                 '<circle cx="50" cy="50" r="11" fill="#ffd27a" stroke="%s" stroke-width="5"/>' % INK]
    return svg(100, 100, b)


def slot_frame():
    b = ['<rect x="6" y="16" width="218" height="240" rx="40" fill="%s" opacity="0.16"/>' % INK,
         '<rect x="6" y="6" width="218" height="238" rx="40" fill="#ffffff" stroke="%s" stroke-width="%d"/>' % (INK, W),
         '<rect x="22" y="22" width="186" height="150" rx="30" fill="#fff1e4"/>']
    return svg(230, 260, b)


def slot_highlight():
    b = ['<rect x="6" y="6" width="238" height="268" rx="48" fill="none" stroke="#ffb547" stroke-width="12"/>',
         '<rect x="16" y="16" width="218" height="248" rx="40" fill="none" stroke="#ffe27a" stroke-width="6"/>']
    return svg(250, 280, b)


def slot_lock():
    return svg(230, 260, ['<rect x="6" y="6" width="218" height="238" rx="40" fill="%s" opacity="0.55"/>' % INK])


def picker_shelf():
    b = ['<rect x="6" y="6" width="1108" height="500" rx="60" fill="#fff7ec" stroke="%s" stroke-width="%d"/>' % (INK, W),
         '<rect x="30" y="30" width="1060" height="20" rx="10" fill="#ffffff"/>',
         '<rect x="40" y="80" width="1040" height="340" rx="44" fill="#fde3d2"/>']
    return svg(1120, 510, b, ' data-border="80 80 80 80"')


def pictures():
    p = {
        "cook_backdrop": backdrop(), "cutting_board": cutting_board(), "pan_fry": pan_fry(),
        "pot_sauce": pot_sauce(), "stove_grate": stove_grate(), "cook_flame": flame(),
        "oil_bottle": oil_bottle(), "oil_stream": stream("#ffc94a", "#e8a923"),
        "oil_pool": pool("#ffd86b", "#ffc94a"), "oil_bubble": bubble("#fff0b3"),
        "serving_plate": serving_plate(), "spatula": spatula(),
        "step_wait": badge("#fff7ec", "#eadbd0"), "step_process": badge("#ffe7a8", "#ffb547", glow=True),
        "step_done": badge("#c9f3e3", "#8fe0c5", done=True),
        "icon_shake": icon_shake(), "icon_fry": icon_fry(), "icon_check": icon_check(),
        "icon_gear": icon_gear(), "slot_frame": slot_frame(), "slot_highlight": slot_highlight(),
        "slot_lock": slot_lock(), "picker_shelf": picker_shelf(),
    }
    for name, (c, s, _) in FLOURS.items():
        kind = name.split("_", 2)[2]
        p["flour_stream_" + kind] = flour_stream(c, s)
        p["flour_puff_" + kind] = puff(c, s)
    for name, (c, s, _) in SAUCES.items():
        p["sauce_stream_" + name] = stream(c, s, 40, 300)
        p["sauce_pool_" + name] = pool(c, s, 420, 210)
        p["sauce_bubble_" + name] = bubble(c)
    return p


# ---- skeletons -----------------------------------------------------------------------------

def att(sprite, w, h, x=0, y=0, rot=0):
    a = {"sprite": sprite, "width": w, "height": h}
    if x: a["x"] = x
    if y: a["y"] = y
    if rot: a["rotation"] = rot
    return a


def keys(*pairs, **fields):
    """keys((t, v), ...) for rotate; use dicts for the rest."""
    return [dict({"time": t}, **v) if isinstance(v, dict) else {"time": t, "value": v} for t, v in pairs]


EASE = [0.42, 0, 0.58, 1]
OUT = [0.2, 0.8, 0.4, 1]


def skeleton(name, w, h, x, y, bones, slots, skins, anims):
    return {"skeleton": {"name": name, "width": w, "height": h, "x": x, "y": y},
            "bones": bones, "slots": slots, "skins": skins, "animations": anims}


def flour_pour():
    bones = [{"name": "root"}, {"name": "bag", "parent": "root", "x": 190, "y": 320},
             {"name": "stream", "parent": "root", "x": 40, "y": 150}]
    slots = [{"name": "stream", "bone": "stream"}, {"name": "bag", "bone": "bag"}]
    skins = {}
    for name, (_, _, bag) in FLOURS.items():
        kind = name.split("_", 2)[2]
        skins[name] = {"bag": {"bag": att(bag, 200, 258)},
                       "stream": {"stream": att("flour_stream_" + kind, 90, 250, y=0)}}
    skins["default"] = skins["flour_0_classic"]
    anim = {"bones": {
        "bag": {"translate": [{"time": 0, "x": 320, "y": 260, "curve": OUT}, {"time": 0.35, "x": 0, "y": 0},
                              {"time": 1.25, "x": 0, "y": 0, "curve": EASE}, {"time": 1.6, "x": 340, "y": 300}],
                "rotate": [{"time": 0, "value": 30, "curve": EASE}, {"time": 0.35, "value": 0, "curve": EASE},
                           {"time": 0.55, "value": 115}, {"time": 0.75, "value": 105}, {"time": 0.95, "value": 120},
                           {"time": 1.15, "value": 108, "curve": EASE}, {"time": 1.35, "value": 20}]},
        "stream": {"scale": [{"time": 0.55, "x": 1, "y": 0.1, "curve": OUT}, {"time": 0.75, "x": 1, "y": 1},
                             {"time": 0.95, "x": 1.15, "y": 1}, {"time": 1.1, "x": 0.9, "y": 1},
                             {"time": 1.25, "x": 0.6, "y": 0.3}],
                   "translate": [{"time": 0.55, "x": 0, "y": 100, "curve": OUT}, {"time": 0.75, "x": 0, "y": 0}]}},
        "slots": {"stream": {"attachment": [{"time": 0, "name": None}, {"time": 0.55, "name": "stream"},
                                            {"time": 1.25, "name": None}]},
                  "bag": {"attachment": [{"time": 0, "name": "bag"}],
                          "colour": [{"time": 0, "colour": "ffffffff"}, {"time": 1.4, "colour": "ffffffff"},
                                     {"time": 1.6, "colour": "ffffff00"}]}},
        "duration": 1.6}
    return skeleton("flour_pour", 700, 700, -250, -200, bones, slots, skins, {"open_flour": anim})


def flour_dust():
    spots = [(-120, -10, 0.9), (110, 0, 1.0), (-40, 60, 0.8), (60, -60, 0.85), (0, 10, 1.1)]
    bones = [{"name": "root"}] + [{"name": "puff%d" % i, "parent": "root", "x": x, "y": y}
                                  for i, (x, y, _) in enumerate(spots)]
    slots = [{"name": "puff%d" % i, "bone": "puff%d" % i} for i in range(len(spots))]
    skins = {}
    for name in FLOURS:
        kind = name.split("_", 2)[2]
        skins[name] = {"puff%d" % i: {"puff": att("flour_puff_" + kind, 180 * s, 130 * s)}
                       for i, (_, _, s) in enumerate(spots)}
    skins["default"] = skins["flour_0_classic"]
    bones_a, slots_a = {}, {}
    for i, (x, y, _) in enumerate(spots):
        t0 = 0.6 + 0.12 * i
        bones_a["puff%d" % i] = {
            "scale": [{"time": t0, "x": 0.2, "y": 0.2, "curve": OUT}, {"time": t0 + 0.5, "x": 1.15, "y": 1.15},
                      {"time": 2.0, "x": 1.35, "y": 1.3}],
            "translate": [{"time": t0, "x": 0, "y": 0, "curve": OUT},
                          {"time": 2.0, "x": x * 0.5, "y": 40 + abs(x) * 0.2}]}
        slots_a["puff%d" % i] = {
            "attachment": [{"time": 0, "name": None}, {"time": t0, "name": "puff"}],
            "colour": [{"time": t0, "colour": "ffffffff"}, {"time": 1.4, "colour": "ffffffee"},
                       {"time": 2.0, "colour": "ffffff00"}]}
    anim = {"bones": bones_a, "slots": slots_a, "duration": 2.0}
    return skeleton("flour_dust", 600, 400, -300, -150, bones, slots, skins, {"open_flour_2": anim})


def pour_and_pool(name, stream_sprite, pool_sprite, bubble_sprite, bottle_sprite, bottle_size, pour, boil,
                  pool_size, bottle_rot, skins_by=None):
    bones = [{"name": "root"}, {"name": "pool", "parent": "root", "y": 10},
             {"name": "stream", "parent": "root", "x": 40, "y": 170},
             {"name": "bottle", "parent": "root", "x": 120, "y": 360}]
    spots = [(-110, 20), (80, 40), (10, -30), (140, -10), (-40, 60)]
    for i, (x, y) in enumerate(spots):
        bones.append({"name": "bubble%d" % i, "parent": "pool", "x": x, "y": y})
    slots = [{"name": "pool", "bone": "pool"}] + [{"name": "bubble%d" % i, "bone": "bubble%d" % i} for i in range(len(spots))] + \
            [{"name": "stream", "bone": "stream"}, {"name": "bottle", "bone": "bottle"}]

    def skin(stream_s, pool_s, bubble_s, bottle_s):
        s = {"pool": {"pool": att(pool_s, *pool_size)}, "stream": {"stream": att(stream_s, 34, 260)},
             "bottle": {"bottle": att(bottle_s, *bottle_size)}}
        for i in range(len(spots)):
            s["bubble%d" % i] = {"bubble": att(bubble_s, 36, 36)}
        return s

    if skins_by:
        skins = {k: skin(*v) for k, v in skins_by.items()}
        skins["default"] = skins[next(iter(skins_by))]
    else:
        skins = {"default": skin(stream_sprite, pool_sprite, bubble_sprite, bottle_sprite)}
    pour_anim = {"bones": {
        "bottle": {"translate": [{"time": 0, "x": 300, "y": 240, "curve": OUT}, {"time": 0.35, "x": 0, "y": 0},
                                 {"time": 1.35, "x": 0, "y": 0, "curve": EASE}, {"time": 1.8, "x": 320, "y": 260}],
                   "rotate": [{"time": 0, "value": 0, "curve": EASE}, {"time": 0.35, "value": 0, "curve": EASE},
                              {"time": 0.55, "value": bottle_rot}, {"time": 0.9, "value": bottle_rot - 8},
                              {"time": 1.15, "value": bottle_rot + 4, "curve": EASE}, {"time": 1.4, "value": 0}],
                   "scale": [{"time": 0.6, "x": 1, "y": 1}, {"time": 0.8, "x": 0.92, "y": 1.05},
                             {"time": 1.0, "x": 1, "y": 1}, {"time": 1.2, "x": 0.92, "y": 1.05}, {"time": 1.35, "x": 1, "y": 1}]},
        "stream": {"scale": [{"time": 0.55, "x": 1, "y": 0.1, "curve": OUT}, {"time": 0.7, "x": 1, "y": 1},
                             {"time": 1.2, "x": 1, "y": 1}, {"time": 1.35, "x": 0.5, "y": 0.2}],
                   "translate": [{"time": 0.55, "x": 0, "y": 110, "curve": OUT}, {"time": 0.7, "x": 0, "y": 0}]},
        "pool": {"scale": [{"time": 0.65, "x": 0.15, "y": 0.15, "curve": OUT}, {"time": 1.45, "x": 1, "y": 1}]}},
        "slots": {"bottle": {"attachment": [{"time": 0, "name": "bottle"}],
                             "colour": [{"time": 1.6, "colour": "ffffffff"}, {"time": 1.8, "colour": "ffffff00"}]},
                  "stream": {"attachment": [{"time": 0, "name": None}, {"time": 0.55, "name": "stream"},
                                            {"time": 1.35, "name": None}]},
                  "pool": {"attachment": [{"time": 0, "name": None}, {"time": 0.65, "name": "pool"}]}},
        "duration": 1.8}
    boil_bones = {"pool": {"scale": [{"time": 0, "x": 1, "y": 1, "curve": EASE}, {"time": 0.6, "x": 1.03, "y": 0.98, "curve": EASE},
                                     {"time": 1.2, "x": 1, "y": 1}]}}
    boil_slots = {"pool": {"attachment": [{"time": 0, "name": "pool"}]}}
    for i in range(len(spots)):
        t0 = 0.16 * i
        boil_bones["bubble%d" % i] = {
            "scale": [{"time": 0, "x": 0, "y": 0}, {"time": t0, "x": 0, "y": 0, "curve": OUT},
                      {"time": t0 + 0.35, "x": 1, "y": 1}, {"time": t0 + 0.5, "x": 1.3, "y": 1.3},
                      {"time": t0 + 0.55, "x": 0, "y": 0}, {"time": 1.2, "x": 0, "y": 0}]}
        boil_slots["bubble%d" % i] = {"attachment": [{"time": 0, "name": "bubble"}]}
    boil_anim = {"bones": boil_bones, "slots": boil_slots, "duration": 1.2}
    return skeleton(name, 760, 760, -380, -200, bones, slots, skins, {pour: pour_anim, boil: boil_anim})


def oil():
    return pour_and_pool("oil", "oil_stream", "oil_pool", "oil_bubble", "oil_bottle", (120, 257),
                         "oil_anim_1", "oil_anim_2", (430, 225), 125)


def sauce():
    by = {n: ("sauce_stream_" + n, "sauce_pool_" + n, "sauce_bubble_" + n, b) for n, (_, _, b) in SAUCES.items()}
    return pour_and_pool("sauce", None, None, None, None, (130, 234), "open_sauce", "sauce_boiling",
                         (410, 200), 150, skins_by=by)


def stove():
    bones = [{"name": "root"}, {"name": "grate", "parent": "root"}]
    spots = [(-235, 14), (-160, 0), (-80, -8), (80, -8), (160, 0), (235, 14)]
    for i, (x, y) in enumerate(spots):
        bones.append({"name": "flame%d" % i, "parent": "root", "x": x, "y": y})
    slots = [{"name": "grate", "bone": "grate", "attachment": "grate"}] + \
            [{"name": "flame%d" % i, "bone": "flame%d" % i, "attachment": "flame"} for i in range(len(spots))]
    skin = {"grate": {"grate": att("stove_grate", 600, 140)}}
    for i in range(len(spots)):
        skin["flame%d" % i] = {"flame": att("cook_flame", 74, 105, y=48)}
    bones_a = {}
    for i in range(len(spots)):
        ph = 0.1 * (i % 3)
        bones_a["flame%d" % i] = {"scale": [
            {"time": 0, "x": 1, "y": 1, "curve": EASE}, {"time": 0.12 + ph, "x": 0.88, "y": 1.22, "curve": EASE},
            {"time": 0.3 + ph, "x": 1.06, "y": 0.86, "curve": EASE}, {"time": 0.6, "x": 1, "y": 1}],
            "rotate": [{"time": 0, "value": 0, "curve": EASE}, {"time": 0.3, "value": 7 if i % 2 else -7, "curve": EASE},
                       {"time": 0.6, "value": 0}]}
    return skeleton("stove", 640, 240, -320, -80, bones, slots, {"default": skin},
                    {"fire": {"bones": bones_a, "duration": 0.6}})


def skeletons():
    return {"flour_pour": flour_pour(), "flour_dust": flour_dust(), "oil": oil(), "sauce": sauce(), "stove": stove()}


def main():
    for name, text in sorted(pictures().items()):
        with open(os.path.join(HERE, name + ".svg"), "w", encoding="utf-8", newline="\n") as fh:
            fh.write(text)
    out = os.path.join(ROOT, "assets", "skeletons", "cook")
    os.makedirs(out, exist_ok=True)
    for name, data in sorted(skeletons().items()):
        with open(os.path.join(out, name + ".json"), "w", encoding="utf-8", newline="\n") as fh:
            json.dump(data, fh, indent=1)
            fh.write("\n")
    print("cookfx: %d pictures, %d skeletons" % (len(pictures()), len(skeletons())))


if __name__ == "__main__":
    main()
