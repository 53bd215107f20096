#include "meta/mail/MailScreens.h"

#include "engine/ui/RectTransform.h"
#include "meta/HomePanel.h"
#include "meta/mail/HomeLivePanel.h"
#include "meta/mail/MailPopup.h"
#include "shell/ScreenOrder.h"
#include "shell/UIManager.h"

void BuildMailScreens(ScreenOrder& order) {
    UIManager& ui = order.ui();
    // The live room a mailed food is eaten in, over the hub; the hub listens for the food.
    auto* session = order.Screen(HomeLiveSession::Build(order.canvas()));
    ui._homeLivePanel = session;
    if (auto* home = dynamic_cast<HomePanel*>(ui._homePanel.Get())) {
        auto* view = home->gameObject()->AddComponent<HomeLivePanel>();
        view->_home = home;
        view->_session = session;
        if (auto* decor = home->_mainDecor.Get()) view->_toys = decor->gameObject();
    }
    MailPopup::BuildInto(ui, order.canvas());
}
