/*
 * Paints a drink picture pixel by pixel: a swatch is clipped to a tapered cup with a rounded floor
 * and filled up to a level. GlassCupShape gives the cup as fractions of the picture, and
 * PourIntoCup scales them to the wanted size, so one shape serves other sizes too. For each pixel
 * it takes the smallest coverage among surface, floor, walls and corners, and uses that to scale
 * the swatch's alpha.
 */
#include "live/CupShape.h"

#include "engine/ui/FrameCapture.h"

#include <algorithm>
#include <cmath>

using engine::Clamp01;

CupShape GlassCupShape() {
    // From the glass art (220 x 336): rim at y 40 between x 30 and 190, floor at y 316 between
    // x 48 and 172 with rounded corners; 5 units in from the outline's centre line.
    const float w = 220, h = 336, in = 5;
    CupShape c;
    // Heights are divided by h and widths by w: the rim becomes 45 / 336, about 0.134, and the
    // left wall there 35 / 220, about 0.159.
    c.top = (40 + in) / h;
    c.bottom = (316 - in) / h;
    c.topLeft = (30 + in) / w;
    c.topRight = (190 - in) / w;
    c.bottomLeft = (48 + in) / w;
    c.bottomRight = (172 - in) / w;
    c.corner = 14 / w;
    return c;
}

namespace {

// Coverage of a pixel at signed distance d inside an edge (d > 0 inside), for smooth edges.
float Cover(float d) {
    // A pixel centred on the edge gets 0.5; half a pixel further in gives 1, half a pixel out
    // gives 0.
    return Clamp01(d + 0.5f);
}

// u and v are shares of the sprite's own rectangle within its image. Values outside 0 to 1 repeat
// the border pixel: on a swatch 64 wide, u = 1 gives 64 and is held at 63.
const uint8_t* FillPixel(const engine::Sprite& fill, float u, float v) {
    const engine::Image& img = *fill.pixels;
    int x =
        fill.pixelRect.x + std::clamp(static_cast<int>(u * static_cast<float>(fill.pixelRect.w)), 0,
                                      fill.pixelRect.w - 1);
    int y =
        fill.pixelRect.y + std::clamp(static_cast<int>(v * static_cast<float>(fill.pixelRect.h)), 0,
                                      fill.pixelRect.h - 1);
    return &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
}

} // namespace

std::shared_ptr<const engine::Sprite> PourIntoCup(const engine::Sprite& fill, const CupShape& cup,
                                                  float level, engine::Vec2 glassSize,
                                                  const std::string& name) {
    if (!fill.pixels || fill.pixels->Empty() || fill.pixelRect.w <= 0 || fill.pixelRect.h <= 0)
        return nullptr;
    const int w = std::max(8, static_cast<int>(glassSize.x)),
              h = std::max(8, static_cast<int>(glassSize.y));
    engine::Image img;
    img.width = w;
    img.height = h;
    // Starts fully transparent, so skipped pixels need no writing.
    img.rgba.assign(static_cast<size_t>(w) * h * 4, 0);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const float floor = cup.bottom * fh, rim = cup.top * fh;
    // At 220 x 336 the floor is 311 and the rim 45, so level 0.5 puts the surface at 178.
    const float surface = floor - Clamp01(level) * (floor - rim);
    // The swatch keeps its proportions: one swatch pixel per glass pixel across the rim width.
    const float swatchH = (cup.topRight - cup.topLeft) * fw * static_cast<float>(fill.pixelRect.h) /
                          static_cast<float>(fill.pixelRect.w);
    const float corner = cup.corner * fw;
    for (int y = 0; y < h; ++y) {
        float py = static_cast<float>(y) + 0.5f;
        float vCover = std::min(Cover(py - surface), Cover(floor - py));
        if (vCover <= 0) continue;
        float t = Clamp01((py - rim) / std::max(1.0f, floor - rim));
        // Walls run straight from rim to floor. Halfway down the same glass, t = 0.5 gives 44 and
        // 176.
        float left = engine::Lerp(cup.topLeft, cup.bottomLeft, t) * fw;
        float right = engine::Lerp(cup.topRight, cup.bottomRight, t) * fw;
        // Measured from the surface, so the swatch's top moves with the level. Below the swatch's
        // height v exceeds 1 and its last row repeats.
        float v = (py - surface) / std::max(1.0f, swatchH);
        for (int x = 0; x < w; ++x) {
            float px = static_cast<float>(x) + 0.5f;
            float a = std::min({vCover, Cover(px - left), Cover(right - px)});
            // Rounded floor corners.
            float cy = floor - corner;
            if (py > cy) {
                // Near a wall the distance is taken from the corner circle's centre. Between the
                // corners cx equals px, so corner - d is just floor - py and the flat floor stays
                // unchanged.
                float cx = px < left + corner ? left + corner
                                              : (px > right - corner ? right - corner : px);
                float d = std::hypot(px - cx, py - cy);
                a = std::min(a, Cover(corner - d));
            }
            if (a <= 0) continue;
            // u spans wall to wall in each row, so the swatch is squeezed as the glass narrows,
            // not cut off.
            const uint8_t* s = FillPixel(fill, (px - left) / std::max(1.0f, right - left), v);
            uint8_t* p = &img.rgba[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = s[0];
            p[1] = s[1];
            p[2] = s[2];
            // Only alpha carries the coverage; colours stay unscaled. An opaque pixel at half
            // coverage gets 127.
            p[3] = static_cast<uint8_t>(static_cast<float>(s[3]) * a);
        }
    }
    return engine::FrameCapture::SpriteFromImage(img, name, glassSize);
}
