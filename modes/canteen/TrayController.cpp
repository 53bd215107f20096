/*
 * Keeps what lies in each tray compartment and decides whether a further portion is accepted.
 * TrayController finds the compartment by distance or id; BaseSlot then stacks the same food as a
 * higher phase or mixes a different one through a recipe, and FoodSlot draws the result. A
 * compartment's state is its list of dropped ids, the food it currently shows and a phase that
 * starts at 1, and the picture is redrawn after these change.
 */
#include "modes/canteen/TrayController.h"

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "modes/canteen/CanteenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace SLunch::Tray {

using engine::RectOf;
using engine::Vec2;

// ---- FoodSlot ---------------------------------------------------------------------------------

void FoodSlot::SetFoodSprite(const std::string& sprite) {
    auto* img = _foodImage.Get();
    if (!img) return;
    img->SetSprite(sprite);
    img->SetNativeSize();
}

void FoodSlot::SetPosition(Vec2 position) {
    if (auto* img = _foodImage.Get()) img->Rect()->SetAnchoredPosition(position);
}

void FoodSlot::SetActiveVisual(bool isActive) {
    if (auto* img = _foodImage.Get()) img->gameObject()->SetActive(isActive);
}

// Without a food the picture is hidden. Otherwise sprite and position are set before it is shown,
// and a food that brings no position leaves the image where it was.
void FoodSlot::ShowPortion(const FoodItemData* food, int32_t phase, bool small) {
    if (!food) return SetActiveVisual(false);
    const auto& phases = small ? food->SmallPhases : food->BigPhases;
    SetFoodSprite(PhasePicture(phases, phase, small ? food->EndSmallPhase : food->EndBigPhase));
    if (auto pos = PhasePosition(small ? food->SmallPhasesPos : food->BigPhasesPos))
        SetPosition(*pos);
    SetActiveVisual(true);
}

// ---- recipes ----------------------------------------------------------------------------------

const RecipeData* ExactMatchRecipe(const std::vector<RecipeData>& recipes,
                                   const std::vector<int32_t>& ids) {
    // Ingredients match in any order but with their repeats. Against {1, 1, 2}, the ids {1, 2, 2}
    // use up one 1 and the 2, then find no second 2 and fail. The first match wins, and the
    // returned pointer is valid only while the recipe list is unchanged.
    for (const auto& r : recipes) {
        if (r.IngredientIds.size() != ids.size()) continue;
        std::vector<int32_t> left = r.IngredientIds;
        bool all = true;
        for (int32_t id : ids) {
            auto it = std::find(left.begin(), left.end(), id);
            if (it == left.end()) {
                all = false;
                break;
            }
            left.erase(it);
        }
        if (all) return &r;
    }
    return nullptr;
}

FoodItemPtr RecipeController::GetFoodItemByID(int32_t id) const {
    auto* m = _manager.Get();
    return m ? m->FoodCatalogue().GetFoodItemByID(id) : nullptr;
}

const RecipeData* RecipeController::GetRecipeByID(int32_t id) const {
    auto* m = _manager.Get();
    return m ? m->Recipes().GetRecipeByID(id) : nullptr;
}

const RecipeData* RecipeController::GetExactMatchRecipe(const std::vector<int32_t>& ids) const {
    auto* m = _manager.Get();
    return m ? ExactMatchRecipe(m->Recipes()._recipes, ids) : nullptr;
}

// ---- compartments -----------------------------------------------------------------------------

FoodItemPtr BaseSlot::Food(int32_t id) const {
    return _recipeController ? _recipeController->GetFoodItemByID(id) : nullptr;
}

// An unknown food counts as being at its maximum. With three pictures, phases 1 and 2 return false
// and 3 returns true.
bool BaseSlot::IsMaxPhase(int32_t foodItemID) const {
    FoodItemPtr f = Food(foodItemID);
    return !f || _currentPhase >= static_cast<int32_t>(Phases(*f).size());
}

// Redraws the current phase and does not change it, so callers update _currentPhase beforehand.
void BaseSlot::ChangeCurrentPhase(int32_t foodItemID) {
    FoodItemPtr f = Food(foodItemID);
    if (!f) return;
    if (auto* slot = foodSlot.Get()) slot->ShowPortion(f.get(), _currentPhase, IsSmall());
}

void BaseSlot::AddFirstFood(int32_t foodItemID) {
    foodItemIDList.push_back(foodItemID);
    _currentResultFoodID = foodItemID;
    _currentPhase = 1;
    ChangeCurrentPhase(foodItemID);
}

