// Start-up content cost: every catalogue and table from the asset store, and the sprite atlases
// (index plus every page decoded and uploaded), headless with the software renderer.
#include "core/DecorItemData.h"
#include "core/MukbangItemData.h"
#include "core/SupermarketItemData.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/sdl/EngineBoot.h"
#include "engine/ui/Atlas.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {
using Clock = std::chrono::steady_clock;

void Boot() {
    static bool started = false;
    if (started) return;
    engine::Log::SetQuiet(true);
    engine::BootOptions b;
    b.headless = true;
    b.audio = "none";
    b.dataDir = "/tmp/nomcast-bench-content";
    engine::EngineBoot::Start(b);
    started = true;
}

void LoadCatalogues() {
    MukbangItemData::ClearData();
    SupermarketItemData::ClearData();
    DecorItemData::Instance().ClearData();
    // The tables: level, mail, sounds and texts are parsed the same way the game reads them.
    for (const char* p : {"SO/Level/LevelSO", "SO/Mail/DataMailReward", "SO/Sound/GameSound",
                          "SO/Sound/CharacterSound", "SO/Sound/PetSound", "SO/Text/BotNames",
                          "SO/Text/ChatEnglish"})
        benchmark::DoNotOptimize(engine::AssetStore::LoadJson(p));
}

void BM_CatalogueLoad(benchmark::State& state) {
    Boot();
    for (auto _ : state)
        LoadCatalogues();
    state.counters["products"] = static_cast<double>(SupermarketItemData::Items().size());
    state.counters["dishes"] = static_cast<double>(MukbangItemData::Items().size());
}

// Everything at once: the index, every page decoded and uploaded, then the catalogues.
void BM_StartupContent(benchmark::State& state) {
    Boot();
    engine::Platform* platform = engine::EngineBoot::GetPlatform();
    size_t bytes = 0, pages = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        engine::Atlas atlas(*platform);
        atlas.Load();
        for (const char* g : {"ui", "bg", "food", "cook", "cookfx", "products", "streamer", "fx"})
            atlas.LoadGroup(g);
        LoadCatalogues();
        auto t1 = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        bytes = atlas.MemoryBytes();
        pages = atlas.DecodedPageCount();
    }
    state.counters["atlas_MiB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
    state.counters["pages"] = static_cast<double>(pages);
}

// What a cold start decodes before the first screen: the index and the groups it shows.
void BM_StartupFirstScreen(benchmark::State& state) {
    Boot();
    engine::Platform* platform = engine::EngineBoot::GetPlatform();
    size_t bytes = 0;
    for (auto _ : state) {
        engine::Atlas atlas(*platform);
        atlas.Load();
        atlas.LoadGroup("ui");
        atlas.LoadGroup("bg");
        LoadCatalogues();
        bytes = atlas.MemoryBytes();
    }
    state.counters["atlas_MiB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}
} // namespace

BENCHMARK(BM_CatalogueLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupContent)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_StartupFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();
