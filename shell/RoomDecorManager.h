#pragma once
// The room decoration's scene singleton: the eight room catalogues, the room operations on the
// running save, and the stream that tells the room pieces and store cells which room place got
// a new item (EquipOtherRoom). ResetRoom exists for the same listeners; nothing sends on it.
#include "core/RoomCatalogues.h"
#include "engine/ui/Subject.h"
#include "shell/SceneSingleton.h"

namespace RoomDecor {

class RoomDecorManager : public SceneSingleton<RoomDecorManager> {
public:
    engine::Subject<TypeRoomDecor> EquipOtherRoom{TypeRoomDecor::bg};
    engine::Subject<bool> ResetRoom{false};

    RoomCatalogues& Catalogues() { return _catalogues; }
    const RoomCatalogues& Catalogues() const { return _catalogues; }

    const std::vector<ItemRoomData>* GetRoomItemListByType(TypeRoomDecor type) const;
    const ItemRoomData* GetItemRoomData(TypeRoomDecor type, int32_t id) const;
    // The save operations on the running save; without one they answer false / 0 and do nothing.
    bool IsOwnerRoomItem(TypeRoomDecor type, int32_t id) const;
    int32_t GetIdRoomEquipCurrent(TypeRoomDecor type) const;
    void UnlockRoom(TypeRoomDecor type, int32_t id);
    void SetEquipRoom(TypeRoomDecor type, int32_t id);
    void UnlockAndEquipRoom(TypeRoomDecor type, int32_t id);
    // The placed item of the kind in the catalogue (see RoomDecor::PlacedItem), or null.
    const ItemRoomData* PlacedItem(TypeRoomDecor type) const;

    // The running manager, or null (quietly) in scenes without room decoration.
    static RoomDecorManager* Find() { return HasInstance() ? Instance() : nullptr; }

protected:
    // Loads the catalogues the scene left empty.
    void OnRegistration() override;

private:
    RoomCatalogues _catalogues;
    bool _loaded = false;
};

} // namespace RoomDecor
