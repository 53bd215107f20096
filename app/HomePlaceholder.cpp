/*
 * Builds the hub and the channel card as object trees in code and fills their texts from the
 * current save. Each Build keeps handles to the texts that change; Refresh writes the hub's when
 * the panel is enabled, and ChannelPopup::ShowPopup writes the card's just before it opens.
 * Neither watches the save, so a value that changes while one of them is on show stays old until
 * the next Refresh or ShowPopup. The hub's Build takes the popup as an argument, so the popup has
 * to be built first for the channel button to open it.
 */
#include "app/HomePlaceholder.h"

#include "core/DataManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/AssetStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "shell/AudioManager.h"
#include "shell/DataManagerComponent.h"
#include "shell/GameManager.h"
#include "shell/ScenesKit.h"
#include "shell/UIManager.h"
#include "ui/AlphaTweenAnim.h"
#include "ui/MoveFade.h"
#include "ui/UIAnim.h"

#include <fmt/format.h>

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;

std::string ChannelNameOf(const std::string& userName) {
    return userName.empty() ? "My Channel" : userName;
}

// There is no animation to wait for, so the callback, which may be empty, runs before this
// returns. The panel is switched on first, so the callback finds it active.
void HomePlaceholderPanel::ShowIntro(UICallback callbackOnComplete) {
    gameObject()->SetActive(true);
    if (callbackOnComplete) callbackOnComplete();
}

// The callback runs while the panel is still active. The switch-off comes last, so the panel ends
// up hidden even if the callback turned it on again.
void HomePlaceholderPanel::ShowOuttro(UICallback callbackOnComplete) {
    if (callbackOnComplete) callbackOnComplete();
    gameObject()->SetActive(false);
}

// Runs at each activation, which is how a hub shown again picks up the latest coins and level. The
// music needs both managers, one to play and one to name the track; without either, the texts are
// still refreshed.
void HomePlaceholderPanel::OnEnable() {
    Refresh();
    if (AudioManager::HasInstance() && GameManager::HasInstance())
        AudioManager::Instance()->PlayBMG(GameManager::Instance()->GameSound().BG_Home);
}

// Does nothing without a data manager, so the texts set at build time stay. Each handle is checked
// by itself, so a refresh that comes before TopBar has filled them in changes nothing.
void HomePlaceholderPanel::Refresh() {
    auto* data = DataManagerComponent::HasInstance() ? DataManagerComponent::Current() : nullptr;
    if (!data) return;
    if (auto* t = _channelName.Get()) t->SetText(ChannelNameOf(data->UserInfo().UserName));
    if (auto* t = _coinText.Get()) t->SetText(std::to_string(data->CurrencySavegame().CoinsAmount));
    if (auto* t = _levelText.Get()) t->SetText(std::to_string(data->LevelSavegame().Level));
}

