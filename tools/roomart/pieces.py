"""The room pieces: eight kinds of five items each, drawn in the house style (flat shapes, the
one dark outline, warm pastels, soft shadows, a white shine)."""
import math

OUT = "#4a2f2a"
CREAM = "#fff7ec"
COIN, AD = 1, 4  # unlock kinds of the wardrobe's enumeration


def f(v):
    s = "%.1f" % v
    return s[:-2] if s.endswith(".0") else s


def rect(x, y, w, h, fill, rx=0, sw=7, stroke=OUT, extra=""):
    s = ' stroke="%s" stroke-width="%g" stroke-linejoin="round"' % (stroke, sw) if stroke else ""
    return '  <rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"%s%s/>\n' % (
        f(x), f(y), f(w), f(h), f(rx), fill, s, extra)


def ell(cx, cy, rx, ry, fill, sw=7, stroke=OUT, extra=""):
    s = ' stroke="%s" stroke-width="%g"' % (stroke, sw) if stroke else ""
    return '  <ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s%s/>\n' % (
        f(cx), f(cy), f(rx), f(ry), fill, s, extra)


def circ(cx, cy, r, fill, sw=7, stroke=OUT, extra=""):
    return ell(cx, cy, r, r, fill, sw, stroke, extra)


def path(d, fill, sw=7, stroke=OUT, extra=""):
    s = (' stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"'
         % (stroke, sw)) if stroke else ""
    return '  <path d="%s" fill="%s"%s%s/>\n' % (d, fill, s, extra)


def line(d, colour, sw, extra=""):
    return ('  <path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" '
            'stroke-linejoin="round"%s/>\n' % (d, colour, sw, extra))


def shine(d, sw=9, opacity=0.6):
    return line(d, "#ffffff", sw, ' opacity="%g"' % opacity)


def shadow(cx, cy, rx, ry=14, opacity=0.14):
    return ell(cx, cy, rx, ry, OUT, stroke=None, extra=' opacity="%g"' % opacity)


def glow(cx, cy, r, colour="#fff3b0", opacity=0.45):
    return (circ(cx, cy, r, colour, stroke=None, extra=' opacity="%g"' % (opacity * 0.5)) +
            circ(cx, cy, r * 0.68, colour, stroke=None, extra=' opacity="%g"' % opacity))


def heart(cx, cy, s):
    """A heart about 2*s wide centred on (cx, cy)."""
    return ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s "
            "C%s %s %s %s %s %s Z" % tuple(f(v) for v in (
                cx, cy + 0.85 * s,
                cx - 0.5 * s, cy + 0.5 * s, cx - 1.0 * s, cy + 0.1 * s, cx - 0.95 * s, cy - 0.35 * s,
                cx - 0.9 * s, cy - 0.85 * s, cx - 0.25 * s, cy - 1.0 * s, cx, cy - 0.5 * s,
                cx + 0.25 * s, cy - 1.0 * s, cx + 0.9 * s, cy - 0.85 * s, cx + 0.95 * s, cy - 0.35 * s,
                cx + 1.0 * s, cy + 0.1 * s, cx + 0.5 * s, cy + 0.5 * s, cx, cy + 0.85 * s)))


def star(cx, cy, outer, inner, n=5, rot=-90.0):
    pts = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rot + i * 180.0 / n)
        pts.append("%s %s" % (f(cx + r * math.cos(a)), f(cy + r * math.sin(a))))
    return "M" + " L".join(pts) + " Z"


def cloud(cx, cy, w, h):
    """A puffy cloud of width w and height h centred on (cx, cy)."""
    x0, x1, y0, y1 = cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2
    return ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s "
            "C%s %s %s %s %s %s Z" % tuple(f(v) for v in (
                x0 + 0.12 * w, y1,
                x0 - 0.08 * w, y1, x0 - 0.06 * w, cy - 0.05 * h, x0 + 0.2 * w, cy - 0.1 * h,
                x0 + 0.22 * w, y0 - 0.1 * h, x0 + 0.62 * w, y0 - 0.15 * h, x0 + 0.66 * w, cy - 0.2 * h,
                x1 + 0.02 * w, cy - 0.45 * h, x1 + 0.12 * w, y1, x1 - 0.1 * w, y1,
                x1 - 0.4 * w, y1 + 0.02 * h, x0 + 0.4 * w, y1 + 0.02 * h, x0 + 0.12 * w, y1)))


def face(cx, cy, s=1.0, blush="#ff9eb0"):
    """Two dot eyes, a little smile and blush: the cute face some pieces wear."""
    return (circ(cx - 26 * s, cy, 7 * s, OUT, stroke=None) +
            circ(cx + 26 * s, cy, 7 * s, OUT, stroke=None) +
            line("M%s %s Q%s %s %s %s" % (f(cx - 10 * s), f(cy + 14 * s), f(cx), f(cy + 24 * s),
                                         f(cx + 10 * s), f(cy + 14 * s)), OUT, 5 * s) +
            ell(cx - 44 * s, cy + 14 * s, 12 * s, 7 * s, blush, stroke=None, extra=' opacity="0.8"') +
            ell(cx + 44 * s, cy + 14 * s, 12 * s, 7 * s, blush, stroke=None, extra=' opacity="0.8"'))


