/*
 * Turns the pressed flag and interactability into a tint and a scale, and lays them over whatever
 * colour and scale the object already has. Pointer events change only the flag; Update eases tint_
 * and scale_ towards their targets, while ApplyStateNow jumps there. Both end in Apply, which
 * tells its own last output from an outside change by comparing values.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Time.h"
#include "engine/ui/CloneRemap.h"

#include <cmath>

namespace engine {

void Selectable::SetInteractable(bool v) {
    interactable_ = v;
    if (!v) pressed_ = false;
    ApplyStateNow();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::InteractableAt(gameObject());
}

void Selectable::SetTargetGraphic(Graphic* g) {
    target_ = g;
    // No ordinary colour equals -1, so the next Apply takes the new graphic's own colour as the
    // base, even if it matches the colour last written to the old one.
    applied_ = {-1, -1, -1, -1};
}

void Selectable::Awake() {
    if (!target_) target_ = GetComponent<Graphic>();
    ApplyStateNow();
}

void Selectable::OnDisable() {
    pressed_ = false;
    ApplyStateNow();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
}

Color Selectable::TargetTint() const {
    if (!IsInteractable()) return colors_.disabled;
    return pressed_ ? colors_.pressed : colors_.normal;
}

float Selectable::TargetScale() const {
    return pressed_ && IsInteractable() ? pressScale_ : 1.0f;
}

void Selectable::ApplyStateNow() {
    if (!gameObject()) return;
    tint_ = TargetTint();
    scale_ = TargetScale();
    Apply(tint_, scale_);
}

void Selectable::Update() {
    // The event system can drop the press without OnPointerUp arriving here, for instance when
    // another object takes over the gesture.
    if (pressed_ && EventSystem::PressedObject() != gameObject()) pressed_ = false;
    float dt = Time::UnscaledDeltaTime();
    // The step is a share of the remaining gap, so the fade slows as it nears the target: with dt
    // 0.016 and fade 0.08, k is 0.2 and the scale goes 1, 0.988, 0.9784 towards 0.94. A zero fade
    // jumps at once and avoids the division.
    float k = colors_.fadeDuration > 0 ? Clamp01(dt / colors_.fadeDuration) : 1.0f;
    tint_ = Color::Lerp(tint_, TargetTint(), k);
    scale_ = Lerp(scale_, TargetScale(), k);
    Apply(tint_, scale_);
}

void Selectable::Apply(Color tint, float scale) {
    bool useTint =
        transition_ == Transition::ColorTint || transition_ == Transition::ColorTintAndScale;
    bool useScale =
        transition_ == Transition::Scale || transition_ == Transition::ColorTintAndScale;
    if (Graphic* g = target_.Get()) {
        // Keeps tints from piling up: base 0.5 pressed at 0.86 writes 0.43, and finding 0.43 next
        // frame leaves the base at 0.5. Any other colour was set from outside and becomes the
        // base.
        if (g->Color() != applied_) baseColor_ = g->Color();
        applied_ = useTint ? baseColor_ * tint : baseColor_;
        g->SetColor(applied_);
    }
    if (auto* rt = RectOf(gameObject())) {
        if (rt->LocalScale() != appliedScale_) baseScale_ = rt->LocalScale();
        appliedScale_ = useScale ? baseScale_ * scale : baseScale_;
        rt->SetLocalScale(appliedScale_);
    }
}

void Selectable::CopySelectableTo(Selectable& o) const {
    o.interactable_ = interactable_;
    o.target_ = target_;
    o.colors_ = colors_;
    o.transition_ = transition_;
    o.pressScale_ = pressScale_;
    // The template's graphic carries the tint drawn last: start the clone from its base.
    o.baseColor_ = baseColor_;
    o.applied_ = applied_;
    o.baseScale_ = baseScale_;
    o.appliedScale_ = appliedScale_;
}

void Selectable::OnCloned(const Component& original) {
    target_ = Remap(original, *this, target_.Get());
}

} // namespace engine
