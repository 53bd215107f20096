#pragma once
// A blind-bag item: a product that comes out of one kind of blind bag. Ids 2, 9 and 12 are the
// secret foods that start the surprise of the blind-bag live session.
#include "core/SupermarketItemSO.h"

#include <cstdint>

enum class BlindType : int32_t { Drink = 0, MainDishes = 1, SideDishes = 2 };

struct BlindShipItemSO : SupermarketItemSO {
    static constexpr const char* Kind = "BlindShipItemSO";

    int32_t Id = 0;
    ::BlindType BlindType = ::BlindType::Drink;

    bool IsSecerectFood() const { return IsSecretId(Id); }
    static bool IsSecretId(int32_t id) { return id == 2 || id == 9 || id == 12; }
};

void from_json(const nlohmann::json& j, BlindShipItemSO& so);
