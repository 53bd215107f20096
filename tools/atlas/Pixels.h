#pragma once
// Pixel maths of the atlas tool: cairo's premultiplied ARGB32 to straight RGBA8 and back, colour
// bleeding into transparent pixels, blits and edge extrusion. Images are engine::Image (straight
// alpha, rows top to bottom).
#include "engine/core/Platform.h"

#include <cstdint>

namespace atlas {

using engine::Image;
using engine::RectI;

// round(c * 255 / a); 0 when a is 0 (a transparent pixel carries no colour).
uint8_t Unpremultiply(uint8_t c, uint8_t a);
// round(c * a / 255).
uint8_t Premultiply(uint8_t c, uint8_t a);

// cairo ARGB32 rows (native-endian 32-bit words, premultiplied) to straight RGBA8.
Image FromCairoArgb(const uint8_t* data, int width, int height, int stride);
// Straight RGBA8 to cairo ARGB32 rows (dst holds height * stride bytes).
void ToCairoArgb(const Image& image, uint8_t* dst, int stride);

Image MakeImage(int width, int height);
// Gives fully transparent pixels the average colour of their coloured neighbours, `passes` pixels
// deep, so bilinear filtering of straight alpha blends toward the edge colour, not toward black.
// Pixels fainter than kTrustedAlpha are recoloured the same way (alpha kept): 8-bit premultiplied
// input leaves them with little or no colour (alpha 1 can only be black or white).
constexpr uint8_t kTrustedAlpha = 16;
void BleedTransparent(Image& image, int passes);
// Copies src into dst with its top-left at (x, y); no blending.
void Blit(const Image& src, Image& dst, int x, int y);
// Repeats the outermost rows and columns of `inner` outward by `pad` pixels (corners too).
void Extrude(Image& page, const RectI& inner, int pad);

inline uint8_t* PixelAt(Image& image, int x, int y) {
    return image.rgba.data() + (static_cast<size_t>(y) * image.width + x) * 4;
}
inline const uint8_t* PixelAt(const Image& image, int x, int y) {
    return image.rgba.data() + (static_cast<size_t>(y) * image.width + x) * 4;
}

} // namespace atlas
