#!/usr/bin/env python3
"""Draws the canteen art (assets/art/canteen/*.svg) and writes the canteen catalogues
(assets/SO/Canteen/*.json) from one table, so every picture a food, drink or bowl names exists.

Run from the repository root:  python3 tools/canteenart/make_canteen_art.py
The output is committed; the same table always gives the same files.
"""
import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(__file__))
import foods  # noqa: E402
import scenery  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ART = os.path.join(ROOT, "assets", "art", "canteen")
DATA = os.path.join(ROOT, "assets", "SO", "Canteen")

# EmotionType and SoundType numbers of the edible catalogue.
HAPPY, FRESH, DROOLING, SPICY, SOUR, CUTE, DRINK_E, LICKLIPS, RELAX = 10, 9, 7, 16, 15, 4, 6, 11, 13
S_DRINK, S_EAT, S_CRUNCHY, S_SNACK = 1, 2, 4, 5

# Foods with bowls, in unlock order: (id, key, name, level unlock, points to unlock, points per
# portion, emotion, eat sound, crumb colour, bowl colour, bowl band).
BOWL_FOODS = [
    (1, "rice", "Rice", 0, 0, 1, HAPPY, S_EAT, "#fffaf0", "#ffd0dc", "#f59ab0"),
    (2, "omelette", "Rolled Omelette", 0, 0, 1, CUTE, S_EAT, "#ffd65c", "#fff1b8", "#ffd27a"),
    (3, "sausage", "Octopus Sausage", 0, 0, 1, LICKLIPS, S_SNACK, "#ff7a6e", "#d8f0ff", "#96cfff"),
    (4, "broccoli", "Broccoli", 1, 8, 1, FRESH, S_CRUNCHY, "#6cc46a", "#d4f5e6", "#8fe0c5"),
    (5, "nugget", "Chicken Nugget", 2, 14, 2, DROOLING, S_CRUNCHY, "#f2b552", "#ffe3cc", "#ffb38a"),
    (6, "curry", "Curry", 3, 20, 2, SPICY, S_EAT, "#c98a3e", "#fff1b8", "#ffd27a"),
    (7, "tomato", "Cherry Tomato", 4, 26, 2, SOUR, S_SNACK, "#ff6b5e", "#ffd0dc", "#f59ab0"),
]
# Mixed foods (no bowl): (id, key, name, ingredient ids, emotion, eat sound, crumb colour).
MIXED = [
    (20, "fried_rice", "Fried Rice", [1, 2], DROOLING, S_EAT, "#ffe29a"),
    (21, "curry_rice", "Curry Rice", [1, 6], SPICY, S_EAT, "#c98a3e"),
    (22, "omurice", "Omurice", [20, 7], CUTE, S_EAT, "#ffd65c"),
    (23, "stirfry", "Veggie Stir-fry", [3, 4], FRESH, S_CRUNCHY, "#6cc46a"),
    (24, "nugget_curry", "Nugget Curry", [5, 6], SPICY, S_CRUNCHY, "#c98a3e"),
]
SMALL_PHASES, BIG_PHASES = 3, 4
# Drinks: (id, key, name, level unlock, points to unlock, points per sip, emotion, look).
DRINKS = [
    (101, "milk", "Milk", 0, 0, 1, DRINK_E, ("milk", "#96cfff", "#6cb8e6")),
    (102, "apple_juice", "Apple Juice", 0, 0, 1, FRESH, ("juice", "#ffd86a", "#ffe9a0")),
    (103, "strawberry_milk", "Strawberry Milk", 5, 30, 2, CUTE, ("milk", "#ffb8c8", "#ff8fb0")),
    (104, "melon_soda", "Melon Soda", 6, 34, 2, RELAX, ("juice", "#8fdc8a", "#b8f0b0")),
]


def write(folder, name, text):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "w", newline="\n") as fh:
        fh.write(text)


def food_record(ident, key, name, level, unlock, bonus, emotion, sound, pictures, crumb):
    small = [f"canteen_{key}_s{p}" for p in range(1, SMALL_PHASES + 1)]
    big = [f"canteen_{key}_b{p}" for p in range(1, BIG_PHASES + 1)]
    for p, s in enumerate(small, 1):
        pictures[s] = foods.portion(key, p, SMALL_PHASES, foods.SMALL)
    for p, s in enumerate(big, 1):
        pictures[s] = foods.portion(key, p, BIG_PHASES, foods.BIG)
    pictures[f"canteen_{key}_end_s"] = foods.leftovers(key, crumb, foods.SMALL)
    pictures[f"canteen_{key}_end_b"] = foods.leftovers(key, crumb, foods.BIG)
    pictures[f"canteen_{key}_tool"] = foods.tool(key, crumb)
    return {"ID": ident, "FoodName": name, "ToolFull": f"canteen_{key}_tool",
            "EndSmallPhase": f"canteen_{key}_end_s", "EndBigPhase": f"canteen_{key}_end_b",
            "SmallPhases": small, "BigPhases": big, "SmallPhasesPos": [[0, 4]], "BigPhasesPos": [[0, 4]],
            "Emotion": emotion, "EatSound": sound, "LevelUnlock": level, "UnlockValue": unlock,
            "BonusValue": bonus}


