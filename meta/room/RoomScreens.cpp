/*
 * Builds the decoration panel on the order's canvas and registers it as _roomDecorPanel.
 */
#include "meta/room/RoomScreens.h"

#include "meta/room/RoomDecorPanel.h"
#include "shell/ScreenOrder.h"
#include "shell/UIManager.h"

void BuildRoomScreens(ScreenOrder& order) {
    order.ui()._roomDecorPanel = order.Screen(RoomDecor::RoomDecorPanel::Build(order.canvas()));
}
