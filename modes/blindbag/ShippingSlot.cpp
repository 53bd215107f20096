/*
 * Turns button presses into the Add and Remove callbacks and shows the result. The slot does not
 * count by itself: the callback's owner sets the amount through SetAmount, and the slot then picks
 * its buttons from it.
 */
#include "modes/blindbag/ShippingSlot.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

#include <fmt/format.h>

void ShippingSlot::Awake() {
    if (auto* b = _buttonCart.Get()) b->onClick.Add([this] { OnCartPressed(); });
    if (auto* b = _buttonAdd.Get()) b->onClick.Add([this] { OnAddPressed(); });
    if (auto* b = _buttonMinus.Get()) b->onClick.Add([this] { OnMinusPressed(); });
}

bool ShippingSlot::Init(const BlindBagSO* bag) {
    if (!bag) return false;
    _blindBagSO = *bag;
    if (auto* i = _icon.Get()) i->SetSprite(bag->Icon);
    if (auto* t = _name.Get()) t->SetText(bag->Name);
    if (auto* t = _price.Get()) t->SetText(fmt::format("{0}", bag->Price));
    SetAmount(0);
    ShowCartButton(true);
    return true;
}

void ShippingSlot::SetAmount(int amount) {
    _amount = amount;
    if (auto* t = _number.Get()) t->SetText(fmt::format("{0}", amount));
}

// Add may refuse the bag; the amount then stays 0 and the cart button stays up.
void ShippingSlot::OnCartPressed() {
    if (Add) Add();
    if (_amount > 0) ShowCartButton(false);
}

void ShippingSlot::OnAddPressed() {
    if (Add) Add();
}

// Remove has to update the amount before it returns, since the check below reads it at once.
void ShippingSlot::OnMinusPressed() {
    if (Remove) Remove();
    if (_amount == 0) ShowCartButton(true);
}

void ShippingSlot::ShowCartButton(bool cart) {
    if (auto* b = _buttonCart.Get()) b->gameObject()->SetActive(cart);
    if (auto* g = _addCartContainer.Get()) g->SetActive(!cart);
}
