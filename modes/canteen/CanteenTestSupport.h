#pragma once
// Shared by the canteen tests: the live test scene (bus, canvas, 60 Hz frames, tweens), the
// shipped canteen catalogues and streamer skeleton with made-up pictures named as asked, stored
// settings and a fresh save in a temporary folder, and scripted rewarded ads. Build() makes the
// whole canteen under the canvas, as the game scene does.
#include "core/DataManager.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Prefs.h"
#include "engine/skeleton/SkeletonLoader.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "live/LiveTestSupport.h"
#include "modes/canteen/CanteenAudio.h"
#include "modes/canteen/CanteenLayout.h"
#include "modes/canteen/CanteenManager.h"
#include "shell/ShellServices.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

namespace canteen_test {

using SLunch::Tray::FoodItemData;
using SLunch::Tray::FoodItemPtr;

// A food or drink record with made-up pictures: `small` and `big` phase pictures named
// "<name>_s<n>" and "<name>_b<n>".
inline FoodItemPtr Food(int32_t id, int32_t levelUnlock = 0, int32_t unlockValue = 0,
                        int32_t bonus = 1, int small = 3, int big = 4,
                        const std::string& name = "") {
    auto f = std::make_shared<FoodItemData>();
    f->ID = id;
    f->FoodName = name.empty() ? "food" + std::to_string(id) : name;
    for (int i = 1; i <= small; ++i)
        f->SmallPhases.push_back(f->FoodName + "_s" + std::to_string(i));
    for (int i = 1; i <= big; ++i)
        f->BigPhases.push_back(f->FoodName + "_b" + std::to_string(i));
    f->EndSmallPhase = f->FoodName + "_end_s";
    f->EndBigPhase = f->FoodName + "_end_b";
    f->ToolFull = f->FoodName + "_tool";
    f->LevelUnlock = levelUnlock;
    f->UnlockValue = unlockValue;
    f->BonusValue = bonus;
    return f;
}

class CanteenTest : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        folder_ =
            (std::filesystem::temp_directory_path() /
             ("nomcast-canteen-" + std::to_string(::getpid()) + "-" + std::to_string(++counter)))
                .string();
        std::filesystem::create_directories(folder_);
        engine::Prefs::Open(folder_);
        engine::AssetStore::SetRoots({std::string(NOMCAST_SOURCE_DIR) + "/assets"});
        engine::SkeletonLoader::Register();
        data.SetDataFolder(folder_);
        data.ResetData();
        ShellServices::Calls calls;
        calls.showRewarded = [this](ShellServices::AdCallback cb) {
            ++adRequests;
            cb(adResult);
        };
        calls.data = [this] { return &data; };
        ShellServices::Override(std::move(calls));
    }
    void TearDown() override {
        ShellServices::Reset();
        engine::Prefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    SLunch::CanteenManager* Build() {
        manager = SLunch::CanteenLayout::Build(fx.Root());
        manager->gameObject()->SetActive(true);
        return manager;
    }
    // A press, a move over `steps` frames and a release, with one finger.
    void Drag(engine::Vec2 from, engine::Vec2 to, int pointer = 0, int steps = 6) {
        engine::EventSystem::PointerDown(from, pointer);
        fx.Frames(1);
        for (int i = 1; i <= steps; ++i) {
            engine::EventSystem::PointerMove(from + (to - from) * (float(i) / float(steps)),
                                             pointer);
            fx.Frames(1);
        }
        engine::EventSystem::PointerUp(to, pointer);
        fx.Frames(1);
    }
    static engine::Vec2 At(engine::GameObject* go) { return engine::RectOf(go)->WorldPosition(); }
    void RunUntil(const std::function<bool()>& done, float limit = 20) {
        for (int i = 0; i < int(limit * 60) && !done(); ++i)
            fx.Frames(1);
    }

    live_test::LiveFixture fx;
    DataManager data{"ABCDEF"};
    SLunch::CanteenManager* manager = nullptr;
    int adRequests = 0;
    bool adResult = true;
    std::string folder_; // the data folder of the stored settings and the save
};

} // namespace canteen_test
