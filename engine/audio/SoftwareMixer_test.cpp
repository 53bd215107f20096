/*
 * Checks the mixer by rendering short synthetic clips and comparing the stems with values worked
 * out by hand. Mixers here run at 8000 Hz, which keeps the buffers small and the frame counts
 * round. Most tests pass a null mix and read the effects stem, where no limiter delay shifts the
 * samples; the ducking test also compares the limited mix with the stems. Render continues where
 * the last call stopped, so consecutive calls write to consecutive parts of one buffer.
 */
#include "engine/audio/SoftwareMixer.h"

#include "engine/audio/WavFile.h"
#include "engine/core/FileSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

using namespace engine;

namespace {

// Root mean square between two times in seconds; 0.5 to 1.0 at 8000 Hz covers samples 4000 to
// 7999. `to` has to lie far enough after `from` to span at least one sample, or the division is by
// zero.
double RmsOf(const std::vector<float>& x, double from, double to, int rate) {
    double s = 0;
    const size_t a = size_t(from * rate), b = size_t(to * rate);
    for (size_t i = a; i < b; ++i)
        s += double(x[i]) * x[i];
    return std::sqrt(s / double(b - a));
}

} // namespace

// Plays three seconds of music with a voice from 1.0 to 1.5 s and measures the music before,
// during and after it.
TEST(SoftwareMixer, AVoiceDucksTheMusicUnderItAndLetsItBack) {
    struct Case {
        bool ducks;
        double duringDb; // music level while the effect sounds, relative to before
    };
    // The second case is the control: the same effect without ducking must leave the music level
    // alone.
    for (const Case& c : {Case{true, SoftwareMixer::DuckDb}, Case{false, 0.0}}) {
        SoftwareMixer m(4, 8000);
        const int rate = m.Rate();
        // A tenth of a second of 200 Hz is 800 samples and 20 whole cycles, so the loop joins
        // without a jump.
        std::vector<float> tone(size_t(rate / 10));
        for (size_t i = 0; i < tone.size(); ++i)
            tone[i] = 0.5f * std::sin(2 * float(M_PI) * 200 * float(i) / float(rate));
        const ClipHandle music = m.AddClip("music", tone);
        // Half a second of a constant, faint level: easy to measure, and too small to bring the
        // sum near full scale.
        const ClipHandle voice = m.AddClip("voice", std::vector<float>(size_t(rate / 2), 0.01f));
        m.SetChannelGroup(0, "Music");
        ASSERT_TRUE(m.Play(0, music, 1.0f, true));
        std::vector<float> mix(size_t(3 * rate)), musicStem(mix.size()), fx(mix.size());
        m.Render(mix.data(), musicStem.data(), fx.data(), size_t(rate)); // one second of music
        m.SetChannelGroup(1, "Sound");
        m.SetChannelDucks(1, c.ducks);
        ASSERT_TRUE(m.Play(1, voice, 1.0f, false));
        // The other 16000 frames come as 100 blocks of 160, so the duck level has to carry over
        // between calls.
        for (size_t at = size_t(rate); at < mix.size(); at += 160) // the device's small buffers
            m.Render(mix.data() + at, musicStem.data() + at, fx.data() + at, 160);

        const double before = RmsOf(musicStem, 0.5, 1.0, rate);
        // A sine of amplitude 0.5 has an RMS of 0.5 / sqrt(2), about 0.354.
        EXPECT_NEAR(before, 0.5 / std::sqrt(2.0), 0.01);
        // The window opens 0.2 s into the voice, more than six attack times, so the level has
        // settled near its floor.
        const double during = 20 * std::log10(RmsOf(musicStem, 1.2, 1.5, rate) / before);
        EXPECT_NEAR(during, c.duringDb, 0.3) << (c.ducks ? "ducking" : "plain") << " effect";
        // By 2.7 s the release has had 1.2 s, over three of its 0.35 s times, which leaves the
        // music about 0.14 dB low at most.
        const double after = 20 * std::log10(RmsOf(musicStem, 2.7, 3.0, rate) / before);
        EXPECT_NEAR(after, 0.0, 0.3) << "the music comes back once the voice ended";
        // 0.01 is stored as 328 / 32768, about 0.01001, hence the tolerance.
        EXPECT_NEAR(RmsOf(fx, 1.0, 1.5, rate), 0.01, 1e-4);   // the voice itself untouched
        for (size_t i = 0; i + m.Latency() < mix.size(); ++i) // quiet: the limiter only delays
            ASSERT_NEAR(mix[i + m.Latency()], musicStem[i] + fx[i], 1e-6) << i;
    }
}

