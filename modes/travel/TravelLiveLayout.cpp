// The travel live session's layout: the shared live frame with the trip's place as its room, and
// on the table one gliding holder per product place, each with its pot under the product.
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "live/LiveLayout.h"
#include "live/SupermarketItemMukbang.h"
#include "modes/travel/TravelLivePanel.h"
#include "shell/ScenesKit.h"
#include "ui/CoinBarCtrl.h"

#include <string>

TravelLivePanel* TravelLivePanel::Build(engine::GameObject* canvas) {
    live_layout::SessionFrameOptions options;
    options.room = "trip_bg_beach";
    options.coinBar = true;
    auto frame = live_layout::BuildSessionFrame(canvas, "TravelLivePanel", options);
    auto* panel = frame.root->AddComponent<TravelLivePanel>();
    live_layout::WireSession(panel, frame);
    // The frame leaves the bar itself to the screen: the items pay into it.
    if (frame.coinBarHolder) {
        auto* bar = CoinBarCtrl::Build(frame.coinBarHolder, {1, 0.5f}, {0, 0}, 320, true);
        engine::RectOf(bar->gameObject())->SetPivot({1, 0.5f});
        engine::Handle<CoinBarCtrl> h(bar);
        panel->_coinBarCtrl.AddCoin = [h](int32_t coin, float time) {
            if (auto* b = h.Get()) b->AddCoin(coin, time);
        };
        panel->_coinBarCtrl.CoinIconPosition = [h] {
            auto* b = h.Get();
            return b ? b->CoinIconPosition() : engine::Vec2{0, 0};
        };
    }
    panel->_background = frame.room;
    // The lane the products glide along: (0, 0) in it is the middle of the table top.
    auto* lane = kit::Node("Lane", frame.table, {0.5f, 0}, {0, 330}, {0, 0});
    for (int i = 0; i < Places; ++i) {
        // The holder glides and bobs; its pivot (bottom centre) rides the lane.
        auto* holder = kit::Node("Place" + std::to_string(i), lane, {0.5f, 0.5f}, {0, 0},
                                 {380, 440}, {0.5f, 0});
        auto* potGo = kit::Node("Pot", holder, {0.5f, 0}, {0, 0}, {380, 168}, {0.5f, 0});
        auto* pot = kit::Picture(potGo, "trip_pot_beach");
        pot->SetPreserveAspect(true);
        pot->SetRaycastTarget(false);
        panel->_pots.push_back(pot);
        auto* place = live_layout::BuildProductPlace(holder, "Product");
        engine::RectOf(place->gameObject())->SetAnchoredPosition({0, 45});
        panel->_itemMukbangs.push_back(place);
        panel->_places.push_back(engine::RectOf(holder));
        holder->SetActive(false);
    }
    return panel;
}
