/*
 * Loads an ingredient list from its asset paths and groups it by kind. Load ends with Regroup,
 * which sorts by kind and then numbers each group from 0.
 */
#include "core/CookItemListSO.h"

#include "core/MukbangItemSO.h"
#include "engine/core/AssetStore.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

void CookItemListSO::Regroup() {
    // Must come first, as the comparator dereferences each pointer.
    std::erase(Items, nullptr);
    std::stable_sort(Items.begin(), Items.end(), [](const auto& a, const auto& b) {
        return static_cast<int32_t>(a->ItemType) < static_cast<int32_t>(b->ItemType);
    });
    // Kinds 0, 0, 1 get Ids 0, 1, 0, as a kind's counter starts at 0 when first used.
    std::map<DecorType, int32_t> next;
    for (auto& item : Items)
        item->Id = next[item->ItemType]++;
}

std::optional<CookItemListSO> CookItemListSO::Load(const std::string& path) {
    auto j = engine::AssetStore::LoadJson(path);
    if (!j) return std::nullopt;
    auto paths = engine::AssetStore::Convert<std::vector<std::string>>(
        j->is_object() ? j->value("Items", nlohmann::json::array()) : nlohmann::json(), path);
    if (!paths) return std::nullopt;
    CookItemListSO list;
    list.name = AssetNameOf(path);
    for (auto& p : *paths)
        if (auto item = DecorItemSO::Load(p)) list.Items.push_back(std::move(item));
    list.Regroup();
    return list;
}
