/*
 * Lets a product be dragged over the counter and tells the checkout when it is held. A press moves
 * it under the pointer and posts TouchItem; a release posts OnDropItem and puts it back where
 * OnEnable found it. BlockControl, once set from outside, cuts off all three pointer methods until
 * the next enabling.
 */
#include "modes/supermarket/ScanItem.h"

#include "core/SupermarketItemSO.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "modes/supermarket/ItemSpmkIconCtrl.h"
#include "modes/supermarket/ShopServices.h"
#include "shell/Observer.h"

void DragDropItem::PlaceAt(engine::Vec2 position) {
    auto* rt = engine::RectOf(gameObject());
    auto* parent = rt ? rt->ParentRect() : nullptr;
    if (!parent) return;
    // The pointer is converted to the parent's space before the offset is added: a local point of
    // (100, 200) with the default offset puts the product at (100, 240).
    rt->SetLocalPosition(parent->WorldToLocal(position) + _offset);
}

void DragDropItem::PointerDown(engine::Vec2 position) {
    PlaceAt(position);
}

void DragDropItem::PointerMove(engine::Vec2 position) {
    PlaceAt(position);
}

void DragDropItem::PointerUp(engine::Vec2) {}

bool ScanItem::Init(std::shared_ptr<const SupermarketItemSO> item) {
    if (!item) return false;
    _itemSO = std::move(item);
    if (auto* icon = _iconCtrl.Get()) {
        icon->ActiveIcon(_itemSO.get());
        engine::RectOf(icon->gameObject())->SetLocalScale(_itemSO->OffsetScaleOnTable);
    }
    return true;
}

void ScanItem::OnEnable() {
    auto* rt = engine::RectOf(gameObject());
    _origionPos = rt->WorldPosition();
    _originRotate = rt->LocalRotation();
    IsScan = false;
    BlockControl = false;
    _held = false;
}

void ScanItem::OnDisable() {
    // Tweens are killed before the product is put back, so none can move it again. The next
    // OnEnable then captures the counter place and not the bagging spot.
    engine::TweenManager::Kill(engine::RectOf(gameObject()));
    ReturnToPlace();
    _held = false;
}

void ScanItem::ReturnToPlace() {
    auto* rt = engine::RectOf(gameObject());
    rt->SetWorldPosition(_origionPos);
    rt->SetLocalRotation(_originRotate);
    rt->SetLocalScale(1);
}

void ScanItem::PointerDown(engine::Vec2 position) {
    if (BlockControl || !_itemSO) return;
    _held = true;
    PlaceAt(position);
    ShopServices::Post(ObserverTopics::TouchItem, this);
    engine::RectOf(gameObject())->SetLocalRotation(0);
}

void ScanItem::PointerMove(engine::Vec2 position) {
    if (BlockControl || !_held) return;
    PlaceAt(position);
}

void ScanItem::PointerUp(engine::Vec2) {
    if (BlockControl || !_held) return;
    _held = false;
    ShopServices::Post(ObserverTopics::OnDropItem, this);
    ReturnToPlace();
}
