#pragma once
// Layout groups place their active children (those not ignoring layout) inside their rect with
// padding, spacing and a child alignment; they may also size them (control child size) and let
// them share the leftover space (child force expand). Children are anchored at the group's
// top-left corner as they are placed. A group also reports its own min/preferred/flexible size,
// so groups nest and size fitters can follow them.
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

#include <vector>

namespace engine {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    Padding GetPadding() const { return padding_; }
    void SetPadding(Padding p) { padding_ = p, SetDirty(); }
    void SetPadding(float all) { padding_ = {all, all, all, all}, SetDirty(); }
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a) { childAlignment_ = a, SetDirty(); }
    void SetDirty();

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void LateUpdate() override;
    void CopyGroupTo(LayoutGroup& other) const {
        other.padding_ = padding_;
        other.childAlignment_ = childAlignment_;
    }
    std::vector<RectTransform*> LayoutChildren() const;
    // Offset from the start edge (left, or top for axis 1) for content of `required` size.
    float StartOffset(int axis, float required) const;
    float Alignment(int axis) const; // 0..1 along x (left to right) or y (top to bottom)
    float PaddingAlong(int axis) const {
        return axis == 0 ? padding_.left + padding_.right : padding_.top + padding_.bottom;
    }
    // Places a child along one axis in top-left coordinates (y down); size < 0 keeps its size.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size = -1);
    Vec2 OwnSize() const;

    Padding padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;

private:
    size_t Signature() const;
    size_t signature_ = 0;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s, SetDirty(); }
    bool ChildControlWidth() const { return control_[0]; }
    bool ChildControlHeight() const { return control_[1]; }
    void SetChildControlSize(bool width, bool height) {
        control_[0] = width, control_[1] = height, SetDirty();
    }
    bool ChildForceExpandWidth() const { return expand_[0]; }
    bool ChildForceExpandHeight() const { return expand_[1]; }
    void SetChildForceExpand(bool width, bool height) {
        expand_[0] = width, expand_[1] = height, SetDirty();
    }

    float LayoutMinSize(int axis) override { return Calc(axis).min; }
    float LayoutPreferredSize(int axis) override { return Calc(axis).preferred; }
    float LayoutFlexibleSize(int axis) override { return Calc(axis).flexible; }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    void CopyHvTo(HorizontalOrVerticalLayoutGroup& o) const;

private:
    struct Sizes {
        float min = 0, preferred = 0, flexible = 0;
    };
    Sizes ChildSizes(RectTransform* child, int axis) const;
    Sizes Calc(int axis) const;
    void SetChildrenAlongAxis(int axis);
    bool vertical_;
    float spacing_ = 0;
    bool control_[2] = {true, true};
    bool expand_[2] = {true, true};
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    std::unique_ptr<Component> Clone() const override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    std::unique_ptr<Component> Clone() const override;
};

} // namespace engine
