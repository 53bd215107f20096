#pragma once
// The ice bucket: slides in from the right, tips over the cup (its layout motion) and lets the
// recipe drop the cubes. Hidden, it goes back to where it rests, upright.
#include "shell/IntroOuttro.h"

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

class TransformTweenAnim;

class IceCtrl : public engine::Component {
public:
    static constexpr float SlideBy = 1000;
    static constexpr float SlideDuration = 0.75f;

    engine::Handle<engine::RectTransform> _ice; // its own rectangle when unset
    engine::Handle<TransformTweenAnim> _anim;

    // Shows the bucket sliding in; then it tips and `action` runs.
    void ShowIce(UICallback action);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Vec2 _originalPosition;
    float _originalRotation = 0;
    bool _remembered = false;
};
