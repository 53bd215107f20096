#include "live/LiveScreens.h"

#include "live/CookingLiveLayout.h"
#include "live/CookingLivePanel.h"
#include "shell/ScreenOrder.h"
#include "shell/UIManager.h"

void BuildLiveScreens(ScreenOrder& order) {
    order.ui()._gamePlayLivePanel =
        order.Screen(cooking_live::BuildGamePlayLivePanel(order.canvas()));
}
