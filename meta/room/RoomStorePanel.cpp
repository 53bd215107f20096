/*
 * Opens and closes a store drawer with one button; _open flips before the tween starts, so a press
 * during the slide reverses it.
 */
#include "meta/room/RoomStorePanel.h"

#include "engine/ui/Button.h"
#include "meta/room/ListRoomDecorController.h"
#include "ui/UIAnim.h"

namespace RoomDecor {

void RoomStorePanel::Start() {
    if (auto* b = buttonOpen.Get()) b->onClick.Add([this] { Toggle(); });
}

void RoomStorePanel::ShowPanel(TypeRoomDecor type) {
    // Only ShowPanel fills the list; Toggle reopens the drawer with whatever it held.
    if (auto* list = _roomDecorController.Get()) list->Init(type, nullptr);
    Open();
}

void RoomStorePanel::Toggle() {
    if (_open)
        Close();
    else
        Open();
}

void RoomStorePanel::Open() {
    _open = true;
    if (auto* anim = _animPanel.Get()) {
        anim->gameObject()->SetActive(true);
        anim->ShowIntro(nullptr);
    }
}

void RoomStorePanel::Close() {
    _open = false;
    if (auto* anim = _animPanel.Get()) anim->ShowOuttro(nullptr);
}

} // namespace RoomDecor
