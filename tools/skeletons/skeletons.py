"""Every skeleton file of the game: the streamer (also the part-time job's customers), the
curtain of the screen transitions, the mail gift box and the pet."""
import art
import art_pet
import streamer_anims
import streamer_rig
from rig import CLEAR, EASE, EASE_IN, EASE_OUT, OPAQUE, POP, STEP, Skeleton, SpriteRef


def streamer(parts):
    sk = streamer_rig.build(parts)
    return streamer_anims.build(sk, parts)


CURTAIN_OPEN_X = 1170   # a drape's offset out of the screen at the set-up pose
CURTAIN_OVERLAP = 14    # drapes cross the centre by this much so no gap shows


def curtain(parts):
    """Full screen (1080 x 1920, origin at the bottom centre). The set-up pose is open (drapes
    out of the screen), so an activated curtain shows nothing until it plays "animation":
    closed at 1.0 s, held, open again at 2.5 s."""
    sk = Skeleton("curtain", (-540, 0, 1080, 1920))
    drape, valance = parts["curtain_drape"], parts["curtain_valance"]
    inner = 600  # the drape's inner edge, in its own frame
    sk.bone("root")
    # Closed, a drape's inner edge crosses the centre by the overlap; open, it is moved out of
    # the screen by CURTAIN_OPEN_X - 540 more.
    closed_l = CURTAIN_OVERLAP - inner
    sk.bone("drapeL", "root", closed_l - (CURTAIN_OPEN_X - 540), 1920)
    sk.bone("drapeR", "root", -closed_l + (CURTAIN_OPEN_X - 540), 1920)
    sk.bone("valance", "root", 0, 1920 + 260)
    sk.slot("drapeL", "drapeL", "drape")
    sk.slot("drapeR", "drapeR", "drape")
    sk.slot("valance", "valance", "valance")
    sk.attach("default", "drapeL", "drape", drape)
    sk.attach("default", "drapeR", "drape", drape, mirror=True)
    sk.attach("default", "valance", "valance", valance, dx=-540)
    a = sk.animation("animation")
    close = CURTAIN_OPEN_X - 540
    a.translate("drapeL", (0, 0, 0, EASE_OUT), (0.85, close + 24, 0, EASE), (1.0, close, 0),
                (1.5, close, 0, EASE_IN), (2.5, 0, 0))
    a.translate("drapeR", (0, 0, 0, EASE_OUT), (0.85, -close - 24, 0, EASE), (1.0, -close, 0),
                (1.5, -close, 0, EASE_IN), (2.5, 0, 0))
    a.rotate("drapeL", (0.7, 0, EASE), (0.95, -0.4, EASE), (1.2, 0.2, EASE), (1.5, 0))
    a.rotate("drapeR", (0.7, 0, EASE), (0.95, 0.4, EASE), (1.2, -0.2, EASE), (1.5, 0))
    a.translate("valance", (0, 0, 0, EASE_OUT), (0.6, 0, -262, EASE), (0.75, 0, -250),
                (1.8, 0, -250, EASE_IN), (2.5, 0, 0))
    return sk


