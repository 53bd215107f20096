#pragma once
// Shared by the shell's tests: a clean world stepped at a fixed 60 Hz with tweens on the frame
// loop, an empty key-value store in a fresh folder, a canvas to build under, and scripted ad and
// remote calls that record what the screens asked for.
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "shell/ShellServices.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

class ShellTest : public ::testing::Test {
protected:
    static constexpr float Step = 1.0f / 60.0f;

    void SetUp() override {
        engine::SceneManager::UnloadAll();
        engine::TweenManager::KillAll();
        engine::Time::Reset();
        engine::Time::SetFixedStep(Step);
        engine::World::ClearHooks();
        engine::World::AddHook(engine::World::Phase::AfterUpdate, [] {
            engine::TweenManager::Update(engine::Time::DeltaTime(),
                                         engine::Time::UnscaledDeltaTime());
        });
        static std::atomic<int> counter{0};
        folder_ =
            (std::filesystem::temp_directory_path() /
             ("nomcast-shell-" + std::to_string(::getpid()) + "-" + std::to_string(++counter)))
                .string();
        std::filesystem::create_directories(folder_);
        engine::Prefs::Open(folder_);
        engine::Prefs::DeleteAll();
        interstitialTimes.clear();
        collapseTimes.clear();
        pendingAds.clear();
        remoteReads.clear();
        remote.clear();
        ShellServices::Override(Scripted());
        canvas = engine::NewCanvas("Canvas")->gameObject();
    }
    void TearDown() override {
        ShellServices::Reset();
        engine::SceneManager::UnloadAll();
        engine::TweenManager::KillAll();
        engine::World::ClearHooks();
        engine::Prefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    static void Frame() {
        engine::Time::BeginFrame(0);
        engine::World::Step();
    }
    static void Run(float seconds) {
        int frames = static_cast<int>(seconds / Step + 0.5f);
        for (int i = 0; i < frames; ++i)
            Frame();
    }
    static double Now() { return engine::Time::Now(); }

    // Interstitials answer at once with `interstitialResult`, or are held in `pendingAds` when
    // holdAds is set; every call is recorded with its game time.
    ShellServices::Calls Scripted() {
        ShellServices::Calls c;
        c.showInterstitial = [this](ShellServices::AdCallback cb) {
            interstitialTimes.push_back(Now());
            if (holdAds)
                pendingAds.push_back(std::move(cb));
            else
                cb(interstitialResult);
        };
        c.showCollapse = [this] { collapseTimes.push_back(Now()); };
        c.adsInitialized = [this] { return adsReady; };
        c.remoteBool = [this](const std::string& key, bool def) {
            remoteReads.push_back(key);
            auto it = remote.find(key);
            return it == remote.end() ? def : it->second;
        };
        return c;
    }

    engine::GameObject* canvas = nullptr;
    std::vector<double> interstitialTimes, collapseTimes;
    std::vector<ShellServices::AdCallback> pendingAds;
    std::vector<std::string> remoteReads;
    std::map<std::string, bool> remote;
    bool holdAds = false, interstitialResult = true, adsReady = true;

private:
    std::string folder_;
};
