#include "modes/canteen/CanteenScreens.h"

#include "engine/ui/RectTransform.h"
#include "modes/canteen/CanteenLayout.h"
#include "modes/canteen/CanteenManager.h"
#include "modes/canteen/CanteenPanel.h"
#include "shell/ScreenOrder.h"
#include "shell/UIManager.h"
#include "ui/CoinBarCtrl.h"

namespace {

// The results' coin counter in their holder, wired to their coin hooks (the live session gets
// its own from the shared session frame).
template <typename Screen> void CoinBar(Screen* screen) {
    engine::GameObject* holder = screen ? screen->_coinBarHolder.Get() : nullptr;
    if (!holder) return;
    auto* bar = CoinBarCtrl::Build(holder, {1, 0.5f}, {0, 0}, 300);
    engine::RectOf(bar->gameObject())->SetPivot({1, 0.5f});
    bar->_loadCoinFromData = true;
    engine::Handle<CoinBarCtrl> h(bar);
    screen->_addCoin = [h](int32_t coin, float time) {
        if (auto* b = h.Get()) b->AddCoin(coin, time);
    };
    screen->_coinBarIcon = [h] {
        auto* b = h.Get();
        return b ? b->CoinIconPosition() : engine::Vec2{0, 0};
    };
}

} // namespace

void BuildCanteenScreens(ScreenOrder& order) {
    auto* canteen = order.Screen(SLunch::CanteenLayout::Build(order.canvas()));
    CoinBar(canteen->canteenFinishedPanel.Get());
    order.ui()._canteenManager = canteen;
}
