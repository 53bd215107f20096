/*
 * Resizes one side of the element to its parent's size less an offset and leaves the other side as
 * it was; without a parent rect nothing changes.
 */
#include "ui/ScaleByParent.h"

void ScaleByParent::Fit(float offset) {
    auto* rt = engine::RectOf(gameObject());
    auto* parent = rt ? rt->ParentRect() : nullptr;
    if (!parent) return;
    engine::Vec2 size = rt->Size();
    if (_byParentW)
        size.x = parent->Size().x - offset;
    else
        size.y = parent->Size().y - offset;
    rt->SetSize(size);
}
