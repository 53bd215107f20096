"""The streamer's animations: idle, the mouth animations of eating and every reaction.

Positions are written where they read best: hand targets in body space (origin at the waist,
y up), effects in head space (origin at the head bone, the face centre is near (0, 170))."""
import math

from rig import (CLEAR, EASE, EASE_IN, EASE_OUT, OPAQUE, POP, STEP, norm_deg, two_bone)
import streamer_rig as R


def ease_time(f, curve):
    """The time fraction at which an eased move has covered the fraction f of its way."""
    if curve == EASE_OUT:
        return 1 - math.sqrt(max(0.0, 1 - f))
    if curve == EASE_IN:
        return math.sqrt(f)
    lo, hi = 0.0, 1.0  # smoothstep, inverted by bisection
    for _ in range(40):
        mid = (lo + hi) / 2
        if mid * mid * (3 - 2 * mid) < f:
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2


class Pose:
    """Writes one animation with the streamer's vocabulary: faces, arm poses, effect pops."""

    def __init__(self, sk, name, length):
        self.a = sk.animation(name)
        self.length = length
        self.a.hold(length)
        self.rest = {s: R.rest_angles(s) for s in ("L", "R")}
        self.hand_angles = {}

    # -- face --
    def eyes(self, *keys):
        self.a.show("eyes", *keys)
        return self

    def mouth(self, *keys):
        self.a.show("mouth", *keys)
        return self

    def brows(self, *keys):
        self.a.show("brows", *keys)
        return self

    def cheeks(self, *keys):
        self.a.show("cheeks", *keys)
        return self

    def face(self, t0, t1, eyes=None, mouth=None, brows=None, cheeks=None):
        """Holds a face from t0 and returns to the resting face at t1."""
        if eyes:
            self.eyes((t0, eyes), (t1, "open"))
        if mouth:
            self.mouth((t0, mouth), (t1, "smile"))
        if brows:
            self.brows((t0, brows), (t1, "normal"))
        if cheeks:
            self.cheeks((t0, cheeks), (t1, "blush"))
        return self

    # -- arms --
    def arm(self, side, keys, steps=4):
        """keys: (time, target or None for the resting hand, curve). Targets in body space.
        Between two targets the hand travels in a straight line (eased), so raised arms never
        swing wide: each move is cut into `steps` linear pieces, each solved for the arm."""
        s = -1 if side == "L" else 1
        shoulder = (s * R.SHOULDER[0], R.SHOULDER[1])
        rest_up, rest_fo = self.rest[side]
        path = []  # (time, target)
        for i, k in enumerate(keys):
            t, target = k[0], k[1] if k[1] is not None else R.REST_HAND[side]
            if i > 0:
                t0, p0 = keys[i - 1][0], path[-1][1]
                curve = keys[i - 1][2] if len(keys[i - 1]) > 2 else EASE
                if math.dist(p0, target) > 1:
                    for j in range(1, steps):
                        f = j / steps
                        u = ease_time(f, curve)
                        path.append((t0 + (t - t0) * u,
                                     (p0[0] + (target[0] - p0[0]) * f,
                                      p0[1] + (target[1] - p0[1]) * f)))
            path.append((t, target))
        up_keys, fo_keys = [], []
        prev_up, prev_off = None, (0.0, 0.0)
        for t, target in path:
            au, af = two_bone(shoulder, target, R.UPPER, R.FORE, s, near=prev_up)
            prev_up = au
            up, fo = norm_deg(au - rest_up), norm_deg(af - au - rest_fo)
            up = prev_off[0] + norm_deg(up - prev_off[0])
            fo = prev_off[1] + norm_deg(fo - prev_off[1])
            prev_off = (up, fo)
            self.hand_angles.setdefault(side, {})[t] = af
            up_keys.append((t, up))
            fo_keys.append((t, fo))
        self.a.rotate("upper" + side, *up_keys)
        self.a.rotate("fore" + side, *fo_keys)
        return self

    def keep_upright(self, side, ref_time, t0, t1):
        """Turns the hand against the arm between t0 and t1 so a held prop keeps the angle it
        has at ref_time (the prop's attachment is turned for that moment)."""
        angles = self.hand_angles[side]
        ref = angles[ref_time]
        keys = [(t, norm_deg(ref - a)) for t, a in sorted(angles.items()) if t0 <= t <= t1]
        self.a.rotate("hand" + side, *keys)
        return self

    def hand_angle_at(self, side, time):
        """The hand's angle in body space at one of the arm's keys (props are turned by it)."""
        return self.hand_angles[side][time]

    def hand(self, side, *keys):
        self.a.show("hand" + side, *keys)
        return self

    # -- effects --
    def pop(self, slot, att, t0, t1, at, drift=(0, 0), size=1.0, spin=0, tint=OPAQUE,
            fade=0.3, grow=0.22):
        """An effect that pops in at `at` (head space) at t0, drifts by `drift` and fades out
        by t1. The slot's bone sits at the face centre, so positions are made relative."""
        bone = slot
        bx, by = (0, R.FX_Y) if slot != "mouthFx" else (0, 0)
        x0, y0 = at[0] - bx, at[1] - by
        self.a.show(slot, (0, None), (t0, att), (t1, None))
        self.a.translate(bone, (t0, x0, y0, EASE_OUT), (t1, x0 + drift[0], y0 + drift[1]))
        self.a.scale(bone, (0, 0, 0, STEP), (t0, 0.2 * size, 0.2 * size, POP),
                     (t0 + grow, size, size), (t1, size, size))
        if spin:
            self.a.rotate(bone, (t0, 0), (t1, spin))
        clear = tint[:6] + "00"
        self.a.colour(slot, (t0, tint), (max(t0, t1 - fade), tint), (t1, clear))
        return self

    def flush(self, t0, t1, colour, ramp=0.1):
        """Lays a colour over her face (RRGGBBAA: the alpha is how strongly)."""
        clear = colour[:6] + "00"
        self.a.show("faceTint", (0, None), (t0, "face"), (t1, None))
        self.a.colour("faceTint", (t0, clear), (t0 + ramp, colour), (t1 - ramp, colour),
                      (t1, clear))
        return self

    def shake(self, bone, t0, t1, amount, period=0.06, kind="x"):
        keys = []
        t, k = t0, 0
        while t < t1 - 1e-6:
            v = amount if k % 2 == 0 else -amount
            keys.append((t, v))
            t += period
            k += 1
        keys.append((t1, 0))
        if kind == "x":
            self.a.translate(bone, *[(t, v, 0) for t, v in keys])
        else:
            self.a.rotate(bone, *keys)
        return self


