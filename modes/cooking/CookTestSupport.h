/*
 * SetUp puts the engine's global state back to a known start, then builds a canvas, a UIManager
 * and the fake completed screen; a test moves time only through Frame, Run or RunUntil. The
 * services are answered by this fixture's own save and ad counters, so a test can set a level or
 * an ad result and see the effect at the next request. TearDown undoes the global parts while the
 * fixture is still alive.
 */
#pragma once
// Shared by the cooking tests: a clean world stepped at a fixed 60 Hz with tweens on the frame
// loop, the shipped assets (ingredients, dishes, skeletons) with made-up pictures named as asked,
// a fresh save in a temporary folder, scripted rewarded ads, and a completed screen that records
// what it was handed.
#include "core/DataCache.h"
#include "core/DataManager.h"
#include "core/DecorItemData.h"
#include "core/MukbangItemData.h"
#include "live/SessionServices.h"
#include "shell/UIManager.h"
#include "shell/UIManagerScreens.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/core/Time.h"
#include "engine/skeleton/SkeletonLoader.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

// Stands in for the completed screen.
class FakeCompletedPanel : public engine::Component, public ICompletedScreen {
public:
    // The items are copied, so a record stays as it was even if the cooking screen changes its
    // dish later. `time` is game time, comparable with Now().
    struct Call {
        CookMode mode;
        DecorList items;
        double time;
    };
    std::vector<Call> calls;
    void ShowCompletedPanel(CookMode mode, const DecorList& items) override {
        calls.push_back({mode, items, engine::Time::Now()});
    }
};

class CookTest : public ::testing::Test {
protected:
    static constexpr float Step = 1.0f / 60.0f;

    void SetUp() override {
        // Scenes, tweens and hooks are global and would carry over from the test before, so they
        // go first.
        engine::SceneManager::UnloadAll();
        engine::EventSystem::Reset();
        engine::TweenManager::KillAll();
        engine::Time::Reset();
        engine::Time::SetFixedStep(Step);
        // Cleared before adding: a second copy of the tween hook would advance every tween twice
        // per frame.
        engine::World::ClearHooks();
        // Tweens move after the components' updates, so one started during an update already gets
        // its first step in the same frame.
        engine::World::AddHook(engine::World::Phase::AfterUpdate, [] {
            engine::TweenManager::Update(engine::Time::DeltaTime(),
                                         engine::Time::UnscaledDeltaTime());
        });
        engine::AssetStore::SetRoots({std::string(NOMCAST_SOURCE_DIR) + "/assets"});
        engine::SkeletonLoader::Register();
        // Any name yields a 300 by 300 sprite carrying that name, so tests can compare names
        // without picture files.
        engine::AssetStore::RegisterLoader<engine::Sprite>([](const std::string& name) {
            auto s = std::make_shared<engine::Sprite>();
            s->name = name;
            s->size = {300, 300};
            return s;
        });
        // Comes after the loader is registered, so no sprite cached from an earlier loader is
        // handed out.
        engine::AssetStore::ClearCache();
        // The process id separates test programs running at once, the counter separates tests
        // within one: process 4242 starts with nomcast-cook-4242-1.
        static std::atomic<int> counter{0};
        folder_ = (std::filesystem::temp_directory_path() /
                   ("nomcast-cook-" + std::to_string(::getpid()) + "-" + std::to_string(++counter)))
                      .string();
        std::filesystem::create_directories(folder_);
        engine::Prefs::Open(folder_);
        // The folder is set before the reset, so anything the reset writes lands in the temporary
        // folder.
        data.SetDataFolder(folder_);
        data.ResetData();
        // Both calls capture this fixture, which is why TearDown resets them. The ad answers
        // before the request returns, with adResult as it stands at that moment.
        SessionServices::Override({[this] { return &data; },
                                [this](SessionServices::AdCallback cb) {
                                    ++adRequests;
                                    cb(adResult);
                                }});
        // The item catalogues and DataCache are shared by all tests, so they are emptied before a
        // cooking mode is chosen.
        MukbangItemData::ClearData();
        DecorItemData::Instance().ClearData();
        DataCache::Reset();
        DataCache::CookModes = {CookMode::chicken};
        canvas = engine::NewCanvas("Canvas")->gameObject();
        ui = canvas->AddComponent<UIManager>();
        auto* completedGo = engine::NewUIObject("CompletedPanel", canvas);
        completed = completedGo->AddComponent<FakeCompletedPanel>();
        ui->_completedPanel = completed;
    }
    void TearDown() override {
        // Goes first, so nothing torn down below can still reach the fixture's save through the
        // services.
        SessionServices::Reset();
        engine::SceneManager::UnloadAll();
        engine::TweenManager::KillAll();
        engine::World::ClearHooks();
        // Closed before its folder is deleted below.
        engine::Prefs::Close();
        DataCache::Reset();
        engine::AssetStore::ClearCache();
        // With an error code remove_all reports a failure instead of throwing, so a leftover
        // folder does not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // The fixed step set in SetUp decides how far time moves, so no elapsed time is passed in.
    static void Frame() {
        engine::Time::BeginFrame(0);
        engine::World::Step();
    }
    static void Run(float seconds) {
        // Adding a half rounds to the nearest frame, so a quotient of 35.999 for 0.6 s still gives
        // 36 frames; 0.005 s gives none.
        int frames = static_cast<int>(seconds / Step + 0.5f);
        for (int i = 0; i < frames; ++i)
            Frame();
    }
    // Steps until `done` holds (at most `limit` seconds); the game time it took.
    static double RunUntil(const std::function<bool()>& done, float limit = 30) {
        // The condition is tested before the first step, so one that already holds returns 0
        // without a frame. At the limit it returns as well, so the caller has to check the time or
        // the condition.
        double start = engine::Time::Now();
        while (!done() && engine::Time::Now() - start < limit)
            Frame();
        return engine::Time::Now() - start;
    }
    static double Now() { return engine::Time::Now(); }

    std::shared_ptr<const DecorItemSO> Ingredient(DecorType type, int id) const {
        return DecorItemData::Instance().GetDecorItem(type, id);
    }
    void SetLevel(int level) { data.Savegame().LevelSavegame.Level = level; }
    void SetCoins(int coins) { data.Savegame().CurrencySavegame.CoinsAmount = coins; }

    DataManager data{"ABCDEF"};
    engine::GameObject* canvas = nullptr;
    UIManager* ui = nullptr;
    FakeCompletedPanel* completed = nullptr;
    int adRequests = 0;
    // Read at each request, so a test can change it between two ads.
    bool adResult = true;

private:
    std::string folder_;
};
