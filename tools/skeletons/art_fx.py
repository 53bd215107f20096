"""Effect props (centred on their own origin), the streamer's hand-held props and head props,
the gift box and the curtain."""
import math

from svg import (OUT, WHITE, Part, path, fillpath, ellipse, circle, line, shine, band, group,
                 star_points, heart_path)

FX = "fx"


def fx(name, w, h, items, folder=FX):
    return Part(name, folder, "fx", (-w / 2, -h / 2, w, h), "\n".join(items))


def effects():
    p = []
    p.append(fx("fx_heart", 96, 90, [path(heart_path(0, 2, 42), "#ff7aa8", sw=7),
                                      fillpath(heart_path(0, 14, 26), "#e65a8e",
                                               ' opacity="0.45"'),
                                      shine("M-28 -12 C-28 -22 -22 -28 -12 -28", 8, 0.85)]))
    p.append(fx("fx_sparkle", 84, 84, [
        path("M0 -36 C5 -9 9 -5 36 0 C9 5 5 9 0 36 C-5 9 -9 5 -36 0 C-9 -5 -5 -9 0 -36 Z",
             "#ffe27a", sw=6),
        fillpath("M0 -18 C3 -4 4 -3 18 0 C4 3 3 4 0 18 C-3 4 -4 3 -18 0 C-4 -3 -3 -4 0 -18 Z",
                 "#fffbe0")]))
    p.append(fx("fx_steam", 120, 86, [
        path("M-40 28 C-60 28 -62 4 -44 -2 C-48 -26 -18 -36 -4 -20 C6 -38 40 -34 40 -10 "
             "C60 -10 62 26 40 28 Z", "#ffffff", sw=6),
        shine("M-34 8 C-34 -2 -26 -8 -18 -8", 6, 0.6, "#dfe8ee")]))
    flame = ("M0 -64 C18 -40 44 -20 40 16 C38 44 20 60 0 60 C-20 60 -38 44 -40 16 "
             "C-42 -6 -26 -20 -20 -40 C-10 -26 -8 -16 -6 -8 C2 -26 4 -44 0 -64 Z")
    p.append(fx("fx_flame", 96, 136, [
        path(flame, "#ff6b4a", sw=7),
        fillpath("M0 -24 C12 -8 26 4 24 24 C22 42 12 50 0 50 C-12 50 -24 42 -24 26 "
                 "C-24 12 -14 4 -10 -6 C-4 2 -2 8 0 12 C4 0 4 -12 0 -24 Z", "#ffb547"),
        fillpath("M0 14 C8 24 12 32 10 40 C8 48 4 50 0 50 C-4 50 -10 46 -10 38 C-10 30 -4 24 "
                 "0 14 Z", "#ffe27a")]))
    arms = []
    for k in range(6):
        a = math.radians(k * 60)
        x, y = 38 * math.cos(a), 38 * math.sin(a)
        arms.append("M0 0 L%.1f %.1f" % (x, y))
        bx, by = 22 * math.cos(a), 22 * math.sin(a)
        for t in (-40, 40):
            b = a + math.radians(t)
            arms.append("M%.1f %.1f L%.1f %.1f" % (bx, by, bx + 12 * math.cos(b),
                                                   by + 12 * math.sin(b)))
    d = " ".join(arms)
    p.append(fx("fx_ice", 100, 100, [line(d, OUT, 17), line(d, "#cdeeff", 8),
                                      circle(0, 0, 10, "#ffffff", sw=5)]))
    p.append(fx("fx_note", 70, 90, [
        path("M10 -36 L10 20", "none", sw=7), line("M10 -36 C22 -30 34 -22 30 -6", OUT, 7),
        ellipse(-2, 24, 16, 12, "#ff7aa8", sw=6, extra=' transform="rotate(-20 -2 24)"')]))
    p.append(fx("fx_notes", 96, 90, [
        path("M-20 -26 L-20 24 M26 -34 L26 16", "none", sw=7),
        band("M-20 -26 L26 -34", "#8fd0f5", 6, 7),
        ellipse(-32, 28, 15, 11, "#8fd0f5", sw=6, extra=' transform="rotate(-20 -32 28)"'),
        ellipse(14, 20, 15, 11, "#8fd0f5", sw=6, extra=' transform="rotate(-20 14 20)"')]))
    p.append(fx("fx_leaf", 84, 56, [
        path("M-36 6 C-20 -26 22 -26 36 -4 C20 24 -16 26 -36 6 Z", "#8fe0a5", sw=6),
        line("M-30 4 C-8 0 14 -4 30 -4", "#5fbf7f", 4)]))
    wind = "M-60 -16 C-20 -24 20 -20 34 -10 C50 2 34 20 22 8 M-50 14 C-16 10 10 14 24 24"
    p.append(fx("fx_wind", 136, 76, [line(wind, OUT, 15), line(wind, "#cdeeff", 7)]))
    p.append(fx("fx_exclaim", 54, 120, [
        path("M-12 -50 L12 -50 L7 22 L-7 22 Z", "#ff6f86", sw=7),
        circle(0, 42, 10, "#ff6f86", sw=6)]))
    burp = ("M-56 30 C-80 30 -82 0 -60 -6 C-64 -36 -28 -48 -12 -28 C0 -50 44 -46 46 -18 "
            "C72 -18 76 26 50 30 Z")
    p.append(fx("fx_burp", 164, 104, [path(burp, "#eef6c9", sw=7),
                                      line("M-22 4 a12 12 0 1 1 16 8 a20 20 0 1 1 -26 -16",
                                           "#b8cf7a", 6)]))
    rb = []
    colours = ["#ff8f8f", "#ffc27a", "#ffe27a", "#8fe0a5", "#8fd0f5", "#c9a7f5"]
    for k, c in enumerate(colours):
        r = 240 - k * 22
        rb.append(line("M%g 0 A%g %g 0 0 1 %g 0" % (-r, r, r, r), c, 23))
    rb.insert(0, line("M-251 0 A251 251 0 0 1 251 0", OUT, 7))
    rb.append(line("M-119 0 A119 119 0 0 1 119 0", OUT, 7))
    for s in (-1, 1):
        cx = s * 186
        rb.append(path("M%g 20 C%g 20 %g -8 %g -12 C%g -36 %g -40 %g -22 C%g -40 %g -30 %g -8 "
                       "C%g -8 %g 20 %g 20 Z" % (
                           cx - 56, cx - 80, cx - 74, cx - 52, cx - 50, cx - 18, cx - 6,
                           cx + 6, cx + 42, cx + 44, cx + 70, cx + 70, cx + 50), "#ffffff"))
    rainbow = Part("fx_rainbow", FX, "fx", (-260, -262, 520, 296), "\n".join(rb))
    p.append(rainbow)
    rays = []
    for k in range(12):
        a = math.radians(k * 30)
        b = math.radians(k * 30 + 11)
        rays.append(fillpath("M0 0 L%.1f %.1f L%.1f %.1f Z" % (
            230 * math.cos(a), 230 * math.sin(a), 230 * math.cos(b), 230 * math.sin(b)),
            "#fff3b0"))
    p.append(fx("fx_rays", 470, 470, ['  <g opacity="0.85">'] + rays + ["  </g>"]))
    return p