def idle(sk):
    p = Pose(sk, "Idle", 4.0)
    a = p.a
    a.scale("body", (0, 1, 1, EASE), (2.0, 1.006, 1.02, EASE), (4.0, 1, 1))
    a.translate("head", (0, 0, 0, EASE), (2.0, 0, 5, EASE), (4.0, 0, 0))
    a.rotate("head", (0, 0, EASE), (1.0, 2, EASE), (2.0, 0, EASE), (3.0, -2, EASE), (4.0, 0))
    a.rotate("upperL", (0, 0, EASE), (2.0, 1.5, EASE), (4.0, 0))
    a.rotate("upperR", (0, 0, EASE), (2.0, -1.5, EASE), (4.0, 0))
    p.eyes((0, "open"), (1.8, "closed"), (1.92, "open"), (3.3, "closed"), (3.4, "open"),
           (3.5, "closed"), (3.6, "open"))
    p.mouth((0, "smile"))
    return p


def mouth_open(sk):
    p = Pose(sk, "Mouth_Open", 1.2)
    a = p.a
    a.translate("body", (0, 0, -30, EASE), (0.6, 0, -36, EASE), (1.2, 0, -30))
    a.scale("body", (0, 1.03, 1.03))
    a.scale("head", (0, 1.08, 1.08, EASE), (0.6, 1.1, 1.09, EASE), (1.2, 1.08, 1.08))
    a.translate("head", (0, 0, -14))
    a.rotate("head", (0, 0, EASE), (0.6, -2, EASE), (1.2, 0))
    a.scale("mouth", (0, 0.85, 0.8, EASE), (0.6, 1.0, 1.05, EASE), (1.2, 0.85, 0.8))
    a.translate("brows", (0, 0, 8))
    p.eyes((0, "shiny")).mouth((0, "wide"))
    p.arm("L", [(0, (-96, 196))]).arm("R", [(0, (96, 196))])
    return p


def mouth_eat(sk):
    p = Pose(sk, "Mouth_Eat", 1.0)
    a = p.a
    a.scale("head", (0, 1.06, 1.06, EASE_OUT), (0.1, 1.05, 0.97, EASE), (0.25, 1.04, 1.01, EASE),
            (0.55, 1.03, 1.0, EASE), (0.9, 1, 1))
    a.translate("head", (0, 0, -10, EASE_OUT), (0.1, 0, -2, EASE), (0.4, 0, -6, EASE),
                (0.7, 0, -2, EASE), (0.95, 0, 0))
    a.rotate("head", (0, 0, EASE), (0.25, 3, EASE), (0.55, -3, EASE), (0.85, 0))
    a.scale("body", (0, 1, 1, EASE), (0.1, 1.01, 0.985, EASE), (0.3, 1, 1))
    p.mouth((0, "wide"), (0.1, "chew_a"), (0.25, "chew_b"), (0.4, "chew_a"), (0.55, "chew_b"),
            (0.7, "chew_a"), (0.88, "smile"))
    p.eyes((0, "shiny"), (0.1, "happy"), (0.9, "open"))
    p.cheeks((0.1, "red"), (0.9, "blush"))
    return p


