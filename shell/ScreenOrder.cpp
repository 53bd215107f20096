/*
 * Gives each non-null screen the next sibling index under the canvas, counting from zero.
 */
#include "shell/ScreenOrder.h"

#include "shell/UIManager.h"

ScreenOrder::ScreenOrder(UIManager& ui) : _ui(ui) {}

engine::GameObject* ScreenOrder::canvas() const {
    return _ui.gameObject();
}

void ScreenOrder::Place(engine::Component* screen) {
    if (screen) screen->gameObject()->SetSiblingIndex(_next++);
}