def head_props():
    """Props that sit on the face: drawn in the head bone's frame."""
    shades = []
    for s in (-1, 1):
        x = s * 80
        lens = "M%g -186 L%g -186 C%g -186 %g -180 %g -170 L%g -140 C%g -122 %g -118 %g -118 " \
               "L%g -118 C%g -118 %g -124 %g -140 L%g -170 C%g -180 %g -186 %g -186 Z" % (
                   x - 44, x + 44, x + 50, x + 54, x + 52, x + 46, x + 42, x + 30, x + 20,
                   x - 20, x - 30, x - 42, x - 46, x - 52, x - 54, x - 50, x - 44)
        shades.append(path(lens, "#3d3347", sw=0.1, stroke=None))
        shades.append(path(lens, "none", stroke="#ff7aa8", sw=12))
        shades.append(path(lens, "none", sw=4))
        shades.append(shine("M%g -172 L%g -140" % (x - 24, x - 36), 7, 0.55))
        shades.append(shine("M%g -174 L%g -158" % (x - 6, x - 12), 5, 0.45))
    shades.append(band("M-30 -166 Q0 -180 30 -166", "#ff7aa8", 8, 6))
    shades.append(band("M-134 -172 L-164 -178 M134 -172 L164 -178", "#ff7aa8", 8, 6))
    glasses = Part("streamer_shades", "streamer", "head", (-174, -196, 348, 86),
                   "\n".join(shades))
    horns = []
    for s in (-1, 1):
        d = "M%g -330 C%g -360 %g -400 %g -440 C%g -410 %g -372 %g -326 Z" % (
            s * 70, s * 78, s * 96, s * 126, s * 128, s * 122, s * 112)
        horns.append(path(d, "#ff5a6e", sw=7))
        horns.append(shine("M%g -350 C%g -370 %g -390 %g -410" % (
            s * 88, s * 94, s * 102, s * 112), 6, 0.7))
    horn = Part("streamer_horns", "streamer", "head", (-140, -450, 280, 130), "\n".join(horns))
    return [glasses, horn]