class Item:
    def __init__(self, id, name, price, draw, unlock=COIN, icon_box=None):
        self.id, self.name, self.price, self.draw = id, name, price, draw
        self.unlock = unlock
        self.icon_box = icon_box
        self.sprite = None

    def body(self, kind):
        return self.draw(kind.w, kind.h)

    def svg(self, kind):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
                'viewBox="0 0 %d %d">\n%s</svg>\n' % (kind.w, kind.h, kind.w, kind.h,
                                                      self.body(kind)))

    def icon_svg(self, kind):
        # A square window onto the piece (the whole piece, or the part that says the most for
        # the wall and the floor), drawn at the store cell's size.
        x, y, w, h = self.icon_box or kind.icon_box or (0, 0, kind.w, kind.h)
        side = max(w, h)
        x -= (side - w) / 2
        y -= (side - h) / 2
        clip = ""
        body = self.body(kind)
        if kind.icon_box:
            # Walls and floors: the window is cut out of the picture and rounded.
            clip = ('  <defs><clipPath id="c"><rect x="%s" y="%s" width="%s" height="%s" '
                    'rx="%s"/></clipPath></defs>\n' % (f(x), f(y), f(side), f(side),
                                                       f(side * 0.12)))
            body = ('  <g clip-path="url(#c)">\n%s  </g>\n' % body +
                    rect(x + 3, y + 3, side - 6, side - 6, "none", side * 0.12, sw=6))
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="170" height="170" '
                'viewBox="%s %s %s %s">\n%s%s</svg>\n' % (f(x), f(y), f(side), f(side), clip,
                                                        body))


class Kind:
    def __init__(self, type_id, asset, w, h, items, folder="room", icon_box=None):
        self.type_id, self.asset, self.w, self.h = type_id, asset, w, h
        self.items, self.folder, self.icon_box = items, folder, icon_box
        for it in items:
            it.sprite = "room_%s_%d" % (asset, it.id)


# --- walls (1080 x 1320: the wall above the floor, with its window) -------------------------

def window_rect(x, y, w, h, night=False, curtains=None):
    s = rect(x - 16, y - 16, w + 32, h + 32, CREAM, 26)
    sky = "#6f74c4" if night else "#bfe6fb"
    s += rect(x, y, w, h, sky, 14, sw=6)
    if night:
        s += path("M%s %s a46 46 0 1 0 40 64 a36 36 0 1 1 -40 -64 Z" % (f(x + w * 0.7 - 30), f(y + 60)),
                  "#fff1a8", sw=5)
        for i, (sx, sy) in enumerate([(0.2, 0.25), (0.4, 0.55), (0.25, 0.75), (0.8, 0.7),
                                      (0.55, 0.2)]):
            s += path(star(x + w * sx, y + h * sy, 16 - 3 * (i % 2), 7), "#fff1a8", sw=4)
    else:
        s += path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s L%s %s L%s %s Z" % (
            f(x), f(y + h * 0.68), f(x + w * 0.2), f(y + h * 0.58), f(x + w * 0.4), f(y + h * 0.7),
            f(x + w * 0.58), f(y + h * 0.62), f(x + w * 0.75), f(y + h * 0.55), f(x + w * 0.9),
            f(y + h * 0.64), f(x + w), f(y + h * 0.6), f(x + w), f(y + h), f(x), f(y + h)),
            "#a6dcc6", stroke=None)
        s += path(cloud(x + w * 0.32, y + h * 0.25, w * 0.34, h * 0.1), "#ffffff", stroke=None)
        s += path(cloud(x + w * 0.72, y + h * 0.42, w * 0.26, h * 0.08), "#ffffff", stroke=None)
    s += line("M%s %s L%s %s M%s %s L%s %s" % (f(x + w / 2), f(y), f(x + w / 2), f(y + h),
                                               f(x), f(y + h / 2), f(x + w), f(y + h / 2)),
              CREAM, 16)
    s += rect(x, y, w, h, "none", 14, sw=6)
    s += shine("M%s %s L%s %s" % (f(x + 26), f(y + h * 0.4), f(x + 60), f(y + 40)), 10, 0.5)
    s += rect(x - 40, y + h + 12, w + 80, 30, CREAM, 12)
    if curtains:
        for side in (-1, 1):
            cx = x - 10 if side < 0 else x + w + 10
            s += path("M%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s Z" % (
                f(cx - 50 * side), f(y - 40), f(cx + 30 * side), f(y + h * 0.3),
                f(cx - 10 * side), f(y + h * 0.7), f(cx + 50 * side), f(y + h + 20),
                f(cx - 40 * side), f(y + h + 20), f(cx - 70 * side), f(y + h * 0.6),
                f(cx - 90 * side), f(y + h * 0.2), f(cx - 50 * side), f(y - 40)), curtains)
        s += rect(x - 110, y - 56, w + 220, 26, "#e8b98a", 13)
    return s


def window_round(cx, cy, r):
    s = circ(cx, cy, r + 18, CREAM)
    s += circ(cx, cy, r, "#bfe6fb", sw=6)
    s += path("M%s %s C%s %s %s %s %s %s A%s %s 0 0 1 %s %s Z" % (
        f(cx - r), f(cy + r * 0.2), f(cx - r * 0.4), f(cy - r * 0.05), f(cx + r * 0.2),
        f(cy + r * 0.3), f(cx + r), f(cy + r * 0.1), f(r), f(r), f(cx - r), f(cy + r * 0.2)),
        "#a6dcc6", stroke=None)
    s += path(cloud(cx - r * 0.2, cy - r * 0.4, r * 0.7, r * 0.22), "#ffffff", stroke=None)
    s += line("M%s %s L%s %s M%s %s L%s %s" % (f(cx), f(cy - r), f(cx), f(cy + r), f(cx - r),
                                               f(cy), f(cx + r), f(cy)), CREAM, 14)
    s += circ(cx, cy, r, "none", sw=6)
    s += shine("M%s %s A%s %s 0 0 1 %s %s" % (f(cx - r * 0.7), f(cy + r * 0.1), f(r * 0.7),
                                             f(r * 0.7), f(cx - r * 0.1), f(cy - r * 0.7)), 10, 0.5)
    return s


