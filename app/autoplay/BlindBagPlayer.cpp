// Autoplay's policies for the blind bags: the shop (a cart of a few bags of the kinds it can
// afford, then Pay; the delivery pages wait), and the monkey's check of the cart behind it.
#include "app/autoplay/Player.h"
#include "core/DataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/HomePanel.h"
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
    if (canOpen && TapButton(p, shop->_payBtn)) return "pay";
    if (TapButton(p, shop->_xBtn)) return "close the shop";
    return p.Wait();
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
