/*
 * Builds the results screen, joins it to a coin counter through two callbacks, and registers it
 * and the coin flight with the UI manager. The panel knows the counter just through these
 * callbacks, so it can also be built without one.
 */
#include "live/results/ResultsScreens.h"

#include "engine/ui/RectTransform.h"
#include "live/ClaimCoinCtrl.h"
#include "live/LiveLayout.h"
#include "live/results/FinishedPanel.h"
#include "shell/ScreenOrder.h"
#include "shell/UIManager.h"
#include "ui/CoinBarCtrl.h"

// The results screen pays through a coin counter of its own, top right.
FinishedPanel* BuildFinishedPanel(engine::GameObject* canvas) {
    FinishedPanel* panel = FinishedPanel::Build(canvas);
    auto* bar = CoinBarCtrl::Build(panel->_coinBarHolder.Get(), {1, 0.5f}, {0, 0}, 300);
    engine::RectOf(bar->gameObject())->SetPivot({1, 0.5f});
    bar->_loadCoinFromData = true;
    // The callbacks hold a handle instead of the pointer: once the counter is gone, AddCoin does
    // nothing and the icon position is {0, 0}.
    engine::Handle<CoinBarCtrl> h(bar);
    panel->_coinBarCtrl.AddCoin = [h](int32_t coin, float time) {
        if (auto* b = h.Get()) b->AddCoin(coin, time);
    };
    panel->_coinBarCtrl.CoinIconPosition = [h] {
        auto* b = h.Get();
        return b ? b->CoinIconPosition() : engine::Vec2{0, 0};
    };
    return panel;
}

void BuildResultsScreens(ScreenOrder& order) {
    UIManager& ui = order.ui();
    ui._finishedPanel = order.Screen(BuildFinishedPanel(order.canvas()));
    // The coin flight draws above every screen.
    ui._claimCoinCtrl = live_layout::BuildClaimCoin(order.canvas());
}