def window_arch(x, y, w, h):
    d = "M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s Z" % (
        f(x), f(y + h), f(x), f(y + w / 2), f(w / 2), f(w / 2), f(x + w), f(y + w / 2),
        f(x + w), f(y + h))
    s = path("M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s Z" % (
        f(x - 18), f(y + h + 18), f(x - 18), f(y + w / 2), f(w / 2 + 18), f(w / 2 + 18),
        f(x + w + 18), f(y + w / 2), f(x + w + 18), f(y + h + 18)), CREAM)
    s += path(d, "#ffd9c4", sw=6)
    s += path("M%s %s C%s %s %s %s %s %s L%s %s L%s %s Z" % (
        f(x), f(y + h * 0.7), f(x + w * 0.3), f(y + h * 0.6), f(x + w * 0.6), f(y + h * 0.75),
        f(x + w), f(y + h * 0.65), f(x + w), f(y + h), f(x), f(y + h)), "#f5b8a6", stroke=None)
    s += circ(x + w * 0.5, y + h * 0.45, w * 0.14, "#fff1a8", sw=5)
    s += path(cloud(x + w * 0.3, y + h * 0.3, w * 0.35, h * 0.08), "#ffffff", stroke=None)
    s += line("M%s %s L%s %s M%s %s L%s %s" % (f(x + w / 2), f(y), f(x + w / 2), f(y + h),
                                               f(x), f(y + h * 0.55), f(x + w), f(y + h * 0.55)),
              CREAM, 14)
    s += path(d, "none", sw=6)
    s += rect(x - 40, y + h + 12, w + 80, 30, CREAM, 12)
    return s


def wall(base, pattern, wainscot, trim, window):
    def draw(w, h):
        s = rect(0, 0, w, h, base, stroke=None)
        s += pattern(w, h)
        s += rect(0, 1010, w, h - 1010, wainscot, stroke=None)
        for x in range(40, w, 260):
            s += rect(x, 1070, 200, 200, "none", 22, sw=8, stroke=trim)
        s += rect(-10, 990, w + 20, 30, CREAM, 10)
        s += window
        return s
    return draw


def stripes(colour):
    return lambda w, h: "".join(rect(x, 0, 60, h, colour, stroke=None) for x in range(60, w, 120))


def polka(colour):
    def p(w, h):
        out = ""
        for row, y in enumerate(range(50, 1000, 110)):
            for x in range(55 if row % 2 == 0 else 0, w + 60, 110):
                out += circ(x, y, 18, colour, stroke=None)
        return out
    return p


def clouds(colour):
    def p(w, h):
        out = ""
        for row, y in enumerate(range(90, 1000, 190)):
            for x in range(90 if row % 2 == 0 else -10, w + 100, 220):
                out += path(cloud(x, y, 120, 40), colour, stroke=None)
        return out
    return p


def gingham(colour):
    def p(w, h):
        out = "".join(rect(x, 0, 50, h, colour, stroke=None, extra=' opacity="0.55"')
                      for x in range(0, w, 100))
        out += "".join(rect(0, y, w, 50, colour, stroke=None, extra=' opacity="0.55"')
                       for y in range(0, 1000, 100))
        return out
    return p


def hearts(colour):
    def p(w, h):
        out = ""
        for row, y in enumerate(range(70, 1000, 130)):
            for x in range(60 if row % 2 == 0 else 125, w + 60, 130):
                out += path(heart(x, y, 20), colour, stroke=None)
        return out
    return p


WALLS = [
    Item(0, "Strawberry Stripes", 300,
         wall("#ffe0e8", stripes("#ffd0dc"), "#fff1e4", "#f3d9c4", window_rect(110, 280, 340, 420))),
    Item(1, "Mint Polka Dots", 400,
         wall("#def5ea", polka("#c6ebd9"), "#f4fbf6", "#cfe9da", window_round(280, 480, 190))),
    Item(2, "Peach Sunset", 600,
         wall("#e4f1fb", clouds("#ffffff"), "#f3f8fd", "#d3e5f2", window_arch(110, 250, 330, 470))),
    Item(3, "Butter Gingham", 800,
         wall("#fff3cf", gingham("#ffe3a0"), "#fffaf0", "#f3e2bd",
              window_rect(130, 300, 300, 380, curtains="#ffb3c6"))),
    Item(4, "Starry Lavender", 0,
         wall("#ece4fb", hearts("#ddd0f6"), "#f6f2fd", "#dcd3ef", window_rect(110, 280, 340, 420, night=True)),
         unlock=AD),
]


# --- floors (1080 x 680: the skirting board on top, then the floor and a rug) ----------------

def floor(base, pattern, rug):
    def draw(w, h):
        s = rect(0, 0, w, h, base, stroke=None)
        s += pattern(w, h)
        s += rug(w, h)
        s += rect(-10, 0, w + 20, 40, CREAM, 0)
        s += rect(-10, 40, w + 20, 12, OUT, stroke=None, extra=' opacity="0.12"')
        return s
    return draw


