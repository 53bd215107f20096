// The doors' layout: the shop front with its striped awning and sign over two glass doors that
// fill the screen, and a "Tap to enter" note; the whole front is the door button.
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "modes/supermarket/DoorPanel.h"
#include "modes/supermarket/ShopLayoutKit.h"
#include "shell/ScenesKit.h"

#include <tuple>

using engine::GameObject;
using engine::TextAnchor;
using shopkit::Node;
using shopkit::Picture;

// The panel is built and returned inactive; ShowPanel switches it on. Later children draw over
// earlier ones, so the order below keeps the awning and sign in front of the doors that slide
// behind them.
DoorPanel* DoorPanel::Build(GameObject* canvas) {
    auto* root = engine::NewUIObject("DoorPanel", canvas);
    root->SetActive(false);
    engine::RectOf(root)->Stretch();
    auto* panel = root->AddComponent<DoorPanel>();
    auto* hit = root->AddComponent<engine::SolidRect>();
    // Alpha 0 keeps this full-screen rectangle unseen while it still gives the button an area that
    // catches taps.
    hit->SetColor({1, 1, 1, 0});
    auto* button = root->AddComponent<engine::Button>();
    button->SetTargetGraphic(hit);
    button->SetTransition(engine::Transition::None);
    panel->_doorBtn = button;

    auto* door = Node("Door", root, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    engine::RectOf(door)->Stretch();
    auto* ctrl = door->AddComponent<DoorCtrl>();
    // DoorCtrl takes these x values as the closed positions. With an OpenDistance of 600 the
    // halves slide from -270 to -870 and from 270 to 870.
    auto* left = Picture("LeftDoor", door, "shop_door_l", {0.5f, 0}, {-270, -40}, {0.5f, 0});
    auto* right = Picture("RightDoor", door, "shop_door_r", {0.5f, 0}, {270, -40}, {0.5f, 0});
    // The stickers on the glass.
    for (auto [door, x, top, bottom] :
         {std::tuple{left, 90.0f, "OPEN", "24/7"}, std::tuple{right, -90.0f, "HELLO", "FRIEND"}}) {
        // A sticker is a child of its door, so it travels with it. The offsets lean towards the
        // middle: -270 + 90 puts the left one at -180 from the centre, 270 - 90 puts the right one
        // at 180.
        auto* s = Node("Sticker", door->gameObject(), {0.5f, 0}, {x, 1320}, {200, 150});
        auto* t1 = Node("Top", s, {0.5f, 0.5f}, {0, 22}, {190, 70});
        kit::Label(t1, top, 50, kit::Ink, TextAnchor::MiddleCenter, true)->SetBestFit(true, 24, 50);
        auto* t2 = Node("Bottom", s, {0.5f, 0.5f}, {0, -34}, {170, 44});
        kit::Label(t2, bottom, 32, engine::Color::Hex(0xD0607E), TextAnchor::MiddleCenter, true)
            ->SetBestFit(true, 18, 32);
    }
    ctrl->_leftDoor = engine::RectOf(left->gameObject());
    ctrl->_rightDoor = engine::RectOf(right->gameObject());
    Picture("Awning", door, "shop_awning", {0.5f, 1}, {0, 40}, {0.5f, 1});
    auto* sign = Picture("Sign", door, "shop_sign", {0.5f, 1}, {0, -40}, {0.5f, 1});
    auto* title = kit::Label(sign->gameObject(), "Supermarket", 64, kit::Pink,
                             TextAnchor::MiddleCenter, true, "Title");
    title->SetOutline(kit::Ink, 4);
    engine::RectOf(title->gameObject())->Stretch(40, 34, 40, 20);
    auto* note = Picture("TapHint", door, "shop_tap_hint", {0.5f, 0}, {0, 420});
    // The scale reaches the label below as well, so its largest size of 38 appears as about 49.
    engine::RectOf(note->gameObject())->SetLocalScale(1.3f);
    kit::Label(note->gameObject(), "Tap to enter", 38, kit::Cream, TextAnchor::MiddleCenter, true)
        ->SetBestFit(true, 24, 38);
    Picture("Hand", door, "hand_pointer", {0.5f, 0}, {240, 330});
    panel->_doorCtrl = ctrl;
    return panel;
}
