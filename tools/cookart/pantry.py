"""Flour bags and flour bowls, sauce bottles and sauce dishes."""
from shapes import OUT, dots, f, highlight, scatter, shadow, svg

FLOUR_LOOKS = {
    # bag, bag shade, label, flour colour, flour shade
    "classic": ("#f3d9a4", "#e2bf80", "#ffffff", "#fbf3e2", "#ead9b8"),
    "crispy": ("#ffd27a", "#f0b454", "#fff7e0", "#f5e1b0", "#e2c585"),
    "spicy": ("#ff9f8a", "#ec7e6a", "#fff3ea", "#fbd9bd", "#efb894"),
}

SAUCE_LOOKS = {
    # sauce, shade, cap colour, label
    "honey": ("#f3b23a", "#d98b1f", "#ffe08a", "#fff6dc"),
    "spicy": ("#e5483a", "#b92f2a", "#ffd0c4", "#fff1ea"),
    "soy": ("#9a5430", "#733b22", "#f3d9a4", "#fff4e2"),
    "cheese": ("#ffd955", "#f2b33a", "#8fd0f5", "#fffbe8"),
}


def _flour_emblem(key, cx, cy):
    if key == "classic":  # a wheat ear
        grains = "".join(
            f'<ellipse cx="{f(cx + s * 9)}" cy="{f(cy - 18 + i * 13)}" rx="6" ry="9" '
            f'transform="rotate({s * 30} {f(cx + s * 9)} {f(cy - 18 + i * 13)})"/>'
            for i in range(3) for s in (-1, 1))
        return (f'  <path d="M{cx} {cy - 30} L{cx} {cy + 26}" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>\n'
                f'  <g fill="#f3b562" stroke="{OUT}" stroke-width="3">{grains}'
                f'<ellipse cx="{cx}" cy="{cy - 30}" rx="5" ry="8"/></g>\n')
    if key == "crispy":  # crumbs
        spots = [(cx - 14, cy - 8, 9), (cx + 12, cy - 12, 8), (cx, cy + 10, 11), (cx + 16, cy + 14, 6), (cx - 16, cy + 14, 5)]
        cs = "".join(f'<circle cx="{x}" cy="{y}" r="{r}"/>' for x, y, r in spots)
        return f'  <g fill="#f3b562" stroke="{OUT}" stroke-width="3">{cs}</g>\n'
    # a chili
    return (f'  <path d="M{cx - 22} {cy - 14} C{cx - 6} {cy - 4} {cx + 8} {cy + 10} {cx + 14} {cy + 30} '
            f'C{cx + 26} {cy + 8} {cx + 16} {cy - 18} {cx - 10} {cy - 24} Z" fill="#e5483a" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>\n'
            f'  <path d="M{cx - 12} {cy - 24} C{cx - 18} {cy - 34} {cx - 26} {cy - 34} {cx - 30} {cy - 30}" fill="none" '
            f'stroke="#6cc46a" stroke-width="6" stroke-linecap="round"/>\n')


def flour_bag(key):
    bag, bag_shade, label, flour, _ = FLOUR_LOOKS[key]
    top = "M40 70 L56 52 L72 70 L88 52 L104 70 L120 52 L136 70 L152 52 L168 70 L184 52 L200 70"
    body = shadow(120, 292, 92, 11)
    body += (f'  <path d="M40 70 L200 70 L212 270 C212 282 204 288 192 288 L48 288 C36 288 28 282 28 270 Z" '
             f'fill="{bag}"/>\n')
    body += f'  <path d="M150 70 L200 70 L212 270 C212 282 204 288 192 288 L170 288 Z" fill="{bag_shade}"/>\n'
    body += f'  <path d="{top} L200 70 L40 70 Z" fill="{bag_shade}"/>\n'
    body += (f'  <path d="M40 70 L200 70 L212 270 C212 282 204 288 192 288 L48 288 C36 288 28 282 28 270 Z" '
             f'fill="none" stroke="{OUT}" stroke-width="7" stroke-linejoin="round"/>\n')
    body += f'  <path d="{top}" fill="none" stroke="{OUT}" stroke-width="7" stroke-linejoin="round"/>\n'
    body += f'  <circle cx="120" cy="180" r="54" fill="{label}" stroke="{OUT}" stroke-width="6"/>\n'
    body += f'  <path d="M38 262 C60 250 80 258 100 250 L100 288 L48 288 C36 288 28 282 28 270 Z" fill="{flour}" opacity="0.8"/>\n'
    body += _flour_emblem(key, 120, 180)
    body += highlight("M56 96 L50 240", 9, 0.55)
    return svg(240, 310, body)