def mouth_noodle(sk):
    p = Pose(sk, "Mouth_Noodle", 1.4)
    a = p.a
    grip = (84, 236)
    p.arm("R", [(0, None), (0.25, grip), (0.6, (84, 246)), (1.0, (88, 232)), (1.3, None)])
    # Chopsticks drawn upright: turned back by the hand's angle so they point at her mouth.
    a.show("propR", (0, "chopsticks"), (1.25, None))
    p.keep_upright("R", 0.25, 0, 1.3)
    p.mouth((0, "o"), (0.22, "slurp"), (1.0, "chew_a"), (1.12, "chew_b"), (1.24, "chew_a"),
            (1.36, "smile"))
    a.show("mouthFx", (0, None), (0.22, "noodles"), (1.0, None))
    a.scale("mouthFx", (0.22, 1, 1, EASE_IN), (1.0, 1, 0.1))
    p.eyes((0, "shiny"), (0.25, "closed"), (1.0, "happy"), (1.36, "open"))
    p.cheeks((0.25, "red"), (1.3, "blush"))
    a.rotate("head", (0, 0, EASE), (0.3, 4, EASE), (0.65, 2, EASE), (1.0, 4, EASE), (1.35, 0))
    a.translate("head", (0, 0, 0, EASE), (0.3, 0, -6, EASE), (0.6, 0, 2, EASE), (0.9, 0, -4,
                                                                                 EASE),
                (1.35, 0, 0))
    p.angle_propR = p.hand_angle_at("R", 0.25)
    return p


def mouth_drink(sk):
    p = Pose(sk, "Mouth_Drink", 1.0)
    a = p.a
    p.mouth((0, "sip"), (0.88, "smile"))
    p.eyes((0, "open"), (0.08, "closed"), (0.88, "happy"), (0.98, "open"))
    a.scale("head", (0, 1, 1, EASE), (0.15, 0.97, 1.0, EASE), (0.8, 0.97, 1.0, EASE),
            (0.95, 1, 1))
    a.translate("head", (0, 0, 0, EASE), (0.35, 0, -5, EASE), (0.5, 0, 0, EASE),
                (0.65, 0, -5, EASE), (0.8, 0, 0))
    a.scale("mouth", (0, 1, 1, EASE), (0.35, 1.1, 0.9, EASE), (0.5, 1, 1, EASE),
            (0.65, 1.1, 0.9, EASE), (0.8, 1, 1))
    return p


def happy(sk):
    p = Pose(sk, "Emoji_Happy", 2.0)
    a = p.a
    a.translate("body", (0, 0, 0, EASE_OUT), (0.15, 0, 26, EASE_IN), (0.3, 0, 0, EASE_OUT),
                (0.45, 0, 22, EASE_IN), (0.6, 0, 0))
    a.scale("body", (0, 1, 1), (0.3, 1.04, 0.96, EASE), (0.38, 1, 1), (0.6, 1.04, 0.96, EASE),
            (0.7, 1, 1))
    a.rotate("head", (0, 0, EASE), (0.35, 7, EASE), (0.8, -6, EASE), (1.25, 5, EASE),
             (1.7, 0))
    p.face(0.02, 1.86, eyes="happy", mouth="grin", cheeks="red")
    p.arm("R", [(0, None), (0.2, (214, 560)), (1.55, (210, 560)), (1.85, None)])
    p.hand("R", (0, "fist"), (0.12, "peace"), (1.7, "fist"))
    p.arm("L", [(0, None), (0.22, (-196, 430)), (0.5, (-204, 450)), (0.8, (-196, 430)),
                (1.55, (-196, 430)), (1.85, None)])
    p.pop("fx1", "sparkle", 0.1, 1.5, (-230, 270), (0, 20), spin=90)
    p.pop("fx2", "sparkle", 0.3, 1.6, (240, 330), (0, 20), size=0.8, spin=-90)
    p.pop("fx3", "sparkle", 0.5, 1.7, (-150, 420), (0, 20), size=0.7, spin=90)
    p.pop("fx4", "heart", 0.4, 1.7, (120, 440), (20, 60), size=0.7)
    return p


def cute(sk):
    p = Pose(sk, "Emoji_Cute", 2.0)
    a = p.a
    a.rotate("head", (0, 0, EASE), (0.3, 9, EASE), (0.85, 9, EASE), (1.15, -9, EASE),
             (1.55, -9, EASE), (1.85, 0))
    a.rotate("body", (0, 0, EASE), (0.3, 2, EASE), (0.85, 2, EASE), (1.15, -2, EASE),
             (1.55, -2, EASE), (1.85, 0))
    a.scale("body", (0, 1, 1), (0.2, 1.03, 0.97, EASE), (0.35, 1, 1))
    p.face(0.02, 1.86, eyes="happy", mouth="cat", cheeks="red")
    p.arm("L", [(0, None), (0.25, (-168, 470)), (1.6, (-168, 470)), (1.88, None)])
    p.arm("R", [(0, None), (0.25, (168, 470)), (1.6, (168, 470)), (1.88, None)])
    p.hand("L", (0, "fist"), (0.15, "open"), (1.75, "fist"))
    p.hand("R", (0, "fist"), (0.15, "open"), (1.75, "fist"))
    p.pop("fx1", "heart", 0.2, 1.5, (-236, 300), (-20, 150), size=0.9)
    p.pop("fx2", "heart", 0.45, 1.7, (240, 340), (20, 150), size=0.75)
    p.pop("fx3", "heart", 0.7, 1.9, (-40, 460), (0, 120), size=0.6)
    p.pop("fx4", "sparkle", 0.35, 1.3, (170, 470), (0, 0), size=0.6, spin=90)
    return p


