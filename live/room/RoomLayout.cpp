#include "live/room/RoomLayout.h"

#include "core/ItemRoomData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "live/room/RoomItem.h"
#include "shell/ScenesKit.h"

using engine::Vec2;

namespace RoomDecor {

namespace {
struct Place {
    TypeRoomDecor type;
    Vec2 pos;
    float scale;
};

RoomItem* Piece(engine::GameObject* room, TypeRoomDecor type, Vec2 anchor, Vec2 pos, Vec2 size,
                Vec2 pivot = {0.5f, 0.5f}) {
    auto* go = kit::Node(std::string(ToString(type)), room, anchor, pos, size, pivot);
    auto* img = go->AddComponent<engine::UIImage>();
    img->SetRaycastTarget(false);
    auto* item = go->AddComponent<RoomItem>();
    item->type = type;
    item->image = img;
    return item;
}
} // namespace

RoomPieces BuildRoom(engine::GameObject* parent) {
    RoomPieces p;
    p.root = engine::NewUIObject("Room", parent);
    engine::RectOf(p.root)->Stretch();
    auto put = [&](RoomItem* item) { p.items[static_cast<size_t>(item->type)] = item; };
    // The wall reaches a little past the screen's sides so wider screens see more of it; it is
    // drawn as nine quads (the software renderer smears one quad this large).
    auto* wall = Piece(p.root, TypeRoomDecor::bg, {0.5f, 1}, {0, 20}, {1160, 1360}, {0.5f, 1});
    wall->image->SetType(engine::ImageType::Sliced);
    wall->image->SetBorder({270, 330, 270, 330});
    put(wall);
    // The plant and the nightstand stand beside the desk; the chair rises behind her head and
    // the cushion leans on its arm.
    const Place centred[] = {
        {TypeRoomDecor::walllight, {330, 580}, 1}, {TypeRoomDecor::floor, {0, -620}, 1},
        {TypeRoomDecor::tree, {-400, -110}, 1},    {TypeRoomDecor::nightstand, {405, -190}, 1},
        {TypeRoomDecor::chair, {0, 300}, 1.1f},    {TypeRoomDecor::pillow, {-250, 40}, 0.9f},
    };
    for (const Place& c : centred) {
        RoomItem* item = Piece(p.root, c.type, {0.5f, 0.5f}, c.pos, {100, 100});
        engine::RectOf(item->gameObject())->SetLocalScale(c.scale);
        put(item);
    }
    p.stage = kit::Node("Stage", p.root, {0.5f, 0.5f}, {0, 200}, {700, 860});
    RoomItem* desk = Piece(p.root, TypeRoomDecor::table, {0.5f, 0.5f}, {0, -210}, {900, 330});
    engine::RectOf(desk->gameObject())->SetLocalScale(0.74f);
    put(desk);
    return p;
}

} // namespace RoomDecor