// Expects the caller to have raised the phase already, as TryAddFood does.
void BaseSlot::AddNextPhase(int32_t foodItemID) {
    foodItemIDList.push_back(foodItemID);
    ChangeCurrentPhase(foodItemID);
}

bool BaseSlot::TryAddFood(int32_t foodItemID) {
    if (IsFull()) return false;
    if (IsEmpty()) {
        // An unknown food is refused before anything is stored, so the compartment stays empty.
        if (!Food(foodItemID)) return false; // nothing the tray could show
        AddFirstFood(foodItemID);
    } else {
        // Compared with the food now shown, not the one first dropped. After a mix the original
        // ingredient fails here and goes to TryMixFood.
        if (foodItemID != _currentResultFoodID) return false;
        ++_currentPhase;
        AddNextPhase(foodItemID);
    }
    // This effect pulses for each accepted portion, not just for the one that fills the
    // compartment.
    ActiveEffectFull();
    return true;
}

bool BaseSlot::TryMixFood(int32_t foodItemID) {
    if (IsEmpty() || IsFull()) return false;
    // An ingredient already used adds a phase of the current result. Say 1 and 2 mix to 9:
    // dropping 1 again keeps 9 and raises the phase from 1 to 2. The id list does not grow here,
    // since it already holds that id.
    if (std::find(foodItemIDList.begin(), foodItemIDList.end(), foodItemID) !=
        foodItemIDList.end()) {
        ++_currentPhase;
        ChangeCurrentPhase(_currentResultFoodID);
        ActiveEffectFull();
        return true;
    }
    // The recipe is looked up with the shown food and the new one, so a mixed result can itself be
    // mixed further.
    const RecipeData* recipe =
        _recipeController
            ? _recipeController->GetExactMatchRecipe({_currentResultFoodID, foodItemID})
            : nullptr;
    // Both the recipe and its result must be known before any state changes, so a refused mix
    // leaves the compartment as it was.
    if (!recipe || !Food(recipe->ResultId)) return false;
    foodItemIDList.push_back(foodItemID);
    _currentResultFoodID = recipe->ResultId;
    // The phase carries over: a mix made at phase 2 shows the result at phase 2.
    ChangeCurrentPhase(_currentResultFoodID);
    return true;
}

// Foresees a mix for the highlight without changing anything. The food already shown is excluded
// because TryAddFood handles it.
bool BaseSlot::WouldMix(int32_t foodItemID) const {
    if (IsEmpty() || foodItemID == _currentResultFoodID) return false;
    if (std::find(foodItemIDList.begin(), foodItemIDList.end(), foodItemID) != foodItemIDList.end())
        return true;
    return _recipeController &&
           _recipeController->GetExactMatchRecipe({_currentResultFoodID, foodItemID});
}

void BaseSlot::ClearSlot() {
    foodItemIDList.clear();
    _currentResultFoodID = -1;
    _currentPhase = 0;
    if (auto* slot = foodSlot.Get()) slot->SetActiveVisual(false);
    SetActiveNormalHighlight(false);
    SetActiveMixedHighlight(false);
}

void BaseSlot::SetActiveNormalHighlight(bool isActive) {
    if (auto* go = normalHighlight.Get()) go->SetActive(isActive);
}

void BaseSlot::SetActiveMixedHighlight(bool isActive) {
    if (auto* go = mixedHighlight.Get()) go->SetActive(isActive);
}

namespace {
// An effect object flashes in: shown, popped from small, faded out, hidden.
void Pulse(engine::GameObject* go) {
    if (!go) return;
    auto* rt = RectOf(go);
    go->SetActive(true);
    // A running pulse is stopped first so that it does not go on driving the scale while the new
    // one starts from 0.6.
    engine::TweenManager::Kill(rt);
    rt->SetLocalScale(0.6f);
    engine::Handle<engine::GameObject> h(go);
    engine::DOScale(rt, 1.15f, 0.45f).SetEase(engine::Ease::OutBack).OnComplete([h] {
        if (auto* g = h.Get()) g->SetActive(false);
    });
}
} // namespace

void BaseSlot::ActiveEffectBling() {
    Pulse(blingEffect.Get());
}

void BaseSlot::ActiveEffectFull() {
    Pulse(fullEffect.Get());
}

// Effects are stopped and hidden so that a compartment disabled in the middle of a pulse does not
// come back with one showing.
void BaseSlot::OnDisable() {
    for (auto* go : {blingEffect.Get(), fullEffect.Get()})
        if (go) {
            engine::TweenManager::Kill(RectOf(go));
            go->SetActive(false);
        }
}

// ---- the tray ---------------------------------------------------------------------------------

