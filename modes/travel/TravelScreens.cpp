/*
 * Builds the picker first, because its coin bar goes into the picker's own holder, then the live
 * session, which is linked into the picker as the target of Go; both are also registered with the
 * UIManager.
 */
#include "modes/travel/TravelScreens.h"

#include "engine/ui/RectTransform.h"
#include "modes/travel/TravelLivePanel.h"
#include "modes/travel/TravelPanel.h"
#include "shell/ScreenOrder.h"
#include "shell/UIManager.h"
#include "ui/CoinBarCtrl.h"

void BuildTravelScreens(ScreenOrder& order) {
    UIManager& ui = order.ui();
    auto* travel = order.Screen(TravelPanel::Build(order.canvas()));
    ui._travelPanel = travel;
    auto* coins = CoinBarCtrl::Build(travel->_coinBarHolder.Get(), {1, 0.5f}, {0, 0}, 300, true);
    engine::RectOf(coins->gameObject())->SetPivot({1, 0.5f});
    travel->_coinBarCtrl = coins;
    auto* live = order.Screen(TravelLivePanel::Build(order.canvas()));
    ui._travelLivePanel = live;
    travel->_travelLivePanel = live;
}
