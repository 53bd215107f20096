#pragma once
// An opacity pulse: the element's canvas group (or, without one, its graphic) tweens from _from to
// _to (PlayAnim) or back (Revert) over _duration, _loopCount times in yoyo mode. The opacity is
// _from from creation; with _playOnActive the pulse plays whenever the element is shown.
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "shell/IntroOuttro.h"

class AlphaTweenAnim : public engine::Component {
public:
    engine::Ease _ease = engine::Ease::Linear;
    int _loopCount = 1; // -1: forever
    float _duration = 0.5f;
    bool _playOnActive = false;
    float _from = 0;
    float _to = 1;

    void PlayAnim(UICallback callback = nullptr);
    void Revert(UICallback callback = nullptr);
    float Alpha() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Play(float from, float to, UICallback callback);
    void SetAlpha(float a);
    engine::Tween tween_;
};
