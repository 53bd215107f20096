#pragma once
// Base of the pressable widgets (Button, Toggle, Slider): an interactable flag that also follows
// the canvas groups above, and press feedback on a target graphic: a colour tint (greyed when not
// interactable) and/or a press scale, eased over a short fade.
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class Transition { None, ColorTint, Scale, ColorTintAndScale };

struct ColorBlock {
    Color normal{1, 1, 1, 1};
    Color pressed{0.86f, 0.86f, 0.86f, 1};
    Color disabled{0.62f, 0.62f, 0.62f, 0.75f};
    float fadeDuration = 0.08f; // seconds, unscaled
};

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v);
    // Own flag and every canvas group above.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    Graphic* TargetGraphic() const { return target_.Get(); }
    void SetTargetGraphic(Graphic* g);
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& c) { colors_ = c; }
    Transition GetTransition() const { return transition_; }
    void SetTransition(Transition t) { transition_ = t; }
    float PressScale() const { return pressScale_; }
    void SetPressScale(float s) { pressScale_ = s; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnCloned(const Component& original) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void CopySelectableTo(Selectable& o) const;
    // Snaps the feedback to the current state (no fade).
    void ApplyStateNow();

private:
    Color TargetTint() const;
    float TargetScale() const;
    void Apply(Color tint, float scale);

    bool interactable_ = true;
    bool pressed_ = false;
    Handle<Graphic> target_;
    ColorBlock colors_;
    Transition transition_ = Transition::ColorTintAndScale;
    float pressScale_ = 0.94f;
    // What the feedback drew last, so outside changes to the graphic become the new base.
    Color tint_{1, 1, 1, 1}, baseColor_{1, 1, 1, 1}, applied_{-1, -1, -1, -1};
    float scale_ = 1;
    Vec2 baseScale_{1, 1}, appliedScale_{-1, -1};
};

} // namespace engine
