// Autoplay's policy for the part-time job: taps the food the order asks for next (now and then
// a wrong one, as a hurried player would), waits while customers come and go. The monkey's
// check: the shift's totals are whole customers, the VIP pays only after a perfect shift.
#include "app/autoplay/Player.h"
#include "app/autoplay/Screens.h"
#include "engine/ui/Button.h"
#include "meta/HomePanel.h"
#include "modes/parttime/PartTimeJobPanel.h"
#include "modes/parttime/PartTimeJobParts.h"
#include "shell/UIManager.h"

#include <fmt/format.h>

namespace app::autoplay {
using engine::GameObject;

namespace {
PartTimeJobPanel* Shift() {
    return UIManager::As<PartTimeJobPanel>(UIManager::Instance()->_partTimeJobPanel);
}
} // namespace

GameObject* PartTimeHubButton() {
    auto* home = UIManager::As<HomePanel>(UIManager::Instance()->_homePanel);
    auto* btn = home ? home->_partTimeJobBtn.Get() : nullptr;
    return btn ? btn->gameObject() : nullptr;
}

std::string PlayPartTime(Player& p, GameObject*) {
    PartTimeJobPanel* panel = Shift();
    if (!panel || !panel->IsOrderOpen()) return p.Wait();
    auto order = panel->CurrentOrder();
    auto next = static_cast<size_t>(panel->_currentOrderIndex);
    if (next >= order.size()) return p.Wait();
    int choice = order[next];
    if (p.Chance(0.04)) choice = (choice + 1) % PartTimeJobPanel::NUMBER_CHOICE;
    auto* item = panel->_answerChoices[static_cast<size_t>(choice)].Get();
    auto* b = item ? item->_button.Get() : nullptr;
    if (!b || !p.D().TapObject(b->gameObject())) return p.Wait();
    return fmt::format("serve food {}", choice);
}

std::optional<std::string> CheckPartTimeRun() {
    PartTimeJobPanel* panel = Shift();
    if (!panel) return std::nullopt;
    int perCustomer = PartTimeJobPanel::COIN_PER_CUSTOMER;
    if (panel->_totalReward % perCustomer != 0 ||
        panel->_totalReward > perCustomer * PartTimeJobPanel::NUMBER_CUSTOMER)
        return fmt::format("part-time: {} coins from the regular customers", panel->_totalReward);
    if (panel->_totalVIP != 0 && (panel->_totalVIP != perCustomer || !panel->IsGamePerfect()))
        return fmt::format("part-time: VIP paid {} after a shift that was not perfect",
                           panel->_totalVIP);
    if (panel->_currentCusIndex < 0 || panel->_currentCusIndex > PartTimeJobPanel::Customers)
        return fmt::format("part-time: customer index {}", panel->_currentCusIndex);
    return std::nullopt;
}

} // namespace app::autoplay
