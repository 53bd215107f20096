#!/usr/bin/env python3
"""Writes the noodle and drink screens' extra pictures (assets/art/cookfx/*.svg) and the small
skeletons of their animations (assets/skeletons/cook/noodle_water.json, drink_bottle.json,
drink_fizz.json), in the style and with the helpers of make_cookfx.py. Deterministic.

    python3 assets/art/cookfx/make_noodle_drink_fx.py"""
import json
import os

from make_cookfx import EASE, HERE, INK, OUT, ROOT, W, att, bubble, shadow, skeleton, svg

WATER = ("#a9dcf8", "#7cc3ee")
DRINKS = {  # drink Name -> (colour, shade, package sprite, package size)
    "cola": ("#9a5430", "#733b22", "drink_can_cola", (200, 322)),
    "orange": ("#ffa53a", "#f08a1e", "drink_can_orange", (200, 322)),
    "melon": ("#8fdc6a", "#6cc44e", "drink_bottle_melon", (180, 360)),
    "strawberry": ("#ffb3c9", "#ff8fb0", "drink_bottle_strawberry", (180, 360)),
    "grape": ("#b07ad8", "#8e58ba", "drink_can_grape", (200, 322)),
}


# ---- pictures ------------------------------------------------------------------------------

def pot_back():
    """The pot behind its contents: handles, body and the dark inside of the mouth."""
    b = [shadow(380, 490, 330, 24),
         '<rect x="8" y="190" width="110" height="54" rx="27" fill="#7cc3ee" stroke="%s" stroke-width="%d"/>' % (INK, W),
         '<rect x="642" y="190" width="110" height="54" rx="27" fill="#7cc3ee" stroke="%s" stroke-width="%d"/>' % (INK, W),
         '<path d="M50 150 L70 420 C74 470 686 470 690 420 L710 150 Z" fill="#96cff0" stroke="%s" stroke-width="%d" stroke-linejoin="round"/>' % (INK, W),
         '<ellipse cx="380" cy="150" rx="330" ry="100" fill="#b9e3fa" stroke="%s" stroke-width="%d"/>' % (INK, W),
         '<ellipse cx="380" cy="154" rx="300" ry="85" fill="#54708a" stroke="%s" stroke-width="5"/>' % INK,
         '<ellipse cx="380" cy="176" rx="270" ry="60" fill="#48617a"/>']
    return svg(760, 520, b)


def pot_front():
    """The front wall and rim, drawn over what is in the pot."""
    body = ('M80 154 A300 85 0 0 0 680 154 L710 150 L690 420 C686 470 74 470 70 420 L50 150 Z')
    b = ['<path d="%s" fill="#96cff0" stroke="%s" stroke-width="%d" stroke-linejoin="round"/>' % (body, INK, W),
         '<path d="M80 154 A300 85 0 0 0 680 154" fill="none" stroke="#b9e3fa" stroke-width="14"/>',
         '<path d="M80 154 A300 85 0 0 0 680 154" fill="none" stroke="%s" stroke-width="5"/>' % INK,
         '<path d="M50 150 A330 100 0 0 0 710 150" fill="none" stroke="%s" stroke-width="%d"/>' % (INK, W),
         '<path d="M110 300 C160 380 260 410 380 412" fill="none" stroke="#ffffff" stroke-width="14" stroke-linecap="round" opacity="0.55"/>',
         '<path d="M200 330 L230 360 L260 330 L290 360 L320 330 L350 360 L380 330 L410 360 L440 330 L470 360 L500 330 L530 360 L560 330" fill="none" stroke="#f59ab0" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>']
    return svg(760, 520, b)


