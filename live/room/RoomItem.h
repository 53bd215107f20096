#pragma once
// One piece of the streamer's room: shows the item placed in its room place and changes as soon
// as the room manager announces a new item of any kind. An empty place shows nothing; so does a
// placed id the catalogue does not know (logged by the lookup).
#include "core/SaveEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class UIImage;
}

namespace RoomDecor {

class RoomItem : public engine::Component {
public:
    TypeRoomDecor type = TypeRoomDecor::bg;
    engine::Handle<engine::UIImage> image; // the picture on this object

    // Shows the placed item's sprite; every kind but the wall takes its native size (the wall
    // keeps the layout's size).
    void ChangeSkin();
    // Names the sprite shown, empty when the piece shows nothing (tests, scenarios).
    std::string SpriteName() const;

protected:
    void Awake() override;
    void Start() override;
};

} // namespace RoomDecor
