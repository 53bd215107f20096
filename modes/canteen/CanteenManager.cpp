/*
 * Keeps the canteen's unlock progress and moves a visit from screen to screen. LoadCatalogues
 * fills the lists that the lookups read; the stored level then picks the unlock target, and
 * UpdatePointUnlockFood scores portions against it, leaving its outcome in IsLevelUp. The Show
 * methods switch screens and hand on the tray and drink picked so far, which stay in members until
 * the results are shown. The root object has to be active for a visit, and LateUpdate turns it off
 * again once no screen is up.
 */
#include "modes/canteen/CanteenManager.h"

#include "core/StoredSettings.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "modes/canteen/CanteenAudio.h"
#include "modes/canteen/CanteenLivePanel.h"
#include "modes/canteen/CanteenPanel.h"
#include "modes/canteen/CanteenProcessCtrl.h"
#include "modes/canteen/CanteenWaterChoose.h"
#include "modes/canteen/FoodController.h"
#include "modes/canteen/TrayController.h"

#include <algorithm>

namespace SLunch {

bool CanteenManager::LoadCatalogues() {
    auto foods = Tray::FoodItemSO::Load(CanteenPaths::Foods);
    auto drinks = Tray::FoodItemSO::Load(CanteenPaths::Drinks);
    auto bowls = CanteenDataConfig::Load(CanteenPaths::Bowls);
    auto recipes = RecipeDataConfig::Load(CanteenPaths::Recipes);
    // Each catalogue that did load is kept even when another failed. Moving the content out leaves
    // the loaded wrapper itself set, so the return below can still test all four.
    if (foods) _foodItemSO = std::move(*foods);
    if (drinks) _drinkItemSOs = std::move(*drinks);
    if (bowls) _dataConfig = std::move(*bowls);
    if (recipes) _recipeData = std::move(*recipes);
    return foods && drinks && bowls && recipes;
}

int32_t CanteenManager::CanteenBonusLevelFood() {
    return StoredSettings::GetCanteenBonusLevelFood();
}

void CanteenManager::SetCanteenBonusLevelFood(int32_t level) {
    StoredSettings::SetCanteenBonusLevelFood(level);
}

int32_t CanteenManager::CanteenBonusPointFood() {
    return StoredSettings::GetCanteenBonusPointFood();
}

void CanteenManager::SetCanteenBonusPointFood(int32_t points) {
    StoredSettings::SetCanteenBonusPointFood(points);
}

bool CanteenManager::IsBowlUnlock(int32_t id) const {
    Tray::FoodItemPtr item = _foodItemSO.GetFoodItemByID(id);
    if (!item) item = _drinkItemSOs.GetFoodItemByID(id);
    // The comparison is strict: at level 2 an item with LevelUnlock 1 is open, while one with
    // LevelUnlock 2 is the current target and still locked. An id found in neither catalogue
    // counts as locked.
    return item && item->LevelUnlock < CanteenBonusLevelFood();
}

Tray::FoodItemPtr CanteenManager::GetFoodItemDataByLevel(int32_t level) const {
    for (const auto& f : _foodItemSO._foodItems)
        if (f && f->LevelUnlock == level) return f;
    for (const auto& d : _drinkItemSOs._foodItems)
        if (d && d->LevelUnlock == level) return d;
    // Null means that no item has this level, either a gap in the ladder or its end.
    // UpdatePointUnlockFood then scores nothing.
    return nullptr;
}

Tray::FoodItemPtr CanteenManager::GetFoodItemDataCurrentLevel() const {
    return GetFoodItemDataByLevel(CanteenBonusLevelFood());
}

int32_t CanteenManager::GetMaxLevelUnlock() const {
    int32_t best = 0;
    bool any = false;
    for (const auto& f : _foodItemSO._foodItems) {
        if (!f) continue;
        // The first food replaces the starting 0 outright, so 0 is a default for an empty list and
        // not a lower bound.
        best = any ? std::max(best, f->LevelUnlock) : f->LevelUnlock;
        any = true;
    }
    return best;
}

void CanteenManager::UpdatePointUnlockFood(const Tray::FoodItemData* item) {
    // Cleared before the early return, so that a call that scores nothing can't leave the flag of
    // an earlier unlock standing.
    IsLevelUp = false;
    Tray::FoodItemPtr target = GetFoodItemDataCurrentLevel();
    if (!item || !target) return;
    int32_t points = CanteenBonusPointFood() + item->BonusValue;
    // With 8 points stored, a bonus of 5 and a target value of 10, the sum 13 raises the level by
    // one and carries 3. The carry isn't tested against the next target until the next call, even
    // if it is already large enough.
    if (points >= target->UnlockValue) {
        SetCanteenBonusLevelFood(CanteenBonusLevelFood() + 1);
        // The target was fetched before the level went up, so this subtracts the value just
        // reached and not that of the next item.
        SetCanteenBonusPointFood(points - target->UnlockValue);
        IsLevelUp = true;
    } else {
        SetCanteenBonusPointFood(points);
    }
}

const BowlFoodData* CanteenManager::GetBowlFoodDataById(int32_t id) const {
    // The result points into _dataConfig, so it must not be kept across another LoadCatalogues.
    for (const auto& b : _dataConfig._bowlFoodDatas)
        if (b.Id == id) return &b;
    return nullptr;
}

// ---- the visit ----------------------------------------------------------------------------------

void CanteenManager::Awake() {
    if (auto* b = _commingSoonBtn.Get())
        b->onClick.Add([] { CanteenAudio::Notify("Comming soon"); });
}

void CanteenManager::OnEnable() {
    if (auto* i = canteenIntro.Get()) i->SetActive(false);
    if (auto* g = canteenGameplay.Get()) g->SetActive(false);
    if (auto* w = canteenWaterChoose.Get()) w->SetActive(false);
    SetupBowls();
}

bool CanteenManager::AnyScreenShown() const {
    const engine::Component* screens[] = {doorPanel.Get(),
                                          canteenPanel.Get(),
                                          canteenLivePanel.Get(),
                                          canteenFinishedPanel.Get(),
                                          canteenUnlockFoodPopup.Get(),
                                          tutorialCanteenPopup.Get()};
    for (const auto* c : screens)
        if (c && c->gameObject()->ActiveSelf()) return true;
    return false;
}

void CanteenManager::LateUpdate() {
    if (!AnyScreenShown()) gameObject()->SetActive(false);
}

void CanteenManager::SetupBowls() {
    const auto& records = _dataConfig._bowlFoodDatas;
    for (size_t i = 0; i < _bowlFoods.size(); ++i) {
        BowlFood* bowl = _bowlFoods[i].Get();
        if (!bowl) continue;
        // Bowls beyond the last record are hidden; records beyond the last bowl are not shown.
        bowl->gameObject()->SetActive(i < records.size());
        if (i < records.size()) bowl->SetData(records[i]);
    }
}

void CanteenManager::ShowCanteenPanel(UICallback callback) {
    // The root goes active first because OnEnable hides the intro, gameplay and drink screens; the
    // intro is switched on after that.
    gameObject()->SetActive(true);
    if (auto* p = canteenPanel.Get()) p->ShowIntro(std::move(callback));
    if (auto* i = canteenIntro.Get()) i->SetActive(true);
    if (auto* g = canteenGameplay.Get()) g->SetActive(false);
    if (auto* w = canteenWaterChoose.Get()) w->SetActive(false);
    CanteenAudio::StopMusic();
    if (auto* door = doorPanel.Get()) {
        // The door's callback holds a handle and asks it again when it runs, so an intro that is
        // gone by then is skipped.
        engine::Handle<CanteenIntro> intro(canteenIntro.Get());
        door->ShowPanel([intro] {
            if (auto* i = intro.Get()) i->StartMode();
        });
    }
}

void CanteenManager::ShowCanteenGameplay() {
    // Refreshed on each entry, since the locks depend on a level that may have risen since the
    // bowls were last set up.
    SetupBowls();
    if (auto* i = canteenIntro.Get()) i->SetActive(false);
    if (auto* g = canteenGameplay.Get()) g->SetActive(true);
    if (auto* w = canteenWaterChoose.Get()) w->SetActive(false);
    if (TutorialCanteenPopup::IsFirstTime())
        if (auto* t = tutorialCanteenPopup.Get()) t->ShowPopup(nullptr);
}

// Empty compartments and foods missing from the food catalogue are left out, so the map may hold
// fewer entries than the tray has slots. A null controller gives an empty map.
CanteenManager::TrayContent
CanteenManager::GetFoodItemDatasPick(const Tray::TrayController* trayController) const {
    TrayContent out;
    if (!trayController) return out;
    for (const auto& h : trayController->BaseSlots()) {
        const Tray::BaseSlot* s = h.Get();
        if (!s || s->IsEmpty()) continue;
        if (auto food = _foodItemSO.GetFoodItemByID(s->CurrentResultFoodID()))
            out[s->ID()] = TrayFoodItemDTO{food, s->CurrentPhase()};
    }
    return out;
}

void CanteenManager::ShowCateenChooseWater() {
    if (auto* i = canteenIntro.Get()) i->SetActive(false);
    if (auto* g = canteenGameplay.Get()) g->SetActive(false);
    dictsFoodTrayItem = GetFoodItemDatasPick(_trayController.Get());
    if (auto* w = canteenWaterChoose.Get()) w->ShowCanteenWaterChoose(dictsFoodTrayItem);
}

void CanteenManager::ShowCanteenLivePanel() {
    if (auto* i = canteenIntro.Get()) i->SetActive(false);
    if (auto* g = canteenGameplay.Get()) g->SetActive(false);
    // The tray is read again here, replacing the copy made for the drink screen; the live session
    // and the results both get this one.
    dictsFoodTrayItem = GetFoodItemDatasPick(_trayController.Get());
    // Reset first, so an empty basket gives a session without a drink and not the drink of the
    // last visit. Only the first item in the basket is used.
    _drinkItemBasket = nullptr;
    if (auto* basket = _waterBasket.Get()) {
        auto items = basket->Items();
        if (!items.empty()) _drinkItemBasket = items.front();
    }
    if (auto* w = canteenWaterChoose.Get()) w->SetActive(false);
    if (auto* p = canteenPanel.Get()) p->SetActive(false);
    // A session starts with no unlock of the last one pending.
    IsLevelUp = false;
    if (auto* live = canteenLivePanel.Get()) live->ShowPanel(dictsFoodTrayItem, _drinkItemBasket);
}

void CanteenManager::ShowCanteenFinishedPanel() {
    engine::Log::Info("ShowCanteenFinishedPanel");
    if (auto* f = canteenFinishedPanel.Get())
        f->ShowPanel(200, dictsFoodTrayItem, _drinkItemBasket);
}

void CanteenManager::ShowCanteenUnlockFoodPopup(const Tray::FoodItemPtr& data, UICallback action) {
    CanteenUnlockFoodPopup* popup = canteenUnlockFoodPopup.Get();
    if (!data || !popup) {
        // With nothing to show, the action runs at once, so a caller that waits for the popup to
        // close still continues.
        if (action) action();
        return;
    }
    // The popup is chosen by whether a bowl record has the item's id, not by which catalogue the
    // item came from.
    if (const BowlFoodData* bowl = GetBowlFoodDataById(data->ID))
        popup->ShowFoodUnlock(*bowl, std::move(action));
    else
        popup->ShowDrinkUnlock(*data, std::move(action));
}

} // namespace SLunch
