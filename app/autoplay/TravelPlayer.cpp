// Autoplay's policies for travel and the home live view: pick a trip on the map, feed its
// products as they glide in, feed a mailed food in her room; and the monkey's checks of the run
// cache behind the two sessions.
#include "app/autoplay/Player.h"
#include "core/DataCache.h"
#include "engine/ui/Button.h"
#include "live/LiveSessionPanel.h"
#include "meta/HomePanel.h"
#include "modes/travel/TravelLivePanel.h"
#include "modes/travel/TravelPanel.h"
#include "shell/UIManager.h"

#include <fmt/format.h>

namespace app::autoplay {
using engine::GameObject;

// LivePlayer.cpp
std::string FeedTable(Player& p, LiveSessionPanel* live);

// Null when there is no home panel or its travel button is unset, so the caller has to check the
// result.
GameObject* TravelHubButton() {
    auto* home = UIManager::As<HomePanel>(UIManager::Instance()->_homePanel);
    auto* btn = home ? home->_travelBtn.Get() : nullptr;
    return btn ? btn->gameObject() : nullptr;
}

// Collects the slots whose button can be tapped right now and picks one at random, so a turn is
// not spent on a slot that cannot respond.
std::string PlayTravel(Player& p, GameObject*) {
    auto* travel = UIManager::As<TravelPanel>(UIManager::Instance()->_travelPanel);
    if (!travel) return p.Wait();
    std::vector<GameObject*> trips;
    for (auto& s : travel->_slots)
        if (auto* slot = s.Get(); slot && slot->_button && Tappable(slot->_button->gameObject()))
            trips.push_back(slot->_button->gameObject());
    // The pick below indexes the list, so it needs at least one entry.
    if (trips.empty()) return p.Wait();
    GameObject* go = trips[p.Pick(trips.size())];
    if (!p.D().TapObject(go)) return p.Wait();
    return "go " + go->Parent()->Name();
}

// The panel is handed on unchecked, so FeedTable has to cope with null.
std::string PlayTravelLive(Player& p, GameObject*) {
    return FeedTable(p, UIManager::As<LiveSessionPanel>(UIManager::Instance()->_travelLivePanel));
}

std::string PlayHomeLive(Player& p, GameObject*) {
    return FeedTable(p, UIManager::As<LiveSessionPanel>(UIManager::Instance()->_homeLivePanel));
}

// Returns a message on failure and nullopt when all is well. A missing panel or trip counts as a
// failure, so this check only makes sense while a trip session is up.
std::optional<std::string> CheckTravelLiveRun() {
    auto* live = UIManager::As<TravelLivePanel>(UIManager::Instance()->_travelLivePanel);
    const TravelMapSO* trip = live ? live->Trip() : nullptr;
    // The null test on the trip must come before its items are read. Two empty lists would compare
    // equal, so an empty trip is rejected separately.
    if (DataCache::LiveStreamMode != LiveStreamMode::Mukbang || !trip ||
        DataCache::SupermarketItems != trip->Items || trip->Items.empty())
        return fmt::format("trip session with mode {} and {} products in the run cache",
                           static_cast<int>(DataCache::LiveStreamMode),
                           DataCache::SupermarketItems.size());
    return std::nullopt;
}

// Only the mode is checked here; unlike the trip check, the products are not compared.
std::optional<std::string> CheckHomeLiveRun() {
    if (DataCache::LiveStreamMode != LiveStreamMode::Mukbang)
        return fmt::format("home live view with mode {}",
                           static_cast<int>(DataCache::LiveStreamMode));
    return std::nullopt;
}

} // namespace app::autoplay
