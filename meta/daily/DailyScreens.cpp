/*
 * Puts the daily-login popup on the screen order's canvas and UI manager.
 */
#include "meta/daily/DailyScreens.h"

#include "meta/daily/DailyLoginPopup.h"
#include "shell/ScreenOrder.h"
#include "shell/UIManager.h"

void BuildDailyScreens(ScreenOrder& order) {
    DailyLoginPopup::BuildInto(order.ui(), order.canvas());
}
