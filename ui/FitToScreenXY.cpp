/*
 * Fits the height, then multiplies by the width ratio: 540x960 on 1080x1920 gives 2, then 4.
 */
#include "ui/FitToScreenXY.h"

void FitToScreenXY::Fit(const engine::Canvas* canvas) {
    const engine::Vec2 size = CanvasSize(canvas);
    if (!FitHeight(size)) return;
    auto* rt = engine::RectOf(gameObject());
    const float ownWidth = rt->Size().x;
    if (ownWidth == 0) return;
    rt->SetLocalScale(rt->LocalScale() * (size.x / ownWidth));
}
