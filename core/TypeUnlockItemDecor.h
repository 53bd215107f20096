#pragma once
// How a wardrobe or room item is obtained (stored as its number).
#include <cstdint>

enum class TypeUnlockItemDecor : int32_t {
    free = 0,
    coin = 1,
    loginreward = 2,
    gacha = 3,
    ad = 4,
    starter = 6,
    dailyMission = 7,
    level = 8,
};
