/*
 * Sells blind bags and turns the order into a haul for the live stream. Slots add bags to and take
 * them from _blindBuys while _curTotalPrice follows along, paying takes the coins, and a timed
 * delivery then draws the items and hands them over. _curScreen is the gate: picking, taking out,
 * paying and closing work just on the Pick page, so the cart cannot change once the order is paid.
 * OnEnable resets all this, and an order that cannot be handed over gets its coins back.
 */
#include "modes/blindbag/BlindShippingPanel.h"

#include "core/SupermarketItemData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "live/LiveAudio.h"
#include "modes/blindbag/ShippingSlot.h"
#include "shell/AudioManager.h"
#include "shell/DataManagerComponent.h"
#include "shell/UIManager.h"
#include "ui/AlphaTweenAnim.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

UIManager* UI() {
    return UIManager::Instance();
}

DataManager* Data() {
    return DataManagerComponent::HasInstance() ? DataManagerComponent::Current() : nullptr;
}

// Zero when there is no data manager, so a bag with a price is then refused as too expensive.
int Coins() {
    auto* d = Data();
    return d ? d->CurrencySavegame().CoinsAmount : 0;
}

void Toast(const char* message) {
    if (auto* ui = UI()) ui->ShowNotify(message);
}

} // namespace

void BlindShippingPanel::Awake() {
    if (auto* b = _payBtn.Get()) b->onClick.Add([this] { OnPressPayBtn(); });
    if (auto* b = _xBtn.Get()) b->onClick.Add([this] { OnPressXBtn(); });
}

void BlindShippingPanel::ShowIntro(UICallback onComplete) {
    // Activated before the fade, so that OnEnable has emptied the cart and set up the slots by the
    // time the panel becomes visible.
    gameObject()->SetActive(true);
    ShowPanel(std::move(onComplete));
}

void BlindShippingPanel::ShowOuttro(UICallback onComplete) {
    engine::Handle<BlindShippingPanel> self(this);
    // The callback runs even if the panel is gone by then, so a caller waiting for the end of the
    // fade is not left hanging.
    auto hide = [self, onComplete] {
        if (auto* me = self.Get()) me->gameObject()->SetActive(false);
        if (onComplete) onComplete();
    };
    // A panel that is not visible has nothing to fade, so it is switched off directly.
    if (auto* fade = _alphaTweenAnim.Get(); fade && gameObject()->ActiveInHierarchy())
        return fade->Revert(hide);
    hide();
}

void BlindShippingPanel::ShowPanel(UICallback onDone) {
    if (auto* fade = _alphaTweenAnim.Get()) return fade->PlayAnim(std::move(onDone));
    if (onDone) onDone();
}

// Every opening starts with an empty cart and the pay button off; nothing is carried over from an
// earlier visit. Slot `i` takes bag kind `i`, and slots with no kind to offer are hidden.
void BlindShippingPanel::OnEnable() {
    if (auto* b = _xBtn.Get()) b->SetInteractable(true);
    if (auto* b = _payBtn.Get()) b->SetInteractable(false);
    _curTotalPrice = 0;
    _blindBuys.clear();
    if (auto* t = _totalTxt.Get()) t->SetText(fmt::format("{0}", 0));
    if (auto* t = _goodsNumTxt.Get()) t->SetText(fmt::format("{0}/{1}", 0, MAX_ITEM));
    for (size_t i = 0; i < _slots.size(); ++i) {
        ShippingSlot* slot = _slots[i].Get();
        if (!slot) continue;
        const BlindBagSO* bag =
            _blindBags && i < _blindBags->BlindBags.size() ? &_blindBags->BlindBags[i] : nullptr;
        // The slot has to refuse a null bag, because the pointer is read further down once Init
        // has returned true.
        if (!slot->Init(bag)) {
            slot->gameObject()->SetActive(false);
            continue;
        }
        slot->gameObject()->SetActive(true);
        engine::Handle<ShippingSlot> s(slot);
        // The handlers get their own copy of the kind and do not point into the catalogue. They
        // are assigned and not added, so opening the panel again does not make one tap count
        // twice.
        BlindBagSO kind = *bag;
        slot->Add = [this, s, kind] { OnPickItem(s.Get(), kind); };
        slot->Remove = [this, s, kind] { OnTakeOut(s.Get(), kind); };
    }
    if (!_bgm.empty() && AudioManager::HasInstance()) AudioManager::Instance()->PlayBMG(_bgm);
    SetCurScreen(ShipScreen::Pick);
}

void BlindShippingPanel::OnDisable() {
    // A delivery cut short (the scene going away) must not hand anything over later.
    if (_delivery) StopRoutine(_delivery);
    _delivery = {};
    // The shipping animation loops and would not end by itself.
    if (auto* g = _shipAnimWait.Get()) g->State().ClearTrack(0);
}