void TrayController::Awake() {
    // Taken before any scaling, as the size that OnEnable and both scale methods refer to.
    if (auto* rt = RectOf(gameObject())) _defaultScale = rt->LocalScale();
}

// Each showing starts with an empty tray at its normal size, even if it was hidden while enlarged.
void TrayController::OnEnable() {
    Clear();
    if (auto* rt = RectOf(gameObject())) {
        engine::TweenManager::Kill(rt);
        rt->SetLocalScale(_defaultScale);
    }
}

void TrayController::Clear() {
    for (auto& h : _baseSlots)
        if (auto* s = h.Get()) s->ClearSlot();
}

BaseSlot* TrayController::GetNearestSlot(engine::RectTransform* pickerRect,
                                         float snapDistance) const {
    return pickerRect ? GetNearestSlotTo(pickerRect->WorldPosition(), snapDistance) : nullptr;
}

BaseSlot* TrayController::GetNearestSlotTo(Vec2 point, float snapDistance) const {
    BaseSlot* best = nullptr;
    float bestSq = std::numeric_limits<float>::max();
    const float snapSq = snapDistance * snapDistance;
    for (const auto& h : _baseSlots) {
        BaseSlot* s = h.Get();
        // Full compartments are passed over, so a piece above one can go to a neighbour within
        // reach.
        if (!s || s->IsFull()) continue;
        auto* rt = RectOf(s->gameObject());
        if (!rt) continue;
        Vec2 p = rt->WorldPosition();
        // A cheap box test comes first, then the circle. With a reach of 180, an offset of (150,
        // 150) passes the box but fails the circle, as 45000 exceeds 32400; (100, 100) gives 20000
        // and is accepted.
        if (std::fabs(p.x - point.x) > snapDistance || std::fabs(p.y - point.y) > snapDistance)
            continue;
        Vec2 d = p - point;
        float sq = d.x * d.x + d.y * d.y;
        // Both comparisons are strict: a distance of exactly the reach is refused, and of two
        // equally near compartments the earlier in the list wins.
        if (sq < snapSq && sq < bestSq) {
            best = s;
            bestSq = sq;
        }
    }
    return best;
}

void TrayController::ScaleUp() {
    if (auto* rt = RectOf(gameObject())) {
        engine::TweenManager::Kill(rt);
        // Scaled from the stored default rather than the current size, so repeated calls do not
        // add up.
        engine::DOScale(rt, _defaultScale * 1.05f, 0.2f);
    }
}

void TrayController::ScaleDown() {
    if (auto* rt = RectOf(gameObject())) {
        engine::TweenManager::Kill(rt);
        engine::DOScale(rt, _defaultScale, 0.2f);
    }
}

// Searches by the compartment's own ID, not its place in the list; an unknown id gives null, which
// the methods below treat as nothing to do.
BaseSlot* TrayController::GetSlotByID(int32_t id) const {
    for (const auto& h : _baseSlots)
        if (auto* s = h.Get(); s && s->ID() == id) return s;
    return nullptr;
}

void TrayController::ActiveEffectFull(int32_t slotID) {
    if (auto* s = GetSlotByID(slotID)) s->ActiveEffectFull();
}

void TrayController::ActiveEffectBling(int32_t slotID) {
    if (auto* s = GetSlotByID(slotID)) s->ActiveEffectBling();
}

// Returns -1 for an unknown compartment as well as for a cleared one.
int32_t TrayController::GetCurrentFoodIDInSlot(int32_t slotID) const {
    auto* s = GetSlotByID(slotID);
    return s ? s->CurrentResultFoodID() : -1;
}

// Adds without trying a mix, so a different food in an occupied compartment is refused.
bool TrayController::AddFoodToSlot(int32_t slotID, int32_t foodID) {
    auto* s = GetSlotByID(slotID);
    return s && s->TryAddFood(foodID);
}

void TrayController::ClearSlot(int32_t slotID) {
    if (auto* s = GetSlotByID(slotID)) s->ClearSlot();
}

bool TrayController::HasAnyEmptySlot() const {
    for (const auto& h : _baseSlots)
        if (auto* s = h.Get(); s && s->IsEmpty()) return true;
    return false;
}

// Counts compartments holding at least one portion, whatever their phase.
int32_t TrayController::FilledCount() const {
    int32_t n = 0;
    for (const auto& h : _baseSlots)
        if (auto* s = h.Get(); s && !s->IsEmpty()) ++n;
    return n;
}

// Switches the normal highlight only; the last argument is ignored.
void TrayController::SetActiveHighlight(int32_t slotID, bool isActive, int32_t) {
    if (auto* s = GetSlotByID(slotID)) s->SetActiveNormalHighlight(isActive);
}

} // namespace SLunch::Tray
