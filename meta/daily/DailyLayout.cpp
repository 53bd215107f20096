// The daily-login popup's layout: seven day cards (six small, the seventh wide) in the settings
// box style, and the claim button under them.
#include "engine/audio/AudioClip.h"
#include "engine/core/AssetStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "meta/SettingToggles.h"
#include "meta/daily/DailyLoginPopup.h"
#include "meta/daily/DailyRewardSlot.h"
#include "shell/ScenesKit.h"
#include "shell/UIManager.h"
#include "ui/ClickButton.h"
#include "ui/TransformTweenAnim.h"
#include "ui/UIAnim.h"

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;

namespace {

// Centred on its parent and closed to raycasts, so a decoration never takes a tap meant for a
// button.
engine::UIImage* Pic(GameObject* parent, const char* name, const std::string& sprite, Vec2 pos,
                     Vec2 size, engine::Color tint = engine::Color::White()) {
    auto* go = kit::Node(name, parent, {0.5f, 0.5f}, pos, size);
    auto* img = kit::Picture(go, sprite, tint);
    img->SetRaycastTarget(false);
    return img;
}

// Takes a day counted from 0, so day 0 becomes "Day1". Children draw in the order they are added,
// which makes the order below matter. The texts and the icon's "panel" sprite are placeholders,
// and no part is hidden here.
DailyRewardSlot* BuildSlot(GameObject* parent, int day, Vec2 pos, Vec2 size) {
    auto* go = kit::Node("Day" + std::to_string(day + 1), parent, {0.5f, 0.5f}, pos, size);
    auto* slot = go->AddComponent<DailyRewardSlot>();
    // The glow of today's card sits behind it.
    auto* light = Pic(go, "Light", "panel", {0, 0}, {size.x + 30, size.y + 30}, kit::Pink);
    // 30 larger than the card in both directions, so a rim of 15 shows on each side.
    slot->_light = light->gameObject();
    // Changes only the tint and the icon; the card's size comes from the caller. HairDay therefore
    // has to match the index that Build gives the wide card.
    bool big = day == DailyLoginPopup::HairDay;
    Pic(go, "Card", "panel", {0, 0}, size, big ? kit::Butter : kit::Peach);
    auto* dayBox = kit::Node("DayTxt", go, {0.5f, 1}, {0, -14}, {size.x - 20, 60}, {0.5f, 1});
    slot->_dayTxt = kit::Label(dayBox, "Day 1", 42, kit::Ink, TextAnchor::MiddleCenter, true);

    auto* coins = kit::Node("Coins", go, {0.5f, 0.5f}, {0, -20}, {size.x, size.y - 80});
    // One handle for icon and amount, so the two can be shown or hidden together.
    slot->_coinGroup = coins;
    Pic(coins, "CoinIcon", "coin", {0, 34}, {130, 130})->SetPreserveAspect(true);
    auto* amount = kit::Node("CoinTxt", coins, {0.5f, 0.5f}, {0, -80}, {size.x - 30, 64});
    auto* txt = kit::Label(amount, "0", 50, engine::Color::White(), TextAnchor::MiddleCenter, true);
    txt->SetOutline(kit::Ink, 5);
    slot->_coinTxt = txt;

    float iconSize = big ? 196.0f : 190.0f;
    auto* icon = Pic(go, "Icon", "panel", {0, big ? -14.0f : -26.0f}, {iconSize, iconSize});
    icon->SetPreserveAspect(true);
    slot->_icon = icon;

    // Added after the icon and coins so that it dims them, and before the tick so that the tick
    // stays bright.
    auto* cover = Pic(go, "Claimed", "panel", {0, 0}, size, kit::Ink.WithAlpha(0.45f));
    slot->_iconRewared = cover->gameObject();
    auto* tick = Pic(go, "Tick", "tick", {0, -10}, {150, 150});
    tick->SetPreserveAspect(true);
    slot->_tick = tick;
    return slot;
}

} // namespace

DailyLoginPopup* DailyLoginPopup::Build(GameObject* canvas) {
    auto* root = engine::NewUIObject("DailyLoginPopup", canvas);
    engine::RectOf(root)->Stretch();
    // Stays inactive on return, so the animations set to play on activation wait until the popup
    // is shown.
    root->SetActive(false);
    auto* p = root->AddComponent<DailyLoginPopup>();
    // Built before the box, so the box lies on top of it.
    auto* overlay = SettingToggles::BuildOverlay(root);
    UIAnim* anim = nullptr;
    engine::Button* close = nullptr;
    auto* box = SettingToggles::BuildBox(root, "Daily Rewards", {980, 1500}, &anim, &close);
    engine::RectOf(box)->SetAnchoredPosition({0, 40});

    const Vec2 small{280, 330};
    // Slots go in by day, so an index in the list is the day. Day index 4 lands at x = (1 - 1) *
    // 300 = 0, y = 45. Cards of 280 by 330 leave gaps of 20 across and 25 down; the wide card's
    // 880 spans a full row of three.
    for (int d = 0; d < 6; ++d) {
        float x = (d % 3 - 1) * 300.0f;
        float y = d < 3 ? 400.0f : 45.0f;
        p->_dailySlots.push_back(BuildSlot(box, d, {x, y}, small));
    }
    p->_dailySlots.push_back(BuildSlot(box, 6, {0, -290}, {880, 290}));

    auto* claim =
        kit::PillButton("ClaimBtn", box, "pink", {0.5f, 0.5f}, {0, -565}, {520, 150}, "Claim", 62);
    claim->gameObject()->AddComponent<ClickButton>();
    auto* pulse = claim->gameObject()->AddComponent<TransformTweenAnim>();
    pulse->_type = TweenType::Scale;
    pulse->_fromValue = {1, 1, 1};
    pulse->_toValue = {1.06f, 1.06f, 1};
    pulse->_duration = 0.6f;
    pulse->_ease = engine::Ease::InOutSine;
    pulse->_loopCount = -1;
    // Runs back from 1.06 to 1 instead of jumping, so the pulse has no visible seam.
    pulse->_loopType = engine::LoopType::Yoyo;
    pulse->_playOnActive = true;
    // The handler holds a handle rather than the raw pointer, so a tap after the popup is gone
    // finds null and does nothing.
    engine::Handle<DailyLoginPopup> self(p);
    claim->onClick.Add([self] {
        if (auto* popup = self.Get()) popup->OnClaim();
    });
    p->_claimBtn = claim;

    p->_hideBtn = close;
    p->_overlayBtn = overlay;
    p->_overlay = overlay->gameObject()->GetComponent<engine::CanvasGroup>();
    p->_popup = anim;
    // BuildBox turned on blocking for this animation, and these are the buttons it is given, so a
    // tap can't close the popup while it is still moving.
    anim->_buttons = {close, overlay};
    p->_popupSound = engine::AssetStore::Find<engine::AudioClip>("popup");
    p->_tickSound = engine::AssetStore::Find<engine::AudioClip>("claim-tick");
    return p;
}

// Also records the popup in the manager; Build alone leaves the manager untouched.
DailyLoginPopup* DailyLoginPopup::BuildInto(UIManager& ui, GameObject* canvas) {
    auto* p = Build(canvas);
    ui._dailyLogin = p;
    return p;
}
