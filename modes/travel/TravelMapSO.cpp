/*
 * Builds trips and the list of trips from JSON records. Both Load functions first pass the record
 * through ReadKind, then read its fields with helpers that turn a missing or wrongly typed field
 * into an empty value. Failures stay at the level where they occur: a bad product shortens its
 * trip, a bad trip shortens the collection.
 */
#include "modes/travel/TravelMapSO.h"

#include "core/SupermarketItemData.h"
#include "engine/core/AssetStore.h"
#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace {

// The record as an object of the expected kind, or none (logged).
std::optional<nlohmann::json> ReadKind(const std::string& path, const char* kind) {
    auto j = engine::AssetStore::LoadJson(path);
    if (!j) return std::nullopt;
    // A record that is not an object gets end() as its type, so [1, 2, 3] fails the same test as
    // an object without "Type". The string check must precede get_ref, which throws on another
    // type.
    auto type = j->is_object() ? j->find("Type") : j->end();
    if (type == j->end() || !type->is_string() || type->get_ref<const std::string&>() != kind) {
        engine::Log::Error("Asset {0} is not a {1}", path, kind);
        return std::nullopt;
    }
    return j;
}

std::string Text(const nlohmann::json& j, const char* name) {
    auto it = j.find(name);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int32_t Int(const nlohmann::json& j, const char* name) {
    auto it = j.find(name);
    return it != j.end() && it->is_number() ? engine::JsonInt32(*it) : 0;
}

std::vector<std::string> Paths(const nlohmann::json& j, const char* name) {
    std::vector<std::string> out;
    auto it = j.find(name);
    if (it == j.end() || !it->is_array()) return out;
    // Entries that are not strings are skipped without a log: ["a", 7] gives one path.
    for (const auto& p : *it)
        if (p.is_string()) out.push_back(p.get<std::string>());
    return out;
}

std::shared_ptr<const SupermarketItemSO> Product(const std::string& path) {
    // The registry is compared by normalised path; a match returns the registry's own pointer, so
    // the same product compares equal wherever it came from.
    const std::string normal = NormalAssetPath(path);
    for (const auto& known : SupermarketItemData::Items())
        if (known && known->AssetPath == normal) return known;
    return SupermarketItemSO::Load(path);
}

} // namespace

std::optional<TravelMapSO> TravelMapSO::Load(const std::string& path) {
    auto j = ReadKind(path, Kind);
    if (!j) return std::nullopt;
    TravelMapSO trip;
    trip.Id = Text(*j, "Id");
    trip.Name = Text(*j, "Name");
    trip.Icon = Text(*j, "Icon");
    trip.Background = Text(*j, "Background");
    trip.Pot = Text(*j, "Pot");
    trip.LevelRequire = Int(*j, "LevelRequire");
    int32_t unlock = Int(*j, "UnlockType");
    // Only 0 to 2 are cast; 99 or -1 becomes Free.
    trip.UnlockType =
        unlock >= 0 && unlock <= 2 ? static_cast<::UnlockType>(unlock) : ::UnlockType::Free;
    trip.Price = Int(*j, "Price");
    for (const auto& p : Paths(*j, "Items")) {
        if (auto item = Product(p))
            trip.Items.push_back(std::move(item));
        else
            engine::Log::Warning("Trip {0}: product {1} left out", path, p);
    }
    // A trip that lost all its products is still returned; CanStart is what refuses it later.
    return trip;
}

std::optional<TravelMapCollectionSO> TravelMapCollectionSO::Load(const std::string& path) {
    auto j = ReadKind(path, Kind);
    if (!j) return std::nullopt;
    TravelMapCollectionSO collection;
    for (const auto& p : Paths(*j, "TravelMaps")) {
        if (auto trip = TravelMapSO::Load(p))
            collection.TravelMaps.push_back(std::make_shared<const TravelMapSO>(std::move(*trip)));
    }
    return collection;
}
