#pragma once
// Scales an element uniformly so its height fills the canvas (backgrounds drawn for one aspect
// ratio), at the end of its first frame; Fit() and Fit(canvas) do it again on request.
#include "engine/ui/Canvas.h"

class FitToScreen : public engine::Component {
public:
    void Fit();
    virtual void Fit(const engine::Canvas* canvas);
    void ResetScale();

    // The canvas size in its units; the screen size in pixels when the canvas has none.
    static engine::Vec2 CanvasSize(const engine::Canvas* canvas);

protected:
    void LateUpdate() override;
    // canvas height / own height, applied uniformly; false (scale untouched) for a flat element.
    bool FitHeight(engine::Vec2 canvasSize);

private:
    bool _fitted = false;
};
