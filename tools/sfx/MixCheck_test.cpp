/*
 * Tests the peak reading on a sine whose crests fall between samples, then the mix check on a
 * made-up session. That session must first pass with no failures; after that each case spoils one
 * thing in a fresh copy and expects a failure that names it. The good run matters, because it
 * shows that the faults come from the change and not from the session itself.
 */
#include "tools/sfx/Loudness.h"
#include "tools/sfx/MixCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace sfx;

TEST(SfxLoudness, TruePeakFindsThePeakBetweenTheSamples) {
    // A quarter-rate sine read 45 degrees off its crests: every sample at 0.707, the wave at 1.
    std::vector<float> x(4000);
    for (size_t i = 0; i < x.size(); ++i)
        x[i] = float(std::sin(M_PI / 2 * double(i) + M_PI / 4));
    // Every sample is sin 45 degrees = 0.707 in size, which is -3.01 dB.
    EXPECT_NEAR(PeakDb(x), -3.01, 0.01);
    // The crests lie halfway between samples, a point that reading at four times the rate hits
    // exactly.
    EXPECT_NEAR(TruePeakDb(x), 0.0, 0.1);
    EXPECT_EQ(TruePeakDb(std::vector<float>(100, 0.0f)), -120.0);
}

TEST(SfxMixCheck, EachFaultOfAMixIsNamed) {
    const int rate = 8000;
    // Eight seconds of quiet music, a bite every second that stands well over it.
    auto session = [&](std::vector<float>& mix, std::vector<float>& music,
                       std::vector<float>& effects) {
        music.assign(size_t(8 * rate), 0.0f);
        effects.assign(music.size(), 0.0f);
        for (size_t i = 0; i < music.size(); ++i)
            music[i] = 0.02f * float(std::sin(2 * M_PI * 300 * double(i) / rate));
        // Each sound lasts 0.3 s, inside the 0.35 s window, and all eight seconds have one, so
        // reactions stand over the music as bites do. The amplitude ratio 0.4 / 0.02 is already 26
        // dB.
        for (int b = 0; b < 8; ++b)
            for (size_t i = 0; i < size_t(0.3 * rate); ++i)
                effects[size_t(b * rate) + i] = 0.4f * float(std::sin(0.9 * double(i)));
        mix.resize(music.size());
        for (size_t i = 0; i < mix.size(); ++i)
            mix[i] = music[i] + effects[i];
    };
    // Clip i starts at second i, where session puts its sound.
    auto events = [](std::vector<std::string> clips) {
        std::vector<MixEvent> out;
        for (size_t i = 0; i < clips.size(); ++i)
            out.push_back({double(i), clips[i], "Sound", 1.0f});
        return out;
    };
    // Wide loudness limits keep the session's own level from failing; the other targets keep their
    // defaults.
    MixTargets loose;
    loose.LufsMin = -60;
    loose.LufsMax = 0;
    const std::vector<std::string> bites = {"crunch-1", "crunch-2", "gulp"};
    const std::vector<std::string> good = {"crunch-1", "voice-happy", "crunch-2", "voice-happy-v2",
                                           "gulp",     "crunch-1",    "crunch-2", "gulp"};
    std::vector<float> mix, music, effects;
    session(mix, music, effects);
    auto f = CheckMix(mix, music, effects, rate, events(good), bites, loose);
    // front() is evaluated only if the check fails, and then the list has an entry.
    EXPECT_TRUE(f.Failures.empty()) << f.Failures.front();
    // Eight clips less the two reactions.
    EXPECT_EQ(f.Bites, 6);
    EXPECT_EQ(f.BiteTakes, 3);
    EXPECT_EQ(f.Voices, 2);
    EXPECT_EQ(f.VoiceTakes, 2);
    EXPECT_GT(f.WorstBiteGapDb, 20);

    // fault is a piece of text that one of the failures must contain.
    struct Case {
        const char* fault;
        std::function<void(std::vector<std::string>&, std::vector<float>&, MixTargets&)> make;
    };
    // The first two cases repeat a clip across one of the other kind, so they also prove that
    // bites and reactions are tracked apart. In the "true peak" case two neighbours at 0.99 stay
    // below full scale, yet by themselves they interpolate to about 1.26 halfway between.
    const Case cases[] = {
        {"twice in a row", [](auto& clips, auto&, auto&) { clips[2] = "crunch-1"; }},
        {"reaction voice-happy twice", [](auto& clips, auto&, auto&) { clips[3] = "voice-happy"; }},
        {"at full scale", [](auto&, auto& m, auto&) { m[100] = 1.0f; }},
        {"true peak", [](auto&, auto& m, auto&) { m[200] = 0.99f, m[201] = 0.99f; }},
        {"outside", [](auto&, auto&, auto& t) { t.LufsMin = -10; }},
        {"over the music", [](auto&, auto&, auto& t) { t.EffectsOverMusicDb = 60; }},
        {"reaction voice-happy at", [](auto&, auto&, auto& t) { t.EffectsOverMusicDb = 60; }},
    };
    for (const Case& c : cases) {
        std::vector<std::string> clips = good;
        // Rebuilt each time because a case may have written into mix.
        session(mix, music, effects);
        MixTargets t = loose;
        c.make(clips, mix, t);
        auto bad = CheckMix(mix, music, effects, rate, events(clips), bites, t);
        bool named = false;
        // Other failures may turn up as well; only the named one is required.
        for (const auto& why : bad.Failures)
            named |= why.find(c.fault) != std::string::npos;
        EXPECT_TRUE(named) << c.fault;
    }
}