def water_jug():
    b = [shadow(130, 262, 84, 9),
         '<path d="M196 80 C250 80 256 170 200 190" fill="none" stroke="%s" stroke-width="26" stroke-linecap="round"/>' % INK,
         '<path d="M196 80 C250 80 256 170 200 190" fill="none" stroke="#f7b9c8" stroke-width="12" stroke-linecap="round"/>',
         '<path d="M46 40 L20 22 L70 30 L200 30 L206 240 C206 252 196 258 184 258 L76 258 C64 258 54 252 54 240 Z" fill="#eaf8fd" stroke="%s" stroke-width="%d" stroke-linejoin="round"/>' % (INK, W),
         '<path d="M58 120 L202 120 L204 240 C204 250 196 254 184 254 L76 254 C66 254 58 250 58 240 Z" fill="#a9dcf8"/>',
         '<path d="M58 120 L202 120" stroke="#ffffff" stroke-width="8" opacity="0.8"/>',
         '<path d="M46 40 L20 22 L70 30 L200 30 L206 240 C206 252 196 258 184 258 L76 258 C64 258 54 252 54 240 Z" fill="none" stroke="%s" stroke-width="%d" stroke-linejoin="round"/>' % (INK, W),
         '<path d="M78 60 L78 220" stroke="#ffffff" stroke-width="10" stroke-linecap="round" opacity="0.7"/>']
    return svg(260, 270, b)