def planks(line_colour):
    def p(w, h):
        out = ""
        for i, y in enumerate(range(130, h + 90, 90)):
            out += line("M0 %d L%d %d" % (y, w, y), line_colour, 5)
            for x in ((480, 900) if i % 2 == 0 else (260, 700)):
                out += line("M%d %d L%d %d" % (x, y - 90, x, y), line_colour, 5)
        return out
    return p


def checker(a, b):
    def p(w, h):
        out = ""
        for r, y in enumerate(range(40, h, 120)):
            for c, x in enumerate(range(0, w, 120)):
                out += rect(x, y, 120, 120, a if (r + c) % 2 == 0 else b, stroke=None)
        return out
    return p


def tatami(edge):
    def p(w, h):
        out = ""
        for r, y in enumerate(range(40, h, 200)):
            for x in range(-100 if r % 2 else 0, w, 400):
                out += rect(x + 6, y + 6, 388, 188, "none", 10, sw=6, stroke=edge)
        return out
    return p


def dots_floor(colour):
    def p(w, h):
        out = ""
        for r, y in enumerate(range(90, h, 80)):
            for x in range(40 if r % 2 else 80, w, 80):
                out += circ(x, y, 6, colour, stroke=None)
        return out
    return p


def herringbone(colour):
    def p(w, h):
        out = ""
        for r, y in enumerate(range(40, h + 60, 60)):
            for x in range(-60, w + 60, 120):
                out += line("M%d %d L%d %d L%d %d" % (x, y + 60, x + 60, y, x + 120, y + 60),
                            colour, 5)
        return out
    return p


def oval_rug(fill, dash="#ffffff"):
    def r(w, h):
        return (shadow(540, 360, 470, 112, 0.12) + ell(540, 340, 460, 110, fill) +
                ell(540, 340, 380, 82, "none", sw=12, stroke=dash,
                    extra=' stroke-dasharray="30 22"'))
    return r


def star_rug(fill, inner):
    def r(w, h):
        return (shadow(540, 372, 420, 100, 0.12) + ell(540, 350, 420, 104, fill) +
                "".join(path(star(540 + dx, 350 + dy, 30, 13), inner, sw=5)
                        for dx, dy in ((-260, 10), (-120, -40), (0, 20), (130, -35), (260, 15))))
    return r


def heart_rug(fill, inner):
    def r(w, h):
        return (shadow(540, 388, 300, 80, 0.12) +
                path(heart(540, 330, 210) , fill, extra=' transform="translate(540 330) scale(1.5 0.55) translate(-540 -330)"') +
                path(heart(540, 330, 140), "none", sw=10, stroke=inner,
                     extra=' stroke-dasharray="24 18" transform="translate(540 330) scale(1.5 0.55) translate(-540 -330)"'))
    return r


FLOORS = [
    Item(0, "Maple Planks", 300, floor("#e8b98a", planks("#c98f5e"), oval_rug("#c4e8fb"))),
    Item(1, "Strawberry Tiles", 500, floor("#ffe3ea", checker("#ffd0dc", "#fff3f6"),
                                           oval_rug("#fff7ec", "#f59ab0"))),
    Item(2, "Matcha Mats", 600, floor("#d7eec4", tatami("#a8cf8e"), oval_rug("#fff3cf", "#e7b95a"))),
    Item(3, "Lavender Carpet", 900, floor("#dcd1f3", dots_floor("#cbbcec"),
                                          star_rug("#fff7ec", "#ffe27a"))),
    Item(4, "Honey Parquet", 0, floor("#f3d2a8", herringbone("#dcae78"),
                                      heart_rug("#ffc3d3", "#ffffff")), unlock=AD),
]


# --- nightstands (280 x 340: the stand on the floor with a thing on top) ----------------------

def stand(body, top, knob, prop, shape="box"):
    def draw(w, h):
        s = shadow(140, 326, 128, 12)
        if shape == "round":
            s += rect(118, 170, 44, 150, body, 12)
            s += ell(140, 318, 80, 16, body)
            s += ell(140, 168, 130, 30, top)
            s += shine("M40 160 Q80 146 130 146", 8, 0.6)
        elif shape == "bear":
            s += circ(50, 150, 34, body) + circ(230, 150, 34, body)
            s += circ(50, 150, 16, top, stroke=None) + circ(230, 150, 16, top, stroke=None)
            s += rect(20, 150, 240, 170, body, 34)
            s += face(140, 210, 1.2)
            s += rect(70, 262, 140, 36, top, 16)
            s += circ(140, 280, 7, knob, sw=4)
        else:
            s += rect(24, 158, 232, 164, body, 20)
            if shape == "shelf":
                s += rect(44, 176, 192, 60, "#ffffff", 10, sw=5)
                for i, c in enumerate(("#ff8f8f", "#8fd0f5", "#ffe27a", "#8fe0a5")):
                    s += rect(56 + i * 30, 186 if i % 2 else 192, 24, 50 if i % 2 else 44, c, 4, sw=4)
                s += rect(44, 248, 192, 60, "#ffffff", 10, sw=5)
                s += circ(200, 278, 22, "#ffc3d3", sw=5)
            else:
                s += rect(44, 178, 192, 56, top, 12, sw=6)
                s += rect(44, 246, 192, 56, top, 12, sw=6)
                s += circ(140, 206, 9, knob, sw=5) + circ(140, 274, 9, knob, sw=5)
            s += rect(12, 140, 256, 30, top, 12)
            s += shine("M30 150 L120 150", 7, 0.6)
        s += prop
        return s
    return draw


