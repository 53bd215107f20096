/*
 * Builds the hub, passes it through the given order and keeps it in the UI manager, then calls
 * BuildInto for the level-up panel and three popups with that manager and the same canvas.
 */
#include "meta/HomeScreens.h"

#include "meta/ClaimGiftPopup.h"
#include "meta/HomePanel.h"
#include "meta/LevelUpPanel.h"
#include "meta/SettingPopup.h"
#include "meta/SettingProfilePopup.h"
#include "shell/ScreenOrder.h"
#include "shell/UIManager.h"

void BuildHomeScreens(ScreenOrder& order) {
    UIManager& ui = order.ui();
    engine::GameObject* canvas = order.canvas();
    ui._homePanel = order.Screen(HomePanel::Build(canvas));
    // Above every screen: the level-up panel follows the results of any session.
    LevelUpPanel::BuildInto(ui, canvas);
    ClaimGiftPopup::BuildInto(ui, canvas);
    SettingProfilePopup::BuildInto(ui, canvas);
    SettingPopup::BuildInto(ui, canvas);
}
