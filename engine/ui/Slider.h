#pragma once
// A value between min and max shown by a fill rect (anchored to the value) and a handle, set by
// tapping or dragging along the slider. In progress mode it is a bar: it ignores input (drags go
// on to a scroll view above) and is not greyed.
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable,
               public IBeginDragHandler,
               public IDragHandler,
               public IEndDragHandler {
public:
    Signal<float> onValueChanged;

    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool v);
    float Value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float n) { SetValue(Lerp(min_, max_, Clamp01(n))); }
    SliderDirection Direction() const { return direction_; }
    void SetDirection(SliderDirection d);
    RectTransform* FillRect() const { return fill_.Get(); }
    void SetFillRect(RectTransform* rt);
    RectTransform* HandleRect() const { return handle_.Get(); }
    void SetHandleRect(RectTransform* rt);
    bool ProgressMode() const { return progress_; }
    void SetProgressMode(bool on);

    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    std::unique_ptr<Component> Clone() const override;
    void OnCloned(const Component& original) override;

protected:
    void Awake() override;

private:
    bool TakesInput() const { return !progress_ && IsInteractable(); }
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(Vec2 canvasPoint);
    RectTransform* TrackRect() const;
    bool Horizontal() const;
    bool Reversed() const;

    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Handle<RectTransform> fill_, handle_;
    bool progress_ = false;
    Vec2 grabOffset_; // where the handle was grabbed, so it does not jump under the finger
    Handle<GameObject> forwardDrag_;
};

} // namespace engine
