/*
 * Turns the blind-bag list asset into records: Load asks the asset store for the list by path, and
 * from_json fills it row by row, dropping rows that fail its checks while the others keep their
 * order.
 */
#include "core/BlindBagListSO.h"

#include "engine/core/AssetStore.h"
#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace {
std::string TextOr(const nlohmann::json& row, const char* key) {
    auto it = row.find(key);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}
} // namespace

void from_json(const nlohmann::json& j, BlindBagListSO& so) {
    so.BlindBags.clear();
    for (const auto& row : j.at("BlindBags")) {
        if (!row.is_object()) continue;
        BlindBagSO bag;
        // The fallback of -1 fails the range check below, so a row relying on it is dropped
        // instead of passing as kind 0 or price 0.
        int32_t type = engine::JsonInt32Or(row, "BlindType", -1);
        bag.Price = engine::JsonInt32Or(row, "Price", -1);
        bag.Icon = TextOr(row, "Icon");
        bag.Name = TextOr(row, "Name");
        bag.Skin = TextOr(row, "Skin");
        if (type < 0 || type > 2 || bag.Price < 0) {
            engine::Log::Warning("Blind bag {0} left out: kind {1}, price {2}", bag.Name, type,
                                 bag.Price);
            continue;
        }
        bag.BlindType = static_cast<BlindType>(type);
        so.BlindBags.push_back(std::move(bag));
    }
}

std::optional<BlindBagListSO> BlindBagListSO::Load(const std::string& path) {
    return engine::AssetStore::LoadData<BlindBagListSO>(path);
}
