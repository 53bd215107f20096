#pragma once
// The room store as a drawer on its own (for screens that show the room without the whole
// decoration screen): its button opens the drawer and closes it again; ShowPanel builds the list
// first and opens it.
#include "core/SaveEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
}
class UIAnim;

namespace RoomDecor {

class ListRoomDecorController;

class RoomStorePanel : public engine::Component {
public:
    engine::Handle<engine::Button> buttonOpen;
    engine::Handle<UIAnim> _animPanel;
    engine::Handle<ListRoomDecorController> _roomDecorController;
    float _distance = 0; // kept for the layout

    void ShowPanel(TypeRoomDecor type);
    void Open();
    void Close();
    bool IsOpen() const { return _open; }

protected:
    void Start() override;

private:
    void Toggle();
    bool _open = false;
};

} // namespace RoomDecor
