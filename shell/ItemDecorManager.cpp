/*
 * Answers what is owned, worn and shown for each wardrobe kind by joining three sources:
 * catalogues held here, the save reached through Data(), and in-memory previews. A lookup for
 * display goes from ShownItem to the preview or EquippedItem, and both end in Resolve, which picks
 * the catalogue entry or the default. Changes go the other way: they write the save entry, store
 * it, then notify observers. Without a save, changes to owned or worn items do nothing and queries
 * return an empty answer. Room calls are forwarded to the RoomDecor functions with the same save.
 */
#include "shell/ItemDecorManager.h"

#include "core/DataManager.h"
#include "engine/core/Log.h"
#include "shell/DataManagerComponent.h"
#include "shell/Observer.h"

#include <algorithm>

namespace {
size_t Index(TypeItemDecor type) {
    return static_cast<size_t>(type);
}

// Guards the casts done by Index: an enum value read from outside may be no real kind, and would
// index past the six-slot arrays.
bool Valid(TypeItemDecor type) {
    return IsItemDecorType(static_cast<int32_t>(type));
}

// Scenes without an Observer simply get no notification.
void Post(const char* topic) {
    if (Observer::HasInstance()) Observer::Instance()->Notify(topic);
}
} // namespace

void ItemDecorManager::OnRegistration() {
    LoadCatalogues();
    _roomCatalogues.LoadAll();
}

void ItemDecorManager::LoadCatalogues() {
    for (TypeItemDecor type : kAllItemDecorTypes)
        SetCatalogue(type, DataItemDecor::Load(type));
}

const DataItemDecor* ItemDecorManager::Catalogue(TypeItemDecor type) const {
    return Valid(type) ? _catalogues[Index(type)].get() : nullptr;
}

// This manager is the sole owner of a catalogue, so item pointers and lists handed out earlier for
// the kind die when it is replaced.
void ItemDecorManager::SetCatalogue(TypeItemDecor type, std::optional<DataItemDecor> data) {
    if (!Valid(type)) return;
    _catalogues[Index(type)] =
        data ? std::make_shared<const DataItemDecor>(std::move(*data)) : nullptr;
}

// A save given through SetData wins over the running one; null when there is neither.
DataManager* ItemDecorManager::Data() const {
    if (_data) return _data;
    return DataManagerComponent::HasInstance() ? &DataManagerComponent::Instance()->Data()
                                               : nullptr;
}

const std::vector<ItemDecorData>* ItemDecorManager::GetItemListByType(TypeItemDecor type) const {
    const DataItemDecor* c = Catalogue(type);
    return c ? &c->dataSkin : nullptr;
}

const ItemDecorData* ItemDecorManager::GetItemDecorData(TypeItemDecor type, int32_t id) const {
    const DataItemDecor* c = Catalogue(type);
    return c ? c->Find(id) : nullptr;
}

// Returns copies, so the result outlives a catalogue replacement; empty for a kind without
// catalogue.
std::vector<ItemDecorData>
ItemDecorManager::GetItemByUnlockType(TypeItemDecor type, TypeUnlockItemDecor unlockType) const {
    engine::Log::Info("ItemDecorData[] GetItemByUnlockType");
    std::vector<ItemDecorData> out;
    if (const auto* list = GetItemListByType(type))
        for (const auto& d : *list)
            if (d.typeUnlock == unlockType) out.push_back(d);
    return out;
}

bool ItemDecorManager::IsOwnerItem(TypeItemDecor type, int32_t id) const {
    DataManager* data = Data();
    if (!data) return false;
    const auto& skins = data->SkinCollectionSavegame().Skins;
    // Both fields must match, since ids repeat between kinds: hair 0 and body 0 are different
    // items.
    return std::any_of(skins.begin(), skins.end(),
                       [&](const SkinSavegame& s) { return s.Type == type && s.Id == id; });
}

// Points into the live save, so writing through it changes the save in memory. Null means no save
// or an unknown kind; a non-null pointer to an empty optional means nothing is worn.
std::optional<SkinSavegame>* ItemDecorManager::EquippedEntry(TypeItemDecor type) const {
    DataManager* data = Data();
    if (!data) return nullptr;
    auto& s = data->Savegame().SkinSavegames;
    switch (type) {
    case TypeItemDecor::hair:
        return &s.EquippedHair;
    case TypeItemDecor::body:
        return &s.EquippedBody;
    case TypeItemDecor::hat:
        return &s.EquippedHat;
    case TypeItemDecor::table:
        return &s.EquippedTable;
    case TypeItemDecor::bg:
        return &s.EquippedBackground;
    case TypeItemDecor::pet:
        return &s.EquippedPet;
    }
    return nullptr;
}

int32_t ItemDecorManager::GetIdEquipCurrent(TypeItemDecor type) const {
    if (!Valid(type)) return 0;
    auto* entry = EquippedEntry(type);
    // Checks the pointer first, then the optional behind it; a missing save also gives -1.
    return entry && *entry ? (*entry)->Id : -1;
}

void ItemDecorManager::UnlockItem(TypeItemDecor type, int32_t id) {
    DataManager* data = Data();
    if (!data || !Valid(type)) return;
    // An item already owned is not added twice, though the save is still written.
    if (!IsOwnerItem(type, id)) data->Savegame().SkinSavegames.Skins.push_back({id, type});
    data->SaveData();
}

