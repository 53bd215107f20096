#!/usr/bin/env python3
"""Writes the blind-bag pictures (assets/art/blindbag/*.svg) and the skeletons of the blind-bag
screens (assets/skeletons/blindbag/*.json): the tear-open bag with its three looks, the surprise
box, the delivery truck and the running rat. Deterministic: run it again after a change and
commit both.

    python3 assets/art/blindbag/make_blindbag_art.py [--check]

--check writes nothing and fails when a committed file differs from what would be written."""
import json
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "skeletons"))
sys.path.insert(0, os.path.join(ROOT, "tools", "artkit"))

from sync_files import sync  # noqa: E402
from rig import CLEAR, EASE, EASE_IN, EASE_OUT, OPAQUE, POP, STEP, Skeleton, SpriteRef  # noqa: E402

INK = "#4a2f2a"
W = 7  # outline width

# Bag looks: skin name -> (kind, fill, shade, light)
LOOKS = {
    "blindbox_1": ("main", "#ff9ec4", "#f77fa9", "#ffd0e1"),
    "blindbox_2": ("drink", "#9fd8f7", "#6fc0ee", "#d6f0fd"),
    "blindbox_3": ("side", "#ffd86b", "#e9b441", "#fff3c4"),
}


def svg(w, h, body, vb=None):
    x, y = vb if vb else (0, 0)
    return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            'width="%d" height="%d" viewBox="%g %g %d %d">\n' % (w, h, x, y, w, h)
            + "\n".join("  " + b for b in body) + "\n</svg>\n")


def shadow(cx, cy, rx, ry, o=0.16):
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" opacity="%g"/>' % (cx, cy, rx, ry, INK, o)


def sparkle(cx, cy, r, fill="#ffffff", o=0.9):
    k = r * 0.18
    return ('<path d="M{x} {t} Q{a} {b} {rr} {y} Q{a} {c} {x} {bt} Q{d} {c} {l} {y} Q{d} {b} {x} {t} Z" '
            'fill="{f}" opacity="{o}"/>').format(x=cx, y=cy, t=cy - r, bt=cy + r, l=cx - r, rr=cx + r,
                                                   a=cx + k, d=cx - k, b=cy - k, c=cy + k, f=fill, o=o)


# ---- the tear-open bag -------------------------------------------------------------------
# Drawn in one 260 x 346 frame: the tear line runs along y = 92 (a zigzag); the top strip is
# everything above it, the body everything below. The skeleton puts both back together.
ZIG = [(34, 92), (52, 82), (70, 98), (90, 82), (110, 98), (130, 82), (150, 98), (170, 82),
       (190, 98), (208, 82), (226, 92)]
BODY = ("M%s C212 150 214 240 226 320 C226 328 220 332 212 332 L48 332 C40 332 34 328 34 320 "
        "C46 240 48 150 40 92 Z" % " L".join("%d %d" % p for p in ZIG))
TOP = "M40 56 L220 56 L226 92 L%s Z" % " L".join("%d %d" % p for p in reversed(ZIG))


