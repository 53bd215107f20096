/*
 * Carries one portion at a time from a bowl to a tray compartment. BowlCtrl receives the touches
 * and remembers which finger started the drag, FoodController moves the piece and picks the target
 * each frame, and the tray's slots decide whether to take it. Both keep their own dragging flag:
 * the bowl's filters fingers, the controller's bars a second bowl.
 */
#include "modes/canteen/FoodController.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "modes/canteen/CanteenAudio.h"
#include "modes/canteen/CanteenManager.h"
#include "modes/canteen/CanteenPanel.h"
#include "modes/canteen/TrayController.h"

namespace SLunch {

using engine::RectOf;
using engine::Vec2;

namespace {
constexpr const char* kLockedNotice = "This food is not unlock";
}

Vec2 BowlFood::GetLocalScale() const {
    auto* rt = RectOf(const_cast<BowlFood*>(this)->gameObject());
    return rt ? rt->LocalScale() : Vec2{1, 1};
}

void BowlFood::SetData(const BowlFoodData& data) {
    _data = data;
    _hasData = true;
    gameObject()->SetName(data.FoodName + " Box");
    Unlock();
}

// A bowl opens only when it has data and the manager confirms its id, so a missing manager leaves
// it locked. Call this again after progress changes, because IsOpen returns the stored answer.
void BowlFood::Unlock() {
    CanteenManager* m = _manager.Get();
    _isOpen = _hasData && m && m->IsBowlUnlock(_data.Id);
    if (auto* lock = _lockMark.Get()) lock->SetActive(!_isOpen);
    if (_isOpen)
        ShowFull();
    else if (auto* img = _foodImage.Get()) {
        img->SetSprite(_data.LockedSprite);
        img->SetNativeSize();
    }
}

void BowlFood::ShowFull() {
    if (auto* img = _foodImage.Get()) {
        img->SetSprite(_data.FullSprite);
        img->SetNativeSize();
    }
}

void BowlFood::ShowUsed() {
    if (auto* img = _foodImage.Get()) {
        img->SetSprite(_data.UsedSprite);
        img->SetNativeSize();
    }
}

// ---- touches ------------------------------------------------------------------------------------

void BowlCtrl::OnPointerDown(engine::PointerEventData& e) {
    BowlFood* bowl = _topping.Get();
    Canteen::FoodController* c = _controller.Get();
    if (!bowl || !c) return;
    if (!bowl->IsOpen()) return CanteenAudio::Notify(kLockedNotice);
    if (_isDragging) return;
    // The flag and the used picture follow only if the controller accepts, so a second finger on
    // another bowl changes nothing there.
    if (!c->StartDragFood(bowl, e)) return;
    _isDragging = true;
    _pointerId = e.pointerId;
    bowl->ShowUsed();
}

void BowlCtrl::OnDrag(engine::PointerEventData& e) {
    if (!_isDragging || e.pointerId != _pointerId) return;
    if (auto* c = _controller.Get()) c->OnDragFood(e);
}

void BowlCtrl::OnPointerUp(engine::PointerEventData& e) {
    // Releases by other fingers are ignored; the portion drops when the finger that picked it up
    // lifts.
    if (!_isDragging || e.pointerId != _pointerId) return;
    _isDragging = false;
    _pointerId = -1;
    if (auto* c = _controller.Get()) c->StopDragFood();
    if (auto* bowl = _topping.Get()) bowl->ShowFull();
}

// A bowl disabled during a drag returns to its full picture, and a release arriving later is
// ignored because the flag is already down.
void BowlCtrl::OnDisable() {
    if (!_isDragging) return;
    _isDragging = false;
    _pointerId = -1;
    if (auto* bowl = _topping.Get()) bowl->ShowFull();
}

// ---- the drag -----------------------------------------------------------------------------------

namespace Canteen {

bool FoodController::StartDragFood(IBowlFood* food, engine::PointerEventData& eventData) {
    const BowlFoodData* data = food ? food->GetData() : nullptr;
    CanteenManager* m = _manager.Get();
    if (!data || !m) return false;
    if (!m->IsBowlUnlock(data->Id)) {
        CanteenAudio::Notify(kLockedNotice);
        return false;
    }
    if (_isDragging) return false; // one portion at a time, whatever the fingers
    _currentFood = food;
    // The interface pointer cannot tell when its bowl is destroyed, so a handle to the same object
    // guards it. A food that is not a Component gets an empty handle, and its portion would not be
    // dropped anywhere.
    _currentFoodOwner = dynamic_cast<engine::Component*>(food);
    _isDragging = true;
    if (auto* img = _dragFoodImage.Get()) {
        img->SetSprite(data->PieceSprite);
        img->SetNativeSize();
        img->Rect()->SetLocalScale(food->GetLocalScale());
        img->gameObject()->SetActive(true);
    }
    PlacePiece(eventData.position);
    if (auto* g = _gameplay.Get()) g->HideHint();
    if (auto* tray = _trayController.Get()) tray->ScaleUp();
    CanteenAudio::Effect(data->soundPick);
    return true;
}

void FoodController::OnDragFood(engine::PointerEventData& eventData) {
    if (_isDragging) PlacePiece(eventData.position);
}

// The piece sits 200 units along y from the touch point: a finger at local (0, -300) puts it at
// (0, -100), where the hand does not cover it.
void FoodController::PlacePiece(Vec2 canvasPoint) {
    auto* img = _dragFoodImage.Get();
    if (!img) return;
    auto* area = _rectTransform.Get();
    Vec2 local = area ? area->WorldToLocal(canvasPoint) : canvasPoint;
    img->Rect()->SetLocalPosition(local + Vec2{0, kAboveFinger});
}

// Distance is measured from the piece, not the finger, so the compartment chosen is the one the
// player sees it over.
Tray::BaseSlot* FoodController::FindTarget() const {
    auto* tray = _trayController.Get();
    auto* img = _dragFoodImage.Get();
    if (!tray || !img) return nullptr;
    return tray->GetNearestSlot(img->Rect(), kSnapDistance);
}

void FoodController::SetTarget(Tray::BaseSlot* slot) {
    Tray::BaseSlot* old = _currentSlot.Get();
    // An unchanged target keeps its highlight, which avoids switching it on every frame.
    if (old == slot) return;
    if (old) {
        old->SetActiveNormalHighlight(false);
        old->SetActiveMixedHighlight(false);
    }
    _currentSlot = slot;
    const BowlFoodData* data =
        _currentFood && _currentFoodOwner ? _currentFood->GetData() : nullptr;
    if (!slot || !data) return;
    // Empty or same food gives the normal highlight, a possible mix the other. A compartment that
    // fits neither gets no highlight but is still the current target, and refuses the portion at
    // the drop.
    if (slot->IsEmpty() || slot->CurrentResultFoodID() == data->Id)
        slot->SetActiveNormalHighlight(true);
    else if (slot->WouldMix(data->Id))
        slot->SetActiveMixedHighlight(true);
}

void FoodController::UpdateTarget() {
    if (!_isDragging) return;
    SetTarget(FindTarget());
}

void FoodController::Update() {
    UpdateTarget();
}

bool FoodController::StopDragFood() {
    if (!_isDragging) return false;
    _isDragging = false;
    // Where the piece is now, not where it was on the last frame.
    SetTarget(FindTarget());
    // Hidden after the last targeting pass, which needs the piece's position.
    if (auto* img = _dragFoodImage.Get()) img->gameObject()->SetActive(false);
    const BowlFoodData* data = _currentFoodOwner ? _currentFood->GetData() : nullptr;
    bool taken = false;
    if (Tray::BaseSlot* slot = _currentSlot.Get(); slot && data) {
        // Plain adding is tried first and mixing only when it is refused, so a portion is counted
        // once.
        if (slot->TryAddFood(data->Id)) {
            CanteenAudio::Effect(data->soundDrop);
            taken = true;
        } else if (slot->TryMixFood(data->Id)) {
            CanteenAudio::Effect(_mixedFoodSound);
            slot->ActiveEffectBling();
            taken = true;
        }
        slot->SetActiveNormalHighlight(false);
        slot->SetActiveMixedHighlight(false);
    }
    if (auto* tray = _trayController.Get()) {
        // Filled compartments are counted, not portions: three portions in one compartment count
        // as 1, and the button needs three compartments in use.
        if (tray->FilledCount() >= FOOD_NUMBER_DONE)
            if (auto* g = _gameplay.Get()) g->ShowButtonDone();
        tray->ScaleDown();
    }
    _currentFood = nullptr;
    _currentFoodOwner.Reset();
    return taken;
}

// Abandons the drag without dropping the portion. The food is forgotten before SetTarget, which
// then just switches off the old highlights.
void FoodController::OnDisable() {
    _isDragging = false;
    _currentFood = nullptr;
    _currentFoodOwner.Reset();
    if (auto* img = _dragFoodImage.Get()) img->gameObject()->SetActive(false);
    SetTarget(nullptr);
}

} // namespace Canteen
} // namespace SLunch
