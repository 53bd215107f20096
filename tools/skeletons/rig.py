"""Building blocks for skeleton files: bones, slots, skins and animations written as our JSON
format, plus a two-bone arm solver so poses are written as hand targets."""
import json
import math

EASE = [0.42, 0, 0.58, 1]
EASE_OUT = [0.2, 0.6, 0.4, 1]
EASE_IN = [0.6, 0, 0.8, 0.4]
POP = [0.3, 0, 0.55, 1.45]  # overshoots and settles
STEP = "stepped"
CLEAR = "ffffff00"
OPAQUE = "ffffffff"


def r(v, nd=2):
    v = round(float(v), nd)
    if v == 0:
        return 0
    return int(v) if v == int(v) else v


class Skeleton:
    def __init__(self, name, box):
        self.name = name
        self.box = box  # (x, y, width, height)
        self.bones = []
        self.bone_index = {}
        self.slots = []
        self.skins = {}
        self.animations = {}

    def bone(self, name, parent=None, x=0, y=0, rotation=0):
        b = {"name": name}
        if parent:
            b["parent"] = parent
        if x:
            b["x"] = r(x)
        if y:
            b["y"] = r(y)
        if rotation:
            b["rotation"] = r(rotation)
        self.bone_index[name] = (parent, x, y, rotation)
        self.bones.append(b)

    def slot(self, name, bone, attachment=None, colour=None):
        s = {"name": name, "bone": bone}
        if attachment:
            s["attachment"] = attachment
        if colour:
            s["colour"] = colour
        self.slots.append(s)

    def attach(self, skin, slot, name, part, dx=0, dy=0, rotation=0, scale_x=1, scale_y=1,
               width=None, height=None, mirror=False, zoom=1.0):
        """Places a picture drawn in its bone's frame. (dx, dy) is where the frame's origin sits
        in the slot bone's space (the offset between the picture's bone and the slot's bone)."""
        cx, cy = part.centre()
        cx, cy = cx * zoom, cy * zoom
        if mirror:
            cx, scale_x = -cx, -scale_x
        if rotation:
            a = math.radians(rotation)
            cx, cy = cx * math.cos(a) - cy * math.sin(a), cx * math.sin(a) + cy * math.cos(a)
        a = {"sprite": part.name, "x": r(cx + dx), "y": r(cy + dy),
             "width": r((width if width is not None else part.width) * zoom),
             "height": r((height if height is not None else part.height) * zoom)}
        if rotation:
            a["rotation"] = r(rotation)
        if scale_x != 1:
            a["scaleX"] = r(scale_x)
        if scale_y != 1:
            a["scaleY"] = r(scale_y)
        self.skins.setdefault(skin, {}).setdefault(slot, {})[name] = a

    def animation(self, name):
        a = Animation(name)
        self.animations[name] = a
        return a

    def to_json(self):
        x, y, w, h = self.box
        root = {"skeleton": {"name": self.name, "x": r(x), "y": r(y), "width": r(w),
                             "height": r(h)},
                "bones": self.bones, "slots": self.slots, "skins": self.skins,
                "animations": {n: a.to_json() for n, a in self.animations.items()}}
        return json.dumps(root, indent=1, sort_keys=False) + "\n"


class Animation:
    def __init__(self, name):
        self.name = name
        self.bones = {}
        self.slots = {}
        self.duration = None

    def _keys(self, table, owner, kind):
        return table.setdefault(owner, {}).setdefault(kind, [])

    def rotate(self, bone, *keys):
        for k in keys:
            t, v = k[0], k[1]
            e = {"time": r(t, 3), "value": r(v)}
            if len(k) > 2 and k[2] is not None:
                e["curve"] = k[2]
            self._keys(self.bones, bone, "rotate").append(e)
        return self

    def _xy(self, bone, kind, keys):
        for k in keys:
            e = {"time": r(k[0], 3), "x": r(k[1], 3), "y": r(k[2], 3)}
            if len(k) > 3 and k[3] is not None:
                e["curve"] = k[3]
            self._keys(self.bones, bone, kind).append(e)
        return self

    def translate(self, bone, *keys):
        return self._xy(bone, "translate", keys)

    def scale(self, bone, *keys):
        return self._xy(bone, "scale", keys)

    def show(self, slot, *keys):
        for t, name in keys:
            self._keys(self.slots, slot, "attachment").append({"time": r(t, 3), "name": name})
        return self

    def colour(self, slot, *keys):
        for k in keys:
            e = {"time": r(k[0], 3), "colour": k[1]}
            if len(k) > 2 and k[2] is not None:
                e["curve"] = k[2]
            self._keys(self.slots, slot, "colour").append(e)
        return self

    def hold(self, seconds):
        self.duration = seconds
        return self

    def to_json(self):
        def ordered(table):
            out = {}
            for owner in table:
                out[owner] = {}
                for kind, keys in table[owner].items():
                    out[owner][kind] = sorted(keys, key=lambda e: e["time"])
            return out
        j = {}
        if self.bones:
            j["bones"] = ordered(self.bones)
        if self.slots:
            j["slots"] = ordered(self.slots)
        if self.duration is not None:
            j["duration"] = r(self.duration, 3)
        return j


def norm_deg(a):
    while a > 180:
        a -= 360
    while a < -180:
        a += 360
    return a


def down_angle(dx, dy):
    """The counter-clockwise rotation (degrees) that turns the down vector (0, -1) toward
    (dx, dy): how a limb hanging along -y must turn to point there."""
    return math.degrees(math.atan2(dx, -dy))


def two_bone(shoulder, target, upper, fore, outward, near=None):
    """Absolute down-angles of the upper arm and the forearm reaching `target` from
    `shoulder`, with the elbow low and bent toward `outward` (-1 left, +1 right)."""
    dx, dy = target[0] - shoulder[0], target[1] - shoulder[1]
    d = math.hypot(dx, dy)
    d = min(max(d, abs(upper - fore) + 1e-3), upper + fore - 1e-3)
    phi = down_angle(dx, dy)
    cos_a = (upper * upper + d * d - fore * fore) / (2 * upper * d)
    alpha = math.degrees(math.acos(max(-1.0, min(1.0, cos_a))))
    best = None
    for sign in (1, -1):
        au = phi + sign * alpha
        ex = shoulder[0] + upper * math.sin(math.radians(au))
        ey = shoulder[1] - upper * math.cos(math.radians(au))
        af = down_angle(target[0] - ex, target[1] - ey)
        # Elbows hang down and a little out, as arms do; along a path, the branch nearest the
        # previous pose wins so the arm never flips.
        score = -ey + 0.5 * ex * outward
        if near is not None:
            score -= 4 * abs(norm_deg(au - near))
        if best is None or score > best[0]:
            best = (score, au, af)
    return best[1], best[2]


class SpriteRef:
    """A picture drawn elsewhere (another group's sprite), placed centred at `centre`."""

    def __init__(self, name, width, height, centre=(0, 0)):
        self.name, self.width, self.height, self._centre = name, width, height, centre

    def centre(self):
        return self._centre