def drink_record(ident, key, name, level, unlock, bonus, emotion, look, pictures):
    kind, colour, shade = look
    if kind == "milk":
        names = [f"canteen_{key}_1", f"canteen_{key}_2", f"canteen_{key}_3", f"canteen_{key}_0"]
        pictures[names[0]] = scenery.milk(0.2, colour, shade, False)
        pictures[names[1]] = scenery.milk(0.6, colour, shade, False)
        pictures[names[2]] = scenery.milk(1.0, colour, shade, False)
        pictures[names[3]] = scenery.milk(1.0, colour, shade, True)
    else:
        names = [f"canteen_{key}_{i}" for i in range(1, 5)]
        for i, n in enumerate(names):
            pictures[n] = scenery.juice((i + 1) / 4 - 0.1 if i < 3 else 0.92, colour, shade)
    pictures[f"canteen_{key}_end"] = scenery.drink_end()
    return {"ID": ident, "FoodName": name, "ToolFull": names[-1], "EndSmallPhase": f"canteen_{key}_end",
            "EndBigPhase": f"canteen_{key}_end", "SmallPhases": [], "BigPhases": names, "SmallPhasesPos": [],
            "BigPhasesPos": [], "Emotion": emotion, "EatSound": S_DRINK, "LevelUnlock": level,
            "UnlockValue": unlock, "BonusValue": bonus}


def main():
    pictures = {}
    food_list, bowls = [], []
    for ident, key, name, level, unlock, bonus, emo, snd, crumb, fill, band in BOWL_FOODS:
        food_list.append(food_record(ident, key, name, level, unlock, bonus, emo, snd, pictures, crumb))
        for state in ("full", "used", "locked"):
            pictures[f"canteen_bowl_{key}_{state}"] = foods.bowl(key, state, crumb, fill, band)
        pictures[f"canteen_piece_{key}"] = foods.piece(key)
        bowls.append({"Id": ident, "FoodName": name, "PieceSprite": f"canteen_piece_{key}",
                      "FullSprite": f"canteen_bowl_{key}_full", "UsedSprite": f"canteen_bowl_{key}_used",
                      "LockedSprite": f"canteen_bowl_{key}_locked", "soundPick": "pick", "soundDrop": "drop"})
    recipes = []
    for ident, key, name, parts, emo, snd, crumb in MIXED:
        food_list.append(food_record(ident, key, name, 0, 0, 2, emo, snd, pictures, crumb))
        recipes.append({"ResultId": ident, "ResultName": name, "IngredientIds": parts,
                        "Ingredients": ";".join(str(p) for p in parts)})
    drink_list = [drink_record(*d, pictures) for d in DRINKS]

    pictures["canteen_tray"] = scenery.tray()
    pictures["canteen_well_small_glow"] = scenery.highlight("normal", (250, 210), "#ffd27a")
    pictures["canteen_well_big_glow"] = scenery.highlight("normal", (400, 250), "#ffd27a")
    pictures["canteen_well_small_mix"] = scenery.highlight("mix", (250, 210), "#f59ab0")
    pictures["canteen_well_big_mix"] = scenery.highlight("mix", (400, 250), "#f59ab0")
    pictures["canteen_hall"] = scenery.hall()
    pictures["canteen_door"] = scenery.door()
    pictures["canteen_counter"] = scenery.counter()
    pictures["canteen_basket"] = scenery.basket()
    pictures["canteen_gift"] = scenery.gift()
    pictures["canteen_rays"] = scenery.rays()
    pictures["canteen_mat"] = scenery.plate_spot()

    os.makedirs(ART, exist_ok=True)
    for old in os.listdir(ART):
        if old.endswith(".svg"):
            os.remove(os.path.join(ART, old))
    for name, text in sorted(pictures.items()):
        write(ART, name + ".svg", text)
    dump = lambda obj: json.dumps(obj, indent=1) + "\n"  # noqa: E731
    write(DATA, "FoodItems.json", dump({"Type": "FoodItemSO", "_foodItems": food_list}))
    write(DATA, "DrinkItems.json", dump({"Type": "FoodItemSO", "_foodItems": drink_list}))
    write(DATA, "CanteenDataConfig.json", dump({"Type": "CanteenDataConfig", "_bowlFoodDatas": bowls}))
    write(DATA, "RecipeDataConfig.json", dump({"Type": "RecipeDataConfig", "_recipes": recipes}))
    print(f"{len(pictures)} art files, {len(food_list)} foods, {len(drink_list)} drinks, {len(recipes)} recipes")


if __name__ == "__main__":
    main()
