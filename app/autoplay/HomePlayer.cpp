// Autoplay's policies for the hub and the level-up panel: start a run of one of the modes whose
// rows name a hub button (at random when several can be tapped), continue.
#include "app/autoplay/Player.h"
#include "app/autoplay/Screens.h"
#include "engine/ui/Button.h"
#include "meta/HomePanel.h"
#include "meta/LevelUpPanel.h"
#include "shell/UIManager.h"

namespace app::autoplay {
using engine::GameObject;

// RewardsPlayer.cpp
GameObject* MailHubButton();
GameObject* DailyHubButton();

std::string PlayHome(Player& p, GameObject*) {
    auto* home = UIManager::As<HomePanel>(UIManager::Instance()->_homePanel);
    if (!home || home->IsSliding()) return p.Wait();
    // Rewards waiting on the hub are taken now and then between runs.
    for (GameObject* reward : {DailyHubButton(), MailHubButton()})
        if (reward && Tappable(reward) && p.Chance(0.5) && p.D().TapObject(reward))
            return reward == DailyHubButton() ? "open daily rewards" : "open mail";
    std::vector<std::pair<const ScreenRow*, GameObject*>> starts;
    for (const ScreenRow& row : ScreenTable())
        if (GameObject* btn = row.start ? row.start() : nullptr; btn && Tappable(btn))
            starts.emplace_back(&row, btn);
    if (starts.empty()) return p.Wait();
    auto [row, btn] = starts.size() == 1 ? starts[0] : starts[p.Pick(starts.size())];
    if (!p.D().TapObject(btn)) return p.Wait();
    return std::string("start ") + row->name;
}

std::string PlayLevelUp(Player& p, GameObject*) {
    auto* panel = UIManager::As<LevelUpPanel>(UIManager::Instance()->_levelUpPanel);
    auto* btn = panel ? panel->_clickToContinueButton.Get() : nullptr;
    if (btn && p.D().TapObject(btn->gameObject())) return "continue";
    return p.Wait();
}

} // namespace app::autoplay
