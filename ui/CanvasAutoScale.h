#pragma once
// Wide screens match the canvas on height, tall ones on width: when shown, the canvas's
// width-or-height match is 1 at a width / height of 0.6 or more, else 0.
#include "engine/ui/Canvas.h"

class CanvasAutoScale : public engine::Component {
public:
    void Fit();
    static float MatchFor(engine::Vec2 screenPixels);

protected:
    void OnEnable() override { Fit(); }
};
