#pragma once
// The trips: one data asset per trip ({"Type": "TravelMapSO", ...} under "SO/Travel/") with its
// button picture, the background and the pot of its live session and the products eaten there,
// in order; and the collection that lists them ("SO/Travel/TravelMapCollection").
#include "core/DecorItemSO.h"
#include "core/SupermarketItemSO.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct TravelMapSO {
    static constexpr const char* Kind = "TravelMapSO";

    std::string Id;
    std::string Name;                             // shown on the trip's button
    std::string Icon;                             // sprite of the trip's button
    std::string Background;                       // sprite behind the travel live session
    std::string Pot;                              // sprite put under every product of the trip
    int32_t LevelRequire = 0;                     // authored with the trip; nothing reads it
    ::UnlockType UnlockType = ::UnlockType::Free; // authored with the trip; nothing reads it
    int32_t Price = 0;                            // authored with the trip; nothing reads it
    std::vector<std::shared_ptr<const SupermarketItemSO>> Items;

    // A trip without products cannot be started.
    bool CanStart() const { return !Items.empty(); }

    // One trip by path. Products are shared with the product registry when it holds them (matched
    // by asset path) and loaded otherwise; products that cannot be loaded are logged and left
    // out. None (logged) when the asset is missing, malformed or of another kind.
    static std::optional<TravelMapSO> Load(const std::string& path);
};

struct TravelMapCollectionSO {
    static constexpr const char* Kind = "TravelMapCollectionSO";
    static constexpr const char* AssetPath = "SO/Travel/TravelMapCollection";

    std::vector<std::shared_ptr<const TravelMapSO>> TravelMaps;

    // The listed trips in order; trips that do not load are logged and left out. None (logged)
    // when the collection itself is missing or malformed.
    static std::optional<TravelMapCollectionSO> Load(const std::string& path = AssetPath);
};
