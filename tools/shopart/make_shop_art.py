#!/usr/bin/env python3
"""Writes the supermarket's pictures (assets/art/supermarket/*.svg) and the dessert machine's
skeleton (assets/skeletons/supermarket/dessert_machine.json). Flat shapes, the one dark outline
colour, the warm pastel palette and soft shadows of the rest of the game.

    python3 tools/shopart/make_shop_art.py [--root DIR]
"""
import argparse
import json
import os

OUT = "#4a2f2a"
CREAM = "#fff7ec"
PEACH = "#fce3d2"
PINK = "#f59ab0"
PINK_D = "#e27994"
MINT = "#8fe0c5"
MINT_D = "#5fc7a6"
BUTTER = "#ffd27a"
BUTTER_D = "#f0b85a"
SKY = "#96cff0"
SKY_L = "#d4ecfa"
WOOD = "#f2c89a"
WOOD_D = "#d9a673"
SW = 7


def svg(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">{d}\n{body}\n</svg>\n')


def rect(x, y, w, h, fill, rx=0, stroke=OUT, sw=SW, extra=""):
    s = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}"{s} {extra}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=OUT, sw=SW, extra=""):
    s = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"{s} {extra}/>'


def path(d, fill="none", stroke=OUT, sw=SW, extra=""):
    s = f' stroke="{stroke}" stroke-width="{sw}" stroke-linecap="round" stroke-linejoin="round"' \
        if stroke else ""
    return f'<path d="{d}" fill="{fill}"{s} {extra}/>'


def shadow(cx, cy, rx, ry, opacity=0.16):
    return ellipse(cx, cy, rx, ry, OUT, stroke=None, extra=f'opacity="{opacity}"')


def shine(x, y, w, h, rx=0, opacity=0.45):
    return rect(x, y, w, h, "#ffffff", rx, stroke=None, extra=f'opacity="{opacity}"')


def text(*_args, **_kw):
    # Words are drawn by the game's own font in the layouts, never baked into pictures.
    return ""


# ---------------------------------------------------------------- the shop floor
def shop_bg():
    w, h = 1080, 1920
    parts = [rect(0, 0, w, h, "#fff1de", stroke=None)]
    for x in range(0, w, 120):
        parts.append(rect(x, 0, 60, 1390, "#ffe7cf", stroke=None))
    # A picture rail and the skirting.
    parts.append(rect(-10, 250, w + 20, 26, "#f7c9b3", stroke=OUT, sw=5))
    parts.append(rect(-10, 1370, w + 20, 40, "#f2b8a2", stroke=OUT, sw=6))
    # Floor tiles.
    parts.append(rect(0, 1410, w, 510, "#f6efe6", stroke=None))
    for row in range(5):
        for col in range(10):
            if (row + col) % 2 == 0:
                parts.append(rect(col * 120 - (row % 2) * 60, 1410 + row * 110, 120, 110,
                                  "#e9f3ee", stroke=None))
    parts.append(path("M0 1410 L1080 1410", stroke=OUT, sw=5))
    # Soft wall lamps.
    for x in (180, 540, 900):
        parts.append(ellipse(x, 120, 110, 50, "#fffbe8", stroke=None, extra='opacity="0.7"'))
    return svg(w, h, "\n".join(parts))


def sign(label, w=720, h=170, colour=PINK, dark=PINK_D):
    parts = [shadow(w / 2, h - 8, w / 2 - 40, 10)]
    parts.append(rect(14, 14, w - 28, h - 40, colour, 40))
    parts.append(rect(34, 30, w - 68, h - 74, CREAM, 28, sw=5))
    parts.append(shine(60, 38, w - 200, 12, 6, 0.6))
    parts.append(text(w / 2, h / 2 + 14, label, 64, fill=dark, extra=f'stroke="{OUT}" stroke-width="2"'))
    return svg(w, h, "\n".join(parts))


