/*
 * Runs AudioSource through the real AudioSystem, with a NullAudioBackend standing in for the
 * device and recording each play. Every test gets fresh WAV files under a temporary root, loaded
 * by name through the asset store, and an eight-channel backend that some tests replace with a
 * smaller one. Tests move time on by calling Advance instead of waiting. Results are read both
 * from the source and from the backend's channels and play record.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/WavFile.h"
#include "engine/core/AssetStore.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using namespace engine;

namespace {

// Writes real WAV files under a temporary asset root so clips load through the asset store.
class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time in separate directories.
        _root = std::filesystem::temp_directory_path() /
                ("nomcast-audio-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_root / "sounds");
        WriteClip("click", 0.1);
        WriteClip("tune", 2.0);
        AssetStore::SetRoots({_root.string()});
        AudioSystem::RegisterClipLoader();
        StartBackend(8);
    }
    void TearDown() override {
        AudioSystem::Get().Shutdown();
        AssetStore::SetRoots({});
        std::filesystem::remove_all(_root);
    }
    void StartBackend(int channels) {
        auto b = std::make_unique<NullAudioBackend>(channels);
        // Taken before ownership moves into the AudioSystem; it goes stale at the next Start or
        // Shutdown, so each restart must come through here.
        _backend = b.get();
        ASSERT_TRUE(AudioSystem::Get().Start(std::move(b)));
    }
    void WriteClip(const std::string& name, double seconds) {
        // At 8000 samples a second, 0.1 s is 800 samples and 2.0 s is 16000.
        std::vector<int16_t> samples(size_t(seconds * 8000), 100);
        FileSystem::WriteFileAtomic((_root / "sounds" / (name + ".wav")).string(),
                                    WavFile::Encode(samples, 8000));
    }
    static std::shared_ptr<AudioClip> Clip(const std::string& name) {
        return AssetStore::Get<AudioClip>(name);
    }
    static void Advance(double seconds) { AudioSystem::Get().Update(seconds); }

    std::filesystem::path _root;
    NullAudioBackend* _backend = nullptr;
};

} // namespace

TEST_F(AudioFixture, ClipsLoadByNameWithTheirLength) {
    auto click = Clip("click");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->Name, "click");
    EXPECT_NEAR(click->Seconds, 0.1, 1e-9);
    EXPECT_EQ(Clip("click"), click); // cached

    LogCapture cap;
    EXPECT_FALSE(Clip("missing"));
    EXPECT_TRUE(cap.Contains("missing", LogLevel::Error));
    AudioSource src;
    EXPECT_FALSE(src.Play()); // no clip: nothing plays
    EXPECT_FALSE(src.PlayOneShot(nullptr));
    EXPECT_TRUE(_backend->Played().empty());
}

TEST_F(AudioFixture, OneShotPlaysForItsLengthOnly) {
    AudioSource src;
    src.SetClip(Clip("click"));
    ASSERT_TRUE(src.Play());
    EXPECT_TRUE(src.IsPlaying());
    Advance(0.06);
    EXPECT_TRUE(src.IsPlaying());
    // 0.06 + 0.05 = 0.11 s, just past the clip's 0.1 s.
    Advance(0.05);
    EXPECT_FALSE(src.IsPlaying());
    ASSERT_EQ(_backend->Played().size(), 1u);
    EXPECT_EQ(_backend->Played()[0].Clip, "click");
    EXPECT_FALSE(_backend->Played()[0].Loop);
}

TEST_F(AudioFixture, LoopPlaysUntilStopped) {
    AudioSource src;
    src.SetClip(Clip("tune"));
    src.SetLoop(true);
    src.Play();
    // Thirty times the tune's 2 s, so only looping can keep it sounding.
    Advance(60);
    EXPECT_TRUE(src.IsPlaying());
    src.Stop();
    EXPECT_FALSE(src.IsPlaying());
    EXPECT_TRUE(_backend->Played()[0].Loop);
}

TEST_F(AudioFixture, OneShotsOverlapAndStopStopsThemAll) {
    AudioSource src;
    src.SetClip(Clip("tune"));
    src.Play();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(src.PlayOneShot(Clip("click")));
    int playing = 0;
    for (int ch = 0; ch < _backend->ChannelCount(); ++ch)
        playing += !_backend->ChannelClip(ch).empty();
    // The tune and three clicks fit in the eight channels, so none is stolen.
    EXPECT_EQ(playing, 4);
    EXPECT_EQ(_backend->PlayCount("click"), 3);

    src.Play(); // restarts the tune, the clicks go on
    EXPECT_EQ(_backend->PlayCount("tune"), 2);
    playing = 0;
    for (int ch = 0; ch < _backend->ChannelCount(); ++ch)
        playing += !_backend->ChannelClip(ch).empty();
    EXPECT_EQ(playing, 4);

    src.Stop();
    for (int ch = 0; ch < _backend->ChannelCount(); ++ch)
        EXPECT_EQ(_backend->ChannelClip(ch), "");
    EXPECT_FALSE(src.IsPlaying());
}

TEST_F(AudioFixture, OneShotAloneCountsAsPlayingForItsLength) {
    AudioSource src;
    src.PlayOneShot(Clip("click"));
    EXPECT_TRUE(src.IsPlaying());
    Advance(0.2);
    EXPECT_FALSE(src.IsPlaying());
}

TEST_F(AudioFixture, SourcesDoNotStopEachOther) {
    AudioSource a, b;
    a.SetClip(Clip("tune"));
    b.SetClip(Clip("tune"));
    a.Play();
    b.Play();
    // Both share one clip, so the stop has to go by owner and not by clip.
    b.Stop();
    EXPECT_TRUE(a.IsPlaying());
    EXPECT_FALSE(b.IsPlaying());
}

TEST_F(AudioFixture, VolumeIsSourceTimesMixerAndFollowsChanges) {
    auto& mixer = AudioSystem::Get().Mixer();
    // The mixer belongs to the AudioSystem singleton and is not reset by Shutdown, so AddParameter
    // sets the starting levels here.
    mixer.AddParameter("Music");
    mixer.AddParameter("Sound", -6.0206f);
    MusicSource music;
    music.SetClip(Clip("tune"));
    music.SetVolume(0.8f);
    AudioSource sfx;
    sfx.SetOutputGroup("Sound");
    music.Play();
    sfx.PlayOneShot(Clip("click"), 0.5f);
    const int musicCh = _backend->Played()[0].Channel, sfxCh = _backend->Played()[1].Channel;
    EXPECT_TRUE(_backend->Played()[0].Loop);
    EXPECT_NEAR(_backend->Played()[0].Volume, 0.8f, 1e-5f);
    // Source volume 1 * one-shot scale 0.5 * mixer gain 0.5.
    EXPECT_NEAR(_backend->Played()[1].Volume, 0.25f, 1e-4f);

    mixer.SetDecibels("Music", -80);
    // Gain 0 reaches the playing channel through the mixer's change callback, without a new Play.
    EXPECT_EQ(_backend->ChannelVolume(musicCh), 0.0f);
    EXPECT_NEAR(_backend->ChannelVolume(sfxCh), 0.25f, 1e-4f);
    mixer.SetDecibels("Music", 0);
    music.SetVolume(0.3f);
    EXPECT_NEAR(_backend->ChannelVolume(musicCh), 0.3f, 1e-5f);
    sfx.SetVolume(2.0f); // clamped to 1
    EXPECT_NEAR(_backend->ChannelVolume(sfxCh), 0.25f, 1e-4f);
}

TEST_F(AudioFixture, FullPoolStealsOldestOneShotNeverTheSourceClip) {
    StartBackend(3);
    AudioSource music, sfx;
    music.SetClip(Clip("tune"));
    music.SetLoop(true);
    music.Play();
    sfx.PlayOneShot(Clip("tune")); // oldest one-shot
    Advance(0.01);
    sfx.PlayOneShot(Clip("click"));
    // The pool is now full: music, the long one-shot and a click that still has 0.09 s to go. The
    // first one-shot carries the lowest order among the one-shots, so its channel is taken.
    ASSERT_TRUE(sfx.PlayOneShot(Clip("click")));
    const auto& played = _backend->Played();
    EXPECT_EQ(played.back().Channel, played[1].Channel); // took the first one-shot's channel
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(_backend->ChannelClip(played[0].Channel), "tune");
}

TEST_F(AudioFixture, DestroyedSourceFallsSilent) {
    // Kept outside the block because the channel is checked after the source is gone.
    int channel = -1;
    {
        AudioSource src;
        src.SetClip(Clip("tune"));
        src.SetLoop(true);
        src.Play();
        channel = _backend->Played()[0].Channel;
        ASSERT_FALSE(_backend->ChannelClip(channel).empty());
    }
    EXPECT_EQ(_backend->ChannelClip(channel), "");
}

TEST_F(AudioFixture, ClipLoadedBeforeABackendSwitchStillPlays) {
    auto click = Clip("click");
    // Raises the backend serial, so Resolve loads the click from its path into the new backend on
    // Play.
    StartBackend(4);
    AudioSource src;
    src.SetClip(click);
    ASSERT_TRUE(src.Play());
    EXPECT_EQ(_backend->PlayCount("click"), 1);
}

TEST_F(AudioFixture, UndecodableFileLogsAndPlaysNothing) {
    FileSystem::WriteFileAtomic((_root / "sounds" / "broken.wav").string(), "RIFF....WAVEjunk");
    LogCapture cap;
    EXPECT_FALSE(Clip("broken"));
    EXPECT_TRUE(cap.Contains("broken", LogLevel::Error));

    // A clip whose file broke after loading (or under a new backend) is tried once, not per play.
    auto clip = std::make_shared<AudioClip>();
    // Only the path is set, so the first play goes through Resolve's decoding rather than the
    // loader's check.
    clip->Path = (_root / "sounds" / "broken.wav").string();
    AudioSource src;
    src.SetClip(clip);
    cap.Clear();
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(src.Play());
    // The first failure stores handle 0 under the current serial, and the other four plays return
    // before LoadWav.
    EXPECT_EQ(cap.Count(LogLevel::Error), 1u);
}
