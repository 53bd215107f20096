#include "engine/sdl/SdlAudioBackend.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/WavFile.h"
#include "engine/core/AssetStore.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

using namespace engine;

namespace {

// A 1 kHz tone at half scale under a temporary asset root, and the audio driver chosen per test.
class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = std::filesystem::temp_directory_path() /
               ("nomcast-sdlaudio-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_dir / "sounds");
        std::vector<int16_t> tone(size_t(0.25 * 22050));
        for (size_t i = 0; i < tone.size(); ++i)
            tone[i] = int16_t(16000 * std::sin(2 * M_PI * 1000.0 * double(i) / 22050.0));
        _tone = (_dir / "sounds" / "tone.wav").string();
        FileSystem::WriteFileAtomic(_tone, WavFile::Encode(tone, 22050));
        _saved = getenv("SDL_AUDIODRIVER") ? getenv("SDL_AUDIODRIVER") : "";
    }
    void TearDown() override {
        AudioSystem::Get().Shutdown();
        AssetStore::SetRoots({});
        setenv("SDL_AUDIODRIVER", _saved.c_str(), 1);
        std::filesystem::remove_all(_dir);
    }
    static void Driver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    // A 44.1 kHz clip of `seconds` of wave(t) at full scale 1.
    template <typename Wave> std::string Clip(const std::string& name, double seconds, Wave wave) {
        std::vector<int16_t> pcm(size_t(seconds * 44100));
        for (size_t i = 0; i < pcm.size(); ++i)
            pcm[i] = int16_t(std::lround(std::clamp(wave(double(i) / 44100), -1.0, 1.0) * 32767));
        const std::string path = (_dir / "sounds" / (name + ".wav")).string();
        FileSystem::WriteFileAtomic(path, WavFile::Encode(pcm, 44100));
        return path;
    }
    // Real time passes for a real device: wait (bounded) for a channel to finish.
    static bool WaitUntilQuiet(SdlAudioBackend& audio, int channel) {
        for (int i = 0; i < 5000 && audio.IsPlaying(channel); ++i)
            SDL_Delay(1);
        return !audio.IsPlaying(channel);
    }

    std::filesystem::path _dir;
    std::string _tone, _saved;
};

} // namespace

TEST_F(SdlAudioTest, DummyDriverPlaysStopsAndSetsVolumes) {
    Driver("dummy");
    SdlAudioBackend audio(8);
    std::string error;
    ASSERT_TRUE(audio.Open(error)) << error;
    EXPECT_EQ(audio.ChannelCount(), 8);
    EXPECT_NE(audio.Name().find("dummy"), std::string::npos);

    double seconds = 0;
    ClipHandle clip = audio.LoadWav(_tone, seconds);
    ASSERT_NE(clip, 0);
    EXPECT_NEAR(seconds, 0.25, 0.001); // measured after conversion to the device rate
    double unused = 0;
    EXPECT_EQ(audio.LoadWav((_dir / "missing.wav").string(), unused), 0);

    ASSERT_TRUE(audio.Play(3, clip, 0.5f, true));
    EXPECT_TRUE(audio.IsPlaying(3));
    EXPECT_FALSE(audio.IsPlaying(2));
    EXPECT_FLOAT_EQ(audio.ChannelVolume(3), 0.5f);
    audio.SetChannelVolume(3, 2.0f);
    EXPECT_FLOAT_EQ(audio.ChannelVolume(3), 1.0f);
    audio.Stop(3);
    EXPECT_FALSE(audio.IsPlaying(3));

    EXPECT_FALSE(audio.Play(3, 99, 1.0f, false));   // unknown clip
    EXPECT_FALSE(audio.Play(8, clip, 1.0f, false)); // no such channel
    EXPECT_FALSE(audio.IsPlaying(-1));
    audio.Close();
    EXPECT_FALSE(audio.Play(0, clip, 1.0f, false)); // closed: clips are gone
}

TEST_F(SdlAudioTest, DiskDriverRecordsTheToneThatPlayed) {
    const std::string out = (_dir / "out.raw").string();
    Driver("disk");
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1); // write as fast as the mixer goes
    {
        SdlAudioBackend audio(4);
        std::string error;
        ASSERT_TRUE(audio.Open(error)) << error;
        double seconds = 0;
        ClipHandle clip = audio.LoadWav(_tone, seconds);
        ASSERT_TRUE(audio.Play(0, clip, 1.0f, false));
        ASSERT_TRUE(WaitUntilQuiet(audio, 0));
        audio.Close();
    }
    // Signed 16-bit stereo at the device rate: the tone's half-scale peak must be in there.
    auto raw = FileSystem::ReadFile(out);
    ASSERT_TRUE(raw);
    ASSERT_GT(raw->size(), 44100u); // at least the quarter second of the tone
    int peak = 0;
    const auto* s = reinterpret_cast<const int16_t*>(raw->data());
    for (size_t i = 0; i < raw->size() / 2; ++i)
        peak = std::max(peak, std::abs(int(s[i])));
    EXPECT_GT(peak, 12000);
    EXPECT_LE(peak, 16500);
}

