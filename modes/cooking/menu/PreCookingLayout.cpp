// The cooking menu's layout: the room with the streamer waiting, a "Today's menu" card that
// shows what the player's level cooks, viewer comments down the left, the settings button, and
// the big cook button above the banner.
#include "engine/core/AssetStore.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "live/LiveLayout.h"
#include "live/VirtualCommentCtrl.h"
#include "modes/cooking/menu/PreCookingPanel.h"
#include "shell/ScenesKit.h"

#include <vector>

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;

namespace {

// One dish of the menu: its picture over its name.
void Dish(GameObject* row, const char* sprite, const char* name, float size = 200) {
    auto* go = engine::NewUIObject(name, row);
    // The cell is sized by hand, as the row's layout leaves child sizes alone. For a picture of
    // 230 it is 250 by 300: the picture hangs from the top, the 60 high name sits at the bottom,
    // and 10 is left between them.
    engine::RectOf(go)->SetSizeDelta({size + 20, size + 70});
    auto* pic = kit::Node("Picture", go, {0.5f, 1}, {0, 0}, {size, size}, {0.5f, 1});
    kit::Picture(pic, sprite)->SetPreserveAspect(true);
    // The name's box is 40 wider than the cell, so it reaches 20 past each side. Longer names
    // shrink from 36 down to 22 at the least.
    auto* cap = kit::Node("Name", go, {0.5f, 0}, {0, 0}, {size + 60, 60}, {0.5f, 0});
    kit::Label(cap, name, 36, kit::Ink, TextAnchor::MiddleCenter, true)->SetBestFit(true, 22, 36);
}

void Word(GameObject* row, const char* text) {
    auto* go = engine::NewUIObject("Word", row);
    engine::RectOf(go)->SetSizeDelta({80, 200});
    kit::Label(go, text, 60, kit::Pink, TextAnchor::MiddleCenter, true)->SetOutline(kit::Ink, 4);
}

// Returns the inner row, so that dishes and words can be added to it directly; the page that also
// holds the note is the row's parent.
GameObject* MenuRow(GameObject* card, const char* name, const char* note) {
    auto* page = kit::Node(name, card, {0.5f, 0.5f}, {0, 0}, {880, 420});
    // Each page fills the same area of the card, so two active pages would lie on top of each
    // other.
    engine::RectOf(page)->Stretch();
    auto* row = kit::Node("Dishes", page, {0.5f, 0.5f}, {0, 10}, {860, 270});
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetSpacing(10);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    // Dishes and words keep the widths they set themselves. The fullest row takes 190 + 80 + 170 +
    // 80 + 170, plus four gaps of 10, which is 730 of the 860 available.
    layout->SetChildControlSize(false, false);
    layout->SetChildForceExpand(false, false);
    auto* n = kit::Node("Note", page, {0.5f, 0}, {0, 26}, {820, 56}, {0.5f, 0});
    kit::Label(n, note, 34, kit::SoftInk);
    return row;
}

GameObject* MenuCard(GameObject* root, PreCookingPanel* panel) {
    auto* card = kit::Panel("TodayMenu", root, {0.5f, 1}, {0, -250}, {940, 520});
    // With the pivot on the top edge, the -250 above is the distance from the top of the screen to
    // the top of the card, whatever the card's height.
    engine::RectOf(card)->SetPivot({0.5f, 1});
    auto* title = kit::Node("Title", card, {0.5f, 1}, {0, -34}, {820, 80}, {0.5f, 1});
    kit::Label(title, "Today's menu", 62, kit::Ink, TextAnchor::MiddleCenter, true);
    auto* pages = kit::Node("Pages", card, {0.5f, 0}, {0, 0}, {940, 420}, {0.5f, 0});
    auto* one = MenuRow(pages, "MenuLevel1", "Crispy, golden, finger-licking!");
    Dish(one, "dish_chicken", "Fried Chicken", 230);
    auto* two = MenuRow(pages, "MenuLevel2", "A steaming bowl with toppings");
    Dish(two, "dish_noodle", "Noodles", 230);
    auto* three = MenuRow(pages, "MenuLevel3", "A drink, then chicken or noodles: surprise!");
    Dish(three, "dish_drink", "Drink", 170);
    Word(three, "+");
    Dish(three, "dish_chicken", "Chicken", 150);
    Word(three, "or");
    Dish(three, "dish_noodle", "Noodles", 150);
    // The slot is the number in the page's name less one. The page is stored rather than the row,
    // so switching a slot on or off takes the note along with the dishes.
    panel->_menuByLevel[0] = one->Parent();
    panel->_menuByLevel[1] = two->Parent();
    panel->_menuByLevel[2] = three->Parent();
    return card;
}

void Streamer(GameObject* root, PreCookingPanel* panel) {
    // Without the skeleton the screen is built with no streamer and _streamer stays unset, so code
    // that uses it must allow for that.
    if (!engine::AssetStore::Has<engine::SkeletonData>("streamer")) return;
    auto* go = kit::Node("Streamer", root, {0.5f, 0}, {120, 560}, {640, 780}, {0.5f, 0});
    auto* g = go->AddComponent<engine::SkeletonGraphic>();
    g->SetRaycastTarget(false);
    // The handle is set only once the skeleton has been accepted.
    if (g->SetSkeletonData(std::string("streamer"))) panel->_streamer = g;
}

void Buttons(GameObject* root, PreCookingPanel* panel) {
    auto* setting = kit::Node("SettingBtn", root, {1, 1}, {-40, -60}, {140, 147}, {1, 1});
    auto* img = kit::Picture(setting, "button_round_sky");
    auto* sb = setting->AddComponent<engine::Button>();
    sb->SetTargetGraphic(img);
    for (int i = 0; i < 3; ++i) {
        // Three bars 30 apart, at heights 34, 4 and -26, which centres the group 4 above the
        // middle of the button.
        auto* line = kit::Node("Bar", setting, {0.5f, 0.5f}, {0, 34.0f - 30 * i}, {70, 14});
        auto* r = line->AddComponent<engine::SolidRect>();
        r->SetColor(engine::Color::White());
        // The bars take no touches themselves, leaving those to the button's picture beneath.
        r->SetRaycastTarget(false);
    }
    panel->_setting = sb;
    auto* live = kit::Node("LiveSoon", root, {0, 1}, {40, -80}, {300, 90}, {0, 1});
    kit::Picture(live, "button_pill_pink");
    auto* t =
        kit::Label(live, "LIVE SOON", 40, engine::Color::White(), TextAnchor::MiddleCenter, true);
    engine::RectOf(t->gameObject())->Stretch(0, 8, 0, 0);
    t->SetOutline(kit::Ink, 3);

    auto* cook = kit::PillButton("CookBtn", root, "pink", {0.5f, 0}, {0, 190}, {780, 190},
                                 "Let's Cook!", 68);
    // Pivoted on its bottom edge, the button covers the heights from 190 to 380 above the bottom
    // of the screen.
    engine::RectOf(cook->gameObject())->SetPivot({0.5f, 0});
    auto* label = cook->gameObject()->FindChild("Text");
    engine::RectOf(label)->Stretch(150, 10, 30, 0);
    panel->_cookTxt = label->GetComponent<engine::Text>();
    // The label starts at its full size of 68 and may shrink to 36, so a longer text put in
    // through _cookTxt can still fit beside the icon.
    panel->_cookTxt->SetBestFit(true, 36, 68);
    // Anchored and pivoted on the left edge, the icon spans 40 to 180 across the button.
    auto* icon = kit::Node("Icon", cook->gameObject(), {0, 0.5f}, {40, 8}, {140, 140}, {0, 0.5f});
    kit::Picture(icon, "flour_bowl_classic")->SetPreserveAspect(true);
    icon->GetComponent<engine::UIImage>()->SetRaycastTarget(false);
    panel->cookBtn = cook;
}

} // namespace

