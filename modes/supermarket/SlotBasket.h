#pragma once
// One place of the basket. A product flies in from the shelf copy that was tapped and lands at
// three quarters of its size; taken out, it floats up and fades away. The place counts as
// occupied from the moment a product sets off towards it.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "shell/IntroOuttro.h"

#include <memory>

namespace engine {
class UIImage;
}
struct SupermarketItemSO;
class ItemSpmkIconCtrl;

class SlotBasket : public engine::Component {
public:
    static constexpr float IconScale = 0.75f;

    engine::Handle<ItemSpmkIconCtrl> _spmkIconCtrl;
    float _timeMove = 0.45f;
    engine::Ease _moveEase = engine::Ease::OutQuad;
    float _timeFly = 0.4f;
    engine::Vec2 _flyHigh{0, 160};
    engine::Ease _fadeEase = engine::Ease::InQuad;
    std::shared_ptr<const SupermarketItemSO> Item;

    // `from` is the shelf copy the product leaves; it is hidden during the flight and shown again
    // when the product lands (or when the place is cleared before that).
    void SetItem(std::shared_ptr<const SupermarketItemSO> item, engine::UIImage* from,
                 UICallback onDone);
    void TakeOut(UICallback onDone);
    void ClearSlot();
    bool IsOccupied() const { return Item != nullptr; }
    // A product is on its way in.
    bool IsFlyingIn() const { return _flyingIn; }

private:
    void Land();
    void StopMotion();
    engine::Handle<engine::UIImage> _from;
    UICallback _onLanded;
    bool _flyingIn = false;
};
