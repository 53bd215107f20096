#pragma once
// A product on the checkout counter. The player drags it (it sits under the finger, upright) and
// lets go; it goes back to its place unless the scanner took it. It posts "TouchItem" when
// pressed and "OnDropItem" when released, like the food of the live sessions. Once scanned it
// ignores the pointer.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/EventSystem.h"

#include <memory>

struct SupermarketItemSO;
class ItemSpmkIconCtrl;

// A picture that follows the finger, _offset away from it.
class DragDropItem : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IDragHandler,
                     public engine::IPointerUpHandler {
public:
    engine::Vec2 _offset{0, 40};
    engine::Vec2 Offset() const { return _offset; }

    void OnPointerDown(engine::PointerEventData& e) override { PointerDown(e.position); }
    void OnDrag(engine::PointerEventData& e) override { PointerMove(e.position); }
    void OnPointerUp(engine::PointerEventData& e) override { PointerUp(e.position); }

    // Pointer input in canvas units.
    virtual void PointerDown(engine::Vec2 position);
    virtual void PointerMove(engine::Vec2 position);
    virtual void PointerUp(engine::Vec2 position);

protected:
    void PlaceAt(engine::Vec2 position);
};

class ScanItem : public DragDropItem {
public:
    engine::Handle<ItemSpmkIconCtrl> _iconCtrl;
    bool IsScan = false;
    bool BlockControl = false;

    // True when a product was set: its icon, scaled by its table scale.
    bool Init(std::shared_ptr<const SupermarketItemSO> item);
    const std::shared_ptr<const SupermarketItemSO>& SO() const { return _itemSO; }
    // Back to the place captured when it was shown.
    void ReturnToPlace();

    void PointerDown(engine::Vec2 position) override;
    void PointerMove(engine::Vec2 position) override;
    void PointerUp(engine::Vec2 position) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const SupermarketItemSO> _itemSO;
    engine::Vec2 _origionPos;
    float _originRotate = 0;
    bool _held = false;
};