LAMP = (path("M118 136 L162 136 L150 112 L130 112 Z", "#ffd27a", sw=6) +
        rect(134, 60, 12, 56, CREAM, 4, sw=5) +
        glow(140, 44, 70) +
        path("M86 74 L194 74 L168 10 L112 10 Z", "#fff3b0", sw=7) +
        shine("M112 58 L124 24", 7, 0.7))
CLOCK = (circ(140, 80, 52, "#ff9eb0") + circ(140, 80, 38, CREAM, sw=5) +
         circ(104, 34, 18, "#ffd27a", sw=5) + circ(176, 34, 18, "#ffd27a", sw=5) +
         line("M140 80 L140 56 M140 80 L158 90", OUT, 6) +
         line("M108 126 L100 138 M172 126 L180 138", OUT, 7))
CUPCAKE = (path("M100 100 L180 100 L168 142 L112 142 Z", "#8fd0f5", sw=6) +
           line("M120 104 L124 140 M140 104 L140 140 M160 104 L156 140", "#6cb8e6", 4) +
           path(cloud(140, 82, 110, 44), "#ffc3d3", sw=6) +
           circ(140, 42, 14, "#ff6f86", sw=5) + shine("M108 78 Q118 64 134 62", 6, 0.7))
PLANT = (path("M112 140 L168 140 L160 100 L120 100 Z", "#ffb38a", sw=6) +
         path("M140 100 C110 70 100 40 118 20 C140 40 146 70 140 100 Z", "#8fe0a5", sw=6) +
         path("M140 100 C170 76 186 50 172 30 C150 46 140 72 140 100 Z", "#6fd18e", sw=6))
HEART_LAMP = (rect(132, 84, 16, 52, CREAM, 4, sw=5) + glow(140, 60, 66, "#ffd0e0") +
              path(heart(140, 58, 44), "#ff9eb0") + shine("M112 42 Q118 30 130 30", 6, 0.7))

NIGHTSTANDS = [
    Item(0, "Maple Nightstand", 300, stand("#e3a86f", "#f0c08e", "#fff7ec", LAMP)),
    Item(1, "Mint Cabinet", 400, stand("#8fe0c5", "#bff0df", "#ffd27a", CLOCK)),
    Item(2, "Cupcake Side Table", 600, stand("#ffb3c6", "#ffd6e0", "#ffffff", CUPCAKE, "round")),
    Item(3, "Cosy Book Cube", 800, stand("#fff7ec", "#f3e2d0", "#e3a86f", PLANT, "shelf")),
    Item(4, "Teddy Cabinet", 0, stand("#d9a57a", "#f3c9a3", "#fff7ec", HEART_LAMP, "bear"),
         unlock=AD),
]


# --- trees (270 x 520: a pot plant standing on the floor) ------------------------------------

def pot(colour, band):
    return (shadow(135, 508, 100, 12) +
            path("M60 400 L210 400 L190 506 L80 506 Z", colour) +
            rect(48, 380, 174, 36, band, 14) + shine("M84 430 L92 490", 8, 0.5))


def monstera(w, h):
    s = line("M135 390 C130 300 120 240 100 180 M135 390 C150 300 170 220 190 150", OUT, 14)
    s += line("M135 390 C130 300 120 240 100 180 M135 390 C150 300 170 220 190 150", "#5fbf7f", 7)
    for cx, cy, rot, c in ((80, 170, -30, "#6fd18e"), (195, 130, 25, "#8fe0a5"),
                           (120, 270, -10, "#8fe0a5"), (200, 250, 35, "#6fd18e")):
        s += path("M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" % (
            cx, cy + 70, cx - 80, cy + 40, cx - 70, cy - 60, cx, cy - 70, cx + 70, cy - 60,
            cx + 80, cy + 40, cx, cy + 70), c, extra=' transform="rotate(%d %d %d)"' % (rot, cx, cy))
        s += line("M%d %d L%d %d" % (cx, cy + 60, cx, cy - 56), "#4fae6f", 5,
                  ' transform="rotate(%d %d %d)"' % (rot, cx, cy))
    return s + pot("#fff7ec", "#ffd0dc")


def cactus(w, h):
    s = path("M100 392 L100 150 C100 100 170 100 170 150 L170 392 Z", "#8fe0a5")
    s += path("M100 290 L70 290 C50 290 44 270 44 250 L44 200 C44 180 76 180 76 200 L76 258 L100 258",
              "#8fe0a5")
    s += path("M170 250 L196 250 C214 250 222 232 222 214 L222 180 C222 160 192 160 192 180 "
              "L192 222 L170 222", "#8fe0a5")
    s += line("M120 140 L120 380 M150 140 L150 380", "#6fd18e", 6)
    s += path(star(135, 108, 30, 14, 6), "#ff9eb0", sw=6) + circ(135, 108, 9, "#ffe27a", sw=4)
    s += shine("M112 170 L112 260", 7, 0.6)
    return s + pot("#ffb38a", "#ffd6b0")


def lemon(w, h):
    s = rect(124, 250, 22, 150, "#c98f5e", 8)
    s += path(cloud(135, 170, 230, 170), "#8fe0a5")
    s += path(cloud(120, 150, 120, 70), "#a8ecb8", stroke=None)
    for x, y in ((80, 190), (170, 150), (130, 220), (195, 215), (95, 130)):
        s += ell(x, y, 20, 16, "#ffe27a", sw=5) + shine("M%d %d L%d %d" % (x - 8, y - 4, x - 2, y - 9), 4, 0.8)
    return s + pot("#8fd0f5", "#c4e8fb")


