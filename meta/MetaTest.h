#pragma once
// Shared by the tests of meta/: a fresh scene on the widget fakes stepped at 64 frames a second
// (a step that adds up to whole and half seconds exactly), tweens on the frame loop, the source
// assets, an empty key-value store and save in a folder of their own, a silent audio backend
// that counts what plays, and the game's managers (save, tables, audio, event bus) registered.
// Header-only; only the tests include it.
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GlyphCache.h"
#include "engine/ui/Runtime.h"
#include "engine/ui/WidgetTestSupport.h"
#include "shell/AudioManager.h"
#include "shell/DataManagerComponent.h"
#include "shell/GameManager.h"
#include "shell/Observer.h"
#include "shell/Popup.h"
#include "shell/SceneSingletonRegistrar.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

class MetaTest : public ::testing::Test {
public:
    static constexpr float Step = 1.0f / 64.0f;

protected:
    void SetUp() override {
        using namespace engine;
        SceneManager::UnloadAll();
        EventSystem::Reset();
        TweenManager::KillAll();
        GlyphCache::Instance().Reset();
        Time::Reset();
        Popup::ClearActivePopups();
        Canvas::SetViewport({1080, 1920});
        Runtime::Init(&platform, RuntimeOptions{true, Step, {}});
        World::ClearHooks();
        World::AddHook(World::Phase::AfterUpdate,
                       [] { TweenManager::Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
        static std::atomic<int> counter{0};
        folder = std::filesystem::temp_directory_path() /
                 ("nomcast-meta-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Prefs::Close();
        Prefs::Open(folder.string());
        // No review prompt at the end of a return home.
        Prefs::SetInt("InstantRate", 1);
        AssetStore::SetRoots({std::string(NOMCAST_SOURCE_DIR) + "/assets"});
        AssetStore::ClearCache();
        StartAudio();
        canvas = NewCanvas("Canvas")->gameObject();
        BuildManagers();
    }
    void TearDown() override {
        using namespace engine;
        TweenManager::KillAll(false);
        SceneManager::UnloadAll();
        World::ClearHooks();
        Popup::ClearActivePopups();
        Runtime::Shutdown();
        EventSystem::Reset();
        GlyphCache::Instance().Reset();
        AudioSystem::Get().Shutdown();
        AudioSystem::RegisterClipLoader();
        AssetStore::ClearCache();
        Prefs::Close();
        Time::Reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine::Runtime::Tick();
    }
    static void Seconds(float s) { Frames(static_cast<int>(s / Step + 0.5f)); }

    DataManager& Data() { return *DataManagerComponent::Current(); }
    int Plays(const std::string& clip) const { return backend->PlayCount(clip); }

    engine::GameObject* canvas = nullptr;
    engine::testing::FakePlatform platform;
    engine::NullAudioBackend* backend = nullptr;
    std::filesystem::path folder;

private:
    void StartAudio() {
        using namespace engine;
        auto b = std::make_unique<NullAudioBackend>(16);
        backend = b.get();
        ASSERT_TRUE(AudioSystem::Get().Start(std::move(b)));
        clips.clear();
        for (const char* name : {"click", "levelup", "popup", "coin-land"}) {
            auto clip = std::make_shared<AudioClip>();
            clip->Name = name;
            clip->Seconds = 0.1;
            clip->Handle = backend->AddClip(name, 0.1);
            clip->BackendSerial = AudioSystem::Get().BackendSerial();
            clips[name] = clip;
        }
        AssetStore::RegisterLoader<AudioClip>([this](const std::string& n) {
            auto it = clips.find(n);
            return it == clips.end() ? nullptr : it->second;
        });
    }
    // Inactive while the components go in, so the save loads only after registration.
    void BuildManagers() {
        auto* managers = engine::GameObject::Create("Managers");
        managers->SetActive(false);
        managers->AddComponent<SceneSingletonRegistrar>();
        managers->AddComponent<GameManager>();
        managers->AddComponent<DataManagerComponent>();
        managers->AddComponent<Observer>();
        managers->AddComponent<AudioManager>();
        managers->SetActive(true);
    }

    std::map<std::string, std::shared_ptr<engine::AudioClip>> clips;
};
