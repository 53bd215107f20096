/*
 * Advances the scaled and unscaled clocks once per frame and answers calendar dates from the
 * override, the date source or the local clock, in that order.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <ctime>

namespace engine {
namespace {
std::function<CalendarDate()> g_dateSource;
std::optional<CalendarDate> g_dateOverride;
} // namespace

void Time::BeginFrame(double realSeconds) {
    // Without a fixed step, a 2 s stall counts as 0.25 s, so at scale 0.5 the scaled clock moves
    // only 0.125 s.
    double step = fixedStep_ > 0 ? fixedStep_ : std::clamp(realSeconds, 0.0, 0.25);
    udt_ = static_cast<float>(step);
    dt_ = udt_ * scale_;
    realTime_ += step;
    time_ += dt_;
    ++frame_;
}

// The fixed step, target frame rate and date settings are kept.
void Time::Reset() {
    dt_ = udt_ = 0;
    scale_ = 1;
    time_ = realTime_ = 0;
    frame_ = 0;
}

CalendarDate Time::Today() {
    if (g_dateOverride) return *g_dateOverride;
    if (g_dateSource) return g_dateSource();
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}
void Time::SetDateSource(std::function<CalendarDate()> source) {
    g_dateSource = std::move(source);
}
void Time::SetDateOverride(std::optional<CalendarDate> date) {
    g_dateOverride = date;
}

} // namespace engine