def sunflower(w, h):
    s = line("M135 390 C130 320 140 260 135 170", OUT, 16) + line("M135 390 C130 320 140 260 135 170", "#6fd18e", 8)
    s += path("M134 320 C100 290 70 300 60 320 C90 340 120 336 134 320 Z", "#8fe0a5", sw=6)
    s += path("M136 280 C170 250 200 260 210 280 C180 300 150 296 136 280 Z", "#8fe0a5", sw=6)
    for k in range(12):
        a = k * 30
        s += ell(135, 80, 22, 44, "#ffd24a", sw=6,
                 extra=' transform="rotate(%d 135 130) translate(0 0)"' % a)
    s += circ(135, 130, 46, "#c98f5e") + circ(135, 130, 30, "#a8704a", stroke=None)
    s += face(135, 126, 0.7, "#ff8f8f")
    return s + pot("#fff7ec", "#8fe0c5")


def sakura(w, h):
    s = path("M130 400 C126 340 110 300 80 270 L96 258 C120 280 134 300 140 320 C150 290 170 260 "
             "200 240 L210 254 C180 280 160 320 150 400 Z", "#c98f5e")
    for cx, cy, ww, hh in ((80, 220, 150, 110), (190, 200, 150, 110), (135, 140, 190, 130)):
        s += path(cloud(cx, cy, ww, hh), "#ffc3d3")
    for x, y in ((70, 210), (110, 150), (160, 120), (200, 190), (140, 200), (220, 150), (60, 250)):
        s += path(star(x, y, 12, 6), "#ff8fb0", stroke=None)
    s += shine("M80 120 Q100 96 130 96", 8, 0.6)
    return s + pot("#b8a6e6", "#d9ccf2")


TREES = [
    Item(0, "Monstera", 300, monstera),
    Item(1, "Blooming Cactus", 400, cactus),
    Item(2, "Little Lemon Tree", 700, lemon),
    Item(3, "Smiley Sunflower", 900, sunflower),
    Item(4, "Sakura Bonsai", 0, sakura, unlock=AD),
]


# --- tables (900 x 330: the desk in front of her) --------------------------------------------

def desk(top, front, knob, style=None):
    def draw(w, h):
        s = shadow(450, 318, 430, 14)
        if style == "cloud":
            # A block behind the puffs so nothing shows between the top and the cloud.
            s += rect(70, 96, 760, 150, front, 0, stroke=None)
            s += path(cloud(450, 214, 860, 200), front)
            s += face(450, 226, 1.4)
        else:
            s += rect(40, 96, 240, 224, front, 22) + rect(620, 96, 240, 224, front, 22)
            s += rect(280, 96, 340, 150, front, 0, extra=' opacity="0.9"')
            s += rect(280, 96, 340, 150, "none", 0, sw=7)
            for x in (60, 640):
                s += rect(x, 120, 200, 80, top, 14, sw=6) + rect(x, 216, 200, 80, top, 14, sw=6)
                if style == "paw":
                    for y in (160, 256):
                        s += circ(x + 100, y + 4, 12, knob, sw=4)
                        for dx, dy in ((-16, -14), (0, -20), (16, -14)):
                            s += circ(x + 100 + dx, y + dy, 5, knob, stroke=None)
                elif style == "heart":
                    for y in (160, 256):
                        s += path(heart(x + 100, y, 14), knob, sw=4)
                else:
                    s += rect(x + 70, 152, 60, 14, knob, 7, sw=4) + rect(x + 70, 248, 60, 14, knob, 7, sw=4)
        s += rect(10, 40, 880, 64, top, 24)
        if style == "led":
            for i, c in enumerate(("#ff8f8f", "#ffc27a", "#ffe27a", "#8fe0a5", "#8fd0f5", "#c9a7f5")):
                s += rect(30 + i * 140, 106, 140, 14, c, 0, stroke=None)
            s += line("M30 113 L870 113", OUT, 3, ' opacity="0.3"')
        s += shine("M50 62 L420 62", 9, 0.6)
        return s
    return draw


TABLES = [
    Item(0, "Maple Desk", 300, desk("#f0c08e", "#e3a86f", "#fff7ec")),
    Item(1, "Sweetheart Desk", 500, desk("#ffd6e0", "#ffb3c6", "#ff6f86", "heart")),
    Item(2, "Rainbow Gamer Desk", 800, desk("#fff7ec", "#e9e2f5", "#b8a6e6", "led")),
    Item(3, "Kitty Paw Desk", 1000, desk("#c9f2e2", "#8fe0c5", "#fff7ec", "paw")),
    Item(4, "Cloud Nine Desk", 0, desk("#fff7ec", "#e4f1fb", "#ffffff", "cloud"), unlock=AD),
]


# --- chairs (520 x 620: the backrest behind her, arms at her sides) --------------------------

