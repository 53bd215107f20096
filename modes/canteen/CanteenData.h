#pragma once
// The canteen's catalogues: tray foods and drinks (one record kind for both), the bowls that
// offer foods on the filling screen, and the mixing recipes. Each is a data asset under
// "SO/Canteen/", read once with the screens and never changed during play.
//
// A food's phase lists hold one picture per portion count, from one portion to full; the list's
// length is the most portions a compartment of that kind holds. A drink's BigPhases go from
// nearly empty to full; the last one is its icon, and a last picture named "..._0" is the sealed
// box of a boxed drink.
#include "core/EmotionType.h"
#include "engine/core/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SLunch {
namespace Tray {

struct FoodItemData {
    int32_t ID = 0;
    std::string FoodName;
    std::string ToolFull;      // the loaded utensil held to the mouth
    std::string EndSmallPhase; // a small compartment whose portions are gone
    std::string EndBigPhase;   // the same for a big compartment and for a drink
    std::vector<std::string> SmallPhases, BigPhases;
    std::vector<engine::Vec2> SmallPhasesPos, BigPhasesPos; // only element 0 is read
    EmotionType Emotion = EmotionType::None;
    SoundType EatSound = SoundType::Non;
    int32_t LevelUnlock = 0; // unlocked once the canteen level is above it
    int32_t UnlockValue = 0; // points to unlock it while it is the target
    int32_t BonusValue = 0;  // points for each portion or sip eaten

    // The last BigPhases picture (empty without one).
    std::string GetIconDrink() const;
    // The sealed box of a boxed drink: the last BigPhases picture ends with "_0".
    bool IsBoxedDrink() const;
};
using FoodItemPtr = std::shared_ptr<const FoodItemData>;

// The picture of a compartment holding `phase` portions: element phase - 1 of the list, clamped
// to the list (a phase past the end shows the last, fullest picture); the end picture when the
// list is empty.
std::string PhasePicture(const std::vector<std::string>& phases, int32_t phase,
                         const std::string& endPicture);
// Element 0 of a position list, none for an empty list.
std::optional<engine::Vec2> PhasePosition(const std::vector<engine::Vec2>& positions);

// Small compartments are ids 0-2, big ones 3-4.
inline constexpr int32_t kSmallSlotCount = 3;
inline constexpr int32_t kSlotCount = 5;
inline bool IsSmallSlotId(int32_t id) {
    return id >= 0 && id < kSmallSlotCount;
}

struct FoodItemSO {
    std::vector<FoodItemPtr> _foodItems; // order decides ties in the unlock target lookup

    FoodItemPtr GetFoodItemByID(int32_t id) const;
    void SetFoodItemDataCollection(std::vector<FoodItemPtr> list) { _foodItems = std::move(list); }
    void AddFoodItemDataCollection(const std::vector<FoodItemPtr>& list);

    // {"_foodItems": [...]}; none (logged) when it is missing or malformed.
    static std::optional<FoodItemSO> Load(const std::string& path);
    static std::optional<FoodItemSO> FromJson(const nlohmann::json& j, const std::string& what);
};

} // namespace Tray

struct BowlFoodData {
    int32_t Id = 0; // the offered food's ID
    std::string FoodName;
    std::string PieceSprite, FullSprite, UsedSprite, LockedSprite;
    std::string soundPick, soundDrop;
};

struct CanteenDataConfig {
    std::vector<BowlFoodData> _bowlFoodDatas; // sorted by Id when loaded

    void SetCanteenDataConfigCollection(std::vector<BowlFoodData> list);
    static std::optional<CanteenDataConfig> Load(const std::string& path);
};

struct RecipeData {
    int32_t ResultId = 0;
    std::string ResultName;
    std::vector<int32_t> IngredientIds; // a multiset: order free, repeats count
    std::string Ingredients;            // the same ids joined by ";"
};

struct RecipeDataConfig {
    std::vector<RecipeData> _recipes;

    const RecipeData* GetRecipeByID(int32_t id) const;
    // Rewrites every recipe's Ingredients text from its IngredientIds.
    void SetPara();
    // Every ";"-separated part that reads as an integer, in order.
    static std::vector<int32_t> ConvertStringToListInt(const std::string& text);
    static std::optional<RecipeDataConfig> Load(const std::string& path);
};

// Where the mode's catalogues live in the asset store.
struct CanteenPaths {
    static constexpr const char* Foods = "SO/Canteen/FoodItems";
    static constexpr const char* Drinks = "SO/Canteen/DrinkItems";
    static constexpr const char* Bowls = "SO/Canteen/CanteenDataConfig";
    static constexpr const char* Recipes = "SO/Canteen/RecipeDataConfig";
};

} // namespace SLunch
