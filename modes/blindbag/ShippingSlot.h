#pragma once
// One bag kind on the order page: its picture, name and price, a cart button for the first bag
// and then a plus/minus pair with the amount in the cart. The order screen decides what a press
// does through Add and Remove; the slot only swaps its buttons.
#include "core/BlindBagListSO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <functional>
#include <optional>

namespace engine {
class Button;
class Text;
class UIImage;
} // namespace engine

class ShippingSlot : public engine::Component {
public:
    engine::Handle<engine::UIImage> _icon;
    engine::Handle<engine::Text> _name, _price, _number;
    engine::Handle<engine::Button> _buttonCart, _buttonAdd, _buttonMinus;
    engine::Handle<engine::GameObject> _addCartContainer;
    std::function<void()> Add, Remove;

    // False, changing nothing, without a bag; otherwise shows the bag with none in the cart.
    bool Init(const BlindBagSO* bag);
    const std::optional<BlindBagSO>& BlindBag() const { return _blindBagSO; }
    int Amount() const { return _amount; }
    void SetAmount(int amount);

    void OnCartPressed();
    void OnAddPressed();
    void OnMinusPressed();

protected:
    void Awake() override;

private:
    void ShowCartButton(bool cart);
    std::optional<BlindBagSO> _blindBagSO;
    int _amount = 0;
};
