/*
 * Moves one callback on and off the recipe's done button; Stop runs first, so even a null panel
 * leaves nothing listening.
 */
#include "modes/cooking/DoneListener.h"

#include "modes/cooking/RecipePanel.h"

#include "engine/ui/Button.h"

void DoneListener::Listen(RecipePanel* panel, UICallback fn) {
    Stop();
    engine::Button* b = panel ? panel->DoneBtn() : nullptr;
    if (!b) return;
    _button = b;
    _id = b->onClick.Add(std::move(fn));
}

void DoneListener::Stop() {
    if (auto* b = _button.Get(); b && _id) b->onClick.Remove(_id);
    _button = {};
    _id = 0;
}