TEST(SoftwareMixer, ChannelsLoopEndAndRefuseWhatTheyCannotPlay) {
    SoftwareMixer m(2, 8000);
    // Both values are exact in 16 bits (8192 and 16384), which allows the exact comparison below.
    const ClipHandle one = m.AddClip("one", {0.25f, 0.5f});
    const ClipHandle empty = m.AddClip("empty", {});
    EXPECT_EQ(m.ClipName(one), "one");
    EXPECT_EQ(m.ClipName(99), "");
    ASSERT_TRUE(m.Play(0, one, 1.0f, true));
    ASSERT_TRUE(m.Play(1, one, std::nanf(""), false)); // NaN plays silent, never poisons the mix
    // Five frames of a two-sample loop wrap twice and end in mid-loop, while the one-shot runs out
    // after two.
    std::vector<float> music(5), fx(5);
    m.Render(nullptr, music.data(), fx.data(), fx.size());
    EXPECT_EQ(fx, (std::vector<float>{0.25f, 0.5f, 0.25f, 0.5f, 0.25f}));
    EXPECT_EQ(music, std::vector<float>(5, 0.0f)); // no group: an effect
    EXPECT_TRUE(m.IsPlaying(0));
    EXPECT_FALSE(m.IsPlaying(1)); // the one-shot ran out
    // An empty clip is a valid handle, so Play accepts it; only IsPlaying tells that nothing
    // sounds.
    EXPECT_TRUE(m.Play(1, empty, 1.0f, false));
    EXPECT_FALSE(m.IsPlaying(1)); // nothing to play ends at once
    // Channel 2 is past the end of a two-channel mixer, and 0 is no clip's handle.
    EXPECT_FALSE(m.Play(2, one, 1.0f, false));
    EXPECT_FALSE(m.Play(0, 0, 1.0f, false));
    m.Clear();
    EXPECT_FALSE(m.IsPlaying(0));
    EXPECT_FALSE(m.Play(0, one, 1.0f, false)); // the clips went with it
}

// Checks that a stop and a volume change both reach their level in small even steps and then hold
// it.
TEST(SoftwareMixer, StoppingOrTurningDownGlidesInsteadOfClicking) {
    struct Case {
        const char* what;
        bool stop;
        float after;   // the level the channel settles at
        float seconds; // how long it takes
    };
    // At 8000 Hz the stop takes 40 frames and the volume change 80.
    for (const Case& c : {Case{"stop", true, 0.0f, SoftwareMixer::StopFadeSeconds},
                          Case{"turn down", false, 0.125f, SoftwareMixer::VolumeGlideSeconds}}) {
        SoftwareMixer m(1, 8000);
        // With a constant sample, a difference between two frames can come only from the channel's
        // gain.
        const ClipHandle hum = m.AddClip("hum", std::vector<float>(8000, 0.5f));
        ASSERT_TRUE(m.Play(0, hum, 1.0f, true));
        std::vector<float> music(400), fx(400);
        m.Render(nullptr, music.data(), fx.data(), 100);
        EXPECT_EQ(fx[99], 0.5f) << c.what << ": starts at its level at once";
        if (c.stop)
            m.Stop(0);
        else
            m.SetChannelVolume(0, 0.25f);
        EXPECT_EQ(m.IsPlaying(0), !c.stop) << c.what;
        // Written right behind the first 100 frames, so fx[99] to fx[100] shows the first step of
        // the change.
        m.Render(nullptr, music.data() + 100, fx.data() + 100, 300);
        const size_t frames = size_t(c.seconds * float(m.Rate()));
        for (size_t i = 100; i < 100 + frames; ++i) {
            EXPECT_LT(fx[i], fx[i - 1]) << c.what << " at " << i;
            // No step may exceed an even slide from 0.5 to silence, plus 1% for rounding: 0.0125
            // for the stop. Turning down covers only 0.375 in 80 frames, well under its limit of
            // 0.00625.
            EXPECT_LE(fx[i - 1] - fx[i], 0.5f / float(frames) * 1.01f) << c.what << " at " << i;
        }
        // The first frame after the change: silence, or 0.5 * 0.25 = 0.125.
        EXPECT_FLOAT_EQ(fx[100 + frames], c.after) << c.what;
        EXPECT_FLOAT_EQ(fx.back(), c.after) << c.what;
    }
}

