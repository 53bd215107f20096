"""School-lunch foods drawn for the tray: one small picture per portion count in a small
compartment, one per portion count in a big one, the empty compartment's leftovers, the loaded
spoon or fork, and the bowl the food is served from (full, scooped, covered) with its piece."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "cookart"))
from shapes import OUT, f, lcg, shadow, svg  # noqa: E402

SMALL = (240, 200)
BIG = (380, 240)


def _mound(cx, cy, w, h, fill, shade):
    """A soft heap sitting on (cx, cy): a dome with a shaded base."""
    x0, x1 = cx - w / 2, cx + w / 2
    d = (f"M{f(x0)} {f(cy)} C{f(x0)} {f(cy - h * 0.9)} {f(cx - w * 0.25)} {f(cy - h)} {f(cx)} {f(cy - h)} "
         f"C{f(cx + w * 0.25)} {f(cy - h)} {f(x1)} {f(cy - h * 0.9)} {f(x1)} {f(cy)} "
         f"C{f(cx + w * 0.3)} {f(cy + h * 0.16)} {f(cx - w * 0.3)} {f(cy + h * 0.16)} {f(x0)} {f(cy)} Z")
    out = f'  <path d="{d}" fill="{fill}" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>\n'
    out += (f'  <path d="M{f(x0 + w * 0.12)} {f(cy - h * 0.05)} C{f(cx - w * 0.1)} {f(cy + h * 0.08)} '
            f'{f(cx + w * 0.1)} {f(cy + h * 0.08)} {f(x1 - w * 0.12)} {f(cy - h * 0.05)}" fill="none" '
            f'stroke="{shade}" stroke-width="7" stroke-linecap="round"/>\n')
    out += (f'  <path d="M{f(cx - w * 0.28)} {f(cy - h * 0.62)} C{f(cx - w * 0.18)} {f(cy - h * 0.86)} '
            f'{f(cx - w * 0.04)} {f(cy - h * 0.9)} {f(cx + w * 0.06)} {f(cy - h * 0.9)}" fill="none" '
            f'stroke="#ffffff" stroke-width="7" stroke-linecap="round" opacity="0.6"/>\n')
    return out


def _sprinkle(seed, cx, cy, w, h, colours, count, r):
    rnd = lcg(seed)
    out = ""
    for i in range(count):
        a = rnd() * 2 - 1
        b = rnd()
        x = cx + a * w * 0.36
        y = cy - h * 0.12 - b * h * 0.7 * (1 - abs(a) * 0.5)
        out += f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r * (0.7 + 0.5 * rnd()))}" fill="{colours[i % len(colours)]}"/>'
    return f'  <g stroke="{OUT}" stroke-width="2.5">{out}</g>\n' if out else ""


# ---- the pieces -------------------------------------------------------------------------------

def p_omelette(x, y, s):
    w, h = 74 * s, 52 * s
    return (f'  <rect x="{f(x - w / 2)}" y="{f(y - h)}" width="{f(w)}" height="{f(h)}" rx="{f(16 * s)}" '
            f'fill="#ffd65c" stroke="{OUT}" stroke-width="5"/>\n'
            f'  <path d="M{f(x - w * 0.3)} {f(y - h * 0.5)} C{f(x - w * 0.3)} {f(y - h * 0.9)} {f(x + w * 0.25)} '
            f'{f(y - h * 0.9)} {f(x + w * 0.25)} {f(y - h * 0.5)} C{f(x + w * 0.25)} {f(y - h * 0.2)} '
            f'{f(x - w * 0.12)} {f(y - h * 0.2)} {f(x - w * 0.1)} {f(y - h * 0.48)}" fill="none" stroke="#f0a93a" '
            f'stroke-width="{f(5 * s)}" stroke-linecap="round"/>\n')


def p_sausage(x, y, s):
    out = ""
    for i in range(4):
        lx = x - 24 * s + i * 16 * s
        out += (f'  <path d="M{f(lx)} {f(y - 18 * s)} L{f(lx - 4 * s + i * 2 * s)} {f(y + 2 * s)}" stroke="{OUT}" '
                f'stroke-width="{f(15 * s)}" stroke-linecap="round"/>\n'
                f'  <path d="M{f(lx)} {f(y - 18 * s)} L{f(lx - 4 * s + i * 2 * s)} {f(y + 2 * s)}" stroke="#ff7a6e" '
                f'stroke-width="{f(8 * s)}" stroke-linecap="round"/>\n')
    out += (f'  <ellipse cx="{f(x)}" cy="{f(y - 36 * s)}" rx="{f(34 * s)}" ry="{f(28 * s)}" fill="#ff7a6e" '
            f'stroke="{OUT}" stroke-width="5"/>\n'
            f'  <circle cx="{f(x - 10 * s)}" cy="{f(y - 38 * s)}" r="{f(4 * s)}" fill="{OUT}"/>'
            f'<circle cx="{f(x + 10 * s)}" cy="{f(y - 38 * s)}" r="{f(4 * s)}" fill="{OUT}"/>\n'
            f'  <path d="M{f(x - 18 * s)} {f(y - 52 * s)} C{f(x - 8 * s)} {f(y - 60 * s)} {f(x + 8 * s)} '
            f'{f(y - 60 * s)} {f(x + 14 * s)} {f(y - 56 * s)}" fill="none" stroke="#ffffff" stroke-width="{f(6 * s)}" '
            f'stroke-linecap="round" opacity="0.6"/>\n')
    return out


def p_broccoli(x, y, s):
    out = (f'  <path d="M{f(x - 9 * s)} {f(y)} L{f(x - 6 * s)} {f(y - 34 * s)} L{f(x + 6 * s)} {f(y - 34 * s)} '
           f'L{f(x + 9 * s)} {f(y)} Z" fill="#b7e07a" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>\n')
    for dx, dy, r in ((-20, -46, 19), (20, -46, 19), (0, -62, 22)):
        out += (f'  <circle cx="{f(x + dx * s)}" cy="{f(y + dy * s)}" r="{f(r * s)}" fill="#6cc46a" '
                f'stroke="{OUT}" stroke-width="5"/>\n')
    out += (f'  <g fill="#4ea352"><circle cx="{f(x - 6 * s)}" cy="{f(y - 64 * s)}" r="{f(4 * s)}"/>'
            f'<circle cx="{f(x + 18 * s)}" cy="{f(y - 48 * s)}" r="{f(4 * s)}"/>'
            f'<circle cx="{f(x - 22 * s)}" cy="{f(y - 44 * s)}" r="{f(3.5 * s)}"/></g>\n')
    return out


def p_nugget(x, y, s):
    pts = []
    for i in range(14):
        a = 2 * math.pi * i / 14
        r = 1 + 0.09 * math.cos(5 * a + 1)
        pts.append((x + 40 * s * r * math.cos(a), y - 28 * s + 28 * s * r * math.sin(a)))
    d = "M" + " L".join(f"{f(px)} {f(py)}" for px, py in pts) + " Z"
    return (f'  <path d="{d}" fill="#f2b552" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>\n'
            f'  <g fill="#d98c2f"><circle cx="{f(x - 12 * s)}" cy="{f(y - 30 * s)}" r="{f(4 * s)}"/>'
            f'<circle cx="{f(x + 14 * s)}" cy="{f(y - 22 * s)}" r="{f(4 * s)}"/>'
            f'<circle cx="{f(x + 4 * s)}" cy="{f(y - 40 * s)}" r="{f(3 * s)}"/></g>\n'
            f'  <path d="M{f(x - 26 * s)} {f(y - 40 * s)} C{f(x - 16 * s)} {f(y - 50 * s)} {f(x)} {f(y - 52 * s)} '
            f'{f(x + 8 * s)} {f(y - 50 * s)}" fill="none" stroke="#ffffff" stroke-width="{f(6 * s)}" '
            f'stroke-linecap="round" opacity="0.55"/>\n')


def p_tomato(x, y, s):
    return (f'  <circle cx="{f(x)}" cy="{f(y - 30 * s)}" r="{f(30 * s)}" fill="#ff6b5e" stroke="{OUT}" stroke-width="5"/>\n'
            f'  <path d="M{f(x - 14 * s)} {f(y - 58 * s)} L{f(x)} {f(y - 52 * s)} L{f(x + 14 * s)} {f(y - 60 * s)} '
            f'L{f(x + 4 * s)} {f(y - 48 * s)} L{f(x - 6 * s)} {f(y - 48 * s)} Z" fill="#6cc46a" stroke="{OUT}" '
            f'stroke-width="4" stroke-linejoin="round"/>\n'
            f'  <circle cx="{f(x - 12 * s)}" cy="{f(y - 38 * s)}" r="{f(7 * s)}" fill="#ffffff" opacity="0.6"/>\n')


def p_stirfry(x, y, s):
    return p_broccoli(x - 16 * s, y + 2 * s, s * 0.8) + p_sausage(x + 18 * s, y + 4 * s, s * 0.75)


PIECES = {"omelette": p_omelette, "sausage": p_sausage, "broccoli": p_broccoli, "nugget": p_nugget,
          "tomato": p_tomato, "stirfry": p_stirfry}


def _arrangement(count, w, h):
    """Where `count` pieces sit in a compartment of w x h: front row first, a heap after."""
    cols = 3 if w > 300 else 2
    spots = []
    for i in range(count):
        row, col = divmod(i, cols)
        n_in_row = min(cols, count - row * cols)
        span = w * (0.62 if cols == 3 else 0.5)
        x = w / 2 + (col - (n_in_row - 1) / 2) * (span / max(1, cols - 1) if n_in_row > 1 else 0)
        y = h * 0.86 - row * h * 0.24
        spots.append((x + (row % 2) * 14, y))
    return spots[::-1]  # back pieces first, so the front ones overlap them


# ---- heaps --------------------------------------------------------------------------------------

def h_rice(cx, cy, w, h, seed):
    return _mound(cx, cy, w, h, "#fffaf0", "#e8dcc8") + _sprinkle(seed, cx, cy, w, h, ["#ffffff"], 6, 5)


def h_curry(cx, cy, w, h, seed):
    out = _mound(cx, cy, w, h * 0.7, "#c98a3e", "#a86c28")
    return out + _sprinkle(seed, cx, cy, w, h * 0.7, ["#ff9f4a", "#fff0c8", "#ff9f4a"], 5, 9)


def h_fried_rice(cx, cy, w, h, seed):
    return _mound(cx, cy, w, h, "#ffe29a", "#e9c36a") + _sprinkle(
        seed, cx, cy, w, h, ["#6cc46a", "#ff9f4a", "#ff7a6e"], 9, 5)


def h_curry_rice(cx, cy, w, h, seed):
    out = _mound(cx - w * 0.16, cy, w * 0.66, h, "#fffaf0", "#e8dcc8")
    out += _mound(cx + w * 0.2, cy + 2, w * 0.6, h * 0.62, "#c98a3e", "#a86c28")
    return out + _sprinkle(seed, cx + w * 0.2, cy, w * 0.6, h * 0.6, ["#ff9f4a", "#fff0c8"], 4, 8)


def h_omurice(cx, cy, w, h, seed):
    out = _mound(cx, cy, w, h, "#ffd65c", "#f0a93a")
    zig = " ".join(f"L{f(cx - w * 0.3 + i * w * 0.1)} {f(cy - h * (0.62 if i % 2 else 0.5))}" for i in range(7))
    out += (f'  <path d="M{f(cx - w * 0.3)} {f(cy - h * 0.5)} {zig}" fill="none" stroke="#e8453c" '
            f'stroke-width="{f(max(6, w * 0.05))}" stroke-linecap="round" stroke-linejoin="round"/>\n')
    return out


def h_nugget_curry(cx, cy, w, h, seed):
    out = _mound(cx, cy, w, h * 0.6, "#c98a3e", "#a86c28")
    s = w / 300
    for i, dx in enumerate((-0.2, 0.14)):
        out += p_nugget(cx + dx * w, cy - h * 0.28 + i * 6, s * 1.1)
    return out


HEAPS = {"rice": h_rice, "curry": h_curry, "fried_rice": h_fried_rice, "curry_rice": h_curry_rice,
         "omurice": h_omurice, "nugget_curry": h_nugget_curry}


def portion(key, phase, phases, size):
    """The compartment picture of `key` with `phase` of `phases` portions."""
    w, h = size
    t = phase / phases
    body = shadow(w / 2, h * 0.9, w * (0.28 + 0.14 * t), 9)
    if key in HEAPS:
        body += HEAPS[key](w / 2, h * 0.88, w * (0.5 + 0.36 * t), h * (0.3 + 0.34 * t), phase * 7 + len(key))
    else:
        per = 2 if w > 300 else 1
        s = 1.05 if w > 300 else 1.2
        for x, y in _arrangement(phase * per, w, h):
            body += PIECES[key](x, y, s)
    return svg(w, h, body)


def leftovers(key, colour, size):
    w, h = size
    rnd = lcg(len(key) * 31 + w)
    body = (f'  <ellipse cx="{f(w / 2)}" cy="{f(h * 0.7)}" rx="{f(w * 0.3)}" ry="{f(h * 0.12)}" fill="{colour}" '
            f'opacity="0.35"/>\n')
    crumbs = "".join(f'<circle cx="{f(w * (0.25 + 0.5 * rnd()))}" cy="{f(h * (0.55 + 0.3 * rnd()))}" '
                     f'r="{f(4 + 4 * rnd())}"/>' for _ in range(6))
    body += f'  <g fill="{colour}" stroke="{OUT}" stroke-width="2.5">{crumbs}</g>\n'
    return svg(w, h, body)


def tool(key, colour):
    """A spoon (heaps) or a fork (pieces) loaded with one portion; the pivot is the food."""
    body = ""
    if key in HEAPS:
        body += (f'  <path d="M100 120 L150 196" stroke="{OUT}" stroke-width="20" stroke-linecap="round"/>\n'
                 f'  <path d="M100 120 L150 196" stroke="#dfe6ee" stroke-width="10" stroke-linecap="round"/>\n'
                 f'  <ellipse cx="84" cy="92" rx="52" ry="36" fill="#dfe6ee" stroke="{OUT}" stroke-width="6" '
                 f'transform="rotate(-30 84 92)"/>\n')
        body += HEAPS[key](84, 104, 84, 48, 3)
    else:
        body += (f'  <path d="M100 110 L150 196" stroke="{OUT}" stroke-width="18" stroke-linecap="round"/>\n'
                 f'  <path d="M100 110 L150 196" stroke="#dfe6ee" stroke-width="9" stroke-linecap="round"/>\n')
        for dx in (-14, 0, 14):
            body += (f'  <path d="M{94 + dx} 116 L{74 + dx} 60" stroke="{OUT}" stroke-width="11" stroke-linecap="round"/>'
                     f'<path d="M{94 + dx} 116 L{74 + dx} 60" stroke="#dfe6ee" stroke-width="5" stroke-linecap="round"/>\n')
        body += PIECES[key](80, 108, 1.0)
    head = svg(200, 200, body)
    return head.replace('viewBox="0 0 200 200"', 'viewBox="0 0 200 200" data-pivot="0.4 0.55"', 1)


# ---- bowls ------------------------------------------------------------------------------------

def _bowl_back(fill):
    return f'  <ellipse cx="120" cy="92" rx="104" ry="30" fill="{fill}" stroke="{OUT}" stroke-width="7"/>\n'


def _bowl_front(fill, band):
    d = "M16 92 C18 162 70 196 120 196 C170 196 222 162 224 92 C200 116 40 116 16 92 Z"
    return (f'  <path d="{d}" fill="{fill}" stroke="{OUT}" stroke-width="7" stroke-linejoin="round"/>\n'
            f'  <path d="M40 150 C80 172 160 172 200 150" fill="none" stroke="{band}" stroke-width="10" '
            f'stroke-linecap="round"/>\n'
            f'  <path d="M40 118 C44 140 56 156 74 166" fill="none" stroke="#ffffff" stroke-width="8" '
            f'stroke-linecap="round" opacity="0.6"/>\n')


def bowl(key, state, colour, bowl_fill, band):
    """'full', 'used' (a scoop taken out) or 'locked' (lid on, a lock in front)."""
    body = shadow(120, 200, 96, 10)
    if state == "locked":
        body += _bowl_back("#d9d2cc") + _bowl_front("#e8e2dc", "#cfc6be")
        body += (f'  <path d="M22 92 C30 30 210 30 218 92 Z" fill="#f3eee8" stroke="{OUT}" stroke-width="7" '
                 f'stroke-linejoin="round"/>\n'
                 f'  <rect x="104" y="22" width="32" height="22" rx="10" fill="#f3eee8" stroke="{OUT}" stroke-width="6"/>\n'
                 f'  <path d="M104 118 L104 108 C104 92 136 92 136 108 L136 118" fill="none" stroke="{OUT}" stroke-width="14" '
                 f'stroke-linecap="round"/>\n'
                 f'  <path d="M104 118 L104 108 C104 92 136 92 136 108 L136 118" fill="none" stroke="#c8ced6" stroke-width="6" '
                 f'stroke-linecap="round"/>\n'
                 f'  <rect x="92" y="114" width="56" height="44" rx="10" fill="#ffd27a" stroke="{OUT}" stroke-width="6"/>\n'
                 f'  <circle cx="120" cy="134" r="6" fill="{OUT}"/>\n')
        return svg(240, 214, body)
    body += _bowl_back(bowl_fill)
    heap = 1.0 if state == "full" else 0.6
    if key in HEAPS:
        body += HEAPS[key](120, 104, 190 * (0.8 + 0.2 * heap), 70 * heap, 11)
    else:
        spots = [(74, 104), (120, 100), (166, 104), (96, 82), (144, 82)]
        for x, y in spots[: 5 if state == "full" else 3][::-1]:
            body += PIECES[key](x, y, 0.7)
    body += _bowl_front(bowl_fill, band)
    return svg(240, 214, body)


def piece(key):
    w, h = 150, 130
    body = shadow(75, 118, 44, 7)
    if key in HEAPS:
        body += HEAPS[key](75, 112, 110, 70, 5)
    else:
        body += PIECES[key](75, 112, 1.0)
    return svg(w, h, body)
