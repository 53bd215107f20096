#include "tools/atlas/Pixels.h"
#include "tools/atlas/Png.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace atlas;

TEST(AtlasPixels, UnpremultiplyMaths) {
    for (int c = 0; c < 256; ++c)
        EXPECT_EQ(Unpremultiply(static_cast<uint8_t>(c), 0), 0);
    for (int a = 1; a < 256; ++a) {
        for (int p = 0; p <= a; ++p) {
            // Premultiplied -> straight -> premultiplied is exact.
            uint8_t s = Unpremultiply(static_cast<uint8_t>(p), static_cast<uint8_t>(a));
            ASSERT_EQ(Premultiply(s, static_cast<uint8_t>(a)), p) << "p=" << p << " a=" << a;
        }
        for (int c = 0; c < 256; ++c) {
            // Straight -> premultiplied -> straight loses at most what 8 bits of c * a can hold.
            uint8_t p = Premultiply(static_cast<uint8_t>(c), static_cast<uint8_t>(a));
            int back = Unpremultiply(p, static_cast<uint8_t>(a));
            ASSERT_LE(std::abs(back - c), 0.5 + 127.5 / a) << "c=" << c << " a=" << a;
            if (a >= 128) {
                ASSERT_LE(std::abs(back - c), 1);
            }
            if (a == 255) {
                ASSERT_EQ(back, c);
            }
        }
    }
}

TEST(AtlasPixels, CairoWordsBecomeStraightRgbaAndBack) {
    // ARGB32 is one native-endian word per pixel: a half-transparent orange and a clear pixel.
    uint32_t words[2] = {(128u << 24) | (128u << 16) | (64u << 8) | 0u, 0u};
    uint8_t bytes[8];
    std::memcpy(bytes, words, 8);
    Image img = FromCairoArgb(bytes, 2, 1, 8);
    EXPECT_EQ(img.rgba, (std::vector<uint8_t>{255, 128, 0, 128, 0, 0, 0, 0}));
    uint8_t back[8];
    ToCairoArgb(img, back, 8);
    EXPECT_EQ(std::memcmp(back, bytes, 8), 0);
}

TEST(AtlasPixels, BleedColoursOnlyTransparentPixelsNearTheEdge) {
    Image img = MakeImage(8, 1);
    uint8_t* p = PixelAt(img, 0, 0); // only valid until the bleed reallocates
    p[0] = 200, p[1] = 100, p[2] = 50, p[3] = 255;
    BleedTransparent(img, 3);
    for (int x = 1; x <= 3; ++x) {
        const uint8_t* q = PixelAt(img, x, 0);
        EXPECT_EQ(q[0], 200);
        EXPECT_EQ(q[2], 50);
        EXPECT_EQ(q[3], 0) << "bleeding never changes alpha";
    }
    EXPECT_EQ(PixelAt(img, 4, 0)[0], 0) << "only `passes` pixels deep";

    // A faint antialiased pixel (black only because 8 bits could not hold its colour) takes
    // its neighbour's colour and keeps its alpha.
    Image faint = MakeImage(2, 1);
    const uint8_t edge[4] = {200, 100, 50, 255};
    std::memcpy(PixelAt(faint, 0, 0), edge, 4);
    PixelAt(faint, 1, 0)[3] = 2;
    BleedTransparent(faint, 1);
    EXPECT_EQ(std::vector<uint8_t>(faint.rgba.begin() + 4, faint.rgba.end()),
              (std::vector<uint8_t>{200, 100, 50, 2}));
}

TEST(AtlasPixels, ExtrusionRepeatsEdgesIntoThePadding) {
    Image page = MakeImage(6, 6);
    RectI r{2, 2, 2, 2};
    uint8_t v = 10;
    for (int y = 2; y < 4; ++y)
        for (int x = 2; x < 4; ++x)
            std::memset(PixelAt(page, x, y), v += 10, 4);
    Extrude(page, r, 2);
    EXPECT_EQ(PixelAt(page, 0, 0)[0], PixelAt(page, 2, 2)[0]); // corner
    EXPECT_EQ(PixelAt(page, 5, 2)[0], PixelAt(page, 3, 2)[0]); // right edge
    EXPECT_EQ(PixelAt(page, 3, 5)[0], PixelAt(page, 3, 3)[0]); // bottom edge
    EXPECT_EQ(PixelAt(page, 2, 2)[0], 20);                     // inside untouched
}

TEST(AtlasPixels, PngKeepsStraightAlphaAndHiddenColoursExactly) {
    Image img = MakeImage(37, 23);
    uint32_t s = 7;
    for (auto& b : img.rgba)
        b = static_cast<uint8_t>((s = s * 1103515245u + 12345u) >> 16);
    for (int x = 0; x < 37; ++x)
        PixelAt(img, x, 5)[3] = 0; // clear pixels that keep a colour
    for (int x = 0; x < 37; ++x)
        std::memset(PixelAt(img, x, 9), 77, 4); // a flat row
    Image back;
    ASSERT_TRUE(DecodePng(EncodePng(img), back));
    EXPECT_EQ(back.width, 37);
    EXPECT_EQ(back.height, 23);
    EXPECT_EQ(back.rgba, img.rgba);
    EXPECT_EQ(EncodePng(img), EncodePng(img));
    std::vector<uint8_t> junk = {1, 2, 3};
    EXPECT_FALSE(DecodePng(junk, back));
}