def chair(main, trim, ears=None, crown=False):
    def draw(w, h):
        s = ""
        if ears == "cat":
            for side in (-1, 1):
                x = 260 + side * 130
                s += path("M%d 200 L%d 70 L%d 200 Z" % (x - 70, x + side * 10, x + 70), main)
                s += path("M%d 190 L%d 110 L%d 190 Z" % (x - 36, x + side * 6, x + 36), "#ffc3d3", stroke=None)
        elif ears == "bunny":
            for side in (-1, 1):
                x = 260 + side * 80
                s += ell(x, 110, 44, 110, main, extra=' transform="rotate(%d %d 180)"' % (side * 12, x))
                s += ell(x, 120, 20, 76, "#ffc3d3", stroke=None, extra=' transform="rotate(%d %d 180)"' % (side * 12, x))
        s += rect(90, 150, 340, 440, main, 120)
        s += rect(150, 200, 220, 340, trim, 90, sw=6)
        if crown:
            s += path("M170 170 L170 70 L215 120 L260 40 L305 120 L350 70 L350 170 Z", "#ffd24a")
            s += circ(260, 40, 14, "#ff8f8f", sw=5)
            s += circ(170, 70, 10, "#8fd0f5", sw=4) + circ(350, 70, 10, "#8fd0f5", sw=4)
        else:
            s += rect(170, 110, 180, 100, trim, 44)
            s += shine("M200 140 L300 140", 8, 0.7)
        for side in (-1, 1):
            x = 260 + side * 205
            s += rect(x - 45, 400, 90, 200, main, 36)
            s += rect(x - 55, 380, 110, 50, trim, 22)
        s += shine("M120 260 L120 420", 10, 0.5)
        return s
    return draw


CHAIRS = [
    Item(0, "Peach Gaming Chair", 300, chair("#ffb3c6", "#fff7ec")),
    Item(1, "Mint Gaming Chair", 500, chair("#8fe0c5", "#fff7ec")),
    Item(2, "Kitty Ear Chair", 800, chair("#ffd27a", "#fff7ec", ears="cat")),
    Item(3, "Bunny Ear Chair", 1000, chair("#e9e2f5", "#ffc3d3", ears="bunny")),
    Item(4, "Royal Velvet Chair", 0, chair("#b8a6e6", "#ffe9a8", crown=True), unlock=AD),
]


# --- wall lights (220 x 300: hung on the wall, glowing) --------------------------------------

def tulip(w, h):
    s = glow(110, 186, 100)
    s += rect(90, 20, 40, 60, CREAM, 12) + line("M110 80 C110 120 110 130 110 140", OUT, 14)
    s += line("M110 80 C110 120 110 130 110 140", "#f0c08e", 7)
    s += path("M50 150 C50 130 80 120 110 140 C140 120 170 130 170 150 L160 220 C140 240 80 240 60 220 Z",
              "#ffc3d3")
    s += ell(110, 226, 40, 16, "#fff3b0", sw=5)
    s += shine("M70 160 L78 210", 7, 0.7)
    return s


def moon(w, h):
    s = glow(110, 150, 104)
    s += line("M110 0 L110 50", OUT, 5)
    s += path("M130 50 A100 100 0 1 0 180 230 A80 80 0 1 1 130 50 Z", "#fff1a8")
    s += circ(76, 120, 10, "#ffe27a", stroke=None) + circ(96, 196, 14, "#ffe27a", stroke=None)
    s += path(star(176, 110, 20, 9), "#ffd27a", sw=5)
    s += shine("M54 130 Q60 96 84 78", 7, 0.7)
    return s


def garland(w, h):
    s = line("M10 40 Q110 140 210 40", OUT, 5)
    s += circ(10, 40, 10, CREAM, sw=5) + circ(210, 40, 10, CREAM, sw=5)
    for i, (x, y, c) in enumerate(((40, 76, "#ffe27a"), (80, 100, "#ffc3d3"), (120, 104, "#8fd0f5"),
                                   (160, 92, "#8fe0a5"), (196, 62, "#ffe27a"))):
        s += glow(x, y + 40, 30, c, 0.4)
        s += line("M%d %d L%d %d" % (x, y, x, y + 14), OUT, 4)
        s += path(star(x, y + 38, 24, 11), c, sw=5)
    s += line("M30 150 Q110 250 190 150", OUT, 5)
    for x, y, c in ((60, 186, "#ffc3d3"), (110, 202, "#ffe27a"), (160, 186, "#c9a7f5")):
        s += glow(x, y + 30, 26, c, 0.4) + circ(x, y + 26, 16, c, sw=5)
    return s


def neon(w, h):
    s = rect(20, 40, 180, 200, "#6f5a8a", 28)
    s += glow(110, 140, 100, "#ff9ed0", 0.5)
    s += line(heart(110, 136, 56), "#ff6fb0", 16)
    s += line(heart(110, 136, 56), "#ffe0f0", 6)
    s += line("M60 40 L80 10 M160 40 L140 10", OUT, 5)
    return s


def cloud_lamp(w, h):
    s = line("M110 0 L110 50", OUT, 5) + glow(110, 120, 100, "#dff1ff", 0.6)
    s += path(cloud(110, 110, 190, 100), "#ffffff")
    s += face(110, 116, 0.8)
    for i, x in enumerate((60, 100, 140, 180)):
        y = 190 + (i % 2) * 30
        s += line("M%d 150 L%d %d" % (x - 6, x - 6, y), "#8fd0f5", 3)
        s += glow(x - 6, y + 14, 22, "#ffe27a", 0.4)
        s += path("M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" % (
            x - 6, y, x + 6, y + 14, x + 6, y + 26, x - 6, y + 26, x - 18, y + 26, x - 18, y + 14,
            x - 6, y), "#ffe27a", sw=4)
    return s


WALLLIGHTS = [
    Item(0, "Tulip Sconce", 300, tulip),
    Item(1, "Crescent Moon Lamp", 500, moon),
    Item(2, "Star Fairy Lights", 700, garland),
    Item(3, "Neon Heart", 900, neon),
    Item(4, "Rain Cloud Lamp", 0, cloud_lamp, unlock=AD),
]


# --- pillows (220 x 190: a cushion propped on the chair) -------------------------------------

