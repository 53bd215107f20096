#pragma once
// Test helper: a world on a fixed virtual step, the game's assets, a fresh data folder, and
// scripted stand-ins registered with Services. Controllers are added by the tests that need them.
#include "engine/core/AssetStore.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "services/AdsController.h"
#include "services/FirebaseController.h"
#include "services/HouseAdMediation.h"
#include "services/Services.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

namespace services::test {

class ServicesFixture : public ::testing::Test {
protected:
    static constexpr float kStep = 0.25f; // exact in binary, so clocks compare exactly

    void SetUp() override {
        engine::SceneManager::UnloadAll();
        engine::Time::Reset();
        engine::Time::SetFixedStep(kStep);
        engine::Canvas::SetViewport({1080, 1920});
        engine::AssetStore::SetRoots({std::string(NOMCAST_SOURCE_DIR) + "/assets"});
        static std::atomic<int> counter{0};
        folder =
            (std::filesystem::temp_directory_path() /
             ("nomcast-services-" + std::to_string(::getpid()) + "-" + std::to_string(++counter)))
                .string();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Prefs::Open(folder);

        Services::Reset();
        settings = AdSettings::Load();
        settings.WatchdogSeconds = 60;
        settings.StandIn.InitSeconds = 0.5;
        settings.StandIn.LoadSeconds = 1;
        Services::SetSettings(settings);
        remote = std::make_shared<LocalRemoteConfig>("", 0.5);
        remote->SetServerValues({});
        Services::SetRemoteConfig(remote);
        analytics = std::make_shared<JsonLinesAnalytics>();
        Services::SetAnalytics(analytics);
        attribution = std::make_shared<JsonLinesAttribution>();
        Services::SetAttribution(attribution);
        mediation.reset();
        plugin.reset();
        ads = nullptr;
    }

    void TearDown() override {
        // One more frame first: it frees objects destroyed since the last one, whose queue
        // would otherwise outlive the unloaded scenes.
        Frame();
        engine::SceneManager::UnloadAll();
        Services::Reset();
        engine::Prefs::Close();
        engine::Time::SetFixedStep(0);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // Makes the ad stand-ins (after the test has adjusted the settings).
    void MakeAdStandIns(AdsMode mode = AdsMode::Fill) {
        Services::SetSettings(settings);
        mediation = std::make_shared<HouseAdMediation>(settings, mode);
        Services::SetMediation(mediation);
        plugin = std::make_shared<LocalNativeAdPlugin>(settings, mode);
        Services::SetNativePlugin(plugin);
    }

    FirebaseController* AddFirebase() {
        auto* go = engine::GameObject::Create("FirebaseController");
        return go->AddComponent<FirebaseController>();
    }

    // Both controllers, started and run until the ads are initialised.
    AdsController* StartAds() {
        if (!mediation) MakeAdStandIns();
        AddFirebase();
        auto* go = engine::GameObject::Create("AdsController");
        ads = go->AddComponent<AdsController>();
        EXPECT_TRUE(RunUntil([this] { return ads->IsInitialized(); }, 10));
        return ads;
    }

    void Frame(float seconds = kStep) {
        engine::Time::SetFixedStep(seconds);
        engine::Time::BeginFrame(0);
        engine::World::Step();
        engine::Time::SetFixedStep(kStep);
    }
    void RunFor(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kStep)
            Frame();
    }
    bool RunUntil(const std::function<bool()>& done, double maxSeconds) {
        for (double t = 0; t <= maxSeconds; t += kStep) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    bool InterReady() const {
        return mediation->IsReady(AdFormat::Interstitial, settings.Units().Interstitial);
    }

    std::string folder;
    AdSettings settings;
    std::shared_ptr<LocalRemoteConfig> remote;
    std::shared_ptr<JsonLinesAnalytics> analytics;
    std::shared_ptr<JsonLinesAttribution> attribution;
    std::shared_ptr<HouseAdMediation> mediation;
    std::shared_ptr<LocalNativeAdPlugin> plugin;
    AdsController* ads = nullptr;
};

} // namespace services::test