def badge(kind):
    """The picture in the bag's round window: what kind of food hides inside."""
    if kind == "main":
        return ['<path d="M100 230 C100 200 160 200 160 230 Z" fill="#f3b562" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % INK,
                '<path d="M96 234 L164 234 L156 242 L104 242 Z" fill="#8fe07a" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % INK,
                '<rect x="98" y="240" width="64" height="10" rx="5" fill="#a8714f" stroke="%s" stroke-width="5"/>' % INK,
                '<path d="M100 252 L160 252 C160 264 100 264 100 252 Z" fill="#f3b562" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % INK,
                '<circle cx="118" cy="214" r="3" fill="#fff3dc"/><circle cx="134" cy="210" r="3" fill="#fff3dc"/><circle cx="146" cy="218" r="3" fill="#fff3dc"/>']
    if kind == "drink":
        return ['<path d="M136 178 L148 170 L156 172" fill="none" stroke="%s" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>' % INK,
                '<path d="M136 178 L148 170 L156 172" fill="none" stroke="#ff8fb0" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>',
                '<path d="M132 178 L136 206" stroke="%s" stroke-width="10" stroke-linecap="round"/>' % INK,
                '<path d="M132 178 L136 206" stroke="#ff8fb0" stroke-width="4" stroke-linecap="round"/>',
                '<path d="M104 200 L156 200 L150 262 C150 266 146 268 142 268 L118 268 C114 268 110 266 110 262 Z" fill="#ffffff" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % INK,
                '<path d="M107 222 L153 222 L150 262 C150 266 146 268 142 268 L118 268 C114 268 110 266 110 262 Z" fill="#ffb86b"/>',
                '<path d="M104 200 L156 200 L150 262 C150 266 146 268 142 268 L118 268 C114 268 110 266 110 262 Z" fill="none" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % INK,
                '<circle cx="122" cy="240" r="4" fill="#ffffff" opacity="0.8"/><circle cx="138" cy="250" r="3" fill="#ffffff" opacity="0.8"/>']
    # side dishes: a paper cone of fries
    b = []
    for x, t in ((110, 196), (122, 188), (134, 192), (146, 186), (154, 198)):
        b.append('<rect x="%d" y="%d" width="12" height="50" rx="4" fill="#ffd86b" stroke="%s" stroke-width="4"/>' % (x - 6, t, INK))
    b.append('<path d="M102 222 L158 222 L150 266 C150 268 148 270 146 270 L114 270 C112 270 110 268 110 266 Z" fill="#ff8f8f" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % INK)
    b.append('<path d="M118 236 L142 236" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>')
    return b


def bag_body(look):
    kind, fill, shade, light = LOOKS[look]
    b = [shadow(130, 338, 104, 11),
         '<defs><clipPath id="c"><path d="%s"/></clipPath></defs>' % BODY,
         '<path d="%s" fill="%s"/>' % (BODY, fill),
         '<g clip-path="url(#c)">',
         '  <path d="M0 290 C70 310 190 310 260 290 L260 340 L0 340 Z" fill="%s"/>' % shade,
         '  <g fill="#ffffff" opacity="0.35"><circle cx="60" cy="130" r="10"/><circle cx="200" cy="150" r="8"/><circle cx="70" cy="270" r="7"/><circle cx="190" cy="260" r="11"/><circle cx="120" cy="300" r="6"/></g>',
         '</g>',
         '<path d="%s" fill="none" stroke="%s" stroke-width="%d" stroke-linejoin="round"/>' % (BODY, INK, W),
         '<circle cx="130" cy="226" r="56" fill="%s" stroke="%s" stroke-width="6"/>' % (light, INK)]
    b += badge(kind)
    b += ['<path d="M112 130 C112 106 148 106 148 128 C148 144 130 146 130 160 M130 178 L130 180" fill="none" stroke="%s" stroke-width="20" stroke-linecap="round"/>' % INK,
          '<path d="M112 130 C112 106 148 106 148 128 C148 144 130 146 130 160 M130 178 L130 180" fill="none" stroke="#ffffff" stroke-width="10" stroke-linecap="round"/>',
          sparkle(190, 200, 9),
          '<path d="M60 130 C56 170 56 210 60 260" fill="none" stroke="#ffffff" stroke-width="10" stroke-linecap="round" opacity="0.5"/>',
          '<path d="M30 306 L230 306 L232 334 L28 334 Z" fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % (light, INK)]
    return svg(260, 346, b)


def bag_top(look):
    """The strip above the tear line, in the bag's frame cut to y 24..102."""
    kind, fill, shade, light = LOOKS[look]
    b = ['<path d="%s" fill="%s" stroke="%s" stroke-width="%d" stroke-linejoin="round"/>' % (TOP, fill, INK, W),
         '<path d="M34 30 L226 30 L220 62 L40 62 Z" fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % (light, INK),
         '<path d="M56 36 L56 56 M80 36 L80 56 M104 36 L104 56 M128 36 L128 56 M152 36 L152 56 M176 36 L176 56 M200 36 L200 56" stroke="#ffffff" stroke-width="4" opacity="0.8"/>',
         '<path d="M46 76 L214 76" stroke="%s" stroke-width="5" stroke-dasharray="12 9" stroke-linecap="round"/>' % shade,
         '<path d="M212 64 L224 58 L226 70 Z" fill="#ffffff" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % INK]
    return svg(260, 78, b, vb=(0, 24))


def bag_mouth():
    """The dark inside that shows once the strip is gone, with a soft glow of the surprise."""
    d = "M%s C214 112 46 112 40 92 Z" % " L".join("%d %d" % p for p in ZIG)
    b = ['<path d="%s" fill="#7a4a5a" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % (d, INK),
         '<ellipse cx="130" cy="96" rx="70" ry="8" fill="#fff3b0" opacity="0.8"/>']
    return svg(260, 40, b, vb=(0, 78))


def glow():
    b = ['<circle cx="90" cy="90" r="84" fill="#fff3b0" opacity="0.35"/>',
         '<circle cx="90" cy="90" r="58" fill="#fff3b0" opacity="0.45"/>',
         '<circle cx="90" cy="90" r="34" fill="#ffffff" opacity="0.6"/>']
    return svg(180, 180, b)


def star():
    return svg(60, 60, [sparkle(30, 30, 28, "#ffd86b", 1),
                        '<circle cx="30" cy="30" r="6" fill="#ffffff"/>'])


# ---- the surprise box --------------------------------------------------------------------

def box_body():
    b = [shadow(130, 252, 110, 12),
         '<path d="M30 110 L230 110 L222 236 C222 244 216 248 208 248 L52 248 C44 248 38 244 38 236 Z" fill="#c7b3f5" stroke="%s" stroke-width="%d" stroke-linejoin="round"/>' % (INK, W),
         '<path d="M116 110 L144 110 L144 248 L116 248 Z" fill="#ffd86b"/>',
         '<path d="M116 110 L116 248 M144 110 L144 248" stroke="%s" stroke-width="5"/>' % INK,
         '<path d="M74 150 C74 132 100 132 100 148 C100 160 87 160 87 174 M87 192 L87 194" fill="none" stroke="#ffffff" stroke-width="9" stroke-linecap="round"/>',
         '<path d="M172 150 C172 132 198 132 198 148 C198 160 185 160 185 174 M185 192 L185 194" fill="none" stroke="#ffffff" stroke-width="9" stroke-linecap="round"/>',
         '<path d="M52 130 L58 222" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.45"/>']
    return svg(260, 160, b, vb=(0, 100))


def box_lid():
    b = ['<path d="M20 80 L240 80 L240 116 L20 116 Z" fill="#b09aee" stroke="%s" stroke-width="%d" stroke-linejoin="round"/>' % (INK, W),
         '<path d="M114 80 L146 80 L146 116 L114 116 Z" fill="#ffd86b"/>',
         '<path d="M114 80 L114 116 M146 80 L146 116" stroke="%s" stroke-width="5"/>' % INK,
         '<path d="M130 80 C100 40 60 40 70 66 C76 80 110 80 130 80 C150 80 184 80 190 66 C200 40 160 40 130 80 Z" fill="#ff8fb8" stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % INK,
         '<circle cx="130" cy="78" r="12" fill="#ff8fb8" stroke="%s" stroke-width="6"/>' % INK]
    return svg(240, 90, b, vb=(10, 32))


def rays():
    b = []
    for i in range(12):
        b.append('<path d="M200 200 L%g %g L%g %g Z" fill="#fff3b0" opacity="0.7" transform="rotate(%d 200 200)"/>'
                 % (185, 10, 215, 10, i * 30))
    b.append('<circle cx="200" cy="200" r="60" fill="#ffffff" opacity="0.6"/>')
    return svg(400, 400, b)


# ---- the delivery scene ------------------------------------------------------------------

def truck():
    b = [shadow(250, 262, 220, 12),
         # the cargo box
         '<rect x="30" y="40" width="300" height="190" rx="22" fill="#fff7ec" stroke="%s" stroke-width="%d"/>' % (INK, W),
         '<rect x="30" y="196" width="300" height="34" rx="12" fill="#f7b9c8" stroke="%s" stroke-width="5"/>' % INK,
         # the cab
         '<path d="M330 90 L420 90 C440 90 452 100 460 118 L486 172 C490 182 490 190 490 200 L490 218 C490 226 484 232 476 232 L330 232 Z" fill="#ff8fb8" stroke="%s" stroke-width="%d" stroke-linejoin="round"/>' % (INK, W),
         '<path d="M352 108 L414 108 C426 108 432 114 438 124 L458 164 L352 164 Z" fill="#cdeefc" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % INK,
         '<path d="M366 118 L380 150" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.8"/>',
         '<rect x="472" y="188" width="22" height="16" rx="6" fill="#ffd86b" stroke="%s" stroke-width="4"/>' % INK,
         '<rect x="348" y="176" width="28" height="8" rx="4" fill="%s"/>' % INK,
         # the cargo's picture: a blind bag with a question mark
         '<path d="M140 76 L220 76 C216 112 216 150 222 182 C222 186 218 188 214 188 L146 188 C142 188 138 186 138 182 C144 150 144 112 140 76 Z" fill="#ff9ec4" stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % INK,
         '<path d="M136 66 L224 66 L220 84 L140 84 Z" fill="#ffd0e1" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % INK,
         '<path d="M166 118 C166 104 194 104 194 118 C194 130 180 130 180 142 M180 158 L180 160" fill="none" stroke="%s" stroke-width="16" stroke-linecap="round"/>' % INK,
         '<path d="M166 118 C166 104 194 104 194 118 C194 130 180 130 180 142 M180 158 L180 160" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round"/>',
         sparkle(84, 96, 16, "#ffd86b", 1), sparkle(276, 150, 12, "#ffd86b", 1),
         '<path d="M52 62 L52 176" stroke="#ffffff" stroke-width="10" stroke-linecap="round" opacity="0.7"/>']
    return svg(500, 276, b)


def wheel():
    b = ['<circle cx="40" cy="40" r="34" fill="#5f5b6b" stroke="%s" stroke-width="%d"/>' % (INK, W),
         '<circle cx="40" cy="40" r="15" fill="#e6e2ef" stroke="%s" stroke-width="5"/>' % INK,
         '<path d="M40 12 L40 24 M40 56 L40 68 M12 40 L24 40 M56 40 L68 40" stroke="#8f8aa0" stroke-width="6" stroke-linecap="round"/>']
    return svg(80, 80, b)


def road():
    b = ['<rect x="0" y="0" width="1200" height="120" fill="#a9a4b8"/>',
         '<rect x="0" y="0" width="1200" height="16" fill="#8fe0c5"/>',
         '<path d="M0 16 L1200 16" stroke="%s" stroke-width="6"/>' % INK,
         '<rect x="0" y="104" width="1200" height="16" fill="#8f8aa0"/>']
    return svg(1200, 120, b)


def dash():
    return svg(120, 24, ['<rect x="4" y="4" width="112" height="16" rx="8" fill="#fff7ec" stroke="%s" stroke-width="4"/>' % INK])


def cloud():
    b = ['<path d="M40 100 C10 100 6 64 34 58 C30 30 66 16 86 36 C100 8 150 12 152 46 C184 44 190 94 160 100 Z" fill="#ffffff" stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % INK,
         '<path d="M52 84 C80 92 120 92 146 84" fill="none" stroke="#e6f4fb" stroke-width="8" stroke-linecap="round"/>']
    return svg(200, 112, b)


def speed():
    b = ['<path d="M10 20 L130 20 M40 50 L160 50 M0 80 L100 80" stroke="#ffffff" stroke-width="12" stroke-linecap="round"/>',
         '<path d="M10 20 L130 20 M40 50 L160 50 M0 80 L100 80" stroke="%s" stroke-width="3" stroke-linecap="round" opacity="0.25"/>' % INK]
    return svg(170, 100, b)


def ship_sky():
    b = ['<rect width="1000" height="560" rx="40" fill="#cdeefc"/>',
         '<circle cx="820" cy="130" r="64" fill="#ffe27a" stroke="%s" stroke-width="6"/>' % INK,
         '<path d="M0 400 C160 330 300 360 440 380 C600 400 760 320 1000 360 L1000 560 L0 560 Z" fill="#bde8c8"/>',
         '<path d="M0 460 C200 410 380 440 560 450 C740 460 860 420 1000 430 L1000 560 L0 560 Z" fill="#a8ddb6"/>',
         '<rect x="3" y="3" width="994" height="554" rx="40" fill="none" stroke="%s" stroke-width="%d"/>' % (INK, W)]
    return svg(1000, 560, b)


# ---- the rat -----------------------------------------------------------------------------

def rat_body():
    """Running right; the body is drawn around its bone at (130, 120)."""
    b = [shadow(130, 196, 100, 10),
         '<path d="M40 140 C30 90 80 56 140 60 C190 62 226 90 250 118 C262 132 258 146 242 150 L210 156 C180 172 90 176 60 164 C48 158 42 150 40 140 Z" fill="#b9b3c9" stroke="%s" stroke-width="%d" stroke-linejoin="round"/>' % (INK, W),
         '<path d="M80 150 C110 160 170 160 200 150" fill="none" stroke="#e6e2ef" stroke-width="10" stroke-linecap="round"/>',
         '<ellipse cx="176" cy="62" rx="26" ry="30" fill="#b9b3c9" stroke="%s" stroke-width="6"/>' % INK,
         '<ellipse cx="176" cy="64" rx="14" ry="18" fill="#ffb3c9"/>',
         '<circle cx="222" cy="104" r="9" fill="%s"/>' % INK,
         '<circle cx="225" cy="101" r="3" fill="#ffffff"/>',
         '<circle cx="256" cy="130" r="9" fill="#ff8fb0" stroke="%s" stroke-width="4"/>' % INK,
         '<path d="M244 138 L280 130 M244 142 L282 146 M240 146 L272 160" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % INK,
         '<path d="M210 126 C216 132 226 132 230 126" fill="none" stroke="#ff8fb0" stroke-width="6" stroke-linecap="round" opacity="0.7"/>']
    return svg(300, 210, b, vb=(0, 10))


def rat_tail():
    b = ['<path d="M110 20 C70 10 40 40 30 70 C22 92 10 100 4 96" fill="none" stroke="%s" stroke-width="14" stroke-linecap="round"/>' % INK,
         '<path d="M110 20 C70 10 40 40 30 70 C22 92 10 100 4 96" fill="none" stroke="#ffb3c9" stroke-width="6" stroke-linecap="round"/>']
    return svg(120, 110, b)


def rat_leg():
    b = ['<path d="M14 6 L14 34 C14 40 18 42 26 42 L34 42" fill="none" stroke="%s" stroke-width="16" stroke-linecap="round" stroke-linejoin="round"/>' % INK,
         '<path d="M14 6 L14 34 C14 40 18 42 26 42 L34 42" fill="none" stroke="#ffb3c9" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>']
    return svg(48, 52, b)


def rat_pop():
    """The rat popping up with a fright mark: the surprise's first picture."""
    b = [shadow(150, 282, 110, 12),
         '<path d="M60 270 C40 200 60 120 150 110 C240 120 260 200 240 270 Z" fill="#b9b3c9" stroke="%s" stroke-width="%d" stroke-linejoin="round"/>' % (INK, W),
         '<ellipse cx="78" cy="110" rx="40" ry="44" fill="#b9b3c9" stroke="%s" stroke-width="%d"/>' % (INK, W),
         '<ellipse cx="78" cy="112" rx="22" ry="26" fill="#ffb3c9"/>',
         '<ellipse cx="222" cy="110" rx="40" ry="44" fill="#b9b3c9" stroke="%s" stroke-width="%d"/>' % (INK, W),
         '<ellipse cx="222" cy="112" rx="22" ry="26" fill="#ffb3c9"/>',
         '<circle cx="120" cy="180" r="16" fill="#ffffff" stroke="%s" stroke-width="5"/>' % INK,
         '<circle cx="180" cy="180" r="16" fill="#ffffff" stroke="%s" stroke-width="5"/>' % INK,
         '<circle cx="122" cy="182" r="7" fill="%s"/><circle cx="178" cy="182" r="7" fill="%s"/>' % (INK, INK),
         '<circle cx="150" cy="214" r="11" fill="#ff8fb0" stroke="%s" stroke-width="4"/>' % INK,
         '<path d="M136 232 L150 226 L164 232 M150 226 L150 244" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % INK,
         '<rect x="138" y="238" width="11" height="14" rx="3" fill="#ffffff" stroke="%s" stroke-width="3"/>' % INK,
         '<rect x="151" y="238" width="11" height="14" rx="3" fill="#ffffff" stroke="%s" stroke-width="3"/>' % INK,
         '<path d="M122 214 L80 206 M122 222 L82 230 M178 214 L220 206 M178 222 L218 230" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % INK,
         '<rect x="252" y="14" width="26" height="64" rx="12" fill="#ff6b6b" stroke="%s" stroke-width="5"/>' % INK,
         '<circle cx="265" cy="96" r="12" fill="#ff6b6b" stroke="%s" stroke-width="5"/>' % INK]
    return svg(300, 296, b)


# ---- the order screen --------------------------------------------------------------------

def backdrop():
    b = ['<rect width="1080" height="1920" fill="#fde6ee"/>']
    for i, y in enumerate(range(0, 1920, 120)):
        for j, x in enumerate(range(-60 if i % 2 else 0, 1080, 120)):
            b.append('<circle cx="%d" cy="%d" r="10" fill="#ffffff" opacity="0.6"/>' % (x + 60, y + 60))
    b.append('<rect x="0" y="1500" width="1080" height="420" fill="#f7cfa0"/>')
    b.append('<path d="M0 1500 L1080 1500" stroke="%s" stroke-width="%d"/>' % (INK, W))
    for x in range(90, 1080, 300):
        b.append('<path d="M%d 1600 C%d 1580 %d 1620 %d 1600" fill="none" stroke="#ecbf8a" stroke-width="6" stroke-linecap="round"/>' % (x, x + 40, x + 80, x + 120))
    return svg(1080, 1920, b)


def cart():
    b = ['<path d="M8 20 L30 20 L44 76 L104 76" fill="none" stroke="%s" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>' % INK,
         '<path d="M34 32 L116 32 L106 66 L44 66 Z" fill="#ffd86b" stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % INK,
         '<circle cx="52" cy="96" r="10" fill="#ffffff" stroke="%s" stroke-width="6"/>' % INK,
         '<circle cx="96" cy="96" r="10" fill="#ffffff" stroke="%s" stroke-width="6"/>' % INK]
    return svg(124, 112, b)


def sign(plus):
    b = ['<path d="M14 40 L66 40%s" stroke="#ffffff" stroke-width="14" stroke-linecap="round"/>' % (" M40 14 L40 66" if plus else "")]
    return svg(80, 80, b)


def tag():
    b = ['<path d="M10 10 L150 10 C160 10 166 16 166 26 L166 62 C166 72 160 78 150 78 L10 78 Z" fill="#fff3b0" stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % INK,
         '<circle cx="30" cy="44" r="9" fill="#ffffff" stroke="%s" stroke-width="5"/>' % INK]
    return svg(176, 88, b)


def arrow():
    b = ['<path d="M30 8 L70 8 L70 150 L96 150 L50 212 L4 150 L30 150 Z" fill="#ff8fb8" stroke="%s" stroke-width="%d" stroke-linejoin="round"/>' % (INK, W),
         '<path d="M42 24 L42 140" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.7"/>']
    return svg(100, 220, b)


def pictures():
    p = {"bag_mouth": bag_mouth(), "bag_glow": glow(), "bag_star": star(),
         "box_body": box_body(), "box_lid": box_lid(), "box_rays": rays(),
         "ship_truck": truck(), "ship_wheel": wheel(), "ship_road": road(), "ship_dash": dash(),
         "ship_cloud": cloud(), "ship_speed": speed(), "ship_sky": ship_sky(),
         "rat_body": rat_body(), "rat_tail": rat_tail(), "rat_leg": rat_leg(), "rat_pop": rat_pop(),
         "shop_backdrop": backdrop(), "shop_cart": cart(), "shop_plus": sign(True),
         "shop_minus": sign(False), "shop_tag": tag(), "bag_arrow": arrow()}
    for look in LOOKS:
        kind = LOOKS[look][0]
        p["bag_body_" + kind] = bag_body(look)
        p["bag_top_" + kind] = bag_top(look)
    return p


# ---- skeletons ---------------------------------------------------------------------------

def bag_skeleton():
    """Root at the bag's bottom centre (frame point 130, 346). "open": the strip rips off from
    the right end upward (its bone sits at the strip's left end), flies away and fades; the
    mouth shows and a glow with stars rises from it. Scrubbed by the player's drag, so every
    pose along the way reads as a bag being torn."""
    sk = Skeleton("blindbag", (-170, -10, 340, 520))

    def at(x, y):  # frame point -> skeleton space
        return x - 130, 346 - y

    sk.bone("root")
    sk.bone("body", "root")
    mx, my = at(130, 92)
    sk.bone("mouth", "body", mx, my)
    tx, ty = at(40, 92)
    sk.bone("top", "body", tx, ty)
    sk.bone("glow", "body", mx, my + 10)
    stars = [(-70, 60), (60, 90), (-20, 120)]
    for i in range(len(stars)):
        sk.bone("star%d" % i, "body", mx, my)
    sk.slot("glow", "glow")
    sk.slot("mouth", "mouth")
    sk.slot("body", "body", "body")
    sk.slot("top", "top", "top")
    for i in range(len(stars)):
        sk.slot("star%d" % i, "star%d" % i)
    for look, (kind, _, _, _) in LOOKS.items():
        sk.attach(look, "body", "body", SpriteRef("bag_body_" + kind, 260, 346, (0, 173)))
        cx, cy = at(130, 63)
        sk.attach(look, "top", "top", SpriteRef("bag_top_" + kind, 260, 78, (cx - tx, cy - ty)))
    # The default look is the main-dish bag, so a skin-less bag still shows whole.
    sk.skins["default"] = json.loads(json.dumps(sk.skins["blindbox_1"]))
    cx, cy = at(130, 98)
    sk.attach("default", "mouth", "mouth", SpriteRef("bag_mouth", 260, 40, (cx - mx, cy - my)))
    sk.attach("default", "glow", "glow", SpriteRef("bag_glow", 180, 180, (0, 60)))
    for i in range(len(stars)):
        sk.attach("default", "star%d" % i, "star", SpriteRef("bag_star", 60, 60))

    op = sk.animation("open")
    op.rotate("top", (0, 0, EASE_OUT), (0.25, 6, EASE), (0.55, 18, EASE_IN), (0.8, 40), (1.0, 70))
    op.translate("top", (0, 0, 0), (0.25, 0, 4, EASE), (0.55, 4, 14, EASE_IN), (1.0, -120, 260))
    op.colour("top", (0.7, OPAQUE), (1.0, CLEAR))
    op.show("mouth", (0, None), (0.2, "mouth"))
    op.scale("body", (0, 1, 1, EASE), (0.55, 1, 1, EASE_OUT), (0.7, 1.06, 0.94, EASE),
             (0.85, 0.97, 1.03, EASE), (1.0, 1, 1))
    op.show("glow", (0, None), (0.6, "glow"))
    op.scale("glow", (0, 0, 0, STEP), (0.6, 0.2, 0.2, POP), (0.9, 1, 1), (1.2, 1.1, 1.1))
    op.colour("glow", (0.6, OPAQUE), (1.2, "ffffffb0"))
    for i, (x, y) in enumerate(stars):
        b = "star%d" % i
        t0 = 0.65 + 0.06 * i
        op.show(b, (0, None), (t0, "star"))
        op.translate(b, (t0, 0, 0, EASE_OUT), (t0 + 0.4, x, y))
        op.scale(b, (0, 0, 0, STEP), (t0, 0.3, 0.3, POP), (t0 + 0.25, 1, 1), (1.2, 0.6, 0.6))
        op.rotate(b, (t0, 0), (1.2, 90))
        op.colour(b, (t0, OPAQUE), (1.0, OPAQUE), (1.2, CLEAR))
    op.hold(1.2)
    return sk


def box_skeleton():
    """The surprise box. Root at its bottom centre. "default" and "idle" loop a wobble;
    "income" drops it in; "click" is a squash on a tap; "open" pops the lid with light rays;
    "gone" shrinks it away."""
    sk = Skeleton("blindbox", (-240, -20, 480, 1160))
    sk.bone("root")
    sk.bone("rays", "root", 0, 150)
    sk.bone("box", "root", 0, 12)
    sk.bone("lid", "box", 0, 130)
    spots = [(-170, 240), (170, 270), (-120, 360), (130, 380)]
    for i in range(len(spots)):
        sk.bone("sparkle%d" % i, "root", 0, 150)
    sk.slot("rays", "rays")
    sk.slot("box", "box", "box")
    sk.slot("lid", "lid", "lid")
    for i in range(len(spots)):
        sk.slot("sparkle%d" % i, "sparkle%d" % i)
    sk.attach("default", "box", "box", SpriteRef("box_body", 260, 160, (0, 68)))
    sk.attach("default", "lid", "lid", SpriteRef("box_lid", 240, 90, (0, 41)))
    sk.attach("default", "rays", "rays", SpriteRef("box_rays", 400, 400))
    for i in range(len(spots)):
        sk.attach("default", "sparkle%d" % i, "sparkle", SpriteRef("bag_star", 60, 60))

    def wobble(a):
        a.rotate("box", (0, 0, EASE), (0.4, 3, EASE), (0.8, 0, EASE), (1.2, -3, EASE), (1.6, 0))
        a.scale("box", (0, 1, 1, EASE), (0.2, 1.03, 0.97, EASE), (0.4, 1, 1, EASE),
                (1.0, 1.03, 0.97, EASE), (1.2, 1, 1, EASE), (1.6, 1, 1))
        a.translate("lid", (0, 0, 0, EASE), (0.3, 0, 10, EASE), (0.5, 0, 0, EASE),
                    (1.1, 0, 10, EASE), (1.3, 0, 0), (1.6, 0, 0))
        for i, (x, y) in enumerate(spots[:2]):
            b = "sparkle%d" % i
            t0 = 0.2 + i * 0.8
            a.show(b, (0, "sparkle"))
            a.translate(b, (0, x, y - 150))
            a.scale(b, (0, 0, 0), (t0, 0, 0, EASE_OUT), (t0 + 0.3, 0.7, 0.7, EASE_IN),
                    (t0 + 0.6, 0, 0), (1.6, 0, 0))
            a.rotate(b, (0, 0), (1.6, 180))

    wobble(sk.animation("default"))
    wobble(sk.animation("idle"))

    inc = sk.animation("income")
    inc.translate("box", (0, 0, 900, EASE_IN), (0.45, 0, 0, EASE_OUT), (0.62, 0, 40, EASE_IN),
                  (0.78, 0, 0), (1.0, 0, 0))
    inc.scale("box", (0, 0.9, 1.1, STEP), (0.45, 1.18, 0.8, EASE_OUT), (0.6, 0.94, 1.06, EASE),
              (0.78, 1.08, 0.92, EASE), (0.9, 1, 1))
    inc.translate("lid", (0.45, 0, 0, EASE_OUT), (0.55, 0, 24, EASE_IN), (0.7, 0, 0))
    inc.show("rays", (0, None))

    ck = sk.animation("click")
    ck.scale("box", (0, 1, 1, EASE_OUT), (0.1, 1.14, 0.86, EASE), (0.24, 0.92, 1.1, EASE),
             (0.36, 1.04, 0.97, EASE), (0.5, 1, 1))
    ck.translate("lid", (0, 0, 0, EASE_OUT), (0.16, 0, 36, EASE_IN), (0.32, 0, 0))
    ck.rotate("lid", (0, 0), (0.16, -6, EASE), (0.32, 0))

    op = sk.animation("open")
    keys, t, k = [], 0.0, 0
    while t < 0.3:
        keys.append((t, 6 if k % 2 == 0 else -6))
        t += 0.05
        k += 1
    keys.append((0.3, 0))
    op.rotate("box", *keys)
    op.scale("box", (0, 1, 1, EASE), (0.25, 1.1, 0.92, EASE_OUT), (0.34, 0.94, 1.08, EASE),
             (0.5, 1.02, 0.98, EASE), (0.7, 1, 1))
    op.translate("lid", (0, 0, 0), (0.3, 0, -8, EASE_OUT), (0.62, 50, 320, EASE_IN), (1.0, 80, 400))
    op.rotate("lid", (0.3, 0, EASE_OUT), (1.0, -40))
    op.colour("lid", (0.55, OPAQUE), (0.85, CLEAR))
    op.show("rays", (0, None), (0.32, "rays"))
    op.scale("rays", (0, 0, 0, STEP), (0.32, 0.1, 0.1, POP), (0.62, 0.72, 0.72), (1.0, 0.8, 0.8))
    op.rotate("rays", (0.32, 0), (1.0, 40))
    op.colour("rays", (0.32, OPAQUE), (0.8, OPAQUE), (1.0, CLEAR))
    for i, (x, y) in enumerate(spots):
        b = "sparkle%d" % i
        t0 = 0.32 + i * 0.05
        op.show(b, (0, None), (t0, "sparkle"))
        op.translate(b, (t0, 0, 40, EASE_OUT), (t0 + 0.45, x, y - 150))
        op.scale(b, (0, 0, 0, STEP), (t0, 0.3, 0.3, POP), (t0 + 0.25, 1, 1), (1.0, 0.8, 0.8))
        op.colour(b, (t0, OPAQUE), (0.8, OPAQUE), (1.0, CLEAR))
    op.colour("box", (0.7, OPAQUE), (1.0, CLEAR))
    op.hold(1.0)

    gone = sk.animation("gone")
    gone.scale("box", (0, 1, 1, EASE), (0.12, 1.1, 0.9, EASE_IN), (0.4, 0, 0))
    gone.colour("box", (0.2, OPAQUE), (0.4, CLEAR))
    gone.colour("lid", (0.2, OPAQUE), (0.4, CLEAR))
    return sk


def shipping_skeleton():
    """The delivery scene of the wait page, looping: the truck bounces along, wheels turning,
    road dashes and clouds sliding past, speed lines behind it. Root at the scene's bottom
    centre; the scene is 1000 x 560."""
    sk = Skeleton("shipping", (-500, 0, 1000, 560))
    sk.bone("root")
    sk.bone("sky", "root", 0, 280)
    for i in range(2):
        sk.bone("cloud%d" % i, "root", 0, 430 - i * 80)
    sk.bone("road", "root", 0, 60)
    for i in range(4):
        sk.bone("dash%d" % i, "road", 0, 0)
    sk.bone("truck", "root", 0, 110)
    sk.bone("wheelB", "truck", -150, 0)
    sk.bone("wheelF", "truck", 150, 0)
    sk.bone("speed", "truck", -330, 120)
    sk.slot("sky", "sky", "sky")
    for i in range(2):
        sk.slot("cloud%d" % i, "cloud%d" % i, "cloud")
    sk.slot("road", "road", "road")
    for i in range(4):
        sk.slot("dash%d" % i, "dash%d" % i, "dash")
    sk.slot("speed", "speed", "speed")
    sk.slot("truck", "truck", "truck")
    sk.slot("wheelB", "wheelB", "wheel")
    sk.slot("wheelF", "wheelF", "wheel")
    sk.attach("default", "sky", "sky", SpriteRef("ship_sky", 1000, 560))
    for i in range(2):
        sk.attach("default", "cloud%d" % i, "cloud", SpriteRef("ship_cloud", 200 - i * 40, 112 - i * 22))
    sk.attach("default", "road", "road", SpriteRef("ship_road", 940, 100))
    for i in range(4):
        sk.attach("default", "dash%d" % i, "dash", SpriteRef("ship_dash", 100, 20))
    sk.attach("default", "speed", "speed", SpriteRef("ship_speed", 170, 100))
    sk.attach("default", "truck", "truck", SpriteRef("ship_truck", 500, 276, (0, 94)))
    sk.attach("default", "wheelB", "wheel", SpriteRef("ship_wheel", 80, 80))
    sk.attach("default", "wheelF", "wheel", SpriteRef("ship_wheel", 80, 80))

    a = sk.animation("shipping")
    period = 0.8
    a.translate("truck", (0, 0, 0, EASE), (0.2, 0, 8, EASE), (0.4, 0, 0, EASE), (0.6, 0, 6, EASE),
                (0.8, 0, 0))
    a.rotate("truck", (0, 0, EASE), (0.2, 1, EASE), (0.4, 0, EASE), (0.6, -1, EASE), (0.8, 0))
    for w in ("wheelB", "wheelF"):
        a.rotate(w, (0, 0), (0.2, -90), (0.4, -180), (0.6, -270), (0.8, -360))
    for i in range(4):
        # Each dash slides right to left a quarter of the road apart; the pass wraps on the loop.
        x0 = 360 - i * 240
        keys = []
        for s in range(5):
            t = s * period / 4
            x = x0 - s * 60  # 240 a loop
            keys.append((t, x, 0))
        a.translate("dash%d" % i, *keys)
    # The first dash comes in at the road's right end, the last leaves at its left end.
    a.colour("dash0", (0, CLEAR), (0.2, OPAQUE))
    a.colour("dash3", (0.6, OPAQUE), (0.8, CLEAR))
    for i, x in enumerate((300, -260)):
        a.translate("cloud%d" % i, (0, x, 0, EASE), (period / 2, x - 16, 6 if i else -6, EASE),
                    (period, x, 0))
    a.scale("speed", (0, 1, 1, EASE), (0.2, 0.8, 1, EASE), (0.4, 1, 1, EASE), (0.6, 0.85, 1, EASE),
            (0.8, 1, 1))
    a.colour("speed", (0, OPAQUE, EASE), (0.4, "ffffff90", EASE), (0.8, OPAQUE))
    return sk


def rat_skeleton():
    """The rat running to the right, looping "run" (0.4 s a stride). Root under its feet."""
    sk = Skeleton("rat", (-190, -10, 380, 240))
    sk.bone("root")
    sk.bone("body", "root", 0, 60)
    sk.bone("tail", "body", -100, 20)
    sk.bone("legB", "body", -60, 0)
    sk.bone("legF", "body", 50, 0)
    sk.bone("legB2", "body", -40, -4)
    sk.bone("legF2", "body", 70, -4)
    sk.slot("tail", "tail", "tail")
    sk.slot("legB2", "legB2", "leg", "b8b2c8")
    sk.slot("legF2", "legF2", "leg", "b8b2c8")
    sk.slot("body", "body", "body")
    sk.slot("legB", "legB", "leg")
    sk.slot("legF", "legF", "leg")
    sk.attach("default", "body", "body", SpriteRef("rat_body", 300, 210, (0, 14)))
    sk.attach("default", "tail", "tail", SpriteRef("rat_tail", 120, 110, (-50, -30)))
    for leg in ("legB", "legF", "legB2", "legF2"):
        sk.attach("default", leg, "leg", SpriteRef("rat_leg", 48, 52, (4, -20)))
    a = sk.animation("run")
    a.translate("body", (0, 0, 0, EASE), (0.1, 0, 14, EASE), (0.2, 0, 0, EASE), (0.3, 0, 14, EASE),
                (0.4, 0, 0))
    a.rotate("body", (0, 0, EASE), (0.1, 3, EASE), (0.2, 0, EASE), (0.3, 3, EASE), (0.4, 0))
    for leg, phase in (("legB", 0), ("legF", 1), ("legB2", 1), ("legF2", 0)):
        s = 40 if phase == 0 else -40
        a.rotate(leg, (0, s, EASE), (0.2, -s, EASE), (0.4, s))
    a.rotate("tail", (0, 0, EASE), (0.1, 14, EASE), (0.2, 0, EASE), (0.3, -14, EASE), (0.4, 0))
    return sk


def skeleton_files():
    return {sk.name: sk.to_json() for sk in (bag_skeleton(), box_skeleton(), shipping_skeleton(),
                                             rat_skeleton())}


def outputs():
    files = {os.path.join(HERE, n + ".svg"): t for n, t in pictures().items()}
    out = os.path.join(ROOT, "assets", "skeletons", "blindbag")
    for name, text in skeleton_files().items():
        files[os.path.join(out, name + ".json")] = text
    return files


def main():
    return sync(ROOT, outputs(), [], "blindbag art", "assets/art/blindbag/make_blindbag_art.py",
                "--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
