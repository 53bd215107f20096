/*
 * Checks how a curve turns the fraction between two keys into progress, and how bone and
 * attachment timelines choose a key by time. Curve results are compared with plain values or with
 * a cubic computed apart from the solver, and a symmetric ease is then sampled across its whole
 * range. The timeline tests fill Keys by hand and call Evaluate directly, so no skeleton or
 * animation state is involved.
 */
#include "engine/skeleton/Animation.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// y of a bezier whose x control points are 1/3 and 2/3: then x(t) = t, so the expected progress
// is the cubic in y alone.
float CubicY(float t, float y1, float y2) {
    float u = 1 - t;
    return 3 * u * u * t * y1 + 3 * u * t * t * y2 + t * t * t;
}

struct CurveCase {
    const char* label;
    Curve curve;
    float x;
    float expected;
};

} // namespace

TEST(Curve, EvaluatesAtKeyPoints) {
    const float third = 1.0f / 3, twoThirds = 2.0f / 3;
    // The overshoot case expects 3 * 0.25 * 0.5625 * 2 + 0.421875 = 1.265625: progress may pass 1
    // between two keys.
    const CurveCase cases[] = {
        {"linear start", Curve::Linear(), 0, 0},
        {"linear quarter", Curve::Linear(), 0.25f, 0.25f},
        {"linear end", Curve::Linear(), 1, 1},
        {"linear clamps above", Curve::Linear(), 1.5f, 1},
        {"stepped start", Curve::Stepped(), 0, 0},
        {"stepped middle holds", Curve::Stepped(), 0.5f, 0},
        {"stepped just before the next key", Curve::Stepped(), 0.999f, 0},
        {"stepped at the next key", Curve::Stepped(), 1, 1},
        {"bezier as a line", Curve::Bezier(third, third, twoThirds, twoThirds), 0.3f, 0.3f},
        {"bezier ease-in quarter", Curve::Bezier(third, 0, twoThirds, 1), 0.25f,
         CubicY(0.25f, 0, 1)},
        {"bezier ease-in middle", Curve::Bezier(third, 0, twoThirds, 1), 0.5f, 0.5f},
        {"bezier overshoot", Curve::Bezier(third, 0, twoThirds, 2), 0.75f, CubicY(0.75f, 0, 2)},
        {"bezier start", Curve::Bezier(0.42f, 0, 0.58f, 1), 0, 0},
        {"bezier end", Curve::Bezier(0.42f, 0, 0.58f, 1), 1, 1},
        {"bezier symmetric middle", Curve::Bezier(0.42f, 0, 0.58f, 1), 0.5f, 0.5f},
        // x control points at 0 make x(t) = t^3: the solver must cope with the flat start.
        {"bezier flat x handles", Curve::Bezier(0, 0, 0, 1), 0.5f, CubicY(std::cbrt(0.5f), 0, 1)},
    };
    for (auto& c : cases) {
        EXPECT_NEAR(c.curve.Evaluate(c.x), c.expected, 1e-4f) << c.label;
    }
}

TEST(Curve, SymmetricEaseMirrorsAndNeverGoesBack) {
    Curve ease = Curve::Bezier(0.42f, 0, 0.58f, 1);
    float last = 0;
    for (int i = 0; i <= 100; ++i) {
        float x = i / 100.0f;
        float y = ease.Evaluate(x);
        // Turning the curve half a turn about (0.5, 0.5) swaps its control points (0.42, 0) and
        // (0.58, 1), so y(x) must equal 1 - y(1 - x).
        EXPECT_NEAR(y, 1 - ease.Evaluate(1 - x), 1e-4f) << x;
        // The small slack allows for rounding between neighbouring samples.
        EXPECT_GE(y, last - 1e-6f) << x;
        last = y;
    }
}

TEST(BoneTimeline, KeysAndCurvesBetweenThem) {
    BoneTimeline tl;
    tl.Keys = {{0, {0, 0}, Curve::Linear()},
               {1, {10, 0}, Curve::Stepped()},
               {2, {20, 0}, Curve::Bezier(1.0f / 3, 0, 2.0f / 3, 1)},
               {3, {30, 0}, Curve::Linear()}};
    // Times -1 and 4 lie outside the keys and hold the first and last value. At 2.25 the ease-in
    // gives 3 * 0.75 * 0.0625 + 0.015625 = 0.15625 of the 10 units to the next key.
    struct {
        float time, expected;
    } cases[] = {{-1, 0},    {0, 0},       {0.5f, 5}, {1, 10},
                 {1.5f, 10}, {1.999f, 10}, {2, 20},   {2.25f, 20 + 10 * 0.15625f},
                 {3, 30},    {4, 30}};
    for (auto& c : cases)
        EXPECT_NEAR(tl.Evaluate(c.time).x, c.expected, 1e-3f) << c.time;
}

TEST(AttachmentTimeline, KeyInForceAndNoneBeforeTheFirst) {
    AttachmentTimeline tl;
    tl.Keys = {{0.5f, "open"}, {1.0f, std::nullopt}};
    EXPECT_EQ(tl.Evaluate(0.2f), nullptr);
    ASSERT_NE(tl.Evaluate(0.5f), nullptr);
    EXPECT_EQ(tl.Evaluate(0.7f)->Name, "open");
    // A key without a name is still a key: the result is non-null with an empty Name, unlike the
    // null returned before the first key.
    EXPECT_FALSE(tl.Evaluate(2.0f)->Name.has_value());
}
