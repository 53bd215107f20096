"""The streamer's bones, slots and skins (the wardrobe pattern: a default skin with everything
every look shares, then one skin per hair, outfit and hat under the same slot and attachment
names). Her animations are in streamer_anims.py."""
import art_wardrobe as wardrobe
from rig import Skeleton, SpriteRef, two_bone

BODY_Y = 40            # waist above the skeleton origin
HEAD_Y = 380           # head bone above the waist
SHOULDER = (166, 322)  # shoulders, in body space
UPPER, FORE = wardrobe.UPPER_LEN, wardrobe.FORE_LEN
EYES_Y, BROWS_Y, MOUTH_Y = 150, 214, 80
GLASSES_Y, HAT_Y, FX_Y = 152, 330, 170
FX_BONES = ["fx1", "fx2", "fx3", "fx4", "fx5", "fx6"]
REST_HAND = {"L": (-112, 150), "R": (112, 150)}  # body space
MOUTH_WORLD = (0, HEAD_Y + MOUTH_Y)              # body space

# Wardrobe skin names: "<kind>/<id>" with the kind names of the wardrobe (hair, body, hat).
HAIR_SKINS = ["hair/%d" % i for i in sorted(wardrobe.HAIRS)]
BODY_SKINS = ["body/%d" % i for i in sorted(wardrobe.OUTFITS)]
HAT_SKINS = ["hat/%d" % i for i in sorted(wardrobe.HATS)]
NO_HAT = "hat/none"

EYES = ["open", "shiny", "closed", "happy", "wide", "star", "heart", "spiral", "squint", "half",
        "evil", "wink", "teary"]
MOUTHS = ["smile", "o", "wide", "chew_a", "chew_b", "slurp", "sip", "lick", "pucker", "shock",
          "drool", "grin", "frown", "cat", "smirk", "fang", "spicy", "chatter", "kiss", "burp"]
HANDS = {"fist": "streamer_hand", "open": "streamer_hand_open", "peace": "streamer_hand_peace"}
FX = ["heart", "sparkle", "steam", "flame", "ice", "note", "notes", "leaf", "wind", "exclaim",
      "burp", "sweat"]


def rest_angles(side):
    s = -1 if side == "L" else 1
    shoulder = (s * SHOULDER[0], SHOULDER[1])
    up, fo = two_bone(shoulder, REST_HAND[side], UPPER, FORE, s)
    return up, fo - up