def cool(sk):
    p = Pose(sk, "Emoji_Cool", 2.0)
    a = p.a
    a.show("glasses", (0, "shades"))
    a.translate("glasses", (0, 0, 260, EASE_IN), (0.32, 0, -6, EASE_OUT), (0.42, 0, 0))
    a.colour("glasses", (0, OPAQUE), (1.75, OPAQUE), (1.95, CLEAR))
    a.rotate("head", (0, 0, EASE), (0.4, -7, EASE), (1.5, -6, EASE), (1.9, 0))
    a.translate("body", (0, 0, 0, EASE), (0.4, 0, -6, EASE), (1.5, 0, -6, EASE), (1.9, 0, 0))
    p.face(0.3, 1.92, eyes="half", mouth="smirk")
    p.arm("R", [(0, None), (0.35, (150, 430)), (1.55, (150, 430)), (1.88, None)])
    p.hand("R", (0, "fist"), (0.25, "peace"), (1.7, "fist"))
    p.pop("fx1", "sparkle", 0.42, 1.0, (-126, 178), (0, 0), size=0.6, spin=180)
    p.pop("fx2", "sparkle", 0.7, 1.3, (116, 192), (0, 0), size=0.45, spin=-180)
    p.pop("fx3", "notes", 0.6, 1.8, (230, 330), (30, 80), size=0.8)
    return p


def blow(sk):
    p = Pose(sk, "Emoji_Blow", 1.8)
    a = p.a
    p.arm("R", [(0, None), (0.25, (44, 470)), (0.55, (40, 476), EASE_OUT), (0.8, (230, 520)),
                (1.35, (230, 510)), (1.7, None)])
    p.hand("R", (0, "fist"), (0.6, "open"), (1.6, "fist"))
    p.face(0.05, 1.62, eyes="wink", mouth="kiss", cheeks="red")
    p.mouth((0.62, "cat"))
    a.rotate("head", (0, 0, EASE), (0.25, 6, EASE), (0.6, 6, EASE), (0.85, -4, EASE),
             (1.4, -4, EASE), (1.7, 0))
    p.pop("fx1", "heart", 0.62, 1.55, (80, 90), (230, 200), size=1.2, grow=0.5)
    p.pop("fx2", "heart", 0.75, 1.6, (120, 140), (160, 260), size=0.6, grow=0.4)
    p.pop("fx3", "sparkle", 0.9, 1.5, (300, 330), (0, 0), size=0.6, spin=90)
    return p


def burp(sk):
    p = Pose(sk, "Emoji_Burp", 1.8)
    a = p.a
    a.translate("head", (0, 0, 0, EASE), (0.28, 0, -8, EASE_IN), (0.36, 0, 12, EASE_OUT),
                (0.7, 0, 0))
    a.rotate("head", (0, 0, EASE), (0.28, 2, EASE_IN), (0.36, -6, EASE_OUT), (0.7, 0, EASE),
             (1.1, 4, EASE), (1.7, 0))
    a.scale("body", (0, 1, 1), (0.3, 0.98, 1.02, EASE), (0.38, 1.04, 0.97, EASE), (0.6, 1, 1))
    p.eyes((0, "open"), (0.22, "squint"), (0.8, "happy"), (1.65, "open"))
    p.mouth((0, "smile"), (0.34, "burp"), (0.8, "cat"), (1.65, "smile"))
    p.cheeks((0.8, "red"), (1.65, "blush"))
    p.arm("L", [(0, None), (0.6, None), (0.85, (-52, 440)), (1.4, (-52, 440)), (1.7, None)])
    p.pop("fx1", "burp", 0.34, 1.5, (110, 90), (60, 90), size=1.0, grow=0.3)
    p.pop("fx2", "sweat", 0.9, 1.6, (160, 260), (0, -20), size=0.8)
    return p


