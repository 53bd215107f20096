/*
 * Keeps a room picture in step with the room manager: it is drawn once at the start and again on
 * each announced change, by looking the placed item up anew.
 */
#include "live/room/RoomItem.h"

#include "engine/core/AssetStore.h"
#include "engine/ui/UIImage.h"
#include "shell/ItemDecorManager.h"

namespace RoomDecor {

void RoomItem::Awake() {
    if (!image) image = GetComponent<engine::UIImage>();
}

void RoomItem::Start() {
    // The event tells of later changes, so the first look has to be fetched here.
    ChangeSkin();
    if (auto* m = ItemDecorManager::Find())
        m->EquipOtherRoom.Subscribe(
            this, [this](const TypeRoomDecor&) { ChangeSkin(); }, false);
}

void RoomItem::ChangeSkin() {
    engine::UIImage* img = image.Get();
    if (!img) return;
    auto* m = ItemDecorManager::Find();
    const ItemRoomData* item = m ? m->PlacedRoomItem(type) : nullptr;
    auto sprite = item ? engine::AssetStore::Find<engine::Sprite>(item->sprite) : nullptr;
    img->SetSprite(sprite);
    // With no sprite the picture is switched off, and SpriteName then returns an empty string.
    img->SetEnabled(sprite != nullptr);
    if (sprite && type != TypeRoomDecor::bg) img->SetNativeSize();
}

std::string RoomItem::SpriteName() const {
    const engine::UIImage* img = image.Get();
    return img && img->Enabled() && img->GetSprite() ? img->GetSprite()->name : std::string();
}

} // namespace RoomDecor
