/*
 * Fills the store row with one copied cell per catalogue item. Init drops the old cells, looks up
 * the catalogues again and walks them in kRoomKinds order, while CellOf searches the cells made by
 * the last Init.
 */
#include "meta/room/ListRoomDecorController.h"

#include "meta/room/RoomItemSlot.h"
#include "shell/ItemDecorManager.h"

namespace RoomDecor {

void ListRoomDecorController::Init(TypeRoomDecor, std::function<void()> onClick) {
    // The callback from the previous Init runs before its cells go. The new one is stored at the
    // end, so it first runs on the next Init.
    if (onClickOtherType) onClickOtherType();
    DeSpawnListItemDecor();
    roomDecorMap.clear();
    auto* m = ItemDecorManager::Find();
    // Without a manager each kind maps to null and the row stays empty.
    for (TypeRoomDecor kind : kRoomKinds)
        roomDecorMap[kind] = m ? m->RoomCatalogue(kind) : nullptr;
    RoomItemSlot* tmpl = itemDecorTemplate.Get();
    engine::GameObject* row = _content.Get();
    if (tmpl && row) {
        for (TypeRoomDecor kind : kRoomKinds) {
            const DataItemRoom* data = roomDecorMap[kind];
            if (!data) continue; // a kind without catalogue shows nothing
            for (const ItemRoomData& item : data->dataSkin) {
                auto* go = engine::GameObject::Instantiate(*tmpl->gameObject(), row);
                go->SetName("Cell_" + std::string(ToString(kind)) + "_" + std::to_string(item.id));
                go->SetActive(true);
                auto* cell = go->GetComponent<RoomItemSlot>();
                if (!cell) continue;
                cell->SetData(item, kind);
                listItemDecor.emplace_back(cell);
            }
        }
    }
    onClickOtherType = std::move(onClick);
}

void ListRoomDecorController::DeSpawnListItemDecor() {
    for (auto& h : listItemDecor) {
        if (auto* cell = h.Get()) {
            // Out of the row at once; the object goes at the end of the frame.
            cell->gameObject()->SetActive(false);
            engine::GameObject::Destroy(cell->gameObject());
        }
    }
    listItemDecor.clear();
}

// Ids are matched together with the kind, and cells already destroyed are skipped.
RoomItemSlot* ListRoomDecorController::CellOf(TypeRoomDecor type, int32_t id) const {
    for (const auto& h : listItemDecor)
        if (auto* cell = h.Get();
            cell && cell->typeDecor == type && cell->data && cell->data->id == id)
            return cell;
    return nullptr;
}

// The catalogue pointers are dropped but the cells stay; the next Init fills the map again.
void ListRoomDecorController::OnDisable() {
    roomDecorMap.clear();
}

} // namespace RoomDecor
