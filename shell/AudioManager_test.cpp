/*
 * Runs AudioManager against a silent backend that records each play, with clips served from a map
 * in memory and settings kept in a folder made for the test. A test stores the preferences it
 * needs, wakes a manager through MakeManager, drives it, and then reads the backend's play record,
 * the mixer's decibels or the reopened settings. Audio time moves when a test calls Advance, so
 * clip lengths can be worked out exactly. The audio system, asset loaders, preferences and scenes
 * are global, so SetUp must install the test's own and TearDown must put neutral ones back.
 */
#include "shell/AudioManager.h"

#include "core/GameSoundSO.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/Vibration.h"
#include "engine/core/AssetStore.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <unistd.h>

using engine::AudioClip;
using engine::AudioMixer;
using engine::AudioSystem;
using engine::GameObject;
using engine::Prefs;

namespace {

// Counts into an int owned by the fixture, because the audio system takes ownership of this object
// and the tests could not read a count kept inside it. The int must outlive the object, so
// TearDown installs another vibration first.
struct CountingVibration : engine::Vibration {
    int* count;
    explicit CountingVibration(int* c) : count(c) {}
    void Vibrate(int) override { ++*count; }
};

// A silent backend with clips that need no files, served by name through the asset store, and
// a data folder of its own for the stored settings.
class AudioManagerTest : public ::testing::Test {
protected:
    // The order matters: the backend has to be running before AddClip, which registers each clip
    // with it and stamps the clip with its serial. The settings are opened before any manager
    // wakes, since waking reads and may write them.
    void SetUp() override {
        engine::SceneManager::UnloadAll();
        _folder = std::filesystem::temp_directory_path() /
                  ("nomcast-audiomanager-" + std::to_string(::getpid()));
        // The folder name holds the process id, so test processes running side by side stay apart,
        // while tests in one process share the name and have to start by emptying it.
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        Prefs::Close();
        Prefs::Open(_folder.string());
        auto backend = std::make_unique<engine::NullAudioBackend>(16);
        // Taken before the move below, after which the audio system owns the backend and the
        // unique_ptr here is empty.
        _backend = backend.get();
        ASSERT_TRUE(AudioSystem::Get().Start(std::move(backend)));
        AudioSystem::Get().SetVibration(std::make_unique<CountingVibration>(&_vibrations));
        for (auto [name, seconds] : {std::pair{"click", 0.04},
                                     {"music-home", 9.2},
                                     {"music-live", 8.0},
                                     {"shake-flour", 0.42},
                                     {"boiling-oil", 2.0},
                                     {"pouring-oil", 1.2}})
            AddClip(name, seconds);
        engine::AssetStore::ClearCache();
        // The loader captures the fixture, so it must be replaced before the fixture is destroyed,
        // which TearDown does with RegisterClipLoader. It searches the map at call time, so clips
        // a test adds later are found too, and an unknown name gives null.
        engine::AssetStore::RegisterLoader<AudioClip>(
            [this](const std::string& n) -> std::shared_ptr<AudioClip> {
                auto it = _clips.find(n);
                return it == _clips.end() ? nullptr : it->second;
            });
    }
    // Removes everything that points into the fixture: the vibration holding the address of
    // _vibrations, the backend behind _backend and the loader that captured this. The settings are
    // closed before their folder is deleted.
    void TearDown() override {
        engine::SceneManager::UnloadAll();
        AudioSystem::Get().SetVibration(std::make_unique<engine::LogVibration>());
        AudioSystem::Get().Shutdown();
        AudioSystem::RegisterClipLoader();
        engine::AssetStore::ClearCache();
        Prefs::Close();
        std::filesystem::remove_all(_folder);
    }
    void AddClip(const std::string& name, double seconds) {
        auto clip = std::make_shared<AudioClip>();
        clip->Name = name;
        clip->Seconds = seconds;
        clip->Handle = _backend->AddClip(name, seconds);
        clip->BackendSerial = AudioSystem::Get().BackendSerial();
        _clips[name] = clip;
    }
    AudioManager* MakeManager() {
        return GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    }
    std::shared_ptr<AudioClip> Clip(const std::string& name) { return _clips.at(name); }
    static float Decibels(const char* parameter) {
        // A start value that no test expects, so a lookup that leaves it untouched cannot pass for
        // a real level.
        float db = 123;
        EXPECT_TRUE(AudioSystem::Get().Mixer().GetDecibels(parameter, db)) << parameter;
        return db;
    }
    static void Advance(double seconds) { AudioSystem::Get().Update(seconds); }
    // Reopens the stored settings from disk, as a new launch would.
    void Relaunch() {
        Prefs::Close();
        Prefs::Open(_folder.string());
    }

