// The trip picker's layout: the map filling the screen, a title ribbon with the close button and
// the coin bar, and one card per trip in two columns, each with its place, its food and Go.
#include "engine/core/AssetStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "modes/travel/TravelPanel.h"
#include "shell/ScenesKit.h"
#include "ui/AlphaTweenAnim.h"
#include "ui/ClickButton.h"

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;

namespace {

// BuildCard has room for two rows of two. An index of 4 would land exactly on the card with index
// 2.
constexpr int Cards = 4;

engine::UIImage* Pic(GameObject* parent, const char* name, const std::string& sprite, Vec2 anchor,
                     Vec2 pos, Vec2 size, engine::Color tint = engine::Color::White()) {
    auto* go = kit::Node(name, parent, anchor, pos, size);
    auto* img = kit::Picture(go, sprite, tint);
    // Decoration must not catch taps, or a picture lying over a button would swallow them.
    img->SetRaycastTarget(false);
    return img;
}

TravelSlot* BuildCard(GameObject* parent, int index) {
    const Vec2 size{470, 600};
    // Even indexes go left and odd ones right; the first two form the upper row. Index 2 lands at
    // (-250, -310). Cards of 470 by 600 are 500 apart across and 640 apart down, which leaves gaps
    // of 30 and 40.
    float x = index % 2 == 0 ? -250.0f : 250.0f;
    float y = index < 2 ? 330.0f : -310.0f;
    auto* go = kit::Node("Trip" + std::to_string(index + 1), parent, {0.5f, 0.5f}, {x, y}, size);
    auto* slot = go->AddComponent<TravelSlot>();
    // Added before the card, so that the card covers all but the strip 12 units below it.
    Pic(go, "Shadow", "panel", {0.5f, 0.5f}, {0, -12}, size, kit::Ink.WithAlpha(0.18f));
    Pic(go, "Card", "panel", {0.5f, 0.5f}, {0, 0}, size);
    auto* icon = Pic(go, "Icon", "panel", {0.5f, 1}, {0, -22}, {224, 224});
    // With the pivot at the top, offsets count down from the card's upper edge: the icon takes 22
    // to 246, the name 252 to 322 and the food 328 to 428. Go is measured from the bottom and
    // takes 460 to 576 of the 600.
    engine::RectOf(icon->gameObject())->SetPivot({0.5f, 1});
    icon->SetPreserveAspect(true);
    slot->_icon = icon;
    auto* name = kit::Node("Name", go, {0.5f, 1}, {0, -252}, {430, 70}, {0.5f, 1});
    slot->_name = kit::Label(name, "Trip", 50, kit::Ink, TextAnchor::MiddleCenter, true);
    // A long place name shrinks from 50 down to 30 to stay inside its box.
    slot->_name->SetBestFit(true, 30, 50);
    // The food waiting there.
    auto* foods = kit::Node("Foods", go, {0.5f, 1}, {0, -328}, {430, 100}, {0.5f, 1});
    Pic(foods, "Plate", "progress_back", {0.5f, 0.5f}, {0, 0}, {420, 100}, kit::Peach);
    for (int i = 0; i < TravelSlot::PreviewCount; ++i) {
        // i - 1 centres a row of three at -130, 0 and 130, so another PreviewCount needs another
        // offset here. Pictures 92 wide leave 38 between them.
        auto* food = Pic(foods, "Food", "panel", {0.5f, 0.5f}, {(i - 1) * 130.0f, 0}, {92, 92});
        food->SetPreserveAspect(true);
        slot->_previews.push_back(food);
    }
    auto* go_ = kit::PillButton("GoBtn", go, "mint", {0.5f, 0}, {0, 24}, {300, 116}, "Go!", 56);
    engine::RectOf(go_->gameObject())->SetPivot({0.5f, 0});
    go_->gameObject()->AddComponent<ClickButton>();
    slot->_button = go_;
    return slot;
}

} // namespace

TravelPanel* TravelPanel::Build(GameObject* canvas) {
    auto* root = engine::NewUIObject("TravelPanel", canvas);
    engine::RectOf(root)->Stretch();
    // Switched off before the components are added, so the panel is not enabled while it is half
    // built.
    root->SetActive(false);
    auto* panel = root->AddComponent<TravelPanel>();
    root->AddComponent<engine::CanvasGroup>();
    auto* fade = root->AddComponent<AlphaTweenAnim>();
    fade->_duration = 0.25f;
    panel->_alphaTweenAnim = fade;

    auto* bg = kit::Node("Background", root, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    engine::RectOf(bg)->Stretch(-40, -40, -40, -40);
    auto* map = kit::Picture(bg, "travel_map");
    // Nine quads rather than one screen-sized one (the software renderer smears large quads).
    map->SetType(engine::ImageType::Sliced);
    // A quarter of 1080 by 1920 on each side, which leaves 540 by 960 for the middle quad.
    map->SetBorder({270, 480, 270, 480});
    map->SetRaycastTarget(false);
    // Taps on the map go nowhere (not to the home screen underneath).
    bg->AddComponent<engine::Button>()->SetTransition(engine::Transition::None);

    auto* ribbon = kit::Panel("Title", root, {0.5f, 1}, {0, -50}, {1000, 170});
    engine::RectOf(ribbon)->SetPivot({0.5f, 1});
    auto* title = kit::Node("Text", ribbon, {0, 0.5f}, {170, 0}, {420, 120}, {0, 0.5f});
    kit::Label(title, "Travel", 76, kit::Ink, TextAnchor::MiddleLeft, true);
    auto* back = kit::CloseButton(ribbon, {0, 0.5f}, {24, 0}, 130);
    // Measured from its left edge, the button covers 24 to 154 of the ribbon, just short of the
    // title at 170.
    engine::RectOf(back->gameObject())->SetPivot({0, 0.5f});
    back->gameObject()->SetName("XBtn");
    back->gameObject()->AddComponent<ClickButton>();
    panel->_xBtn = back;
    // The game puts its coin bar here.
    panel->_coinBarHolder =
        kit::Node("CoinBarHolder", ribbon, {1, 0.5f}, {-30, 0}, {300, 100}, {1, 0.5f});

    // The ribbon ends 50 + 170 = 220 below the top edge, so the hint starts 16 under it. A taller
    // ribbon means moving the hint.
    auto* hint = kit::Node("Hint", root, {0.5f, 1}, {0, -236}, {900, 70}, {0.5f, 1});
    auto* hintTxt = kit::Label(hint, "Pick a trip: she eats the local food live!", 40,
                               engine::Color::White(), TextAnchor::MiddleCenter, true);
    hintTxt->SetOutline(kit::Ink, 5);

    auto* deck = kit::Node("Trips", root, {0.5f, 0.5f}, {0, -40}, {1000, 1300});
    // Slots are stored in index order, so _slots reads left to right and then down.
    for (int i = 0; i < Cards; ++i)
        panel->_slots.push_back(BuildCard(deck, i));
    return panel;
}
