/*
 * Checks recorded sound by reading back the files a RecordingAudioBackend writes, both driven
 * directly and through the AudioSystem, and tests the MasterLimiter on sample arrays of its own.
 * The recording tests write constant-level clips into a temporary folder, step the clock with
 * Update and close the backend before reading, since the files appear only then. A constant level
 * makes the expected value at a given time easy to state.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavFile.h"
#include "engine/core/FileSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

using namespace engine;

namespace {

// Gives a test its own folder, named after the test, and removes it with everything in it at the
// end.
class RecordingAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("nomcast-rec-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // A constant-level clip: `seconds` of `level` at `rate`.
    std::string Clip(const std::string& name, double seconds, float level, int rate = 22050) {
        // 0.5 s at 22050 Hz makes 11025 samples, and a level of 0.25 makes each of them 8192.
        std::vector<int16_t> pcm(size_t(seconds * rate), int16_t(std::lround(level * 32767)));
        const std::string path = (dir / (name + ".wav")).string();
        FileSystem::WriteFileAtomic(path, WavFile::Encode(pcm, rate));
        return path;
    }
    // A missing file goes to the decoder as an empty string. A failed decoding marks the test as
    // failed but lets it run on with whatever was decoded.
    std::vector<int16_t> Read(const std::string& path, int* rate = nullptr) {
        std::vector<int16_t> pcm;
        auto info = WavFile::Decode(FileSystem::ReadFile(path).value_or(""), pcm);
        EXPECT_TRUE(info) << path;
        if (info && rate) *rate = info->SampleRate;
        return pcm;
    }

    std::filesystem::path dir;
};

} // namespace

TEST_F(RecordingAudioBackendTest, WritesExactlyTheGameTimeAtTheFixedStep) {
    const std::string out = (dir / "session.wav").string();
    RecordingAudioBackend rec(out);
    std::string error;
    ASSERT_TRUE(rec.Open(error));
    double seconds = 0;
    ClipHandle tone = rec.LoadWav(Clip("tone", 0.5, 0.25), seconds);
    ASSERT_NE(tone, 0);
    EXPECT_NEAR(seconds, 0.5, 1e-3); // resampled from 22 050 Hz, same length
    rec.SetChannelGroup(0, "Music");
    ASSERT_TRUE(rec.Play(0, tone, 1.0f, true));
    // A step of 1/60 s is 735 frames at 44.1 kHz, so 120 steps give exactly 88200.
    for (int frame = 0; frame < 120; ++frame) // two seconds of 60 Hz frames
        rec.Update(1.0 / 60.0);
    rec.Close();

    int rate = 0;
    auto mix = Read(out, &rate);
    EXPECT_EQ(rate, RecordingAudioBackend::Rate);
    EXPECT_EQ(mix.size(), size_t(2 * RecordingAudioBackend::Rate));
    // The loop played on through all of it.
    EXPECT_NEAR(mix[10], 0.25 * 32767, 40);
    EXPECT_NEAR(mix.back(), 0.25 * 32767, 40);
    // The only sound is in the Music group and its 0.25 is well under the limiter's ceiling, so
    // mix and stem must match sample for sample. They would not if the limiter's delay were left
    // in the file.
    EXPECT_EQ(Read(RecordingAudioBackend::StemPath(out, ".music.wav")), mix);
    auto fx = Read(RecordingAudioBackend::StemPath(out, ".effects.wav"));
    ASSERT_EQ(fx.size(), mix.size());
    EXPECT_EQ(fx[1000], 0);
    auto events = FileSystem::ReadFile(RecordingAudioBackend::StemPath(out, ".events.tsv"));
    ASSERT_TRUE(events);
    // Play came before the first Update, hence the time of zero.
    EXPECT_EQ(*events, "0.0000\ttone\tMusic\t1.0000\n");
}

TEST_F(RecordingAudioBackendTest, StackedEffectsStayUnderFullScaleAndOneShotsEnd) {
    const std::string out = (dir / "stack.wav").string();
    RecordingAudioBackend rec(out);
    std::string error;
    ASSERT_TRUE(rec.Open(error));
    double seconds = 0;
    ClipHandle loud = rec.LoadWav(Clip("loud", 0.1, 0.8, 44100), seconds);
    ASSERT_NE(loud, 0);
    // Half a second of silence first, so the effects start at frame 22050.
    rec.Update(0.5);
    for (int ch = 0; ch < 3; ++ch) { // three at once: 2.4 before the limiter
        rec.SetChannelGroup(ch, "Sound");
        ASSERT_TRUE(rec.Play(ch, loud, 1.0f, false));
    }
    // Lowered after its start, so the third clip adds 0.4 instead of 0.8 and the sum is 2.0, still
    // twice full scale. The list of sounds keeps the volume given to Play.
    rec.SetChannelVolume(2, 0.5f);
    EXPECT_TRUE(rec.IsPlaying(0));
    rec.Update(0.5);
    EXPECT_FALSE(rec.IsPlaying(0)); // a one-shot ends with its clip
    rec.Close();

    auto mix = Read(out);
    ASSERT_EQ(mix.size(), size_t(RecordingAudioBackend::Rate));
    int peak = 0;
    for (int16_t v : mix)
        peak = std::max(peak, std::abs(int(v)));
    EXPECT_GT(peak, 0.8 * 32767);
    // The default ceiling of -1 dB is 0.891 of full scale, or 29204 as a 16-bit value; one more is
    // allowed for rounding.
    EXPECT_LE(peak, std::lround(std::pow(10.0, -1.0 / 20.0) * 32767) + 1);
    // The stem keeps the sum as played (for measuring), clamped only by the file format.
    auto fx = Read(RecordingAudioBackend::StemPath(out, ".effects.wav"));
    // 100 frames into the 4410 the clips last, where the unlimited sum is cut to the largest
    // 16-bit value.
    EXPECT_EQ(fx[RecordingAudioBackend::Rate / 2 + 100], 32767);
    EXPECT_EQ(fx.back(), 0);
    auto events = FileSystem::ReadFile(RecordingAudioBackend::StemPath(out, ".events.tsv"));
    // 25 characters are exactly the first of the three rows.
    EXPECT_EQ(events.value_or("").substr(0, 25), "0.5000\tloud\tSound\t1.0000\n");
}

TEST_F(RecordingAudioBackendTest, TheAudioSystemTellsEachChannelItsGroup) {
    const std::string out = (dir / "groups.wav").string();
    const std::string path = Clip("blip", 0.2, 0.5);
    {
        ASSERT_TRUE(AudioSystem::Get().Start(std::make_unique<RecordingAudioBackend>(out)));
        // Both groups at full level, whatever earlier tests left in the shared mixer.
        for (const char* group : {"Music", "Sound"}) {
            AudioSystem::Get().Mixer().AddParameter(group, 0.0f);
            AudioSystem::Get().Mixer().SetTrim(group, 0.0f);
        }
        AudioClip clip;
        clip.Name = "blip";
        clip.Path = path;
        auto shared = std::make_shared<AudioClip>(clip);
        MusicSource music;
        music.SetClip(shared);
        AudioSource fx;
        fx.SetOutputGroup("Sound");
        ASSERT_TRUE(music.Play());
        AudioSystem::Get().Update(0.25);
        // Starts after 0.25 s of game time at a scale of 0.5; both numbers must turn up in the
        // second row below.
        ASSERT_TRUE(fx.PlayOneShot(shared, 0.5f));
        AudioSystem::Get().Update(0.25);
    }
    AudioSystem::Get().Shutdown(); // writes the files
    auto events = FileSystem::ReadFile(RecordingAudioBackend::StemPath(out, ".events.tsv"));
    EXPECT_EQ(events.value_or(""), "0.0000\tblip\tMusic\t1.0000\n0.2500\tblip\tSound\t0.5000\n");
    EXPECT_EQ(Read(out).size(), size_t(RecordingAudioBackend::Rate / 2));
}

TEST(MasterLimiter, HoldsTheCeilingAndRecovers) {
    // At 1000 Hz the default look-ahead rounds to 2 frames, which with 8 interpolation taps makes
    // a latency of 10. The release time of 0.01 s is 10 frames too, short enough to be over by the
    // end of the array.
    MasterLimiter lim(1000, -6.0f, 0.01f);
    std::vector<float> x(200, 0.1f);
    x[50] = 2.0f;
    x[51] = -1.5f;
    lim.Process(x.data(), x.size(), 1);
    const float ceiling = std::pow(10.0f, -6.0f / 20.0f);
    for (float v : x)
        EXPECT_LE(std::abs(v), ceiling + 1e-6f);
    // The output comes Latency() frames late.
    const size_t late = lim.Latency();
    EXPECT_NEAR(x[10 + late], 0.1f, 1e-6f); // untouched before the burst
    // This is input frame 189, some 138 frames after the burst, or nearly fourteen release times.
    EXPECT_NEAR(x[199], 0.1f, 1e-3f);       // back to unity after it
    EXPECT_LT(x[52 + late], 0.1f);          // and recovering smoothly, not at once
}

TEST_F(RecordingAudioBackendTest, InTheBackgroundTheSoundHoldsAndPlaysOnAfter) {
    const std::string out = (dir / "held.wav").string();
    const std::string path = Clip("held", 0.5, 0.5, RecordingAudioBackend::Rate);
    // Paused before the device opens: it starts held.
    AudioSystem::Get().SetPaused(true);
    ASSERT_TRUE(AudioSystem::Get().Start(std::make_unique<RecordingAudioBackend>(out)));
    AudioSystem::Get().Mixer().AddParameter("Sound", 0.0f);
    AudioSystem::Get().Mixer().SetTrim("Sound", 0.0f);
    {
        auto clip = std::make_shared<AudioClip>();
        clip->Name = "held";
        clip->Path = path;
        AudioSource fx;
        fx.SetOutputGroup("Sound");
        ASSERT_TRUE(fx.PlayOneShot(clip));
        struct Step {
            bool paused;
            double seconds;
        };
        // The clip's 0.5 s is spent in two stretches: 0.2 s from 0.3 to 0.5 and the other 0.3 s
        // from 1.0 to 1.3. The pauses between them use up none of it.
        for (const Step& s :
             {Step{true, 0.3}, Step{false, 0.2}, Step{true, 0.5}, Step{false, 0.5}}) {
            AudioSystem::Get().SetPaused(s.paused);
            AudioSystem::Get().Update(s.seconds);
        }
        EXPECT_FALSE(fx.IsPlaying()); // its half second was used up, in two parts
    }
    AudioSystem::Get().Shutdown();
    auto mix = Read(out);
    // Paused time is recorded as silence, so the file covers all 1.5 s of the steps and not just
    // the 0.7 s that ran.
    ASSERT_EQ(mix.size(), size_t(1.5 * RecordingAudioBackend::Rate));
    const double level = 0.5 * 32767;
    struct Probe {
        double at;
        double expected;
    };
    // One probe inside each of the four steps, then one at 1.4 s, after the clip has ended at 1.3.
    for (const Probe& p :
         {Probe{0.15, 0}, Probe{0.4, level}, Probe{0.75, 0}, Probe{1.15, level}, Probe{1.4, 0}})
        EXPECT_NEAR(mix[size_t(p.at * RecordingAudioBackend::Rate)], p.expected, 40) << p.at;
}

TEST(MasterLimiter, ReadsPeaksBetweenTheSamplesAndEasesIntoThem) {
    const float ceiling = std::pow(10.0f, MasterLimiter::DefaultCeilingDb / 20.0f);
    // A quarter-rate sine read 45 degrees off its crests: every sample at 0.707 passes a
    // sample-peak check at -1 dBFS, while the wave a converter rebuilds crests at 1.
    MasterLimiter lim(44100);
    std::vector<float> x(4410);
    // The phase steps a quarter turn from 45 degrees, so the samples are 0.707 twice, then -0.707
    // twice, and so on.
    for (size_t i = 0; i < x.size(); ++i)
        x[i] = float(std::sin(M_PI / 2 * double(i) + M_PI / 4));
    lim.Process(x.data(), x.size(), 1);
    float settled = 0;
    // Skips the start, where the tone sets in from silence, and measures only the steady part.
    for (size_t i = 2000; i < x.size(); ++i)
        settled = std::max(settled, std::abs(x[i]));
    // Samples sit at 0.707 of the crest, so multiplying by the root of 2 gives the crest back. The
    // two bounds keep the largest sample between about 0.599 and 0.637.
    EXPECT_LE(settled * std::sqrt(2.0f), ceiling * 1.01f) << "the crest between the samples";
    EXPECT_GE(settled * std::sqrt(2.0f), ceiling * 0.95f) << "no more reduction than needed";

    // A spike in a quiet bed: the gain goes down over the frames before it, not at it.
    MasterLimiter ease(44100);
    std::vector<float> y(2000, 0.1f);
    y[1000] = 2.0f;
    ease.Process(y.data(), y.size(), 1);
    // At 44100 Hz the look-ahead is 66 frames, and 8 taps make the latency 74, so the spike comes
    // out at 1074.
    const size_t at = 1000 + ease.Latency(); // where the spike comes out
    EXPECT_LE(std::abs(y[at]), ceiling + 1e-6f);
    // Frame 994 was put out before the spike at 1000 had gone in, so the gain can't have reacted
    // to it yet.
    EXPECT_NEAR(y[at - 80], 0.1f, 1e-6f); // before the look-ahead: untouched
    // These 40 frames lie within the 66 of look-ahead, so the gain must already be below one and
    // may not rise again before the spike. The small margin allows for float rounding.
    for (size_t i = at - 40; i < at; ++i) {
        EXPECT_LT(y[i], 0.1f) << i;
        EXPECT_LE(y[i], y[i - 1] + 1e-7f) << i << ": easing down steadily";
    }
}
