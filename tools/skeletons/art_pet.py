"""The pets: a round cat, dog, bunny and hamster, each drawn as body, paws, head, ears and tail
in their bones' frames (SVG units, y down, origin at the bone), plus the face pieces every pet
shares (eyes, mouths).

Frames: the body is drawn above its bone (the bone sits at the bottom of the belly); the head
above its neck bone; an ear grows up from its bone (a dog's flap hangs down from it); a tail
grows right and up from its root; a paw is centred on its bone."""
from svg import OUT, WHITE, Part, path, fillpath, ellipse, circle, line, shine

F = "pet"
BLUSH = "#ff9eb0"

PETS = {
    # name: fur, shade, inner (ears, nose), belly
    "cat": ("#ffc98a", "#f5ad6b", "#ffb3c6", "#fff3e0"),
    "dog": ("#fff3e0", "#efd9bd", "#c98f5e", "#fffaf4"),
    "bunny": ("#fffaf4", "#efe2dc", "#ffc3d3", "#ffffff"),
    "hamster": ("#f7c27d", "#e8a860", "#ffb3c6", "#fff7ec"),
}


def part(name, window, items):
    return Part(name, F, "pet", window, "\n".join(items))


def body(pet):
    fur, shade, inner, belly = PETS[pet]
    items = [path("M-80 -4 C-92 -70 -54 -122 0 -122 C54 -122 92 -70 80 -4 C54 6 -54 6 -80 -4 Z",
                  fur),
             fillpath("M-44 -6 C-52 -52 -30 -84 0 -84 C30 -84 52 -52 44 -6 Z", belly),
             shine("M-58 -60 C-54 -84 -40 -100 -22 -108", 8, 0.6)]
    if pet == "cat":
        items += [line("M60 -80 L76 -74 M66 -56 L82 -52", shade, 6)]
    if pet == "dog":
        items += [fillpath("M40 -110 C70 -100 84 -70 82 -40 C62 -50 44 -80 40 -110 Z", inner,
                           ' opacity="0.8"')]
    return part("pet_%s_body" % pet, (-96, -132, 192, 144), items)


def paw(pet):
    fur, shade, inner, belly = PETS[pet]
    items = [ellipse(0, 0, 22, 16, fur, sw=6),
             line("M-7 -6 L-7 4 M7 -6 L7 4", shade, 4)]
    return part("pet_%s_paw" % pet, (-28, -22, 56, 44), items)


def head(pet):
    fur, shade, inner, belly = PETS[pet]
    wide = 96 if pet == "hamster" else 88
    d = ("M-%d -50 C-%d -118 -50 -136 0 -136 C50 -136 %d -118 %d -50 C%d -4 50 4 0 4 "
         "C-50 4 -%d -4 -%d -50 Z" % (wide, wide, wide, wide, wide, wide, wide))
    items = [path(d, fur)]
    if pet == "hamster":
        items.append(fillpath("M-70 -20 C-66 -50 -36 -52 -20 -34 C-10 -20 -14 0 -40 0 "
                              "C-56 0 -70 -8 -70 -20 Z M70 -20 C66 -50 36 -52 20 -34 "
                              "C10 -20 14 0 40 0 C56 0 70 -8 70 -20 Z", belly))
    if pet == "dog":
        items.append(fillpath("M22 -92 C40 -104 66 -96 70 -70 C72 -50 52 -42 36 -52 "
                              "C24 -60 16 -80 22 -92 Z", inner, ' opacity="0.75"'))
    if pet == "cat":
        items.append(line("M-14 -132 L-10 -112 M0 -134 L0 -110 M14 -132 L10 -112", shade, 6))
    nose = "#4a2f2a" if pet == "dog" else inner
    items += [
        ellipse(-58, -30, 15, 9, BLUSH, stroke=None, extra=' opacity="0.85"'),
        ellipse(58, -30, 15, 9, BLUSH, stroke=None, extra=' opacity="0.85"'),
        path("M-9 -50 L9 -50 L0 -40 Z", nose, sw=4),
        shine("M-64 -78 C-58 -100 -42 -114 -22 -120", 8, 0.6),
    ]
    if pet == "cat":
        items.append(line("M-62 -44 L-96 -50 M-62 -34 L-96 -30 M62 -44 L96 -50 M62 -34 L96 -30",
                          OUT, 4))
    return part("pet_%s_head" % pet, (-112, -146, 224, 156), items)


