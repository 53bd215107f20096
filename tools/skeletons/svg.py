"""Small helpers for writing the house-style SVG parts (flat shapes, one dark outline)."""

OUT = "#4a2f2a"  # the one outline colour of the game's art
SKIN = "#ffe3cf"
SKIN_SHADE = "#f5c4a8"
BLUSH = "#ff9eb0"
WHITE = "#fffaf0"


class Part:
    """One sprite: a window (x, y, w, h) into its bone's frame (SVG units, y down, origin at the
    bone) and the SVG body drawn in frame coordinates. The skeleton generator places the
    attachment at the window's centre, so art and skeleton always agree."""

    def __init__(self, name, folder, frame, window, body, defs="", pivot=None):
        self.name, self.folder, self.frame = name, folder, frame
        self.window = window
        self.body, self.defs, self.pivot = body, defs, pivot

    @property
    def width(self):
        return self.window[2]

    @property
    def height(self):
        return self.window[3]

    def centre(self):
        """Centre of the picture in bone space (y up)."""
        x, y, w, h = self.window
        return (x + w / 2.0, -(y + h / 2.0))

    def svg(self):
        x, y, w, h = self.window
        pivot = ""
        if self.pivot:
            pivot = ' data-pivot="%g %g"' % self.pivot
        defs = "\n  <defs>%s</defs>" % self.defs if self.defs else ""
        return (
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            'width="%d" height="%d" viewBox="%g %g %g %g"%s>%s\n%s\n</svg>\n'
            % (w, h, x, y, w, h, pivot, defs, self.body.strip("\n"))
        )


def path(d, fill="none", stroke=OUT, sw=7, extra=""):
    s = ' stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"' % (
        stroke, sw) if stroke else ""
    return '  <path d="%s" fill="%s"%s%s/>' % (d, fill, s, extra)


def fillpath(d, fill, extra=""):
    return '  <path d="%s" fill="%s"%s/>' % (d, fill, extra)


def ellipse(cx, cy, rx, ry, fill, stroke=OUT, sw=7, extra=""):
    s = ' stroke="%s" stroke-width="%g"' % (stroke, sw) if stroke else ""
    return '  <ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"%s%s/>' % (
        cx, cy, rx, ry, fill, s, extra)


def circle(cx, cy, r, fill, stroke=OUT, sw=7, extra=""):
    return ellipse(cx, cy, r, r, fill, stroke, sw, extra)


def line(d, colour, sw, extra=""):
    return ('  <path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" '
            'stroke-linejoin="round"%s/>' % (d, colour, sw, extra))


def shine(d, sw=9, opacity=0.6, colour="#ffffff"):
    """The white highlight stroke every picture of the game carries."""
    return line(d, colour, sw, ' opacity="%g"' % opacity)


def band(d, colour, sw, outline=7):
    """A thick outlined stroke: the outline colour underneath, the colour on top."""
    return line(d, OUT, sw + outline) + "\n" + line(d, colour, sw)


def use(ref, fill="none", stroke=None, sw=7, extra=""):
    s = ' stroke="%s" stroke-width="%g" stroke-linejoin="round"' % (stroke, sw) if stroke else ""
    return '  <use xlink:href="#%s" fill="%s"%s%s/>' % (ref, fill, s, extra)


def group(items, extra=""):
    return "  <g%s>\n%s\n  </g>" % (extra, "\n".join(items))


def star_points(cx, cy, outer, inner, n=5, rot=-90.0):
    import math
    pts = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rot + i * 180.0 / n)
        pts.append("%.1f %.1f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join(pts) + " Z"


def heart_path(cx, cy, s):
    """A heart of width about 2*s centred on (cx, cy)."""
    pts = [(0, 0.85), (-0.6, 0.45), (-0.95, 0.1), (-0.95, -0.3), (-0.95, -0.7), (-0.6, -0.85),
           (-0.35, -0.85), (-0.15, -0.85), (-0.03, -0.72), (0, -0.55), (0.03, -0.72),
           (0.15, -0.85), (0.35, -0.85), (0.6, -0.85), (0.95, -0.7), (0.95, -0.3), (0.95, 0.1),
           (0.6, 0.45), (0, 0.85)]
    f = ["%.1f %.1f" % (cx + x * s, cy + y * s) for x, y in pts]
    d = "M" + f[0]
    for i in range(1, len(f), 3):
        d += " C%s %s %s" % (f[i], f[i + 1], f[i + 2])
    return d + " Z"