// Builds the whole screen under the canvas and returns its panel, still inactive; the caller has
// to show it. The helpers fill the panel's handles as they create the objects.
PreCookingPanel* PreCookingPanel::Build(GameObject* canvas) {
    auto* root = engine::NewUIObject("PreCookingPanel", canvas);
    // Switched off before any component is added, so nothing that runs on enabling can meet a
    // half-filled panel.
    root->SetActive(false);
    engine::RectOf(root)->Stretch();
    auto* panel = root->AddComponent<PreCookingPanel>();
    auto* bg = kit::Node("Background", root, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    engine::RectOf(bg)->Stretch(-40, -40, -40, -40);
    auto* room = kit::Picture(bg, "room_stream");
    room->SetType(engine::ImageType::Sliced); // nine quads draw cleaner than one this large
    room->SetBorder({270, 480, 270, 480});
    room->SetRaycastTarget(false);
    // Later siblings are drawn over earlier ones, so the order of these calls is the order of
    // depth: the room, the streamer, the menu card, the comments, and the buttons on top.
    Streamer(root, panel);
    MenuCard(root, panel);
    panel->_virtualComment = live_layout::BuildCommentColumn(root, {28, 420}, 560);
    Buttons(root, panel);
    panel->_soundBMG = "BG_COOK";
    return panel;
}
