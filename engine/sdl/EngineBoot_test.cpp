/*
 * Starts and stops the real engine headless, with audio off and a data folder of its own, and
 * checks what Start leaves in place: finished worker work, a loaded or absent atlas, glyphs
 * rendered ahead. The fixture supplies base options, each test adjusts them before calling Start,
 * and teardown stops the engine before deleting its folder. The results are read through
 * process-wide accessors, so an engine left running would leak into the next test.
 */
#include "engine/sdl/EngineBoot.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/GlyphCache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>
#include <unistd.h>

namespace engine {
namespace {

class EngineBootTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder;
        // tests within one process reuse the path, hence the removal on both sides.
        dir_ =
            std::filesystem::temp_directory_path() / ("nomcast-boot-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
    }
    void TearDown() override {
        // Also runs after a failed ASSERT or a test that has already called Stop.
        EngineBoot::Stop();
        std::filesystem::remove_all(dir_);
    }
    BootOptions Headless() const {
        BootOptions o;
        o.headless = true;
        o.audio = "none";
        o.dataDir = dir_.string();
        return o;
    }
    std::filesystem::path dir_;
};

TEST_F(EngineBootTest, WorkBesideTheWindowIsDoneWhenStartReturns) {
    BootOptions o = Headless();
    o.firstScreenSprites = {"donut", "progress_back"};
    const auto mainThread = std::this_thread::get_id();
    // Written on the worker and read here, hence atomic.
    std::atomic<bool> elsewhere{false};
    std::atomic<int> lines{0};
    LogCapture log;
    o.besideWindow = [&] {
        elsewhere = std::this_thread::get_id() != mainThread;
        // Slow enough that a start which did not wait for it returns first; it logs while the
        // window opens, as the catalogues do.
        for (int i = 0; i < 200; ++i) {
            Log::Info("beside the window {0}", i);
            // 200 sleeps of at least 100 microseconds keep the worker busy for 20 ms or more.
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            ++lines;
        }
    };
    ASSERT_TRUE(EngineBoot::Start(o));
    EXPECT_TRUE(elsewhere);
    EXPECT_EQ(lines.load(), 200);
    EXPECT_TRUE(log.Contains("beside the window 199"));
    // The atlas index was read off this thread and is in place for the first frame.
    auto atlas = Atlas::Current();
    ASSERT_NE(atlas, nullptr);
    EXPECT_GT(atlas->SpriteCount(), 0u);
    for (const char* name : {"donut", "progress_back"}) {
        auto sprite = AssetStore::Find<Sprite>(name);
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_GT(sprite->size.x, 0) << name;
    }
}

TEST_F(EngineBootTest, StartsWithoutAnAtlasOrAnythingBeside) {
    BootOptions o = Headless();
    // SetUp removed the parent folder, so this root doesn't exist; naming it also keeps the
    // default roots, which may hold an atlas, out of the search.
    o.assetRoots = {dir_.string() + "/no-assets"};
    o.firstScreenSprites = {"donut"};
    LogCapture log;
    ASSERT_TRUE(EngineBoot::Start(o));
    EXPECT_EQ(Atlas::Current(), nullptr);
    EXPECT_TRUE(log.Contains("No sprite atlas found"));
    EXPECT_EQ(AssetStore::Find<Sprite>("donut"), nullptr);
}

TEST_F(EngineBootTest, FirstScreenTextsAreRenderedBeforeTheRendererAndGoWithTheEngine) {
    BootOptions o = Headless();
    // Neither text repeats a character, so the expected count is simply 7 + 4 = 11.
    TextSample title;
    title.size = 130;
    title.bold = true;
    title.text = "Nomcast";
    TextSample tip;
    tip.size = 36;
    tip.text = "Tip!";
    o.firstScreenTexts = {title, tip};
    ASSERT_TRUE(EngineBoot::Start(o));
    // N o m c a s t, then T i p ! in another face.
    EXPECT_EQ(GlyphCache::Instance().AheadCount(), 11u);
    EngineBoot::Stop();
    EXPECT_EQ(GlyphCache::Instance().AheadCount(), 0u) << "the fonts they belong to are gone";
}

} // namespace
} // namespace engine
