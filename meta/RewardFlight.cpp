/*
 * Looks up the flight layer and the coin bar, then either starts the flight with the count-up as
 * its callback or runs the count-up directly.
 */
#include "meta/RewardFlight.h"

#include "engine/ui/RectTransform.h"
#include "live/ClaimCoinCtrl.h"
#include "meta/HomePanel.h"
#include "shell/UIManager.h"
#include "ui/CoinBarCtrl.h"

namespace reward_flight {

engine::Vec2 CentreOf(engine::GameObject* go) {
    auto* rt = go ? engine::RectOf(go) : nullptr;
    return rt ? rt->LocalToWorld(rt->LocalRect().Center()) : engine::Vec2{0, 0};
}

void FlySavedCoinsHome(engine::Vec2 from, int coins, bool blockTouch) {
    if (coins <= 0 || !UIManager::HasInstance()) return;
    auto* ui = UIManager::Instance();
    auto* home = dynamic_cast<HomePanel*>(ui->_homePanel.Get());
    CoinBarCtrl* bar = home ? home->CoinBar() : nullptr;
    engine::Handle<CoinBarCtrl> barHandle(bar);
    // The bar is looked up through its handle when the count-up runs, which may be long after this
    // call, and a missing bar is skipped.
    auto countUp = [barHandle, coins] {
        if (auto* b = barHandle.Get()) b->CountUp(coins, 1.0f);
    };
    auto* flight = dynamic_cast<ClaimCoinCtrl*>(ui->_claimCoinCtrl.Get());
    if (!flight || !bar) return countUp();
    flight->PlayAnim(from, bar->CoinIconPosition(), coins, true, blockTouch, countUp);
}

} // namespace reward_flight
