/*
 * Loads the blind-bag item list, looks items up in it and refreshes them from an authoring table.
 * Load builds the list from asset paths and keeps the products that prove to be BlindShipItemSO;
 * ImportTable later writes through the same shared item objects, so other holders of an item see
 * the new values. Sort and ImportTable expect Items to hold no null entry, while the lookups
 * tolerate one.
 */
#include "core/BlindItemListSO.h"

#include "core/SupermarketItemListSO.h"
#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {
std::string RowName(const nlohmann::json& row) {
    auto it = row.find("Name");
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Reads a whole row before anything is copied, so a bad cell changes nothing.
bool ReadRow(const nlohmann::json& row, BlindShipItemSO& out) {
    try {
        out.Id = engine::JsonInt32Or(row, "Id", 0);
        out.BlindType = static_cast<BlindType>(engine::JsonInt32Or(row, "BlindType", 0));
        out.Emotion = static_cast<EmotionType>(engine::JsonInt32Or(row, "Emotion", 0));
        out.EatSound = static_cast<SoundType>(engine::JsonInt32Or(row, "EatSound", 0));
        out.Price = engine::JsonInt32Or(row, "Price", 0);
        out.BonusPercent = engine::JsonInt32Or(row, "BonusPercent", 0);
        out.OffsetScaleOnTable =
            static_cast<float>(engine::JsonInt32Or(row, "OffsetScaleOnTable", 0));
        return true;
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Warning("Row {0} is malformed: {1}", RowName(row), e.what());
        return false;
    }
}
} // namespace

bool BlindItemListSO::Contains(const SupermarketItemSO* item) const {
    if (!item) return false;
    return std::any_of(Items.begin(), Items.end(),
                       [&](const auto& i) { return i && i->IsSameAsset(*item); });
}

std::shared_ptr<BlindShipItemSO> BlindItemListSO::Find(const std::string& itemName) const {
    for (auto& i : Items) {
        if (i && i->name == itemName) return i;
    }
    return nullptr;
}

void BlindItemListSO::Sort() {
    std::stable_sort(Items.begin(), Items.end(),
                     [](const auto& a, const auto& b) { return a->Id < b->Id; });
}

bool BlindItemListSO::ImportTable(const std::string& text) {
    auto rows = catalogue::ReadTableRows(text);
    if (!rows) return false;
    // The rows are copied so that they can be sorted by name; a row without a text Name counts as
    // an empty string and sorts to the front.
    std::vector<nlohmann::json> table(rows->begin(), rows->end());
    std::stable_sort(table.begin(), table.end(),
                     [](const auto& a, const auto& b) { return RowName(a) < RowName(b); });
    // Only this copy of the pointers is reordered: Items keeps its own order, yet the writes below
    // reach its items.
    auto items = Items;
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a->name < b->name; });
    if (table.size() > items.size())
        engine::Log::Warning("The table has {0} rows but {1} holds {2} items", table.size(), name,
                             items.size());
    // With rows A, B, D and items A, B, C, the first two pairs are updated and the third stops the
    // import. Rows or items beyond the shorter side are not visited.
    for (size_t i = 0; i < std::min(table.size(), items.size()); ++i) {
        if (RowName(table[i]) != items[i]->name) {
            engine::Log::Warning("Import stopped: row {0} is paired with item {1}",
                                 RowName(table[i]), items[i]->name);
            return false;
        }
        BlindShipItemSO v;
        // A malformed row leaves its item unchanged and the import goes on, so the result can
        // still be true.
        if (!ReadRow(table[i], v)) continue;
        auto& it = *items[i];
        it.Id = v.Id;
        it.BlindType = v.BlindType;
        it.Emotion = v.Emotion;
        it.EatSound = v.EatSound;
        it.Price = v.Price;
        it.BonusPercent = v.BonusPercent;
        it.OffsetScaleOnTable = v.OffsetScaleOnTable;
        engine::Log::Info("Updated: {0}", it.name);
    }
    return true;
}

std::optional<BlindItemListSO> BlindItemListSO::Load(const std::string& path) {
    auto paths = catalogue::ReadListPaths(path, Kind);
    if (!paths) return std::nullopt;
    BlindItemListSO list;
    list.name = AssetNameOf(path);
    for (auto& p : *paths) {
        auto product = SupermarketItemSO::Load(p); // logs when it cannot be loaded
        // The cast gives null both for a failed load and for another product kind; testing product
        // tells them apart, so only the second is logged here.
        if (auto item = std::dynamic_pointer_cast<BlindShipItemSO>(product))
            list.Items.push_back(std::move(item));
        else if (product)
            engine::Log::Error("{0} lists {1}, which is not a blind-bag item", path, p);
    }
    return list;
}
