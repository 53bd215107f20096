#pragma once
// A button that springs when clicked: the click squashes it to 0.8 of its rest scale and a damped
// spring brings it back. The spring owns the element's scale, so the button's own press scale is
// turned off.
#include "ui/SpringMotion.h"

#include "engine/ui/Button.h"

class ClickButton : public engine::Component {
public:
    bool _loadDefaultScale = false; // set the element to its rest scale (uniform) at start
    float frequency = 5;            // angular frequency (no factor pi here)
    float dampingRatio = 0.3f;

    float RestScale() const { return _rest; }
    float CurrentValue() const { return _current; }
    // Whether the coefficients have been taken (from the first frame that took any time).
    bool HasCoefficients() const { return _hasCoefficients; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnClick();

    engine::Handle<engine::Button> _button;
    engine::ListenerId _listener = 0;
    SpringMotion _motion;
    bool _hasCoefficients = false;
    float _rest = 1, _current = 1, _velocity = 0;
};
