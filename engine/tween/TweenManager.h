#pragma once
// The process-wide tween manager, and the generic ways to make tweens: TweenTo drives any
// getter/setter pair, DOValue a plain value, DelayedCall runs a callback later.
// The engine loop calls TweenManager::Update once per frame.
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenPath.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

enum class RotateMode {
    Fast,          // the short way round (at most half a turn)
    FastBeyond360, // exactly from the current angle to the end angle, whole turns included
};

class TweenManager {
public:
    // Tweens update in creation order; tweens made during an update first move on the next one.
    static void Update(float scaledDt, float unscaledDt);

    // Each returns how many tweens it killed. Tweens inside sequences are matched too.
    static int Kill(const void* target, bool complete = false);
    static int KillById(std::string_view id, bool complete = false);
    static int KillById(int id, bool complete = false);
    static int KillByOwner(const Object* owner, bool complete = false);
    static int KillAll(bool complete = false);

    // Some live, unfinished tween has this target.
    static bool IsTweening(const void* target);
    // Live tweens and sequences, those inside sequences included.
    static int ActiveCount();
    // Top-level tweens that are live, unpaused and unfinished.
    static int PlayingCount();
    // Pool slots ever made (live or free).
    static int PoolSize();

    // Ease of new tweens (sequences start Linear). OutQuad unless changed.
    static void SetDefaultEase(Ease ease);
    static Ease DefaultEase();

    // Wraps a driver into a new, playing tween.
    static Tween Create(std::unique_ptr<detail::TweenDriver> driver, float duration);
};

namespace detail {
// Makes `target` the tween's kill key (`key`, the pointer callers will pass) and stops the tween
// for good once the object is destroyed.
void WatchTarget(TweenRef r, const void* key, const Object* target);
} // namespace detail

template <typename T, typename G, typename S>
Tween TweenTo(G&& getter, S&& setter, T end, float duration) {
    return TweenManager::Create(std::make_unique<detail::ValueDriver<T>>(
                                    std::function<T()>(std::forward<G>(getter)),
                                    std::function<void(T)>(std::forward<S>(setter)), end),
                                duration);
}

// An angle in degrees.
Tween TweenAngle(std::function<float()> getter, std::function<void(float)> setter, float endDegrees,
                 float duration, RotateMode mode = RotateMode::Fast);

// A path from the value read at start through `waypoints`; `orient` receives the travel angle in
// degrees when options.OrientToPath is set.
Tween TweenAlongPath(std::function<Vec2()> getter, std::function<void(Vec2)> setter,
                     std::vector<Vec2> waypoints, float duration, PathOptions options = {},
                     std::function<void(float)> orient = nullptr);

// A value from `from` to `to`, handed to onValue at every step.
Tween DOValue(float from, float to, float duration, std::function<void(float)> onValue);
Tween DOValue(int from, int to, float duration, std::function<void(int)> onValue);
Tween DOValue(Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> onValue);
Tween DOValue(Color from, Color to, float duration, std::function<void(Color)> onValue);

// Runs `callback` after `seconds`; by default in real time, whatever the time scale.
Tween DelayedCall(float seconds, TweenCallback callback, bool ignoreTimeScale = true);

} // namespace engine
