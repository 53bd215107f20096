/*
 * Moves products from shelf slots into the basket's places and takes the last one out again.
 * PutInItem() fills the first free place and locks taking out until the product has landed, when
 * the landing callback works the lock out afresh. A tap only posts OnTakeOut; the removal itself
 * is TakeOutItem(), which the receiver has to call. The basket is emptied both when it is enabled
 * and when it is disabled.
 */
#include "modes/supermarket/BasketCtrl.h"

#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "modes/supermarket/ShopServices.h"
#include "modes/supermarket/SlotBasket.h"
#include "modes/supermarket/SlotShelfCtrl.h"
#include "shell/Observer.h"
#include "ui/SpringCtrl.h"

void BasketCtrl::Awake() {
    std::vector<SpringCtrl*> springs;
    gameObject()->GetComponentsInChildren<SpringCtrl>(springs, true);
    for (auto* s : springs)
        _springCtrl.emplace_back(s);
    engine::Handle<BasketCtrl> self(this);
    if (auto* b = _button.Get())
        b->onClick.Add([self] {
            if (auto* me = self.Get()) me->OnTap();
        });
}

void BasketCtrl::OnEnable() {
    ClearBasket();
}

void BasketCtrl::OnDisable() {
    ClearBasket();
}

ProductList BasketCtrl::Items() const {
    ProductList items;
    for (auto& s : _basketSlots)
        if (auto* slot = s.Get(); slot && slot->IsOccupied()) items.push_back(slot->Item);
    return items;
}

int BasketCtrl::PickNum() const {
    int n = 0;
    for (auto& s : _basketSlots)
        if (auto* slot = s.Get(); slot && slot->IsOccupied()) ++n;
    return n;
}

bool BasketCtrl::IsFull() const {
    return PickNum() == static_cast<int>(_basketSlots.size());
}

int BasketCtrl::InFlight() const {
    int n = 0;
    for (auto& s : _basketSlots)
        if (auto* slot = s.Get(); slot && slot->IsFlyingIn()) ++n;
    return n;
}

void BasketCtrl::UpdateCanTakeOut() {
    // With two products in the air, the first landing still leaves one flying, so the basket stays
    // locked until the second is down.
    _canTakeOut = PickNum() > 0 && InFlight() == 0;
}

bool BasketCtrl::PutInItem(SlotShelfCtrl* fromSlot, UICallback onPutDone) {
    if (!fromSlot || !fromSlot->Item()) return false;
    SlotBasket* free = nullptr;
    for (auto& s : _basketSlots)
        if (auto* slot = s.Get(); slot && !slot->IsOccupied()) {
            free = slot;
            break;
        }
    if (!free) return false;
    _canTakeOut = false;
    // The shelf's front picture is hidden and handed to the basket place along with the product.
    engine::UIImage* front = fromSlot->GetFirstView();
    if (front) front->gameObject()->SetActive(false);
    engine::Handle<BasketCtrl> self(this);
    free->SetItem(fromSlot->Item(), front, [self, onPutDone] {
        auto* me = self.Get();
        if (!me) return;
        // The caller hears of the landing before the lock is worked out, so anything it puts in or
        // clears here is already counted.
        if (onPutDone) onPutDone();
        me->UpdateCanTakeOut();
        me->PlaySprings();
    });
    return true;
}

bool BasketCtrl::TakeOutItem() {
    if (!_canTakeOut || InFlight() > 0) return false;
    int count = PickNum();
    if (count <= 0 || count > static_cast<int>(_basketSlots.size())) return false;
    // Places fill from the front and empty from the back, so three products mean the last is at
    // index 2. A gap in the middle would break this.
    SlotBasket* last = _basketSlots[static_cast<size_t>(count - 1)].Get();
    if (!last || !last->IsOccupied()) return false;
    last->TakeOut(nullptr);
    UpdateCanTakeOut();
    return true;
}

void BasketCtrl::ClearBasket() {
    for (auto& s : _basketSlots)
        if (auto* slot = s.Get()) slot->ClearSlot();
    _canTakeOut = false;
}

void BasketCtrl::PlaySprings() {
    for (auto& s : _springCtrl)
        if (auto* spring = s.Get()) spring->PlaySpring();
}

void BasketCtrl::OnTap() {
    ShopServices::PlayClick();
    PlaySprings();
    ShopServices::Post(ObserverTopics::OnTakeOut, this);
}
