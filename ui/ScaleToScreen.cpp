/*
 * Logs the canvas size, the rect size and their height ratio, then lets the inherited FitHeight do
 * the scaling and logs the local scale that came out.
 */
#include "ui/ScaleToScreen.h"

#include "engine/core/Log.h"

namespace {
std::string Text(engine::Vec2 v) {
    return fmt::format("({0}, {1})", v.x, v.y);
}
} // namespace

void ScaleToScreen::Fit(const engine::Canvas* canvas) {
    auto* rt = engine::RectOf(gameObject());
    if (!rt) return;
    const engine::Vec2 canvasSize = CanvasSize(canvas);
    const engine::Vec2 rectSize = rt->Size();
    engine::Log::Info("canvasSize {0}", Text(canvasSize));
    engine::Log::Info("rectSize {0}", Text(rectSize));
    // The ratio is for the log alone, FitHeight gets just the canvas size; a rect of zero height
    // logs 0 instead of dividing by it.
    engine::Log::Info("canvasRatio {0}", rectSize.y != 0 ? canvasSize.y / rectSize.y : 0.0f);
    FitHeight(canvasSize);
    engine::Log::Info("_rectTransform.localScale {0}", Text(rt->LocalScale()));
}
