#pragma once
// Frame time. The loop advances it once per frame; in fixed-step mode (headless runs) both the
// scaled and the real clock advance by the same virtual step, so seeded runs are deterministic.
#include "engine/core/Platform.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace engine {

class Time {
public:
    static float DeltaTime() { return dt_; }
    static float UnscaledDeltaTime() { return udt_; }
    static float TimeScale() { return scale_; }
    static void SetTimeScale(float s) { scale_ = s < 0 ? 0 : s; }
    static double Now() { return time_; }             // scaled seconds since start
    static double UnscaledNow() { return realTime_; } // unscaled seconds since start
    static double RealTimeSinceStartup() { return realTime_; }
    static uint64_t FrameCount() { return frame_; }
    static int TargetFrameRate() { return targetFps_; }
    static void SetTargetFrameRate(int fps) { targetFps_ = fps; }

    static bool FixedStep() { return fixedStep_ > 0; }
    static float FixedStepSeconds() { return fixedStep_; }
    static void SetFixedStep(float seconds) { fixedStep_ = seconds; }

    // The loop calls this at the start of every frame with the real seconds since the last frame
    // (ignored in fixed-step mode).
    static void BeginFrame(double realSeconds);
    static void Reset(); // back to zero (tests)

    // Calendar date through the engine, so tests can set it.
    static CalendarDate Today();
    static void SetDateSource(std::function<CalendarDate()> source);
    static void SetDateOverride(std::optional<CalendarDate> date);

private:
    static inline float dt_ = 0, udt_ = 0, scale_ = 1, fixedStep_ = 0;
    static inline double time_ = 0, realTime_ = 0;
    static inline uint64_t frame_ = 0;
    static inline int targetFps_ = 60;
};

} // namespace engine
