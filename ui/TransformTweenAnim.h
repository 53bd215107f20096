#pragma once
// A transform tween of a UI element between two values: scale, anchored position (Move and
// LocalMove on a UI rectangle) or rotation in degrees (z), rotating the full way through angles
// beyond 360. PlayAnim goes from _fromValue to _toValue, Revert back; hiding the element kills
// the tween and showing it with _playOnActive plays.
//
// Revert of a Move tweens the anchored position like PlayAnim does: sending a UI rectangle's
// anchored values to a world position would put it somewhere else entirely.
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

enum class TweenType { Scale = 0, Move = 1, LocalMove = 2, Rotate = 3, LocalRotate = 4 };

struct TweenVec3 {
    float x = 0, y = 0, z = 0;
};

class TransformTweenAnim : public engine::Component {
public:
    TweenType _type = TweenType::Scale;
    engine::Ease _ease = engine::Ease::OutQuad;
    engine::LoopType _loopType = engine::LoopType::Restart;
    int _loopCount = 1; // -1: forever
    float _duration = 0.5f;
    bool _playOnActive = false;
    TweenVec3 _fromValue{1, 1, 1};
    TweenVec3 _toValue{1, 1, 1};

    void PlayAnim();
    void Revert();
    void KillAnim();
    bool IsPlaying() const { return tween_.IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Tween Make(const TweenVec3& from, const TweenVec3& to, bool revert);
    engine::Tween tween_;
};
