#pragma once
// The mailbox: up to five waiting mails, each taken with its button. A coin mail pays at once
// (the mail leaves and the coins arrive in one save write; the coins then fly to the home coin
// bar); a food mail opens the gift box, closes the mailbox and hands the food to the home live
// view, where the streamer eats it (one at a time: a second food waits there until the first is
// paid). Mails the game cannot
// hand over (wardrobe mails) show a gift and stay.
#include "core/DataMailReward.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"
#include "shell/Popup.h"

#include <memory>
#include <vector>

namespace engine {
class Text;
}
class ItemMail;
class UIManager;
struct MailSavegame;

class MailPopup : public Popup {
public:
    static constexpr int MAX_MAIL = 5;

    std::vector<engine::Handle<ItemMail>> _items;
    engine::Handle<engine::Text> _textQuantity;
    engine::Handle<engine::GameObject> _emptyNote; // shown while no mail waits
    std::shared_ptr<engine::AudioClip> _openSound;

    void RefreshMailList();
    void SetupMailItem(int index, int32_t mailId);
    // The first kind with that id, else the first kind; a blank coin mail without a table.
    ItemMailData GetItemMailDataByType(int32_t mailId) const;
    void ClaimReward(::MailType type, const ItemMailData& data, ItemMail* item);
    void GetItem(const ItemMailData& item, ItemMail* row);
    void ShowPopup(UICallback callbackOnComplete = nullptr) override;
    void HidePopup(UICallback callbackOnComplete = nullptr) override;
    void Init() { RefreshMailList(); }
    const MailSavegame* data() const;

    static MailPopup* Build(engine::GameObject* canvas);
    static MailPopup* BuildInto(UIManager& ui, engine::GameObject* canvas);

private:
    void ClaimFood(const ItemMailData& data, int32_t mailId);
};