def shelf_unit(rows, w=800, row_h=300, label="SNACKS", colour=MINT, dark=MINT_D):
    top = 120
    h = top + rows * row_h + 60
    parts = [shadow(w / 2, h - 14, w / 2 - 20, 18)]
    # Back panel and sides.
    parts.append(rect(20, top - 20, w - 40, h - top - 10, "#fffaf2", 18))
    for i in range(rows):
        y = top + i * row_h
        parts.append(rect(34, y, w - 68, row_h - 30, "#fdf0e2", 10, stroke=None))
    # Header board.
    parts.append(rect(10, 10, w - 20, top - 10, colour, 26))
    parts.append(shine(40, 24, w - 220, 14, 7, 0.55))
    parts.append(text(w / 2, top / 2 + 28, label, 62, fill=CREAM, extra=f'stroke="{OUT}" stroke-width="4" paint-order="stroke"'))
    # Boards.
    for i in range(rows):
        y = top + (i + 1) * row_h - 34
        parts.append(rect(20, y, w - 40, 34, WOOD, 8))
        parts.append(rect(30, y + 6, w - 60, 8, "#ffffff", 4, stroke=None, extra='opacity="0.45"'))
    # Feet.
    parts.append(rect(40, h - 40, 60, 30, dark, 8, sw=5))
    parts.append(rect(w - 100, h - 40, 60, 30, dark, 8, sw=5))
    return svg(w, h, "\n".join(parts))


def price_tag():
    w, h = 132, 62
    parts = [shadow(w / 2, h - 4, 50, 5, 0.12)]
    parts.append(path(f"M16 6 L{w-8} 6 Q{w-2} 6 {w-2} 12 L{w-2} {h-16} Q{w-2} {h-10} {w-8} {h-10} "
                      f"L16 {h-10} L4 {h/2 - 2} Z", fill=BUTTER, sw=5))
    parts.append(ellipse(18, h / 2 - 2, 5, 5, CREAM, sw=3))
    return svg(w, h, "\n".join(parts))


def basket(front):
    w = 680
    if not front:
        h = 300
        parts = [shadow(w / 2, h - 10, 300, 18)]
        parts.append(path(f"M90 120 Q{w/2} -80 {w-90} 120", stroke=OUT, sw=28))
        parts.append(path(f"M90 120 Q{w/2} -80 {w-90} 120", stroke=PINK, sw=16))
        parts.append(rect(30, 110, w - 60, 170, "#f7b7c6", 30))
        return svg(w, h, "\n".join(parts))
    h = 200
    parts = []
    parts.append(path(f"M20 20 L{w-20} 20 L{w-60} {h-14} Q{w-64} {h-6} {w-74} {h-6} L74 {h-6} "
                      f"Q64 {h-6} 60 {h-14} Z", fill=PINK))
    for x in range(80, w - 60, 58):
        parts.append(rect(x, 62, 30, 90, PINK_D, 14, stroke=None, extra='opacity="0.75"'))
    parts.append(rect(8, 6, w - 16, 40, "#ffc6d3", 20))
    parts.append(shine(30, 14, w - 160, 10, 5, 0.6))
    return svg(w, h, "\n".join(parts))


def fridge_body():
    w, h = 860, 1060
    parts = [shadow(w / 2, h - 12, w / 2 - 10, 18)]
    parts.append(rect(10, 10, w - 20, h - 40, "#e8f4fb", 34))
    parts.append(rect(10, 10, w - 20, 130, SKY, 34))
    parts.append(rect(10, 100, w - 20, 40, SKY, 0, stroke=None))
    parts.append(path(f"M10 140 L{w-10} 140", sw=6))
    parts.append(shine(40, 26, w - 260, 14, 7, 0.55))
    parts.append(text(w / 2, 96, "COLD DRINKS", 58, fill=CREAM, extra=f'stroke="{OUT}" stroke-width="4" paint-order="stroke"'))
    # Inside: the cold light and three racks.
    parts.append(rect(40, 160, w - 80, h - 230, "#f4fbff", 16, sw=5))
    for i in range(3):
        y = 160 + (i + 1) * 272 - 20
        parts.append(rect(40, y, w - 80, 20, "#cfe6f4", 4, sw=4))
    parts.append(rect(60, h - 56, 80, 26, "#7fb9dc", 8, sw=5))
    parts.append(rect(w - 140, h - 56, 80, 26, "#7fb9dc", 8, sw=5))
    return svg(w, h, "\n".join(parts))


