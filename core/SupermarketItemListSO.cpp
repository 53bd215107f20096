/*
 * Loads product lists from list assets and refreshes their products from authoring tables. Loading
 * reads the asset's paths, then turns each into a record, preferring one the caller already holds
 * over a fresh load. Table import validates the shape of the whole text before it touches a
 * product, then applies the rows one at a time. The two readers in the catalogue namespace do the
 * validation and report failure as an empty optional.
 */
#include "core/SupermarketItemListSO.h"

#include "engine/core/AssetStore.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace catalogue {
std::optional<std::vector<std::string>> ReadListPaths(const std::string& path,
                                                      const char* expectedKind) {
    auto j = engine::AssetStore::LoadJson(path);
    if (!j) return std::nullopt;
    // The tag's type first: value() would throw out of the loader for a non-text "Type".
    auto type = j->is_object() ? j->find("Type") : j->end();
    // For a document that is not an object, type was set to end(), so the first test covers that
    // case too. The string test must precede get_ref, which throws on any other JSON type.
    if (type == j->end() || !type->is_string() ||
        type->get_ref<const std::string&>() != expectedKind) {
        engine::Log::Error("Asset {0} is not a {1}", path, expectedKind);
        return std::nullopt;
    }
    // A missing "Items" reads as an empty array, so such a list loads as empty instead of failing.
    return engine::AssetStore::Convert<std::vector<std::string>>(
        j->value("Items", nlohmann::json::array()), path);
}

std::optional<nlohmann::json> ReadTableRows(const std::string& text) {
    auto j = engine::ParseJsonBounded(text);
    if (j.is_discarded() || !j.is_object() || !j.contains("Items") || !j["Items"].is_array()) {
        engine::Log::Warning("The table is not a JSON object with an Items array");
        return std::nullopt;
    }
    // Checking each row up front means one bad row rejects the table before any product changes,
    // and callers can use find on a row without testing its type.
    for (auto& row : j["Items"]) {
        if (!row.is_object()) {
            engine::Log::Warning("The table has a row that is not an object");
            return std::nullopt;
        }
    }
    return j["Items"];
}
} // namespace catalogue

namespace {
std::shared_ptr<SupermarketItemSO> Resolve(const std::string& path,
                                           const SupermarketItemListSO::Known& known) {
    // Stored AssetPath values are already normalised, so the requested path must be too, or
    // "Cola.json" would miss a loaded "Cola" and create a second record.
    const std::string normal = NormalAssetPath(path);
    for (auto& k : known) {
        if (k && k->AssetPath == normal) return k;
    }
    return SupermarketItemSO::Load(path);
}
} // namespace

// Membership follows IsSameAsset, so a record from an earlier load still counts when its path
// matches. Null is in no list.
bool SupermarketItemListSO::Contains(const SupermarketItemSO* item) const {
    if (!item) return false;
    return std::any_of(Items.begin(), Items.end(),
                       [&](const auto& i) { return i && i->IsSameAsset(*item); });
}

// Names compare byte by byte, so "Zebra" sorts before "apple". Entries must not be null here.
void SupermarketItemListSO::SortByName() {
    std::stable_sort(Items.begin(), Items.end(),
                     [](const auto& a, const auto& b) { return a->name < b->name; });
}

bool SupermarketItemListSO::ImportTable(const std::string& text) {
    auto rows = catalogue::ReadTableRows(text);
    if (!rows) return false;
    for (auto& row : *rows) {
        auto nameIt = row.find("Name");
        // A missing or non-text name becomes an empty one and normally ends in the warning below.
        std::string rowName =
            nameIt != row.end() && nameIt->is_string() ? nameIt->get<std::string>() : std::string();
        auto it = std::find_if(Items.begin(), Items.end(),
                               [&](const auto& i) { return i && i->name == rowName; });
        if (it == Items.end()) {
            engine::Log::Warning("No product named {0} in {1}", rowName, name);
            continue;
        }
        // Read the whole row first so a bad cell leaves the product as it was.
        SupermarketItemSO values;
        try {
            // An absent cell reads as 0 and overwrites the old value; it does not mean "leave
            // unchanged".
            values.Emotion = static_cast<EmotionType>(engine::JsonInt32Or(row, "Emotion", 0));
            values.EatSound = static_cast<SoundType>(engine::JsonInt32Or(row, "EatSound", 0));
            values.Price = engine::JsonInt32Or(row, "Price", 0);
            values.BonusPercent = engine::JsonInt32Or(row, "BonusPercent", 0);
        } catch (const nlohmann::json::exception& e) {
            engine::Log::Warning("Row {0} skipped: {1}", rowName, e.what());
            continue;
        }
        // The record is shared, so everyone holding this product sees the new values.
        auto& p = **it;
        p.Emotion = values.Emotion;
        p.EatSound = values.EatSound;
        p.Price = values.Price;
        p.BonusPercent = values.BonusPercent;
        engine::Log::Info("Updated: {0}", p.name);
    }
    return true;
}

std::optional<SupermarketItemListSO> SupermarketItemListSO::Load(const std::string& path,
                                                                 const Known& known) {
    auto paths = catalogue::ReadListPaths(path, Kind);
    if (!paths) return std::nullopt;
    SupermarketItemListSO list;
    list.name = AssetNameOf(path);
    for (auto& p : *paths) {
        // Dropping null results keeps Items free of nulls. A path listed twice stays twice.
        if (auto item = Resolve(p, known)) list.Items.push_back(std::move(item));
    }
    return list;
}
