#pragma once
// A blind-bag item on the live table: it lies in a surprise box (BlindBagItemCtrl) dressed in
// its bag's look until the player taps the box open; then it is eaten like any bought product.
#include "engine/core/Handle.h"
#include "live/SupermarketItemMukbang.h"

#include <functional>

namespace engine {
class SkeletonGraphic;
}
class BlindBagItemCtrl;
struct BlindShipItemSO;

class BlindItemMukbang : public SupermarketItemMukbang {
public:
    std::function<void(const BlindShipItemSO*)> onOpen; // the box on the table was opened
    engine::Handle<engine::SkeletonGraphic> _blindBagSkel;
    engine::Handle<BlindBagItemCtrl> _blindBox;

    bool Init(std::shared_ptr<const SupermarketItemSO> item) override;
    // Sealed products open as in the supermarket; a closed box takes a tap instead.
    void OpenItem() override;
    bool IsBoxOpen() const;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

private:
    void ShowHolder(bool shown);
    bool _pressed = false; // this press went to the food, not the box
};
