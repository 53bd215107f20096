#pragma once
// Tween handles. A handle is a small value naming a pooled tween plus the generation it was issued
// for: once the tween finishes or is killed the slot's generation moves on, so every call through
// an old handle is a harmless no-op and IsActive() reads false. Setters chain:
//     DOAnchorPos(rt, {0, 120}, 0.4f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete(done);
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Object;

enum class LoopType {
    Restart,    // every loop starts again from the start value
    Yoyo,       // odd loops play backwards
    Incremental // every loop continues from where the previous one ended
};

using TweenCallback = std::function<void()>;

namespace detail {
struct TweenRef {
    uint32_t slot = UINT32_MAX;
    uint32_t gen = 0;
    bool operator==(const TweenRef&) const = default;
};

// Implemented by the manager; the handle templates forward here.
struct TweenOps {
    static bool IsActive(TweenRef r);
    static bool IsPlaying(TweenRef r);
    static bool IsComplete(TweenRef r);
    static float Duration(TweenRef r, bool includeLoops);
    static float Elapsed(TweenRef r, bool includeLoops);
    static int CompletedLoops(TweenRef r);
    static void SetEase(TweenRef r, Ease e, float overshoot);
    static void SetCurve(TweenRef r, EaseCurve curve);
    static void SetLoops(TweenRef r, int loops, LoopType type);
    static void SetDelay(TweenRef r, float seconds);
    static void SetUnscaled(TweenRef r, bool ignoreTimeScale);
    static void SetId(TweenRef r, std::string id);
    static void SetIntId(TweenRef r, int id);
    static void SetTarget(TweenRef r, const void* target);
    static void SetLink(TweenRef r, const Object* owner);
    static void SetAutoKill(TweenRef r, bool autoKill);
    static void SetRelative(TweenRef r, bool relative);
    static void MakeFrom(TweenRef r);
    static void SetCallback(TweenRef r, int which, TweenCallback cb);
    static void Kill(TweenRef r, bool complete);
    static void Pause(TweenRef r);
    static void Play(TweenRef r);
    static void Restart(TweenRef r, bool includeDelay);
    static void Complete(TweenRef r);
    static void Goto(TweenRef r, float time, bool andPlay);
    // Sets the start value when the tween drives values of `type`; false otherwise.
    static bool SetFrom(TweenRef r, const std::type_info& type, const void* value);
};

enum CallbackKind { kOnStart, kOnUpdate, kOnStepComplete, kOnComplete, kOnKill, kCallbackKinds };
template <typename T> void SetFromValue(TweenRef r, const T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        // Literals such as From(0) should work on float and int tweens alike.
        float f = static_cast<float>(value);
        int i = static_cast<int>(value);
        if (!TweenOps::SetFrom(r, typeid(float), &f)) TweenOps::SetFrom(r, typeid(int), &i);
    } else {
        TweenOps::SetFrom(r, typeid(T), &value);
    }
}
} // namespace detail