def demon(sk):
    p = Pose(sk, "Emoji_Demon", 2.0)
    a = p.a
    a.show("horns", (0, None), (0.1, "horns"))
    a.translate("horns", (0.1, 0, -50, EASE_OUT), (0.35, 0, 0))
    a.scale("horns", (0, 0, 0, STEP), (0.1, 0.3, 0.3, POP), (0.35, 1, 1))
    a.colour("horns", (0, OPAQUE), (1.72, OPAQUE), (1.95, CLEAR))
    p.face(0.1, 1.9, eyes="evil", mouth="fang", brows="angry")
    a.translate("head", (0, 0, 0, EASE), (0.3, 0, -10, EASE), (1.6, 0, -10, EASE), (1.9, 0, 0))
    p.shake("head", 0.6, 1.4, 2.5, 0.12, kind="rot")
    p.arm("L", [(0, None), (0.3, (-40, 380)), (1.6, (-40, 380)), (1.88, None)])
    p.arm("R", [(0, None), (0.3, (40, 380)), (1.6, (40, 380)), (1.88, None)])
    a.translate("handL", (0.5, 0, 0), (0.62, 6, 2), (0.74, 0, 0), (0.86, 6, 2), (0.98, 0, 0),
                (1.1, 6, 2), (1.22, 0, 0))
    a.translate("handR", (0.5, 0, 0), (0.62, -6, 2), (0.74, 0, 0), (0.86, -6, 2), (0.98, 0, 0),
                (1.1, -6, 2), (1.22, 0, 0))
    p.flush(0.1, 1.9, "b48cff40")
    purple = "c58cffff"
    p.pop("fx1", "sparkle", 0.3, 1.6, (-230, 330), (0, 30), tint=purple, spin=90)
    p.pop("fx2", "sparkle", 0.5, 1.7, (236, 290), (0, 30), size=0.8, tint=purple, spin=-90)
    p.pop("fx3", "sparkle", 0.7, 1.8, (180, 450), (0, 20), size=0.6, tint=purple, spin=90)
    return p


def relax(sk):
    p = Pose(sk, "Emoji_Relax", 2.5)
    a = p.a
    a.rotate("body", (0, 0, EASE), (0.6, 3, EASE), (1.25, -3, EASE), (1.9, 3, EASE),
             (2.4, 0))
    a.rotate("head", (0, 0, EASE), (0.6, -5, EASE), (1.25, 5, EASE), (1.9, -5, EASE),
             (2.4, 0))
    p.face(0.1, 2.36, eyes="closed", cheeks="red")
    p.mouth((0, "smile"))
    p.pop("fx1", "note", 0.2, 1.4, (210, 300), (60, 150), size=1.4, spin=-15)
    p.pop("fx2", "notes", 0.7, 2.0, (-220, 330), (-60, 150), size=1.3, spin=15)
    p.pop("fx3", "note", 1.3, 2.4, (150, 430), (50, 110), size=1.1, spin=-15)
    p.arm("L", [(0, None), (0.3, (-80, 200)), (2.1, (-80, 200)), (2.4, None)])
    p.arm("R", [(0, None), (0.3, (80, 200)), (2.1, (80, 200)), (2.4, None)])
    return p


def shock(sk):
    p = Pose(sk, "Emoji_Shock", 1.6)
    a = p.a
    a.translate("body", (0, 0, 0, EASE_OUT), (0.12, 0, 40, EASE_IN), (0.3, 0, 0, EASE_OUT),
                (0.38, 0, 6, EASE), (0.46, 0, 0))
    a.scale("body", (0, 1, 1), (0.12, 0.96, 1.06, EASE), (0.3, 1.04, 0.96, EASE), (0.42, 1, 1))
    p.face(0.02, 1.46, eyes="wide", mouth="shock")
    a.translate("brows", (0.02, 0, 20), (1.4, 0, 20), (1.46, 0, 0))
    a.show("gloom", (0, None), (0.15, "gloom"), (1.42, None))
    a.colour("gloom", (0.15, CLEAR), (0.4, OPAQUE), (1.2, OPAQUE), (1.42, CLEAR))
    p.arm("L", [(0, None), (0.12, (-236, 470), EASE_OUT), (1.25, (-236, 470)), (1.55, None)])
    p.arm("R", [(0, None), (0.12, (236, 470), EASE_OUT), (1.25, (236, 470)), (1.55, None)])
    p.hand("L", (0, "fist"), (0.06, "open"), (1.45, "fist"))
    p.hand("R", (0, "fist"), (0.06, "open"), (1.45, "fist"))
    p.shake("head", 0.4, 1.2, 2.0, 0.05, kind="rot")
    p.pop("fx1", "exclaim", 0.05, 1.3, (170, 420), (0, 10), size=1.0)
    p.pop("fx2", "sweat", 0.2, 1.3, (-160, 270), (0, -30), size=0.9)
    p.pop("fx3", "sweat", 0.3, 1.3, (156, 250), (0, -30), size=0.6)
    return p


