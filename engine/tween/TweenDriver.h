#pragma once
// What a tween drives: a setter closure fed from start to end. The start value is read from a
// getter when the tween starts (after its delay), so a delayed tween picks up where an earlier one
// left off.
#include "engine/core/Math.h"

#include <cmath>
#include <functional>
#include <typeinfo>

namespace engine::detail {

class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    // Reads the start value and settles the end value.
    virtual void Capture() = 0;
    // progress: eased, 0 start, 1 end; loop: whole loops to add (incremental loops), else 0.
    virtual void Apply(float progress, int loop) = 0;
    virtual void SetRelative(bool relative) = 0;
    // Swaps direction: the end value becomes the start and the current value the end; applied now.
    virtual void MakeFrom() = 0;
    virtual bool SetFrom(const std::type_info& type, const void* value) = 0;
};

inline float TweenLerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline int TweenLerp(int a, int b, float t) {
    return a + static_cast<int>(std::lround(static_cast<float>(b - a) * t));
}
inline Vec2 TweenLerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
inline Color TweenLerp(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}
inline float TweenAdd(float a, float b) {
    return a + b;
}
inline int TweenAdd(int a, int b) {
    return a + b;
}
inline Vec2 TweenAdd(Vec2 a, Vec2 b) {
    return a + b;
}
inline Color TweenAdd(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

template <typename T> class ValueDriver : public TweenDriver {
public:
    ValueDriver(std::function<T()> get, std::function<void(T)> set, T end)
        : get_(std::move(get)), set_(std::move(set)), given_(end) {}

    // Angles only: turn the short way round (the end is moved by whole turns toward the start).
    void SetShortestAngle(bool on) { shortestAngle_ = on; }

    void Capture() override {
        if (from_ == From::None) start_ = Read();
        if (from_ != From::Swap) end_ = relative_ ? TweenAdd(Read(), given_) : given_;
        if constexpr (std::is_same_v<T, float>) {
            if (shortestAngle_) end_ = start_ + std::remainder(end_ - start_, 360.0f);
        }
    }
    void Apply(float progress, int loop) override {
        if (set_) set_(TweenLerp(start_, end_, progress + static_cast<float>(loop)));
    }
    void SetRelative(bool relative) override { relative_ = relative; }
    void MakeFrom() override {
        T current = Read();
        end_ = current;
        start_ = relative_ ? TweenAdd(current, given_) : given_;
        from_ = From::Swap;
        if (set_) set_(start_);
    }
    bool SetFrom(const std::type_info& type, const void* value) override {
        if (type != typeid(T)) return false;
        start_ = *static_cast<const T*>(value);
        from_ = From::Value;
        if (set_) set_(start_);
        return true;
    }

private:
    enum class From { None, Swap, Value };
    T Read() const { return get_ ? get_() : T{}; }

    std::function<T()> get_;
    std::function<void(T)> set_;
    T given_{}, start_{}, end_{};
    bool relative_ = false;
    bool shortestAngle_ = false;
    From from_ = From::None;
};

} // namespace engine::detail
