#pragma once
// A springy kick on an element's uniform scale: PlaySpring squashes it and the spring brings it
// back to _defaultScale with a wobble.
#include "ui/SpringMotion.h"

#include "engine/core/GameObject.h"

class SpringCtrl : public engine::Component {
public:
    float _defaultScale = 1;
    float frequency = 10;           // cycles per second (times pi for the angular frequency)
    float dampingRatio = 0.5f;      // below 1: wobbles
    float offsetSpringFeel = 0.15f; // how far a kick squashes

    void PlaySpring();
    float CurrentValue() const { return _current; }
    float Velocity() const { return _velocity; }

protected:
    void Start() override;
    void Update() override;

private:
    float _current = 1;
    float _velocity = 0;
};
