#pragma once
// A cooked dish on the cooking live session ("chicken", "noodle", "water"). The same fields as a
// supermarket product, but its own kind.
#include "core/MukbangItemSO.h"

#include <cstdint>
#include <string>

struct CookMukbangItemSO : MukbangItemSO {
    static constexpr const char* Kind = "CookMukbangItemSO";

    std::string ShelfName; // a label kept with the record; nothing reads it
    std::string Tool;      // sprite held to the mouth; empty: the item's own picture is held
    int32_t Price = 0;
    int32_t BonusPercent = 0;
    float OffsetScaleOnTable = 1.0f;
};

void from_json(const nlohmann::json& j, CookMukbangItemSO& so);
