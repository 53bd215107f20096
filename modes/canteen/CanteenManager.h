#pragma once
// The canteen mode's controller: it holds the catalogues, keeps the canteen level and points (in
// the stored settings, apart from the player's level) and walks a visit through its screens:
// door -> intro -> filling (+ the tutorial once) -> drink -> live session -> results. The home
// screen opens it through UIManager::_canteenManager (ShowPanel).
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "modes/canteen/CanteenData.h"
#include "shell/IntroOuttro.h"
#include "shell/UIManagerScreens.h"

#include <map>
#include <vector>

namespace engine {
class Button;
}

namespace SLunch {
namespace Tray {
class TrayController;
}
namespace Canteen {
class FoodController;
}
namespace Water {
class CanteenWaterChoose;
class WaterBasketCtrl;
} // namespace Water
namespace Livestream {
class CanteenLivePanel;
}
class BowlFood;
class CanteenPanel;
class CanteenDoorPanel;
class CanteenIntro;
class CanteenGameplay;
class CanteenFinishedPanel;
class CanteenUnlockFoodPopup;
class TutorialCanteenPopup;

class CanteenManager : public engine::Component, public IPlainPanel {
public:
    // What one compartment holds when the tray is handed on.
    struct TrayFoodItemDTO {
        Tray::FoodItemPtr data;
        int32_t phase = 1;
    };
    using TrayContent = std::map<int32_t, TrayFoodItemDTO>;

    engine::Handle<CanteenDoorPanel> doorPanel;
    engine::Handle<CanteenPanel> canteenPanel;
    engine::Handle<CanteenIntro> canteenIntro;
    engine::Handle<CanteenGameplay> canteenGameplay;
    engine::Handle<Water::CanteenWaterChoose> canteenWaterChoose;
    engine::Handle<Livestream::CanteenLivePanel> canteenLivePanel;
    engine::Handle<CanteenFinishedPanel> canteenFinishedPanel;
    engine::Handle<CanteenUnlockFoodPopup> canteenUnlockFoodPopup;
    engine::Handle<TutorialCanteenPopup> tutorialCanteenPopup;
    engine::Handle<Canteen::FoodController> _foodController;
    engine::Handle<Tray::TrayController> _trayController;
    std::vector<engine::Handle<BowlFood>> _bowlFoods;
    engine::Handle<Water::WaterBasketCtrl> _waterBasket;
    engine::Handle<engine::Button> _commingSoonBtn; // a feature still to come: says so

    CanteenDataConfig _dataConfig;
    Tray::FoodItemSO _foodItemSO, _drinkItemSOs;
    RecipeDataConfig _recipeData;
    TrayContent dictsFoodTrayItem;
    Tray::FoodItemPtr _drinkItemBasket;
    // Whether the most recent scoring raised the canteen level (not stored).
    bool IsLevelUp = false;

    // Reads the four catalogues from the asset store; false (logged) when one is missing.
    bool LoadCatalogues();
    const Tray::FoodItemSO& FoodCatalogue() const { return _foodItemSO; }
    const Tray::FoodItemSO& DrinkCatalogue() const { return _drinkItemSOs; }
    const RecipeDataConfig& Recipes() const { return _recipeData; }

    // ---- level and points
    static int32_t CanteenBonusLevelFood();
    static void SetCanteenBonusLevelFood(int32_t level);
    static int32_t CanteenBonusPointFood();
    static void SetCanteenBonusPointFood(int32_t points);
    // Food catalogue first, then drinks; unlocked once its LevelUnlock is below the level.
    bool IsBowlUnlock(int32_t id) const;
    // The first food, else the first drink, whose LevelUnlock equals the level.
    Tray::FoodItemPtr GetFoodItemDataByLevel(int32_t level) const;
    Tray::FoodItemPtr GetFoodItemDataCurrentLevel() const;
    int32_t GetMaxLevelUnlock() const;
    // Scores one eaten portion or sip; at most one level per portion.
    void UpdatePointUnlockFood(const Tray::FoodItemData* item);
    const BowlFoodData* GetBowlFoodDataById(int32_t id) const;

    // ---- the visit
    void ShowPanel(UICallback onDone) override { ShowCanteenPanel(std::move(onDone)); }
    void ShowCanteenPanel(UICallback callback);
    void ShowCanteenGameplay();
    void ShowCateenChooseWater();
    void ShowCanteenLivePanel();
    TrayContent GetFoodItemDatasPick(const Tray::TrayController* trayController) const;
    void ShowCanteenFinishedPanel();
    void ShowCanteenUnlockFoodPopup(const Tray::FoodItemPtr& data, UICallback action);
    // Gives the i-th bowl of the screen the i-th bowl record and re-evaluates its lock.
    void SetupBowls();

    // One of the canteen's screens or popups is on show.
    bool AnyScreenShown() const;

protected:
    void Awake() override;
    void OnEnable() override;
    // The canteen's root stays up only while one of its screens does, so it never counts as a
    // screen on show once the player is home.
    void LateUpdate() override;
};

} // namespace SLunch
