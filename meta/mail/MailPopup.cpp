/*
 * Shows the stored mails in a fixed set of rows and hands over the one whose button is pressed.
 * Opening the popup calls RefreshMailList, which binds rows to mail ids, and a press leads to
 * ClaimReward. Coins are taken from the save at once, while food goes through the gift box and an
 * observer message before its mail is removed. The save is the source of truth, so the rows are
 * rebuilt from it after a claim.
 */
#include "meta/mail/MailPopup.h"

#include "core/DataManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/ClaimGiftPopup.h"
#include "meta/HomePanel.h"
#include "meta/RewardFlight.h"
#include "meta/mail/ItemMail.h"
#include "shell/AudioManager.h"
#include "shell/DataManagerComponent.h"
#include "shell/Observer.h"
#include "shell/UIManager.h"

#include <fmt/format.h>

namespace {

DataManager* Data() {
    return DataManagerComponent::HasInstance() ? DataManagerComponent::Current() : nullptr;
}

// Null when there is no manager, or when the stored panel is not a HomePanel; callers then skip
// the mail badge.
HomePanel* Home() {
    return UIManager::HasInstance()
               ? dynamic_cast<HomePanel*>(UIManager::Instance()->_homePanel.Get())
               : nullptr;
}

} // namespace

const MailSavegame* MailPopup::data() const {
    DataManager* d = Data();
    return d ? &d->Mails() : nullptr;
}

void MailPopup::ShowPopup(UICallback callbackOnComplete) {
    Popup::ShowPopup(std::move(callbackOnComplete));
    RefreshMailList();
}

void MailPopup::HidePopup(UICallback callbackOnComplete) {
    Popup::HidePopup(std::move(callbackOnComplete));
    if (auto* home = Home()) home->CheckMailNotifi();
}

void MailPopup::RefreshMailList() {
    for (auto& row : _items) {
        if (auto* r = row.Get()) {
            r->gameObject()->SetActive(false);
            // The listeners must go before SetupMailItem adds a new one, or a row refreshed three
            // times would claim three times on one press.
            if (auto* b = r->ClaimBtn()) b->onClick.Clear();
        }
    }
    const MailSavegame* mails = data();
    size_t waiting = mails ? mails->MailIds.size() : 0;
    // Mails beyond the rows still count in the text: seven waiting fill five rows and read "7/5",
    // and the sixth moves up once one is claimed.
    for (size_t i = 0; i < static_cast<size_t>(MAX_MAIL) && i < waiting && i < _items.size(); ++i)
        SetupMailItem(static_cast<int>(i), mails->MailIds[i]);
    if (auto* t = _textQuantity.Get()) t->SetText(fmt::format("{0}/{1}", waiting, MAX_MAIL));
    if (auto* e = _emptyNote.Get()) e->SetActive(waiting == 0);
    if (auto* home = Home()) home->CheckMailNotifi();
}

void MailPopup::SetupMailItem(int index, int32_t mailId) {
    if (index < 0 || index >= static_cast<int>(_items.size())) return;
    auto* row = _items[index].Get();
    if (!row) return;
    row->gameObject()->SetActive(true);
    ItemMailData kind = GetItemMailDataByType(mailId);
    row->Init(kind, mailId);
    if (auto* b = row->ClaimBtn()) {
        // The listener holds handles instead of pointers, so a press after the popup or row is
        // destroyed does nothing.
        engine::Handle<MailPopup> self(this);
        engine::Handle<ItemMail> rowHandle(row);
        b->onClick.Add([self, rowHandle] {
            auto* p = self.Get();
            auto* r = rowHandle.Get();
            if (p && r) p->ClaimReward(r->Item().MailType, r->Item(), r);
        });
    }
}

ItemMailData MailPopup::GetItemMailDataByType(int32_t mailId) const {
    DataManager* d = Data();
    const DataMailReward* table = d ? d->MailTable() : nullptr;
    const ItemMailData* kind = table ? table->KindFor(mailId) : nullptr;
    return kind ? *kind : ItemMailData{};
}

void MailPopup::ClaimReward(::MailType type, const ItemMailData& data, ItemMail* item) {
    if (!item) return;
    // The id comes from the row, not from data.Id. An unknown id 42 is shown as the first kind,
    // and it is 42 that must leave the mailbox.
    int32_t mailId = item->MailId();
    switch (type) {
    case ::MailType::Coin: {
        DataManager* d = Data();
        // When the coins can't be taken, no flight starts and the row stays as it is.
        if (!d || !d->TakeMailCoins(mailId, data.CoinReward)) return;
        // The flight takes its start from the pressed row, so it is launched before the refresh
        // hides and reassigns the rows.
        GetItem(data, item);
        RefreshMailList();
        break;
    }
    case ::MailType::Food:
        ClaimFood(data, mailId);
        break;
    default:
        break; // nothing can hand this mail over: it stays
    }
}

void MailPopup::GetItem(const ItemMailData& item, ItemMail* row) {
    if (item.MailType != ::MailType::Coin) return;
    engine::GameObject* from = row ? row->gameObject() : gameObject();
    reward_flight::FlySavedCoinsHome(reward_flight::CentreOf(from), item.CoinReward, false);
}

void MailPopup::ClaimFood(const ItemMailData& data, int32_t mailId) {
    auto* ui = UIManager::Instance();
    auto* gift = dynamic_cast<ClaimGiftPopup*>(ui->_claimGiftPopup.Get());
    if (!gift) {
        engine::Log::Warning("No gift box to open mail {0}", mailId);
        return;
    }
    engine::Handle<MailPopup> self(this);
    // The work waits in this callback until the box is opened, by which time the mailbox is
    // already closing. The record and id are captured by value because the row may be rebound
    // meanwhile.
    gift->ShowPanel(data, [self, data, mailId] {
        auto* p = self.Get();
        if (p && p->_openSound && AudioManager::HasInstance())
            AudioManager::Instance()->PlaySoundEffect(p->_openSound);
        if (p) p->GetItem(data, nullptr);
        if (Observer::HasInstance())
            Observer::Instance()->NotifyWithData(ObserverTopics::OnClaimMailFood, data);
        // The mail leaves the save after the food has been announced, so an unopened gift box
        // leaves it waiting.
        if (auto* d = Data()) d->RemoveMailReward(mailId);
        if (p) p->RefreshMailList();
    });
    HidePopup(nullptr);
}