def giftbox(parts):
    """The mail gift box: "idle" (a gentle wobble, looping) and "open" (the lid pops off with
    sparkles; the popup hides the box 0.7 s after the tap)."""
    sk = Skeleton("giftbox", (-280, -20, 560, 800))
    body, lid = parts["giftbox_body"], parts["giftbox_lid"]
    sk.bone("root")
    sk.bone("shadow", "root", 0, 18)
    sk.bone("rays", "root", 0, 260)
    sk.bone("box", "root", 0, 18)
    sk.bone("lid", "box", 0, 226)
    spots = [(-190, 300), (190, 340), (-150, 480), (160, 500)]
    for i in range(len(spots)):
        sk.bone("sparkle%d" % (i + 1), "root", 0, 200)
    sk.slot("shadow", "shadow", "shadow")
    sk.slot("rays", "rays")
    sk.slot("box", "box", "box")
    sk.slot("lid", "lid", "lid")
    for i in range(len(spots)):
        sk.slot("sparkle%d" % (i + 1), "sparkle%d" % (i + 1))
    sk.attach("default", "shadow", "shadow", parts["giftbox_shadow"])
    sk.attach("default", "rays", "rays", parts["fx_rays"])
    sk.attach("default", "box", "box", body, dy=118)
    sk.attach("default", "lid", "lid", lid)
    for i in range(len(spots)):
        sk.attach("default", "sparkle%d" % (i + 1), "sparkle", parts["fx_sparkle"])

    idle = sk.animation("idle")
    idle.rotate("box", (0, 0, EASE), (0.4, 3, EASE), (0.8, 0, EASE), (1.2, -3, EASE), (1.6, 0))
    idle.scale("box", (0, 1, 1, EASE), (0.2, 1.03, 0.97, EASE), (0.4, 1, 1, EASE),
               (1.0, 1.03, 0.97, EASE), (1.2, 1, 1, EASE), (1.6, 1, 1))
    idle.translate("lid", (0, 0, 0, EASE), (0.3, 0, 10, EASE), (0.5, 0, 0, EASE),
                   (1.1, 0, 10, EASE), (1.3, 0, 0), (1.6, 0, 0))
    idle.scale("shadow", (0, 1, 1, EASE), (0.4, 0.96, 1, EASE), (0.8, 1, 1, EASE),
               (1.2, 0.96, 1, EASE), (1.6, 1, 1))
    for i, (x, y) in enumerate(spots[:2]):
        b = "sparkle%d" % (i + 1)
        t0 = 0.2 + i * 0.8
        idle.show(b, (0, "sparkle"))
        idle.translate(b, (0, x, y - 200))
        idle.scale(b, (0, 0, 0), (t0, 0, 0, EASE_OUT), (t0 + 0.3, 0.6, 0.6, EASE_IN),
                   (t0 + 0.6, 0, 0), (1.6, 0, 0))
        idle.rotate(b, (0, 0), (1.6, 180))

    op = sk.animation("open")
    op.scale("box", (0, 1, 1, EASE), (0.25, 1.1, 0.92, EASE_OUT), (0.34, 0.94, 1.08, EASE),
             (0.5, 1.02, 0.98, EASE), (0.7, 1, 1))
    keys, t, k = [], 0.0, 0
    while t < 0.3:
        keys.append((t, 6 if k % 2 == 0 else -6))
        t += 0.05
        k += 1
    keys.append((0.3, 0))
    op.rotate("box", *keys)
    op.translate("lid", (0, 0, 0), (0.3, 0, -10, EASE_OUT), (0.62, 40, 300, EASE_IN),
                 (1.0, 70, 380))
    op.rotate("lid", (0.3, 0, EASE_OUT), (1.0, -40))
    op.colour("lid", (0.55, OPAQUE), (0.85, CLEAR))
    op.show("rays", (0, None), (0.32, "rays"))
    op.scale("rays", (0, 0, 0, STEP), (0.32, 0.1, 0.1, POP), (0.62, 0.72, 0.72), (1.2, 0.8, 0.8))
    op.rotate("rays", (0.32, 0), (1.2, 40))
    op.colour("rays", (0.32, OPAQUE), (0.9, OPAQUE), (1.2, CLEAR))
    for i, (x, y) in enumerate(spots):
        b = "sparkle%d" % (i + 1)
        t0 = 0.32 + i * 0.05
        op.show(b, (0, None), (t0, "sparkle"))
        op.translate(b, (t0, 0, 60, EASE_OUT), (t0 + 0.45, x, y - 200))
        op.scale(b, (0, 0, 0, STEP), (t0, 0.3, 0.3, POP), (t0 + 0.25, 1, 1), (1.2, 0.8, 0.8))
        op.rotate(b, (t0, 0), (1.2, 120))
        op.colour(b, (t0, OPAQUE), (0.95, OPAQUE), (1.2, CLEAR))
    op.hold(1.2)
    return sk


