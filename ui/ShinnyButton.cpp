/*
 * Runs the glint as one endless routine that starts tweens and then waits for as long as they
 * last. The order of swell, slide, settle and pause comes from these waits and not from tween
 * callbacks, so a tween and the wait after it must use the same duration. OnEnable starts the
 * routine, and OnDisable kills what it left running on the button and on the shine.
 */
#include "ui/ShinnyButton.h"

#include "engine/core/Random.h"
#include "engine/tween/TweenVerbs.h"

void ShinnyButton::OnEnable() {
    _loop = StartRoutine(Loop());
}

void ShinnyButton::OnDisable() {
    // The routine stops with the component; its tweens are stopped here.
    engine::TweenManager::Kill(engine::RectOf(gameObject()));
    if (_shinny) engine::TweenManager::Kill(_shinny->Rect());
}

engine::Routine ShinnyButton::Loop() {
    for (;;) {
        auto* rt = engine::RectOf(gameObject());
        engine::DOScale(rt, _toScale, _timeScale).SetEase(_scaleEase).SetUpdate(_ignoreTimeScale);
        co_await engine::WaitSeconds{_timeScale};
        if (auto* shine = _shinny ? _shinny->Rect() : nullptr) {
            // The last slide left the shine at _toX, so each round puts it back at _fromX first;
            // its y is kept.
            shine->SetLocalPosition({_fromX, shine->LocalPosition().y});
            engine::DOLocalMoveX(shine, _toX, _timeMove)
                .SetEase(_moveEase)
                .SetUpdate(_ignoreTimeScale);
        }
        co_await engine::WaitSeconds{_timeMove};
        engine::DOScale(rt, _fromScale, _timeScale).SetEase(_scaleEase).SetUpdate(_ignoreTimeScale);
        co_await engine::WaitSeconds{_timeScale};
        const float delay = engine::Random::Range(_minDelay, _maxDelay);
        co_await engine::WaitSeconds{delay};
        // With every duration at zero the loop would never give the frame back.
        if (_timeScale <= 0 && _timeMove <= 0 && delay <= 0) co_await engine::NextFrame{};
    }
}
