/*
 * Checks the four pictures by reading single alpha bytes and comparing them with what the shape
 * formulas give at those pixels. Each test draws its own pictures, so the tests share no state and
 * can run in any order. Exact values are used for pixels that are fully opaque or fully clear,
 * ranges for blended ones.
 */
#include "tools/benchtex/BenchTextures.h"

#include <gtest/gtest.h>

namespace {

int Alpha(const engine::Image& img, int x, int y) {
    return img.rgba[(size_t(y) * img.width + x) * 4 + 3];
}

bool HasPartialAlpha(const engine::Image& img) {
    for (size_t i = 3; i < img.rgba.size(); i += 4)
        if (img.rgba[i] > 0 && img.rgba[i] < 255) return true;
    return false;
}

TEST(BenchTextures, AllAreSixtyFourSquareWithPartialAlphaInSceneOrder) {
    auto all = benchtex::AllTextures();
    // The loop indexes names with i, so it must not start with any count but four.
    ASSERT_EQ(all.size(), 4u);
    const char* names[] = {"red_circle.png", "green_box.png", "blue_star.png", "yellow_ring.png"};
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(all[i].file);
        EXPECT_EQ(all[i].file, names[i]);
        EXPECT_EQ(all[i].image.width, 64);
        EXPECT_EQ(all[i].image.height, 64);
        ASSERT_EQ(all[i].image.rgba.size(), 64u * 64u * 4u);
        EXPECT_TRUE(HasPartialAlpha(all[i].image));
    }
}

TEST(BenchTextures, CircleFadesFromItsCentre) {
    auto img = benchtex::RedCircle();
    EXPECT_GE(Alpha(img, 32, 32), 250);
    // One above the largest byte, so the first pixel passes.
    int last = 256;
    for (int x = 32; x < 64; ++x) { // never rises on the way out
        EXPECT_LE(Alpha(img, x, 32), last) << x;
        last = Alpha(img, x, 32);
    }
    EXPECT_EQ(Alpha(img, 0, 0), 0);
    EXPECT_EQ(Alpha(img, 63, 32), 0);
    // Colour stays red under transparent pixels, so filtering brings in no black.
    EXPECT_GT(img.rgba[0], 200);
}

TEST(BenchTextures, BoxHasOpaqueBorderSeeThroughFillAndRoundCorners) {
    auto img = benchtex::GreenBox();
    EXPECT_EQ(Alpha(img, 32, 3), 255);  // top border
    EXPECT_EQ(Alpha(img, 60, 32), 255); // right border
    // The fill's alpha 0.45 is stored as 115 (0.45 * 255 = 114.75).
    int fill = Alpha(img, 32, 32);
    EXPECT_GT(fill, 80);
    EXPECT_LT(fill, 160);
    EXPECT_EQ(Alpha(img, 3, 3), 0); // cut off by the radius-12 corner
    EXPECT_EQ(Alpha(img, 0, 32), 0);
    int edge = Alpha(img, 7, 7); // on the rounded corner's edge
    EXPECT_GT(edge, 0);
}

TEST(BenchTextures, StarIsSymmetricWithSoftEdges) {
    auto img = benchtex::BlueStar();
    EXPECT_EQ(Alpha(img, 32, 32), 255);
    EXPECT_EQ(Alpha(img, 32, 56), 0);                    // between the two lower points
    EXPECT_GT(Alpha(img, 31, 4) + Alpha(img, 32, 4), 0); // the top point
    // The centre x = 32 lies between columns 31 and 32, so column x mirrors 63 - x; the 1 allows
    // for rounding.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 32; ++x)
            EXPECT_NEAR(Alpha(img, x, y), Alpha(img, 63 - x, y), 1) << x << "," << y;
}

TEST(BenchTextures, RingIsHollowAndGrowsOpaqueToTheRight) {
    auto img = benchtex::YellowRing();
    EXPECT_EQ(Alpha(img, 32, 32), 0); // the hole
    EXPECT_EQ(Alpha(img, 1, 32), 0);  // outside
    // Both pixels lie about 21.5 from the centre, inside the band from 16 to 28, and alpha is x /
    // 64: about 42 against 213.
    int left = Alpha(img, 10, 32), right = Alpha(img, 53, 32);
    EXPECT_GT(left, 0);
    EXPECT_GT(right, left * 3);
    for (int x = 24; x < 40; ++x) // along the ring's top band
        EXPECT_LE(Alpha(img, x, 10), Alpha(img, x + 1, 10)) << x;
}

} // namespace