PET_MOUTH_Y = 28  # the mouth bone above the head bone: the point food is measured against


def pet(parts):
    """The pet (a round cat, dog, bunny or hamster by skin "pet/<name>"), sitting on its root:
    "idle" (loops), "chew" (one bite, played twice a bite), "touch" (held up by the player,
    loops) and "happy" (a hop with a heart, played twice after eating)."""
    sk = Skeleton("pet", (-150, -24, 300, 400))
    sk.bone("root")
    sk.bone("shadow", "root")
    sk.bone("body", "root", 0, 14)
    sk.bone("tail", "body", 62, 30)
    sk.bone("pawL", "body", -40, 6)
    sk.bone("pawR", "body", 40, 6)
    sk.bone("head", "body", 0, 96)
    sk.bone("earL", "head", -52, 114)
    sk.bone("earR", "head", 52, 114)
    sk.bone("eyes", "head", 0, 62)
    sk.bone("mouth", "head", 0, PET_MOUTH_Y)
    sk.bone("heart", "root", 0, 300)
    sk.slot("shadow", "shadow", "shadow")
    sk.slot("tail", "tail", "tail")
    sk.slot("earL", "earL", "ear")
    sk.slot("earR", "earR", "ear")
    sk.slot("body", "body", "body")
    sk.slot("pawL", "pawL", "paw")
    sk.slot("pawR", "pawR", "paw")
    sk.slot("head", "head", "head")
    sk.slot("flapL", "earL", "flap")
    sk.slot("flapR", "earR", "flap")
    sk.slot("eyes", "eyes", "open")
    sk.slot("mouth", "mouth", "smile")
    sk.slot("heart", "heart")
    d = "default"
    sk.attach(d, "shadow", "shadow", parts["pet_shadow"])
    for look in ("open", "happy", "closed", "wide"):
        sk.attach(d, "eyes", look, parts["pet_eyes_" + look])
    for look in ("smile", "open", "chew"):
        sk.attach(d, "mouth", look, parts["pet_mouth_" + look])
    sk.attach(d, "heart", "heart", SpriteRef("fx_heart", 96, 90))
    for name in art_pet.PETS:
        skin = "pet/" + name
        sk.attach(skin, "tail", "tail", parts["pet_%s_tail" % name])
        sk.attach(skin, "body", "body", parts["pet_%s_body" % name])
        sk.attach(skin, "pawL", "paw", parts["pet_%s_paw" % name])
        sk.attach(skin, "pawR", "paw", parts["pet_%s_paw" % name], mirror=True)
        sk.attach(skin, "head", "head", parts["pet_%s_head" % name])
        ear = parts["pet_%s_ear" % name]
        if name == "dog":
            # Flaps hang from the side of the head, in front of it.
            sk.attach(skin, "flapL", "flap", ear, dx=-34, dy=-18)
            sk.attach(skin, "flapR", "flap", ear, dx=34, dy=-18, mirror=True)
        else:
            inward = {"bunny": 16, "hamster": -4}.get(name, 0)
            sk.attach(skin, "earL", "ear", ear, dx=inward)
            sk.attach(skin, "earR", "ear", ear, dx=-inward, mirror=True)

    idle = sk.animation("idle")
    idle.scale("body", (0, 1, 1, EASE), (1.0, 1.04, 0.97, EASE), (2.0, 1, 1))
    idle.rotate("head", (0, 0, EASE), (0.5, 4, EASE), (1.5, -4, EASE), (2.0, 0))
    idle.rotate("tail", (0, 0, EASE), (0.5, 14, EASE), (1.0, 0, EASE), (1.5, 14, EASE), (2.0, 0))
    idle.rotate("earL", (0, 0), (1.2, 0, EASE), (1.3, 10, EASE), (1.45, 0), (2.0, 0))
    idle.show("eyes", (0, "open"), (1.5, "closed"), (1.62, "open"))
    idle.show("mouth", (0, "smile"))
    idle.show("heart", (0, None))

    chew = sk.animation("chew")
    chew.translate("head", (0, 0, 0, EASE), (0.15, 0, -8, EASE), (0.3, 0, 0, EASE),
                   (0.45, 0, -8, EASE), (0.6, 0, 0))
    chew.scale("head", (0, 1, 1, EASE), (0.15, 1.05, 0.96, EASE), (0.3, 1, 1, EASE),
               (0.45, 1.05, 0.96, EASE), (0.6, 1, 1))
    chew.show("mouth", (0, "open"), (0.12, "chew"), (0.3, "open"), (0.42, "chew"))
    chew.show("eyes", (0, "happy"))
    chew.rotate("tail", (0, 0), (0.15, 18), (0.3, 0), (0.45, 18), (0.6, 0))
    chew.show("heart", (0, None))

    touch = sk.animation("touch")
    touch.rotate("body", (0, 0, EASE), (0.2, -8, EASE), (0.6, 8, EASE), (0.8, 0))
    touch.rotate("pawL", (0, 0), (0.2, -40), (0.4, 0), (0.6, -40), (0.8, 0))
    touch.rotate("pawR", (0, 0), (0.2, 40), (0.4, 0), (0.6, 40), (0.8, 0))
    touch.translate("pawL", (0, 0, 0), (0.2, -6, 16), (0.4, 0, 0), (0.6, -6, 16), (0.8, 0, 0))
    touch.translate("pawR", (0, 0, 0), (0.2, 6, 16), (0.4, 0, 0), (0.6, 6, 16), (0.8, 0, 0))
    touch.rotate("tail", *[(k * 0.1, (0, 22, -10)[k % 3] if 0 < k < 8 else 0) for k in range(9)])
    touch.rotate("earL", (0, 0), (0.2, 12), (0.4, 0), (0.6, 12), (0.8, 0))
    touch.rotate("earR", (0, 0), (0.2, -12), (0.4, 0), (0.6, -12), (0.8, 0))
    touch.scale("shadow", (0, 0.75, 0.75))
    touch.show("eyes", (0, "wide"))
    touch.show("mouth", (0, "open"))
    touch.show("heart", (0, None))

    happy = sk.animation("happy")
    happy.translate("body", (0, 0, 0, EASE_OUT), (0.25, 0, 46, EASE_IN), (0.5, 0, 0), (0.8, 0, 0))
    happy.scale("body", (0, 1.08, 0.92, EASE), (0.1, 0.95, 1.06, EASE), (0.45, 1, 1, EASE),
                (0.5, 1.1, 0.9, EASE), (0.65, 1, 1), (0.8, 1, 1))
    happy.scale("shadow", (0, 1, 1, EASE_OUT), (0.25, 0.7, 0.7, EASE_IN), (0.5, 1, 1))
    happy.rotate("pawL", (0, 0, EASE), (0.25, -50, EASE), (0.5, 0))
    happy.rotate("pawR", (0, 0, EASE), (0.25, 50, EASE), (0.5, 0))
    happy.rotate("tail", (0, 0), (0.2, 20), (0.4, 0), (0.6, 20), (0.8, 0))
    happy.show("eyes", (0, "happy"))
    happy.show("mouth", (0, "open"))
    happy.show("heart", (0, "heart"))
    happy.translate("heart", (0, 40, -40, EASE_OUT), (0.8, 70, 20))
    happy.scale("heart", (0, 0.3, 0.3, POP), (0.25, 1, 1), (0.8, 1, 1))
    happy.colour("heart", (0, OPAQUE), (0.55, OPAQUE, EASE_IN), (0.8, CLEAR))
    return sk


def all_skeletons():
    parts = art.by_name()
    return [streamer(parts), curtain(parts), giftbox(parts), pet(parts)]


def all_files():
    return [(sk.name, sk.to_json()) for sk in all_skeletons()]
