"""Geometry helpers for the cooking art: smooth closed curves through points and bumpy coats."""
import math

OUT = "#4a2f2a"


def f(v):
    """Coordinates with one decimal, no trailing zeros: stable, short SVG text."""
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


def catmull(points, samples=12):
    """Dense samples of the closed Catmull-Rom curve through `points`."""
    n = len(points)
    out = []
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        for s in range(samples):
            t = s / samples
            t2, t3 = t * t, t * t * t
            x = 0.5 * ((2 * p1[0]) + (-p0[0] + p2[0]) * t + (2 * p0[0] - 5 * p1[0] + 4 * p2[0] - p3[0]) * t2
                       + (-p0[0] + 3 * p1[0] - 3 * p2[0] + p3[0]) * t3)
            y = 0.5 * ((2 * p1[1]) + (-p0[1] + p2[1]) * t + (2 * p0[1] - 5 * p1[1] + 4 * p2[1] - p3[1]) * t2
                       + (-p0[1] + 3 * p1[1] - 3 * p2[1] + p3[1]) * t3)
            out.append((x, y))
    return out


def smooth_path(points):
    """A closed cubic path through `points` (Catmull-Rom converted to Bezier segments)."""
    n = len(points)
    d = [f"M{f(points[0][0])} {f(points[0][1])}"]
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append(f"C{f(c1[0])} {f(c1[1])} {f(c2[0])} {f(c2[1])} {f(p2[0])} {f(p2[1])}")
    return " ".join(d) + " Z"


def area(points):
    a = 0.0
    for i in range(len(points)):
        x0, y0 = points[i - 1]
        x1, y1 = points[i]
        a += x0 * y1 - x1 * y0
    return a / 2


def offset(points, amount, bumps=0, bump_amp=0.0, phase=0.0):
    """Moves every sample of a dense closed curve outward by `amount`, plus `bumps` rounded lumps
    of height `bump_amp` around the whole outline (a crumb coat)."""
    n = len(points)
    sign = 1 if area(points) > 0 else -1
    out = []
    for i in range(n):
        (xa, ya), (xb, yb) = points[i - 1], points[(i + 1) % n]
        tx, ty = xb - xa, yb - ya
        ln = math.hypot(tx, ty) or 1
        nx, ny = ty / ln * -sign, -tx / ln * -sign
        t = i / n
        bump = bump_amp * (0.5 + 0.5 * math.cos(2 * math.pi * bumps * t + phase)) if bumps else 0
        k = amount + bump
        out.append((points[i][0] + nx * k, points[i][1] + ny * k))
    return out


def poly_path(points):
    """A closed path through dense samples, smoothed by taking every sample as a curve point."""
    step = max(1, len(points) // 90)
    return smooth_path(points[::step])


def svg(w, h, body, defs=""):
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n')
    d = f"  <defs>\n{defs}  </defs>\n" if defs else ""
    return head + d + body + "</svg>\n"


def shadow(cx, cy, rx, ry=12):
    return f'  <ellipse id="shadow" cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{OUT}" opacity="0.16"/>\n'


def dots(spots, fill, opacity=None):
    op = f' opacity="{opacity}"' if opacity is not None else ""
    cs = "".join(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}"/>' for x, y, r in spots)
    return f'  <g fill="{fill}"{op}>{cs}</g>\n'


def lcg(seed):
    """A tiny seeded generator so scattered crumbs are the same on every run."""
    state = [seed & 0xFFFFFFFF]

    def nxt():
        state[0] = (1103515245 * state[0] + 12345) & 0x7FFFFFFF
        return state[0] / 0x7FFFFFFF
    return nxt


def scatter(seed, box, count, rmin, rmax):
    rnd = lcg(seed)
    x0, y0, x1, y1 = box
    return [(x0 + (x1 - x0) * rnd(), y0 + (y1 - y0) * rnd(), rmin + (rmax - rmin) * rnd())
            for _ in range(count)]


def highlight(d, width=9, opacity=0.6):
    return (f'  <path d="{d}" fill="none" stroke="#ffffff" stroke-width="{width}" '
            f'stroke-linecap="round" opacity="{opacity}"/>\n')
