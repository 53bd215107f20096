// Autoplay's moves in the reward popups: the daily-login popup takes today's reward when one is
// due, the mailbox opens its first mail (coins fly in, a food goes through the gift box to the
// home live view), and the hub opens the mailbox while mail waits.
#include "app/autoplay/Player.h"
#include "app/autoplay/Screens.h"
#include "engine/ui/Button.h"
#include "meta/HomePanel.h"
#include "meta/daily/DailyLoginPopup.h"
#include "meta/mail/ItemMail.h"
#include "meta/mail/MailPopup.h"
#include "shell/UIManager.h"

namespace app::autoplay {
using engine::GameObject;

namespace {
GameObject* Shown(engine::Button* b) {
    return b && b->gameObject()->ActiveInHierarchy() && b->IsInteractable() ? b->gameObject()
                                                                            : nullptr;
}
} // namespace

bool PlayRewardPopup(Player& p, Popup* popup, std::string& did) {
    if (auto* daily = dynamic_cast<DailyLoginPopup*>(popup)) {
        GameObject* claim = Shown(daily->_claimBtn.Get());
        if (!claim || !p.D().TapObject(claim)) return false;
        did = "claim daily reward";
        return true;
    }
    if (auto* mail = dynamic_cast<MailPopup*>(popup)) {
        for (auto& row : mail->_items) {
            auto* r = row.Get();
            // Wardrobe mails cannot be taken: they stay, and the box is closed past them.
            if (!r || !r->gameObject()->ActiveInHierarchy() || r->MailType() == MailType::Skin)
                continue;
            GameObject* open = Shown(r->ClaimBtn());
            if (!open || !p.D().TapObject(open)) continue;
            did = r->MailType() == MailType::Coin ? "take coin mail" : "open food mail";
            return true;
        }
    }
    return false;
}

GameObject* MailHubButton() {
    auto* home = UIManager::As<HomePanel>(UIManager::Instance()->_homePanel);
    if (!home || !home->_mailBadge || !home->_mailBadge->ActiveInHierarchy()) return nullptr;
    auto* btn = home->_mailBtn.Get();
    return btn ? btn->gameObject() : nullptr;
}

GameObject* DailyHubButton() {
    auto* home = UIManager::As<HomePanel>(UIManager::Instance()->_homePanel);
    if (!home || !home->_dailyBadge || !home->_dailyBadge->ActiveInHierarchy()) return nullptr;
    auto* btn = home->_dailyRewardBtn.Get();
    return btn ? btn->gameObject() : nullptr;
}

} // namespace app::autoplay
