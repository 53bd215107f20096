#pragma once
// One dish ingredient (a chicken piece, flour, sauce, noodle, topping or drink), a data asset
// under "SO/DecorItem/" ({"Type": "DecorItemSO", ...}).
//
// The pictures of a fried-chicken dish live on the chicken piece: it carries one floured and one
// fried look per flour Id and one sauced look per sauce Id. Noodles and toppings keep their raw
// look in the pot at ItemIMGFlour[0], toppings their cooked look at ItemIMGCookeds[0] and the
// pieces spread over a finished bowl in ItemIMGSauce.
#include "core/SaveEnums.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

enum class UnlockType : int32_t { Free = 0, Coin = 1, Ads = 2 };

// Layer order of a marked element on a recipe screen.
enum class DisplayType : int32_t { Non = 0, OnBackground = 1, Lowest = 2, Highest = 3 };

constexpr int32_t kDecorTypeCount = 7;

struct DecorItemSO {
    static constexpr const char* Kind = "DecorItemSO";
    static constexpr const char* PERMANENT = "Permanent"; // nothing reads it

    std::string name; // asset name (the flour animations use it as their skin)
    int32_t Id = 0;   // index among the ingredients of its kind, in catalogue order
    DecorType ItemType = DecorType::Chicken;
    std::string Icon;    // picker slot picture
    std::string ItemIMG; // the ingredient as laid on a dish
    std::vector<std::string> ItemIMGFlour;
    std::vector<std::string> ItemIMGCookeds;
    std::vector<std::string> ItemIMGSauce;
    int32_t Price = 0; // coins, for a Coin unlock
    int32_t LevelRequire = 0;
    ::UnlockType UnlockType = ::UnlockType::Free;
    std::string Name;          // skin name in the sauce and drink animations
    std::string EventShowItem; // kept in the data; nothing reads it

    // One ingredient asset by path; none (logged) when missing, malformed or of another kind.
    static std::shared_ptr<DecorItemSO> Load(const std::string& path);
    // Every ingredient asset directly in the folder, in asset-name order; other assets skipped.
    static std::vector<std::shared_ptr<DecorItemSO>> LoadFolder(const std::string& folder);
};

void from_json(const nlohmann::json& j, DecorItemSO& so);

// The sprite at `index`, or empty when the list is shorter (a data error the caller draws as
// nothing rather than reading past the list).
std::string SpriteAt(const std::vector<std::string>& sprites, int32_t index);

std::string_view ToString(DecorType type);
std::string_view ToString(UnlockType type);