namespace {

// The manager is looked up at the tap, not when the hub is built, so it has to exist only by then.
void SayComingSoon(engine::Button* b) {
    b->onClick.Add([] { UIManager::Instance()->ShowNotify("Comming soon"); });
}

// A mode button: a pill with a food picture on its left.
engine::Button* ModeButton(const char* name, GameObject* parent, const char* color, Vec2 pos,
                           const char* label, const char* food) {
    auto* b = kit::PillButton(name, parent, color, {0.5f, 0.5f}, pos, {450, 170}, label, 48);
    // The uneven insets, 110 against 10, push the label away from the picture.
    engine::RectOf(b->gameObject()->FindChild("Text"))->Stretch(110, 10, 10, 0);
    auto* icon = kit::Node("Icon", b->gameObject(), {0, 0.5f}, {30, 6}, {120, 120}, {0, 0.5f});
    kit::Picture(icon, food)->SetPreserveAspect(true);
    // The picture is decoration laid over the pill; out of the raycasts, it leaves the pill itself
    // as what a tap hits.
    icon->GetComponent<engine::UIImage>()->SetRaycastTarget(false);
    return b;
}

// Besides building the bar, this hands the panel the level, name and coin texts that Refresh
// writes to. The strings given here are shown until the first refresh with data.
GameObject* TopBar(GameObject* root, HomePlaceholderPanel* panel) {
    auto* bar = kit::Panel("TopBar", root, {0.5f, 1}, {0, -40}, {1020, 190});
    engine::RectOf(bar)->SetPivot({0.5f, 1});
    auto* badge = kit::Node("LevelBadge", bar, {0, 0.5f}, {40, 0}, {132, 140}, {0, 0.5f});
    kit::Picture(badge, "level_badge")->SetPreserveAspect(true);
    auto* lv =
        kit::Label(badge, "1", 60, engine::Color::White(), TextAnchor::MiddleCenter, true, "Level");
    lv->SetOutline(kit::Ink, 4);
    panel->_levelText = lv;
    // Widths across the 1020 bar: the badge covers 40 to 172, this box 195 to 655, and the coin
    // bar, hung from the right edge, 684 to 984. Widening one means moving its neighbour.
    auto* nameBox = kit::Node("ChannelName", bar, {0, 0.5f}, {195, 22}, {460, 80}, {0, 0.5f});
    panel->_channelName =
        kit::Label(nameBox, "My Channel", 50, kit::Ink, TextAnchor::MiddleLeft, true);
    // A player's name can be of any length, so the size may drop from 50 to 30 to fit the 460 wide
    // box.
    panel->_channelName->SetBestFit(true, 30, 50);
    auto* sub = kit::Node("Subtitle", bar, {0, 0.5f}, {195, -40}, {460, 56}, {0, 0.5f});
    kit::Label(sub, "Live on Nomcast", 36, kit::SoftInk, TextAnchor::MiddleLeft);
    auto* coins = kit::Node("CoinBar", bar, {1, 0.5f}, {-36, 0}, {300, 96}, {1, 0.5f});
    kit::Picture(coins, "progress_back");
    // The coin sticks out 18 past the left end of its bar, so the amount is moved 36 to the right
    // to sit centred in what is left.
    auto* coin = kit::Node("Coin", coins, {0, 0.5f}, {-18, 0}, {110, 110}, {0, 0.5f});
    kit::Picture(coin, "coin")->SetPreserveAspect(true);
    auto* amount = kit::Node("Amount", coins, {0.5f, 0.5f}, {36, 2}, {200, 80});
    panel->_coinText = kit::Label(amount, "0", 48, kit::Ink, TextAnchor::MiddleCenter, true);
    return bar;
}

// Fixed content: nothing here is stored in the panel, so Refresh leaves this card alone.
GameObject* ShowCard(GameObject* root) {
    auto* card = kit::Panel("TodayCard", root, {0.5f, 0.5f}, {0, 430}, {940, 520});
    auto* title = kit::Node("Title", card, {0.5f, 1}, {0, -60}, {840, 90}, {0.5f, 1});
    kit::Label(title, "Today's stream", 66, kit::Ink, TextAnchor::MiddleCenter, true);
    auto* body = kit::Node("Body", card, {0.5f, 1}, {0, -160}, {820, 120}, {0.5f, 1});
    kit::Label(body, "Cook, shop and unbox treats,\nthen feed them to the streamer!", 40,
               kit::SoftInk);
    const char* foods[] = {"donut", "cup_noodle", "boba_tea", "popcorn", "cupcake"};
    // Centres run from -320 to 320 in steps of 160, which leaves 20 between pictures 140 wide. The
    // bound must match the length of foods, and the start must move with it to keep the row
    // centred.
    for (int i = 0; i < 5; ++i) {
        auto* f = kit::Node(fmt::format("Food{0}", i), card, {0.5f, 0}, {-320.0f + 160 * i, 70},
                            {140, 140}, {0.5f, 0});
        kit::Picture(f, foods[i])->SetPreserveAspect(true);
    }
    return card;
}

} // namespace

