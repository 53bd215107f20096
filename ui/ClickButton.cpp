#include "ui/ClickButton.h"

#include "engine/core/Time.h"

void ClickButton::Awake() {
    _button = GetComponent<engine::Button>();
    if (!_button) return;
    if (_button->GetTransition() == engine::Transition::Scale)
        _button->SetTransition(engine::Transition::None);
    else if (_button->GetTransition() == engine::Transition::ColorTintAndScale)
        _button->SetTransition(engine::Transition::ColorTint);
    _listener = _button->onClick.Add([this] { OnClick(); });
}

void ClickButton::Start() {
    auto* rt = engine::RectOf(gameObject());
    _rest = rt ? rt->LocalScale().x : 1.0f;
    if (_loadDefaultScale && rt) rt->SetLocalScale(_rest);
    _current = _rest;
    _velocity = 0;
}

void ClickButton::Update() {
    if (!_button || !_button->Enabled()) return;
    // The coefficients are kept from the first frame that took time: a zero-length first frame
    // would give the identity step and the spring would never move.
    if (!_hasCoefficients) {
        const float dt = engine::Time::DeltaTime();
        if (dt <= 0) return;
        _motion = SpringMotion::Compute(dt, frequency, dampingRatio);
        _hasCoefficients = true;
    }
    _motion.Step(_current, _velocity, _rest);
    if (auto* rt = engine::RectOf(gameObject())) rt->SetLocalScale(_current);
}

void ClickButton::OnClick() {
    _velocity = 0;
    _current = 0.8f * _rest;
}

void ClickButton::OnDestroy() {
    if (_button && _listener) _button->onClick.Remove(_listener);
}
