"""The wardrobe: hair (front and back), outfits (torso and sleeves) and hats.

Hair and hats are drawn in the head bone's frame, torsos in the body bone's frame (origin at the
waist centre, shoulders near y -340), upper arms in the shoulder's frame and forearms in the
elbow's frame (the limb hangs along +y)."""
from svg import (OUT, SKIN, SKIN_SHADE, WHITE, Part, path, fillpath, ellipse, circle, line,
                 shine, band, group, star_points, heart_path)
from art_face import FACE

F = "streamer"

HAIRS = {
    # id: (look, base, shade, light)
    0: ("pink bob", "#ff9ec4", "#ef78a6", "#ffd3e4"),
    1: ("brown twin buns", "#b07650", "#8c5638", "#d9a47c"),
    2: ("blonde long", "#ffd98a", "#efb55e", "#fff1c8"),
    3: ("mint side ponytail", "#9fe3c8", "#6fc7a6", "#dcf8ec"),
    4: ("lavender curls", "#c9a7f5", "#a784e0", "#ece0ff"),
    5: ("cocoa braids", "#7a5446", "#5c3d32", "#b08a7a"),
}


def darker(hex_colour, k=0.92):
    v = [int(hex_colour[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(int(c * k) for c in v)


def fringe_shadow(d):
    """The soft shade a fringe throws on the forehead, kept inside the face."""
    return "\n".join(['  <clipPath id="face"><path d="%s"/></clipPath>' % FACE,
                      '  <g clip-path="url(#face)">',
                      fillpath(d, "#e79a86", ' opacity="0.35" transform="translate(0 14)"'),
                      "  </g>"])


BOB_FRONT = ("M-198 -52 C-214 -256 -142 -380 0 -382 C142 -380 214 -256 198 -52 "
             "C186 -34 160 -36 152 -58 C150 -150 154 -206 142 -238 "
             "Q116 -218 94 -246 Q64 -220 36 -252 Q0 -222 -34 -254 Q-64 -220 -92 -248 "
             "Q-116 -218 -142 -238 C-154 -206 -150 -150 -152 -58 "
             "C-160 -36 -186 -34 -198 -52 Z")
BUNS_FRONT = ("M-184 -150 C-200 -270 -140 -380 0 -382 C140 -380 200 -270 184 -150 "
              "C176 -130 158 -134 154 -150 C156 -190 150 -214 138 -236 "
              "C100 -226 60 -228 26 -246 Q0 -262 -26 -246 C-60 -228 -100 -226 -138 -236 "
              "C-150 -214 -156 -190 -154 -150 C-158 -134 -176 -130 -184 -150 Z")
LONG_FRONT = ("M-186 -90 C-206 -250 -150 -380 0 -382 C150 -380 206 -250 186 -60 "
              "C180 -40 160 -44 156 -62 C156 -130 156 -190 146 -230 "
              "C120 -226 90 -232 60 -250 C30 -236 -10 -232 -46 -244 "
              "C-90 -226 -124 -222 -146 -220 C-154 -180 -152 -130 -154 -92 "
              "C-160 -74 -180 -72 -186 -90 Z")


SIDE_FRONT = ("M-190 -110 C-208 -262 -146 -382 0 -384 C146 -382 208 -262 190 -110 "
              "C182 -92 160 -94 156 -112 C156 -170 150 -212 136 -240 "
              "C86 -250 34 -262 -14 -304 C-44 -264 -92 -238 -142 -228 "
              "C-152 -190 -152 -150 -154 -112 C-160 -94 -182 -92 -190 -110 Z")
CURL_FRONT = ("M-196 -120 C-216 -270 -146 -384 0 -386 C146 -384 216 -270 196 -120 "
              "C186 -98 160 -100 154 -120 C158 -170 152 -206 140 -232 "
              "C126 -206 96 -206 88 -232 C72 -206 40 -206 30 -236 C16 -208 -18 -208 -30 -236 "
              "C-40 -206 -72 -206 -88 -232 C-96 -206 -126 -206 -140 -232 "
              "C-152 -206 -158 -170 -154 -120 C-160 -100 -186 -98 -196 -120 Z")
PART_FRONT = ("M-188 -96 C-206 -252 -150 -382 0 -384 C150 -382 206 -252 188 -96 "
              "C182 -78 160 -80 154 -98 C152 -162 146 -212 122 -244 "
              "C82 -262 30 -282 0 -322 C-30 -282 -82 -262 -122 -244 "
              "C-146 -212 -152 -162 -154 -98 C-160 -80 -182 -78 -188 -96 Z")


def hair_front(i):
    look, base, shade, light = HAIRS[i]
    d = {0: BOB_FRONT, 1: BUNS_FRONT, 2: LONG_FRONT, 3: SIDE_FRONT, 4: CURL_FRONT,
         5: PART_FRONT}[i]
    items = [fringe_shadow(d), path(d, base)]
    if i == 0:
        items += [line("M-60 -300 C-40 -280 -40 -262 -46 -250", shade, 6),
                  line("M62 -300 C46 -280 44 -264 48 -252", shade, 6)]
    if i == 1:
        items += [line("M0 -372 C-4 -330 -2 -290 0 -262", shade, 6),
                  line("M-100 -300 C-110 -270 -120 -250 -128 -238", shade, 6),
                  line("M100 -300 C110 -270 120 -250 128 -238", shade, 6)]
    if i == 2:
        items += [line("M-40 -360 C20 -330 50 -290 60 -252", shade, 6),
                  line("M-110 -320 C-80 -290 -60 -264 -46 -246", shade, 6)]
    if i == 3:
        items += [line("M-14 -300 C-60 -280 -100 -262 -134 -240", shade, 6),
                  line("M-14 -300 C40 -290 90 -272 128 -246", shade, 6)]
        items.append(path("M128 -300 C150 -324 186 -318 190 -292 C170 -276 146 -278 128 -300 Z",
                          "#ff9ec4", sw=6))
    if i == 4:
        for x in (-120, -60, 0, 60, 120):
            items.append(line("M%g -330 C%g -320 %g -300 %g -290" % (x - 10, x + 8, x + 8, x - 4),
                              shade, 6))
    if i == 5:
        items += [line("M0 -322 C-2 -350 0 -370 2 -382", shade, 6),
                  line("M-120 -300 C-130 -270 -140 -250 -146 -230", shade, 6),
                  line("M120 -300 C130 -270 140 -250 146 -230", shade, 6)]
    items.append(shine("M-112 -320 C-70 -356 -20 -366 20 -364", 12, 0.7, light))
    items.append(shine("M60 -356 C90 -344 110 -330 124 -314", 12, 0.7, light))
    return Part("streamer_hair%d_front" % i, F, "head", (-206, -390, 412, 364), "\n".join(items))


def hair_back(i):
    look, front, base, light = HAIRS[i]
    shade = darker(base)
    if i == 0:
        d = ("M-206 -60 C-232 -250 -160 -398 0 -400 C160 -398 232 -250 206 -60 "
             "C196 -30 160 -26 140 -46 L-140 -46 C-160 -26 -196 -30 -206 -60 Z")
        items = [path(d, base),
                 fillpath("M-190 -90 C-176 -60 -150 -52 -132 -62 L132 -62 C150 -52 176 -60 190 -90 "
                          "C180 -120 -180 -120 -190 -90 Z", shade, ' opacity="0.6"')]
        win = (-214, -408, 428, 380)
    elif i == 1:
        d = ("M-196 -130 C-220 -270 -150 -396 0 -398 C150 -396 220 -270 196 -130 "
             "C180 -100 150 -100 130 -120 L-130 -120 C-150 -100 -180 -100 -196 -130 Z")
        items = []
        for s in (-1, 1):
            items.append(circle(s * 150, -372, 66, base))
            items.append(line("M%g -400 C%g -420 %g -380 %g -360" % (
                s * 120, s * 160, s * 190, s * 170), shade, 7))
            items.append(shine("M%g -410 C%g -424 %g -426 %g -418" % (
                s * 118, s * 130, s * 146, s * 160), 9, 0.6, light))
        items.append(path(d, base))
        win = (-224, -446, 448, 340)
    elif i == 3:
        d = ("M-200 -110 C-224 -262 -156 -398 0 -400 C156 -398 224 -262 200 -110 "
             "C188 -84 156 -84 136 -104 L-136 -104 C-156 -84 -188 -84 -200 -110 Z")
        tail = ("M150 -300 C240 -300 280 -200 262 -80 C250 0 270 80 300 130 "
                "C250 150 200 110 196 40 C190 -40 220 -140 150 -220 Z")
        items = [path(tail, base),
                 line("M200 -240 C246 -190 250 -120 236 -50", shade, 7),
                 line("M226 -30 C226 30 240 80 266 118", shade, 6),
                 shine("M214 -270 C246 -250 262 -220 266 -190", 9, 0.6, light),
                 path(d, base)]
        win = (-228, -408, 536, 564)
    elif i == 4:
        ring = [(-196, -120), (-218, -200), (-204, -286), (-150, -352), (-74, -392), (0, -404),
                (74, -392), (150, -352), (204, -286), (218, -200), (196, -120), (176, -50),
                (-176, -50), (-120, -60), (120, -60), (0, -300), (-100, -300), (100, -300),
                (-60, -120), (60, -120)]
        items = [circle(x, y, 62, OUT, sw=14) for x, y in ring]
        items += [circle(x, y, 62, base, stroke=None) for x, y in ring]
        for x, y in ring[:12]:
            items.append(line("M%g %g C%g %g %g %g %g %g" % (
                x - 24, y + 10, x - 12, y - 16, x + 14, y - 18, x + 26, y + 2), shade, 6))
        win = (-290, -476, 580, 494)
    elif i == 5:
        d = ("M-204 -120 C-228 -270 -156 -398 0 -400 C156 -398 228 -270 204 -120 "
             "C190 -90 156 -90 136 -110 L-136 -110 C-156 -90 -190 -90 -204 -120 Z")
        items = []
        for s in (-1, 1):
            for k in range(6):
                y = -110 + k * 62
                r = 42 - k * 2
                items.append(ellipse(s * 178, y, r, 38, base))
                items.append(line("M%g %g C%g %g %g %g %g %g" % (
                    s * (178 - r * 0.7), y - 14, s * 178, y + 6, s * 178, y + 6,
                    s * (178 + r * 0.7), y - 14), shade, 5))
            items.append(path("M%g 262 L%g 300 L%g 300 Z M%g 262 L%g 300 L%g 300 Z" % (
                s * 178, s * 140, s * 160, s * 178, s * 216, s * 196), "#ff9ec4", sw=5))
            items.append(circle(s * 178, 262, 14, "#ff9ec4", sw=5))
        items.append(path(d, base))
        win = (-244, -408, 488, 722)
    else:
        d = ("M-212 -190 C-234 -320 -150 -380 0 -380 C150 -380 234 -320 212 -190 "
             "C238 -40 240 130 228 296 C210 316 180 318 164 300 C150 310 130 308 120 290 "
             "L-120 290 C-130 308 -150 310 -164 300 C-180 318 -210 316 -228 296 "
             "C-240 130 -238 -40 -212 -190 Z")
        items = [path(d, base),
                 line("M-204 40 C-210 120 -212 200 -206 270", shade, 7),
                 line("M204 40 C210 120 212 200 206 270", shade, 7),
                 line("M-176 120 C-180 180 -182 230 -178 280", shade, 6),
                 line("M176 120 C180 180 182 230 178 280", shade, 6)]
        win = (-248, -410, 496, 734)
    return Part("streamer_hair%d_back" % i, F, "head", win, "\n".join(items))


# ---- hats ----

HATS = {0: "cat-ear band", 1: "chef hat", 2: "flower crown", 3: "pom-pom beanie",
        4: "sporty cap", 5: "little crown"}


def hat(i):
    if i >= 3:
        return more_hats(i)
    if i == 0:
        items = []
        for s in (-1, 1):
            ear = "M%g -338 L%g -452 L%g -372 Z" % (s * 150, s * 132, s * 60)
            inner = "M%g -356 L%g -428 L%g -378 Z" % (s * 136, s * 126, s * 84)
            items += [path(ear, "#fff5f7", sw=7), fillpath(inner, "#ff9ec4")]
        items.append(band("M-176 -262 C-170 -350 -100 -392 0 -394 C100 -392 170 -350 176 -262",
                          "#ff7aa8", 20))
        items.append(shine("M-120 -350 C-80 -378 -40 -386 0 -388", 6, 0.7))
        return Part("streamer_hat0", F, "head", (-196, -466, 392, 224), "\n".join(items))
    if i == 1:
        puff = ("M-118 -376 C-170 -392 -176 -470 -118 -480 C-112 -540 -40 -556 -6 -516 "
                "C30 -560 110 -540 112 -482 C172 -476 170 -392 118 -376 Z")
        items = [path(puff, "#ffffff"),
                 line("M-60 -392 C-70 -430 -66 -460 -56 -480", "#e8e2dc", 7),
                 line("M40 -392 C50 -430 48 -460 40 -486", "#e8e2dc", 7),
                 path("M-128 -326 C-120 -350 120 -350 128 -326 L122 -380 C80 -396 -80 -396 "
                      "-122 -380 Z", "#ffffff"),
                 line("M-118 -342 C-60 -356 60 -356 118 -342", "#ff9ec4", 8),
                 shine("M-120 -440 C-122 -464 -104 -480 -86 -474", 9, 0.9, "#fff8f0")]
        return Part("streamer_hat1", F, "head", (-182, -566, 364, 246), "\n".join(items))
    items = [band("M-176 -270 C-168 -350 -100 -392 0 -394 C100 -392 168 -350 176 -270",
                  "#8fdc8a", 10)]
    flowers = [(-160, -300, "#ff9ec4"), (-112, -360, "#ffe27a"), (-44, -390, "#8fd0f5"),
               (36, -392, "#ff9ec4"), (106, -364, "#ffe27a"), (158, -306, "#c9a7f5")]
    for k, (x, y, c) in enumerate(flowers):
        petals = []
        for a in range(5):
            import math
            ang = math.radians(a * 72 - 90 + k * 17)
            petals.append(circle(x + 15 * math.cos(ang), y + 15 * math.sin(ang), 12, c, sw=5))
        items += petals
        items.append(circle(x, y, 9, "#fff3b0", sw=4))
    for x, y, r in ((-136, -336, -30), (-78, -384, -10), (72, -384, 10), (136, -336, 30)):
        items.append(path("M%g %g c10 -16 26 -16 30 0 c-10 12 -24 12 -30 0 Z" % (x, y),
                          "#8fdc8a", sw=4, extra=' transform="rotate(%g %g %g)"' % (r, x, y)))
    return Part("streamer_hat2", F, "head", (-196, -426, 392, 154), "\n".join(items))


def more_hats(i):
    if i == 3:
        dome = "M-196 -250 C-202 -380 -112 -448 0 -450 C112 -448 202 -380 196 -250 Z"
        items = [path(dome, "#c9a7f5")]
        for x in (-120, -60, 0, 60, 120):
            items.append(line("M%g -262 C%g -330 %g -390 %g -430" % (
                x, x * 1.04, x * 0.86, x * 0.5), "#a784e0", 7))
        items.append(path("M-210 -296 C-120 -318 120 -318 210 -296 L212 -236 "
                          "C120 -254 -120 -254 -212 -236 Z", "#ffe27a"))
        for x in range(-180, 200, 40):
            items.append(line("M%g -300 L%g -250" % (x, x), "#efc55a", 6))
        items.append(circle(0, -466, 44, "#fff5f7"))
        items.append(line("M-22 -486 C-10 -496 8 -496 20 -488", "#f0d8e0", 6))
        items.append(shine("M-140 -390 C-110 -420 -70 -436 -30 -440", 9, 0.7))
        return Part("streamer_hat3", F, "head", (-222, -516, 444, 290), "\n".join(items))
    if i == 4:
        dome = "M-184 -262 C-188 -380 -102 -436 0 -438 C102 -436 188 -380 184 -262 Z"
        items = [path(dome, "#ff8a8a"),
                 line("M0 -438 C-30 -380 -40 -320 -40 -262", "#e66e74", 7),
                 line("M0 -438 C30 -380 40 -320 40 -262", "#e66e74", 7),
                 path("M-180 -272 C-90 -296 90 -296 180 -272 C190 -240 140 -212 0 -208 "
                      "C-140 -212 -190 -240 -180 -272 Z", "#e66e74"),
                 circle(0, -440, 14, "#ffe27a", sw=5),
                 path(star_points(0, -332, 34, 15), "#ffffff", sw=5),
                 shine("M-140 -350 C-110 -394 -70 -414 -36 -420", 9, 0.7)]
        return Part("streamer_hat4", F, "head", (-198, -464, 396, 266), "\n".join(items))
    crown = ("M-128 -326 L-146 -446 L-72 -384 L0 -472 L72 -384 L146 -446 L128 -326 "
             "C44 -344 -44 -344 -128 -326 Z")
    items = [path(crown, "#ffd86b"),
             fillpath("M-122 -346 C-44 -362 44 -362 122 -346 L126 -326 C44 -344 -44 -344 "
                      "-128 -326 Z", "#efb55e"),
             line("M-128 -326 C-44 -344 44 -344 128 -326", OUT, 7),
             circle(0, -376, 18, "#ff7aa8", sw=5), circle(-84, -366, 12, "#8fd0f5", sw=5),
             circle(84, -366, 12, "#8fdc8a", sw=5), circle(0, -472, 10, "#ffffff", sw=5),
             circle(-146, -446, 9, "#ffffff", sw=5), circle(146, -446, 9, "#ffffff", sw=5),
             shine("M-112 -350 C-118 -380 -126 -410 -132 -426", 7, 0.8, "#fff6d0")]
    return Part("streamer_hat5", F, "head", (-170, -496, 340, 190), "\n".join(items))


# ---- outfits ----

OUTFITS = {0: "striped tee", 1: "hoodie", 2: "overall dress", 3: "sailor top",
           4: "strawberry dress", 5: "cosy sweater"}
# Outfits with long sleeves: (forearm picture, sleeve colour, cuff colour).
SLEEVES = {1: ("streamer_forearm_sleeve", "#8fd0f5", "#6cb8e6"),
           5: ("streamer_forearm_sleeve5", "#9fe3c8", "#6fc7a6")}
TORSO = ("M-50 -356 C-84 -354 -134 -350 -160 -326 C-182 -306 -178 -270 -172 -240 "
         "L-154 44 L154 44 L172 -240 C178 -270 182 -306 160 -326 C134 -350 84 -354 50 -356 "
         "C30 -330 -30 -330 -50 -356 Z")
TORSO_WIN = (-190, -372, 380, 424)


def chin_shadow():
    return ellipse(0, -338, 64, 18, OUT, stroke=None, extra=' opacity="0.12"')


def torso(i):
    items = ['  <clipPath id="t"><path d="%s"/></clipPath>' % TORSO]
    if i >= 3:
        items += more_torso(i)
    elif i == 0:
        items.append(fillpath(TORSO, WHITE))
        items.append('  <g clip-path="url(#t)">')
        for k in range(7):
            items.append('  <rect x="-200" y="%d" width="400" height="24" fill="#ff9ec4"/>' %
                         (-300 + k * 54))
        items.append(chin_shadow())
        items.append("  </g>")
        items.append(path(TORSO, "none"))
        items.append(line("M-50 -356 C-30 -330 30 -330 50 -356", "#ff7aa8", 8))
        items.append(path(heart_path(70, -222, 22), "#ff7aa8", sw=5))
    elif i == 1:
        items.append(path("M-120 -332 C-124 -394 124 -394 120 -332 C86 -304 -86 -304 -120 -332 Z",
                          "#6cb8e6"))
        items.append(fillpath(TORSO, "#8fd0f5"))
        items.append('  <g clip-path="url(#t)">')
        items.append(chin_shadow())
        items.append(fillpath("M-180 -40 L180 -40 L180 60 L-180 60 Z", "#7cc4ee"))
        items.append("  </g>")
        items.append(path(TORSO, "none"))
        items.append(path("M-104 -130 L104 -130 L124 -30 L-124 -30 Z", "#7cc4ee", sw=6))
        for s in (-1, 1):
            items.append(line("M%g -334 L%g -256" % (s * 26, s * 32), "#ffffff", 7))
            items.append(circle(s * 32, -252, 8, "#ffffff", sw=4))
        cloud = ("M-40 -200 C-52 -200 -56 -218 -44 -224 C-44 -244 -18 -250 -8 -236 "
                 "C4 -252 34 -246 34 -226 C50 -226 52 -200 36 -200 Z")
        items.append(path(cloud, "#ffffff", sw=5))
    else:
        items.append(fillpath(TORSO, WHITE))
        items.append('  <g clip-path="url(#t)">')
        items.append(chin_shadow())
        bib = "M-84 -250 C-84 -262 84 -262 84 -250 L96 60 L-96 60 Z"
        items.append(path(bib, "#ffd86b"))
        items.append(fillpath("M-200 -40 L200 -40 L200 60 L-200 60 Z", "#ffd86b"))
        items.append(line("M-200 -40 L200 -40", OUT, 6))
        items.append("  </g>")
        items.append(path(TORSO, "none"))
        for s in (-1, 1):
            items.append(band("M%g -340 L%g -252" % (s * 118, s * 72), "#ffd86b", 20))
            items.append(circle(s * 72, -246, 10, "#ff9ec4", sw=5))
            items.append(path("M%g -358 C%g -330 %g -318 %g -318 C%g -318 %g -338 %g -352" % (
                s * 4, s * 6, s * 40, s * 60, s * 74, s * 72, s * 52), "#ffffff", sw=6))
        items.append(path("M-40 -190 L40 -190 L36 -130 C20 -122 -20 -122 -36 -130 Z",
                          "#ffe9a6", sw=6))
        items.append(path(heart_path(0, -160, 13), "#ff7aa8", sw=4))
    return Part("streamer_outfit%d_torso" % i, F, "body", TORSO_WIN, "\n".join(items))


def more_torso(i):
    items = []
    if i == 3:
        items.append(fillpath(TORSO, WHITE))
        items.append('  <g clip-path="url(#t)">')
        items.append(chin_shadow())
        items.append(fillpath("M-200 -10 L200 -10 L200 60 L-200 60 Z", "#7aa6e0"))
        items.append(line("M-200 -10 L200 -10", OUT, 6))
        items.append("  </g>")
        items.append(path(TORSO, "none"))
        collar = ("M-56 -352 C-100 -350 -150 -344 -164 -318 L-120 -236 L0 -150 L120 -236 "
                  "L164 -318 C150 -344 100 -350 56 -352 C34 -322 -34 -322 -56 -352 Z")
        items.append(path(collar, "#7aa6e0"))
        items.append(line("M-130 -300 L-100 -246 L0 -176 L100 -246 L130 -300", "#ffffff", 7))
        items.append(path("M0 -176 L-62 -206 L-56 -146 Z M0 -176 L62 -206 L56 -146 Z",
                          "#ff7a86", sw=6))
        items.append(circle(0, -176, 16, "#ff7a86", sw=6))
    elif i == 4:
        items.append(fillpath(TORSO, "#ff8a8a"))
        items.append('  <g clip-path="url(#t)">')
        items.append(chin_shadow())
        for k, (x, y) in enumerate([(-100, -260), (-20, -280), (70, -250), (-130, -170),
                                    (-50, -190), (40, -170), (120, -190), (-90, -90),
                                    (0, -100), (90, -90), (-40, -20), (50, -20)]):
            items.append(ellipse(x, y, 7, 11, "#fff3b0", stroke=None,
                                 extra=' transform="rotate(%d %g %g)"' % ((k % 3 - 1) * 20, x, y)))
        items.append("  </g>")
        items.append(path(TORSO, "none"))
        for s in (-1, 1):
            items.append(path("M%g -352 C%g -300 %g -290 %g -300 C%g -320 %g -340 %g -352 Z" % (
                s * 4, s * 30, s * 80, s * 110, s * 120, s * 90, s * 52), "#8fdc8a", sw=6))
        items.append(path(heart_path(0, -222, 18), "#ffffff", sw=5))
    else:
        items.append(fillpath(TORSO, "#9fe3c8"))
        items.append('  <g clip-path="url(#t)">')
        items.append(chin_shadow())
        for y in (-40, -10, 20):
            items.append(line("M-200 %d L200 %d" % (y, y), "#6fc7a6", 8))
        items.append("  </g>")
        items.append(path(TORSO, "none"))
        items.append(band("M-54 -352 C-30 -322 30 -322 54 -352", "#c9a7f5", 16))
        items.append(path(heart_path(0, -200, 48), "#ff9ec4", sw=6))
        items.append(shine("M-24 -226 C-16 -236 -4 -238 6 -232", 7, 0.8))
        for x, y in ((-110, -260), (110, -120), (-120, -110), (110, -270)):
            items.append(path(star_points(x, y, 14, 6), "#ffffff", sw=4))
    return items


UPPER_LEN = 130   # shoulder to elbow
FORE_LEN = 118    # elbow to wrist


def skin_limb(top, bottom, r):
    return path("M%g %g L%g %g A%g %g 0 0 0 %g %g L%g %g A%g %g 0 0 0 %g %g Z" % (
        -r, top, -r, bottom, r, r, r, bottom, r, top, r, r, -r, top), SKIN)


def upper_arm(i):
    if i == 3:
        items = [skin_limb(40, UPPER_LEN, 27),
                 path("M-40 -18 C-40 -48 40 -48 40 -18 L44 56 C22 66 -22 66 -44 56 Z", WHITE),
                 band("M-40 44 C-16 54 16 54 40 44", "#7aa6e0", 10, 6)]
    elif i == 4:
        items = [skin_limb(30, UPPER_LEN, 27),
                 path("M-46 10 C-52 -42 52 -42 46 10 C46 42 24 54 0 54 C-24 54 -46 42 -46 10 Z",
                      "#ff8a8a"),
                 ellipse(-14, 6, 5, 8, "#fff3b0", stroke=None),
                 ellipse(16, 22, 5, 8, "#fff3b0", stroke=None),
                 shine("M-28 -10 C-24 -24 -12 -30 0 -30", 7, 0.8, "#ffffff")]
    elif i == 5:
        items = [path("M-34 -16 C-34 -46 34 -46 34 -16 L32 %g A32 32 0 0 1 -32 %g Z" % (
            UPPER_LEN, UPPER_LEN), "#9fe3c8"),
                 line("M-16 20 C-18 60 -16 90 -12 120", "#6fc7a6", 6)]
    elif i == 0:
        items = [skin_limb(40, UPPER_LEN, 27),
                 '  <clipPath id="s"><path d="M-38 -18 C-38 -46 38 -46 38 -18 L42 64 C22 74 -22 74 '
                 '-42 64 Z"/></clipPath>',
                 fillpath("M-38 -18 C-38 -46 38 -46 38 -18 L42 64 C22 74 -22 74 -42 64 Z", WHITE),
                 '  <g clip-path="url(#s)"><rect x="-50" y="-6" width="100" height="22" '
                 'fill="#ff9ec4"/><rect x="-50" y="46" width="100" height="22" fill="#ff9ec4"/>'
                 '</g>',
                 path("M-38 -18 C-38 -46 38 -46 38 -18 L42 64 C22 74 -22 74 -42 64 Z", "none")]
    elif i == 1:
        items = [path("M-34 -16 C-34 -46 34 -46 34 -16 L32 %g A32 32 0 0 1 -32 %g Z" % (
            UPPER_LEN, UPPER_LEN), "#8fd0f5"),
                 line("M-18 20 C-20 60 -18 90 -14 120", "#6cb8e6", 6)]
    else:
        items = [skin_limb(30, UPPER_LEN, 27),
                 path("M-44 10 C-50 -40 50 -40 44 10 C44 40 24 52 0 52 C-24 52 -44 40 -44 10 Z",
                      WHITE),
                 band("M-30 50 C-10 58 10 58 30 50", "#ff9ec4", 8, 6),
                 shine("M-28 -10 C-24 -24 -12 -30 0 -30", 7, 0.9, "#ffffff")]
    return Part("streamer_outfit%d_upper" % i, F, "upper", (-50, -50, 100, 196),
                "\n".join(items))


def forearm(i):
    """Forearms carry no outline across their top, so the elbow reads as one limb."""
    r = 30 if i in SLEEVES else 26
    if i in SLEEVES:
        fill, cuff, cuff_colour = SLEEVES[i][1], True, SLEEVES[i][2]
    else:
        fill, cuff, cuff_colour = SKIN, False, None
    items = [fillpath("M%g 0 A%g %g 0 0 1 %g 0 L%g %g A%g %g 0 0 1 %g %g Z" % (
        -r, r, r, r, r, FORE_LEN - 6, r, r, -r, FORE_LEN - 6), fill),
             line("M%g 0 L%g %g A%g %g 0 0 0 %g %g L%g 0" % (
                 -r, -r, FORE_LEN - 6, r, r, r, FORE_LEN - 6, r), OUT, 7)]
    if cuff:
        items.append(path("M-32 88 L32 88 L32 112 C10 118 -10 118 -32 112 Z", cuff_colour, sw=6))
    name = SLEEVES[i][0] if i in SLEEVES else "streamer_forearm"
    return Part(name, F, "fore", (-38, -34, 76, 188), "\n".join(items))


# ---- hands: hand frame, origin at the wrist, fingers toward +y ----

def hands():
    fist = [circle(0, 32, 35, SKIN), path("M-32 14 C-47 18 -47 40 -30 42", SKIN, sw=6),
            line("M-8 50 C-2 54 6 54 12 50", SKIN_SHADE, 5), line("M-4 36 C2 40 10 40 16 36",
                                                                  SKIN_SHADE, 5)]
    open_hand = [path("M-30 10 C-34 30 -34 50 -30 62 C-28 80 -14 86 -12 70 C-10 88 6 90 6 72 "
                      "C10 88 24 86 22 68 C30 80 40 72 34 56 C34 36 32 20 28 8 Z", SKIN),
                 path("M-30 20 C-46 26 -52 44 -42 50 C-34 52 -30 44 -28 38", SKIN, sw=6),
                 line("M-6 40 L-8 62 M10 40 L10 62", SKIN_SHADE, 4)]
    peace = [path("M-16 40 L-22 96 C-23 108 -7 110 -6 98 L0 44 Z", SKIN, sw=6),
             path("M4 44 L16 96 C19 108 34 104 32 92 L22 40 Z", SKIN, sw=6),
             circle(0, 30, 30, SKIN), path("M-28 14 C-42 18 -42 38 -26 40", SKIN, sw=6),
             line("M-12 48 C-4 54 6 54 14 48", SKIN_SHADE, 5)]
    return [Part("streamer_hand", F, "hand", (-52, -8, 94, 84), "\n".join(fist)),
            Part("streamer_hand_open", F, "hand", (-56, -4, 100, 98), "\n".join(open_hand)),
            Part("streamer_hand_peace", F, "hand", (-46, -6, 86, 120), "\n".join(peace))]


# ---- wardrobe list icons: each look drawn alone from the very parts she wears ----

ICONS = "wardrobe"
MOUTH_UP, SHOULDER_AT = 80, (166, -322)   # mouth bone over the head bone, shoulders on the body


def moved(part, transform):
    return '  <g transform="%s">\n%s\n  </g>' % (transform, part.body.strip("\n"))


def hair_icon(i, face):
    items = [hair_back(i).body, face["streamer_head"].body, face["streamer_eyes_open"].body,
             moved(face["streamer_mouth_smile"], "translate(0 %d)" % -MOUTH_UP),
             face["streamer_cheeks"].body, hair_front(i).body]
    return Part("icon_hair%d" % i, ICONS, "icon", (-310, -490, 620, 620), "\n".join(items))


def hat_icon(i):
    x, y, w, h = hat(i).window
    side = max(w, h) + 40
    win = (x + w / 2.0 - side / 2.0, y + h / 2.0 - side / 2.0, side, side)
    return Part("icon_hat%d" % i, ICONS, "icon", win, hat(i).body)


def body_icon(i, face):
    fore = forearm(i if i in SLEEVES else 0)
    arms = []
    for s in (-1, 1):
        mirror = " scale(-1 1)" if s > 0 else ""
        arms.append('  <g transform="translate(%g %g) rotate(%g)%s">\n%s\n%s\n  </g>' % (
            s * SHOULDER_AT[0], SHOULDER_AT[1], -s * 14, mirror,
            moved(fore, "translate(0 %g)" % UPPER_LEN), upper_arm(i).body.strip("\n")))
    items = [face["streamer_neck"].body, torso(i).body] + arms
    return Part("icon_body%d" % i, ICONS, "icon", (-270, -420, 540, 540), "\n".join(items))


def icons():
    import art_face
    face = {p.name: p for p in art_face.all_parts()}
    out = [hair_icon(i, face) for i in sorted(HAIRS)]
    out += [body_icon(i, face) for i in sorted(OUTFITS)]
    out += [hat_icon(i) for i in sorted(HATS)]
    return out


def all_parts():
    parts = icons()
    for i in HAIRS:
        parts += [hair_front(i), hair_back(i)]
    for i in HATS:
        parts.append(hat(i))
    for i in OUTFITS:
        parts += [torso(i), upper_arm(i)]
    parts += [forearm(0)] + [forearm(i) for i in sorted(SLEEVES)]
    parts += hands()
    return parts
