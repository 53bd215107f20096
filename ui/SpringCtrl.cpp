/*
 * Moves the scale one damped spring step per frame and writes it to the rect, while PlaySpring
 * just disturbs the value and velocity that the next Update starts from.
 */
#include "ui/SpringCtrl.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

void SpringCtrl::Start() {
    _current = _defaultScale;
    _velocity = 0;
}

void SpringCtrl::Update() {
    // Recomputed every frame: the frame time changes.
    SpringMotion::Compute(engine::Time::DeltaTime(), frequency * 3.1415927f, dampingRatio)
        .Step(_current, _velocity, _defaultScale);
    if (auto* rt = engine::RectOf(gameObject())) rt->SetLocalScale(_current);
}

void SpringCtrl::PlaySpring() {
    // The velocity is set but the squash adds up: from 1, two kicks before an Update give 0.85 and
    // then 0.7.
    _velocity = -2;
    _current -= offsetSpringFeel;
}
