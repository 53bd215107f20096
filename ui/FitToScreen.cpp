/*
 * Scales an element by canvas height over its own height. The parameterless Fit looks up the
 * canvas among the parents and passes it to the virtual overload, which subclasses replace.
 */
#include "ui/FitToScreen.h"

engine::Vec2 FitToScreen::CanvasSize(const engine::Canvas* canvas) {
    engine::Vec2 size = canvas ? canvas->Size() : engine::Vec2{};
    // One zero side rejects the whole size; a null canvas ends up here too.
    if (size.x == 0 || size.y == 0) size = engine::Canvas::Viewport();
    return size;
}

void FitToScreen::LateUpdate() {
    if (_fitted) return;
    _fitted = true;
    Fit();
}

void FitToScreen::Fit() {
    Fit(GetComponentInParent<engine::Canvas>());
}

void FitToScreen::Fit(const engine::Canvas* canvas) {
    FitHeight(CanvasSize(canvas));
}

bool FitToScreen::FitHeight(engine::Vec2 canvasSize) {
    auto* rt = engine::RectOf(gameObject());
    if (!rt) return false;
    const float ownHeight = rt->Size().y;
    // A zero height has no scale that fits; leave it rather than scale by infinity.
    if (ownHeight == 0) return false;
    // A 960-high element on a 1920-high canvas gets 2.
    rt->SetLocalScale(canvasSize.y / ownHeight);
    return true;
}

void FitToScreen::ResetScale() {
    if (auto* rt = engine::RectOf(gameObject())) rt->SetLocalScale(1.0f);
}
