#pragma once
// What layout groups and size fitters ask of a child: its minimum, preferred and flexible size on
// each axis (0 = x, 1 = y). Texts, images and layout groups answer by themselves; a LayoutElement
// on the object overrides any value it sets (>= 0) or takes the object out of layouts.
#include "engine/ui/RectTransform.h"

namespace engine {

struct ILayoutElement {
    virtual ~ILayoutElement() = default;
    virtual float LayoutMinSize(int /*axis*/) { return 0; }
    virtual float LayoutPreferredSize(int axis) = 0;
    virtual float LayoutFlexibleSize(int /*axis*/) { return 0; }
};

class LayoutElement : public Component {
public:
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool v);
    // -1 leaves the value to the object's own graphics and groups.
    float MinWidth() const { return min_[0]; }
    float MinHeight() const { return min_[1]; }
    float PreferredWidth() const { return preferred_[0]; }
    float PreferredHeight() const { return preferred_[1]; }
    float FlexibleWidth() const { return flexible_[0]; }
    float FlexibleHeight() const { return flexible_[1]; }
    void SetMinWidth(float v) { Set(min_[0], v); }
    void SetMinHeight(float v) { Set(min_[1], v); }
    void SetPreferredWidth(float v) { Set(preferred_[0], v); }
    void SetPreferredHeight(float v) { Set(preferred_[1], v); }
    void SetFlexibleWidth(float v) { Set(flexible_[0], v); }
    void SetFlexibleHeight(float v) { Set(flexible_[1], v); }
    float Min(int axis) const { return min_[axis]; }
    float Preferred(int axis) const { return preferred_[axis]; }
    float Flexible(int axis) const { return flexible_[axis]; }
    std::unique_ptr<Component> Clone() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(float& field, float v);
    bool ignoreLayout_ = false;
    float min_[2] = {-1, -1}, preferred_[2] = {-1, -1}, flexible_[2] = {-1, -1};
};

// Reads the layout sizes of an object (the largest its components ask for, then overrides).
struct LayoutUtility {
    static float GetMinSize(RectTransform* rt, int axis);
    static float GetPreferredSize(RectTransform* rt, int axis); // never below the minimum
    static float GetFlexibleSize(RectTransform* rt, int axis);
    static bool IgnoresLayout(RectTransform* rt);
};

} // namespace engine
