#pragma once
// Tablets match the canvas halfway between width and height: one frame after creation, a screen
// of 6.5 inches or more on its longer side sets the canvas's match to 0.5.
#include "engine/ui/Canvas.h"

class DetectDeviceIpad : public engine::Component {
public:
    static constexpr float TabletInches = 6.5f;

    // From the screen's size in pixels and its density in dots per inch; no density, no tablet.
    static bool IsTablet(engine::Vec2 screenPixels, float dpi);
    // The check itself, on the platform's screen; returns whether it found a tablet.
    bool Detect();
    bool Detected() const { return _detected; }

protected:
    void Start() override;

private:
    engine::Routine AfterOneFrame();
    bool _detected = false;
};
