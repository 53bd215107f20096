/*
 * Holds one catalogue per room kind in an array indexed by the kind's number, and reads and
 * changes the room items in the save. Lookups narrow step by step: Catalogue checks the kind,
 * GetRoomItemListByType takes its items and GetItemRoomData searches them for an id. PlacedItem
 * joins the two sides by looking up the saved id in the catalogue. Returned pointers go into the
 * catalogues, so they should not be kept across a LoadAll or Set.
 */
#include "core/RoomCatalogues.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace RoomDecor {

namespace {
// The kind must be a room kind: a negative number would become a huge index.
size_t Index(TypeRoomDecor type) {
    return static_cast<size_t>(type);
}

// The pointer goes into r, so writing through it changes the save. A number that matches no
// enumerator falls out of the switch and gives null.
std::optional<RoomSavegame>* EquippedPlace(SkinRoomCollectionSavegame& r, TypeRoomDecor type) {
    switch (type) {
    case TypeRoomDecor::bg:
        return &r.EquippedBackground;
    case TypeRoomDecor::nightstand:
        return &r.EquippedNightstand;
    case TypeRoomDecor::tree:
        return &r.EquippedTree;
    case TypeRoomDecor::table:
        return &r.EquippedTable;
    case TypeRoomDecor::chair:
        return &r.EquippedChair;
    case TypeRoomDecor::floor:
        return &r.EquippedFloor;
    case TypeRoomDecor::walllight:
        return &r.EquippedWalllight;
    case TypeRoomDecor::pillow:
        return &r.EquippedPillow;
    }
    return nullptr;
}
} // namespace

void RoomCatalogues::LoadAll() {
    for (TypeRoomDecor type : kRoomKinds) {
        auto data = DataItemRoom::Load(DataItemRoom::PathOf(type));
        // Lookups take the kind from the array position, so a file that declares another kind
        // would offer its items in the wrong place.
        if (data && data->TypeItem != type) {
            engine::Log::Error("Room catalogue {0} holds another kind", DataItemRoom::PathOf(type));
            data.reset();
        }
        // Stored even when null, so a failed reload also removes the former catalogue.
        _data[Index(type)] = std::move(data);
    }
}

void RoomCatalogues::Set(TypeRoomDecor type, std::shared_ptr<const DataItemRoom> data) {
    // Null data empties the kind's slot.
    if (IsRoomKind(static_cast<int32_t>(type))) _data[Index(type)] = std::move(data);
}

const DataItemRoom* RoomCatalogues::Catalogue(TypeRoomDecor type) const {
    if (!IsRoomKind(static_cast<int32_t>(type))) return nullptr;
    return _data[Index(type)].get();
}

const std::vector<ItemRoomData>* RoomCatalogues::GetRoomItemListByType(TypeRoomDecor type) const {
    const DataItemRoom* data = Catalogue(type);
    return data ? &data->dataSkin : nullptr;
}

const ItemRoomData* RoomCatalogues::GetItemRoomData(TypeRoomDecor type, int32_t id) const {
    const auto* items = GetRoomItemListByType(type);
    if (!items) return nullptr;
    auto it = std::find_if(items->begin(), items->end(),
                           [id](const ItemRoomData& item) { return item.id == id; });
    return it == items->end() ? nullptr : &*it;
}

bool IsOwnerRoomItem(const DataManager& data, TypeRoomDecor type, int32_t id) {
    const auto& skins = data.SkinRoomCollection().Skins;
    // An id counts only within its kind, so both must match.
    return std::any_of(skins.begin(), skins.end(),
                       [&](const RoomSavegame& s) { return s.Type == type && s.Id == id; });
}

int32_t GetIdRoomEquipCurrent(const DataManager& data, TypeRoomDecor type) {
    auto placed = data.GetRoomSavegameEquip(type);
    return placed ? placed->Id : 0;
}

void UnlockRoom(DataManager& data, TypeRoomDecor type, int32_t id) {
    if (!IsOwnerRoomItem(data, type, id))
        data.Savegame().SkinRoomSavegames.Skins.push_back(RoomSavegame{id, type});
    data.SaveData();
}

// Ownership is not checked here; UnlockAndEquipRoom is the call that does both steps.
void SetEquipRoom(DataManager& data, TypeRoomDecor type, int32_t id) {
    auto* place = EquippedPlace(data.Savegame().SkinRoomSavegames, type);
    if (!place) return;
    *place = RoomSavegame{id, type};
    data.SaveData();
}

// For a room kind this saves twice, and the first save holds the item as owned but not yet placed.
void UnlockAndEquipRoom(DataManager& data, TypeRoomDecor type, int32_t id) {
    UnlockRoom(data, type, id);
    SetEquipRoom(data, type, id);
}

// An item unknown to the catalogue stays placed in the save; only this lookup gives null.
const ItemRoomData* PlacedItem(const DataManager& data, const RoomCatalogues& catalogues,
                               TypeRoomDecor type) {
    auto placed = data.GetRoomSavegameEquip(type);
    if (!placed) return nullptr;
    const ItemRoomData* item = catalogues.GetItemRoomData(type, placed->Id);
    if (!item)
        engine::Log::Warning("Room item {0} of {1} is not in the catalogue", placed->Id,
                             ToString(type));
    return item;
}

} // namespace RoomDecor