    std::filesystem::path _folder;
    engine::NullAudioBackend* _backend = nullptr;
    std::map<std::string, std::shared_ptr<AudioClip>> _clips;
    int _vibrations = 0;
};

TEST(AudioManagerLevels, VolumeMapsToDecibels) {
    struct Case {
        float volume, decibels;
    };
    // Above the threshold the level is 20 * log10(volume), so 0.5 gives -6.02 dB and 0.0011 gives
    // -59.17 dB. At 0.001 the formula would give -60 dB, but the floor of -80 dB already applies
    // there, and it also catches smaller, negative and NaN volumes.
    const Case cases[] = {
        {1.0f, 0.0f},        {0.5f, -6.0206f}, {0.1f, -20.0f},
        {0.0011f, -59.172f}, {0.001f, -80.0f}, {0.0005f, -80.0f},
        {0.0f, -80.0f},      {-1.0f, -80.0f},  {std::nanf(""), -80.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(AudioManager::VolumeToDecibels(c.volume), c.decibels, 1e-3) << c.volume;
}

TEST_F(AudioManagerTest, FirstLaunchWritesBothVolumesAndLevels) {
    auto& mixer = AudioSystem::Get().Mixer();
    if (!mixer.HasParameter("Music")) mixer.AddParameter("Music");
    // Moves the level away from 0 dB first, so the 0 dB expected below must have been set by the
    // waking manager and not left over from the mixer's default.
    mixer.SetDecibels("Music", -40);
    auto* audio = MakeManager();
    EXPECT_FALSE(audio->isPlayingMainMusic);
    EXPECT_FLOAT_EQ(Decibels("Music"), 0.0f);
    EXPECT_FLOAT_EQ(Decibels("Sound"), 0.0f);
    Relaunch();
    EXPECT_TRUE(Prefs::HasKey("Music")) << "written to disk on the first launch";
    EXPECT_TRUE(Prefs::HasKey("Sound"));
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Music"), 1.0f);
}

TEST_F(AudioManagerTest, LaterStartsLeaveTheSettingsFileAlone) {
    MakeManager();
    Relaunch();
    // A change still waiting for the end of the frame shows whether waking wrote the file.
    Prefs::SetString("Probe", "unsaved");
    // Memory now holds 0.5 while the file still holds the 1 written by the first manager. The
    // second manager must apply 0.5 without saving: the file read below has no Probe, and the last
    // Relaunch brings back 1, so the pending change was dropped.
    Prefs::SetFloat("Music", 0.5f);
    MakeManager();
    EXPECT_NEAR(Decibels("Music"), -6.0206f, 1e-3) << "the stored level still drives the mixer";
    auto file = engine::FileSystem::ReadFile((_folder / "prefs.json").string());
    ASSERT_TRUE(file);
    EXPECT_EQ(file->find("Probe"), std::string::npos) << *file;
    Relaunch();
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Music"), 1.0f);
}

TEST_F(AudioManagerTest, StoredVolumesDriveTheMixerAtStartUp) {
    Prefs::SetFloat("Music", 0.5f);
    Prefs::SetFloat("Sound", 0.001f);
    MakeManager();
    EXPECT_NEAR(Decibels("Music"), -6.0206f, 1e-3);
    EXPECT_FLOAT_EQ(Decibels("Sound"), -80.0f);
}

TEST_F(AudioManagerTest, SwitchesPersistAcrossLaunches) {
    auto* audio = MakeManager();
    audio->SetMusic(0.25f);
    audio->SetSound(0.0f);
    audio->SetVibration(false);
    audio->SetStatusAudio("Music", 0.75f); // stores only
    EXPECT_FLOAT_EQ(Decibels("Music"), 20 * std::log10(0.25f)) << "SetStatusAudio applies nothing";
    EXPECT_FLOAT_EQ(Decibels("Sound"), -80.0f);
    // The manager stays alive while the settings are reopened. It then reports 0.75, the value
    // stored last, and not the 0.25 it applied to the mixer, so its getters read the store and
    // keep no copy.
    Relaunch();
    EXPECT_FLOAT_EQ(audio->GetMusicVolumn(), 0.75f);
    EXPECT_FLOAT_EQ(audio->GetSoundVolumn(), 0.0f);
    // The default of -1 tells a stored 0 from a key that is missing.
    EXPECT_EQ(Prefs::GetInt("VIBRATION", -1), 0);
    EXPECT_FALSE(audio->CheckOnVibration());
    audio->SetVibration(true);
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("VIBRATION", -1), 1);
}

TEST_F(AudioManagerTest, VibrationFollowsTheStoredSwitch) {
    auto* audio = MakeManager();
    struct Case {
        const char* what;
        std::function<void()> store;
        bool on;
    };
    // Vibration is on when the key is absent or exactly 1. Any other number, such as 2, counts as
    // off, so the value must not be tested as merely non-zero.
    const Case cases[] = {
        {"absent", [] { Prefs::DeleteKey("VIBRATION"); }, true},
        {"1", [] { Prefs::SetInt("VIBRATION", 1); }, true},
        {"0", [] { Prefs::SetInt("VIBRATION", 0); }, false},
        {"2 is not on", [] { Prefs::SetInt("VIBRATION", 2); }, false},
    };
    for (const auto& c : cases) {
        c.store();
        _vibrations = 0;
        EXPECT_EQ(audio->CheckOnVibration(), c.on) << c.what;
        audio->PlayVibrate();
        EXPECT_EQ(_vibrations, c.on ? 1 : 0) << c.what;
    }
}

TEST_F(AudioManagerTest, OnlyOneShotEffectsAreGatedByTheStoredSound) {
    struct Op {
        const char* what;
        std::function<void(AudioManager&)> play;
        const char* clip;
        bool gated;
    };
    // The gated flag marks one-shot effects, which check the stored Sound before they play. The
    // loop and both kinds of music start whatever that value is, and their loudness is left to the
    // mixer.
    const Op ops[] = {
        {"PlaySoundEffect", [&](AudioManager& a) { a.PlaySoundEffect(Clip("pouring-oil")); },
         "pouring-oil", true},
        {"PlaySoundEffect by name", [](AudioManager& a) { a.PlaySoundEffect("pouring-oil"); },
         "pouring-oil", true},
        {"PlayShakeEffect", [&](AudioManager& a) { a.PlayShakeEffect(Clip("shake-flour")); },
         "shake-flour", true},
        {"PlayAudioClick", [](AudioManager& a) { a.PlayAudioClick(); }, "click", true},
        {"PlaySoundLoop", [&](AudioManager& a) { a.PlaySoundLoop(Clip("boiling-oil")); },
         "boiling-oil", false},
        {"PlayBMG", [&](AudioManager& a) { a.PlayBMG(Clip("music-home")); }, "music-home", false},
        {"PlayMusicGamePlay", [&](AudioManager& a) { a.PlayMusicGamePlay(Clip("music-live")); },
         "music-live", false},
    };
    for (float sound : {1.0f, 0.0005f, 0.0f}) {
        for (const auto& op : ops) {
            // A fresh manager for each operation keeps a sound still running from the previous one
            // from affecting it, such as a shake that would hold back the next shake.
            engine::SceneManager::UnloadAll();
            Prefs::SetFloat("Sound", sound);
            auto* audio = MakeManager();
            _backend->ClearPlayed();
            op.play(*audio);
            // The gate compares the stored volume with zero, not with the mixer's floor: 0.0005
            // maps to -80 dB and yet the effect is still started, while 0 starts nothing.
            bool expected = !(op.gated && sound <= 0);
            EXPECT_EQ(_backend->PlayCount(op.clip), expected ? 1 : 0)
                << op.what << " at Sound " << sound;
        }
    }
}

TEST_F(AudioManagerTest, GatingReadsTheStoredValueAtEveryCall) {
    auto* audio = MakeManager();
    audio->PlaySoundEffect(Clip("click"));
    audio->SetSound(0);
    audio->PlaySoundEffect(Clip("click"));
    Prefs::SetFloat("Sound", 0.3f); // as the settings popup's slider would
    audio->PlaySoundEffect(Clip("click"));
    // The first call plays at the default volume of 1, the second is refused at 0 and the third
    // plays at 0.3. The last value went straight into Prefs, past the manager, so a value cached
    // in SetSound would fail here.
    EXPECT_EQ(_backend->PlayCount("click"), 2);
}

TEST_F(AudioManagerTest, EffectsOverlapAndStopTogether) {
    auto* audio = MakeManager();
    audio->PlaySoundEffect(Clip("pouring-oil"));
    Advance(0.5);
    // The 1.2 s clip has 0.7 s left at this point, so both plays sound together. The stop below
    // has to end both, or the source would still report that it is playing.
    audio->PlaySoundEffect(Clip("pouring-oil"));
    EXPECT_EQ(_backend->PlayCount("pouring-oil"), 2);
    EXPECT_TRUE(audio->audioSoundEffect->IsPlaying());
    audio->StopSoundEffect();
    EXPECT_FALSE(audio->audioSoundEffect->IsPlaying());
}

TEST_F(AudioManagerTest, ShakeStartsAgainOnlyOnceThePreviousOneEnded) {
    auto* audio = MakeManager();
    // Called every frame while shaking: 0.42 s clip, 0.1 s frames, 1 s of shaking.
    for (int frame = 0; frame < 10; ++frame) {
        // The clip started at 0 s ends at 0.42 s, so the calls at 0.1 to 0.4 s are refused and the
        // one at 0.5 s starts it again. That one runs to 0.92 s, so the calls at 0.6 to 0.9 s are
        // refused as well, which leaves two starts.
        audio->PlayShakeEffect(Clip("shake-flour"));
        Advance(0.1);
    }
    EXPECT_EQ(_backend->PlayCount("shake-flour"), 2) << "started at 0 s and 0.5 s";
    audio->StopShakeEffect();
    audio->PlayShakeEffect("shake-flour");
    EXPECT_EQ(_backend->PlayCount("shake-flour"), 3) << "stopping frees it at once";
}

TEST_F(AudioManagerTest, LoopingEffectReplacesTheOneBefore) {
    auto* audio = MakeManager();
    audio->PlaySoundLoop(Clip("boiling-oil"));
    audio->PlaySoundLoop(Clip("pouring-oil"));
    ASSERT_EQ(_backend->Played().size(), 2u);
    EXPECT_TRUE(_backend->Played().back().Loop);
    // Far beyond the clip's 1.2 s, so a source that still plays must be looping.
    Advance(5);
    EXPECT_TRUE(audio->audioSoundEffectLoop->IsPlaying());
    int playing = 0;
    // An empty clip name marks a free channel. One busy channel holding the second clip shows that
    // the first loop was stopped and not left running underneath.
    for (int ch = 0; ch < _backend->ChannelCount(); ++ch)
        if (!_backend->ChannelClip(ch).empty()) {
            ++playing;
            EXPECT_EQ(_backend->ChannelClip(ch), "pouring-oil");
        }
    EXPECT_EQ(playing, 1);
    audio->StopSoundLoop();
    EXPECT_FALSE(audio->audioSoundEffectLoop->IsPlaying());
}

TEST_F(AudioManagerTest, MainMusicFlagAndRestarts) {
    auto* audio = MakeManager();
    audio->PlayMusicMain();
    EXPECT_FALSE(audio->isPlayingMainMusic) << "no clip on the main source yet";
    // PlayBMG starts the clip but leaves the flag clear, so the next PlayMusicMain starts it a
    // second time and sets the flag. While the flag is set, further calls return without a
    // restart.
    audio->PlayBMG(Clip("music-home"));
    EXPECT_FALSE(audio->isPlayingMainMusic);
    EXPECT_TRUE(_backend->Played().back().Loop) << "the main source loops";
    audio->PlayMusicMain();
    EXPECT_TRUE(audio->isPlayingMainMusic);
    EXPECT_EQ(_backend->PlayCount("music-home"), 2) << "restarted, as the flag was clear";
    audio->PlayMusicMain();
    EXPECT_EQ(_backend->PlayCount("music-home"), 2) << "a second call does nothing";

    audio->PlayBMG(AudioManager::Clip{});
    EXPECT_TRUE(audio->isPlayingMainMusic) << "a missing clip changes nothing";
    EXPECT_TRUE(audio->audioMain->IsPlaying());
    audio->StopBGM();
    EXPECT_FALSE(audio->isPlayingMainMusic);
    EXPECT_FALSE(audio->audioMain->IsPlaying());
    // StopBGM clears the flag but leaves the clip on the source, so the music can start again
    // without being handed the clip, which makes the third play.
    audio->PlayMusicMain();
    EXPECT_EQ(_backend->PlayCount("music-home"), 3);
}

TEST_F(AudioManagerTest, StepMusicPlaysOnceBesideTheMainMusic) {
    auto* audio = MakeManager();
    audio->PlayBMG("music-home");
    audio->audioGamePlay->Source().SetLoop(true); // whatever the scene set
    audio->PlayMusicGamePlay("music-live");
    EXPECT_FALSE(_backend->Played().back().Loop);
    // Past the 8 s of the step music, which must have ended by now. The main music is on a source
    // of its own and goes on.
    Advance(8.5);
    EXPECT_FALSE(audio->audioGamePlay->IsPlaying()) << "once, not looping";
    EXPECT_TRUE(audio->audioMain->IsPlaying());
    audio->PlayMusicGamePlay("music-live");
    audio->StopMusicGamePlay();
    EXPECT_FALSE(audio->audioGamePlay->IsPlaying());
    EXPECT_EQ(audio->audioGamePlay->Source().OutputGroup(), "Music");
    EXPECT_EQ(audio->audioSoundEffect->Source().OutputGroup(), "Sound");
}

TEST_F(AudioManagerTest, GameSoundTableNamesPlayTheirClip) {
    auto* audio = MakeManager();
    GameSoundSO table;
    table.BG_Home = "music-home";
    table.Sounds = {"click", "pouring-oil"};
    // Capture starts after the manager has woken, so lines logged during its start-up do not count
    // against the empty log expected below.
    engine::LogCapture log;
    audio->PlaySoundEffect(table.GetSound("pouring-oil"));
    audio->PlaySoundEffect(table.GetSound("pour-oil")); // not in the table
    audio->PlayBMG(table.GetHomeSound());
    EXPECT_EQ(_backend->PlayCount("pouring-oil"), 1);
    EXPECT_EQ(_backend->PlayCount("music-home"), 1);
    EXPECT_TRUE(log.Lines().empty()) << "a name missing from the table is silent";
}

} // namespace

TEST_F(AudioManagerTest, BitesRotateTheirTakesAndNeverRepeatOne) {
    for (const char* n : {"crunch-1", "crunch-2", "crunch-2-v2", "crunch-4", "gulp", "gulp-v2",
                          "voice-blow", "voice-blow-v2", "chew"})
        AddClip(n, 0.3);
    auto* audio = MakeManager();
    // The requested clip comes first, then its v2 variant, then the siblings with other numbers.
    // There is no crunch-3 among the clips, so the list skips it, and a name without any clip
    // gives an empty list.
    EXPECT_EQ(AudioManager::Takes("crunch-2"),
              (std::vector<std::string>{"crunch-2", "crunch-2-v2", "crunch-1", "crunch-4"}));
    EXPECT_EQ(AudioManager::Takes("chew"), (std::vector<std::string>{"chew"}));
    EXPECT_TRUE(AudioManager::Takes("missing").empty());

    // A meal of crunchy bites, then drinks, with reactions between them.
    struct Step {
        const char* clip;
        bool bite;
    };
    std::vector<Step> meal;
    for (int i = 0; i < 12; ++i)
        meal.push_back({"crunch-2", true}), meal.push_back({"voice-blow", false});
    for (int i = 0; i < 6; ++i)
        meal.push_back({"gulp", true});
    for (const Step& s : meal)
        audio->PlayTake(s.clip, s.bite);
    const auto& played = _backend->Played();
    ASSERT_EQ(played.size(), meal.size());
    // First plays are the table's own clips, at full level.
    EXPECT_EQ(played[0].Clip, "crunch-2");
    EXPECT_EQ(played[0].Volume, 1.0f);
    EXPECT_EQ(played[1].Clip, "voice-blow");
    std::string lastBite, lastVoice;
    std::set<std::string> heard;
    for (size_t i = 0; i < played.size(); ++i) {
        const auto& p = played[i];
        heard.insert(p.Clip);
        EXPECT_GE(p.Volume, AudioManager::TakeGainMin) << i;
        EXPECT_LE(p.Volume, 1.0f) << i;
        EXPECT_EQ(p.Ducks, !meal[i].bite) << i << ": a voice pulls the music down, a bite not";
        // Bites and voices are compared within their own kind. With a single last clip, the voice
        // between two bites would hide a repeated bite, as in crunch-2, voice-blow, crunch-2.
        std::string& last = meal[i].bite ? lastBite : lastVoice;
        EXPECT_NE(p.Clip, last) << "take " << i << " repeats " << last;
        last = p.Clip;
    }
    // Every take of each family came up, the numbered siblings too.
    for (const char* n : {"crunch-1", "crunch-2", "crunch-2-v2", "crunch-4", "gulp", "gulp-v2",
                          "voice-blow", "voice-blow-v2"})
        EXPECT_TRUE(heard.count(n)) << n;

    // A family of one take still plays (it cannot vary), and silence gates takes too.
    audio->PlayTake("chew", true);
    audio->PlayTake("chew", true);
    EXPECT_EQ(_backend->PlayCount("chew"), 2);
    audio->SetSound(0);
    audio->PlayTake("gulp", true);
    // The meal has 12 * 2 + 6 = 30 plays and chew adds two, so 32 are expected. The gulp asked for
    // at Sound 0 adds none.
    EXPECT_EQ(_backend->Played().size(), meal.size() + 2);
}

TEST_F(AudioManagerTest, MusicPlaysUnderTheEffects) {
    auto* audio = MakeManager();
    audio->PlayBMG(Clip("music-home"));
    audio->PlaySoundEffect(Clip("click"));
    const auto& played = _backend->Played();
    ASSERT_EQ(played.size(), 2u);
    // The music was played first and the click second. Subtracting their decibels gives the ratio
    // of the two volumes, which must match the constant whatever level the effect itself has.
    EXPECT_NEAR(AudioMixer::LinearToDecibels(played[0].Volume) -
                    AudioMixer::LinearToDecibels(played[1].Volume),
                AudioManager::MusicUnderEffectsDb, 0.01);
    EXPECT_EQ(Decibels("Music"), 0.0f); // the player's level stays as stored
}
