#pragma once
// A pressable button. onClick listeners are added (an id comes back), removed by id and cleared;
// changes made while a click is being dispatched take effect after it. A button that is not
// interactable (itself or through a canvas group) shows greyed and never clicks. A drag that a
// scroll view above takes over never ends in a click.
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Signal<> onClick;

    // Clicks as a tap would (skipped when not interactable); false when nothing happened.
    bool Press();
    void OnPointerClick(PointerEventData& e) override;
    std::unique_ptr<Component> Clone() const override;
};

} // namespace engine
