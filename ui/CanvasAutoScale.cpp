/*
 * Chooses the canvas match from the viewport's aspect: 1080 x 1920 gives 0.5625, hence 0.
 */
#include "ui/CanvasAutoScale.h"

float CanvasAutoScale::MatchFor(engine::Vec2 screen) {
    return screen.x / screen.y >= 0.6f ? 1.0f : 0.0f;
}

void CanvasAutoScale::Fit() {
    if (auto* canvas = GetComponent<engine::Canvas>())
        canvas->SetMatchWidthOrHeight(MatchFor(engine::Canvas::Viewport()));
}