// Sends each case through an encoded file, LoadWav and Render, so header, folding, resampling and
// scaling are checked together.
TEST(SoftwareMixer, FilesPlayBackTheirSamplesFoldedToMonoAtTheMixerRate) {
    struct Case {
        const char* what;
        int rate, channels;
        std::vector<int16_t> pcm; // interleaved, as in the file
        std::vector<float> heard; // what the effects stem carries, full scale 1
    };
    const float q = 1.0f / 32768.0f;
    // The first case includes both 16-bit extremes. In the stereo case -200 and 200 cancel to 0.
    // In the last, 3 frames at 4000 Hz become 5 at 8000 Hz, with 500 halfway between 0 and 1000.
    const std::vector<Case> cases = {
        {"mono at the mixer rate, sample for sample",
         8000,
         1,
         {-32768, -1, 0, 1, 12345, 32767},
         {-1.0f, -q, 0.0f, q, 12345 * q, 32767 * q}},
        {"stereo, both sides averaged",
         8000,
         2,
         {1000, 3000, -200, 200, 32767, 32767},
         {2000 * q, 0.0f, 32767 * q}},
        {"half the rate, the gaps interpolated",
         4000,
         1,
         {0, 1000, -1000},
         {0.0f, 500 * q, 1000 * q, 0.0f, -1000 * q}},
    };
    const auto dir =
        std::filesystem::temp_directory_path() /
        ("nomcast-mixer-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir);
    for (const Case& c : cases) {
        const std::string path = (dir / "clip.wav").string();
        ASSERT_TRUE(FileSystem::WriteFileAtomic(path, WavFile::Encode(c.pcm, c.rate, c.channels)));
        SoftwareMixer m(1, 8000);
        double seconds = 0;
        const ClipHandle clip = m.LoadWav(path, seconds);
        ASSERT_NE(clip, 0) << c.what;
        // Length counts resampled frames, so the last case gives 5 / 8000 s, not 3 / 4000 s.
        EXPECT_DOUBLE_EQ(seconds, double(c.heard.size()) / 8000) << c.what;
        ASSERT_TRUE(m.Play(0, clip, 1.0f, false));
        // The two extra frames make Render ask past the end, which is what turns IsPlaying false.
        std::vector<float> music(c.heard.size() + 2), fx(music.size());
        m.Render(nullptr, music.data(), fx.data(), fx.size());
        for (size_t i = 0; i < c.heard.size(); ++i)
            EXPECT_FLOAT_EQ(fx[i], c.heard[i]) << c.what << " at " << i;
        EXPECT_EQ(fx[c.heard.size()], 0.0f) << c.what << ": ends with the file";
        EXPECT_FALSE(m.IsPlaying(0)) << c.what;
    }
    std::filesystem::remove_all(dir);
}

TEST(SoftwareMixer, AFreedClipGoesQuietAtOnceAndItsHandleServesTheNextClip) {
    SoftwareMixer m(2, 8000);
    const ClipHandle hum = m.AddClip("hum", std::vector<float>(100, 0.5f));
    const ClipHandle tick = m.AddClip("tick", std::vector<float>(100, 0.25f));
    EXPECT_EQ(m.ClipBytes(hum), 200u); // 16-bit samples
    ASSERT_TRUE(m.Play(0, hum, 1.0f, true));
    ASSERT_TRUE(m.Play(1, tick, 1.0f, true));
    // Five frames before the free and five after it, side by side in one buffer.
    std::vector<float> music(10), fx(10);
    m.Render(nullptr, music.data(), fx.data(), 5);
    m.FreeClip(hum);
    m.FreeClip(hum); // twice is once
    EXPECT_FALSE(m.IsPlaying(0));
    EXPECT_EQ(m.ClipBytes(hum), 0u);
    m.Render(nullptr, music.data() + 5, fx.data() + 5, 5);
    // Both clips sound here, 0.5 + 0.25; from the next frame only the tick is left.
    EXPECT_FLOAT_EQ(fx[4], 0.75f);
    EXPECT_FLOAT_EQ(fx[5], 0.25f); // no fade: its samples are gone
    // Play may accept the freed handle, since its slot still exists, but without samples nothing
    // plays.
    EXPECT_FALSE(m.Play(0, hum, 1.0f, false) && m.IsPlaying(0));
    const ClipHandle next = m.AddClip("next", std::vector<float>(4, 0.125f));
    EXPECT_EQ(next, hum);
    EXPECT_EQ(m.ClipName(next), "next");
    // Freeing twice gave the handle back once, so this clip needs a slot of its own.
    EXPECT_NE(m.AddClip("another", std::vector<float>(4, 0.125f)), hum);
    EXPECT_EQ(m.ClipBytes(), 200u + 8u + 8u);
}
