/*
 * Runs the process-wide AudioSystem against backends that make no sound and checks what it does
 * around them: falling back when a device fails to open, carrying loops over to a new one, and
 * freeing decoded clips past a budget. The tests hand over a backend and keep a raw pointer to it,
 * play through sources, advance the clock with Update, then read the backend's records or the
 * captured log. As the system outlives a test, settings such as the clip budget, the asset roots
 * and the running backend have to be put back at the end.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/WavFile.h"
#include "engine/core/AssetStore.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <unistd.h>

using namespace engine;

namespace {
// A machine without a sound device.
class NoDeviceBackend : public NullAudioBackend {
public:
    // The message set here is what the fallback test looks for inside the logged warning.
    bool Open(std::string& error) override {
        error = "no output device";
        return false;
    }
};
} // namespace

TEST(AudioSystem, MissingDeviceFallsBackToSilenceAndSaysSoOnce) {
    LogCapture cap;
    EXPECT_FALSE(AudioSystem::Get().Start(std::make_unique<NoDeviceBackend>()));
    EXPECT_TRUE(AudioSystem::Get().IsSilent());
    EXPECT_EQ(cap.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(cap.Contains("no output device", LogLevel::Warning));

    // The game goes on: sources accept work and the silent backend keeps the books.
    auto* silent = dynamic_cast<NullAudioBackend*>(&AudioSystem::Get().Backend());
    ASSERT_NE(silent, nullptr);
    const std::string path = std::filesystem::temp_directory_path() /
                             ("nomcast-fallback-" + std::to_string(::getpid()) + ".wav");
    // 800 frames at 8000 Hz last 0.1 s, longer than the single 0.016 s Update below, so the source
    // must still count as playing afterwards.
    FileSystem::WriteFileAtomic(path, WavFile::Encode(std::vector<int16_t>(800, 0), 8000));
    auto clip = std::make_shared<AudioClip>();
    clip->Path = path;
    AudioSource src;
    src.SetClip(clip);
    for (int i = 0; i < 10; ++i)
        src.Play();
    AudioSystem::Get().Update(0.016);
    // Still one: the ten plays on the fallback must not repeat the warning.
    EXPECT_EQ(cap.Count(LogLevel::Warning), 1u);
    EXPECT_EQ(cap.Count(LogLevel::Error), 0u);
    // The silent backend names a clip by its file stem, so the count is looked up by that and not
    // by the full path.
    EXPECT_EQ(silent->PlayCount(std::filesystem::path(path).stem().string()), 10);
    EXPECT_TRUE(src.IsPlaying());
    std::filesystem::remove(path);
    AudioSystem::Get().Shutdown();
}

TEST(AudioSystem, NullBackendPassedAsNoneAlsoFallsBack) {
    LogCapture cap;
    EXPECT_FALSE(AudioSystem::Get().Start(nullptr));
    EXPECT_TRUE(AudioSystem::Get().IsSilent());
    EXPECT_EQ(cap.Count(LogLevel::Warning), 1u);
}

TEST(AudioSystem, WorkingDeviceIsUsedAndReported) {
    LogCapture cap;
    auto b = std::make_unique<NullAudioBackend>(4);
    // Taken before the move gives the backend away; usable only as long as the system keeps that
    // backend.
    auto* raw = b.get();
    EXPECT_TRUE(AudioSystem::Get().Start(std::move(b)));
    EXPECT_FALSE(AudioSystem::Get().IsSilent());
    EXPECT_EQ(&AudioSystem::Get().Backend(), raw);
    EXPECT_EQ(cap.Count(LogLevel::Warning), 0u);
    AudioSystem::Get().Shutdown();
    EXPECT_TRUE(AudioSystem::Get().IsSilent());
}

// The device opens after the first frame: the music that started in silence goes on on the
// device, a click that was sounding and a stopped loop are not replayed.
TEST(AudioSystem, DeviceOpenedLaterTakesOverTheLoopsThatWerePlaying) {
    const std::string dir =
        std::filesystem::temp_directory_path() / ("nomcast-later-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto clip = [&](const std::string& name) {
        const std::string path = dir + "/" + name + ".wav";
        FileSystem::WriteFileAtomic(path, WavFile::Encode(std::vector<int16_t>(8000, 0), 8000));
        auto c = std::make_shared<AudioClip>();
        c->Name = name;
        c->Path = path;
        return c;
    };
    // Starts from the silent fallback, whatever backend an earlier test left in place.
    AudioSystem::Get().Shutdown();
    MusicSource music, stopped;
    music.SetClip(clip("home"));
    stopped.SetClip(clip("live"));
    AudioSource effects;
    ASSERT_TRUE(music.Play());
    ASSERT_TRUE(stopped.Play());
    stopped.Stop();
    // The click lasts 1 s and no Update follows before the device opens, so it is still sounding
    // at the switch and must be dropped for being a one-shot, not for having ended.
    ASSERT_TRUE(effects.PlayOneShot(clip("click")));

    auto device = std::make_unique<NullAudioBackend>();
    NullAudioBackend* opened = device.get();
    EXPECT_TRUE(AudioSystem::Get().StartKeepingLoops(std::move(device)));
    EXPECT_FALSE(AudioSystem::Get().IsSilent());
    // The new backend's list of plays starts empty, so these counts hold only what the switch
    // itself started.
    EXPECT_EQ(opened->PlayCount("home"), 1);
    EXPECT_EQ(opened->PlayCount("live"), 0);
    EXPECT_EQ(opened->PlayCount("click"), 0);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FALSE(effects.IsPlaying());
    // The source plays on as before: a restart replaces its clip instead of doubling it.
    ASSERT_TRUE(music.Play());
    AudioSystem::Get().Update(0.016);
    int sounding = 0;
    // Counts channels sounding now, as ChannelClip is empty for a quiet one. PlayCount would not
    // do: it counts starts, and the restart makes a second one.
    for (int ch = 0; ch < opened->ChannelCount(); ++ch)
        sounding += opened->ChannelClip(ch) == "home";
    EXPECT_EQ(sounding, 1);
    music.Stop();
    AudioSystem::Get().Shutdown();
    std::filesystem::remove_all(dir);
}

TEST(AudioSystem, VibrationLogsOnDesktop) {
    LogCapture cap;
    auto v = std::make_unique<LogVibration>();
    auto* raw = v.get();
    AudioSystem::Get().SetVibration(std::move(v));
    AudioSystem::Get().Vibrator().Vibrate(40);
    EXPECT_EQ(raw->Count(), 1);
    EXPECT_TRUE(cap.Contains("Vibrate 40 ms", LogLevel::Info));
}

namespace {
// Silence that says what it decoded and freed, each clip holding a kilobyte of samples.
class DecodingBackend : public NullAudioBackend {
public:
    // The name is noted even when loading fails, so decoded lists attempts, while held takes only
    // clips that got a handle.
    ClipHandle LoadWav(const std::string& path, double& seconds) override {
        const ClipHandle h = NullAudioBackend::LoadWav(path, seconds);
        decoded.push_back(std::filesystem::path(path).stem().string());
        if (h) held.insert(h);
        return h;
    }
    // The base class keeps its entry for the clip, so a freed handle is not given out again and a
    // clip decoded anew gets a different one.
    void UnloadClip(ClipHandle clip) override {
        freed.push_back(clip);
        held.erase(clip);
    }
    // The same size whatever the length, which keeps the budget sums simple: a held clip counts
    // 1000 bytes and a freed one nothing.
    size_t ClipBytes(ClipHandle clip) const override { return held.count(clip) ? 1000 : 0; }
    std::vector<std::string> decoded;
    std::vector<ClipHandle> freed;
    std::set<ClipHandle> held;
};
} // namespace

// A clip is decoded when first played, not when loaded; past the budget the clip played longest
// ago that is quiet is freed (never a looping music), and it decodes again when played again.
TEST(AudioSystem, ClipsDecodeOnFirstPlayAndQuietOnesGoPastTheBudget) {
    LogCapture cap;
    const auto root =
        std::filesystem::temp_directory_path() / ("nomcast-budget-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "sounds");
    for (auto [name, frames] : {std::pair{"music", 8000}, {"bite", 800}, {"crunch", 800}})
        FileSystem::WriteFileAtomic((root / "sounds" / (std::string(name) + ".wav")).string(),
                                    WavFile::Encode(std::vector<int16_t>(size_t(frames), 0), 8000));
    // Carries the RIFF and WAVE marks but no format or samples after them, so LoadClip has to
    // refuse it from the header.
    FileSystem::WriteFileAtomic((root / "sounds/broken.wav").string(), "RIFF....WAVEjunk");
    AssetStore::SetRoots({root.string()});
    auto device = std::make_unique<DecodingBackend>();
    DecodingBackend* backend = device.get();
    AudioSystem& audio = AudioSystem::Get();
    ASSERT_TRUE(audio.Start(std::move(device)));
    // Room for two clips of 1000 bytes but not for three.
    audio.SetClipBudget(2500);

    auto music = audio.LoadClip("music"), bite = audio.LoadClip("bite"),
         crunch = audio.LoadClip("crunch");
    ASSERT_TRUE(music && bite && crunch);
    EXPECT_DOUBLE_EQ(music->Seconds, 1.0); // from the header
    EXPECT_TRUE(backend->decoded.empty());
    EXPECT_EQ(audio.LoadClip("broken"), nullptr);
    EXPECT_TRUE(cap.Contains("Sound could not be decoded", LogLevel::Error));

    MusicSource bgm;
    bgm.SetClip(music);
    AudioSource fx;
    ASSERT_TRUE(bgm.Play());
    ASSERT_TRUE(fx.PlayOneShot(bite));
    // Decoded in the order of playing. The crunch, loaded but not yet played, is missing, and so
    // is the broken file.
    EXPECT_EQ(backend->decoded, (std::vector<std::string>{"music", "bite"}));
    audio.Update(0.5); // the bite is over, the music loops on
    ASSERT_TRUE(fx.PlayOneShot(crunch));
    // The crunch brings the total to 3000, over 2500. The music was played longer ago but still
    // loops, so the bite goes. This must be checked before the bite plays again, since decoding it
    // anew changes its handle.
    EXPECT_EQ(backend->freed, std::vector<ClipHandle>{bite->Handle});
    EXPECT_EQ(audio.DecodedClipBytes(), 2000u);
    ASSERT_TRUE(fx.PlayOneShot(bite)); // decoded anew; everything sounds, so it stays over
    EXPECT_EQ(backend->decoded, (std::vector<std::string>{"music", "bite", "crunch", "bite"}));
    EXPECT_EQ(backend->PlayCount("bite"), 2);
    // No Update has run since the crunch started, so music, crunch and bite all sound at 3000
    // bytes and none may be freed.
    EXPECT_EQ(backend->freed.size(), 1u);
    audio.Update(0.5);
    // After 0.5 s both 0.1 s effects are over. The crunch started before the bite, so it is the
    // one to go and the bite needs no fifth decoding.
    ASSERT_TRUE(fx.PlayOneShot(bite)); // still decoded: the crunch goes instead
    EXPECT_EQ(backend->decoded.size(), 4u);
    EXPECT_EQ(backend->freed.back(), crunch->Handle);
    EXPECT_TRUE(bgm.IsPlaying());
    EXPECT_EQ(std::count(backend->freed.begin(), backend->freed.end(), music->Handle), 0);

    // Budget and asset roots belong to shared objects, so they are put back for the tests that
    // follow.
    bgm.Stop();
    audio.SetClipBudget(AudioSystem::DefaultClipBudget);
    audio.Shutdown();
    AssetStore::SetRoots({});
    std::filesystem::remove_all(root);
}
