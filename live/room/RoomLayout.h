#pragma once
// The streamer's room as every screen that shows it builds it: the eight room pieces in their
// places, back to front (wall, wall light, floor, plant, nightstand, chair, cushion), a stage in
// front of the chair where the screen puts the streamer, and the desk in front of her.
#include "core/SaveEnums.h"
#include "engine/core/GameObject.h"

#include <array>

namespace RoomDecor {

class RoomItem;

struct RoomPieces {
    engine::GameObject* root = nullptr;
    engine::GameObject* stage = nullptr; // 700 x 860 around the streamer's place
    std::array<RoomItem*, 8> items{};    // by TypeRoomDecor
    RoomItem* Piece(TypeRoomDecor type) const { return items[static_cast<size_t>(type)]; }
};

// Builds "Room" filling `parent` (a 1080 x 1920 screen) with the pieces named after their kind
// ("Room/bg", "Room/chair", ...) and "Room/Stage".
RoomPieces BuildRoom(engine::GameObject* parent);

} // namespace RoomDecor
