#pragma once
// Fitting the portrait canvas into a window of any shape: the largest centred rectangle of the
// canvas aspect, with dark bars on the two remaining sides. Pure maths so it is testable without
// a window.
#include "engine/core/Math.h"
#include "engine/core/Platform.h"

namespace engine {

struct Letterbox {
    static constexpr int kAspectWidth = 1080;
    static constexpr int kAspectHeight = 1920;

    // The viewport inside an output of outputW x outputH pixels. Empty when the output is empty.
    static RectI Fit(int outputW, int outputH, int aspectW = kAspectWidth,
                     int aspectH = kAspectHeight);

    // A point in window coordinates (points, as SDL reports the mouse) to viewport pixels.
    // pixelScale is output pixels per window point (2 on a high-DPI screen).
    static Vec2 ToViewport(Vec2 windowPoint, Vec2 pixelScale, const RectI& viewport);
};

} // namespace engine