HomePlaceholderPanel* HomePlaceholderPanel::Build(GameObject* canvas, Popup* channelPopup) {
    auto* root = engine::NewUIObject("HomePanel", canvas);
    engine::RectOf(root)->Stretch();
    auto* bg = kit::Node("Background", root, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    engine::RectOf(bg)->Stretch(-40, -40, -40, -40); // wider screens see more of the room
    auto* room = kit::Picture(bg, "room_stream");
    // Nine smaller quads instead of one screen-sized one: the software renderer smears the far
    // triangle of a quad this large.
    room->SetType(engine::ImageType::Sliced);
    // A quarter of the node's 1080 by 1920 on each side (1080 / 4 = 270, 1920 / 4 = 480), which
    // leaves a middle piece of 540 by 960 at that size.
    room->SetBorder({270, 480, 270, 480});
    auto* panel = root->AddComponent<HomePlaceholderPanel>();
    TopBar(root, panel);
    ShowCard(root);

    // Buttons of 450 by 170 centred at 235 and 100 either way leave gaps of 20 across and 30 down,
    // 920 by 370 in all inside this 960 by 400 node.
    auto* modes = kit::Node("ModeGrid", root, {0.5f, 0.5f}, {0, -170}, {960, 400});
    SayComingSoon(ModeButton("CookBtn", modes, "pink", {-235, 100}, "Cook", "chicken_drumstick"));
    SayComingSoon(ModeButton("SupermarketBtn", modes, "mint", {235, 100}, "Shop", "popcorn"));
    SayComingSoon(
        ModeButton("BlindBagBtn", modes, "sky", {-235, -100}, "Blind Bag", "gummy_bears"));
    SayComingSoon(ModeButton("PartTimeBtn", modes, "yellow", {235, -100}, "Part-time", "boba_tea"));

    auto* channel = kit::PillButton("ChannelBtn", root, "sky", {0.5f, 0}, {0, 470}, {520, 140},
                                    "My Channel", 46);
    // The click handler keeps a handle, not the raw pointer, and asks it at each tap; when it
    // gives no popup, the tap does nothing.
    engine::Handle<Popup> popup(channelPopup);
    channel->onClick.Add([popup] {
        if (auto* p = popup.Get()) p->ShowPopup(nullptr);
    });
    auto* live =
        kit::PillButton("GoLiveBtn", root, "pink", {0.5f, 0}, {0, 250}, {720, 190}, "Go Live!", 72);
    live->onClick.Add([] { UIManager::Instance()->BackHome(nullptr, nullptr); });
    return panel;
}

// Fills the texts before the base class opens the card, so it appears with current values. Without
// a data manager it still opens, with whatever the texts held before.
void ChannelPopup::ShowPopup(UICallback callbackOnComplete) {
    if (auto* data =
            DataManagerComponent::HasInstance() ? DataManagerComponent::Current() : nullptr) {
        if (auto* t = _name.Get()) t->SetText(ChannelNameOf(data->UserInfo().UserName));
        if (auto* t = _level.Get())
            t->SetText(fmt::format("Level {0}  ·  {1} XP", data->LevelSavegame().Level,
                                   data->LevelSavegame().Exp));
        if (auto* t = _coins.Get())
            t->SetText(std::to_string(data->CurrencySavegame().CoinsAmount));
    }
    Popup::ShowPopup(std::move(callbackOnComplete));
}

ChannelPopup* ChannelPopup::Build(GameObject* canvas) {
    auto* root = engine::NewUIObject("ChannelPopup", canvas);
    engine::RectOf(root)->Stretch();
    // Switched off before any component is added, so the fade below, set to play on activation,
    // waits for the popup to be shown.
    root->SetActive(false);
    auto* popup = root->AddComponent<ChannelPopup>();

    auto* overlay = engine::NewUIObject("Overlay", root);
    // Reaches 200 past the root on all sides, so the dimming has no visible edge.
    engine::RectOf(overlay)->Stretch(-200, -200, -200, -200);
    auto* dim = overlay->AddComponent<engine::SolidRect>();
    dim->SetColor(kit::Ink.WithAlpha(0.55f));
    overlay->AddComponent<engine::CanvasGroup>();
    auto* fade = overlay->AddComponent<AlphaTweenAnim>();
    fade->_duration = 0.2f;
    fade->_playOnActive = true;
    auto* overlayBtn = overlay->AddComponent<engine::Button>();
    overlayBtn->SetTransition(engine::Transition::None);

    auto* box = kit::Panel("Box", root, {0.5f, 0.5f}, {0, 0}, {900, 860});
    box->AddComponent<engine::CanvasGroup>();
    auto* move = box->AddComponent<MoveFade>();
    // The outtro below starts from the values this intro ends on (1 for the first pair, 0 for the
    // last), so the box does not jump when it closes. Change the two together.
    move->_moveFadeIntro = MoveFadeSO{0.32f, false, 0, 1, false, 0, 0, true, -140, 0};
    move->_introEase = engine::Ease::OutBack;
    move->_moveFadeOuttro = MoveFadeSO{0.2f, false, 1, 0, false, 0, 0, true, 0, -100};
    auto* anim = box->AddComponent<UIAnim>();
    anim->_blockButtonOnPlay = true;

    auto* title = kit::Node("Title", box, {0.5f, 1}, {0, -70}, {760, 90}, {0.5f, 1});
    kit::Label(title, "My Channel", 64, kit::Ink, TextAnchor::MiddleCenter, true);
    auto* name = kit::Node("Name", box, {0.5f, 1}, {0, -200}, {760, 90}, {0.5f, 1});
    popup->_name = kit::Label(name, "", 56, kit::Pink, TextAnchor::MiddleCenter, true);
    popup->_name->SetOutline(kit::Ink, 3);
    popup->_name->SetBestFit(true, 30, 56);
    auto* level = kit::Node("Level", box, {0.5f, 1}, {0, -310}, {760, 70}, {0.5f, 1});
    popup->_level = kit::Label(level, "", 44, kit::SoftInk);
    auto* coins = kit::Node("Coins", box, {0.5f, 1}, {0, -420}, {340, 110}, {0.5f, 1});
    kit::Picture(coins, "progress_back");
    auto* coin = kit::Node("Coin", coins, {0, 0.5f}, {-20, 0}, {120, 120}, {0, 0.5f});
    kit::Picture(coin, "coin")->SetPreserveAspect(true);
    auto* amount = kit::Node("Amount", coins, {0.5f, 0.5f}, {40, 2}, {220, 90});
    popup->_coins = kit::Label(amount, "0", 52, kit::Ink, TextAnchor::MiddleCenter, true);

    auto* close = kit::CloseButton(box, {1, 1}, {-30, -30});
    // With the pivot in the same corner as the anchor, the -30, -30 offset is measured from the
    // button's own corner to the box's.
    engine::RectOf(close->gameObject())->SetPivot({1, 1});
    auto* ok = kit::PillButton("OkBtn", box, "mint", {0.5f, 0}, {0, 80}, {460, 150}, "Nice!", 56);
    engine::RectOf(ok->gameObject())->SetPivot({0.5f, 0});
    engine::Handle<ChannelPopup> self(popup);
    // This button closes the card through its own handler; the close button and the overlay are
    // instead handed to the Popup fields below.
    ok->onClick.Add([self] {
        if (auto* p = self.Get()) p->HidePopup(nullptr);
    });

    popup->_hideBtn = close;
    popup->_overlayBtn = overlayBtn;
    popup->_overlay = overlay->GetComponent<engine::CanvasGroup>();
    popup->_popup = anim;
    // Lists the buttons that _blockButtonOnPlay is about; a button added to the card belongs here
    // too.
    anim->_buttons = {close, ok, overlayBtn};
    popup->_popupSound = engine::AssetStore::Find<engine::AudioClip>("popup");
    return popup;
}
