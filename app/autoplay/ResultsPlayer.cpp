// Autoplay's policy for the results screen every live session ends on: claim the doubled reward
// (an ad) or take the plain one.
#include "app/autoplay/Player.h"
#include "engine/ui/Button.h"
#include "live/results/FinishedPanel.h"
#include "shell/UIManager.h"

namespace app::autoplay {
using engine::GameObject;

std::string PlayResults(Player& p, GameObject*) {
    auto* panel = UIManager::As<FinishedPanel>(UIManager::Instance()->_finishedPanel);
    if (!panel || panel->IsClaiming()) return p.Wait();
    auto* claim = panel->_claimBtn.Get();
    auto* no = panel->_noThankBtn.Get();
    bool claimOk = claim && Tappable(claim->gameObject());
    bool noOk = no && Tappable(no->gameObject());
    if (claimOk && (!noOk || p.Chance(0.5)) && p.D().TapObject(claim->gameObject())) return "claim";
    if (noOk && p.D().TapObject(no->gameObject())) return "no thanks";
    return p.Wait();
}

} // namespace app::autoplay