def drink(sk, glass_part):
    p = Pose(sk, "Emoji_Drink", 2.0)
    a = p.a
    sip, lowered = (-20, 204), (150, 200)
    p.arm("R", [(0, None), (0.28, sip), (1.0, (-16, 210)), (1.2, lowered), (1.55, lowered),
                (1.85, None)])
    a.show("propR", (0, "glass"), (1.8, None))
    p.keep_upright("R", 0.28, 0, 1.85)
    a.colour("propR", (0, OPAQUE), (1.62, OPAQUE), (1.8, CLEAR))
    p.mouth((0, "o"), (0.26, "sip"), (1.02, "grin"), (1.82, "smile"))
    p.eyes((0, "shiny"), (0.3, "closed"), (1.02, "happy"), (1.82, "open"))
    p.cheeks((0.3, "red"), (1.82, "blush"))
    a.translate("head", (0.3, 0, 0, EASE), (0.5, 0, -5, EASE), (0.65, 0, 0, EASE),
                (0.8, 0, -5, EASE), (0.95, 0, 0), (1.05, 0, 8, EASE_OUT), (1.3, 0, 0))
    a.rotate("head", (0, 0, EASE), (0.3, -4, EASE), (1.0, -4, EASE), (1.15, 5, EASE),
             (1.8, 0))
    p.pop("fx1", "sparkle", 1.05, 1.8, (-220, 300), (0, 20), spin=90)
    p.pop("fx2", "sparkle", 1.2, 1.9, (200, 400), (0, 20), size=0.7, spin=-90)
    return p


def drooling(sk):
    p = Pose(sk, "Emoji_Drooling", 2.0)
    a = p.a
    p.face(0.1, 1.86, eyes="heart", mouth="drool", cheeks="red")
    a.show("mouthFx", (0, None), (0.25, "drool"), (1.8, None))
    a.scale("mouthFx", (0.25, 1, 0.2, EASE), (1.0, 1, 1.0, EASE), (1.4, 1, 0.7, EASE),
            (1.8, 1, 0.9))
    a.rotate("head", (0, 0, EASE), (0.4, 8, EASE), (1.0, 5, EASE), (1.5, 9, EASE), (1.9, 0))
    a.scale("eyes", (0.1, 0.8, 0.8, POP), (0.3, 1, 1), (0.6, 1.1, 1.1, EASE), (0.9, 1, 1, EASE),
            (1.2, 1.1, 1.1, EASE), (1.5, 1, 1))
    p.arm("L", [(0, None), (0.3, (-34, 372)), (1.6, (-34, 372)), (1.88, None)])
    p.arm("R", [(0, None), (0.3, (34, 372)), (1.6, (34, 372)), (1.88, None)])
    p.pop("fx1", "heart", 0.3, 1.6, (-220, 320), (-20, 140), size=0.8)
    p.pop("fx2", "heart", 0.6, 1.9, (230, 360), (20, 140), size=0.7)
    p.pop("fx3", "sparkle", 0.5, 1.4, (0, 470), (0, 20), size=0.6, spin=90)
    return p


def freeze(sk):
    p = Pose(sk, "Emoji_Freeze", 2.0)
    a = p.a
    p.flush(0.05, 1.95, "a8dcff90")
    p.eyes((0, "wide"), (0.5, "squint"), (1.85, "open"))
    p.mouth((0, "chatter"), (1.85, "smile"))
    p.brows((0, "worried"), (1.85, "normal"))
    p.shake("body", 0.2, 1.7, 5, 0.06)
    p.arm("L", [(0, None), (0.3, (64, 300)), (1.6, (64, 300)), (1.9, None)])
    p.arm("R", [(0, None), (0.3, (-64, 300)), (1.6, (-64, 300)), (1.9, None)])
    a.scale("head", (0, 1, 1, EASE), (0.3, 0.97, 0.95, EASE), (1.6, 0.97, 0.95, EASE),
            (1.9, 1, 1))
    p.pop("fx1", "ice", 0.1, 1.8, (-220, 190), (0, 0), spin=60)
    p.pop("fx2", "ice", 0.25, 1.85, (230, 260), (0, 0), size=0.85, spin=-60)
    p.pop("fx3", "ice", 0.4, 1.9, (-150, 430), (0, 0), size=0.7, spin=60)
    p.pop("fx4", "ice", 0.55, 1.9, (170, 440), (0, 0), size=0.6, spin=-60)
    return p


