#pragma once
// The wardrobe's scene singleton: the six catalogues (hair, body, hat, table, background, pet),
// what the player owns and wears (kept in the save), and the streams item views listen to.
// Equipping saves at once and posts "OnBuyDecorItem" (every place showing the wardrobe redraws)
// and "OnChangePet".
//
// An empty equipped place means nothing is worn there; the look then falls back to the kind's
// default (the lowest id: hair 0, body 0, no hat, the first table, room and pet). An equipped id
// the catalogue does not know is skipped with a warning and the default is shown.
//
// A preview is a look tried on in the wardrobe before it is bought: it shows wherever the
// wardrobe is drawn until it is cleared (the wardrobe clears it when it closes).
//
// It also serves room decoration: the eight room catalogues, what is owned and placed in each
// room place (saved at once) and EquipOtherRoom, which tells the room pieces and the store cells
// which place got a new item. An empty room place shows nothing; a placed id the catalogue does
// not know shows nothing and is logged.
#include "core/ItemDecorData.h"
#include "core/RoomCatalogues.h"
#include "engine/ui/Subject.h"
#include "shell/SceneSingleton.h"

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class DataManager;
struct SkinSavegame;

class ItemDecorManager : public SceneSingleton<ItemDecorManager> {
public:
    const DataItemDecor* DataHair() const { return Catalogue(TypeItemDecor::hair); }
    const DataItemDecor* DataBody() const { return Catalogue(TypeItemDecor::body); }
    const DataItemDecor* DataHat() const { return Catalogue(TypeItemDecor::hat); }
    const DataItemDecor* DataTable() const { return Catalogue(TypeItemDecor::table); }
    const DataItemDecor* DataBG() const { return Catalogue(TypeItemDecor::bg); }
    const DataItemDecor* DataPet() const { return Catalogue(TypeItemDecor::pet); }
    const DataItemDecor* Catalogue(TypeItemDecor type) const;
    // Replaces a kind's catalogue (tests, tools); none clears it.
    void SetCatalogue(TypeItemDecor type, std::optional<DataItemDecor> data);
    // Loads every catalogue from its asset (also done at registration).
    void LoadCatalogues();

    // The kind's items, or null for a kind without catalogue.
    const std::vector<ItemDecorData>* GetItemListByType(TypeItemDecor type) const;
    const ItemDecorData* GetItemDecorData(TypeItemDecor type, int32_t id) const;
    std::vector<ItemDecorData> GetItemByUnlockType(TypeItemDecor type,
                                                   TypeUnlockItemDecor unlockType) const;
    bool IsOwnerItem(TypeItemDecor type, int32_t id) const;
    // The id worn in the kind's place: -1 when the place is empty, 0 for an unknown kind.
    int32_t GetIdEquipCurrent(TypeItemDecor type) const;
    void UnlockItem(TypeItemDecor type, int32_t id);
    void SetEquip(TypeItemDecor type, int32_t id);
    void UnlockAndEquipItem(TypeItemDecor type, int32_t id);

    // The item shown for the kind: the preview if any, else what is worn, else the default.
    const ItemDecorData* ShownItem(TypeItemDecor type) const;
    // The item worn (not the preview), falling back to the default as above.
    const ItemDecorData* EquippedItem(TypeItemDecor type) const;
    // Skin names of the look shown (body, hat, hair), ready to combine on a skeleton.
    std::array<std::string, 3> ShownCharacterSkins() const;

    void SetPreview(TypeItemDecor type, int32_t id);
    std::optional<int32_t> Preview(TypeItemDecor type) const;
    bool HasPreview() const;
    // Drops every preview and tells the item views (ResetPreview) and the places that draw the
    // wardrobe ("OnBuyDecorItem") to redraw. Nothing when there was no preview.
    void ClearPreview();

    // The save the manager reads and writes: the running one unless a test set another.
    DataManager* Data() const;
    void SetData(DataManager* data) { _data = data; }

    // The equipped item of this kind changed (the item views refresh their buttons).
    engine::Subject<TypeItemDecor> EquipOtherItem;
    // Item views refresh on it.
    engine::Subject<bool> ResetPreview;

    // Room decoration.
    const RoomDecor::DataItemRoom* dataRoomBackground() const {
        return RoomCatalogue(TypeRoomDecor::bg);
    }
    const RoomDecor::DataItemRoom* dataRoomNightStand() const {
        return RoomCatalogue(TypeRoomDecor::nightstand);
    }
    const RoomDecor::DataItemRoom* dataRoomTree() const {
        return RoomCatalogue(TypeRoomDecor::tree);
    }
    const RoomDecor::DataItemRoom* dataRoomTable() const {
        return RoomCatalogue(TypeRoomDecor::table);
    }
    const RoomDecor::DataItemRoom* dataRoomChair() const {
        return RoomCatalogue(TypeRoomDecor::chair);
    }
    const RoomDecor::DataItemRoom* dataRoomFloor() const {
        return RoomCatalogue(TypeRoomDecor::floor);
    }
    const RoomDecor::DataItemRoom* dataRoomWallLight() const {
        return RoomCatalogue(TypeRoomDecor::walllight);
    }
    const RoomDecor::DataItemRoom* dataRoomPillow() const {
        return RoomCatalogue(TypeRoomDecor::pillow);
    }
    const RoomDecor::DataItemRoom* RoomCatalogue(TypeRoomDecor type) const {
        return _roomCatalogues.Catalogue(type);
    }
    RoomDecor::RoomCatalogues& RoomCatalogues() { return _roomCatalogues; }

    const std::vector<RoomDecor::ItemRoomData>* GetRoomItemListByType(TypeRoomDecor type) const;
    const RoomDecor::ItemRoomData* GetItemRoomData(TypeRoomDecor type, int32_t id) const;
    bool IsOwnerRoomItem(TypeRoomDecor type, int32_t id) const;
    // Id of the item placed in the room place (0 when none, or for a kind outside the room).
    int32_t GetIdRoomEquipCurrent(TypeRoomDecor type) const;
    void UnlockRoom(TypeRoomDecor type, int32_t id);
    void SetEquipRoom(TypeRoomDecor type, int32_t id);
    void UnlockAndEquipRoom(TypeRoomDecor type, int32_t id);
    // The placed item of the room place in its catalogue, or null (see RoomDecor::PlacedItem).
    const RoomDecor::ItemRoomData* PlacedRoomItem(TypeRoomDecor type) const;

    // The room place whose item changed.
    engine::Subject<TypeRoomDecor> EquipOtherRoom{TypeRoomDecor::bg};
    // Room views could refresh on it; nothing sends on it.
    engine::Subject<bool> ResetRoom;

    // The running manager, or null (quietly) in scenes without one.
    static ItemDecorManager* Find() { return HasInstance() ? Instance() : nullptr; }

protected:
    void OnRegistration() override;

private:
    const ItemDecorData* Resolve(TypeItemDecor type, std::optional<int32_t> id) const;
    std::optional<SkinSavegame>* EquippedEntry(TypeItemDecor type) const;
    void Redraw();

    std::array<std::shared_ptr<const DataItemDecor>, 6> _catalogues;
    RoomDecor::RoomCatalogues _roomCatalogues;
    std::array<std::optional<int32_t>, 6> _preview;
    DataManager* _data = nullptr;
    mutable std::set<std::pair<int32_t, int32_t>> _unknownWarned;
};
