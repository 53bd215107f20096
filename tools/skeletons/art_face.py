"""The streamer's head: face, eyes, brows, cheeks and mouths.

Head parts are drawn in the head bone's frame: origin at the head bone (the top of the neck),
x right, y down (SVG), so the face spans y -335 (crown) to -16 (chin). Mouth shapes are drawn
in the mouth bone's frame, centred on the mouth point."""
from svg import (OUT, SKIN, SKIN_SHADE, BLUSH, Part, path, fillpath, ellipse, circle, line,
                 shine, group, star_points, heart_path)

F = "streamer"
FACE = ("M0 -335 C100 -335 170 -272 172 -170 C174 -92 112 -16 0 -16 "
        "C-112 -16 -174 -92 -172 -170 C-170 -272 -100 -335 0 -335 Z")
EYE_X, EYE_Y = 80, -150
EYES_WIN = (-150, -222, 300, 140)
BROWS_WIN = (-140, -246, 280, 60)
IRIS = "#5a3a2e"
IRIS_LOW = "#9a6248"


def head():
    body = "\n".join([
        circle(-166, -162, 30, SKIN, sw=7),
        circle(166, -162, 30, SKIN, sw=7),
        line("M-170 -172 C-158 -178 -150 -164 -158 -152", SKIN_SHADE, 6),
        line("M170 -172 C158 -178 150 -164 158 -152", SKIN_SHADE, 6),
        path(FACE, SKIN),
        fillpath("M-120 -40 C-80 -22 80 -22 120 -40 C90 -18 -90 -18 -120 -40 Z", SKIN_SHADE,
                 ' opacity="0.5"'),
    ])
    return Part("streamer_head", F, "head", (-202, -346, 404, 338), body)


def face_overlay():
    """The face without its outline, in white: a slot colour turns it into a flush (spicy),
    frost (freeze) or a queasy green (sour) laid over the skin."""
    inner = ("M0 -330 C97 -330 165 -269 167 -170 C169 -95 109 -21 0 -21 "
             "C-109 -21 -169 -95 -167 -170 C-165 -269 -97 -330 0 -330 Z")
    body = "\n".join([fillpath(inner, "#ffffff"),
                      circle(-166, -162, 26, "#ffffff", stroke=None),
                      circle(166, -162, 26, "#ffffff", stroke=None)])
    return Part("streamer_face_overlay", F, "head", (-196, -334, 392, 318), body)


def neck():
    body = "\n".join([
        path("M-34 -410 L-34 -336 C-20 -326 20 -326 34 -336 L34 -410 Z", SKIN, sw=7),
        fillpath("M-30 -410 L30 -410 L30 -376 C14 -364 -14 -364 -30 -376 Z", SKIN_SHADE),
    ])
    return Part("streamer_neck", F, "body", (-42, -414, 84, 92), body)


def open_eye(cx, cy, rx=30, ry=38, big=False):
    clip = "eyeclip%d" % (0 if cx < 0 else 1)
    hi = 12 if big else 10
    items = [
        '  <clipPath id="%s"><ellipse cx="%g" cy="%g" rx="%g" ry="%g"/></clipPath>' % (
            clip, cx, cy, rx, ry),
        ellipse(cx, cy, rx, ry, IRIS, sw=5),
        '  <g clip-path="url(#%s)">' % clip,
        ellipse(cx, cy + ry * 0.75, rx * 1.1, ry * 0.62, IRIS_LOW, stroke=None),
        "  </g>",
        ellipse(cx, cy, rx, ry, "none", sw=5),
        circle(cx - rx * 0.32, cy - ry * 0.38, hi, "#ffffff", stroke=None),
        circle(cx + rx * 0.36, cy + ry * 0.3, hi * 0.5, "#ffffff", stroke=None),
    ]
    if big:
        items.append(circle(cx + rx * 0.1, cy - ry * 0.62, 4, "#ffffff", stroke=None))
    side = -1 if cx < 0 else 1
    ox = cx + side * rx * 0.92
    items.append(line("M%g %g Q%g %g %g %g" % (ox - side * 6, cy - ry * 0.62, ox + side * 6,
                                                cy - ry * 0.8, ox + side * 14, cy - ry * 0.62),
                      OUT, 5))
    return "\n".join(items)


def eyes_part(name, body):
    return Part(name, F, "head", EYES_WIN, body)


