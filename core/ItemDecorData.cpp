/*
 * Loads the wardrobe catalogues and answers lookups by id. Load builds the path from the kind's
 * name, lets FromJson check and sort the records, then confirms that the asset holds the kind
 * asked for. Individual bad records are dropped, while a fault in the asset's structure rejects it
 * whole. AddMissingItemData is a separate authoring step that fills gaps from the picture lists.
 */
#include "core/ItemDecorData.h"

#include "engine/core/AssetStore.h"
#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

namespace {
// A missing key and a value that is not text both read as empty, so neither throws.
std::string TextOr(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void SortById(std::vector<ItemDecorData>& items) {
    // The sort is stable, so records with equal ids keep their order and Find still returns the
    // earlier one.
    std::stable_sort(items.begin(), items.end(),
                     [](const ItemDecorData& a, const ItemDecorData& b) { return a.id < b.id; });
}
} // namespace

void from_json(const nlohmann::json& j, ItemDecorData& d) {
    d.id = engine::JsonInt32Or(j, "id", 0);
    d.name = TextOr(j, "name");
    // The number is cast unchecked, so an unknown one is kept and ToString names it "?".
    d.typeUnlock = static_cast<TypeUnlockItemDecor>(engine::JsonInt32Or(j, "typeUnlock", 0));
    d.price = engine::JsonInt32Or(j, "price", 0);
    d.sprite = TextOr(j, "sprite");
    d.icon = TextOr(j, "icon");
}

// The pointer refers into dataSkin and goes stale once the list grows, shrinks or is sorted.
const ItemDecorData* DataItemDecor::Find(int32_t id) const {
    for (const auto& d : dataSkin)
        if (d.id == id) return &d;
    return nullptr;
}

// Searches for the minimum instead of taking the front, so it holds even when dataSkin was filled
// by hand and not sorted.
const ItemDecorData* DataItemDecor::Default() const {
    if (dataSkin.empty()) return nullptr;
    return &*std::min_element(
        dataSkin.begin(), dataSkin.end(),
        [](const ItemDecorData& a, const ItemDecorData& b) { return a.id < b.id; });
}

void DataItemDecor::AddMissingItemData() {
    // Wholly blank records go first, which frees their ids for the loop below to fill again.
    std::erase_if(dataSkin, [](const ItemDecorData& d) {
        return d.name.empty() && d.icon.empty() && d.sprite.empty();
    });
    // The longer list sets the range. With 3 icons, 2 sprites and a record for id 1, ids 0 and 2
    // are added, and id 2 gets an icon but no sprite.
    size_t count = std::max(_icons.size(), _sprites.size());
    for (size_t i = 0; i < count; ++i) {
        auto id = static_cast<int32_t>(i);
        if (Find(id)) continue;
        ItemDecorData d;
        d.id = id;
        d.typeUnlock = TypeUnlockItemDecor::coin;
        d.price = 2000;
        if (i < _sprites.size()) d.sprite = _sprites[i];
        if (i < _icons.size()) d.icon = _icons[i];
        dataSkin.push_back(std::move(d));
    }
    SortById(dataSkin);
    for (size_t i = 0; i < dataSkin.size(); ++i)
        engine::Log::Info("[DataItemDecor] Index: {0} | Id: {1} | Sprite: {2}", i, dataSkin[i].id,
                          dataSkin[i].sprite.empty() ? std::string("null") : dataSkin[i].sprite);
}

std::string DataItemDecor::PathFor(TypeItemDecor type) {
    return std::string(Folder) + std::string(ToString(type));
}

std::optional<DataItemDecor> DataItemDecor::FromJson(const nlohmann::json& j,
                                                     const std::string& what) {
    if (!j.is_object()) {
        engine::Log::Error("Malformed asset {0}: not an object", what);
        return std::nullopt;
    }
    try {
        DataItemDecor out;
        // at() throws on a missing key, and the catch below turns that into a logged failure.
        int32_t type = engine::JsonInt32(j.at("typeItem"));
        // Checked before the cast, so typeItem always holds one of the six kinds.
        if (!IsItemDecorType(type)) {
            engine::Log::Error("Malformed asset {0}: unknown typeItem {1}", what, type);
            return std::nullopt;
        }
        out.typeItem = static_cast<TypeItemDecor>(type);
        std::set<int32_t> seen;
        for (const auto& row : j.at("dataSkin")) {
            auto d = row.get<ItemDecorData>();
            // The first record with an id wins. The price is tested first, so a negative one does
            // not claim its id: after id 4 at -1, a later id 4 at 50 is kept.
            if (d.price < 0 || !seen.insert(d.id).second) {
                engine::Log::Warning("{0}: item {1} dropped (repeated id or negative price)", what,
                                     d.id);
                continue;
            }
            out.dataSkin.push_back(std::move(d));
        }
        SortById(out.dataSkin);
        out._icons = j.value("_icons", std::vector<std::string>{});
        out._sprites = j.value("_sprites", std::vector<std::string>{});
        return out;
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error("Malformed asset {0}: {1}", what, e.what());
        return std::nullopt;
    }
}

std::optional<DataItemDecor> DataItemDecor::Load(TypeItemDecor expected) {
    std::string path = PathFor(expected);
    auto j = engine::AssetStore::LoadJson(path);
    if (!j) return std::nullopt;
    auto data = FromJson(*j, path);
    // Catches a catalogue stored under another kind's name, such as body items in the hat asset.
    if (data && data->typeItem != expected) {
        engine::Log::Error("Malformed asset {0}: holds {1} items", path, ToString(data->typeItem));
        return std::nullopt;
    }
    return data;
}

bool IsItemDecorType(int32_t value) {
    return value >= 0 && value < static_cast<int32_t>(kAllItemDecorTypes.size());
}

// These names also form the asset paths in PathFor, so changing one changes which asset is loaded.
// Their order must follow the enum's numbers.
std::string_view ToString(TypeItemDecor type) {
    static constexpr std::array<std::string_view, 6> names = {"hair",  "body", "hat",
                                                              "table", "bg",   "pet"};
    auto i = static_cast<int32_t>(type);
    return IsItemDecorType(i) ? names[static_cast<size_t>(i)] : "?";
}

// A switch rather than a table, because the numbers skip 5.
std::string_view ToString(TypeUnlockItemDecor type) {
    switch (type) {
    case TypeUnlockItemDecor::free:
        return "free";
    case TypeUnlockItemDecor::coin:
        return "coin";
    case TypeUnlockItemDecor::loginreward:
        return "loginreward";
    case TypeUnlockItemDecor::gacha:
        return "gacha";
    case TypeUnlockItemDecor::ad:
        return "ad";
    case TypeUnlockItemDecor::starter:
        return "starter";
    case TypeUnlockItemDecor::dailyMission:
        return "dailyMission";
    case TypeUnlockItemDecor::level:
        return "level";
    }
    return "?";
}
