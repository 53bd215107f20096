#!/usr/bin/env python3
"""Draws the part-time job's shop (assets/art/shop/*.svg): the back wall with its menu board and
shelves, the serving counter in front of the customer, and the order bubble's arrow. House style:
flat shapes, one dark outline, warm pastels, soft shadows.

Run from the repository root:  python3 tools/parttimeart/make_parttime_shop_art.py
The output is committed; the same code always gives the same files."""
import math
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = "#4a2f2a"
CREAM = "#fff7ec"


def svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            "%s\n</svg>\n" % (w, h, w, h, "\n".join(body)))


def rect(x, y, w, h, fill, rx=0, sw=7, extra=""):
    stroke = ' stroke="%s" stroke-width="%g"' % (OUT, sw) if sw else ""
    return '  <rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"%s%s/>' % (
        x, y, w, h, rx, fill, stroke, extra)


def path(d, fill, sw=7, extra=""):
    stroke = (' stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"' %
              (OUT, sw)) if sw else ""
    return '  <path d="%s" fill="%s"%s%s/>' % (d, fill, stroke, extra)


def circle(cx, cy, r, fill, sw=7, extra=""):
    stroke = ' stroke="%s" stroke-width="%g"' % (OUT, sw) if sw else ""
    return '  <circle cx="%g" cy="%g" r="%g" fill="%s"%s%s/>' % (cx, cy, r, fill, stroke, extra)


def line(d, colour, sw, extra=""):
    return ('  <path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" '
            'stroke-linejoin="round"%s/>' % (d, colour, sw, extra))


def cup(x, y, colour, lid="#ffffff"):
    """A takeaway cup standing on y, centred on x."""
    return [path("M%g %g L%g %g L%g %g L%g %g Z" % (x - 30, y - 90, x + 30, y - 90, x + 22, y,
                                                    x - 22, y), colour, sw=5),
            rect(x - 36, y - 104, 72, 18, lid, rx=8, sw=5),
            rect(x - 26, y - 62, 52, 24, "#ffffff", rx=6, sw=0, extra=' opacity="0.7"')]


def backdrop():
    b = [rect(0, 0, 1080, 1920, "#ffe9d6", sw=0)]
    # wallpaper: soft vertical stripes and a scatter of little dots
    for x in range(0, 1080, 120):
        b.append(rect(x, 0, 60, 1300, "#ffdfc6", sw=0))
    for row in range(8):
        for col in range(9):
            x = 60 + col * 120 + (60 if row % 2 else 0)
            y = 120 + row * 150
            if x < 1080:
                b.append(circle(x, y, 7, "#ffcfae", sw=0))
    # the menu board
    b.append(rect(160, 360, 760, 470, "#8a5a3c", rx=26))
    b.append(rect(186, 386, 708, 418, "#5d7d6a", rx=14, sw=5))
    b.append(line("M240 470 L520 470", "#fff7ec", 10, ' opacity="0.9"'))
    b.append(line("M240 540 L460 540 M240 610 L500 610 M240 680 L430 680 M240 750 L480 750",
                  "#fff7ec", 7, ' opacity="0.7"'))
    for k, (x, y) in enumerate([(600, 520), (700, 520), (800, 520), (650, 680), (760, 680)]):
        b += [circle(x, y, 34, ["#ff9ec4", "#ffd86b", "#8fd0f5", "#8fdc8a", "#c9a7f5"][k], sw=5)]
        b.append(line("M%g %g C%g %g %g %g %g %g" % (x - 14, y - 8, x - 6, y - 20, x + 6, y - 20,
                                                     x + 14, y - 8), "#ffffff", 5, ' opacity="0.8"'))
    b.append(line("M230 420 C260 404 300 404 330 420", "#ffe27a", 7))
    # two pendant lamps
    for x in (120, 960):
        b += [line("M%g 0 L%g 180" % (x, x), OUT, 5),
              path("M%g 180 C%g 150 %g 150 %g 180 L%g 250 L%g 250 Z" % (
                  x - 20, x - 10, x + 10, x + 20, x + 70, x - 70), "#8fd8bd"),
              path("M%g 250 C%g 290 %g 290 %g 250 Z" % (x - 40, x - 20, x + 20, x + 40),
                   "#fff3b0", sw=5),
              '  <ellipse cx="%g" cy="360" rx="150" ry="90" fill="#fff3b0" opacity="0.25"/>' % x]
    # shelves with cups on either side of the board, above the customer's head height
    for x0 in (30, 930):
        b.append(rect(x0, 980, 120, 22, "#c98f5e", rx=8, sw=6))
        b.append(rect(x0, 1150, 120, 22, "#c98f5e", rx=8, sw=6))
    b += cup(90, 980, "#ff9ec4") + cup(990, 980, "#8fd0f5")
    b += cup(90, 1150, "#ffd86b") + cup(990, 1150, "#c9a7f5")
    # wainscot
    b += [rect(0, 1300, 1080, 620, "#f3c9a0", sw=0),
          line("M0 1300 L1080 1300", OUT, 7),
          rect(0, 1300, 1080, 22, "#fff7ec", sw=0)]
    for x in range(40, 1080, 200):
        b.append(rect(x, 1360, 160, 480, "none", rx=18, sw=0,
                      extra=' stroke="#e3b182" stroke-width="8"'))
    return svg(1080, 1920, b)


