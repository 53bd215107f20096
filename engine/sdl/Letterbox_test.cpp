#include "engine/sdl/Letterbox.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct FitCase {
    int outputW, outputH;
    RectI expected;
};

TEST(Letterbox, FitsTheCanvasAspectCentred) {
    const FitCase cases[] = {
        {1080, 1920, {0, 0, 1080, 1920}},   // exact
        {720, 1280, {0, 0, 720, 1280}},     // exact, smaller
        {1080, 960, {270, 0, 540, 960}},    // the default window at high DPI is 1080x1920
        {1920, 1080, {656, 0, 608, 1080}},  // landscape: 607.5 rounds to 608
        {1000, 1000, {218, 0, 563, 1000}},  // square
        {1000, 1280, {140, 0, 720, 1280}},  // wider than the canvas: bars left and right
        {540, 1920, {0, 480, 540, 960}},    // taller: bars above and below
        {1170, 2532, {0, 226, 1170, 2080}}, // a tall phone
        {1, 1, {0, 0, 1, 1}},               // never collapses to nothing
        {0, 960, {0, 0, 0, 0}},             // a minimised window
        {540, -1, {0, 0, 0, 0}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.outputW << "x" << c.outputH);
        RectI r = Letterbox::Fit(c.outputW, c.outputH);
        EXPECT_EQ(r, c.expected) << r.x << "," << r.y << " " << r.w << "x" << r.h;
        if (c.outputW > 0 && c.outputH > 0) {
            EXPECT_LE(r.x + r.w, c.outputW);
            EXPECT_LE(r.y + r.h, c.outputH);
        }
    }
}

TEST(Letterbox, MapsWindowPointsToViewportPixels) {
    const RectI viewport{270, 0, 540, 960};
    EXPECT_EQ(Letterbox::ToViewport({300, 40}, {1, 1}, viewport), Vec2(30, 40));
    // High DPI: the window reports points, the viewport is in pixels.
    EXPECT_EQ(Letterbox::ToViewport({300, 40}, {2, 2}, {540, 0, 1080, 1920}), Vec2(60, 80));
    // A point on the left bar lies left of the viewport.
    EXPECT_LT(Letterbox::ToViewport({10, 40}, {1, 1}, viewport).x, 0.0f);
}

} // namespace
} // namespace engine
