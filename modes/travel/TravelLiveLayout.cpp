// The travel live session's layout: the shared live frame with the trip's place as its room, and
// on the table one gliding holder per product place, each with its pot under the product.
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "live/LiveLayout.h"
#include "live/SupermarketItemMukbang.h"
#include "modes/travel/TravelLivePanel.h"
#include "shell/ScenesKit.h"

#include <string>

TravelLivePanel* TravelLivePanel::Build(engine::GameObject* canvas) {
    live_layout::SessionFrameOptions options;
    options.room = "trip_bg_beach";
    options.coinBar = true;
    auto frame = live_layout::BuildSessionFrame(canvas, "TravelLivePanel", options);
    auto* panel = frame.root->AddComponent<TravelLivePanel>();
    live_layout::WireSession(panel, frame);
    panel->_background = frame.room;
    for (int i = 0; i < Places; ++i) {
        // The holder glides and bobs; its centre line is the table's middle.
        auto* holder = kit::Node("Place" + std::to_string(i), frame.table, {0.5f, 0}, {0, 150},
                                 {360, 420}, {0.5f, 0});
        auto* potGo = kit::Node("Pot", holder, {0.5f, 0}, {0, 0}, {340, 150}, {0.5f, 0});
        auto* pot = kit::Picture(potGo, "trip_pot_beach");
        pot->SetPreserveAspect(true);
        pot->SetRaycastTarget(false);
        panel->_pots.push_back(pot);
        auto* place = live_layout::BuildProductPlace(holder, "Product");
        engine::RectOf(place->gameObject())->SetAnchoredPosition({0, 60});
        panel->_itemMukbangs.push_back(place);
        panel->_places.push_back(engine::RectOf(holder));
        holder->SetActive(false);
    }
    return panel;
}
