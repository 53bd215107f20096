/*
 * Checks that a component's playback follows its object's active state and that cloning copies
 * settings without sound. The fixture clears the scene and starts a four-channel NullAudioBackend
 * on the shared AudioSystem before each test. The tune is put straight into that backend, so no
 * WAV file is read.
 */
#include "engine/audio/AudioSourceComponent.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
class AudioComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::UnloadAll();
        auto b = std::make_unique<NullAudioBackend>(4);
        // Taken before the move; valid until Shutdown replaces the backend.
        _backend = b.get();
        AudioSystem::Get().Start(std::move(b));
        _clip = std::make_shared<AudioClip>();
        _clip->Name = "tune";
        // Registered straight in the backend: a clip loaded by this backend needs no file.
        _clip->Handle = _backend->AddClip("tune", 1.0);
        // The matching serial, with Ticket left at 0, makes Resolve accept the handle as it is
        // instead of loading from the empty Path.
        _clip->BackendSerial = AudioSystem::Get().BackendSerial();
    }
    void TearDown() override {
        SceneManager::UnloadAll();
        AudioSystem::Get().Shutdown();
    }
    NullAudioBackend* _backend = nullptr;
    std::shared_ptr<AudioClip> _clip;
};
} // namespace

TEST_F(AudioComponentTest, PlaysOnEnableAndStopsOnDisable) {
    auto* go = GameObject::Create("Music");
    // Inactive while it is set up, so OnEnable runs only once the clip and flag are in place.
    go->SetActive(false);
    auto* src = go->AddComponent<AudioSourceComponent>();
    src->_playOnAwake = true;
    src->Source().SetClip(_clip);
    src->Source().SetLoop(true);
    EXPECT_FALSE(src->IsPlaying());
    go->SetActive(true);
    EXPECT_TRUE(src->IsPlaying());
    go->SetActive(false);
    EXPECT_FALSE(src->IsPlaying());
    EXPECT_EQ(_backend->PlayCount("tune"), 1);
}

TEST_F(AudioComponentTest, CloneKeepsSettingsButNotThePlayback) {
    auto* go = GameObject::Create("Sfx");
    auto* src = go->AddComponent<AudioSourceComponent>();
    src->Source().SetClip(_clip);
    src->Source().SetVolume(0.4f);
    src->Source().SetOutputGroup("Sound");
    src->Play();
    auto* copy = GameObject::Instantiate(*go)->GetComponent<AudioSourceComponent>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Source().Clip(), _clip);
    EXPECT_EQ(copy->Source().Volume(), 0.4f);
    EXPECT_EQ(copy->Source().OutputGroup(), "Sound");
    EXPECT_FALSE(copy->IsPlaying());
    EXPECT_TRUE(src->IsPlaying());
}
