/*
 * Turns a click on a drink into a flight of its picture from the row to the basket, then lets the
 * player go on. DrinkSlot sends the click through the Observer to CanteenWaterChoose, whose Pick
 * checks the lock, empties the basket and asks WaterBasketCtrl to put the drink in. A basket place
 * counts as occupied when the flight starts, but _canTakeOut returns only on landing, and together
 * they decide whether a further pick is accepted. TrayViewCtrl draws the tray beside this and must
 * be enabled before it receives contents.
 */
#include "modes/canteen/CanteenWaterChoose.h"

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIImage.h"
#include "modes/canteen/CanteenAudio.h"
#include "modes/canteen/CanteenPanel.h"
#include "modes/canteen/TrayController.h"
#include "shell/Observer.h"
#include "shell/UIManager.h"

namespace SLunch::Water {

using engine::Handle;
using engine::RectOf;

// ---- drink buttons -----------------------------------------------------------------------------

void DrinkSlot::Awake() {
    // Init takes its parameter by value, so the slot's own record survives being moved back into
    // _itemSO.
    Init(_itemSO);
    if (auto* b = gameObject()->GetComponent<engine::Button>()) {
        Handle<DrinkSlot> self(this);
        b->onClick.Add([self] {
            auto* me = self.Get();
            if (!me) return;
            CanteenAudio::Effect("click");
            // The payload is a plain DrinkSlot pointer. OnPickItem reads it back as that same
            // type, so both ends have to change together.
            if (Observer::HasInstance())
                Observer::Instance()->NotifyWithData(ObserverTopics::OnPickItem, std::any(me));
        });
    }
}

// A missing record or manager counts as locked, so a slot that is not fully wired cannot be
// picked.
bool DrinkSlot::IsLocked() const {
    auto* m = _manager.Get();
    return !_itemSO || !m || !m->IsBowlUnlock(_itemSO->ID);
}

void DrinkSlot::OnEnable() {
    // The mark is refreshed on each enable, so a drink unlocked in the meantime loses it the next
    // time the row appears.
    if (auto* l = _lock.Get()) l->SetActive(IsLocked());
}

// A null record makes the slot unpickable but leaves the earlier record and pictures in place.
bool DrinkSlot::Init(Tray::FoodItemPtr itemSO) {
    if (!itemSO) {
        _canPick = false;
        return false;
    }
    _itemSO = std::move(itemSO);
    for (auto& h : _viewItems)
        if (auto* img = h.Get()) {
            img->SetSprite(_itemSO->GetIconDrink());
            img->SetNativeSize();
        }
    _canPick = true;
    return true;
}

engine::UIImage* DrinkSlot::GetFirstView() const {
    return _viewItems.empty() ? nullptr : _viewItems.back().Get();
}

// ---- basket ------------------------------------------------------------------------------------

void WaterSlotBasket::SetItem(Tray::FoodItemPtr item, engine::UIImage* from, UICallback onDone) {
    // Set before the flight begins, so IsOccupied is true at once and GetSlot cannot hand out this
    // place twice.
    Item = std::move(item);
    Tray::FoodSlot* slot = _foodSlot.Get();
    engine::UIImage* img = slot ? slot->_foodImage.Get() : nullptr;
    if (!img || !Item) {
        // With nothing to fly the callback runs immediately, inside this call; PutInItem relies on
        // it to show the row picture again.
        if (onDone) onDone();
        return;
    }
    auto* rt = img->Rect();
    // The rest position is taken once, before the first flight moves the image. Reading it later
    // could catch the image halfway.
    if (!_hasRest) {
        _restPos = rt->AnchoredPosition();
        _hasRest = true;
    }
    engine::TweenManager::Kill(rt);
    engine::TweenManager::Kill(img);
    img->SetColor(engine::Color::White());
    slot->SetFoodSprite(Item->GetIconDrink());
    slot->SetActiveVisual(true);
    // The image goes to its rest place first so that its world position there can be read as the
    // target; only then does it jump to the row picture, where the flight starts.
    rt->SetAnchoredPosition(_restPos);
    rt->SetLocalScale(1.0f);
    engine::Vec2 target = rt->WorldPosition();
    if (from) rt->SetWorldPosition(from->Rect()->WorldPosition());
    Handle<WaterSlotBasket> self(this);
    engine::DOMove(rt, target, _timeMove).SetEase(_moveEase).OnComplete([self, onDone] {
        if (onDone) onDone();
        auto* me = self.Get();
        if (me && me->_foodSlot.Get()) me->_foodSlot->SetPosition(me->_restPos);
    });
}

void WaterSlotBasket::ClearSlot() {
    Item = nullptr;
    if (auto* slot = _foodSlot.Get()) slot->SetActiveVisual(false);
}

// The picture stays visible here, unlike in ClearSlot, because Pick refills the place straight
// afterwards.
void WaterSlotBasket::TakeOut(UICallback onDone) {
    Item = nullptr;
    if (onDone) onDone();
}

void WaterBasketCtrl::Awake() {
    if (auto* b = _button.Get()) b->onClick.Add([] { CanteenAudio::Effect("click"); });
}

void WaterBasketCtrl::OnEnable() {
    // Each showing of the basket starts empty, with nothing to take out.
    _canTakeOut = false;
    ClearBasket();
}

std::vector<Tray::FoodItemPtr> WaterBasketCtrl::Items() const {
    std::vector<Tray::FoodItemPtr> out;
    for (const auto& h : _basketSlots)
        if (auto* s = h.Get(); s && s->IsOccupied()) out.push_back(s->Item);
    return out;
}

int32_t WaterBasketCtrl::PickNum() const {
    return static_cast<int32_t>(Items().size());
}

bool WaterBasketCtrl::IsFull() const {
    return PickNum() >= static_cast<int32_t>(_basketSlots.size());
}

WaterSlotBasket* WaterBasketCtrl::GetSlot() const {
    for (const auto& h : _basketSlots)
        if (auto* s = h.Get(); s && !s->IsOccupied()) return s;
    return nullptr;
}

// GetSlot fills the first free place and TakeOutItem empties the last filled one, so occupied
// places form a run from the front. With one drink inside, the last is element 0.
WaterSlotBasket* WaterBasketCtrl::GetLastPutIn() const {
    int32_t n = PickNum();
    if (n <= 0 || n > static_cast<int32_t>(_basketSlots.size())) return nullptr;
    return _basketSlots[static_cast<size_t>(n - 1)].Get();
}

bool WaterBasketCtrl::TakeOutItem() {
    WaterSlotBasket* last = GetLastPutIn();
    if (!_canTakeOut || !last) return false;
    last->TakeOut(nullptr);
    _canTakeOut = PickNum() > 0;
    return true;
}

bool WaterBasketCtrl::PutInItem(DrinkSlot* fromSlot, UICallback onPutDone) {
    WaterSlotBasket* place = GetSlot();
    if (!place || !fromSlot) return false;
    // Taking out is barred until the picture lands. The row picture is hidden meanwhile, so the
    // drink seems to leave the row.
    _canTakeOut = false;
    engine::UIImage* view = fromSlot->GetFirstView();
    if (view) view->gameObject()->SetActive(false);
    Handle<WaterBasketCtrl> self(this);
    Handle<engine::UIImage> viewH(view);
    // The caller's callback runs before _canTakeOut is updated, so it has to judge by PickNum.
    place->SetItem(fromSlot->Item(), view, [self, viewH, onPutDone] {
        if (auto* v = viewH.Get()) v->gameObject()->SetActive(true);
        if (onPutDone) onPutDone();
        if (auto* me = self.Get()) me->_canTakeOut = me->PickNum() > 0;
    });
    return true;
}

void WaterBasketCtrl::ClearBasket() {
    for (auto& h : _basketSlots)
        if (auto* s = h.Get()) s->ClearSlot();
}

// ---- tray picture ------------------------------------------------------------------------------

void TrayViewCtrl::OnEnable() {
    // The map is rebuilt from the list with the element index as compartment number, and all
    // pictures start hidden.
    dictFoods.clear();
    for (size_t i = 0; i < _imageFoods.size(); ++i)
        if (auto* s = _imageFoods[i].Get()) {
            s->SetActiveVisual(false);
            dictFoods[static_cast<int32_t>(i)] = s;
        }
}

void TrayViewCtrl::SetViewTray(const CanteenManager::TrayContent& dicts) {
    for (auto& [index, h] : dictFoods) {
        Tray::FoodSlot* slot = h.Get();
        if (!slot) continue;
        auto it = dicts.find(index);
        // A compartment that is absent from the contents, or has no food record, is hidden so that
        // no earlier tray shows through.
        if (it == dicts.end() || !it->second.data) {
            slot->SetActiveVisual(false);
            continue;
        }
        slot->ShowPortion(it->second.data.get(), it->second.phase, Tray::IsSmallSlotId(index));
    }
}

// ---- screen ------------------------------------------------------------------------------------

void CanteenWaterChoose::Awake() {
    Handle<CanteenWaterChoose> self(this);
    if (auto* b = _doneBtn.Get()) {
        b->onClick.Add([self] {
            if (auto* me = self.Get()) me->OnPressDoneBtn();
        });
        b->gameObject()->SetActive(false);
    }
    if (auto* b = _xBtn.Get())
        b->onClick.Add([self] {
            if (auto* me = self.Get()) me->OnPressXBtn();
        });
}

void CanteenWaterChoose::OnEnable() {
    if (Observer::HasInstance())
        Observer::Instance()->AddObserver(ObserverTopics::OnPickItem,
                                          {this, &CanteenWaterChoose::OnPickItem});
    // Hidden again on each showing, since the basket also starts empty.
    if (auto* b = _doneBtn.Get()) b->gameObject()->SetActive(false);
    if (auto* s = _scrollRect.Get()) s->SetHorizontalNormalizedPosition(0.2f);
}

void CanteenWaterChoose::OnDisable() {
    if (Observer::HasInstance())
        Observer::Instance()->RemoveObserver(ObserverTopics::OnPickItem,
                                             {this, &CanteenWaterChoose::OnPickItem});
}

void CanteenWaterChoose::ShowCanteenWaterChoose(const CanteenManager::TrayContent& dicts) {
    // Activation comes first because TrayViewCtrl fills its map in OnEnable; with an empty map
    // SetViewTray would draw nothing.
    gameObject()->SetActive(true);
    if (auto* t = _trayViewCtrl.Get()) t->SetViewTray(dicts);
}

void CanteenWaterChoose::OnPickItem(const std::any& data) {
    Pick(Observer::DataAs<DrinkSlot*>(data, nullptr));
}

void CanteenWaterChoose::Pick(DrinkSlot* slot) {
    WaterBasketCtrl* basket = _basketCtrl.Get();
    if (!slot || !basket || !slot->CanPick()) return;
    // A locked drink gives a notice and leaves the current choice in the basket.
    if (slot->IsLocked()) return CanteenAudio::Notify("Play more to unlock");
    // During a flight this take-out is refused, and a one-place basket then has no free place, so
    // PutInItem returns false and the new click has no effect. After landing, the old drink is
    // replaced.
    if (basket->PickNum() > 0) basket->TakeOutItem();
    Handle<CanteenWaterChoose> self(this);
    basket->PutInItem(slot, [self] {
        auto* me = self.Get();
        if (!me || !me->_doneBtn.Get() || !me->_basketCtrl.Get()) return;
        me->_doneBtn->gameObject()->SetActive(me->_basketCtrl->PickNum() > 0);
    });
}

void CanteenWaterChoose::OnPressDoneBtn() {
    if (auto* m = _manager.Get()) m->ShowCanteenLivePanel();
    if (auto* p = _canteenPanel.Get()) p->FadeOutAndHide();
}

void CanteenWaterChoose::OnPressXBtn() {
    if (UIManager::HasInstance()) UIManager::Instance()->ShowHomePanel();
    if (auto* p = _canteenPanel.Get()) p->FadeOutAndHide();
}

} // namespace SLunch::Water
