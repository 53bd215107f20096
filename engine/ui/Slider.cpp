/*
 * Keeps a value inside a range and mirrors it in the anchors of a fill and a handle. Setters, taps
 * and drags all go through Set, which limits the value, moves the visuals and then notifies.
 * Pointer positions are measured in the same parent rect that the handle's anchors refer to. When
 * the slider takes no input, a drag is passed from begin to end to a handler above it.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/CloneRemap.h"

#include <cmath>

namespace engine {

void Slider::Awake() {
    Selectable::Awake();
    UpdateVisuals();
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    Set(value_, true);
    // Needed even though Set updates the visuals, because Set returns early when the value stays
    // the same: 5 in 0..10 sits at 0.5, but in 0..20 at 0.25.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    whole_ = v;
    Set(value_, true);
}

void Slider::SetDirection(SliderDirection d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rt) {
    fill_ = rt;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rt) {
    handle_ = rt;
    UpdateVisuals();
}

void Slider::SetProgressMode(bool on) {
    progress_ = on;
    // A bar does not take input, and with None Apply writes back the plain base colour and scale.
    // Turning progress mode off does not bring the earlier transition back.
    if (on) SetTransition(Transition::None);
}

float Slider::NormalizedValue() const {
    return max_ == min_ ? 0.0f : Clamp01(InverseLerp(min_, max_, value_));
}

bool Slider::Horizontal() const {
    return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft;
}
bool Slider::Reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

void Slider::Set(float v, bool notify) {
    // The range may be given backwards, while std::clamp requires lo <= hi. NaN would pass through
    // the clamp and, never equal to value_, would notify on every call.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    if (whole_) v = std::round(v);
    // Ends here when nothing changed, so a drag within one whole-number step stays silent and a
    // listener that sets the same value again does not loop.
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    float n = NormalizedValue();
    int axis = Horizontal() ? 0 : 1;
    if (RectTransform* f = fill_.Get()) {
        // The fill spans from the starting edge to the value: at n = 0.25 it covers 0..0.25 left
        // to right, or 0.75..1 right to left.
        Vec2 amin{0, 0}, amax{1, 1};
        if (Reversed())
            (axis == 0 ? amin.x : amin.y) = 1 - n;
        else
            (axis == 0 ? amax.x : amax.y) = n;
        f->SetAnchors(amin, amax);
    }
    if (RectTransform* h = handle_.Get()) {
        // Both anchors meet at one point along the axis, so the handle slides without being
        // stretched.
        float at = Reversed() ? 1 - n : n;
        Vec2 amin{0, 0}, amax{1, 1};
        (axis == 0 ? amin.x : amin.y) = at;
        (axis == 0 ? amax.x : amax.y) = at;
        h->SetAnchors(amin, amax);
    }
}

RectTransform* Slider::TrackRect() const {
    if (RectTransform* h = handle_.Get(); h && h->ParentRect()) return h->ParentRect();
    if (RectTransform* f = fill_.Get(); f && f->ParentRect()) return f->ParentRect();
    return RectOf(gameObject());
}

void Slider::SetFromPointer(Vec2 p) {
    RectTransform* track = TrackRect();
    if (!track) return;
    Vec2 local = track->WorldToLocal(p) - grabOffset_;
    engine::Rect r = track->LocalRect();
    // The local rect need not start at 0: on a track from -100 to 100, local x 50 gives 150 / 200
    // = 0.75. A track with no size gives 0 instead of dividing by zero.
    float n = Horizontal() ? (r.w > 0 ? (local.x - r.x) / r.w : 0)
                           : (r.h > 0 ? (local.y - r.y) / r.h : 0);
    n = Clamp01(n);
    SetNormalizedValue(Reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!TakesInput()) return;
    // Cleared on each press so that a tap on the track is not shifted by an earlier grab.
    grabOffset_ = {};
    RectTransform* h = handle_.Get();
    RectTransform* track = TrackRect();
    if (h && track && h->ContainsWorldPoint(e.position)) {
        // Grabbed on the handle: keep the finger where it took hold.
        Vec2 centre = track->WorldToLocal(h->LocalToWorld(h->LocalRect().Center()));
        // With the handle's centre at 50 and the finger at 56 the offset is 6, so dragging to 76
        // puts the centre at 70. The press alone leaves the value as it was.
        grabOffset_ = track->WorldToLocal(e.position) - centre;
        if (Horizontal())
            grabOffset_.y = 0;
        else
            grabOffset_.x = 0;
        return;
    }
    SetFromPointer(e.position);
}

void Slider::OnBeginDrag(PointerEventData& e) {
    forwardDrag_.Reset();
    if (TakesInput()) return;
    // A bar does not take drags: hand them to whatever scrolls above it.
    GameObject* fwd = EventSystem::FindHandler<IDragHandler>(gameObject()->Parent());
    // The search starts at the parent because the slider is itself a drag handler and would find
    // itself. The result is kept so that the whole drag goes to one object.
    forwardDrag_ = fwd;
    if (!fwd) return;
    for (auto& c : fwd->Components())
        if (auto* h = dynamic_cast<IBeginDragHandler*>(c.get()); h && c->IsActiveAndEnabled())
            h->OnBeginDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (GameObject* fwd = forwardDrag_.Get(); fwd && !fwd->IsDestroyed()) {
        for (auto& c : fwd->Components())
            if (auto* h = dynamic_cast<IDragHandler*>(c.get()); h && c->IsActiveAndEnabled())
                h->OnDrag(e);
        return;
    }
    if (TakesInput()) SetFromPointer(e.position);
}

void Slider::OnEndDrag(PointerEventData& e) {
    GameObject* fwd = forwardDrag_.Get();
    // Cleared before the callbacks run, so nothing from this drag reaches the next one.
    forwardDrag_.Reset();
    if (!fwd || fwd->IsDestroyed()) return;
    for (auto& c : fwd->Components())
        if (auto* h = dynamic_cast<IEndDragHandler*>(c.get()); h && c->IsActiveAndEnabled())
            h->OnEndDrag(e);
}

std::unique_ptr<Component> Slider::Clone() const {
    auto c = std::make_unique<Slider>();
    CopySelectableTo(*c);
    c->min_ = min_;
    c->max_ = max_;
    c->value_ = value_;
    c->whole_ = whole_;
    c->direction_ = direction_;
    c->fill_ = fill_;
    c->handle_ = handle_;
    c->progress_ = progress_;
    return c;
}

void Slider::OnCloned(const Component& original) {
    Selectable::OnCloned(original);
    fill_ = Remap(original, *this, fill_.Get());
    handle_ = Remap(original, *this, handle_.Get());
    // Comes after the remapping, since until then both handles still refer to the template's rects
    // and this would move those.
    UpdateVisuals();
}

} // namespace engine