def heart_pillow(w, h):
    return (shadow(110, 178, 86, 10) + path(heart(110, 96, 96), "#ff9eb0") +
            path(heart(110, 96, 62), "none", sw=5, stroke="#ffffff", extra=' stroke-dasharray="14 10"') +
            shine("M40 70 Q50 40 80 36", 8, 0.7))


def donut(w, h):
    s = shadow(110, 178, 92, 10) + circ(110, 96, 88, "#f0c08e")
    s += path(cloud(110, 92, 170, 150), "#ff9ed0")
    s += circ(110, 96, 28, "#fff7ec")
    for i, (x, y, c) in enumerate(((60, 70, "#ffe27a"), (150, 60, "#8fd0f5"), (70, 130, "#8fe0a5"),
                                   (156, 124, "#ffffff"), (110, 40, "#8fe0a5"))):
        s += rect(x - 10, y - 4, 20, 8, c, 4, sw=3, extra=' transform="rotate(%d %d %d)"' % (30 * i, x, y))
    return s


def cat_pillow(w, h):
    s = shadow(110, 178, 92, 10)
    s += path("M30 60 L44 8 L86 40 Z", "#fff7ec") + path("M190 60 L176 8 L134 40 Z", "#fff7ec")
    s += rect(20, 34, 180, 140, "#fff7ec", 64)
    s += face(110, 104, 1.0)
    s += line("M24 110 L0 104 M24 122 L2 126 M196 110 L220 104 M196 122 L218 126", OUT, 4)
    s += path("M40 48 L48 22 L68 40 Z", "#ffc3d3", stroke=None) + path("M180 48 L172 22 L152 40 Z", "#ffc3d3", stroke=None)
    return s


def star_pillow(w, h):
    return (shadow(110, 180, 90, 10) + path(star(110, 100, 100, 50), "#ffe27a") +
            face(110, 108, 0.8) + shine("M74 70 L96 40", 7, 0.7))


def cloud_pillow(w, h):
    return (shadow(110, 176, 96, 10) + path(cloud(110, 110, 190, 110), "#e4f1fb") +
            face(110, 116, 0.9) + shine("M50 90 Q60 66 86 60", 7, 0.7))


PILLOWS = [
    Item(0, "Heart Cushion", 300, heart_pillow),
    Item(1, "Sprinkle Donut", 400, donut),
    Item(2, "Kitty Cushion", 600, cat_pillow),
    Item(3, "Lucky Star", 800, star_pillow),
    Item(4, "Dreamy Cloud", 0, cloud_pillow, unlock=AD),
]


# In the order of the room kinds' enumeration.
KINDS = [
    Kind(0, "bg", 1080, 1320, WALLS, folder="roomwall", icon_box=(40, 200, 560, 560)),
    Kind(1, "nightstand", 280, 340, NIGHTSTANDS),
    Kind(2, "tree", 270, 520, TREES),
    Kind(3, "table", 900, 330, TABLES),
    Kind(4, "chair", 520, 620, CHAIRS),
    Kind(5, "floor", 1080, 680, FLOORS, folder="roomwall", icon_box=(270, 40, 540, 540)),
    Kind(6, "walllight", 220, 300, WALLLIGHTS),
    Kind(7, "pillow", 220, 190, PILLOWS),
]


# --- the store's own pictures (cells, equip frame, tags, the drawer and its button) ---------

def ui_svg(w, h, body, border=None):
    b = ' data-border="%s"' % " ".join(str(v) for v in border) if border else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"%s>\n'
            '%s</svg>\n' % (w, h, w, h, b, body))


def arrow_button(up):
    d = "M60 86 L90 56 L120 86" if up else "M60 64 L90 94 L120 64"
    return ui_svg(180, 150, rect(6, 16, 168, 128, OUT, 56, stroke=None, extra=' opacity="0.16"') +
                  rect(6, 6, 168, 128, "#ffd27a", 56) +
                  shine("M40 30 L100 30", 8, 0.6) + line(d, OUT, 26) + line(d, "#ffffff", 13))


UI = {
    "room_cell": ui_svg(240, 280, rect(4, 14, 232, 262, OUT, 44, stroke=None, extra=' opacity="0.14"') +
                        rect(4, 4, 232, 262, CREAM, 44) +
                        rect(22, 22, 196, 190, "#fce3d2", 30, stroke=None), border=(60, 80, 60, 80)),
    "room_cell_equipped": ui_svg(240, 280, rect(6, 6, 228, 258, "none", 44, sw=12, stroke="#8fe0c5") +
                                 rect(6, 6, 228, 258, "none", 44, sw=4, stroke=OUT)
                                 , border=(60, 80, 60, 80)),
    "room_check": ui_svg(84, 84, circ(42, 42, 36, "#8fe0c5") + line("M24 44 L38 58 L62 30", OUT, 16) +
                         line("M24 44 L38 58 L62 30", "#ffffff", 8)),
    "room_new_tag": ui_svg(120, 60, rect(4, 4, 112, 52, "#ff7aa8", 26) + shine("M22 16 L60 16", 6, 0.6)),
    "room_drawer": ui_svg(240, 240, rect(4, 4, 232, 260, "#ffe9d6", 56) +
                          rect(4, 4, 232, 40, "#fff7ec", 20, stroke=None) +
                          line("M30 40 L210 40", "#f3d2b8", 6), border=(72, 72, 72, 72)),
    "room_drawer_up": arrow_button(True),
    "room_drawer_down": arrow_button(False),
}