def counter():
    w, h = 1080, 620
    b = ['  <ellipse cx="540" cy="64" rx="560" ry="40" fill="%s" opacity="0.15"/>' % OUT,
         rect(-10, 40, 1100, 90, "#f0c392", rx=22),
         line("M30 66 L1050 66", "#fff3e0", 10, ' opacity="0.8"'),
         rect(-10, 118, 1100, 520, "#8fd8bd"),
         rect(-10, 118, 1100, 34, "#76c4a8", sw=0)]
    for x in range(40, 1060, 260):
        b.append(rect(x, 190, 220, 380, "#a6e3cc", rx=24, sw=6))
        b.append(line("M%g 214 C%g 300 %g 420 %g 540" % (x + 40, x + 30, x + 50, x + 40),
                      "#ffffff", 10, ' opacity="0.5"'))
    # the till on the left and a jar of sweets on the right, on the counter top
    b += [rect(60, -60, 220, 120, "#ff9ec4", rx=18),
          rect(90, -40, 160, 50, "#fff7ec", rx=10, sw=5),
          line("M110 -15 L170 -15", "#8fd8bd", 8),
          rect(40, 40, 260, 26, "#ea6f98", rx=10, sw=6),
          rect(840, -70, 140, 130, "#eaf6ff", rx=34, extra=' opacity="0.95"'),
          rect(856, -92, 108, 32, "#ffd86b", rx=10, sw=6)]
    for k, (x, y) in enumerate([(880, 20), (930, 30), (905, -18), (950, -10)]):
        b.append(circle(x, y, 16, ["#ff9ec4", "#8fd0f5", "#8fdc8a", "#ffd86b"][k], sw=4))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
            'viewBox="0 -100 %d %d">\n%s\n</svg>\n' % (w, h + 100, w, h + 100, "\n".join(b)))


def arrow():
    b = [path("M20 10 L80 10 L80 50 L100 50 L50 100 L0 50 L20 50 Z", "#ffd86b", sw=7,
              extra=' transform="translate(10 10) scale(0.8)"')]
    return svg(100, 100, b)


def vip_badge():
    pts = []
    for i in range(10):
        a = math.radians(-90 + i * 36)
        r = 120 if i % 2 == 0 else 56
        pts.append("%.1f %.1f" % (150 + r * math.cos(a), 150 + r * math.sin(a)))
    return svg(300, 300, ['  <ellipse cx="150" cy="270" rx="90" ry="16" fill="%s" opacity="0.15"/>'
                          % OUT,
                          path("M" + " L".join(pts) + " Z", "#ffd86b", sw=8),
                          line("M110 110 C124 94 140 88 156 88", "#ffffff", 10,
                               ' opacity="0.7"')])


def bubble():
    """The order bubble's body, nine-sliced (data-border)."""
    b = ['  <rect x="6" y="16" width="228" height="176" rx="60" fill="%s" opacity="0.14"/>' % OUT,
         rect(6, 6, 228, 180, "#ffffff", rx=60),
         line("M40 34 C60 22 84 18 110 18", "#e8f6ff", 10)]
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="240" height="200" '
            'viewBox="0 0 240 200" data-border="70 70 70 70">\n%s\n</svg>\n' % "\n".join(b))


def bubble_tail():
    b = [path("M96 4 C70 40 40 70 6 96 C50 90 90 70 116 40", "#ffffff", sw=7),
         '  <rect x="90" y="0" width="40" height="10" fill="#ffffff"/>']
    return svg(130, 100, b)


def outputs():
    return {
        "parttime_backdrop": backdrop(),
        "parttime_counter": counter(),
        "order_arrow": arrow(),
        "vip_star": vip_badge(),
        "order_bubble": bubble(),
        "order_bubble_tail": bubble_tail(),
    }


def main():
    folder = os.path.join(ROOT, "assets", "art", "shop")
    os.makedirs(folder, exist_ok=True)
    for name, text in sorted(outputs().items()):
        with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8", newline="\n") as fh:
            fh.write(text)
    print("shop art: %d pictures" % len(outputs()))


if __name__ == "__main__":
    main()
