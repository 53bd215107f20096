/*
 * Moves the element to the front or back of its parent's child list when enabled, and again when
 * LateUpdate finds a parent other than the remembered one.
 */
#include "ui/MarkObject.h"

void MarkObject::UpdateTransform() {
    ChangeSibling(_displayType);
}

void MarkObject::ChangeSibling(DisplayType displayType) {
    if (!gameObject()->Parent()) return;
    switch (displayType) {
    // OnBackground and Lowest share the same place.
    case DisplayType::OnBackground:
    case DisplayType::Lowest:
        gameObject()->SetAsFirstSibling();
        break;
    case DisplayType::Highest:
        gameObject()->SetAsLastSibling();
        break;
    case DisplayType::Non:
        break;
    }
}

void MarkObject::OnEnable() {
    _parent = gameObject()->Parent();
    UpdateTransform();
}

void MarkObject::LateUpdate() {
    if (gameObject()->Parent() == _parent) return;
    _parent = gameObject()->Parent();
    UpdateTransform();
}