def fridge_door(right):
    w, h = 396, 846
    parts = [rect(6, 6, w - 12, h - 12, "#bfe3f6", 22, extra='fill-opacity="0.62"')]
    parts.append(rect(30, 30, w - 60, h - 60, "#ffffff", 12, stroke="#ffffff", sw=3,
                      extra='fill-opacity="0.18" stroke-opacity="0.6"'))
    # Handle on the inner edge.
    hx = 30 if right else w - 58
    parts.append(rect(hx, h / 2 - 120, 28, 240, CREAM, 14, sw=5))
    parts.append(path("M70 120 L150 40 M70 220 L250 40", stroke="#ffffff", sw=12,
                      extra='opacity="0.55"'))
    return svg(w, h, "\n".join(parts))


def fridge_glint():
    w, h = 90, 780
    return svg(w, h, path(f"M60 0 L90 0 L30 {h} L0 {h} Z", fill="#ffffff", stroke=None,
                          extra='opacity="0.55"'))


def tap_hint(label):
    w, h = 300, 90
    parts = [rect(6, 6, w - 12, h - 12, OUT, 40, stroke=None, extra='opacity="0.55"')]
    parts.append(text(w / 2, h / 2 + 13, label, 38, fill=CREAM))
    return svg(w, h, "\n".join(parts))


# ---------------------------------------------------------------- the dessert machine
def machine_body():
    w, h = 660, 1060
    parts = [shadow(w / 2, h - 12, w / 2 - 20, 18)]
    parts.append(rect(14, 90, w - 28, h - 120, PINK, 40))
    # Dome top with the name.
    parts.append(path(f"M40 170 Q40 20 {w/2} 20 Q{w-40} 20 {w-40} 170 Z", fill=BUTTER))
    parts.append(shine(120, 46, 260, 14, 7, 0.6))
    parts.append(text(w / 2, 142, "LUCKY DESSERT", 50, fill=PINK_D, extra=f'stroke="{OUT}" stroke-width="2"'))
    # The glass case (drawn behind the desserts and the claw).
    parts.append(rect(50, 190, w - 100, 560, "#fff4f8", 24, sw=6))
    parts.append(rect(70, 690, w - 140, 40, "#ffd9e3", 10, sw=5))
    # Rail of the claw.
    parts.append(rect(60, 206, w - 120, 22, "#c9a0b0", 10, sw=5))
    # The chute and the bottom panel.
    parts.append(rect(50, 780, 250, 180, "#ffe6ec", 20, sw=6))
    parts.append(rect(80, 800, 190, 130, "#b9778a", 14, sw=5, extra='opacity="0.85"'))
    parts.append(rect(330, 780, w - 380, 180, "#ffe6ec", 20, sw=6))
    for i in range(4):
        parts.append(ellipse(370 + i * 58, 820, 16, 16, [BUTTER, MINT, SKY, "#ffffff"][i], sw=4))
    parts.append(rect(360, 870, 230, 54, "#fff7ec", 14, sw=5))
    return svg(w, h, "\n".join(parts))


def machine_glass():
    w, h = 560, 560
    parts = [path("M40 60 L140 0 M40 180 L300 0 M420 560 L560 460", stroke="#ffffff", sw=16,
                  extra='opacity="0.55"')]
    return svg(w, h, "\n".join(parts))