def fresh(sk):
    p = Pose(sk, "Emoji_Fresh", 2.0)
    a = p.a
    p.face(0.1, 1.84, eyes="closed", mouth="grin")
    a.translate("body", (0, 0, 0, EASE), (0.3, 0, 10, EASE), (1.5, 0, 10, EASE), (1.85, 0, 0))
    a.rotate("head", (0, 0, EASE), (0.4, -5, EASE), (1.5, 5, EASE), (1.85, 0))
    a.scale("head", (0, 1, 1, EASE), (0.3, 1.03, 1.03, EASE), (1.5, 1.03, 1.03, EASE),
            (1.85, 1, 1))
    p.arm("L", [(0, None), (0.3, (-250, 330)), (1.5, (-250, 340)), (1.85, None)])
    p.arm("R", [(0, None), (0.3, (250, 330)), (1.5, (250, 340)), (1.85, None)])
    p.hand("L", (0, "fist"), (0.2, "open"), (1.7, "fist"))
    p.hand("R", (0, "fist"), (0.2, "open"), (1.7, "fist"))
    p.pop("fx1", "wind", 0.15, 1.3, (-250, 230), (400, 40), size=1.5)
    p.pop("fx2", "wind", 0.5, 1.7, (240, 400), (-380, 20), size=1.2)
    p.pop("fx3", "leaf", 0.25, 1.6, (-250, 360), (400, 40), size=1.4, spin=-300)
    p.pop("fx4", "leaf", 0.55, 1.8, (250, 160), (-380, 60), size=1.2, spin=300)
    p.pop("fx5", "sparkle", 0.35, 1.6, (200, 440), (0, 20), size=0.9, spin=90,
          tint="c8ffe0ff")
    p.pop("fx6", "sparkle", 0.6, 1.7, (-190, 470), (0, 20), size=0.7, spin=-90,
          tint="c8ffe0ff")
    return p


def licklips(sk):
    p = Pose(sk, "Emoji_Licklips", 1.5)
    a = p.a
    p.face(0.05, 1.36, eyes="happy", mouth="lick", cheeks="red")
    a.translate("mouth", (0.05, -8, 0, EASE), (0.35, 8, 0, EASE), (0.65, -8, 0, EASE),
                (0.95, 8, 0, EASE), (1.3, 0, 0))
    a.rotate("head", (0, 0, EASE), (0.3, 5, EASE), (1.0, 5, EASE), (1.4, 0))
    p.arm("R", [(0, None), (0.3, (40, 190)), (1.1, (40, 190)), (1.4, None)])
    a.rotate("handR", (0.3, 0, EASE), (0.5, 20, EASE), (0.7, -10, EASE), (0.9, 20, EASE),
             (1.1, 0))
    p.hand("R", (0, "fist"), (0.25, "open"), (1.25, "fist"))
    p.pop("fx1", "sparkle", 0.3, 1.2, (150, 120), (0, 0), size=0.6, spin=90)
    p.pop("fx2", "heart", 0.5, 1.4, (-200, 330), (-10, 80), size=0.6)
    return p


def rainbow(sk):
    p = Pose(sk, "Emoji_Rainbow", 2.2)
    a = p.a
    a.show("fxBack", (0, None), (0.1, "rainbow"), (2.1, None))
    a.scale("fxBack", (0, 0, 0, STEP), (0.1, 0.15, 0.15, POP), (0.5, 1.45, 1.45))
    a.colour("fxBack", (0.1, OPAQUE), (1.85, OPAQUE), (2.1, CLEAR))
    p.face(0.08, 2.04, eyes="star", mouth="grin", cheeks="red")
    a.translate("body", (0, 0, 0, EASE_OUT), (0.2, 0, 24, EASE_IN), (0.4, 0, 0, EASE_OUT),
                (0.55, 0, 10, EASE_IN), (0.7, 0, 0))
    p.arm("L", [(0, None), (0.25, (-224, 570)), (1.8, (-224, 570)), (2.1, None)])
    p.arm("R", [(0, None), (0.25, (224, 570)), (1.8, (224, 570)), (2.1, None)])
    p.hand("L", (0, "fist"), (0.15, "open"), (1.95, "fist"))
    p.hand("R", (0, "fist"), (0.15, "open"), (1.95, "fist"))
    p.pop("fx1", "sparkle", 0.4, 1.9, (-270, 360), (0, 20), spin=90)
    p.pop("fx2", "sparkle", 0.6, 2.0, (270, 380), (0, 20), size=0.8, spin=-90)
    p.pop("fx3", "sparkle", 0.8, 2.0, (0, 470), (0, 20), size=0.7, spin=90)
    return p


def sour(sk):
    p = Pose(sk, "Emoji_Sour", 1.8)
    a = p.a
    p.face(0.05, 1.66, eyes="squint", mouth="pucker", brows="worried")
    p.eyes((0.9, "spiral"))  # so sour it makes her dizzy
    a.rotate("head", (0.9, 0, EASE), (1.1, 5, EASE), (1.3, -5, EASE), (1.5, 3, EASE), (1.66, 0))
    a.scale("head", (0, 1, 1, EASE), (0.12, 0.93, 0.93, EASE), (1.4, 0.94, 0.94, EASE),
            (1.7, 1, 1))
    p.shake("head", 0.15, 0.85, 3.5, 0.08, kind="rot")
    a.translate("head", (0, 0, 0, EASE), (0.12, 0, -14, EASE), (1.4, 0, -12, EASE),
                (1.7, 0, 0))
    p.arm("L", [(0, None), (0.15, (-140, 250)), (1.45, (-140, 250)), (1.72, None)])
    p.arm("R", [(0, None), (0.15, (140, 250)), (1.45, (140, 250)), (1.72, None)])
    p.flush(0.05, 1.7, "c8e68a70")
    p.pop("fx1", "sweat", 0.2, 1.5, (170, 270), (0, -30), size=0.9)
    p.pop("fx2", "sweat", 0.45, 1.5, (-176, 240), (0, -30), size=0.6)
    a.show("gloom", (0, None), (0.2, "gloom"), (1.5, None))
    a.colour("gloom", (0.2, CLEAR), (0.45, "ffffffb0"), (1.25, "ffffffb0"), (1.5, CLEAR))
    return p


