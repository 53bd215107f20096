/*
 * Compares the longer screen side in inches with a threshold, one frame after Start.
 */
#include "ui/DetectDeviceIpad.h"

#include "engine/ui/Runtime.h"

#include <algorithm>

// 1200 x 1920 pixels at 240 dpi are 8 inches long, a tablet; at 400 dpi they are 4.8.
bool DetectDeviceIpad::IsTablet(engine::Vec2 screen, float dpi) {
    // A density of 0 (unknown) would make every screen infinitely large.
    if (!(dpi > 0)) return false;
    return std::max(screen.x / dpi, screen.y / dpi) >= TabletInches;
}

void DetectDeviceIpad::Start() {
    StartRoutine(AfterOneFrame());
}

engine::Routine DetectDeviceIpad::AfterOneFrame() {
    co_await engine::NextFrame{};
    Detect();
}

bool DetectDeviceIpad::Detect() {
    engine::Platform* platform = engine::Runtime::GetPlatform();
    const float dpi = platform ? platform->ScreenDensity() : 0.0f;
    _detected = IsTablet(engine::Canvas::Viewport(), dpi);
    // Replaces any match set earlier; other screens keep theirs.
    if (_detected)
        if (auto* canvas = GetComponent<engine::Canvas>()) canvas->SetMatchWidthOrHeight(0.5f);
    return _detected;
}