def claw(closed):
    w, h = 200, 170
    parts = [rect(70, 0, 60, 54, "#c9c4d4", 14, sw=6)]
    parts.append(ellipse(100, 60, 34, 20, "#b1abc1", sw=6))
    if closed:
        parts.append(path("M82 70 Q50 110 78 150", sw=14))
        parts.append(path("M118 70 Q150 110 122 150", sw=14))
        parts.append(path("M82 70 Q50 110 78 150", stroke="#dcd7e6", sw=6))
        parts.append(path("M118 70 Q150 110 122 150", stroke="#dcd7e6", sw=6))
    else:
        parts.append(path("M82 70 Q20 100 36 150", sw=14))
        parts.append(path("M118 70 Q180 100 164 150", sw=14))
        parts.append(path("M82 70 Q20 100 36 150", stroke="#dcd7e6", sw=6))
        parts.append(path("M118 70 Q180 100 164 150", stroke="#dcd7e6", sw=6))
    return svg(w, h, "\n".join(parts))


def cable():
    w, h = 24, 100
    return svg(w, h, rect(4, 0, 16, h, "#8d8799", 6, sw=4))


def bulb(on):
    w, h = 40, 40
    fill = "#fff4a8" if on else "#e8c98d"
    return svg(w, h, ellipse(20, 20, 14, 14, fill, sw=4))


# ---------------------------------------------------------------- the doors
def door(right):
    w, h = 580, 1960
    parts = [rect(0, 0, w, h, "#f6d6c6", 0, stroke=None)]
    # Frame and glass.
    parts.append(rect(30, 330, w - 60, 1420, "#e7b9a4", 20, sw=8))
    parts.append(rect(60, 360, w - 120, 1360, "#cfeaf7", 12, sw=6, extra='fill-opacity="0.78"'))
    parts.append(path("M110 460 L260 360 M110 660 L420 420 M110 860 L500 560", stroke="#ffffff",
                      sw=18, extra='opacity="0.5"'))
    hx = 80 if right else w - 112
    parts.append(rect(hx, 920, 32, 280, CREAM, 16, sw=6))
    # Kick plate.
    parts.append(rect(60, 1600, w - 120, 120, PINK, 10, sw=6))
    # Sticker on the glass.
    cx = 200 if right else w - 200
    parts.append(ellipse(cx, 640, 110, 110, BUTTER, sw=6))
    parts.append(text(cx, 628, "OPEN" if not right else "HELLO", 46, fill=OUT))
    parts.append(text(cx, 676, "24/7" if not right else "FRIEND", 30, fill=PINK_D))
    # Pavement below.
    parts.append(rect(0, 1750, w, 210, "#e9ddd0", 0, stroke=None))
    parts.append(path(f"M0 1750 L{w} 1750", sw=6))
    edge = 0 if right else w
    parts.append(path(f"M{edge} 0 L{edge} {h}", sw=10))
    return svg(w, h, "\n".join(parts))


def awning():
    w, h = 1080, 380
    parts = [rect(0, 0, w, 220, "#f2b8a2", 0, stroke=None)]
    stripes = 9
    sw_ = w / stripes
    for i in range(stripes):
        x = i * sw_
        colour = PINK if i % 2 == 0 else CREAM
        parts.append(path(f"M{x} 200 L{x+sw_} 200 L{x+sw_} 300 Q{x+sw_/2} 350 {x} 300 Z",
                          fill=colour, sw=6))
    parts.append(rect(-10, 186, w + 20, 30, PINK_D, 0, sw=6))
    return svg(w, h, "\n".join(parts))


# ---------------------------------------------------------------- the checkout
def counter():
    w, h = 1080, 700
    parts = [rect(0, 60, w, h - 60, "#f7c9b3", 0, stroke=None)]
    parts.append(rect(-10, 0, w + 20, 90, "#fff7ec", 18, sw=7))
    parts.append(shine(20, 12, 700, 14, 7, 0.6))
    parts.append(path(f"M0 90 L{w} 90", sw=7))
    for x in range(40, w, 200):
        parts.append(rect(x, 150, 160, 460, "#f2b8a2", 20, sw=6))
        parts.append(ellipse(x + 80, 200, 18, 8, "#d99a85", stroke=None))
    return svg(w, h, "\n".join(parts))


