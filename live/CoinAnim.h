#pragma once
// One coin of the coin flight: it pops up where it was laid out, then arcs to the target.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

#include <functional>

namespace engine {
class RectTransform;
}

class CoinAnim : public engine::Component {
public:
    float _timeScale = 0.22f;
    engine::Vec2 _toScale{1, 1};
    engine::Ease _easeScale = engine::Ease::OutBack;
    float _timeMove = 0.55f;
    engine::Ease _easeMove = engine::Ease::InOutSine;
    float _arcHeight = 170; // how far the flight bows out of the straight line

    // Shown at its first position, growing from nothing.
    void Spawn();
    // Flies to a point of its parent's space; hides itself, then calls back.
    void MoveToTarget(engine::Vec2 toTarget, std::function<void()> callbackOnDone);
    // Stops its motion and hides it.
    void ResetCoin();
    engine::Vec2 OriginPos() const { return _originPos; }
    // Takes the coin's current place as its pop-up place, unless one was taken already.
    void CaptureOrigin();

private:
    engine::RectTransform* Rect() const;
    engine::Vec2 _originPos;
    bool _hasOrigin = false;
};
