// The hub's layout: the room with the streamer in the middle, the channel bar on top, round
// buttons for popups and small features down both sides, and the mode cards with the big stream
// button at the bottom (kept clear of the banner).
#include "engine/core/AssetStore.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "live/room/RoomItem.h"
#include "live/room/RoomLayout.h"
#include "meta/HomePanel.h"
#include "shell/Popup.h"
#include "shell/ScenesKit.h"
#include "ui/CoinBarCtrl.h"

#include <fmt/format.h>

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;

namespace {

// A gated button stays bright enough to read, greyed a little under its lock.
engine::ColorBlock Gated() {
    engine::ColorBlock c;
    c.disabled = {0.8f, 0.8f, 0.8f, 1};
    return c;
}

engine::UIImage* Icon(GameObject* parent, const char* sprite, Vec2 pos, Vec2 size) {
    auto* go = kit::Node("Icon", parent, {0.5f, 0.5f}, pos, size);
    auto* img = kit::Picture(go, sprite);
    img->SetPreserveAspect(true);
    img->SetRaycastTarget(false);
    return img;
}

// A small "!" dot on a button's top-right corner; the button's first child.
GameObject* Badge(GameObject* button) {
    auto* badge = kit::Node("Badge", button, {1, 1}, {-14, -14}, {64, 64});
    kit::Picture(badge, "button_round_pink")->SetRaycastTarget(false);
    auto* t = kit::Label(badge, "!", 40, engine::Color::White(), TextAnchor::MiddleCenter, true);
    t->SetOutline(kit::Ink, 3);
    return badge;
}

// The lock over a gated button with the level that opens it; the button's second child.
GameObject* Lock(GameObject* button, int level, Vec2 pos, float size) {
    auto* lock = kit::Node("Lock", button, {0.5f, 0.5f}, pos, {size, size});
    kit::Picture(lock, "lock")->SetPreserveAspect(true);
    lock->GetComponent<engine::UIImage>()->SetRaycastTarget(false);
    auto* tag = kit::Node("Level", lock, {0.5f, 0}, {0, 0}, {150, 52});
    kit::Picture(tag, "progress_back", kit::Ink.WithAlpha(0.9f))->SetRaycastTarget(false);
    kit::Label(tag, fmt::format("Lv {0}", level), 32, kit::Cream, TextAnchor::MiddleCenter, true);
    return lock;
}

// A round button with a picture and a caption under it.
engine::Button* RoundButton(const char* name, GameObject* parent, const char* color,
                            const char* sprite, const char* caption) {
    auto* go = engine::NewUIObject(name, parent);
    engine::RectOf(go)->SetSizeDelta({170, 190});
    auto* face = kit::Node("Face", go, {0.5f, 1}, {0, 0}, {150, 157}, {0.5f, 1});
    auto* img = kit::Picture(face, std::string("button_round_") + color);
    Icon(face, sprite, {0, 6}, {96, 96});
    auto* b = go->AddComponent<engine::Button>();
    b->SetTargetGraphic(img);
    b->SetColors(Gated());
    auto* cap = kit::Node("Caption", go, {0.5f, 0}, {0, 0}, {190, 48}, {0.5f, 0});
    auto* t = kit::Label(cap, caption, 32, engine::Color::White(), TextAnchor::MiddleCenter, true);
    t->SetOutline(kit::Ink, 4);
    return b;
}

// A mode card: a rounded tile with the mode's food and its name.
engine::Button* ModeCard(const char* name, GameObject* parent, engine::Color tint,
                         const char* sprite, const char* label) {
    auto* go = engine::NewUIObject(name, parent);
    engine::RectOf(go)->SetSizeDelta({236, 250});
    auto* img = kit::Picture(go, "panel", tint);
    auto* b = go->AddComponent<engine::Button>();
    b->SetTargetGraphic(img);
    b->SetColors(Gated());
    Icon(go, sprite, {0, 30}, {150, 150});
    auto* txt = kit::Node("Label", go, {0.5f, 0}, {0, 26}, {220, 56}, {0.5f, 0});
    auto* t = kit::Label(txt, label, 38, kit::Ink, TextAnchor::MiddleCenter, true, "Text");
    t->SetBestFit(true, 24, 38);
    return b;
}

GameObject* Column(const char* name, GameObject* parent, float x, TextAnchor align) {
    auto* col =
        kit::Node(name, parent, {x > 0 ? 0.0f : 1.0f, 1}, {x, -268}, {190, 1000}, {0.5f, 1});
    auto* layout = col->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(18);
    layout->SetChildAlignment(align);
    layout->SetChildControlSize(false, false);
    layout->SetChildForceExpand(false, false);
    return col;
}

void TopBar(GameObject* root, HomePanel* panel) {
    auto* bar = kit::Panel("TopBar", root, {0.5f, 1}, {0, -40}, {1020, 190});
    engine::RectOf(bar)->SetPivot({0.5f, 1});
    // The badge and the channel's name together open the profile: a clear button under them.
    auto* profile = kit::Node("UserProfileBtn", bar, {0, 0.5f}, {24, 0}, {500, 170}, {0, 0.5f});
    auto* hit = profile->AddComponent<engine::SolidRect>();
    hit->SetColor(engine::Color::Clear());
    auto* btn = profile->AddComponent<engine::Button>();
    btn->SetTransition(engine::Transition::None);
    panel->_userProfileBtn = btn;
    auto* badge = kit::Node("LevelBadge", bar, {0, 0.5f}, {34, 0}, {132, 140}, {0, 0.5f});
    auto* badgeImg = kit::Picture(badge, "level_badge");
    badgeImg->SetPreserveAspect(true);
    badgeImg->SetRaycastTarget(false);
    auto* lv =
        kit::Label(badge, "1", 60, engine::Color::White(), TextAnchor::MiddleCenter, true, "Level");
    lv->SetOutline(kit::Ink, 4);
    panel->_levelTxt = lv;
    auto* nameBox = kit::Node("ChannelName", bar, {0, 0.5f}, {188, 32}, {330, 70}, {0, 0.5f});
    panel->_nameTxt = kit::Label(nameBox, "My Channel", 46, kit::Ink, TextAnchor::MiddleLeft, true);
    panel->_nameTxt->SetBestFit(true, 26, 46);
    panel->_nameTxt->SetRichText(false);
    auto* exp = kit::Node("ExpBar", bar, {0, 0.5f}, {188, -36}, {310, 48}, {0, 0.5f});
    kit::Picture(exp, "progress_back")->SetRaycastTarget(false);
    auto* fill = kit::Node("Fill", exp, {0.5f, 0.5f}, {0, 0}, {310, 48});
    engine::RectOf(fill)->Stretch(5, 5, 5, 5);
    auto* fillImg = kit::Picture(fill, "progress_fill");
    fillImg->SetType(engine::ImageType::Filled);
    fillImg->SetFillMethod(engine::FillMethod::Horizontal);
    fillImg->SetRaycastTarget(false);
    panel->_expFill = fillImg;
    auto* expTxt = kit::Node("ExpTxt", exp, {0.5f, 0.5f}, {0, 1}, {300, 44});
    panel->_expTxt = kit::Label(expTxt, "", 28, kit::Ink, TextAnchor::MiddleCenter, true);
    auto* coins = CoinBarCtrl::Build(bar, {1, 0.5f}, {-186, 0}, 280);
    engine::RectOf(coins->gameObject())->SetPivot({1, 0.5f});
    coins->_loadCoinFromData = true;
    panel->_coinBarCtrl = coins;
    auto* setting = kit::Node("SettingBtn", bar, {1, 0.5f}, {-28, 0}, {140, 147}, {1, 0.5f});
    auto* gear = kit::Picture(setting, "button_round_sky");
    auto* sb = setting->AddComponent<engine::Button>();
    sb->SetTargetGraphic(gear);
    // Three bars: the settings menu.
    for (int i = 0; i < 3; ++i) {
        auto* line = kit::Node("Bar", setting, {0.5f, 0.5f}, {0, 34.0f - 30 * i}, {70, 14});
        line->AddComponent<engine::SolidRect>()->SetColor(engine::Color::White());
        line->GetComponent<engine::SolidRect>()->SetRaycastTarget(false);
    }
    panel->_settingBtn = sb;
}

void Room(GameObject* root, HomePanel* panel) {
    // Her room as decorated (RoomDecor::BuildRoom): the pieces behind her, then the streamer
    // behind her desk: the block that makes way for the wardrobe.
    RoomDecor::RoomPieces room = RoomDecor::BuildRoom(root);
    auto* stage = kit::Node("MainDecor", root, {0.5f, 0.5f}, {0, 200}, {700, 860});
    panel->_mainDecor = engine::RectOf(stage);
    if (auto* desk = room.Piece(TypeRoomDecor::table)) desk->gameObject()->SetParent(root);
    if (!engine::AssetStore::Has<engine::SkeletonData>("streamer")) return;
    auto* go = kit::Node("Streamer", stage, {0.5f, 0.5f}, {0, 0}, {700, 860});
    engine::RectOf(go)->Stretch();
    auto* g = go->AddComponent<engine::SkeletonGraphic>();
    g->SetRaycastTarget(false);
    if (g->SetSkeletonData(std::string("streamer"))) {
        g->State().SetAnimation(0, "Idle", true);
        panel->_streamer = g;
    }
}

// The buttons' icons come from the hub's own small page (assets/art/hub: the same pictures as
// the food, products, travel and gift art they show). Drawn from the big pages of those modes, the
// hub held five of them (over 30 MB of textures) for seven icons, on top of the pages of whatever
// screen it shows beside (a results screen handing over, the trip picker over it).
void SideButtons(GameObject* root, HomePanel* panel) {
    auto* left = Column("LeftColumn", root, 100, TextAnchor::UpperCenter);
    auto* daily = RoundButton("DailyRewardBtn", left, "yellow", "hub_icon_gift", "Daily");
    panel->_dailyBadge = Badge(daily->gameObject()->FindChild("Face"));
    panel->_dailyRewardBtn = daily;
    auto* mail = RoundButton("MailBtn", left, "pink", "speech_bubble", "Mail");
    panel->_mailBadge = Badge(mail->gameObject()->FindChild("Face"));
    panel->_mailBtn = mail;
    panel->_travelBtn = RoundButton("TravelBtn", left, "mint", "hub_icon_travel", "Travel");

    auto* right = Column("RightColumn", root, -100, TextAnchor::UpperCenter);
    panel->_decorBtn = RoundButton("DecorBtn", right, "pink", "streamer_hat1", "Wardrobe");
    panel->_petBtn = RoundButton("PetBtn", right, "sky", "heart", "Pet");
    // Her pink stream chair: a round-friendly picture for the room, not a square thumbnail of it.
    auto* room = RoundButton("RoomDecorBtn", right, "yellow", "room_chair_0_icon", "Room");
    panel->_roomDecorLock = Lock(room->gameObject()->FindChild("Face"), 3, {0, 0}, 90);
    panel->_roomDecorBtn = room;
}

void ModeDeck(GameObject* root, HomePanel* panel) {
    auto* deck = kit::Node("ModeDeck", root, {0.5f, 0}, {0, 390}, {1040, 250}, {0.5f, 0});
    auto* layout = deck->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetSpacing(20);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    layout->SetChildControlSize(false, false);
    layout->SetChildForceExpand(false, false);
    auto* shop = ModeCard("SupermarketBtn", deck, kit::Mint, "hub_icon_shop", "Shop");
    panel->_supermarketLock = Lock(shop->gameObject(), 2, {0, 50}, 110);
    panel->_supermarketBtn = shop;
    panel->_canteenBtn = ModeCard("CanteenBtn", deck, kit::Butter, "hub_icon_canteen", "Canteen");
    panel->_blindShipBtn =
        ModeCard("BlindShipBtn", deck, kit::Sky, "hub_icon_blindbag", "Blind Bag");
    panel->_partTimeJobBtn =
        ModeCard("PartTimeJobBtn", deck, kit::Peach, "hub_icon_parttime", "Part-time");

    auto* stream = kit::PillButton("StreamBtn", root, "pink", {0.5f, 0}, {0, 190}, {780, 180},
                                   "Cook & Go Live!", 64);
    engine::RectOf(stream->gameObject())->SetPivot({0.5f, 0});
    engine::RectOf(stream->gameObject()->FindChild("Text"))->Stretch(150, 10, 30, 0);
    auto* icon = kit::Node("Icon", stream->gameObject(), {0, 0.5f}, {40, 8}, {140, 140}, {0, 0.5f});
    kit::Picture(icon, "hub_icon_stream")->SetPreserveAspect(true);
    icon->GetComponent<engine::UIImage>()->SetRaycastTarget(false);
    panel->_streamBtn = stream;
}

} // namespace

HomePanel* HomePanel::Build(GameObject* canvas) {
    auto* root = engine::NewUIObject("HomePanel", canvas);
    // Built inactive: the screen wires its buttons when it first wakes, after the layout is done.
    root->SetActive(false);
    engine::RectOf(root)->Stretch();
    auto* panel = root->AddComponent<HomePanel>();
    Room(root, panel);
    TopBar(root, panel);
    SideButtons(root, panel);
    ModeDeck(root, panel);
    root->SetActive(true);
    return panel;
}
