#pragma once
// The lunch tray of the filling screen: five compartments (ids 0-2 small, 3-4 big), each taking a
// first food, more portions of the same food up to the food's phase count, and foods that mix
// with what it holds into a recipe's result. The recipe matcher reads the canteen catalogues.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "modes/canteen/CanteenData.h"

#include <vector>

namespace engine {
class UIImage;
class RectTransform;
} // namespace engine

namespace SLunch {
class CanteenManager;

namespace Tray {

// A picture of a compartment's content; the drink screen and the results reuse it.
class FoodSlot : public engine::Component {
public:
    engine::Handle<engine::UIImage> _foodImage;

    void SetFoodSprite(const std::string& sprite); // at its native size
    void SetPosition(engine::Vec2 position);       // anchored position of the image
    void SetActiveVisual(bool isActive);
    // The picture of `food` at `phase` in a compartment of the kind, placed at its position
    // (shown), or hidden without a food.
    void ShowPortion(const FoodItemData* food, int32_t phase, bool small);
};

class IRecipeController {
public:
    virtual ~IRecipeController() = default;
    virtual FoodItemPtr GetFoodItemByID(int32_t id) const = 0;
    virtual const RecipeData* GetExactMatchRecipe(const std::vector<int32_t>& ids) const = 0;
};

// The first recipe, in list order, whose ingredients equal `ids` as a multiset.
const RecipeData* ExactMatchRecipe(const std::vector<RecipeData>& recipes,
                                   const std::vector<int32_t>& ids);

class RecipeController : public engine::Component, public IRecipeController {
public:
    engine::Handle<CanteenManager> _manager;

    FoodItemPtr GetFoodItemByID(int32_t id) const override;
    const RecipeData* GetRecipeByID(int32_t id) const;
    const RecipeData* GetExactMatchRecipe(const std::vector<int32_t>& ids) const override;
};

class ITraySlot {
public:
    virtual ~ITraySlot() = default;
    virtual bool TryAddFood(int32_t foodItemID) = 0;
    virtual bool IsEmpty() const = 0;
};

class BaseSlot : public engine::Component, public ITraySlot {
public:
    int32_t _id = 0;
    engine::Handle<engine::GameObject> normalHighlight, mixedHighlight;
    engine::Handle<engine::GameObject> blingEffect, fullEffect; // played by a short pulse
    engine::Handle<FoodSlot> foodSlot;
    IRecipeController* _recipeController = nullptr; // set by the tray's layout (or a test)

    int32_t ID() const { return _id; }
    const std::vector<int32_t>& FoodItemIDList() const { return foodItemIDList; }
    int32_t CurrentResultFoodID() const { return _currentResultFoodID; }
    int32_t CurrentPhase() const { return _currentPhase; }
    FoodSlot* GetFoodSlot() const { return foodSlot.Get(); }

    virtual void Initialize(int32_t id) { _id = id; }
    bool TryAddFood(int32_t foodItemID) override;
    // Tried after TryAddFood refused: a food already in the compartment raises its phase, a food
    // that mixes with the current one turns it into the recipe's result. A full compartment
    // refuses both.
    virtual bool TryMixFood(int32_t foodItemID);
    virtual void AddFirstFood(int32_t foodItemID);
    virtual void AddNextPhase(int32_t foodItemID);
    virtual bool IsMaxPhase(int32_t foodItemID) const;
    virtual void ChangeCurrentPhase(int32_t foodItemID);
    bool IsEmpty() const override { return _currentResultFoodID < 0; }
    virtual bool IsFull() const { return !IsEmpty() && IsMaxPhase(_currentResultFoodID); }
    virtual bool IsCurrentFoodMaxPhase() const { return IsMaxPhase(_currentResultFoodID); }
    virtual void ClearSlot();
    virtual void SetActiveNormalHighlight(bool isActive);
    virtual void SetActiveMixedHighlight(bool isActive);
    virtual void ActiveEffectBling();
    virtual void ActiveEffectFull();
    // Whether dropping the food would mix (lights the mixed highlight) rather than add.
    bool WouldMix(int32_t foodItemID) const;

    // The kind's picture lists.
    virtual bool IsSmall() const = 0;

protected:
    FoodItemPtr Food(int32_t id) const;
    const std::vector<std::string>& Phases(const FoodItemData& f) const {
        return IsSmall() ? f.SmallPhases : f.BigPhases;
    }
    void OnDisable() override;

    std::vector<int32_t> foodItemIDList;
    int32_t _currentResultFoodID = -1;
    int32_t _currentPhase = 0;
};

class SmallSlot : public BaseSlot {
public:
    bool IsSmall() const override { return true; }
};

class BigSlot : public BaseSlot {
public:
    bool IsSmall() const override { return false; }
};

class TrayController : public engine::Component {
public:
    std::vector<engine::Handle<BaseSlot>> _baseSlots;
    engine::Vec2 _defaultScale{1, 1};

    const std::vector<engine::Handle<BaseSlot>>& BaseSlots() const { return _baseSlots; }
    void Clear();
    // The nearest compartment that can still take food, within snapDistance on both axes and
    // by distance; the earlier one wins a tie. Full compartments are skipped.
    BaseSlot* GetNearestSlot(engine::RectTransform* pickerRect, float snapDistance) const;
    BaseSlot* GetNearestSlotTo(engine::Vec2 worldPoint, float snapDistance) const;
    void ScaleUp();
    void ScaleDown();
    void ActiveEffectFull(int32_t slotID);
    void ActiveEffectBling(int32_t slotID);
    BaseSlot* GetSlotByID(int32_t id) const;
    int32_t GetCurrentFoodIDInSlot(int32_t slotID) const;
    bool AddFoodToSlot(int32_t slotID, int32_t foodID);
    void ClearSlot(int32_t slotID);
    bool HasAnyEmptySlot() const;
    int32_t FilledCount() const;
    void SetActiveHighlight(int32_t slotID, bool isActive, int32_t foodID);
    void SetActive(bool value) { gameObject()->SetActive(value); }

protected:
    void Awake() override;
    void OnEnable() override;
};

} // namespace Tray
} // namespace SLunch
