"""The ingredient table: every dish ingredient with its pictures, price, level and unlock kind."""
import chicken
import pantry
import bowl
import drinks

CHICKEN, FLOUR, SAUCE, NOODLE, VEGETABLE, MEAT, WATER = range(7)
FREE, COIN, ADS = range(3)


def draw_all(pictures):
    chicken.draw(pictures)
    pantry.draw(pictures)
    bowl.draw(pictures)
    drinks.draw(pictures)


FLOURS = ["classic", "crispy", "spicy"]
SAUCES = ["honey", "soy", "spicy", "cheese"]

# (kind, key, unlock, price, level). Within a kind the order is the Id order; Id 0 is free at level
# 1 because the first save owns it.
TABLE = [
    (CHICKEN, "drumstick", FREE, 0, 1), (CHICKEN, "wing", COIN, 100, 1), (CHICKEN, "fillet", ADS, 0, 2),
    (FLOUR, "classic", FREE, 0, 1), (FLOUR, "crispy", ADS, 0, 1), (FLOUR, "spicy", COIN, 150, 3),
    (SAUCE, "honey", FREE, 0, 1), (SAUCE, "soy", COIN, 120, 1), (SAUCE, "spicy", ADS, 0, 2),
    (SAUCE, "cheese", COIN, 200, 4),
    (NOODLE, "ramen", FREE, 0, 1), (NOODLE, "udon", COIN, 150, 2), (NOODLE, "soba", ADS, 0, 3),
    (VEGETABLE, "scallion", FREE, 0, 1), (VEGETABLE, "corn", ADS, 0, 2), (VEGETABLE, "bokchoy", COIN, 120, 3),
    (MEAT, "chashu", FREE, 0, 1), (MEAT, "shrimp", COIN, 150, 2), (MEAT, "beef", ADS, 0, 4),
    (WATER, "cola", FREE, 0, 1), (WATER, "orange", COIN, 100, 3), (WATER, "melon", ADS, 0, 3),
    (WATER, "strawberry", COIN, 200, 4), (WATER, "grape", ADS, 0, 5),
]
KIND_WORD = ["chicken", "flour", "sauce", "noodle", "vegetable", "meat", "drink"]


def _pictures(kind, key):
    """Icon, ItemIMG, ItemIMGFlour, ItemIMGCookeds, ItemIMGSauce of one ingredient."""
    if kind == CHICKEN:
        return (chicken.sprite_fried(key, FLOURS[0]), chicken.sprite_raw(key),
                [chicken.sprite_floured(key, fl) for fl in FLOURS],
                [chicken.sprite_fried(key, fl) for fl in FLOURS],
                [chicken.sprite_sauce(key, sa) for sa in SAUCES])
    if kind == FLOUR:
        return f"flour_bag_{key}", f"flour_bowl_{key}", [], [], []
    if kind == SAUCE:
        return f"sauce_bottle_{key}", f"sauce_dish_{key}", [], [], []
    if kind == NOODLE:
        return (f"noodle_pack_{key}", f"noodle_nest_{key}", [f"noodle_nest_{key}"],
                [f"noodle_cooked_{key}"], [])
    if kind in (VEGETABLE, MEAT):
        return (f"topping_{key}_whole", f"topping_{key}_raw", [f"topping_{key}_raw"],
                [f"topping_{key}_cooked"], [f"topping_{key}_piece_{w}" for w in ("a", "b", "c")])
    look = drinks.DRINKS[key][4]
    return f"drink_{look}_{key}", f"drink_fill_{key}", [], [], []


def catalogue():
    out = []
    ids = {}
    for kind, key, unlock, price, level in TABLE:
        ident = ids.get(kind, 0)
        ids[kind] = ident + 1
        icon, img, floured, cooked, sauced = _pictures(kind, key)
        out.append((f"{KIND_WORD[kind]}_{ident}_{key}", {
            "Type": "DecorItemSO", "Id": ident, "ItemType": kind, "Icon": icon, "ItemIMG": img,
            "ItemIMGFlour": floured, "ItemIMGCookeds": cooked, "ItemIMGSauce": sauced,
            "Price": price, "LevelRequire": level, "UnlockType": unlock,
            # Skin names of the sauce and drink animations.
            "Name": key if kind in (SAUCE, WATER) else "", "EventShowItem": "",
        }))
    return out
