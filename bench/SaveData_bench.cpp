// Cost of writing the save after a change: the whole tree, scrambled, written atomically and
// flushed to disk. Reports the median and the worst of 1000 writes of a typical save.
#include "core/DataManager.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

namespace {
// A player some weeks in: a few dozen owned items, a full mailbox, a day of tasks.
UserSavegame TypicalSave() {
    UserSavegame s = DataManager::LoadDefaultSave();
    DataManager::Migrate(s);
    s.UserInfo.UserName = "Mía's Nom Nom Live 🍜";
    s.LevelSavegame = {14, 6};
    s.CurrencySavegame.CoinsAmount = 48250;
    for (int kind = 0; kind <= 6; ++kind)
        for (int id = 1; id < 4; ++id)
            s.DecorSavegames.Decors.push_back({id, static_cast<DecorType>(kind)});
    for (int kind = 0; kind <= 5; ++kind)
        for (int id = 1; id < 6; ++id)
            s.SkinSavegames.Skins.push_back({id, static_cast<TypeItemDecor>(kind)});
    for (int kind = 0; kind <= 7; ++kind)
        for (int id = 1; id < 3; ++id)
            s.SkinRoomSavegames.Skins.push_back({id, static_cast<TypeRoomDecor>(kind)});
    for (int t = 0; t < 5; ++t)
        s.TasksSavegame.DailyTasksSavegame.push_back({t, 0.4f, t < 2, t < 1});
    s.TasksSavegame.LastTimeGenerated = {2024, 6, 1, 9, 30, 0, 0};
    s.MailSavegame = {1, {3, 1, 6, 2, 5}};
    return s;
}

std::string BenchFolder() {
    return (std::filesystem::path(NOMCAST_BINARY_DIR) / "bench-data" / "SaveData").string();
}

void BM_SaveData(benchmark::State& state) {
    engine::AssetStore::SetRoots({std::string(NOMCAST_SOURCE_DIR) + "/assets"});
    std::filesystem::remove_all(BenchFolder());
    DataManager dm("NMC7Q4");
    dm.SetDataFolder(BenchFolder());
    dm.SetSavegame(TypicalSave());
    std::vector<double> ms;
    ms.reserve(1000);
    for (auto _ : state) {
        dm.Savegame().CurrencySavegame.CoinsAmount += 1; // each write is after a change
        auto t0 = std::chrono::steady_clock::now();
        bool ok = dm.SaveData();
        auto t1 = std::chrono::steady_clock::now();
        if (!ok) state.SkipWithError("SaveData failed");
        double seconds = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(seconds);
        ms.push_back(seconds * 1000.0);
    }
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["worst_ms"] = ms.back();
    }
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(dm.dataPath));
    std::filesystem::remove_all(BenchFolder());
}
BENCHMARK(BM_SaveData)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The part of a write that is the game's own work: serialising and scrambling.
void BM_SaveDataText(benchmark::State& state) {
    engine::AssetStore::SetRoots({std::string(NOMCAST_SOURCE_DIR) + "/assets"});
    UserSavegame s = TypicalSave();
    for (auto _ : state) {
        std::string bytes = DataManager::XOROperator(s.ToJson(), "NMC7Q4");
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_SaveDataText)->Unit(benchmark::kMicrosecond);

// Reading the save back at start-up.
void BM_ParseSave(benchmark::State& state) {
    engine::AssetStore::SetRoots({std::string(NOMCAST_SOURCE_DIR) + "/assets"});
    std::string bytes = DataManager::XOROperator(TypicalSave().ToJson(), "NMC7Q4");
    for (auto _ : state) {
        UserSavegame s;
        std::string error;
        benchmark::DoNotOptimize(DataManager::ParseSave(bytes, "NMC7Q4", s, error));
    }
}
BENCHMARK(BM_ParseSave)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv) {
    engine::Log::SetQuiet(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
