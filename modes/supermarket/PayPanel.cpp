/*
 * Takes the player from a full basket to payment. ShowPanel hands the products to the machine,
 * which does the scanning; a press on Done reaches OnDone, which either charges the total and
 * schedules GoLive or, when the coins fall short, schedules GoHome. Both ways share the single
 * delayed call _toNext, and _pressed lets one press through per opening.
 */
#include "modes/supermarket/PayPanel.h"

#include "core/DataManager.h"
#include "core/SupermarketItemSO.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "modes/supermarket/PayMachineCtrl.h"
#include "shell/UIManager.h"
#include "ui/AlphaTweenAnim.h"
#include "ui/CoinBarCtrl.h"

void PayPanel::Awake() {
    engine::Handle<PayPanel> self(this);
    if (auto* b = _doneBtn.Get())
        b->onClick.Add([self] {
            if (auto* me = self.Get()) me->OnDone();
        });
}

void PayPanel::OnEnable() {
    if (auto* b = _doneBtn.Get()) b->gameObject()->SetActive(false);
    _paid = false;
    _pressed = false;
}

void PayPanel::OnDisable() {
    // Stops the pending call, so a panel hidden during the pause doesn't go live or home
    // afterwards.
    _toNext.Kill();
}

void PayPanel::ShowPanel(const ProductList& items) {
    _items = items;
    if (auto* m = _payMachineCtrl.Get()) m->SetItems(items);
}

void PayPanel::ShowIntro(UICallback onCompleted) {
    gameObject()->SetActive(true);
    if (auto* a = _alphaTweenAnim.Get()) return a->PlayAnim(std::move(onCompleted));
    if (onCompleted) onCompleted();
}

void PayPanel::ShowOuttro(UICallback onCompleted) {
    engine::Handle<PayPanel> self(this);
    auto hide = [self, onCompleted] {
        // The callback runs while the panel is still active; the handle is checked after it
        // because the callback may have destroyed the panel.
        if (onCompleted) onCompleted();
        if (auto* me = self.Get()) me->gameObject()->SetActive(false);
    };
    if (auto* a = _alphaTweenAnim.Get()) return a->Revert(hide);
    hide();
}

int PayPanel::Total() const {
    int total = 0;
    for (const auto& item : _items)
        if (item) total += item->Price;
    return total;
}

void PayPanel::OnDone() {
    auto* machine = _payMachineCtrl.Get();
    // Without a machine there is nothing to scan, so only the repeated press is refused.
    if (_pressed || (machine && !machine->IsScanAll())) return;
    _pressed = true;
    if (machine) machine->SetCurScreen(PayScreen::Thank);
    if (auto* b = _doneBtn.Get()) b->gameObject()->SetActive(false);
    const int total = Total();
    engine::Handle<PayPanel> self(this);
    // The floor kept the basket within the coins, but they may have changed since: charge only
    // what the player still has.
    if (!ShopServices::CanTakeCoin(total)) {
        ShopServices::Notify("Not enough coin");
        _toNext = engine::DelayedCall(
            _timeToNext,
            [self] {
                if (auto* me = self.Get()) me->GoHome();
            },
            true);
        _toNext.SetLink(gameObject());
        return;
    }
    ShopServices::PlayEffect(_scanComplete);
    // Exactly one of the two takes the coins: the coin bar when there is one, otherwise the player
    // data directly. Calling both would charge the bill twice.
    if (auto* bar = _coinBarCtrl.Get())
        bar->TakeCoin(total, 1);
    else if (DataManager* d = ShopServices::Data())
        d->TakeCoin(total);
    _paid = true;
    _toNext = engine::DelayedCall(
        _timeToNext,
        [self] {
            if (auto* me = self.Get()) me->GoLive();
        },
        true);
    _toNext.SetLink(gameObject());
}

void PayPanel::GoLive() {
    // The live screen opens first, with the checkout still up, and only then does the checkout
    // begin to hide.
    if (UIManager::HasInstance()) UIManager::Instance()->ShowSupermarketLivePanel(_items);
    ShowOuttro(nullptr);
}

void PayPanel::GoHome() {
    engine::Handle<PayPanel> self(this);
    auto leave = [self] {
        if (auto* me = self.Get()) me->gameObject()->SetActive(false);
    };
    if (UIManager::HasInstance())
        UIManager::Instance()->BackHome(leave, nullptr);
    else
        leave();
}