TEST_F(SdlAudioTest, EngineSourcesPlayThroughTheDevice) {
    Driver("dummy");
    AssetStore::SetRoots({_dir.string()});
    AudioSystem::RegisterClipLoader();
    ASSERT_TRUE(AudioSystem::Get().Start(std::make_unique<SdlAudioBackend>()));
    EXPECT_FALSE(AudioSystem::Get().IsSilent());
    AudioSource src;
    src.SetClip(AssetStore::Get<AudioClip>("tone"));
    ASSERT_TRUE(src.Clip());
    src.SetLoop(true);
    ASSERT_TRUE(src.Play());
    EXPECT_TRUE(src.IsPlaying());
    src.Stop();
    EXPECT_FALSE(src.IsPlaying());
}

TEST_F(SdlAudioTest, NoDeviceMeansSilenceAndOneWarning) {
    Driver("no-such-driver");
    LogCapture cap;
    EXPECT_FALSE(AudioSystem::Get().Start(std::make_unique<SdlAudioBackend>()));
    EXPECT_TRUE(AudioSystem::Get().IsSilent());
    EXPECT_EQ(cap.Count(LogLevel::Warning), 1u);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u); // nothing left half-open
}

TEST_F(SdlAudioTest, ManyLoudClipsAtOnceStayUnderFullScaleAndSoundAsRecorded) {
    Driver("dummy");
    const std::string music =
        Clip("music", 0.25, [](double t) { return 0.9 * std::sin(2 * M_PI * 110 * t); });
    const std::string hit = Clip("hit", 0.2, [](double t) {
        return std::fmod(t * 220, 1.0) < 0.5 ? 1.0 : -1.0; // a full-scale square
    });
    const std::string voice =
        Clip("voice", 0.3, [](double t) { return 0.7 * std::sin(2 * M_PI * 440 * t); });
    SdlAudioBackend device(32);
    RecordingAudioBackend recording((_dir / "rec.wav").string(), 32);
    std::string error;
    ASSERT_TRUE(device.Open(error)) << error;
    ASSERT_TRUE(recording.Open(error)) << error;
    device.SetPaused(true); // SDL's thread stops asking: this test plays the audio thread
    // The same session on both: looping music, 24 full-scale hits at once, a voice that ducks
    // the music, and a late hit quieter.
    auto start = [&](AudioBackend& a) {
        double s = 0;
        const ClipHandle m = a.LoadWav(music, s), h = a.LoadWav(hit, s), v = a.LoadWav(voice, s);
        ASSERT_TRUE(m && h && v);
        a.SetChannelGroup(0, "Music");
        ASSERT_TRUE(a.Play(0, m, 1.0f, true));
        for (int ch = 1; ch <= 24; ++ch) {
            a.SetChannelGroup(ch, "Sound");
            ASSERT_TRUE(a.Play(ch, h, 1.0f, false));
        }
        a.SetChannelGroup(25, "Sound");
        a.SetChannelDucks(25, true);
        ASSERT_TRUE(a.Play(25, v, 0.8f, false));
    };
    start(device);
    start(recording);

    // Half a second: the device in uneven buffers, the recording at the 60 Hz step.
    const size_t frames = RecordingAudioBackend::Rate / 2;
    std::vector<int16_t> out(frames * SdlAudioBackend::DeviceChannels);
    for (size_t done = 0, n = 0; done < frames; done += n) {
        n = std::min<size_t>(done == 0 ? 700 : 1024, frames - done);
        device.Fill(reinterpret_cast<uint8_t*>(out.data() + done * SdlAudioBackend::DeviceChannels),
                    int(n * SdlAudioBackend::DeviceChannels * sizeof(int16_t)));
    }
    for (int f = 0; f < 30; ++f)
        recording.Update(1.0 / 60.0);
    EXPECT_FALSE(device.IsPlaying(1)); // the hits ended with their clip
    EXPECT_TRUE(device.IsPlaying(0));  // the music loops on

    const int ceiling = int(std::lround(std::pow(10.0, -1.0 / 20.0) * 32767));
    int peak = 0, fullScale = 0;
    for (int16_t v : out) {
        peak = std::max(peak, std::abs(int(v)));
        fullScale += v >= 32767 || v <= -32767;
    }
    EXPECT_EQ(fullScale, 0);
    EXPECT_LE(peak, ceiling + 1);
    EXPECT_GT(peak, ceiling * 0.8); // loud, not silenced (a square's edges crest a little higher)

    const std::vector<float>& mix = recording.Mix();
    ASSERT_EQ(mix.size(), frames); // both as played: the limiter's look-ahead late
    size_t differ = 0;
    for (size_t i = 0; i < frames; ++i) {
        const int expected = int(std::lround(std::clamp(mix[i], -1.0f, 1.0f) * 32767.0f));
        differ += out[2 * i] != expected || out[2 * i + 1] != expected;
    }
    EXPECT_EQ(differ, 0u) << "the device plays another mix than the recording measures";
    device.Close();
}
