#pragma once
// A picture whose touch area is its sprite's visible pixels only (alpha above zero), so taps in
// the transparent corners of a round item fall through to what lies behind.
#include "engine/ui/UIImage.h"

class AlphaCheckImage : public engine::UIImage {
public:
    bool HitTest(engine::Vec2 localPoint) const override;
    std::unique_ptr<engine::Component> Clone() const override;

    // The sprite pixel under (u, v) of the rectangle, u to the right and v up, both in [0, 1];
    // false outside or without pixels. u or v of exactly 1 reads the last column or row.
    static bool PixelAt(const engine::Sprite& sprite, float u, float v, engine::RectI& pixel);
};
