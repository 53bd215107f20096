#pragma once
// The basket of the shopping floor: five places filled from the front. Tapping it puts the last
// product back (the floor hears "OnTakeOut"). Nothing can be taken out while a product is still
// flying in, so a take-out never removes a product that has not landed.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "shell/IntroOuttro.h"
#include "shell/UIManagerScreens.h"

#include <vector>

namespace engine {
class Button;
}
class SlotBasket;
class SlotShelfCtrl;
class SpringCtrl;

class BasketCtrl : public engine::Component {
public:
    engine::Handle<engine::Button> _button;
    std::vector<engine::Handle<SlotBasket>> _basketSlots;

    // Products of the occupied places, in place order.
    ProductList Items() const;
    int PickNum() const;
    bool IsFull() const;
    // Products on their way into the basket.
    int InFlight() const;
    bool CanTakeOut() const { return _canTakeOut; }
    // True when a free place took the product of `fromSlot`; onPutDone runs when it lands.
    bool PutInItem(SlotShelfCtrl* fromSlot, UICallback onPutDone);
    // True when the last product was taken out.
    bool TakeOutItem();
    void ClearBasket();
    void PlaySprings();
    // The basket tapped.
    void OnTap();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateCanTakeOut();
    std::vector<engine::Handle<SpringCtrl>> _springCtrl;
    bool _canTakeOut = false;
};
