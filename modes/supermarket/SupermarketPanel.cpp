/*
 * Turns the pick and take-out messages of the Observer into basket changes, a running price and
 * the state of the Done button. OnEnable subscribes and starts a fresh visit; OnDisable
 * unsubscribes. An accepted pick raises the total, a take-out rebuilds it from the basket, and
 * RefreshTexts and RefreshDone then show the result. The first OnDone or OnClose sets _leaving,
 * which blocks picks, take-outs and a second exit until the next OnEnable.
 */
#include "modes/supermarket/SupermarketPanel.h"

#include "core/SupermarketItemData.h"
#include "core/SupermarketItemSO.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "modes/supermarket/BasketCtrl.h"
#include "modes/supermarket/SlotShelfCtrl.h"
#include "shell/Observer.h"
#include "shell/UIManager.h"
#include "ui/AlphaTweenAnim.h"

#include <fmt/format.h>

namespace {
void SetPressable(const engine::Handle<engine::Button>& b, bool on) {
    if (auto* button = b.Get()) button->SetInteractable(on);
}
} // namespace

void SupermarketPanel::Awake() {
    SupermarketItemData::ClearData();
    // The listeners keep a handle and look the panel up on each click, so a click that finds no
    // panel does nothing.
    engine::Handle<SupermarketPanel> self(this);
    if (auto* b = _doneBtn.Get())
        b->onClick.Add([self] {
            if (auto* me = self.Get()) me->OnDone();
        });
    if (auto* b = _xBtn.Get())
        b->onClick.Add([self] {
            if (auto* me = self.Get()) me->OnClose();
        });
}

void SupermarketPanel::OnEnable() {
    if (Observer::HasInstance()) {
        Observer::Instance()->AddObserver(ObserverTopics::OnPickItem,
                                          {this, &SupermarketPanel::OnPickItem});
        Observer::Instance()->AddObserver(ObserverTopics::OnTakeOut,
                                          {this, &SupermarketPanel::OnTakeOut});
    }
    // The floor's own track whenever it opens (the hub plays its music when it comes back).
    ShopServices::PlayMusic();
    _leaving = false;
    _curTotalPrice = 0;
    RefreshTexts();
    if (auto* t = _totalTxt.Get()) t->SetText("0");
    SetPressable(_doneBtn, false);
    SetPressable(_xBtn, true);
    if (auto* s = _scrollRect.Get()) {
        // Stopped first, so that a leftover glide cannot carry the shelves away from the start
        // again.
        s->StopMovement();
        s->SetHorizontalNormalizedPosition(0);
    }
}

void SupermarketPanel::OnDisable() {
    if (Observer::HasInstance()) {
        Observer::Instance()->RemoveObserver(ObserverTopics::OnPickItem,
                                             {this, &SupermarketPanel::OnPickItem});
        Observer::Instance()->RemoveObserver(ObserverTopics::OnTakeOut,
                                             {this, &SupermarketPanel::OnTakeOut});
    }
}

void SupermarketPanel::ShowIntro(UICallback onCompleted) {
    gameObject()->SetActive(true);
    if (auto* a = _alphaTweenAnim.Get()) return a->PlayAnim(std::move(onCompleted));
    if (onCompleted) onCompleted();
}

void SupermarketPanel::ShowOuttro(UICallback onCompleted) {
    engine::Handle<SupermarketPanel> self(this);
    // The callback runs while the panel is still active. The panel is looked up only afterwards,
    // as the callback may have destroyed it.
    auto hide = [self, onCompleted] {
        if (onCompleted) onCompleted();
        if (auto* me = self.Get()) me->gameObject()->SetActive(false);
    };
    if (auto* a = _alphaTweenAnim.Get()) return a->Revert(hide);
    hide();
}

void SupermarketPanel::RefreshTexts() {
    BasketCtrl* basket = Basket();
    int count = basket ? basket->PickNum() : 0;
    if (auto* t = _goodsNumTxt.Get()) t->SetText(fmt::format("{0}/{1}", count, MAX_BASKET));
    if (auto* t = _totalTxt.Get()) t->SetText(fmt::format("{0}", _curTotalPrice));
}

// Called on a landing and on a take-out but not on the tap itself, so a product in the air does
// not switch Done on by being picked.
void SupermarketPanel::RefreshDone() {
    BasketCtrl* basket = Basket();
    SetPressable(_doneBtn, !_leaving && basket && basket->PickNum() >= _requireAmount);
}

void SupermarketPanel::OnPickItem(const std::any& data) {
    auto* place = Observer::DataAs<SlotShelfCtrl*>(data, nullptr);
    BasketCtrl* basket = Basket();
    // A place without a product has nothing to sell.
    if (!place || !place->Item() || !basket || _leaving) return;
    // Room is checked before coins, so a full basket gives this notice even to a player who could
    // not pay.
    if (basket->PickNum() >= MAX_BASKET) return ShopServices::Notify("Basket is full");
    const int price = place->Item()->Price;
    // The whole basket must stay affordable: with 100 coins and 80 in the basket, a product at 30
    // asks for 110 and is refused.
    if (!ShopServices::CanTakeCoin(_curTotalPrice + price))
        return ShopServices::Notify("Not enough coin");
    engine::Handle<SupermarketPanel> self(this);
    bool put = basket->PutInItem(place, [self] {
        if (auto* me = self.Get()) {
            me->RefreshTexts();
            me->RefreshDone();
        }
    });
    // Counted at once rather than on landing, so the next tap is checked against products still in
    // the air.
    if (put) _curTotalPrice += price;
}

void SupermarketPanel::OnTakeOut(const std::any&) {
    BasketCtrl* basket = Basket();
    if (!basket || _leaving) return;
    if (basket->PickNum() == 0) ShopServices::Notify("Basket is empty");
    basket->TakeOutItem();
    // Summed afresh because TakeOutItem may refuse; the total then comes out unchanged.
    _curTotalPrice = 0;
    for (const auto& item : basket->Items())
        _curTotalPrice += item->Price;
    RefreshTexts();
    RefreshDone();
}

void SupermarketPanel::OnDone() {
    BasketCtrl* basket = Basket();
    if (_leaving || !basket || basket->PickNum() < _requireAmount) return;
    _leaving = true;
    SetPressable(_doneBtn, false);
    SetPressable(_xBtn, false);
    // Copied before the outro, because hiding the floor may come at once and the checkout's list
    // must not depend on the basket.
    ProductList items = basket->Items();
    ShowOuttro(nullptr);
    if (UIManager::HasInstance()) UIManager::Instance()->ShowPayPanel(items);
}

void SupermarketPanel::OnClose() {
    if (_leaving) return;
    _leaving = true;
    SetPressable(_doneBtn, false);
    SetPressable(_xBtn, false);
    if (UIManager::HasInstance()) UIManager::Instance()->ShowHomePanel();
    ShowOuttro(nullptr);
}
