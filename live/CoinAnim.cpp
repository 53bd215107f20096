#include "live/CoinAnim.h"

#include "engine/core/Random.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/RectTransform.h"

engine::RectTransform* CoinAnim::Rect() const {
    return engine::RectOf(gameObject());
}

// Once: where the layout put the coin (a layout may place it after adding the component).
void CoinAnim::CaptureOrigin() {
    if (_hasOrigin) return;
    if (auto* rt = Rect()) {
        _originPos = rt->LocalPosition();
        _hasOrigin = true;
    }
}

void CoinAnim::Spawn() {
    auto* rt = Rect();
    if (!rt) return;
    engine::TweenManager::Kill(rt);
    CaptureOrigin();
    gameObject()->SetActive(true);
    rt->SetLocalPosition(_originPos);
    rt->SetLocalScale(0.0f);
    engine::DOScale(rt, _toScale, _timeScale).SetEase(_easeScale);
}

void CoinAnim::MoveToTarget(engine::Vec2 toTarget, std::function<void()> callbackOnDone) {
    auto* rt = Rect();
    if (!rt) return;
    engine::TweenManager::Kill(rt);
    engine::Vec2 from = rt->LocalPosition();
    // The path bows to one side of the straight line (so a flight up the screen stays on it);
    // each coin bows a little differently, so the stream reads as a shower, not a rope.
    engine::Vec2 d = toTarget - from;
    float len = d.Length();
    engine::Vec2 side = len > 0 ? engine::Vec2{-d.y / len, d.x / len} : engine::Vec2{0, 1};
    if (side.y < 0) side = side * -1.0f;
    float bow = _arcHeight * engine::Random::Range(0.7f, 1.3f);
    engine::Vec2 mid = (from + toTarget) * 0.5f + side * bow;
    engine::Handle<CoinAnim> self(this);
    engine::DOLocalPath(rt, {mid, toTarget}, _timeMove)
        .SetEase(_easeMove)
        .OnComplete([self, cb = std::move(callbackOnDone)] {
            if (CoinAnim* me = self.Get()) me->gameObject()->SetActive(false);
            if (cb) cb();
        });
    engine::DOScale(rt, _toScale * 0.75f, _timeMove).SetEase(engine::Ease::InQuad);
}

void CoinAnim::ResetCoin() {
    if (auto* rt = Rect()) engine::TweenManager::Kill(rt);
    gameObject()->SetActive(false);
}
