/*
 * Builds the order screen and the live screen on the order's canvas and stores what order.Screen
 * returns in the UIManager.
 */
#include "modes/blindbag/BlindBagScreens.h"

#include "modes/blindbag/BlindShippingLivePanel.h"
#include "modes/blindbag/BlindShippingPanel.h"
#include "shell/ScreenOrder.h"
#include "shell/UIManager.h"

void BuildBlindBagScreens(ScreenOrder& order) {
    UIManager& ui = order.ui();
    ui._blindShippingPanel = order.Screen(BuildBlindShippingPanel(order.canvas()));
    ui._blindShippingLivePanel = order.Screen(BuildBlindShippingLivePanel(order.canvas()));
}
