#include "engine/ui/Button.h"

namespace engine {

bool Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

std::unique_ptr<Component> Button::Clone() const {
    auto c = std::make_unique<Button>();
    CopySelectableTo(*c);
    // Listeners capture the template's own objects; a clone starts with none.
    return c;
}

} // namespace engine