// The old page is hidden before the new one is shown. In the other order, choosing the current
// page again would leave it hidden.
void BlindShippingPanel::SetCurScreen(ShipScreen screen) {
    if (auto it = _screens.find(_curScreen); it != _screens.end())
        if (auto* page = it->second.Get()) page->SetActive(false);
    _curScreen = screen;
    if (auto it = _screens.find(screen); it != _screens.end())
        if (auto* page = it->second.Get()) page->SetActive(true);
}

// The panel's own list wins over the shared one. The result is null if neither exists, and the
// caller does not own it.
const BlindItemListSO* BlindShippingPanel::ItemList() const {
    if (_blindItems) return _blindItems.get();
    const auto& registry = SupermarketItemData::BlindItemList();
    return registry ? &*registry : nullptr;
}

// The number of different items a kind can give: three listed items of a kind allow three bags of
// it. Without a list this is 0, so every pick is refused.
int BlindShippingPanel::KindLimit(BlindType bagType) const {
    const BlindItemListSO* list = ItemList();
    if (!list) return 0;
    return static_cast<int>(std::count_if(list->Items.begin(), list->Items.end(),
                                          [&](auto& i) { return i && i->BlindType == bagType; }));
}

// With _maxAmount at 3 the cart is full at three bags; with 9 it stops at five.
bool BlindShippingPanel::IsFull() const {
    // The counter reads "n/5": a layout asking for a bigger cart still stops at five.
    return PickNum() >= std::min(_maxAmount, MAX_ITEM);
}

int BlindShippingPanel::GetAmountByBlindType(BlindType bagType) const {
    return static_cast<int>(
        std::count_if(_blindBuys.begin(), _blindBuys.end(),
                      [&](const BlindBagSO& b) { return b.BlindType == bagType; }));
}

void BlindShippingPanel::OnPickItem(ShippingSlot* slot, const BlindBagSO& bag) {
    if (_curScreen != ShipScreen::Pick) return;
    // A bag beyond the kind's item count would be paid for and give nothing.
    if (IsFull() || GetAmountByBlindType(bag.BlindType) >= KindLimit(bag.BlindType))
        return Toast("Cart is full");
    // Counts what is already in the cart: with 100 coins and 80 in the cart, a bag for 30 is
    // refused and one for 20 still fits. The coins themselves are not touched until payment.
    if (Coins() < _curTotalPrice + bag.Price) return Toast("Not Enough Money");
    _blindBuys.push_back(bag);
    _curTotalPrice += bag.Price;
    RefreshCart(slot, bag.BlindType);
}

// Bags of a kind are interchangeable, so the first one found goes. Its own stored price is
// subtracted, which keeps the total equal to the sum of the bags left in the cart.
void BlindShippingPanel::OnTakeOut(ShippingSlot* slot, const BlindBagSO& bag) {
    if (_curScreen != ShipScreen::Pick) return;
    auto it = std::find_if(_blindBuys.begin(), _blindBuys.end(),
                           [&](const BlindBagSO& b) { return b.BlindType == bag.BlindType; });
    if (it == _blindBuys.end()) return;
    _curTotalPrice -= it->Price;
    _blindBuys.erase(it);
    RefreshCart(slot, bag.BlindType);
}

// Expects the cart and the total to be changed already, since all texts and the pay button are
// worked out from them. A null slot just skips its own amount.
void BlindShippingPanel::RefreshCart(ShippingSlot* slot, BlindType kind) {
    if (auto* t = _totalTxt.Get()) t->SetText(fmt::format("{0}", _curTotalPrice));
    if (auto* t = _goodsNumTxt.Get()) t->SetText(fmt::format("{0}/{1}", PickNum(), MAX_ITEM));
    if (slot) slot->SetAmount(GetAmountByBlindType(kind));
    // An empty cart never pays: there would be nothing to open on the stream.
    bool canPay = PickNum() >= std::max(_requireAmount, 1) && Coins() >= _curTotalPrice;
    if (auto* b = _payBtn.Get()) b->SetInteractable(canPay);
}

void BlindShippingPanel::OnPressPayBtn() {
    if (_curScreen != ShipScreen::Pick || _blindBuys.empty()) return;
    // Without the live stream in this build the bags would be paid for and never opened.
    if (auto* ui = UI(); !ui || !ui->_blindShippingLivePanel.Get()) return Toast("Comming soon");
    auto* data = Data();
    // The coins are taken here, before the delivery. If that fails the order ends with the cart as
    // it was and the Pick page still open.
    if (!data || !data->TakeCoin(_curTotalPrice)) return;
    Deliver();
}