def conveyor():
    w, h = 620, 90
    parts = [shadow(w / 2, h - 6, w / 2 - 20, 8)]
    parts.append(rect(6, 10, w - 12, h - 26, "#6f6376", 30))
    for x in range(40, w - 20, 46):
        parts.append(path(f"M{x} 26 L{x} {h-30}", stroke="#8d8199", sw=8))
    parts.append(ellipse(40, h / 2 - 8, 20, 20, "#b1abc1", sw=5))
    parts.append(ellipse(w - 40, h / 2 - 8, 20, 20, "#b1abc1", sw=5))
    return svg(w, h, "\n".join(parts))


def pay_machine():
    w, h = 560, 900
    parts = [shadow(w / 2, h - 10, w / 2 - 30, 14)]
    parts.append(rect(30, 40, w - 60, h - 70, MINT, 40))
    parts.append(rect(60, 70, w - 120, 520, "#3f6f73", 24, sw=6))
    parts.append(shine(80, 84, 240, 12, 6, 0.35))
    # Card slot and speaker.
    parts.append(rect(90, 640, 170, 40, MINT_D, 12, sw=5))
    for i in range(3):
        parts.append(rect(330, 640 + i * 22, 140, 10, MINT_D, 5, stroke=None))
    # The scanner shelf.
    parts.append(rect(20, 730, w - 40, 110, "#dff6ee", 24, sw=6))
    return svg(w, h, "\n".join(parts))


def machine_stand():
    w, h = 240, 300
    parts = [rect(70, 0, 100, h - 30, MINT_D, 10, sw=6)]
    parts.append(rect(20, h - 50, w - 40, 40, MINT, 18, sw=6))
    parts.append(shine(86, 10, 16, h - 80, 8, 0.35))
    return svg(w, h, "\n".join(parts))


def screen_page(colour):
    w, h = 420, 480
    return svg(w, h, rect(6, 6, w - 12, h - 12, colour, 18, stroke=None))


def scanner(on):
    w, h = 260, 70
    colour = "#ff6b7d" if on else "#a35d6a"
    parts = [rect(6, 6, w - 12, h - 12, "#4d4453", 20, sw=6)]
    parts.append(rect(30, 24, w - 60, 22, colour, 11, stroke=None))
    if on:
        parts.append(rect(40, 28, w - 80, 8, "#ffffff", 4, stroke=None, extra='opacity="0.6"'))
    return svg(w, h, "\n".join(parts))


def scan_glow():
    w, h = 320, 240
    defs = ('<radialGradient id="g" cx="50%" cy="50%" r="50%">'
            '<stop offset="0%" stop-color="#ff6b7d" stop-opacity="0.65"/>'
            '<stop offset="100%" stop-color="#ff6b7d" stop-opacity="0"/></radialGradient>')
    return svg(w, h, ellipse(w / 2, h / 2, w / 2, h / 2, "url(#g)", stroke=None), defs)


def paper_bag(front):
    w, h = 340, 340
    if not front:
        parts = [shadow(w / 2, h - 10, 140, 14)]
        parts.append(path(f"M40 60 L{w-40} 60 L{w-20} {h-20} L20 {h-20} Z", fill="#e0b07f"))
        return svg(w, h, "\n".join(parts))
    parts = [path(f"M30 150 L{w-30} 150 L{w-20} {h-20} L20 {h-20} Z", fill=WOOD)]
    parts.append(path(f"M30 150 L60 180 L100 150 L140 180 L170 150 L200 180 L240 150 L280 180 "
                      f"L{w-30} 150", fill="none", sw=5))
    parts.append(ellipse(w / 2, 240, 46, 40, PINK, sw=5))
    parts.append(path(f"M{w/2} 262 C{w/2-40} 232 {w/2-20} 206 {w/2} 226 C{w/2+20} 206 "
                      f"{w/2+40} 232 {w/2} 262 Z", fill=CREAM, sw=4))
    return svg(w, h, "\n".join(parts))


