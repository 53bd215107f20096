/*
 * Forwards catalogue lookups to the loaded catalogues and save operations to the free functions of
 * RoomDecor. The running save is looked up afresh on each call, so no pointer to it is kept in
 * between.
 */
#include "shell/RoomDecorManager.h"

#include "shell/DataManagerComponent.h"

namespace RoomDecor {

namespace {
DataManager* Save() {
    return DataManagerComponent::HasInstance() ? DataManagerComponent::Current() : nullptr;
}
} // namespace

void RoomDecorManager::OnRegistration() {
    // Set before loading, the flag makes the load happen once, even if this hook is called again.
    if (_loaded) return;
    _loaded = true;
    _catalogues.LoadAll();
}

const std::vector<ItemRoomData>* RoomDecorManager::GetRoomItemListByType(TypeRoomDecor type) const {
    return _catalogues.GetRoomItemListByType(type);
}

const ItemRoomData* RoomDecorManager::GetItemRoomData(TypeRoomDecor type, int32_t id) const {
    return _catalogues.GetItemRoomData(type, id);
}

bool RoomDecorManager::IsOwnerRoomItem(TypeRoomDecor type, int32_t id) const {
    const DataManager* d = Save();
    // The RoomDecor:: qualifier is needed: inside the class the bare name finds this method, which
    // does not take a save.
    return d && RoomDecor::IsOwnerRoomItem(*d, type, id);
}

int32_t RoomDecorManager::GetIdRoomEquipCurrent(TypeRoomDecor type) const {
    const DataManager* d = Save();
    return d ? RoomDecor::GetIdRoomEquipCurrent(*d, type) : 0;
}

void RoomDecorManager::UnlockRoom(TypeRoomDecor type, int32_t id) {
    if (DataManager* d = Save()) RoomDecor::UnlockRoom(*d, type, id);
}

void RoomDecorManager::SetEquipRoom(TypeRoomDecor type, int32_t id) {
    if (DataManager* d = Save()) RoomDecor::SetEquipRoom(*d, type, id);
}

void RoomDecorManager::UnlockAndEquipRoom(TypeRoomDecor type, int32_t id) {
    if (DataManager* d = Save()) RoomDecor::UnlockAndEquipRoom(*d, type, id);
}

// Needs both sources: the save for what is placed, the catalogues for the item's data.
const ItemRoomData* RoomDecorManager::PlacedItem(TypeRoomDecor type) const {
    const DataManager* d = Save();
    return d ? RoomDecor::PlacedItem(*d, _catalogues, type) : nullptr;
}

} // namespace RoomDecor