template <typename Self> class TweenApi {
public:
    bool IsActive() const { return detail::TweenOps::IsActive(ref_); }
    // Active and not paused (a tween waiting out its delay is playing).
    bool IsPlaying() const { return detail::TweenOps::IsPlaying(ref_); }
    bool IsComplete() const { return detail::TweenOps::IsComplete(ref_); }
    float Duration(bool includeLoops = false) const {
        return detail::TweenOps::Duration(ref_, includeLoops);
    }
    float Elapsed(bool includeLoops = true) const {
        return detail::TweenOps::Elapsed(ref_, includeLoops);
    }
    int CompletedLoops() const { return detail::TweenOps::CompletedLoops(ref_); }

    Self& SetEase(Ease e, float overshoot = kBackOvershoot) {
        return Do(&detail::TweenOps::SetEase, e, overshoot);
    }
    Self& SetEase(EaseCurve curve) { return Do(&detail::TweenOps::SetCurve, std::move(curve)); }
    // loops: -1 for endless. Endless loops inside a sequence count as one.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Do(&detail::TweenOps::SetLoops, loops, type);
    }
    Self& SetDelay(float seconds) { return Do(&detail::TweenOps::SetDelay, seconds); }
    // true: runs on unscaled (real) time, ignoring the time scale.
    Self& SetUpdate(bool ignoreTimeScale) {
        return Do(&detail::TweenOps::SetUnscaled, ignoreTimeScale);
    }
    Self& SetId(std::string id) { return Do(&detail::TweenOps::SetId, std::move(id)); }
    Self& SetId(const char* id) { return Do(&detail::TweenOps::SetId, std::string(id)); }
    Self& SetId(int id) { return Do(&detail::TweenOps::SetIntId, id); }
    // The key for TweenManager::Kill(target). Verbs set it to the component they drive.
    Self& SetTarget(const void* target) { return Do(&detail::TweenOps::SetTarget, target); }
    // Killed (without completing) as soon as the owner is destroyed.
    Self& SetLink(const Object* owner) { return Do(&detail::TweenOps::SetLink, owner); }
    // false: the tween stays alive (paused at its end) after completing, so it can be restarted.
    Self& SetAutoKill(bool autoKill) { return Do(&detail::TweenOps::SetAutoKill, autoKill); }
    // The end value is an offset from the value read at start.
    Self& SetRelative(bool relative = true) { return Do(&detail::TweenOps::SetRelative, relative); }
    // Plays from the given end value back to the current one; the end value is applied at once.
    Self& From() { return Do(&detail::TweenOps::MakeFrom); }
    // Starts from `value` instead of the value read at start; applied at once.
    template <typename T> Self& From(const T& value) {
        detail::SetFromValue(ref_, value);
        return Me();
    }

    Self& OnStart(TweenCallback cb) { return Cb(detail::kOnStart, std::move(cb)); }
    Self& OnUpdate(TweenCallback cb) { return Cb(detail::kOnUpdate, std::move(cb)); }
    Self& OnStepComplete(TweenCallback cb) { return Cb(detail::kOnStepComplete, std::move(cb)); }
    Self& OnComplete(TweenCallback cb) { return Cb(detail::kOnComplete, std::move(cb)); }
    Self& OnKill(TweenCallback cb) { return Cb(detail::kOnKill, std::move(cb)); }

    // complete: jump to the end value and fire OnComplete first.
    void Kill(bool complete = false) const { detail::TweenOps::Kill(ref_, complete); }
    void Pause() const { detail::TweenOps::Pause(ref_); }
    void Play() const { detail::TweenOps::Play(ref_); }
    void Restart(bool includeDelay = true) const { detail::TweenOps::Restart(ref_, includeDelay); }
    // Jumps to the end (endless loops: the end of the current loop) and fires OnComplete.
    void Complete() const { detail::TweenOps::Complete(ref_); }
    // Jumps to `time` seconds past the delay, loops included.
    void Goto(float time, bool andPlay = false) const {
        detail::TweenOps::Goto(ref_, time, andPlay);
    }

    detail::TweenRef Ref() const { return ref_; }
    template <typename O> bool operator==(const TweenApi<O>& o) const { return ref_ == o.Ref(); }

protected:
    TweenApi() = default;
    explicit TweenApi(detail::TweenRef r) : ref_(r) {}
    detail::TweenRef ref_;

private:
    Self& Me() { return static_cast<Self&>(*this); }
    template <typename F, typename... A> Self& Do(F f, A&&... a) {
        f(ref_, std::forward<A>(a)...);
        return Me();
    }
    Self& Cb(int which, TweenCallback cb) {
        detail::TweenOps::SetCallback(ref_, which, std::move(cb));
        return Me();
    }
};

class Tween : public TweenApi<Tween> {
public:
    Tween() = default;
    explicit Tween(detail::TweenRef r) : TweenApi(r) {}
    // Any handle (a sequence too) converts to a plain one.
    template <typename S> Tween(const TweenApi<S>& o) : TweenApi(o.Ref()) {}
};

} // namespace engine
