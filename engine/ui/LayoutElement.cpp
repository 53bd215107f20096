/*
 * Lets an object state its own layout sizes and works out the size a layout should use for it. A
 * changed value, or the element turning on or off, marks the layout above it for a rebuild. The
 * utility functions ask the object's active ILayoutElement components first, then let an active
 * LayoutElement replace their answer.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

namespace engine {
namespace {
void MarkParent(Component& c) {
    if (auto* rt = RectOf(c.gameObject())) LayoutRebuilder::MarkLayoutForRebuild(rt);
}
} // namespace

void LayoutElement::Set(float& field, float v) {
    field = v;
    MarkParent(*this);
}
void LayoutElement::SetIgnoreLayout(bool v) {
    ignoreLayout_ = v;
    MarkParent(*this);
}
void LayoutElement::OnEnable() {
    MarkParent(*this);
}
void LayoutElement::OnDisable() {
    MarkParent(*this);
}

std::unique_ptr<Component> LayoutElement::Clone() const {
    auto c = std::make_unique<LayoutElement>();
    c->ignoreLayout_ = ignoreLayout_;
    for (int a = 0; a < 2; ++a) {
        c->min_[a] = min_[a];
        c->preferred_[a] = preferred_[a];
        c->flexible_[a] = flexible_[a];
    }
    return c;
}

namespace {
// The largest value the object's layout sources give, then a LayoutElement's override.
template <typename Fn>
float Query(RectTransform* rt, int axis, Fn fromSource, float Get(const LayoutElement&, int)) {
    if (!rt) return 0;
    float v = 0;
    // LayoutElement is not an ILayoutElement, so this loop passes over it. Starting from 0 means
    // that a negative answer from a source never wins.
    for (auto& c : rt->gameObject()->Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* src = dynamic_cast<ILayoutElement*>(c.get())) v = std::max(v, fromSource(*src));
    }
    if (auto* le = rt->GetComponent<LayoutElement>(); le && le->IsActiveAndEnabled()) {
        float o = Get(*le, axis);
        // The override also wins when it is smaller: sources asking for 80 and an override of 50
        // give 50, and 0 counts as set.
        if (o >= 0) v = o;
    }
    return v;
}
} // namespace

float LayoutUtility::GetMinSize(RectTransform* rt, int axis) {
    return Query(
        rt, axis, [axis](ILayoutElement& e) { return e.LayoutMinSize(axis); },
        [](const LayoutElement& le, int a) { return le.Min(a); });
}

float LayoutUtility::GetPreferredSize(RectTransform* rt, int axis) {
    float pref = Query(
        rt, axis, [axis](ILayoutElement& e) { return e.LayoutPreferredSize(axis); },
        [](const LayoutElement& le, int a) { return le.Preferred(a); });
    // A preferred size of 40 with a minimum of 60 gives 60, so callers can blend from minimum up
    // to preferred.
    return std::max(pref, GetMinSize(rt, axis));
}

float LayoutUtility::GetFlexibleSize(RectTransform* rt, int axis) {
    return Query(
        rt, axis, [axis](ILayoutElement& e) { return e.LayoutFlexibleSize(axis); },
        [](const LayoutElement& le, int a) { return le.Flexible(a); });
}

bool LayoutUtility::IgnoresLayout(RectTransform* rt) {
    auto* le = rt ? rt->GetComponent<LayoutElement>() : nullptr;
    return le && le->IsActiveAndEnabled() && le->IgnoreLayout();
}

} // namespace engine
