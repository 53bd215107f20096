#pragma once
// An abstract progress value between MinValue and MaxValue. LinearlyValue tweens CurrentValue to a
// new value over one second; every step stores the value, tells OnChangeValue and logs it through
// Display. Progress bars derive from it and draw the value in OnChangeValue.
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "shell/IntroOuttro.h"

class BaseProcess : public engine::Component {
public:
    static constexpr float LinearDuration = 1.0f;

    float _minValue = 0;
    float _currentValue = 0;
    float _maxValue = 1;

    float MinValue() const { return _minValue; }
    float CurrentValue() const { return _currentValue; }
    float MaxValue() const { return _maxValue; }

    // A new call replaces a running one (whose callback then never runs).
    void LinearlyValue(float newValue, UICallback callback = nullptr);
    virtual void OnChangeValue(float value) = 0;
    virtual void Display();

protected:
    void OnDestroy() override { tween_.Kill(); }

private:
    engine::Tween tween_;
};
