#include "meta/wardrobe/WardrobeScreens.h"

#include "live/DecorItem.h"
#include "meta/HomePanel.h"
#include "meta/wardrobe/ConfirmBuyPopup.h"
#include "meta/wardrobe/DecorPanel.h"
#include "meta/wardrobe/ListItemDecorController.h"
#include "shell/ScreenOrder.h"
#include "shell/UIManager.h"

namespace {
// Dresses the scene's places once every registration has built its screens, before any update.
class WardrobeDresser : public engine::Component {
protected:
    void Start() override { DecorItem::DressTree(gameObject()); }
};
} // namespace

void BuildWardrobeScreens(ScreenOrder& order) {
    UIManager& ui = order.ui();
    engine::GameObject* canvas = order.canvas();
    auto* panel = order.Screen(DecorPanel::Build(canvas));
    auto* popup = ConfirmBuyPopup::Build(canvas);
    if (auto* list = panel->List()) list->confirmBuyPopup = popup;
    ui._decorPanel = panel;
    // The home's streamer steps aside while the wardrobe shows her on its own stage.
    if (auto* home = UIManager::As<HomePanel>(ui._homePanel)) home->_decorOpenTarget = {1300, 200};
    canvas->AddComponent<WardrobeDresser>();
}
