// The supermarket live session's layout: the shared live room with the session's coin counter,
// and five product places along the front of the table.
#include "engine/ui/RectTransform.h"
#include "live/LiveLayout.h"
#include "live/SupermarketItemMukbang.h"
#include "modes/supermarket/SupermarketLivePanel.h"
#include "ui/CoinBarCtrl.h"

#include <string>

namespace {
constexpr float kPlaceScale = 0.78f;
constexpr float kFrontRow = 250; // the products stand on the cloth, clear of the banner
} // namespace

SupermarketLivePanel* SupermarketLivePanel::Build(engine::GameObject* canvas) {
    live_layout::SessionFrameOptions options;
    options.coinBar = true;
    live_layout::SessionFrame frame =
        live_layout::BuildSessionFrame(canvas, "SupermarketLivePanel", options);
    // The player's coins top right, counting up as each product pays.
    if (frame.coinBarHolder && !frame.coinBar) {
        frame.coinBar = CoinBarCtrl::Build(frame.coinBarHolder, {1, 0.5f}, {0, 0}, 300, true);
        engine::RectOf(frame.coinBar->gameObject())->SetPivot({1, 0.5f});
    }
    auto* panel = frame.root->AddComponent<SupermarketLivePanel>();
    live_layout::WireSession(panel, frame);
    for (int i = 0; i < kPlaces; ++i) {
        SupermarketItemMukbang* place =
            live_layout::BuildProductPlace(frame.table, "Product" + std::to_string(i));
        auto* rt = engine::RectOf(place->gameObject());
        rt->SetAnchoredPosition({panel->_spacing * (i - (kPlaces - 1) / 2.0f), kFrontRow});
        rt->SetLocalScale(kPlaceScale);
        panel->_itemMukbangs.emplace_back(place);
    }
    return panel;
}
