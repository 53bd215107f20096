#pragma once
// The blind-bag kinds on sale ({"Type": "BlindBagListSO", "BlindBags": [{"BlindType", "Icon",
// "Name", "Skin", "Price"}]}, "SO/blindship/blindbaglist"). The order screen offers the first
// three, one slot each.
#include "core/BlindShipItemSO.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct BlindBagSO {
    ::BlindType BlindType = ::BlindType::Drink;
    std::string Icon; // sprite of the order slot
    std::string Name;
    std::string Skin; // kept with the record; the bag's look follows BlindType
    int32_t Price = 0;

    bool operator==(const BlindBagSO&) const = default;
};

struct BlindBagListSO {
    static constexpr const char* Kind = "BlindBagListSO";
    static constexpr const char* AssetPath = "SO/blindship/blindbaglist";

    std::vector<BlindBagSO> BlindBags;

    // None (logged) when the asset is missing or malformed; a row with a kind outside the three
    // or a negative price is left out (logged).
    static std::optional<BlindBagListSO> Load(const std::string& path = AssetPath);
};

void from_json(const nlohmann::json& j, BlindBagListSO& so);
