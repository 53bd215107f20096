/*
 * Fills one mailbox row from a mail kind: Init keeps the record and the stored id, SetMailType
 * picks the coin or gift group, and the texts follow.
 */
#include "meta/mail/ItemMail.h"

#include "engine/ui/Text.h"

#include <fmt/format.h>

void ItemMail::Init(const ItemMailData& item, int32_t mailId) {
    _item = item;
    _mailId = mailId;
    SetMailType(item.MailType);
    // The amount is written for coin mails alone, so 150 reads "+150".
    if (item.MailType == ::MailType::Coin)
        if (auto* t = _textCoin.Get()) t->SetText(fmt::format("+{0}", item.CoinReward));
    if (auto* t = _description.Get())
        t->SetText(item.MailType == ::MailType::Coin ? "Coins from your viewers"
                                                     : "A gift from a fan!");
}

void ItemMail::SetMailType(::MailType type) {
    _type = type;
    bool coin = type == ::MailType::Coin;
    if (auto* c = _coinIcon.Get()) c->SetActive(coin);
    if (auto* g = _giftIcon.Get()) g->SetActive(!coin);
}
