"""Every picture the skeletons use, as one table of parts (see svg.Part)."""
import os

import art_face
import art_fx
import art_pet
import art_wardrobe


def all_parts():
    parts = (art_face.all_parts() + art_wardrobe.all_parts() + art_fx.all_parts() +
             art_pet.all_parts())
    names = [p.name for p in parts]
    dupes = sorted({n for n in names if names.count(n) > 1})
    if dupes:
        raise SystemExit("duplicate part names: %s" % ", ".join(dupes))
    return parts


def by_name():
    return {p.name: p for p in all_parts()}


# Pictures drawn by hand that live in a folder the generator writes (the wardrobe's pet icons):
# the generator neither removes them nor reports them.
FOREIGN_PREFIXES = ("pet_icon_",)


def is_foreign(name):
    return name.startswith(FOREIGN_PREFIXES)


def write(art_root):
    """Writes assets/art/<folder>/<name>.svg for every part and removes pictures of ours that
    no part makes any more. Returns the number of files written."""
    parts = all_parts()
    folders = sorted({p.folder for p in parts})
    wanted = {os.path.join(art_root, p.folder, p.name + ".svg") for p in parts}
    for f in folders:
        d = os.path.join(art_root, f)
        os.makedirs(d, exist_ok=True)
        for name in sorted(os.listdir(d)):
            full = os.path.join(d, name)
            if name.endswith(".svg") and full not in wanted and not is_foreign(name):
                os.remove(full)
    for p in parts:
        full = os.path.join(art_root, p.folder, p.name + ".svg")
        text = p.svg()
        old = None
        if os.path.exists(full):
            with open(full, encoding="utf-8") as fh:
                old = fh.read()
        if old != text:
            with open(full, "w", encoding="utf-8", newline="\n") as fh:
                fh.write(text)
    return len(parts)
