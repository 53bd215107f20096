// Autoplay's policies for the hub and the level-up panel: start a cooking run, continue.
#include "app/autoplay/Player.h"
#include "engine/ui/Button.h"
#include "meta/HomePanel.h"
#include "meta/LevelUpPanel.h"
#include "shell/UIManager.h"

namespace app::autoplay {
using engine::GameObject;

std::string PlayHome(Player& p, GameObject*) {
    auto* home = UIManager::As<HomePanel>(UIManager::Instance()->_homePanel);
    auto* btn = home ? home->_streamBtn.Get() : nullptr;
    if (btn && !home->IsSliding() && p.D().TapObject(btn->gameObject())) return "cook";
    return p.Wait();
}

std::string PlayLevelUp(Player& p, GameObject*) {
    auto* panel = UIManager::As<LevelUpPanel>(UIManager::Instance()->_levelUpPanel);
    auto* btn = panel ? panel->_clickToContinueButton.Get() : nullptr;
    if (btn && p.D().TapObject(btn->gameObject())) return "continue";
    return p.Wait();
}

} // namespace app::autoplay