def receipt_line():
    w, h = 380, 60
    return svg(w, h, path(f"M10 {h-8} L{w-10} {h-8}", stroke="#bcd9d6", sw=3,
                          extra='stroke-dasharray="10 8"'))


def heart():
    w, h = 160, 150
    d = "M80 140 C20 96 0 66 12 38 C26 6 66 6 80 36 C94 6 134 6 148 38 C160 66 140 96 80 140 Z"
    return svg(w, h, path(d, fill=PINK, sw=7) + shine(34, 30, 30, 16, 8, 0.6))


def pictures():
    return {
        "shop_bg": shop_bg(),
        "shop_sign": sign("Supermarket"),
        "shop_shelf_tall": shelf_unit(3, label="SNACKS"),
        "shop_shelf_low": shelf_unit(2, label="BAKERY", colour=BUTTER, dark=BUTTER_D),
        "shop_price_tag": price_tag(),
        "shop_basket_back": basket(False),
        "shop_basket_front": basket(True),
        "shop_fridge": fridge_body(),
        "shop_fridge_door_l": fridge_door(False),
        "shop_fridge_door_r": fridge_door(True),
        "shop_fridge_glint": fridge_glint(),
        "shop_tap_hint": tap_hint("Tap to open"),
        "shop_machine": machine_body(),
        "shop_machine_glass": machine_glass(),
        "shop_claw_open": claw(False),
        "shop_claw_closed": claw(True),
        "shop_claw_cable": cable(),
        "shop_bulb_on": bulb(True),
        "shop_bulb_off": bulb(False),
        "shop_door_l": door(False),
        "shop_door_r": door(True),
        "shop_awning": awning(),
        "shop_counter": counter(),
        "shop_conveyor": conveyor(),
        "shop_pay_machine": pay_machine(),
        "shop_screen_scan": screen_page("#3f6f73"),
        "shop_machine_stand": machine_stand(),
        "shop_scanner_on": scanner(True),
        "shop_scanner_off": scanner(False),
        "shop_scan_glow": scan_glow(),
        "shop_bag_back": paper_bag(False),
        "shop_bag_front": paper_bag(True),
        "shop_receipt_line": receipt_line(),
        "shop_heart": heart(),
    }


# ---------------------------------------------------------------- dessert machine skeleton
def curve():
    return [0.42, 0, 0.58, 1]