def hand_props():
    """Held props, drawn upright in world orientation around the grip point (0, 0)."""
    glass = ("M-40 -90 L40 -90 L32 66 C31 74 26 78 18 78 L-18 78 C-26 78 -31 74 -32 66 Z")
    g = ['  <clipPath id="gl"><path d="%s"/></clipPath>' % glass,
         fillpath(glass, "#eef8fc"),
         '  <g clip-path="url(#gl)">',
         '  <rect x="-60" y="-52" width="120" height="140" fill="#ff9ec4"/>',
         '  <rect x="-60" y="-52" width="120" height="10" fill="#ffc1d7"/>',
         "  </g>",
         path("M6 -150 L26 -150 L14 40 L-2 40 Z", "#8fe0c5", sw=5),
         path(glass, "none"),
         shine("M-26 -70 L-20 50", 7, 0.7),
         circle(34, -88, 22, "#ffe27a", sw=6),
         line("M34 -88 L34 -106 M34 -88 L50 -80 M34 -88 L18 -80", "#f5c13c", 3)]
    # Held low: the grip (0, 0) sits a third of the way up the glass.
    g = ['  <g transform="translate(0 -40)">'] + g + ["  </g>"]
    glass_part = Part("streamer_glass", "streamer", "fx", (-50, -198, 112, 242), "\n".join(g))
    sticks = [path("M-4 36 L-70 -166 L-58 -170 L8 32 Z", "#d9935a", sw=5),
              path("M12 30 L-44 -176 L-32 -178 L24 26 Z", "#d9935a", sw=5),
              line("M-62 -150 L-22 -24 M-36 -158 L4 -30", "#f3c48e", 3)]
    clump = ("M-70 -150 C-76 -120 -60 -96 -66 -70 M-56 -156 C-50 -126 -64 -104 -52 -76 "
             "M-42 -160 C-34 -134 -48 -110 -38 -84")
    sticks += [line(clump, OUT, 14), line(clump, "#ffe08a", 7)]
    chop = Part("streamer_chopsticks", "streamer", "fx", (-84, -186, 118, 232),
                "\n".join(sticks))
    return [glass_part, chop]


def giftbox():
    body = ("M-130 -100 L130 -100 L122 104 C121 112 114 118 106 118 L-106 118 "
            "C-114 118 -121 112 -122 104 Z")
    b = [path(body, "#ff9ec4"),
         '  <clipPath id="gb"><path d="%s"/></clipPath>' % body,
         '  <g clip-path="url(#gb)">',
         '  <rect x="-150" y="60" width="300" height="70" fill="#f07aa8"/>',
         '  <rect x="-26" y="-110" width="52" height="240" fill="#ffe27a"/>',
         '  <rect x="-26" y="-110" width="10" height="240" fill="#fff3b0"/>',
         "  </g>",
         line("M-26 -100 L-26 118 M26 -100 L26 118", OUT, 6),
         path(body, "none"),
         shine("M-106 -76 L-100 70", 9, 0.6)]
    box = Part("giftbox_body", FX, "fx", (-140, -108, 280, 232), "\n".join(b))
    lid = [path("M-150 -36 L150 -36 C156 -36 160 -32 160 -26 L160 26 C160 32 156 36 150 36 "
                "L-150 36 C-156 36 -160 32 -160 26 L-160 -26 C-160 -32 -156 -36 -150 -36 Z",
                "#ff9ec4"),
           '  <rect x="-30" y="-36" width="60" height="72" fill="#ffe27a"/>',
           line("M-30 -36 L-30 36 M30 -36 L30 36", OUT, 6),
           line("M-150 -36 L150 -36 L160 -26 L160 26 L150 36 L-150 36 L-160 26 L-160 -26 Z",
                OUT, 7),
           shine("M-136 -16 L-60 -16", 9, 0.65)]
    for s in (-1, 1):
        loop = "M0 -40 C%g -100 %g -120 %g -80 C%g -56 %g -44 0 -40 Z" % (
            s * 30, s * 110, s * 110, s * 108, s * 50)
        lid.append(path(loop, "#ffe27a", sw=7))
        lid.append(path("M%g -40 L%g 0 L%g 6 L%g -36 Z" % (s * 6, s * 40, s * 58, s * 22),
                        "#ffe27a", sw=6))
    lid.append(circle(0, -42, 18, "#ffd84a", sw=6))
    lid_part = Part("giftbox_lid", FX, "fx", (-166, -134, 332, 178), "\n".join(lid))
    shadow = fx("giftbox_shadow", 320, 50, [ellipse(0, 0, 150, 20, OUT, stroke=None,
                                                    extra=' opacity="0.18"')])
    return [box, lid_part, shadow]


