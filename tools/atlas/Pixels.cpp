/*
 * Pixel conversions and in-place edits on tightly packed RGBA buffers, four bytes a pixel and no
 * gap between rows. Cairo surfaces come in through FromCairoArgb and leave through ToCairoArgb,
 * which divide and multiply the colours by alpha one pixel at a time. BleedTransparent and Extrude
 * then invent colour where filtering may sample outside the visible shape, the first inside an
 * image and the second around a rectangle on a page.
 */
#include "tools/atlas/Pixels.h"

#include <algorithm>
#include <cstring>

namespace atlas {

uint8_t Unpremultiply(uint8_t c, uint8_t a) {
    if (a == 0) return 0;
    // Adding a / 2 rounds to nearest: c = 64, a = 128 gives (16320 + 64) / 128 = 128. The clamp
    // matters when c exceeds a: c = 200, a = 100 gives 510, which would wrap to 254 in a byte.
    unsigned v = (static_cast<unsigned>(c) * 255u + a / 2u) / a;
    return static_cast<uint8_t>(std::min(v, 255u));
}

uint8_t Premultiply(uint8_t c, uint8_t a) {
    return static_cast<uint8_t>((static_cast<unsigned>(c) * a + 127u) / 255u);
}

Image MakeImage(int width, int height) {
    Image img;
    img.width = width;
    img.height = height;
    img.rgba.assign(static_cast<size_t>(width) * height * 4, 0);
    return img;
}

Image FromCairoArgb(const uint8_t* data, int width, int height, int stride) {
    Image img = MakeImage(width, height);
    for (int y = 0; y < height; ++y) {
        // Rows are found by stride, since cairo may pad them beyond width * 4 bytes.
        const uint8_t* row = data + static_cast<size_t>(y) * stride;
        for (int x = 0; x < width; ++x) {
            uint32_t w;
            // Copying into a word avoids any alignment demand on the buffer, and shifting the word
            // picks the right channels on either byte order.
            std::memcpy(&w, row + x * 4, 4);
            uint8_t a = w >> 24, r = (w >> 16) & 0xFF, g = (w >> 8) & 0xFF, b = w & 0xFF;
            uint8_t* p = PixelAt(img, x, y);
            p[0] = Unpremultiply(r, a);
            p[1] = Unpremultiply(g, a);
            p[2] = Unpremultiply(b, a);
            p[3] = a;
        }
    }
    return img;
}

void ToCairoArgb(const Image& image, uint8_t* dst, int stride) {
    for (int y = 0; y < image.height; ++y) {
        uint8_t* row = dst + static_cast<size_t>(y) * stride;
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = PixelAt(image, x, y);
            uint8_t a = p[3];
            uint32_t w = (uint32_t(a) << 24) | (uint32_t(Premultiply(p[0], a)) << 16) |
                         (uint32_t(Premultiply(p[1], a)) << 8) | Premultiply(p[2], a);
            std::memcpy(row + x * 4, &w, 4);
        }
    }
}

void BleedTransparent(Image& image, int passes) {
    const int w = image.width, h = image.height;
    // 1 = carries a colour that may be spread (opaque-ish or already bled).
    std::vector<uint8_t> known(static_cast<size_t>(w) * h);
    for (int i = 0; i < w * h; ++i)
        known[i] = image.rgba[i * 4 + 3] >= kTrustedAlpha;
    std::vector<int> fresh;
    for (int pass = 0; pass < passes; ++pass) {
        fresh.clear();
        // Reads come from image and writes go to next, and known changes only after the scan.
        // Otherwise a colour would run along the scan direction within one pass instead of
        // advancing one pixel.
        std::vector<uint8_t> next = image.rgba;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (known[y * w + x]) continue;
                int sum[3] = {0, 0, 0}, n = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h || !known[ny * w + nx]) continue;
                        const uint8_t* q = PixelAt(image, nx, ny);
                        for (int c = 0; c < 3; ++c)
                            sum[c] += q[c];
                        ++n;
                    }
                }
                if (n == 0) continue;
                uint8_t* p = next.data() + (static_cast<size_t>(y) * w + x) * 4;
                for (int c = 0; c < 3; ++c)
                    p[c] = static_cast<uint8_t>((sum[c] + n / 2) / n);
                fresh.push_back(y * w + x);
            }
        }
        // Nothing was reached, so further passes could not change anything either: the image has
        // no trusted pixel or no untrusted one left.
        if (fresh.empty()) break;
        // After the swap the old buffer dies with next, so pointers taken from PixelAt before the
        // call no longer hold.
        image.rgba.swap(next);
        for (int i : fresh)
            known[i] = 1;
    }
}

// There is no clipping: the whole source rectangle must lie inside dst, and the two images must
// not share pixels.
void Blit(const Image& src, Image& dst, int x, int y) {
    for (int row = 0; row < src.height; ++row) {
        std::memcpy(PixelAt(dst, x, y + row), PixelAt(src, 0, row),
                    static_cast<size_t>(src.width) * 4);
    }
}

void Extrude(Image& page, const RectI& r, int pad) {
    // An empty rectangle has no edge to repeat, and clamp needs its upper bound not to be below
    // its lower one.
    if (r.w <= 0 || r.h <= 0) return;
    for (int y = r.y - pad; y < r.y + r.h + pad; ++y) {
        if (y < 0 || y >= page.height) continue;
        int sy = std::clamp(y, r.y, r.y + r.h - 1);
        for (int x = r.x - pad; x < r.x + r.w + pad; ++x) {
            if (x < 0 || x >= page.width) continue;
            bool inside = x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
            if (inside) continue;
            // Clamping finds the nearest pixel of r: with r = {2, 2, 2, 2} and pad 2, pixel (5, 0)
            // copies (3, 2). Pixels of r are skipped above, so sources stay unchanged and the
            // visiting order does not matter. Only targets are checked against the page, so r
            // itself must lie within it.
            int sx = std::clamp(x, r.x, r.x + r.w - 1);
            std::memcpy(PixelAt(page, x, y), PixelAt(page, sx, sy), 4);
        }
    }
}

} // namespace atlas
