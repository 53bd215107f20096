// The mailbox's layout: the settings box style with the count of waiting mails under the
// title, five letter rows and a note when the box is empty.
#include "engine/audio/AudioClip.h"
#include "engine/core/AssetStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "meta/SettingToggles.h"
#include "meta/mail/ItemMail.h"
#include "meta/mail/MailPopup.h"
#include "shell/ScenesKit.h"
#include "shell/UIManager.h"
#include "ui/ClickButton.h"
#include "ui/UIAnim.h"

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;

namespace {

// Places a decorative picture that lets touches through and keeps the sprite's proportions inside
// the given size. The image is returned so that a caller can hang another picture on it, as the
// seal does with its heart.
engine::UIImage* Pic(GameObject* parent, const char* name, const std::string& sprite, Vec2 anchor,
                     Vec2 pos, Vec2 size, engine::Color tint = engine::Color::White()) {
    auto* go = kit::Node(name, parent, anchor, pos, size);
    auto* img = kit::Picture(go, sprite, tint);
    img->SetRaycastTarget(false);
    img->SetPreserveAspect(true);
    return img;
}

// Builds one row, switched off, with placeholder texts that ItemMail::Init replaces once a mail is
// assigned to it.
ItemMail* BuildRow(GameObject* parent, int index) {
    // Row centres step down by 205 for a height of 185, which leaves gaps of 20: index 0 sits at
    // 330 and index 4 at 330 - 820 = -490.
    const float y = 330.0f - index * 205.0f;
    auto* go =
        kit::Node("Mail" + std::to_string(index + 1), parent, {0.5f, 0.5f}, {0, y}, {860, 185});
    auto* row = go->AddComponent<ItemMail>();
    kit::Picture(go, "panel", kit::Peach)->SetRaycastTarget(false);
    // The envelope's seal: the sender's picture.
    auto* seal = Pic(go, "Avatar", "button_round_pink", {0, 0.5f}, {100, 0}, {130, 130});
    row->_avatar = seal;
    Pic(seal->gameObject(), "Heart", "heart", {0.5f, 0.5f}, {0, 4}, {70, 70});
    auto* desc = kit::Node("Description", go, {0, 0.5f}, {180, 36}, {380, 60}, {0, 0.5f});
    row->_description =
        kit::Label(desc, "A gift from a fan!", 38, kit::Ink, TextAnchor::MiddleLeft, true);
    // Longer texts shrink from 38 down to 24 to stay inside the 380 wide box.
    row->_description->SetBestFit(true, 24, 38);

    // The coin and gift groups lie on the same spot inside this node. ItemMail::SetMailType shows
    // one and hides the other, so both handles must be set or the two would overlap.
    auto* reward = kit::Node("Reward", go, {0, 0.5f}, {180, -34}, {300, 80}, {0, 0.5f});
    auto* coin = kit::Node("CoinIcon", reward, {0, 0.5f}, {0, 0}, {300, 80}, {0, 0.5f});
    Pic(coin, "Coin", "coin", {0, 0.5f}, {36, 0}, {72, 72});
    auto* amount = kit::Node("CoinTxt", coin, {0, 0.5f}, {84, 0}, {210, 70}, {0, 0.5f});
    row->_textCoin = kit::Label(amount, "+0", 44, kit::Ink, TextAnchor::MiddleLeft, true);
    row->_coinIcon = coin;
    auto* gift = kit::Node("GiftIcon", reward, {0, 0.5f}, {0, 0}, {300, 80}, {0, 0.5f});
    Pic(gift, "Gift", "giftbox_body", {0, 0.5f}, {36, 0}, {76, 76});
    auto* giftTxt = kit::Node("GiftTxt", gift, {0, 0.5f}, {84, 0}, {210, 70}, {0, 0.5f});
    kit::Label(giftTxt, "Surprise", 40, kit::SoftInk, TextAnchor::MiddleLeft, true);
    row->_giftIcon = gift;

    auto* claim =
        kit::PillButton("ClaimBtn", go, "mint", {1, 0.5f}, {-150, 0}, {250, 120}, "Open", 48);
    claim->gameObject()->AddComponent<ClickButton>();
    row->_claimBtn = claim;
    go->SetActive(false);
    return row;
}

} // namespace

// Assembles the closed mailbox and hands its parts to the popup's handles. No mail is read here:
// the rows stay hidden and the count stays at its placeholder until RefreshMailList runs.
MailPopup* MailPopup::Build(GameObject* canvas) {
    auto* root = engine::NewUIObject("MailPopup", canvas);
    engine::RectOf(root)->Stretch();
    root->SetActive(false);
    auto* p = root->AddComponent<MailPopup>();
    auto* overlay = SettingToggles::BuildOverlay(root);
    UIAnim* anim = nullptr;
    engine::Button* close = nullptr;
    auto* box = SettingToggles::BuildBox(root, "Mailbox", {960, 1380}, &anim, &close);
    engine::RectOf(box)->SetAnchoredPosition({0, 60});

    auto* count = kit::Node("Quantity", box, {0.5f, 1}, {0, -160}, {300, 56}, {0.5f, 1});
    kit::Picture(count, "progress_back")->SetRaycastTarget(false);
    p->_textQuantity = kit::Label(count, "0/5", 38, kit::Ink, TextAnchor::MiddleCenter, true);

    auto* list = kit::Node("List", box, {0.5f, 0.5f}, {0, 40}, {900, 1060});
    // Rows are added from top to bottom, so a position in _items is also the position of the mail
    // shown there. SetupMailItem relies on this.
    for (int i = 0; i < MAX_MAIL; ++i)
        p->_items.push_back(BuildRow(list, i));

    // The note shares the list's area with the rows. RefreshMailList shows it only when no mail
    // waits, when the rows are all hidden.
    auto* empty = kit::Node("EmptyNote", list, {0.5f, 0.5f}, {0, 60}, {800, 400});
    Pic(empty, "Envelope", "speech_bubble", {0.5f, 0.5f}, {0, 70}, {220, 220});
    auto* note = kit::Node("Text", empty, {0.5f, 0}, {0, 0}, {800, 140}, {0.5f, 0});
    kit::Label(note, "No mail yet.\nKeep streaming: fans send gifts!", 42, kit::SoftInk,
               TextAnchor::MiddleCenter, true);
    p->_emptyNote = empty;

    p->_hideBtn = close;
    p->_overlayBtn = overlay;
    p->_overlay = overlay->gameObject()->GetComponent<engine::CanvasGroup>();
    p->_popup = anim;
    anim->_buttons = {close, overlay};
    p->_popupSound = engine::AssetStore::Find<engine::AudioClip>("popup");
    // ClaimFood checks this sound before playing it, so a food mail can still be handed over
    // without it.
    p->_openSound = engine::AssetStore::Find<engine::AudioClip>("gift-open");
    return p;
}

// Builds the mailbox and also stores it in the manager's _mailPopup handle.
MailPopup* MailPopup::BuildInto(UIManager& ui, GameObject* canvas) {
    auto* p = Build(canvas);
    ui._mailPopup = p;
    return p;
}
