/*
 * Decides whether a touch hits by scaling the local point to fractions of the rectangle, mapping
 * those to one pixel of the sprite's page and reading its alpha.
 */
#include "ui/AlphaCheckImage.h"

#include <algorithm>
#include <cmath>

bool AlphaCheckImage::PixelAt(const engine::Sprite& sprite, float u, float v, engine::RectI& px) {
    // Written as a negated range check so that NaN is refused too, before it reaches the casts to
    // int.
    if (!(u >= 0 && u <= 1 && v >= 0 && v <= 1)) return false;
    if (!sprite.pixels || sprite.pixels->Empty()) return false;
    const engine::RectI& r = sprite.pixelRect;
    if (r.w <= 0 || r.h <= 0) return false;
    // Clamped to the sprite: at u or v of 1 the floor lands one past its rectangle, on the
    // neighbouring sprite of the atlas page (or outside the page).
    const int col = std::min(static_cast<int>(std::floor(u * r.w)), r.w - 1);
    // With r.h = 2, v = 0.75 gives floor(0.5) = row 0, and v = 0 gives 2, clamped to 1.
    const int row = std::min(static_cast<int>(std::floor((1 - v) * r.h)), r.h - 1); // rows run down
    px = {r.x + col, r.y + row, 1, 1};
    const engine::Image& img = *sprite.pixels;
    return px.x >= 0 && px.y >= 0 && px.x < img.width && px.y < img.height;
}

bool AlphaCheckImage::HitTest(engine::Vec2 p) const {
    const auto& sprite = GetSprite();
    auto* rt = Rect();
    if (!sprite || !sprite->texture || !rt) return false;
    const engine::Rect r = rt->LocalRect();
    if (r.w <= 0 || r.h <= 0) return false;
    engine::RectI px;
    if (!PixelAt(*sprite, (p.x - r.x) / r.w, (p.y - r.y) / r.h, px)) return false;
    const engine::Image& img = *sprite->pixels;
    // Four bytes a pixel, alpha last: pixel (3, 2) of a page 10 wide is byte (2 * 10 + 3) * 4 + 3
    // = 95.
    return img.rgba[(static_cast<size_t>(px.y) * img.width + px.x) * 4 + 3] > 0;
}

std::unique_ptr<engine::Component> AlphaCheckImage::Clone() const {
    auto c = std::make_unique<AlphaCheckImage>();
    c->SetColor(Color());
    c->SetRaycastTarget(RaycastTarget());
    c->SetSprite(GetSprite());
    c->SetType(Type());
    c->SetFillMethod(GetFillMethod());
    c->SetFillOrigin(GetFillOrigin());
    c->SetFillAmount(FillAmount());
    c->SetFillClockwise(FillClockwise());
    c->SetPreserveAspect(PreserveAspect());
    return c;
}