VELVET = "#d9485f"
VELVET_DARK = "#b3344c"
VELVET_LIGHT = "#ee7186"
GOLD = "#ffd86b"
GOLD_DARK = "#e9a93a"


def curtain():
    """The left drape (its inner edge on the right) and the valance across the top. The right
    drape is the left one mirrored. Drapes are 620 x 1920, drawn in a frame whose origin is the
    drape's top-left corner."""
    w, h = 620, 1920
    edge = "M0 0 L600 0 C590 600 612 1200 596 1870 Q560 1900 520 1870 Q480 1900 440 1870 " \
           "Q400 1900 360 1870 Q320 1900 280 1870 Q240 1900 200 1870 Q160 1900 120 1870 " \
           "Q80 1900 40 1870 Q20 1890 0 1880 Z"
    d = ['  <clipPath id="dr"><path d="%s"/></clipPath>' % edge,
         fillpath(edge, VELVET),
         '  <g clip-path="url(#dr)">']
    for k in range(8):
        x = 30 + k * 76
        d.append(fillpath("M%g 0 C%g 600 %g 1300 %g 1920 L%g 1920 C%g 1300 %g 600 %g 0 Z" % (
            x, x + 18, x - 10, x + 6, x + 34, x + 22, x + 44, x + 26), VELVET_DARK))
        d.append(line("M%g 40 C%g 600 %g 1300 %g 1860" % (x - 16, x, x - 26, x - 14),
                      VELVET_LIGHT, 9, ' opacity="0.7"'))
    d.append(fillpath("M556 0 L620 0 L620 1920 L550 1920 C566 1300 542 600 556 0 Z", GOLD))
    d.append(line("M566 0 C556 600 576 1300 562 1920", GOLD_DARK, 6))
    d.append(fillpath("M0 1800 L620 1800 L620 1920 L0 1920 Z", GOLD))
    d.append(line("M0 1812 L620 1812", GOLD_DARK, 6))
    d.append("  </g>")
    d.append(path(edge, "none"))
    d.append(line("M552 0 C542 600 562 1300 548 1860", OUT, 6))
    drape = Part("curtain_drape", FX, "fx", (0, 0, w, h), "\n".join(d))
    v = []
    swag = "M0 0 L1080 0 L1080 150 " + " ".join(
        "Q%g 250 %g 150" % (1080 - 90 - k * 180, 1080 - 180 - k * 180) for k in range(6)) + " Z"
    v.append('  <clipPath id="va"><path d="%s"/></clipPath>' % swag)
    v.append(fillpath(swag, VELVET))
    v.append('  <g clip-path="url(#va)">')
    for k in range(6):
        cx = 90 + k * 180
        v.append(fillpath("M%g 110 Q%g 210 %g 110 L%g 150 Q%g 250 %g 150 Z" % (
            cx - 90, cx, cx + 90, cx + 90, cx, cx - 90), VELVET_DARK))
        v.append(line("M%g 60 Q%g 150 %g 60" % (cx - 70, cx, cx + 70), VELVET_LIGHT, 9,
                      ' opacity="0.7"'))
    v.append('  <rect x="0" y="0" width="1080" height="40" fill="%s"/>' % VELVET_DARK)
    v.append("  </g>")
    v.append(path(swag, "none"))
    trim = " ".join("M%g 150 Q%g 250 %g 150" % (k * 180, k * 180 + 90, k * 180 + 180)
                    for k in range(6))
    v.append(band(trim, GOLD, 14, 7))
    for k in range(7):
        x = k * 180
        v.append(path("M%g 150 L%g 196 L%g 236 L%g 236 L%g 196 Z" % (
            x, x - 8, x - 16, x + 16, x + 8), GOLD, sw=6))
        v.append(circle(x, 152, 16, GOLD, sw=6))
        v.append(line("M%g 206 L%g 232 M%g 206 L%g 232" % (x - 6, x - 8, x + 6, x + 8),
                      GOLD_DARK, 3))
    v.append(band("M0 34 L1080 34", GOLD, 12, 7))
    valance = Part("curtain_valance", FX, "fx", (0, -4, 1080, 250), "\n".join(v))
    return [drape, valance]


def all_parts():
    return effects() + head_props() + hand_props() + giftbox() + curtain()
