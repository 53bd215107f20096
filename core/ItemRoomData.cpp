/*
 * Loads the room catalogues and can build one from picture lists. Load rejects an asset of the
 * wrong type or with an unknown place, then filters its records one by one. A valid header without
 * a record list still gives a catalogue, just an empty one.
 */
#include "core/ItemRoomData.h"

#include "engine/core/AssetStore.h"
#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace RoomDecor {

namespace {
// Indexed by the place's number and used by PathOf as the asset name, so both order and spelling
// matter.
constexpr std::array<std::string_view, kRoomKindCount> kNames = {
    "bg", "nightstand", "tree", "table", "chair", "floor", "walllight", "pillow"};

std::string TextOr(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}
} // namespace

std::string_view ToString(TypeRoomDecor type) {
    auto i = static_cast<int32_t>(type);
    return IsRoomKind(i) ? kNames[static_cast<size_t>(i)] : "?";
}

bool IsRoomKind(int32_t value) {
    return value >= 0 && value < kRoomKindCount;
}

void from_json(const nlohmann::json& j, ItemRoomData& item) {
    item.id = engine::JsonInt32Or(j, "id", 0);
    item.name = TextOr(j, "name");
    // A missing typeUnlock means coin (1) here, whereas wardrobe items fall back to free (0).
    item.typeUnlock = static_cast<TypeUnlockItemDecor>(engine::JsonInt32Or(j, "typeUnlock", 1));
    item.price = engine::JsonInt32Or(j, "price", 0);
    item.sprite = TextOr(j, "sprite");
    item.icon = TextOr(j, "icon");
}

// Replaces all records, so hand edits to dataSkin are lost. With 3 icons and 2 sprites, ids 0 to 2
// are made and the last has no sprite; extra sprites are ignored.
void DataItemRoom::SetItem() {
    dataSkin.clear();
    for (size_t i = 0; i < _icons.size(); ++i) {
        ItemRoomData item;
        item.id = static_cast<int32_t>(i);
        item.typeUnlock = TypeUnlockItemDecor::coin;
        item.price = DefaultPrice;
        item.icon = _icons[i];
        if (i < _sprites.size()) item.sprite = _sprites[i];
        dataSkin.push_back(std::move(item));
    }
}

std::string DataItemRoom::PathOf(TypeRoomDecor type) {
    return std::string(Folder) + std::string(ToString(type));
}

std::shared_ptr<DataItemRoom> DataItemRoom::Load(const std::string& path) {
    auto j = engine::AssetStore::LoadJson(path);
    if (!j) return nullptr;
    if (!j->is_object() || TextOr(*j, "Type") != Kind) {
        engine::Log::Error("Asset {0} is not a room catalogue", path);
        return nullptr;
    }
    // The fallback of -1 lies outside the range, so a missing TypeItem is refused instead of
    // passing as bg (0).
    int32_t kind = engine::JsonInt32Or(*j, "TypeItem", -1);
    if (!IsRoomKind(kind)) {
        engine::Log::Error("Room catalogue {0} has no room kind ({1})", path, kind);
        return nullptr;
    }
    auto data = std::make_shared<DataItemRoom>();
    data->TypeItem = static_cast<TypeRoomDecor>(kind);
    auto skins = j->find("dataSkin");
    if (skins == j->end() || !skins->is_array()) return data;
    for (const auto& row : *skins) {
        // Entries that are not objects are skipped without a log line.
        if (!row.is_object()) continue;
        ItemRoomData item = row.get<ItemRoomData>();
        // A missing icon is tolerated, but a piece without a sprite could not be shown in the
        // room. The records kept stay in file order.
        if (item.price < 0 || item.sprite.empty()) {
            engine::Log::Warning("Room catalogue {0}: item {1} dropped (no picture or a negative "
                                 "price)",
                                 path, item.id);
            continue;
        }
        data->dataSkin.push_back(std::move(item));
    }
    return data;
}

} // namespace RoomDecor