def spicy(sk):
    p = Pose(sk, "Emoji_Spicy", 2.2)
    a = p.a
    p.flush(0.08, 2.1, "ff6a5a80")
    p.cheeks((0.1, "red"), (2.06, "blush"))
    p.eyes((0, "squint"), (2.06, "open"))
    p.brows((0, "worried"), (2.06, "normal"))
    m = [(0, "spicy")]
    t = 0.35
    while t < 1.9:
        m.append((t, "wide" if len(m) % 2 else "spicy"))
        t += 0.25
    m.append((2.06, "smile"))
    p.mouth(*m)
    for i, (x, y, s) in enumerate(((-70, 410, 0.9), (70, 420, 0.95), (0, 460, 1.15))):
        slot = "fx%d" % (i + 1)
        p.pop(slot, "flame", 0.1 + i * 0.08, 2.0, (x, y), (0, 10), size=s)
        keys = []
        tt, k = 0.45 + i * 0.05, 0
        while tt < 1.8:
            f = 1.12 if k % 2 == 0 else 0.92
            keys.append((tt, s * (2 - f), s * f))
            tt += 0.11
            k += 1
        keys.append((2.0, s, s))
        a.scale(slot, *keys)
    p.pop("fx4", "steam", 0.3, 1.3, (-210, 170), (-40, 150), size=0.8)
    p.pop("fx5", "steam", 0.5, 1.5, (210, 170), (40, 150), size=0.8)
    p.pop("fx6", "sweat", 0.6, 1.9, (-160, 260), (0, -30), size=0.8)
    p.arm("R", [(0, None), (0.3, (150, 450)), (1.7, (150, 450)), (2.0, None)])
    p.hand("R", (0, "fist"), (0.2, "open"), (1.9, "fist"))
    p.shake("handR", 0.4, 1.7, 18, 0.12, kind="rot")
    return p


def sad(sk):
    p = Pose(sk, "Emoji_Sad", 2.0)
    a = p.a
    p.face(0.05, 1.86, eyes="teary", mouth="frown", brows="worried")
    a.show("gloom", (0, None), (0.2, "gloom"), (1.75, None))
    a.colour("gloom", (0.2, CLEAR), (0.5, OPAQUE), (1.5, OPAQUE), (1.75, CLEAR))
    a.rotate("head", (0, 0, EASE), (0.35, -6, EASE), (1.55, -5, EASE), (1.9, 0))
    a.translate("head", (0, 0, 0, EASE), (0.35, 0, -14, EASE), (1.55, 0, -12, EASE),
                (1.9, 0, 0))
    a.translate("body", (0, 0, 0, EASE), (0.35, 0, -8, EASE), (1.55, 0, -8, EASE), (1.9, 0, 0))
    p.arm("L", [(0, None), (0.35, (-100, 400)), (1.55, (-100, 400)), (1.88, None)])
    p.arm("R", [(0, None), (0.35, (100, 400)), (1.55, (100, 400)), (1.88, None)])
    p.pop("fx1", "sweat", 0.4, 1.1, (-88, 104), (-6, -90), size=0.8, fade=0.2)
    p.pop("fx2", "sweat", 0.75, 1.45, (88, 104), (6, -90), size=0.8, fade=0.2)
    p.pop("fx3", "sweat", 1.1, 1.8, (-88, 104), (-6, -90), size=0.7, fade=0.2)
    return p


REACTIONS = [happy, cute, cool, blow, burp, demon, relax, shock, drooling, freeze, fresh,
             licklips, rainbow, sour, spicy, sad]


def build(sk, parts):
    idle(sk)
    mouth_open(sk)
    mouth_eat(sk)
    noodle = mouth_noodle(sk)
    mouth_drink(sk)
    drink_pose = drink(sk, parts["streamer_glass"])
    for f in REACTIONS:
        f(sk)
    # Props are drawn upright around their grip; turn them back by the hand's angle at the
    # pose where they are seen.
    sk.attach("default", "propR", "chopsticks", parts["streamer_chopsticks"],
              rotation=-noodle.angle_propR, mirror=False)
    glass_angle = drink_pose.hand_angle_at("R", 0.28)
    sk.attach("default", "propR", "glass", parts["streamer_glass"], rotation=-glass_angle,
              zoom=1.4)
    sk.animations = dict(sorted(sk.animations.items()))
    return sk
