/*
 * Turns a list asset into loaded items by sending each path it names through the edible item
 * loader.
 */
#include "core/LiveItemListSO.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

std::optional<LiveItemListSO> LiveItemListSO::Load(const std::string& path) {
    auto j = engine::AssetStore::LoadJson(path);
    if (!j) return std::nullopt;
    // An object without "Items" counts as an empty list, while anything but an object is passed on
    // as JSON null, which is no array.
    auto paths = engine::AssetStore::Convert<std::vector<std::string>>(
        j->is_object() ? j->value("Items", nlohmann::json::array()) : nlohmann::json(), path);
    if (!paths) return std::nullopt;
    LiveItemListSO list;
    list.name = AssetNameOf(path);
    for (auto& p : *paths)
        if (auto item = MukbangItemSO::Load(p)) list.Items.push_back(std::move(item));
    return list;
}
