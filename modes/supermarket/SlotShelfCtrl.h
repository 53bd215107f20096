#pragma once
// One product place on a shelf, in the fridge or in the dessert machine: a few stacked copies of
// the product (the last one in front) over a price tag. A tap puts a copy in the basket: the
// place clicks and posts "OnPickItem" with itself. A place without a product, or one that cannot
// be picked (the dessert machine's own places, which only its draw hands out), ignores taps.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventSystem.h"

#include <memory>
#include <vector>

namespace engine {
class Text;
class UIImage;
} // namespace engine
struct SupermarketItemSO;

class SlotShelfCtrl : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerClickHandler {
public:
    std::vector<engine::Handle<engine::UIImage>> _viewItems; // back to front
    engine::Handle<engine::Text> _priceTxt;                  // may be absent
    std::shared_ptr<const SupermarketItemSO> _itemSO;        // set by the layout

    // True when a product was set: every copy shows its icon, the tag its price.
    bool Init(std::shared_ptr<const SupermarketItemSO> item);
    engine::UIImage* GetFirstView() const;
    const std::shared_ptr<const SupermarketItemSO>& Item() const { return _itemSO; }
    bool CanPick() const { return _canPick; }
    void SetCanPick(bool canPick) { _canPick = canPick; }
    // What a tap does.
    void Tap();

    // The place takes the press itself, so a tap clicks it and a drag still scrolls the shelves.
    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerClick(engine::PointerEventData&) override { Tap(); }

protected:
    void Awake() override;

private:
    bool _canPick = false;
};
