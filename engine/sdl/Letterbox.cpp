#include "engine/sdl/Letterbox.h"

#include <algorithm>
#include <cstdint>

namespace engine {

RectI Letterbox::Fit(int outputW, int outputH, int aspectW, int aspectH) {
    if (outputW <= 0 || outputH <= 0 || aspectW <= 0 || aspectH <= 0) return {};
    // Compare outputW/outputH with aspectW/aspectH in integers so exact fits stay exact.
    int64_t wide = int64_t(outputW) * aspectH, tall = int64_t(outputH) * aspectW;
    RectI r;
    if (wide > tall) { // bars left and right
        r.h = outputH;
        r.w = int((int64_t(outputH) * aspectW * 2 + aspectH) / (2 * int64_t(aspectH)));
    } else { // bars above and below (or none)
        r.w = outputW;
        r.h = int((int64_t(outputW) * aspectH * 2 + aspectW) / (2 * int64_t(aspectW)));
    }
    r.w = std::max(1, std::min(r.w, outputW));
    r.h = std::max(1, std::min(r.h, outputH));
    r.x = (outputW - r.w) / 2;
    r.y = (outputH - r.h) / 2;
    return r;
}

Vec2 Letterbox::ToViewport(Vec2 windowPoint, Vec2 pixelScale, const RectI& viewport) {
    return {windowPoint.x * pixelScale.x - float(viewport.x),
            windowPoint.y * pixelScale.y - float(viewport.y)};
}

} // namespace engine