def eyes():
    parts = []
    parts.append(eyes_part("streamer_eyes_open",
                           open_eye(-EYE_X, EYE_Y) + "\n" + open_eye(EYE_X, EYE_Y)))
    parts.append(eyes_part("streamer_eyes_shiny",
                           open_eye(-EYE_X, EYE_Y, 32, 40, True) + "\n" +
                           open_eye(EYE_X, EYE_Y, 32, 40, True) + "\n" +
                           path(star_points(-EYE_X + 22, EYE_Y - 36, 13, 5, 4, -90),
                                "#ffffff", sw=3) + "\n" +
                           path(star_points(EYE_X + 22, EYE_Y - 36, 13, 5, 4, -90),
                                "#ffffff", sw=3)))
    closed = []
    for s in (-1, 1):
        x = s * EYE_X
        closed.append(line("M%g %g Q%g %g %g %g" % (x - 28, EYE_Y - 2, x, EYE_Y + 20, x + 28,
                                                     EYE_Y - 2), OUT, 7))
        closed.append(line("M%g %g L%g %g" % (x + s * 26, EYE_Y - 1, x + s * 38, EYE_Y - 10),
                           OUT, 5))
    parts.append(eyes_part("streamer_eyes_closed", "\n".join(closed)))
    happy = []
    for s in (-1, 1):
        x = s * EYE_X
        happy.append(line("M%g %g Q%g %g %g %g" % (x - 28, EYE_Y + 10, x, EYE_Y - 28, x + 28,
                                                    EYE_Y + 10), OUT, 8))
    parts.append(eyes_part("streamer_eyes_happy", "\n".join(happy)))
    wide = []
    for s in (-1, 1):
        x = s * EYE_X
        wide.append(ellipse(x, EYE_Y - 4, 38, 44, "#ffffff", sw=6))
        wide.append(circle(x, EYE_Y, 14, IRIS, stroke=None))
        wide.append(circle(x - 4, EYE_Y - 5, 4, "#ffffff", stroke=None))
    parts.append(eyes_part("streamer_eyes_wide", "\n".join(wide)))
    star = []
    for s in (-1, 1):
        x = s * EYE_X
        star.append(path(star_points(x, EYE_Y + 2, 42, 19, 5), "#ffd84a", sw=6))
        star.append(shine("M%g %g L%g %g" % (x - 8, EYE_Y - 18, x - 4, EYE_Y - 26), 6, 0.9))
    parts.append(eyes_part("streamer_eyes_star", "\n".join(star)))
    heart = []
    for s in (-1, 1):
        x = s * EYE_X
        heart.append(path(heart_path(x, EYE_Y, 38), "#ff6f9c", sw=6))
        heart.append(shine("M%g %g Q%g %g %g %g" % (x - 24, EYE_Y - 12, x - 22, EYE_Y - 26,
                                                     x - 10, EYE_Y - 28), 6, 0.85))
    parts.append(eyes_part("streamer_eyes_heart", "\n".join(heart)))
    spiral = []
    for s in (-1, 1):
        x = s * EYE_X
        spiral.append(circle(x, EYE_Y, 34, "#ffffff", sw=6))
        spiral.append(line("M%g %g a6 6 0 1 1 8 6 a13 13 0 1 1 -20 -10 a21 21 0 1 1 30 18" % (
            x, EYE_Y), OUT, 5))
    parts.append(eyes_part("streamer_eyes_spiral", "\n".join(spiral)))
    squint = []
    for s in (-1, 1):
        x = s * EYE_X
        squint.append(line("M%g %g L%g %g L%g %g" % (x - s * 26, EYE_Y - 22, x + s * 20, EYE_Y,
                                                      x - s * 26, EYE_Y + 22), OUT, 8))
    parts.append(eyes_part("streamer_eyes_squint", "\n".join(squint)))
    half = []
    for s in (-1, 1):
        x = s * EYE_X
        cl = "half%d" % (s + 1)
        half.append('  <clipPath id="%s"><rect x="%g" y="%g" width="80" height="60"/></clipPath>'
                    % (cl, x - 40, EYE_Y - 6))
        half.append('  <g clip-path="url(#%s)">' % cl)
        half.append(open_eye(x, EYE_Y))
        half.append("  </g>")
        half.append(line("M%g %g Q%g %g %g %g" % (x - 34, EYE_Y - 4, x, EYE_Y - 12, x + 34,
                                                   EYE_Y - 4), OUT, 7))
    parts.append(eyes_part("streamer_eyes_half", "\n".join(half)))
    evil = []
    for s in (-1, 1):
        x = s * EYE_X
        cl = "evil%d" % (s + 1)
        evil.append('  <clipPath id="%s"><path d="M%g %g L%g %g L%g %g L%g %g Z"/></clipPath>'
                    % (cl, x - 40, EYE_Y - 20 + s * 14, x + 40, EYE_Y - 20 - s * 14, x + 40,
                       EYE_Y + 50, x - 40, EYE_Y + 50))
        evil.append('  <g clip-path="url(#%s)">' % cl)
        evil.append(open_eye(x, EYE_Y))
        evil.append(circle(x, EYE_Y + 4, 9, "#ff5a6e", stroke=None))
        evil.append("  </g>")
        evil.append(line("M%g %g L%g %g" % (x - 36, EYE_Y - 20 + s * 15, x + 36,
                                             EYE_Y - 20 - s * 15), OUT, 8))
    parts.append(eyes_part("streamer_eyes_evil", "\n".join(evil)))
    wink = [open_eye(-EYE_X, EYE_Y),
            line("M%g %g Q%g %g %g %g" % (EYE_X - 28, EYE_Y + 10, EYE_X, EYE_Y - 28, EYE_X + 28,
                                          EYE_Y + 10), OUT, 8),
            line("M%g %g L%g %g" % (EYE_X + 26, EYE_Y - 4, EYE_X + 38, EYE_Y - 14), OUT, 5)]
    parts.append(eyes_part("streamer_eyes_wink", "\n".join(wink)))
    teary = []
    for s in (-1, 1):
        x = s * EYE_X
        teary.append(open_eye(x, EYE_Y, 30, 38, True))
        teary.append(ellipse(x, EYE_Y + 30, 36, 12, "#bfe8ff", sw=4, extra=' opacity="0.9"'))
        teary.append(line("M%g %g Q%g %g %g %g" % (x - 34, EYE_Y - 46, x, EYE_Y - 38, x + 34,
                                                    EYE_Y - 46), OUT, 5))
    parts.append(eyes_part("streamer_eyes_teary", "\n".join(teary)))
    return parts


