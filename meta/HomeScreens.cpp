#include "meta/HomeScreens.h"

#include "engine/ui/RectTransform.h"
#include "live/ClaimCoinCtrl.h"
#include "live/LiveLayout.h"
#include "meta/CoinBarCtrl.h"
#include "meta/HomePanel.h"
#include "modes/cooking/CompletedPanel.h"
#include "modes/cooking/PreCookingPanel.h"
#include "modes/cooking/Results/FinishedPanel.h"
#include "shell/UIManager.h"

namespace {

// Screens go first among the canvas's children, in the order they are added, so popups and
// overlays built earlier or later draw above them.
template <typename T> T* Screen(T* screen, int& index) {
    screen->gameObject()->SetSiblingIndex(index++);
    return screen;
}

// The results screen pays through a coin counter of its own, top right.
FinishedPanel* BuildFinishedPanel(engine::GameObject* canvas) {
    FinishedPanel* panel = FinishedPanel::Build(canvas);
    auto* bar = CoinBarCtrl::Build(panel->_coinBarHolder.Get(), {1, 0.5f}, {0, 0}, 300);
    engine::RectOf(bar->gameObject())->SetPivot({1, 0.5f});
    bar->_loadCoinFromData = true;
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

} // namespace

HomePanel* HomeScreens::Build(UIManager* ui, Popup* profilePopup) {
    engine::GameObject* canvas = ui->gameObject();
    int index = 0;
    HomePanel* home = Screen(HomePanel::Build(canvas, profilePopup), index);
    ui->_homePanel = home;
    if (!ui->_preCookingPanel.Get())
        ui->_preCookingPanel = Screen(PreCookingPanel::Build(canvas), index);
    if (!ui->_completedPanel.Get())
        ui->_completedPanel = Screen(CompletedPanel::Build(canvas), index);
    if (!ui->_finishedPanel.Get()) ui->_finishedPanel = Screen(BuildFinishedPanel(canvas), index);
    // The coin flight draws above every screen.
    if (!ui->_claimCoinCtrl.Get()) ui->_claimCoinCtrl = live_layout::BuildClaimCoin(canvas);
    return home;
}
