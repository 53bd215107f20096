#pragma once
// One row of the mailbox: a coin mail shows its coins, every other mail a gift box. The row keeps
// the stored id it was built from, which is the id taken out of the mailbox when the mail is
// claimed (a stored id naming no kind shows the first kind, and must still leave).
#include "core/DataMailReward.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class Text;
class UIImage;
} // namespace engine

class ItemMail : public engine::Component {
public:
    engine::Handle<engine::UIImage> _avatar;
    engine::Handle<engine::Text> _description;
    engine::Handle<engine::GameObject> _coinIcon;
    engine::Handle<engine::Text> _textCoin;
    engine::Handle<engine::GameObject> _giftIcon;
    engine::Handle<engine::Button> _claimBtn;

    void Init(const ItemMailData& item, int32_t mailId);
    ::MailType MailType() const { return _type; }
    void SetMailType(::MailType type);
    const ItemMailData& Item() const { return _item; }
    int32_t MailId() const { return _mailId; }
    engine::Button* ClaimBtn() const { return _claimBtn.Get(); }

private:
    ItemMailData _item;
    ::MailType _type = ::MailType::Coin;
    int32_t _mailId = 0;
};