def brows():
    y = -214
    def pair(name, shape):
        items = []
        for s in (-1, 1):
            items.append(line(shape(s * 82, s), "#7a4a3a", 8))
        return Part(name, F, "head", BROWS_WIN, "\n".join(items))
    return [
        pair("streamer_brows", lambda x, s: "M%g %g Q%g %g %g %g" % (x - 24, y + 4, x, y - 8,
                                                                   x + 24, y + 4)),
        pair("streamer_brows_angry", lambda x, s: "M%g %g L%g %g" % (x - s * 26, y - 14,
                                                                    x + s * 22, y + 10)),
        pair("streamer_brows_worried", lambda x, s: "M%g %g Q%g %g %g %g" % (
            x - s * 26, y + 8, x + s * 2, y - 2, x + s * 24, y - 16)),
    ]


def cheeks():
    def pair(name, rx, ry, colour, opacity, lines):
        items = []
        for s in (-1, 1):
            x = s * 116
            items.append(ellipse(x, -100, rx, ry, colour, stroke=None,
                                 extra=' opacity="%g"' % opacity))
            if lines:
                for k in (-1, 0, 1):
                    items.append(line("M%g %g L%g %g" % (x + k * 13 + 4, -108, x + k * 13 - 4,
                                                          -94), "#ff7a9a", 4))
        return Part(name, F, "head", (-160, -124, 320, 48), "\n".join(items))
    return [pair("streamer_cheeks", 30, 15, BLUSH, 0.65, True),
            pair("streamer_cheeks_red", 40, 20, "#ff6f8a", 0.75, True)]


def gloom():
    items = ['  <clipPath id="face"><path d="%s"/></clipPath>' % FACE,
             '  <g clip-path="url(#face)" opacity="0.55">']
    for k in range(-5, 6):
        x = k * 26
        items.append(line("M%g -330 L%g -%g" % (x, x, 250 - abs(k) * 6), "#7c86d6", 9))
    items.append("  </g>")
    return Part("streamer_gloom", F, "head", (-160, -336, 320, 110), "\n".join(items))


def sweat_face():
    """A big worried sweat drop that sits on the temple."""
    d = "M0 -60 C16 -34 28 -16 28 0 A28 28 0 1 1 -28 0 C-28 -16 -16 -34 0 -60 Z"
    body = "\n".join([path(d, "#8fd0f5", sw=6), shine("M-12 -6 Q-14 8 -4 16", 6, 0.8)])
    return Part("fx_sweat", "fx", "fx", (-36, -66, 72, 100), body)