def build(parts):
    sk = Skeleton("streamer", (-470, -40, 940, 1140))
    sk.bone("root")
    sk.bone("body", "root", 0, BODY_Y)
    sk.bone("head", "body", 0, HEAD_Y)
    sk.bone("eyes", "head", 0, EYES_Y)
    sk.bone("brows", "head", 0, BROWS_Y)
    sk.bone("mouth", "head", 0, MOUTH_Y)
    sk.bone("mouthFx", "mouth")
    sk.bone("glasses", "head", 0, GLASSES_Y)
    sk.bone("hat", "head", 0, HAT_Y)
    sk.bone("horns", "head", 0, HAT_Y)
    sk.bone("fxBack", "head", 0, FX_Y)
    for b in FX_BONES:
        sk.bone(b, "head", 0, FX_Y)
    for side, s in (("L", -1), ("R", 1)):
        up, fo = rest_angles(side)
        sk.bone("upper" + side, "body", s * SHOULDER[0], SHOULDER[1], up)
        sk.bone("fore" + side, "upper" + side, 0, -UPPER, fo)
        sk.bone("hand" + side, "fore" + side, 0, -FORE)

    for name, bone, att in [
            ("fxBack", "fxBack", None), ("hairBack", "head", "hair"), ("neck", "body", "neck"),
            ("torso", "body", "torso"), ("upperL", "upperL", "upper"),
            ("upperR", "upperR", "upper"), ("head", "head", "head"),
            ("faceTint", "head", None), ("gloom", "head", None), ("cheeks", "head", "blush"), ("eyes", "eyes", "open"),
            ("brows", "brows", "normal"), ("mouth", "mouth", "smile"),
            ("mouthFx", "mouthFx", None), ("hairFront", "head", "hair"), ("hat", "hat", "hat"),
            ("horns", "horns", None), ("glasses", "glasses", None)]:
        sk.slot(name, bone, att)
    for b in FX_BONES:
        sk.slot(b, b)
    sk.slot("propR", "handR")
    for side in ("L", "R"):
        sk.slot("fore" + side, "fore" + side, "fore")
        sk.slot("hand" + side, "hand" + side, "fist")
    sk.slot("table", "root")

    d = "default"
    P = parts
    sk.attach(d, "head", "head", P["streamer_head"])
    sk.attach(d, "neck", "neck", P["streamer_neck"])
    sk.attach(d, "gloom", "gloom", P["streamer_gloom"])
    sk.attach(d, "faceTint", "face", P["streamer_face_overlay"])
    sk.attach(d, "cheeks", "blush", P["streamer_cheeks"])
    sk.attach(d, "cheeks", "red", P["streamer_cheeks_red"])
    for e in EYES:
        sk.attach(d, "eyes", e, P["streamer_eyes_" + e], dy=-EYES_Y)
    for name, sprite in (("normal", "streamer_brows"), ("angry", "streamer_brows_angry"),
                         ("worried", "streamer_brows_worried")):
        sk.attach(d, "brows", name, P[sprite], dy=-BROWS_Y)
    for m in MOUTHS:
        sk.attach(d, "mouth", m, P["streamer_mouth_" + m])
    sk.attach(d, "mouthFx", "noodles", P["streamer_noodles"])
    sk.attach(d, "mouthFx", "drool", P["streamer_drool"], dx=24, dy=-4)
    sk.attach(d, "glasses", "shades", P["streamer_shades"], dy=-GLASSES_Y)
    sk.attach(d, "horns", "horns", P["streamer_horns"], dy=-HAT_Y)
    sk.attach(d, "fxBack", "rainbow", P["fx_rainbow"])
    for b in FX_BONES:
        for f in FX:
            sk.attach(d, b, f, P["fx_" + f])
    for side in ("L", "R"):
        mirror = side == "R"
        for name, sprite in HANDS.items():
            sk.attach(d, "hand" + side, name, P[sprite], mirror=mirror)
        sk.attach(d, "fore" + side, "fore", P["streamer_forearm"], mirror=mirror)
    # Props are drawn upright; the animations turn them with the hand (see streamer_anims).
    # The streaming table (the wardrobe's table picture) for views that draw it with her.
    sk.attach(d, "table", "table", SpriteRef("table_top", 1080, 640, (0, -250)))
    # The plain skeleton (no wardrobe skin set) still shows a whole girl: hair 0, outfit 0.
    dress(sk, d, parts, hair=0, body=0)

    for i in sorted(wardrobe.HAIRS):
        dress(sk, "hair/%d" % i, parts, hair=i)
    for i in sorted(wardrobe.OUTFITS):
        dress(sk, "body/%d" % i, parts, body=i)
    for i in sorted(wardrobe.HATS):
        sk.attach("hat/%d" % i, "hat", "hat", P["streamer_hat%d" % i], dy=-HAT_Y)
    sk.skins[NO_HAT] = {}
    return sk


def dress(sk, skin, parts, hair=None, body=None):
    P = parts
    if hair is not None:
        sk.attach(skin, "hairBack", "hair", P["streamer_hair%d_back" % hair])
        sk.attach(skin, "hairFront", "hair", P["streamer_hair%d_front" % hair])
    if body is not None:
        sk.attach(skin, "torso", "torso", P["streamer_outfit%d_torso" % body])
        for side in ("L", "R"):
            mirror = side == "R"
            sk.attach(skin, "upper" + side, "upper", P["streamer_outfit%d_upper" % body],
                      mirror=mirror)
            fore = wardrobe.SLEEVES.get(body, ("streamer_forearm",))[0]
            sk.attach(skin, "fore" + side, "fore", P[fore], mirror=mirror)
