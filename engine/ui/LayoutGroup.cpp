/*
 * Places children in a row or column and reports the space they want, so groups can nest.
 * LateUpdate compares a hash of the children with the one kept from last time, marks the layout
 * when they differ and has LayoutRebuilder serve the marked layouts. The rebuilder calls back for
 * widths, later for heights, and SetChildrenAlongAxis shares out the group's own size. It builds
 * on ChildSizes, as Calc does, so reported and placed sizes follow the same rules.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <functional>

namespace engine {

void LayoutGroup::SetDirty() {
    if (auto* rt = RectOf(gameObject())) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void LayoutGroup::OnDisable() {
    // The parent may follow this group's size.
    if (auto* rt = RectOf(gameObject()); rt && rt->ParentRect())
        LayoutRebuilder::MarkLayoutForRebuild(rt->ParentRect());
}

size_t LayoutGroup::Signature() const {
    // Children joining, leaving, turning on or off, or resizing themselves change the layout.
    size_t h = 1469598103934665603ull;
    auto mix = [&h](size_t v) { h = (h ^ v) * 1099511628211ull; };
    for (RectTransform* c : LayoutChildren()) {
        mix(reinterpret_cast<size_t>(c));
        Vec2 s = c->SizeDelta();
        mix(std::hash<float>{}(s.x));
        mix(std::hash<float>{}(s.y));
    }
    return h;
}

void LayoutGroup::LateUpdate() {
    size_t sig = Signature();
    if (sig != signature_) SetDirty();
    LayoutRebuilder::RebuildDirty();
    // Taken again because the rebuild writes the children's size deltas; keeping the earlier hash
    // would mark the layout again next frame.
    signature_ = Signature();
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (auto& ch : gameObject()->Children()) {
        if (!ch->ActiveInHierarchy() || ch->IsDestroyed()) continue;
        auto* rt = RectOf(ch.get());
        if (rt && !LayoutUtility::IgnoresLayout(rt)) out.push_back(rt);
    }
    return out;
}

Vec2 LayoutGroup::OwnSize() const {
    auto* rt = RectOf(gameObject());
    return rt ? rt->Size() : Vec2{};
}

float LayoutGroup::Alignment(int axis) const {
    int a = static_cast<int>(childAlignment_);
    // Reads the anchor as a 3 by 3 table, row by row: the value 5 gives 5 % 3 = 2, so 1 along x,
    // and 5 / 3 = 1, so 0.5 along y.
    return (axis == 0 ? a % 3 : a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float required) const {
    float available = axis == 0 ? OwnSize().x : OwnSize().y;
    // A 400 wide group with padding 10 on each side and 120 of content has 260 over; centred, the
    // content starts at 10 + 130 = 140. Content that is too big gives a negative surplus, which
    // moves it back past the start edge unless the alignment is 0.
    float surplus = available - (required + PaddingAlong(axis));
    float start = axis == 0 ? padding_.left : padding_.top;
    return start + surplus * Alignment(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    Vec2 cur = child->Size();
    float s = size >= 0 ? size : (axis == 0 ? cur.x : cur.y);
    Vec2 amin = child->AnchorMin(), amax = child->AnchorMax(), sd = child->SizeDelta();
    Vec2 ap = child->AnchoredPosition(), pivot = child->Pivot();
    if (axis == 0) {
        // With both anchors on the same edge the size delta is the full size, and the anchored
        // position is that of the pivot.
        amin.x = amax.x = 0;
        sd.x = s;
        ap.x = pos + s * pivot.x;
    } else {
        amin.y = amax.y = 1;
        sd.y = s;
        // The anchor is at the top and y grows upwards, so a child 40 high at 10 with a pivot of
        // 0.5 gets -10 - 20 = -30.
        ap.y = -pos - s * (1 - pivot.y);
    }
    child->SetAnchors(amin, amax);
    child->SetSizeDelta(sd);
    child->SetAnchoredPosition(ap);
}

void HorizontalOrVerticalLayoutGroup::CopyHvTo(HorizontalOrVerticalLayoutGroup& o) const {
    CopyGroupTo(o);
    o.spacing_ = spacing_;
    for (int a = 0; a < 2; ++a)
        o.control_[a] = control_[a], o.expand_[a] = expand_[a];
}

HorizontalOrVerticalLayoutGroup::Sizes
HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis) const {
    Sizes s;
    if (control_[axis]) {
        s.min = LayoutUtility::GetMinSize(child, axis);
        s.preferred = LayoutUtility::GetPreferredSize(child, axis);
        s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // The group may not resize this child, so its present size is both minimum and preferred,
        // and squeezing cannot shrink its slot.
        s.min = s.preferred = axis == 0 ? child->Size().x : child->Size().y;
    }
    if (expand_[axis]) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::Calc(int axis) const {
    bool across = vertical_ != (axis == 1); // the axis the children do not follow each other on
    Sizes t;
    float pad = PaddingAlong(axis);
    t.min = t.preferred = pad;
    auto children = LayoutChildren();
    for (RectTransform* c : children) {
        Sizes s = ChildSizes(c, axis);
        if (across) {
            t.min = std::max(t.min, s.min + pad);
            t.preferred = std::max(t.preferred, s.preferred + pad);
            t.flexible = std::max(t.flexible, s.flexible);
        } else {
            t.min += s.min + spacing_;
            t.preferred += s.preferred + spacing_;
            t.flexible += s.flexible;
        }
    }
    // The loop added a spacing after the last child too: two children of 50 with spacing 20 and
    // padding 10 on each side come to 160, and 140 remains.
    if (!across && !children.empty()) {
        t.min -= spacing_;
        t.preferred -= spacing_;
    }
    t.preferred = std::max(t.preferred, t.min);
    return t;
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    float size = axis == 0 ? OwnSize().x : OwnSize().y;
    bool across = vertical_ != (axis == 1);
    auto children = LayoutChildren();
    if (across) {
        float inner = size - PaddingAlong(axis);
        for (RectTransform* c : children) {
            Sizes s = ChildSizes(c, axis);
            // A flexible child may fill the whole inner space, while an inflexible one stops at
            // its preferred size.
            float required = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            float start = StartOffset(axis, required);
            if (control_[axis]) {
                SetChildAlongAxis(c, axis, start, required);
            } else {
                float cur = axis == 0 ? c->Size().x : c->Size().y;
                SetChildAlongAxis(c, axis, start + (required - cur) * Alignment(axis));
            }
        }
        return;
    }
    Sizes total = Calc(axis);
    float pos = axis == 0 ? padding_.left : padding_.top;
    float perFlexible = 0;
    float surplus = size - total.preferred;
    if (surplus > 0) {
        // With nothing flexible the whole block is aligned instead. The padding is taken off
        // because StartOffset adds it again.
        if (total.flexible <= 0)
            pos = StartOffset(axis, total.preferred - PaddingAlong(axis));
        else
            perFlexible = surplus / total.flexible;
    }
    float lerp = 0;
    // A minimum of 200 and a preferred size of 600 in a size of 400 give 0.5, so each child lands
    // halfway between its own two sizes. Equal totals would divide by zero.
    if (total.min != total.preferred)
        lerp = Clamp01((size - total.min) / (total.preferred - total.min));
    for (RectTransform* c : children) {
        Sizes s = ChildSizes(c, axis);
        float childSize = Lerp(s.min, s.preferred, lerp) + s.flexible * perFlexible;
        if (control_[axis]) {
            SetChildAlongAxis(c, axis, pos, childSize);
        } else {
            float cur = axis == 0 ? c->Size().x : c->Size().y;
            SetChildAlongAxis(c, axis, pos + (childSize - cur) * Alignment(axis));
        }
        // Moves on by the slot, not by the child's own size: a child keeping its 50 in a slot of
        // 180 still pushes the next one 180 plus spacing along.
        pos += childSize + spacing_;
    }
}

std::unique_ptr<Component> HorizontalLayoutGroup::Clone() const {
    auto c = std::make_unique<HorizontalLayoutGroup>();
    CopyHvTo(*c);
    return c;
}

std::unique_ptr<Component> VerticalLayoutGroup::Clone() const {
    auto c = std::make_unique<VerticalLayoutGroup>();
    CopyHvTo(*c);
    return c;
}

} // namespace engine
