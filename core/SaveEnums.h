#pragma once
// Kinds stored by number in the save file and the catalogues. The numbers must never change.
#include <cstdint>

// Dish ingredient kinds.
enum class DecorType : int32_t {
    Chicken = 0,
    Flour = 1,
    Sauce = 2,
    Noodle = 3,
    Vegetable = 4,
    Meat = 5,
    Water = 6
};

// Wardrobe item kinds.
enum class TypeItemDecor : int32_t { hair = 0, body = 1, hat = 2, table = 3, bg = 4, pet = 5 };

// Room places.
enum class TypeRoomDecor : int32_t {
    bg = 0,
    nightstand = 1,
    tree = 2,
    table = 3,
    chair = 4,
    floor = 5,
    walllight = 6,
    pillow = 7
};
