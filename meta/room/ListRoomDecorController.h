#pragma once
// The room store's list: every item of every room catalogue in one row of cells, the wall
// papers first, then nightstands, plants, desks, chairs, floors, wall lights and cushions, each
// kind in catalogue order. Rebuilt on every Init; the kind asked for does not narrow it.
#include "core/ItemRoomData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <functional>
#include <map>
#include <vector>

namespace RoomDecor {

class RoomItemSlot;

class ListRoomDecorController : public engine::Component {
public:
    engine::Handle<RoomItemSlot> itemDecorTemplate; // the cell template (kept out of the row)
    engine::Handle<engine::GameObject> _content;    // the row the cells go into
    std::vector<engine::Handle<RoomItemSlot>> listItemDecor;
    std::function<void()> onClickOtherType;
    std::map<TypeRoomDecor, const DataItemRoom*> roomDecorMap;

    void Init(TypeRoomDecor type, std::function<void()> onClickOtherType);
    void DeSpawnListItemDecor();
    // The cell showing that item, or null.
    RoomItemSlot* CellOf(TypeRoomDecor type, int32_t id) const;

protected:
    void OnDisable() override;
};

} // namespace RoomDecor