def flour_bowl(key):
    _, _, _, flour, shade = FLOUR_LOOKS[key]
    bowl = "#8fd0f5" if key == "classic" else "#ff9fbf" if key == "spicy" else "#8fdcb8"
    body = shadow(130, 186, 96, 10)
    body += (f'  <path d="M44 96 C60 40 200 40 216 96 Z" fill="{flour}" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>\n')
    body += dots(scatter(len(key) * 13, (70, 60, 190, 94), 9, 3, 6), shade)
    if key == "spicy":
        body += dots(scatter(7, (70, 60, 190, 94), 10, 2, 4), "#e5483a")
    body += (f'  <path d="M26 96 L234 96 C230 150 190 180 130 180 C70 180 30 150 26 96 Z" fill="{bowl}" '
             f'stroke="{OUT}" stroke-width="7" stroke-linejoin="round"/>\n')
    body += f'  <rect x="20" y="88" width="220" height="16" rx="8" fill="#ffffff" stroke="{OUT}" stroke-width="6"/>\n'
    body += highlight("M54 122 C62 142 80 156 100 162", 8, 0.6)
    return svg(260, 200, body)


def sauce_bottle(key):
    sauce, shade, cap, label = SAUCE_LOOKS[key]
    body = shadow(90, 312, 64, 10)
    body += (f'  <path d="M76 6 L104 6 L112 52 L68 52 Z" fill="{cap}" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>\n')
    body += f'  <rect x="50" y="48" width="80" height="30" rx="10" fill="{cap}" stroke="{OUT}" stroke-width="6"/>\n'
    body += (f'  <path d="M40 92 C40 80 50 74 62 74 L118 74 C130 74 140 80 140 92 L146 286 C146 300 136 308 122 308 '
             f'L58 308 C44 308 34 300 34 286 Z" fill="{sauce}"/>\n')
    body += f'  <path d="M108 74 L118 74 C130 74 140 80 140 92 L146 286 C146 300 136 308 122 308 L110 308 Z" fill="{shade}"/>\n'
    body += (f'  <path d="M40 92 C40 80 50 74 62 74 L118 74 C130 74 140 80 140 92 L146 286 C146 300 136 308 122 308 '
             f'L58 308 C44 308 34 300 34 286 Z" fill="none" stroke="{OUT}" stroke-width="7" stroke-linejoin="round"/>\n')
    body += f'  <rect x="38" y="150" width="106" height="88" rx="12" fill="{label}" stroke="{OUT}" stroke-width="5"/>\n'
    body += _sauce_emblem(key, 91, 194, sauce)
    body += highlight("M52 100 L50 270", 9, 0.6)
    return svg(180, 324, body)


def _sauce_emblem(key, cx, cy, sauce):
    if key == "honey":
        return (f'  <path d="M{cx} {cy - 26} C{cx + 10} {cy - 10} {cx + 20} {cy} {cx + 20} {cy + 10} '
                f'C{cx + 20} {cy + 22} {cx + 10} {cy + 28} {cx} {cy + 28} C{cx - 10} {cy + 28} {cx - 20} {cy + 22} {cx - 20} {cy + 10} '
                f'C{cx - 20} {cy} {cx - 10} {cy - 10} {cx} {cy - 26} Z" fill="{sauce}" stroke="{OUT}" stroke-width="4"/>\n')
    if key == "spicy":
        return _flour_emblem("spicy", cx, cy)
    if key == "soy":
        return (f'  <ellipse cx="{cx}" cy="{cy + 4}" rx="24" ry="18" fill="#d9a66a" stroke="{OUT}" stroke-width="4"/>\n'
                f'  <path d="M{cx - 6} {cy - 8} C{cx + 4} {cy} {cx + 4} {cy + 10} {cx - 4} {cy + 18}" fill="none" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>\n')
    return (f'  <path d="M{cx - 28} {cy + 22} L{cx + 28} {cy + 22} L{cx + 28} {cy - 2} L{cx - 28} {cy - 22} Z" fill="{sauce}" '
            f'stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>\n'
            + dots([(cx - 8, cy + 8, 5), (cx + 12, cy + 4, 4), (cx + 14, cy + 14, 3)], "#f2b33a"))


def sauce_dish(key):
    sauce, shade, _, _ = SAUCE_LOOKS[key]
    body = shadow(130, 150, 100, 10)
    body += (f'  <path d="M20 70 L240 70 C236 118 196 144 130 144 C64 144 24 118 20 70 Z" fill="#fff4e2" '
             f'stroke="{OUT}" stroke-width="7" stroke-linejoin="round"/>\n')
    body += f'  <ellipse cx="130" cy="70" rx="110" ry="26" fill="#ffffff" stroke="{OUT}" stroke-width="7"/>\n'
    body += f'  <ellipse cx="130" cy="72" rx="92" ry="17" fill="{sauce}"/>\n'
    body += f'  <ellipse cx="146" cy="76" rx="58" ry="9" fill="{shade}" opacity="0.6"/>\n'
    body += highlight("M76 66 C90 60 110 58 126 58", 7, 0.8)
    body += highlight("M40 96 C52 116 70 126 92 132", 8, 0.6)
    return svg(260, 164, body)


def draw(pictures):
    for key in FLOUR_LOOKS:
        pictures[f"flour_bag_{key}.svg"] = flour_bag(key)
        pictures[f"flour_bowl_{key}.svg"] = flour_bowl(key)
    for key in SAUCE_LOOKS:
        pictures[f"sauce_bottle_{key}.svg"] = sauce_bottle(key)
        pictures[f"sauce_dish_{key}.svg"] = sauce_dish(key)