# ---- mouths: mouth frame, centred on the mouth point ----

MOUTH_IN = "#b4424e"
TONGUE = "#ff8f9f"


def mouth(name, window, items):
    return Part(name, F, "mouth", window, "\n".join(items))


def mouths():
    m = []
    m.append(mouth("streamer_mouth_smile", (-40, -20, 80, 40), [
        line("M-24 -6 Q0 16 24 -6", OUT, 7)]))
    m.append(mouth("streamer_mouth_o", (-30, -34, 60, 68), [
        ellipse(0, 0, 18, 24, MOUTH_IN, sw=6), ellipse(0, 12, 11, 7, TONGUE, stroke=None)]))
    open_d = "M-46 -18 C-30 -22 30 -22 46 -18 C44 26 24 44 0 44 C-24 44 -44 26 -46 -18 Z"
    m.append(mouth("streamer_mouth_wide", (-54, -30, 108, 84), [
        '  <clipPath id="m"><path d="%s"/></clipPath>' % open_d,
        fillpath(open_d, MOUTH_IN),
        '  <g clip-path="url(#m)">',
        fillpath("M-50 -24 L50 -24 L46 -6 C20 -2 -20 -2 -46 -6 Z", "#ffffff"),
        ellipse(0, 44, 30, 20, TONGUE, stroke=None),
        "  </g>",
        path(open_d, "none", sw=7)]))
    m.append(mouth("streamer_mouth_chew_a", (-44, -26, 88, 46), [
        path("M-30 2 Q-15 -12 0 2 Q15 -12 30 2", "none", sw=7),
        ellipse(-36, -2, 7, 7, "#ffb3a6", stroke=None, extra=' opacity="0.8"'),
        ellipse(36, -2, 7, 7, "#ffb3a6", stroke=None, extra=' opacity="0.8"')]))
    chew_b = "M-26 -8 Q0 -14 26 -8 Q20 16 0 16 Q-20 16 -26 -8 Z"
    m.append(mouth("streamer_mouth_chew_b", (-34, -22, 68, 46), [
        path(chew_b, MOUTH_IN, sw=6), ellipse(0, 10, 12, 5, TONGUE, stroke=None)]))
    m.append(mouth("streamer_mouth_slurp", (-26, -26, 52, 52), [
        ellipse(0, 0, 14, 16, MOUTH_IN, sw=6),
        line("M-20 -10 Q-24 0 -20 10", OUT, 4), line("M20 -10 Q24 0 20 10", OUT, 4)]))
    m.append(mouth("streamer_mouth_sip", (-28, -22, 56, 96), [
        path("M3 0 L9 70 L-3 70 L-7 0 Z", "#ff8fab", sw=5),
        shine("M0 10 L2 56", 3, 0.8),
        path("M-18 -6 C-10 -14 10 -14 18 -6 C22 2 14 12 0 12 C-14 12 -22 2 -18 -6 Z",
             "#ff9aa6", sw=6),
        line("M-10 0 Q0 5 10 0", OUT, 4)]))
    m.append(mouth("streamer_mouth_lick", (-40, -20, 80, 56), [
        path("M6 2 C10 24 26 30 34 18 C38 10 34 2 28 -2", TONGUE, sw=6),
        line("M-26 -6 Q0 14 30 -6", OUT, 7),
        line("M20 6 L24 18", "#ff6f86", 4)]))
    m.append(mouth("streamer_mouth_pucker", (-28, -26, 56, 52), [
        path("M-12 -10 C-4 -16 4 -16 12 -10 C18 -4 18 6 12 12 C4 16 -4 16 -12 12 "
             "C-18 6 -18 -4 -12 -10 Z", "#e8727e", sw=6),
        line("M-6 -2 L6 2 M-4 6 L6 6", OUT, 3),
        line("M-22 -12 L-16 -8 M22 -12 L16 -8 M-22 12 L-16 8 M22 12 L16 8", OUT, 3)]))
    m.append(mouth("streamer_mouth_shock", (-34, -44, 68, 96), [
        ellipse(0, 4, 24, 38, MOUTH_IN, sw=7), ellipse(0, 26, 14, 10, TONGUE, stroke=None)]))
    m.append(mouth("streamer_mouth_drool", (-40, -22, 80, 48), [
        path("M-28 -8 C-14 -10 14 -10 28 -8 C24 12 12 18 0 18 C-12 18 -24 12 -28 -8 Z",
             MOUTH_IN, sw=6),
        ellipse(0, 10, 14, 6, TONGUE, stroke=None)]))
    grin = "M-44 -14 C-26 -18 26 -18 44 -14 C40 22 22 36 0 36 C-22 36 -40 22 -44 -14 Z"
    m.append(mouth("streamer_mouth_grin", (-52, -26, 104, 70), [
        '  <clipPath id="g"><path d="%s"/></clipPath>' % grin,
        fillpath(grin, MOUTH_IN),
        '  <g clip-path="url(#g)">', ellipse(0, 36, 26, 16, TONGUE, stroke=None), "  </g>",
        path(grin, "none", sw=7)]))
    m.append(mouth("streamer_mouth_frown", (-36, -20, 72, 36), [
        line("M-22 8 Q0 -10 22 8", OUT, 7)]))
    m.append(mouth("streamer_mouth_cat", (-36, -20, 72, 36), [
        line("M-24 -6 Q-12 10 0 -4 Q12 10 24 -6", OUT, 7)]))
    m.append(mouth("streamer_mouth_smirk", (-40, -22, 80, 40), [
        line("M-24 2 Q4 8 26 -10", OUT, 7), line("M20 -12 L30 -6", OUT, 5)]))
    fang = "M-34 -10 C-18 -14 18 -14 34 -10 C30 14 16 22 0 22 C-16 22 -30 14 -34 -10 Z"
    m.append(mouth("streamer_mouth_fang", (-42, -22, 84, 52), [
        path(fang, MOUTH_IN, sw=6),
        path("M-22 -10 L-16 6 L-10 -10 Z", "#ffffff", sw=3),
        path("M10 -10 L16 6 L22 -10 Z", "#ffffff", sw=3)]))
    spicy = "M-40 -16 C-24 -20 24 -20 40 -16 C38 18 22 32 0 32 C-22 32 -38 18 -40 -16 Z"
    m.append(mouth("streamer_mouth_spicy", (-48, -26, 96, 96), [
        fillpath(spicy, MOUTH_IN),
        path("M-18 4 C-20 40 -10 62 0 62 C10 62 20 40 18 4 Z", "#ff6f86", sw=6),
        line("M0 18 L0 44", "#e0506a", 4),
        path(spicy, "none", sw=7)]))
    m.append(mouth("streamer_mouth_chatter", (-40, -22, 80, 44), [
        path("M-30 -12 L30 -12 C34 -12 34 12 30 12 L-30 12 C-34 12 -34 -12 -30 -12 Z",
             "#ffffff", sw=6),
        line("M-30 0 L-20 -5 L-10 5 L0 -5 L10 5 L20 -5 L30 0", OUT, 4)]))
    m.append(mouth("streamer_mouth_kiss", (-30, -26, 60, 52), [
        path("M-6 -14 C6 -20 16 -12 8 -4 C18 2 12 16 -4 12", "none", sw=7),
        ellipse(16, 10, 6, 4, BLUSH, stroke=None)]))
    m.append(mouth("streamer_mouth_burp", (-42, -32, 84, 64), [
        ellipse(0, 0, 32, 22, MOUTH_IN, sw=7), ellipse(0, 12, 18, 7, TONGUE, stroke=None)]))
    return m


def mouth_props():
    strands = []
    for x, ph in ((-14, 0), (0, 1), (14, 0)):
        d = "M%g 0 C%g 30 %g 60 %g 90 C%g 110 %g 124 %g 130" % (
            x, x + (8 if ph else -8), x - (8 if ph else -8), x, x + 6, x - 4, x)
        strands.append(line(d, OUT, 15))
        strands.append(line(d, "#ffe08a", 8))
    noodles = Part("streamer_noodles", F, "mouth", (-34, -6, 68, 146), "\n".join(strands))
    drool = Part("streamer_drool", F, "mouth", (-14, -4, 28, 76), "\n".join([
        path("M-6 0 L6 0 C8 24 12 40 12 52 A12 12 0 1 1 -12 52 C-12 40 -8 24 -6 0 Z",
             "#cdeeff", sw=5),
        shine("M-4 44 Q-6 54 0 60", 4, 0.9)]))
    return [noodles, drool]


def all_parts():
    return ([head(), face_overlay(), neck(), gloom(), sweat_face()] + eyes() + brows() + cheeks() + mouths() +
            mouth_props())