def machine_skeleton():
    """The claw of the dessert machine, in the machine picture's units with the origin at the
    rail's left end (y up). "control-idle" loops: the claw sways at the top and the bulbs blink.
    "control-pick" (2.4 s): the claw dips into the case, grabs, rises, moves over the chute and
    lets go; the event "drop" marks the moment the prize falls."""
    bones = [{"name": "root"},
             {"name": "carriage", "parent": "root", "x": 300, "y": 0},
             {"name": "cable", "parent": "carriage", "y": -10},
             {"name": "claw", "parent": "carriage", "y": -60}]
    slots = [{"name": "cable", "bone": "cable", "attachment": "cable"},
             {"name": "claw", "bone": "claw", "attachment": "open"}]
    skins = {"default": {
        "cable": {"cable": {"sprite": "shop_claw_cable", "width": 24, "height": 100, "y": -50}},
        "claw": {"open": {"sprite": "shop_claw_open", "width": 200, "height": 170, "y": -85},
                 "closed": {"sprite": "shop_claw_closed", "width": 200, "height": 170, "y": -85}},
    }}
    for i in range(4):
        bones.append({"name": f"bulb{i}", "parent": "root", "x": 60 + i * 150, "y": 60})
        slots.append({"name": f"bulb{i}", "bone": f"bulb{i}", "attachment": "off"})
        skins["default"][f"bulb{i}"] = {
            "off": {"sprite": "shop_bulb_off", "width": 40, "height": 40},
            "on": {"sprite": "shop_bulb_on", "width": 40, "height": 40}}

    def key_t(t, x, y, c=True):
        k = {"time": t, "x": x, "y": y}
        if c:
            k["curve"] = curve()
        return k

    idle_slots = {}
    for i in range(4):
        keys = [{"time": 0, "name": "on" if i % 2 == 0 else "off"},
                {"time": 0.5, "name": "off" if i % 2 == 0 else "on"},
                {"time": 1.0, "name": "on" if i % 2 == 0 else "off"},
                {"time": 1.5, "name": "off" if i % 2 == 0 else "on"}]
        idle_slots[f"bulb{i}"] = {"attachment": keys}
    idle = {
        "bones": {
            "carriage": {"translate": [key_t(0, 0, 0), key_t(1.0, 30, 0), key_t(2.0, 0, 0)]},
            "claw": {"rotate": [{"time": 0, "angle": -4, "curve": curve()},
                                {"time": 1.0, "angle": 4, "curve": curve()},
                                {"time": 2.0, "angle": -4}]},
        },
        "slots": idle_slots,
    }
    dip = -340
    pick_slots = {"claw": {"attachment": [{"time": 0, "name": "open"},
                                          {"time": 0.8, "name": "closed"},
                                          {"time": 1.85, "name": "open"}]}}
    for i in range(4):
        keys = []
        t = 0.0
        while t < 2.4:
            keys.append({"time": round(t, 2), "name": "on" if (int(t * 8) + i) % 2 == 0 else "off"})
            t += 0.125
        pick_slots[f"bulb{i}"] = {"attachment": keys}
    pick = {
        "bones": {
            "carriage": {"translate": [key_t(0, 0, 0), key_t(0.3, 0, 0), key_t(1.3, 0, 0),
                                       key_t(1.75, -160, 0), key_t(2.1, -160, 0),
                                       key_t(2.4, 0, 0, False)]},
            "cable": {"scale": [{"time": 0, "x": 1, "y": 1, "curve": curve()},
                                {"time": 0.7, "x": 1, "y": 3.6, "curve": curve()},
                                {"time": 0.9, "x": 1, "y": 3.6, "curve": curve()},
                                {"time": 1.3, "x": 1, "y": 1}]},
            "claw": {"translate": [key_t(0, 0, 0), key_t(0.7, 0, dip + 80), key_t(0.9, 0, dip + 80),
                                   key_t(1.3, 0, 0, False)],
                     "rotate": [{"time": 1.75, "angle": 0, "curve": curve()},
                                {"time": 1.85, "angle": 6, "curve": curve()},
                                {"time": 2.0, "angle": -4, "curve": curve()},
                                {"time": 2.1, "angle": 0}]},
        },
        "slots": pick_slots,
        "events": [{"time": 1.85, "name": "drop"}],
    }
    return {
        "skeleton": {"name": "dessert_machine", "width": 640, "height": 520, "x": -20, "y": -440},
        "bones": bones, "slots": slots, "skins": skins,
        "animations": {"control-idle": idle, "control-pick": pick},
    }


def main():
    ap = argparse.ArgumentParser()
    here = os.path.dirname(os.path.abspath(__file__))
    ap.add_argument("--root", default=os.path.normpath(os.path.join(here, "..", "..")))
    args = ap.parse_args()
    art = os.path.join(args.root, "assets", "art", "supermarket")
    os.makedirs(art, exist_ok=True)
    for name, text_ in pictures().items():
        with open(os.path.join(art, name + ".svg"), "w") as f:
            f.write(text_)
    sk = os.path.join(args.root, "assets", "skeletons", "supermarket")
    os.makedirs(sk, exist_ok=True)
    with open(os.path.join(sk, "dessert_machine.json"), "w") as f:
        json.dump(machine_skeleton(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