def column(colour, w, h, shade=None):
    """A falling stream: a rounded column with a light streak."""
    b = ['<rect x="5" y="0" width="%d" height="%d" rx="%d" fill="%s" stroke="%s" stroke-width="5"/>' % (w - 10, h - 4, (w - 10) // 2, colour, INK),
         '<path d="M%d 12 L%d %d" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.65"/>' % (w // 2 - 5, w // 2 - 5, h - 24)]
    if shade:
        b.insert(1, '<rect x="%d" y="4" width="%d" height="%d" rx="6" fill="%s"/>' % (w // 2 + 4, w // 2 - 14, h - 14, shade))
    return svg(w, h, b)


def water_pool():
    w, h = 580, 180
    b = ['<ellipse cx="290" cy="90" rx="284" ry="84" fill="#a9dcf8"/>',
         '<ellipse cx="310" cy="104" rx="220" ry="56" fill="#8fd0f5"/>',
         '<path d="M110 70 C150 50 210 44 270 46" fill="none" stroke="#ffffff" stroke-width="10" stroke-linecap="round" opacity="0.7"/>',
         '<path d="M360 120 C400 118 430 110 450 100" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.5"/>']
    return svg(w, h, b)


def steam_puff():
    b = ['<path d="M30 96 C6 96 4 66 26 60 C22 36 52 22 68 40 C80 14 124 18 124 50 C150 50 154 90 128 96 Z" fill="#ffffff" stroke="#cfe9f7" stroke-width="5" opacity="0.95"/>',
         '<path d="M40 80 C60 88 96 88 116 80" fill="none" stroke="#e6f4fb" stroke-width="6" stroke-linecap="round"/>']
    return svg(160, 110, b)


def icon_pot():
    b = ['<path d="M12 58 L108 58" stroke="%s" stroke-width="10" stroke-linecap="round"/>' % INK,
         '<path d="M22 58 L26 98 C27 108 93 108 94 98 L98 58 Z" fill="#96cff0" stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % INK,
         '<path d="M40 46 C34 34 46 28 40 14 M60 46 C54 34 66 28 60 14 M80 46 C74 34 86 28 80 14" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % INK,
         '<path d="M40 46 C34 34 46 28 40 14 M60 46 C54 34 66 28 60 14 M80 46 C74 34 86 28 80 14" fill="none" stroke="#ffffff" stroke-width="2.5" stroke-linecap="round"/>']
    return svg(120, 120, b)


def icon_timer():
    b = ['<rect x="46" y="6" width="28" height="16" rx="6" fill="#ff8fb0" stroke="%s" stroke-width="5"/>' % INK,
         '<circle cx="60" cy="66" r="46" fill="#ffffff" stroke="%s" stroke-width="7"/>' % INK,
         '<path d="M60 66 L60 36 M60 66 L80 76" stroke="%s" stroke-width="7" stroke-linecap="round"/>' % INK,
         '<circle cx="60" cy="66" r="6" fill="#ff8fb0" stroke="%s" stroke-width="3"/>' % INK]
    return svg(120, 120, b)


def ice_bucket():
    b = [shadow(140, 250, 110, 10),
         '<g stroke="%s" stroke-width="5" stroke-linejoin="round" fill="#eaf8fd">' % INK,
         '<rect x="62" y="34" width="58" height="54" rx="12" transform="rotate(-14 91 61)"/>',
         '<rect x="116" y="22" width="60" height="56" rx="12" transform="rotate(10 146 50)"/>',
         '<rect x="166" y="38" width="56" height="52" rx="12" transform="rotate(-6 194 64)"/></g>',
         '<path d="M30 80 L250 80 L228 236 C226 246 218 250 208 250 L72 250 C62 250 54 246 52 236 Z" fill="#f59ab0" stroke="%s" stroke-width="%d" stroke-linejoin="round"/>' % (INK, W),
         '<path d="M40 140 L240 140 M46 190 L234 190" stroke="#fbc6d3" stroke-width="10"/>',
         '<rect x="18" y="70" width="244" height="30" rx="15" fill="#fbc6d3" stroke="%s" stroke-width="%d"/>' % (INK, W),
         '<path d="M70 120 L82 226" stroke="#ffffff" stroke-width="10" stroke-linecap="round" opacity="0.6"/>']
    return svg(280, 260, b)


CUP = "M10 20 L450 20 L420 720 L40 720 Z"


def soda_cup_back():
    b = [shadow(230, 728, 200, 12),
         '<path d="%s" fill="#dff3fb" opacity="0.75"/>' % CUP,
         '<path d="M40 40 L420 40 L398 660 L62 660 Z" fill="#f3fbff" opacity="0.8"/>']
    return svg(460, 740, b)


def soda_cup_front():
    """The glass walls, base and outline, drawn over the drink, ice and straw."""
    b = ['<path d="M10 20 L36 20 L66 660 L40 720 Z" fill="#f4fbff" opacity="0.86"/>',
         '<path d="M450 20 L424 20 L394 660 L420 720 Z" fill="#f4fbff" opacity="0.86"/>',
         '<path d="M40 720 L66 660 L394 660 L420 720 Z" fill="#e6f6fd" opacity="0.95"/>',
         '<path d="M70 664 L390 664" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.8"/>',
         '<path d="%s" fill="none" stroke="%s" stroke-width="%d" stroke-linejoin="round"/>' % (CUP, INK, W),
         '<path d="M36 20 L66 660 M424 20 L394 660" fill="none" stroke="#bfe4f5" stroke-width="4"/>',
         '<path d="M70 80 L92 560" stroke="#ffffff" stroke-width="14" stroke-linecap="round" opacity="0.75"/>',
         '<path d="M104 90 L112 250" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.6"/>',
         '<path d="M10 20 L450 20" stroke="%s" stroke-width="%d" stroke-linecap="round"/>' % (INK, W + 2)]
    return svg(460, 740, b)


def soda_surface():
    b = ['<ellipse cx="180" cy="22" rx="176" ry="16" fill="#ffffff" opacity="0.45"/>',
         '<path d="M40 20 C90 12 150 12 200 16" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.8"/>']
    return svg(360, 44, b)


def soda_spray(colour):
    b = []
    for k, (x, y, r) in enumerate([(40, 70, 14), (70, 34, 18), (108, 26, 12), (134, 56, 16), (96, 70, 20), (20, 40, 9), (150, 24, 8)]):
        b.append('<circle cx="%d" cy="%d" r="%d" fill="%s" stroke="%s" stroke-width="4"/>' % (x, y, r, "#ffffff" if k % 2 else colour, INK))
    b.append('<path d="M86 96 L86 80 M60 92 L50 80 M112 92 L122 80" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % INK)
    return svg(170, 100, b)


def fizz_bubble():
    b = ['<circle cx="14" cy="14" r="10" fill="#ffffff" fill-opacity="0.35" stroke="#ffffff" stroke-width="4"/>',
         '<circle cx="10" cy="10" r="3" fill="#ffffff"/>']
    return svg(28, 28, b)


def pictures():
    p = {"pot_noodle_back": pot_back(), "pot_noodle_front": pot_front(), "water_jug": water_jug(),
         "water_stream": column(WATER[0], 44, 340), "water_pool": water_pool(),
         "water_bubble": bubble("#e3f4fd"), "steam_puff": steam_puff(), "icon_pot": icon_pot(),
         "icon_timer": icon_timer(), "ice_bucket": ice_bucket(), "soda_cup_back": soda_cup_back(),
         "soda_cup_front": soda_cup_front(), "soda_surface": soda_surface(),
         "fizz_bubble": fizz_bubble()}
    for name, (c, s, _, _) in DRINKS.items():
        p["soda_stream_" + name] = column(c, 48, 760, s)
        p["soda_spray_" + name] = soda_spray(c)
    return p


# ---- skeletons -----------------------------------------------------------------------------

def noodle_water():
    """Root at the pot's mouth: the jug pours, the water rises; then it boils and steams."""
    bubbles = [(-200, 0), (-90, 30), (20, -20), (130, 20), (220, -6), (-30, 40)]
    steam = [(-150, 60), (20, 80), (170, 50)]
    bones = [{"name": "root"}, {"name": "pool", "parent": "root", "y": -6},
             {"name": "stream", "parent": "root", "x": 108, "y": 258},
             {"name": "jug", "parent": "root", "x": 260, "y": 300}]
    bones += [{"name": "bubble%d" % i, "parent": "pool", "x": x, "y": y} for i, (x, y) in enumerate(bubbles)]
    bones += [{"name": "steam%d" % i, "parent": "root", "x": x, "y": y} for i, (x, y) in enumerate(steam)]
    slots = [{"name": "pool", "bone": "pool"}] + \
            [{"name": "bubble%d" % i, "bone": "bubble%d" % i} for i in range(len(bubbles))] + \
            [{"name": "steam%d" % i, "bone": "steam%d" % i} for i in range(len(steam))] + \
            [{"name": "stream", "bone": "stream"}, {"name": "jug", "bone": "jug"}]
    skin = {"pool": {"pool": att("water_pool", 580, 180)}, "stream": {"stream": att("water_stream", 40, 330, y=-150)},
            "jug": {"jug": att("water_jug", 260, 270)}}
    for i in range(len(bubbles)):
        skin["bubble%d" % i] = {"bubble": att("water_bubble", 40, 40)}
    for i in range(len(steam)):
        skin["steam%d" % i] = {"steam": att("steam_puff", 150, 104)}
    pour = {"bones": {
        "jug": {"translate": [{"time": 0, "x": 360, "y": 200, "curve": OUT}, {"time": 0.4, "x": 0, "y": 0},
                              {"time": 1.8, "x": 0, "y": 0, "curve": EASE}, {"time": 2.2, "x": 380, "y": 220}],
                "rotate": [{"time": 0, "value": -10, "curve": EASE}, {"time": 0.4, "value": 0, "curve": EASE},
                           {"time": 0.7, "value": 62}, {"time": 1.1, "value": 56}, {"time": 1.5, "value": 66, "curve": EASE},
                           {"time": 1.8, "value": 0}]},
        "stream": {"scale": [{"time": 0.68, "x": 1, "y": 0.1, "curve": OUT}, {"time": 0.85, "x": 1, "y": 1},
                             {"time": 1.2, "x": 1.12, "y": 1}, {"time": 1.55, "x": 0.9, "y": 1}, {"time": 1.7, "x": 0.5, "y": 0.2}]},
        "pool": {"scale": [{"time": 0.8, "x": 0.2, "y": 0.2, "curve": OUT}, {"time": 1.9, "x": 1, "y": 1}]}},
        "slots": {"jug": {"attachment": [{"time": 0, "name": "jug"}],
                          "colour": [{"time": 2.0, "colour": "ffffffff"}, {"time": 2.2, "colour": "ffffff00"}]},
                  "stream": {"attachment": [{"time": 0, "name": None}, {"time": 0.68, "name": "stream"}, {"time": 1.7, "name": None}]},
                  "pool": {"attachment": [{"time": 0, "name": None}, {"time": 0.8, "name": "pool"}]}},
        "duration": 2.2}
    boil_b = {"pool": {"scale": [{"time": 0, "x": 1, "y": 1, "curve": EASE}, {"time": 0.6, "x": 1.02, "y": 0.97, "curve": EASE},
                                 {"time": 1.2, "x": 1, "y": 1}]}}
    boil_s = {"pool": {"attachment": [{"time": 0, "name": "pool"}]}, "jug": {"attachment": [{"time": 0, "name": None}]},
              "stream": {"attachment": [{"time": 0, "name": None}]}}
    for i in range(len(bubbles)):
        t0 = 0.13 * i
        boil_b["bubble%d" % i] = {"scale": [{"time": 0, "x": 0, "y": 0}, {"time": t0, "x": 0, "y": 0, "curve": OUT},
                                            {"time": t0 + 0.3, "x": 1, "y": 1}, {"time": t0 + 0.42, "x": 1.35, "y": 1.35},
                                            {"time": t0 + 0.46, "x": 0, "y": 0}, {"time": 1.2, "x": 0, "y": 0}]}
        boil_s["bubble%d" % i] = {"attachment": [{"time": 0, "name": "bubble"}]}
    for i in range(len(steam)):
        boil_b["steam%d" % i] = {
            "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1.2, "x": 20 if i % 2 else -20, "y": 260}],
            "scale": [{"time": 0, "x": 0.5, "y": 0.5}, {"time": 1.2, "x": 1.3, "y": 1.3}]}
        boil_s["steam%d" % i] = {"attachment": [{"time": 0, "name": "steam"}]}
    # Each steam puff starts its rise at a different moment of the loop.
    for i in range(len(steam)):
        shift = 0.4 * i
        for key in ("translate", "scale"):
            boil_b["steam%d" % i][key] = shifted(boil_b["steam%d" % i][key], shift, 1.2)
        # The puff fades in and out over its rise (colour keys sampled like the bones).
        fade = [{"time": 0, "a": 0}, {"time": 0.25, "a": 255}, {"time": 0.8, "a": 200}, {"time": 1.2, "a": 0}]
        boil_s["steam%d" % i]["colour"] = [{"time": k["time"], "colour": "ffffff%02x" % round(k["a"])}
                                           for k in shifted(fade, shift, 1.2)]
    boil = {"bones": boil_b, "slots": boil_s, "duration": 1.2}
    return skeleton("noodle_water", 900, 900, -450, -150, bones, slots, {"default": skin},
                    {"open_water2": pour, "water_boiling2": boil})


def shifted(keys, shift, period):
    """A looping linear timeline started `shift` seconds later, wrapping round the loop: the
    value at t is the original's at (t - shift) mod period, with the jump back to the start
    written as two keys at the same time."""
    if shift <= 0:
        return keys
    fields = [n for n in keys[0] if n not in ("time", "curve")]

    def at(t):
        prev = keys[0]
        for k in keys:
            if k["time"] >= t:
                span = k["time"] - prev["time"]
                f = (t - prev["time"]) / span if span > 0 else 1
                return {n: round(prev[n] + (k[n] - prev[n]) * f, 3) for n in fields}
            prev = k
        return {n: keys[-1][n] for n in fields}

    cut = period - shift
    seq = [dict({"time": 0}, **at(cut))]
    seq += [dict({"time": round(k["time"] - cut, 4)}, **at(k["time"])) for k in keys if cut < k["time"] < period]
    seq += [dict({"time": round(shift, 4)}, **at(period)), dict({"time": round(shift, 4)}, **at(0))]
    seq += [dict({"time": round(k["time"] + shift, 4)}, **at(k["time"])) for k in keys if 0 < k["time"] < cut]
    seq.append(dict({"time": period}, **at(cut)))
    return seq


def drink_bottle():
    """Root at the cup's rim: the bottle comes in, shakes, the cap pops with a spray, it tips
    and pours a stream into the cup, then leaves."""
    bones = [{"name": "root"}, {"name": "bottle", "parent": "root", "x": 220, "y": 200},
             {"name": "spray", "parent": "bottle", "y": 190},
             {"name": "stream", "parent": "root", "x": 92, "y": 112}]
    slots = [{"name": "stream", "bone": "stream"}, {"name": "bottle", "bone": "bottle"}, {"name": "spray", "bone": "spray"}]
    skins = {}
    for name, (_, _, pack, (w, h)) in DRINKS.items():
        skins[name] = {"bottle": {"bottle": att(pack, w, h)},
                       "stream": {"stream": att("soda_stream_" + name, 46, 760, y=-372)},
                       "spray": {"spray": att("soda_spray_" + name, 170, 100)}}
    skins["default"] = skins["cola"]
    wiggle = [{"time": 0.7, "value": 0, "curve": EASE}]
    for k in range(8):
        wiggle.append({"time": round(0.8 + 0.12 * k, 3), "value": 9 if k % 2 == 0 else -9, "curve": EASE})
    wiggle += [{"time": 1.75, "value": 0}, {"time": 3.5, "value": 0, "curve": EASE}, {"time": 4.45, "value": 125},
               {"time": 5.6, "value": 120}, {"time": 6.8, "value": 128}, {"time": 7.9, "value": 122, "curve": EASE},
               {"time": 8.3, "value": 20}]
    anim = {"bones": {
        "bottle": {"translate": [{"time": 0, "x": 560, "y": -40, "curve": OUT}, {"time": 0.6, "x": 120, "y": -60},
                                 {"time": 3.5, "x": 120, "y": -60, "curve": EASE}, {"time": 4.45, "x": 0, "y": 0},
                                 {"time": 7.9, "x": 0, "y": 0, "curve": EASE}, {"time": 8.4, "x": 420, "y": 160}],
                   "rotate": [{"time": 0, "value": -18, "curve": OUT}, {"time": 0.6, "value": 0}] + wiggle,
                   "scale": [{"time": 1.7, "x": 1, "y": 1, "curve": OUT}, {"time": 1.8, "x": 1.1, "y": 0.92},
                             {"time": 2.0, "x": 1, "y": 1}]},
        "spray": {"scale": [{"time": 1.75, "x": 0.3, "y": 0.3, "curve": OUT}, {"time": 2.1, "x": 1.25, "y": 1.25},
                            {"time": 2.6, "x": 1.5, "y": 1.5}],
                  "translate": [{"time": 1.75, "x": 0, "y": 0, "curve": OUT}, {"time": 2.6, "x": 0, "y": 70}]},
        "stream": {"scale": [{"time": 4.5, "x": 1, "y": 0.05, "curve": OUT}, {"time": 4.8, "x": 1, "y": 1},
                             {"time": 5.8, "x": 1.15, "y": 1}, {"time": 6.8, "x": 0.9, "y": 1}, {"time": 7.7, "x": 1, "y": 1},
                             {"time": 7.95, "x": 0.4, "y": 0.15}]}},
        "slots": {"bottle": {"attachment": [{"time": 0, "name": "bottle"}],
                             "colour": [{"time": 8.2, "colour": "ffffffff"}, {"time": 8.4, "colour": "ffffff00"}]},
                  "spray": {"attachment": [{"time": 0, "name": None}, {"time": 1.75, "name": "spray"}, {"time": 2.6, "name": None}],
                            "colour": [{"time": 1.75, "colour": "ffffffff"}, {"time": 2.3, "colour": "ffffffff"},
                                       {"time": 2.6, "colour": "ffffff00"}]},
                  "stream": {"attachment": [{"time": 0, "name": None}, {"time": 4.5, "name": "stream"}, {"time": 7.95, "name": None}]}},
        "duration": 8.4}
    return skeleton("drink_bottle", 1100, 1100, -400, -700, bones, slots, skins, {"rot_nuoc": anim})


def drink_fizz():
    """Root at the bottom of the drink: bubbles rise through it and pop at the top."""
    spots = [(-140, 0.0), (-70, 0.5), (0, 0.2), (70, 0.9), (140, 0.35), (-110, 1.1), (30, 0.7), (110, 1.3)]
    bones = [{"name": "root"}] + [{"name": "b%d" % i, "parent": "root", "x": x} for i, (x, _) in enumerate(spots)]
    slots = [{"name": "b%d" % i, "bone": "b%d" % i} for i in range(len(spots))]
    skin = {"b%d" % i: {"bubble": att("fizz_bubble", 26 + (i % 3) * 6, 26 + (i % 3) * 6)} for i in range(len(spots))}
    period = 1.6
    bones_a, slots_a = {}, {}
    for i, (x, t0) in enumerate(spots):
        rise = [{"time": 0, "x": 0, "y": 0}, {"time": period, "x": 12 if i % 2 else -12, "y": 600}]
        bones_a["b%d" % i] = {"translate": shifted(rise, t0, period)}
        slots_a["b%d" % i] = {"attachment": [{"time": 0, "name": "bubble"}]}
    return skeleton("drink_fizz", 400, 640, -200, -20, bones, slots, {"default": skin},
                    {"zbackup_b_cup": {"bones": bones_a, "slots": slots_a, "duration": period}})


def skeletons():
    return {"noodle_water": noodle_water(), "drink_bottle": drink_bottle(), "drink_fizz": drink_fizz()}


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
    print("noodle and drink fx: %d pictures, %d skeletons" % (len(pictures()), len(skeletons())))


if __name__ == "__main__":
    main()