def ear(pet):
    fur, shade, inner, belly = PETS[pet]
    if pet == "cat":
        items = [path("M-34 10 L-8 -66 L34 0 Z", fur),
                 fillpath("M-18 0 L-6 -42 L16 -4 Z", inner)]
        return part("pet_cat_ear", (-42, -76, 84, 94), items)
    if pet == "bunny":
        items = [path("M-22 10 C-34 -60 -22 -124 0 -124 C22 -124 34 -60 22 10 Z", fur),
                 fillpath("M-10 0 C-18 -56 -10 -104 0 -104 C10 -104 18 -56 10 0 Z", inner),
                 shine("M-14 -40 C-16 -70 -10 -94 -4 -104", 6, 0.6)]
        return part("pet_bunny_ear", (-30, -132, 60, 150), items)
    if pet == "hamster":
        items = [circle(0, -12, 22, fur, sw=6), circle(0, -10, 11, inner, stroke=None)]
        return part("pet_hamster_ear", (-28, -40, 56, 56), items)
    # The dog's flap hangs down the side of its head.
    items = [path("M-16 -6 C-34 10 -40 56 -28 80 C-16 96 12 92 18 70 C24 44 18 8 8 -8 Z",
                  inner),
             shine("M-22 24 C-24 40 -22 56 -16 66", 6, 0.4)]
    return part("pet_dog_ear", (-44, -16, 70, 116), items)


def tail(pet):
    fur, shade, inner, belly = PETS[pet]
    if pet == "cat":
        d = "M0 0 C30 -6 48 -30 44 -62 C42 -80 56 -92 70 -84"
        items = [line(d, OUT, 31), line(d, fur, 18),
                 line("M36 -26 L48 -20 M44 -52 L58 -52", shade, 6)]
        return part("pet_cat_tail", (-16, -104, 106, 122), items)
    if pet == "dog":
        d = "M0 0 C24 -6 36 -24 34 -50"
        items = [line(d, OUT, 29), line(d, fur, 16)]
        return part("pet_dog_tail", (-16, -70, 66, 86), items)
    if pet == "bunny":
        items = [circle(8, -8, 24, WHITE, sw=6), shine("M-4 -16 C0 -24 8 -26 14 -24", 5, 0.8)]
        return part("pet_bunny_tail", (-22, -38, 62, 60), items)
    items = [ellipse(6, -4, 14, 10, fur, sw=5)]
    return part("pet_hamster_tail", (-14, -20, 40, 32), items)


def face_parts():
    p = []
    p.append(part("pet_eyes_open", (-52, -22, 104, 44), [
        ellipse(-34, 0, 10, 13, OUT, stroke=None), ellipse(34, 0, 10, 13, OUT, stroke=None),
        circle(-30, -5, 4, "#ffffff", stroke=None), circle(38, -5, 4, "#ffffff", stroke=None)]))
    p.append(part("pet_eyes_happy", (-52, -22, 104, 44), [
        line("M-46 6 Q-34 -12 -22 6 M22 6 Q34 -12 46 6", OUT, 7)]))
    p.append(part("pet_eyes_closed", (-52, -22, 104, 44), [
        line("M-46 0 Q-34 8 -22 0 M22 0 Q34 8 46 0", OUT, 6)]))
    p.append(part("pet_eyes_wide", (-52, -22, 104, 44), [
        circle(-34, 0, 15, "#ffffff", sw=5), circle(34, 0, 15, "#ffffff", sw=5),
        circle(-33, 2, 8, OUT, stroke=None), circle(35, 2, 8, OUT, stroke=None)]))
    p.append(part("pet_mouth_smile", (-24, -14, 48, 28), [
        line("M-16 -4 Q-8 8 0 -2 Q8 8 16 -4", OUT, 5)]))
    p.append(part("pet_mouth_open", (-24, -16, 48, 32), [
        path("M-14 -8 Q0 -4 14 -8 Q14 12 0 12 Q-14 12 -14 -8 Z", "#e35a6a", sw=5),
        fillpath("M-8 6 Q0 0 8 6 Q4 10 0 10 Q-4 10 -8 6 Z", "#ff9eb0")]))
    p.append(part("pet_mouth_chew", (-24, -14, 48, 28), [
        line("M-16 -2 Q-8 -8 0 -2 Q8 -8 16 -2", OUT, 5),
        ellipse(0, 6, 6, 4, "#ffb38a", stroke=None)]))
    p.append(part("pet_shadow", (-96, -18, 192, 36), [
        ellipse(0, 0, 88, 14, OUT, stroke=None, extra=' opacity="0.16"')]))
    return p


def all_parts():
    out = face_parts()
    for pet in PETS:
        out += [body(pet), paw(pet), head(pet), ear(pet), tail(pet)]
    return out
