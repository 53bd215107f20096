/*
 * Resizes a rect to what its contents ask for, one axis per layout call, while enabling it or
 * changing a mode only marks the rect for a rebuild.
 */
#include "engine/ui/ContentSizeFitter.h"

namespace engine {

void ContentSizeFitter::SetDirty() {
    if (auto* rt = RectOf(gameObject())) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void ContentSizeFitter::Fit(int axis) {
    auto* rt = RectOf(gameObject());
    if (!rt || fit_[axis] == FitMode::Unconstrained) return;
    float v = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                             : LayoutUtility::GetPreferredSize(rt, axis);
    // Starts from the current size, so the other axis is kept.
    Vec2 size = rt->Size();
    if (axis == 0)
        size.x = v;
    else
        size.y = v;
    rt->SetSize(size);
}

std::unique_ptr<Component> ContentSizeFitter::Clone() const {
    auto c = std::make_unique<ContentSizeFitter>();
    c->fit_[0] = fit_[0];
    c->fit_[1] = fit_[1];
    return c;
}

} // namespace engine
