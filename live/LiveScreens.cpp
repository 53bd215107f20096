/*
 * Builds the cooking session's panel on the canvas and registers it with the UI manager through
 * ScreenOrder.
 */
#include "live/LiveScreens.h"

#include "live/GamePlayLiveLayout.h"
#include "live/GamePlayLivePanel.h"
#include "shell/ScreenOrder.h"
#include "shell/UIManager.h"

void BuildLiveScreens(ScreenOrder& order) {
    order.ui()._gamePlayLivePanel =
        order.Screen(cooking_live::BuildGamePlayLivePanel(order.canvas()));
}
