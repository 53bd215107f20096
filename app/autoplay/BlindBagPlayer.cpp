// Autoplay's policies for the blind bags: the shop (a cart of a few bags of the kinds it can
// afford, then Pay; the delivery pages wait) and the stream (bags out of the box one by one and
// torn open, or all laid out at once; the boxes on the table tapped open; each item fed to the
// streamer), and the monkey's checks of the cart and the haul behind them.
#include "app/autoplay/Player.h"
#include "core/DataCache.h"
#include "core/DataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "live/CharacterCtrl.h"
#include "meta/HomePanel.h"
#include "modes/blindbag/BlindBag.h"
#include "modes/blindbag/BlindBagItemCtrl.h"
#include "modes/blindbag/BlindItemMukbang.h"
#include "modes/blindbag/BlindShippingLivePanel.h"
#include "modes/blindbag/BlindShippingPanel.h"
#include "modes/blindbag/ShippingSlot.h"
#include "shell/DataManagerComponent.h"
#include "shell/UIManager.h"

#include <fmt/format.h>

#include <numeric>

namespace app::autoplay {
using engine::GameObject;

namespace {
BlindShippingPanel* Shop() {
    return UIManager::As<BlindShippingPanel>(UIManager::Instance()->_blindShippingPanel);
}

bool TapButton(Player& p, const engine::Handle<engine::Button>& b) {
    return b && Tappable(b->gameObject()) && p.D().TapObject(b->gameObject());
}

BlindShippingLivePanel* Live() {
    return UIManager::As<BlindShippingLivePanel>(UIManager::Instance()->_blindShippingLivePanel);
}

// The point of the held item that goes to her mouth: a drink's rim, else the tool's pivot.
std::optional<engine::Vec2> MeasuredPoint(ItemMukbang& item) {
    engine::UIImage* tool = item.Tool();
    if (!tool || !tool->gameObject()->ActiveInHierarchy()) return std::nullopt;
    if (!item.IsDrink()) return tool->Rect()->WorldPosition();
    engine::Vec2 c[4];
    tool->Rect()->GetWorldCorners(c);
    return (c[1] + c[2]) * 0.5f;
}

// Pulls the strip from where it rests to past the tear length.
std::string TearBag(Player& p, BlindBag* bag) {
    Driver& d = p.D();
    auto* rt = engine::RectOf(bag->gameObject());
    auto* strip = bag->_inputDetector.Get();
    if (!rt || !strip || !Reachable(strip->gameObject())) return p.Wait();
    engine::Vec2 from = strip->WorldPosition();
    engine::Vec2 to = rt->LocalToWorld(bag->dragOrigin - engine::Vec2{0, bag->dragThreshold + 60});
    d.Note("tear " + bag->gameObject()->Path());
    d.Press(from);
    // Now and then a pull let go half-way, as players do; the next one carries on.
    d.MoveTo(p.Chance(0.2) ? (from + to) * 0.5f : to, 0.5f);
    d.Release();
    return "tear a bag";
}

std::string Feed(Player& p, BlindShippingLivePanel* live, BlindItemMukbang* item) {
    Driver& d = p.D();
    CharacterCtrl* streamer = live->_character.Get();
    engine::Vec2 from;
    if (!streamer || !CenterOf(item->gameObject(), from)) return p.Wait();
    d.Note("feed " + item->gameObject()->Path());
    d.Press(from);
    // A product is held whole between bites: keep it at her lips until it is gone.
    engine::Handle<ItemMukbang> held(item);
    engine::Handle<CharacterCtrl> her(streamer);
    p.Steer(
        [held]() -> std::optional<engine::Vec2> {
            if (!held || held->IsDone()) return std::nullopt;
            return MeasuredPoint(*held.Get());
        },
        [her] { return her ? her->MouthPosition() : engine::Vec2{}; }, 40, 45);
    d.Hold(0.2f);
    d.Release();
    return "feed";
}
} // namespace

GameObject* BlindBagHubButton() {
    auto* home = UIManager::As<HomePanel>(UIManager::Instance()->_homePanel);
    auto* btn = home ? home->_blindShipBtn.Get() : nullptr;
    return btn ? btn->gameObject() : nullptr;
}

std::string PlayBlindShipping(Player& p, GameObject*) {
    BlindShippingPanel* shop = Shop();
    if (!shop || shop->CurScreen() != ShipScreen::Pick) return p.Wait();
    // Without the stream in this build the bags cannot be opened: look around and leave.
    const bool canOpen = UIManager::Instance()->_blindShippingLivePanel.Get() != nullptr;
    const int want = canOpen ? 3 : 2;
    if (shop->PickNum() < want && !p.Chance(0.1)) {
        auto& slot = shop->_slots[p.Pick(shop->_slots.size())];
        if (slot) {
            auto& b = slot->Amount() == 0 ? slot->_buttonCart : slot->_buttonAdd;
            if (TapButton(p, b))
                return fmt::format("add a bag of kind {0}",
                                   slot->BlindBag() ? static_cast<int>(slot->BlindBag()->BlindType)
                                                    : -1);
        }
    }
    if (canOpen && shop->_payBtn && Tappable(shop->_payBtn->gameObject())) {
        // Announced first: a kill may land after the coins are taken and before any come back.
        if (p.onSpend) p.onSpend(shop->CurTotalPrice());
        if (p.D().TapObject(shop->_payBtn->gameObject())) return "pay";
    }
    if (TapButton(p, shop->_xBtn)) return "close the shop";
    return p.Wait();
}

std::string PlayBlindBagLive(Player& p, GameObject*) {
    BlindShippingLivePanel* live = Live();
    if (!live || live->IsResultsPending()) return p.Wait();
    if (GameObject* overlay = live->_blindBagPanel.Get(); overlay && overlay->ActiveInHierarchy()) {
        BlindBag* bag = live->_blindBag.Get();
        if (bag && !bag->IsOpen) return TearBag(p, bag);
        if (TapButton(p, live->_closeBagBtn_1)) return "close the bag";
        return p.Wait();
    }
    const int count = static_cast<int>(live->Items().size());
    if (live->OpenedItemCount() < count) {
        if (p.Chance(0.3) && TapButton(p, live->_openAllButton)) return "open every bag";
        if (TapButton(p, live->_boxButton)) return "take a bag out of the box";
        return p.Wait();
    }
    for (auto& h : live->_itemMukbangs) {
        auto* item = dynamic_cast<BlindItemMukbang*>(h.Get());
        if (!item || !item->gameObject()->ActiveInHierarchy() || item->IsDone()) continue;
        if (!item->IsBoxOpen()) {
            if (item->_blindBox && item->_blindBox->WaitOpen()) return p.Wait();
            return p.D().TapObject(item->gameObject()) ? "tap a box" : p.Wait();
        }
        if (item->CanPick()) return Feed(p, live, item);
    }
    return p.Wait();
}

// The stream holds the haul the shop drew: the run cache's list, at most five items, each a
// blind-bag item, in the mode of a product stream.
std::optional<std::string> CheckBlindBagLiveRun() {
    BlindShippingLivePanel* live = Live();
    if (!live || !live->gameObject()->ActiveInHierarchy()) return std::nullopt;
    if (DataCache::LiveStreamMode != LiveStreamMode::Mukbang)
        return fmt::format("blind-bag stream in mode {0}",
                           static_cast<int>(DataCache::LiveStreamMode));
    if (live->Items() != DataCache::SupermarketItems)
        return "the stream's items are not the run's haul";
    if (live->Items().empty() || live->Items().size() > BlindShippingPanel::MAX_ITEM)
        return fmt::format("a haul of {0} items", live->Items().size());
    for (auto& item : live->Items())
        if (!dynamic_cast<const BlindShipItemSO*>(item.get()))
            return "a haul item that is not a blind-bag item";
    return std::nullopt;
}

// The cart is what its counters say: bags, total and "n/5" agree, never more than five, never
// more of a kind than the kind has items.
std::optional<std::string> CheckBlindShippingRun() {
    BlindShippingPanel* shop = Shop();
    if (!shop || !shop->gameObject()->ActiveInHierarchy()) return std::nullopt;
    const auto& cart = shop->Cart();
    int total = std::accumulate(cart.begin(), cart.end(), 0,
                                [](int s, const BlindBagSO& b) { return s + b.Price; });
    if (total != shop->CurTotalPrice())
        return fmt::format("cart total {0} but its bags cost {1}", shop->CurTotalPrice(), total);
    if (shop->PickNum() > BlindShippingPanel::MAX_ITEM)
        return fmt::format("{0} bags in a cart of {1}", shop->PickNum(),
                           BlindShippingPanel::MAX_ITEM);
    for (BlindType k : {BlindType::Drink, BlindType::MainDishes, BlindType::SideDishes})
        if (shop->GetAmountByBlindType(k) > shop->KindLimit(k))
            return fmt::format("{0} bags of kind {1}, which has {2} items",
                               shop->GetAmountByBlindType(k), static_cast<int>(k),
                               shop->KindLimit(k));
    if (auto* t = shop->_goodsNumTxt.Get();
        t && t->GetText() != fmt::format("{0}/{1}", shop->PickNum(), BlindShippingPanel::MAX_ITEM))
        return "the counter reads " + t->GetText();
    return std::nullopt;
}

} // namespace app::autoplay
