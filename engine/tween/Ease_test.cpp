/*
 * Checks the ease functions through their public interface: end points and clamping, hand-computed
 * values, the symmetry between family members, overshoot, and name lookup. Several tests walk the
 * enum by index, so a new curve is picked up once kEaseCount covers it. The symmetry test also
 * depends on the declaration order of the families.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

Ease At(int i) {
    return static_cast<Ease>(i);
}

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i < kEaseCount; ++i) {
        SCOPED_TRACE(std::string(EaseName(At(i))));
        EXPECT_FLOAT_EQ(EvaluateEase(At(i), 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(EvaluateEase(At(i), 1.0f), 1.0f);
        // Out of range time is clamped rather than extrapolated.
        EXPECT_FLOAT_EQ(EvaluateEase(At(i), -0.5f), 0.0f);
        EXPECT_FLOAT_EQ(EvaluateEase(At(i), 1.5f), 1.0f);
    }
}

// Uses times whose results can be worked out by hand, such as OutQuart at 0.5: 1 - 0.5^4 = 0.9375.
// OutBounce at 1/2.75 sits on the joint of the first two arcs, where both give 1.
TEST(Ease, KnownValues) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
        {Ease::InBounce, 0.5f, 0.234375f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f);
    }
}

// The families are built so that Out is In mirrored and InOut passes the middle at one half.
TEST(Ease, OutMirrorsInAndInOutCrossesTheMiddle) {
    // Steps from one family to the next, so it needs the enumerators in groups of In, Out, InOut
    // starting at InSine.
    for (int i = static_cast<int>(Ease::InSine); i < kEaseCount; i += 3) {
        Ease in = At(i), out = At(i + 1), inOut = At(i + 2);
        SCOPED_TRACE(std::string(EaseName(in)));
        EXPECT_NEAR(EvaluateEase(inOut, 0.5f), 0.5f, 1e-5f);
        for (float t : {0.1f, 0.3f, 0.45f, 0.7f, 0.95f}) {
            EXPECT_NEAR(EvaluateEase(out, t), 1.0f - EvaluateEase(in, 1.0f - t), 1e-5f) << t;
            // InOut is symmetric about the middle.
            EXPECT_NEAR(EvaluateEase(inOut, t), 1.0f - EvaluateEase(inOut, 1.0f - t), 1e-5f) << t;
        }
    }
}

TEST(Ease, BackOvershootsByItsAmountAndElasticRings) {
    float peak = 0;
    // Scans in steps of 0.001 because the peak lies inside the range, near t = 0.58. The 0.6 used
    // below is close to it, so a larger overshoot shows clearly there.
    for (int k = 0; k <= 1000; ++k)
        peak = std::max(peak, EvaluateEase(Ease::OutBack, k / 1000.0f));
    EXPECT_NEAR(peak, 1.1f, 0.002f); // the classic overshoot goes about 10% past the end
    float bigger = EvaluateEase(Ease::OutBack, 0.6f, 3.0f);
    EXPECT_GT(bigger, EvaluateEase(Ease::OutBack, 0.6f));
    // Here the value is -(2^-1 * 0.5) = -0.25, a swing below the start.
    EXPECT_LT(EvaluateEase(Ease::InElastic, 0.9f), 0.0f);
}

TEST(Ease, NamesRoundTrip) {
    for (int i = 0; i < kEaseCount; ++i) {
        auto parsed = EaseFromName(EaseName(At(i)));
        ASSERT_TRUE(parsed.has_value()) << i;
        EXPECT_EQ(*parsed, At(i));
    }
    EXPECT_EQ(EaseName(Ease::OutBack), "OutBack");
    // An unknown name must be reported as missing, not mapped to Linear.
    EXPECT_FALSE(EaseFromName("Wobbly").has_value());
}

} // namespace
} // namespace engine
