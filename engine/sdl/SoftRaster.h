#pragma once
// Our own triangle filler for the software renderer: textured or plain triangles blended onto
// 32-bit pixels, premultiplied alpha throughout. Knows nothing of SDL, so it is tested on plain
// buffers. Pixels are one uint32 each with alpha in the top byte; where red and blue sit is the
// target's choice (PixelOrder), and textures are stored in the target's order.
#include "engine/core/Platform.h"

#include <cstdint>
#include <vector>

namespace engine::soft {

// Red at bits 16..23 and blue at 0..7 (ARGB8888 words), or the other way round (RGBA bytes).
struct PixelOrder {
    bool redHigh = true;
};

// Packs straight-alpha 0..255 channels into a premultiplied pixel.
uint32_t PackPremultiplied(int r, int g, int b, int a, PixelOrder order);
uint32_t PackPremultiplied(const Color& c, PixelOrder order);
// A premultiplied pixel back to straight-alpha RGBA bytes.
void UnpackStraight(uint32_t pixel, PixelOrder order, uint8_t out[4]);

// A picture the filler samples: premultiplied, rows top to bottom, no padding.
struct Texture {
    int width = 0, height = 0;
    bool filter = false; // bilinear when set, nearest otherwise
    std::vector<uint32_t> pixels;
    // Every texel has its four channels equal (white at some alpha, as glyph pages are): the
    // filler then samples `alpha`, one byte a texel, a quarter of the memory to read. Kept by
    // Refresh.
    bool grey = false;
    std::vector<uint8_t> alpha;
    bool Valid() const {
        return width > 0 && height > 0 && pixels.size() >= size_t(width) * size_t(height);
    }
};
// Whether every pixel of the w x h rows has its four channels equal.
bool IsGrey(const uint32_t* pixels, int w, int h, int stride);
// After the texture's pixels [x, x + w) x [y, y + h) were written (all of them for a new
// picture: whole): finds out whether it is still grey and keeps its alpha copy with it.
void Refresh(Texture& t, int x, int y, int w, int h, bool whole);
// Converts straight RGBA8 rows (w x h) into premultiplied pixels of `order`.
void Premultiply(const uint8_t* rgba, int w, int h, int pitchBytes, PixelOrder order, uint32_t* out,
                 int outStride);

// Where the filler draws: `stride` pixels from one row to the next.
struct Target {
    uint32_t* pixels = nullptr;
    int width = 0, height = 0, stride = 0;
};

// Pixels [x0, x1) x [y0, y1) of the target that may change.
struct Clip {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
};
Clip Intersect(const Clip& a, const Clip& b);
Clip Whole(const Target& t);

// Blends the triangles (three indices each) over the target. A null texture draws the vertex
// colours alone. Pixel centres inside a triangle are filled; a centre on an edge shared by two
// triangles is filled once. Texture coordinates run 0..1 over the texture and are clamped at its
// edges; vertex colours (straight alpha) tint and fade the texture.
void DrawTriangles(const Target& target, const Clip& clip, const Texture* texture,
                   const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                   PixelOrder order);

// Off: every span is drawn the general way (four channels, every texel index clamped), the
// reference the shortcuts are tested against. On by default.
void UseFastPaths(bool on);

// Sets every pixel of the clip to `pixel` (no blending).
void Fill(const Target& target, const Clip& clip, uint32_t pixel);

// Blends `source` (premultiplied, width x height) with its top-left corner at (x, y) of the
// target, under the clip. An opaque source is copied.
void Composite(const Target& target, const Clip& clip, const Texture& source, int x, int y,
               bool opaque);

// What a row of a picture holds: nothing to draw, only opaque pixels, or a mix.
enum class RowKind : uint8_t { Clear, Opaque, Mixed };
std::vector<RowKind> RowKinds(const Texture& source);
// The same as blending every row, with the rows sorted out beforehand (RowKinds of `source`):
// clear rows are passed over and opaque ones copied.
void Composite(const Target& target, const Clip& clip, const Texture& source, int x, int y,
               const std::vector<RowKind>& rows);

} // namespace engine::soft
