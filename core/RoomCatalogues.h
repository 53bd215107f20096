#pragma once
// The eight room catalogues with their lookups, and the room operations on the save (what is
// owned, what is placed in each room place). The scene's room manager holds one set and offers
// these operations to the screens; tests drive them directly.
#include "core/DataManager.h"
#include "core/ItemRoomData.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace RoomDecor {

class RoomCatalogues {
public:
    // Reads every catalogue from "SO/ItemRoom/<kind>"; a missing one stays empty (logged).
    void LoadAll();
    void Set(TypeRoomDecor type, std::shared_ptr<const DataItemRoom> data);

    // The kind's catalogue, or null for a kind without one (or outside the room).
    const DataItemRoom* Catalogue(TypeRoomDecor type) const;
    // The kind's items, or null.
    const std::vector<ItemRoomData>* GetRoomItemListByType(TypeRoomDecor type) const;
    // The first item of the kind with that id, or null.
    const ItemRoomData* GetItemRoomData(TypeRoomDecor type, int32_t id) const;

private:
    std::array<std::shared_ptr<const DataItemRoom>, kRoomKindCount> _data{};
};

// The room collection of the save. Every change is written at once.
bool IsOwnerRoomItem(const DataManager& data, TypeRoomDecor type, int32_t id);
// Id of the kind's placed item; 0 when nothing is placed or for a kind outside the room.
int32_t GetIdRoomEquipCurrent(const DataManager& data, TypeRoomDecor type);
// Adds the item to what is owned when it is not yet; saves in any case.
void UnlockRoom(DataManager& data, TypeRoomDecor type, int32_t id);
// Places the item in its room place and saves (nothing for a kind outside the room).
void SetEquipRoom(DataManager& data, TypeRoomDecor type, int32_t id);
void UnlockAndEquipRoom(DataManager& data, TypeRoomDecor type, int32_t id);

// The item placed in the room place, looked up in the catalogue: null when nothing is placed
// (an empty place is "nothing placed", never an error) and null with the warning
// "Room item {id} of {kind} is not in the catalogue" when the placed id is unknown.
const ItemRoomData* PlacedItem(const DataManager& data, const RoomCatalogues& catalogues,
                               TypeRoomDecor type);

} // namespace RoomDecor