void BlindShippingPanel::Deliver() {
    if (auto* b = _payBtn.Get()) b->SetInteractable(false);
    // Kept so that OnDisable can stop the routine midway.
    _delivery = StartRoutine(Delivery());
}

// Three seconds of shipping and two of the finished page pass before anything is drawn. Leaving
// the Pick page at the start is what locks the cart, the pay button and the cross.
engine::Routine BlindShippingPanel::Delivery() {
    if (auto* b = _xBtn.Get()) b->SetInteractable(false);
    SetCurScreen(ShipScreen::Wait);
    if (auto* g = _shipAnimWait.Get()) g->State().SetAnimation(0, ANIM_SHIP, true);
    LiveAudio::PlayEffect(_sfxShipperGo);
    co_await engine::WaitSeconds(3);
    LiveAudio::StopEffects();
    SetCurScreen(ShipScreen::Complete);
    LiveAudio::PlayEffect(_sfxDone);
    if (auto* g = _shipAnimWait.Get()) g->State().ClearTrack(0);
    co_await engine::WaitSeconds(2);
    // Cleared before the handover, which may hide the panel. OnDisable would otherwise find the
    // handle and try to stop the routine from within itself.
    _delivery = {};
    BlindItems all;
    if (const BlindItemListSO* list = ItemList())
        all.assign(list->Items.begin(), list->Items.end());
    HandOver(GetRandomBlindItems(all));
}

void BlindShippingPanel::HandOver(BlindItems items) {
    auto* ui = UI();
    if (items.empty() || !ui || !ui->_blindShippingLivePanel.Get()) {
        // Only a broken catalogue (the cart never takes a bag its kind cannot fill) or a live
        // stream gone missing gets here: give the coins back rather than strand the player.
        engine::Log::Error("Blind-bag order drew no items; {0} coins returned", _curTotalPrice);
        // The total still equals what was taken, because the cart has been locked since payment.
        if (auto* d = Data()) d->AddCoin(_curTotalPrice);
        return ShowOuttro(nullptr);
    }
    ProductList haul(items.begin(), items.end());
    engine::Handle<BlindShippingPanel> self(this);
    // May run after the fade, so it owns a copy of the haul. The home screen is sent off and the
    // stream opened before this panel is hidden.
    auto next = [self, haul] {
        if (auto* ui = UI()) {
            if (auto* home = ui->Home()) home->ShowOuttro(nullptr);
            ui->ShowBlindShippingLivePanel(haul);
        }
        if (auto* me = self.Get()) me->gameObject()->SetActive(false);
    };
    // The fade is run directly and not through ShowOuttro, so that the stream opens at its end,
    // before the panel goes.
    if (auto* fade = _alphaTweenAnim.Get()) return fade->Revert(next);
    next();
}

void BlindShippingPanel::OnPressXBtn() {
    if (_curScreen != ShipScreen::Pick) return;
    ShowOuttro(nullptr);
}

// The haul follows the order of the slots, not the order of picking: two bags of the second slot's
// kind come after those of the first even if they were picked earlier. A kind should sit in one
// slot, because its full amount is added per slot.
BlindShippingPanel::BlindItems
BlindShippingPanel::GetRandomBlindItems(const BlindItems& items) const {
    std::vector<std::pair<BlindType, int>> order;
    for (auto& s : _slots) {
        ShippingSlot* slot = s.Get();
        if (!slot || !slot->BlindBag()) continue;
        BlindType kind = slot->BlindBag()->BlindType;
        order.emplace_back(kind, GetAmountByBlindType(kind));
    }
    return Draw(items, order);
}

// Draws without putting back, so one kind gives no list entry twice. From a group of four, an
// amount of 2 takes two entries, 6 takes all four and -1 takes none. Null items are left out.
BlindShippingPanel::BlindItems
BlindShippingPanel::Draw(const BlindItems& items,
                         const std::vector<std::pair<BlindType, int>>& order) {
    BlindItems out;
    for (auto [kind, amount] : order) {
        std::vector<std::pair<float, std::shared_ptr<const BlindShipItemSO>>> group;
        for (auto& item : items)
            if (item && item->BlindType == kind) group.emplace_back(0.0f, item);
        // The random keys are fixed before sorting. Drawing them inside the comparison would give
        // contradictory answers for the same pair, which a sort cannot work with.
        for (auto& g : group)
            g.first = engine::Random::Value();
        std::stable_sort(group.begin(), group.end(),
                         [](auto& a, auto& b) { return a.first < b.first; });
        int take = std::min(std::max(amount, 0), static_cast<int>(group.size()));
        for (int i = 0; i < take; ++i)
            out.push_back(group[static_cast<size_t>(i)].second);
    }
    return out;
}
