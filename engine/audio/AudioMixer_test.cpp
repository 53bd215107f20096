/*
 * Checks the decibel conversions, the clamping of levels and trims, and how often the change
 * callback runs. The tests that store levels each build their own AudioMixer, so nothing carries
 * over from one to the next. The conversion tests walk tables of edge values, and the others read
 * results back through GetDecibels and Linear.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

TEST(AudioMixer, DecibelsToLinearTable) {
    struct Case {
        float db, linear, tolerance;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // -79.9 lies just above the silence limit and still gives 10^(-79.9/20), about 1.0116e-4,
    // while -80 gives exactly 0. The +6 is capped at 0 dB first, so it gives 1.
    for (const Case& c : {Case{0, 1.0f, 1e-6f}, Case{-6, 0.501f, 0.001f}, Case{-20, 0.1f, 1e-5f},
                          Case{-40, 0.01f, 1e-6f}, Case{-79.9f, 1.0116e-4f, 1e-6f}, Case{-80, 0, 0},
                          Case{-200, 0, 0}, Case{nan, 0, 0}, Case{6, 1.0f, 0}}) {
        EXPECT_NEAR(AudioMixer::DecibelsToLinear(c.db), c.linear, c.tolerance) << c.db;
    }
}

TEST(AudioMixer, LinearToDecibelsTable) {
    struct Case {
        float linear, db;
    };
    // Gains at or below 0.0001, negatives included, end at -80 dB, and 2 is capped to 1 before the
    // logarithm.
    for (const Case& c : {Case{1, 0}, Case{0.5f, -6.0206f}, Case{0.1f, -20}, Case{0.0001f, -80},
                          Case{0, -80}, Case{-1, -80}, Case{2, 0}}) {
        EXPECT_NEAR(AudioMixer::LinearToDecibels(c.linear), c.db, 1e-3f) << c.linear;
    }
}

TEST(AudioMixer, ParametersClampAndNotify) {
    AudioMixer mixer;
    int changes = 0;
    mixer.SetOnChanged([&] { ++changes; });
    mixer.AddParameter("Music");
    // Starts off the expected 0 so that the check proves GetDecibels wrote it.
    float db = 1;
    ASSERT_TRUE(mixer.GetDecibels("Music", db));
    EXPECT_EQ(db, 0.0f);

    struct Case {
        float set, stored;
    };
    for (const Case& c : {Case{-6, -6}, Case{12, 0}, Case{-300, -80},
                          Case{std::numeric_limits<float>::quiet_NaN(), -80}}) {
        ASSERT_TRUE(mixer.SetDecibels("Music", c.set));
        ASSERT_TRUE(mixer.GetDecibels("Music", db));
        EXPECT_EQ(db, c.stored) << c.set;
    }
    EXPECT_EQ(mixer.Linear("Music"), 0.0f);
    EXPECT_EQ(changes, 5); // AddParameter and four sets
}

TEST(AudioMixer, UndeclaredParameterIsRefusedButPlaysAtFullGain) {
    LogCapture cap;
    AudioMixer mixer;
    float db = 7;
    EXPECT_FALSE(mixer.SetDecibels("Musc", -10));
    EXPECT_FALSE(mixer.GetDecibels("Musc", db));
    EXPECT_EQ(db, 7.0f);
    EXPECT_FALSE(mixer.HasParameter("Musc"));
    EXPECT_TRUE(cap.Contains("Musc", LogLevel::Warning));
    EXPECT_EQ(mixer.Linear("Musc"), 1.0f);
    EXPECT_EQ(mixer.Linear(""), 1.0f);
}

TEST(AudioMixer, TrimSitsUnderThePlayersLevel) {
    AudioMixer mixer;
    int changes = 0;
    mixer.SetOnChanged([&] { ++changes; });
    mixer.AddParameter("Music", -6.0206f);
    mixer.SetTrim("Music", -11);
    // -11 dB is a gain of 10^(-11/20), about 0.2818, on top of the level's 0.5.
    EXPECT_NEAR(mixer.Linear("Music"), 0.5f * 0.2818f, 1e-4f);
    float db = 0;
    ASSERT_TRUE(mixer.GetDecibels("Music", db));
    EXPECT_NEAR(db, -6.0206f, 1e-4f); // the player's level is untouched
    mixer.SetTrim("Music", 4);        // a trim never raises a group
    EXPECT_NEAR(mixer.Linear("Music"), 0.5f, 1e-4f);
    mixer.SetTrim("Sound", -3); // undeclared groups take their trim too
    EXPECT_NEAR(mixer.Linear("Sound"), 0.7079f, 1e-4f);
    // One AddParameter and three SetTrim calls.
    EXPECT_EQ(changes, 4);
}