// Neither ownership nor the catalogue is checked here; callers unlock first, as UnlockAndEquipItem
// does. A non-null entry also proves that the kind is known and a save exists, which the lines
// below rely on.
void ItemDecorManager::SetEquip(TypeItemDecor type, int32_t id) {
    auto* entry = EquippedEntry(type);
    if (!entry) return;
    *entry = SkinSavegame{id, type}; // an empty place gets its entry here
    // Only a preview of this same item ends. With hat 3 previewed, equipping hat 3 clears it,
    // while equipping hat 5 leaves hat 3 showing.
    if (_preview[Index(type)] == id) _preview[Index(type)].reset();
    // Stored before the posts, so listeners that redraw read the new item.
    Data()->SaveData();
    Post(ObserverTopics::OnBuyDecorItem);
    Post(ObserverTopics::OnChangePet);
}

void ItemDecorManager::UnlockAndEquipItem(TypeItemDecor type, int32_t id) {
    UnlockItem(type, id);
    SetEquip(type, id);
}

const ItemDecorData* ItemDecorManager::Resolve(TypeItemDecor type,
                                               std::optional<int32_t> id) const {
    const DataItemDecor* c = Catalogue(type);
    if (!c) return nullptr;
    // Tests whether an id is present, not its value: 0 is a real id.
    if (id) {
        if (const ItemDecorData* d = c->Find(*id)) return d;
        // Said once per item: every place that redraws would repeat it.
        if (_unknownWarned.insert({static_cast<int32_t>(type), *id}).second)
            engine::Log::Warning("[ItemDecorManager] {0} {1} is not in the catalogue; wearing "
                                 "the default",
                                 ToString(type), *id);
    }
    return c->Default();
}

const ItemDecorData* ItemDecorManager::EquippedItem(TypeItemDecor type) const {
    if (!Valid(type)) return nullptr;
    auto* entry = EquippedEntry(type);
    std::optional<int32_t> id;
    if (entry && *entry) id = (*entry)->Id;
    return Resolve(type, id);
}

const ItemDecorData* ItemDecorManager::ShownItem(TypeItemDecor type) const {
    if (!Valid(type)) return nullptr;
    // A preview whose id has left the catalogue since it was set resolves to the default, not to
    // the worn item.
    if (auto p = _preview[Index(type)]) return Resolve(type, p);
    return EquippedItem(type);
}

std::array<std::string, 3> ItemDecorManager::ShownCharacterSkins() const {
    std::array<std::string, 3> out;
    const TypeItemDecor order[] = {TypeItemDecor::body, TypeItemDecor::hat, TypeItemDecor::hair};
    // A kind with nothing to show leaves its string empty, so positions stay fixed.
    for (size_t i = 0; i < 3; ++i)
        if (const ItemDecorData* d = ShownItem(order[i])) out[i] = d->name;
    return out;
}

void ItemDecorManager::SetPreview(TypeItemDecor type, int32_t id) {
    // An unknown id is ignored and an earlier preview of the kind stays.
    if (!Valid(type) || !GetItemDecorData(type, id)) return;
    _preview[Index(type)] = id;
    Redraw();
}

std::optional<int32_t> ItemDecorManager::Preview(TypeItemDecor type) const {
    return Valid(type) ? _preview[Index(type)] : std::nullopt;
}

bool ItemDecorManager::HasPreview() const {
    return std::any_of(_preview.begin(), _preview.end(),
                       [](const auto& p) { return p.has_value(); });
}

void ItemDecorManager::ClearPreview() {
    if (!HasPreview()) return;
    _preview.fill(std::nullopt);
    Redraw();
}

void ItemDecorManager::Redraw() {
    ResetPreview.OnNext(true);
    // Nothing was bought, but this is the topic on which places drawing the wardrobe refresh.
    Post(ObserverTopics::OnBuyDecorItem);
}

const std::vector<RoomDecor::ItemRoomData>*
ItemDecorManager::GetRoomItemListByType(TypeRoomDecor type) const {
    return _roomCatalogues.GetRoomItemListByType(type);
}

const RoomDecor::ItemRoomData* ItemDecorManager::GetItemRoomData(TypeRoomDecor type,
                                                                 int32_t id) const {
    return _roomCatalogues.GetItemRoomData(type, id);
}

bool ItemDecorManager::IsOwnerRoomItem(TypeRoomDecor type, int32_t id) const {
    const DataManager* d = Data();
    return d && RoomDecor::IsOwnerRoomItem(*d, type, id);
}

int32_t ItemDecorManager::GetIdRoomEquipCurrent(TypeRoomDecor type) const {
    const DataManager* d = Data();
    // Without a save this gives 0, the same as an empty place, unlike the -1 of GetIdEquipCurrent.
    return d ? RoomDecor::GetIdRoomEquipCurrent(*d, type) : 0;
}

void ItemDecorManager::UnlockRoom(TypeRoomDecor type, int32_t id) {
    if (DataManager* d = Data()) RoomDecor::UnlockRoom(*d, type, id);
}

void ItemDecorManager::SetEquipRoom(TypeRoomDecor type, int32_t id) {
    if (DataManager* d = Data()) RoomDecor::SetEquipRoom(*d, type, id);
}

void ItemDecorManager::UnlockAndEquipRoom(TypeRoomDecor type, int32_t id) {
    if (DataManager* d = Data()) RoomDecor::UnlockAndEquipRoom(*d, type, id);
}

// Needs both sources: the save tells which id is placed, the catalogues turn it into an item.
const RoomDecor::ItemRoomData* ItemDecorManager::PlacedRoomItem(TypeRoomDecor type) const {
    const DataManager* d = Data();
    return d ? RoomDecor::PlacedItem(*d, _roomCatalogues, type) : nullptr;
}
