// The busiest frame of each live session: its table set as the game sets it, the streamer
// animating, eight viewer comments moving up the column and a coin flight of every coin, headless
// on the software renderer at 720x1280. Update (Runtime::Tick) and render (Runtime::Render, with
// the present, waited for until drawn) are timed apart; goals: update <= 0.2 ms, update + render
// <= 12 ms on the software renderer (its still room and table top copied from static layers),
// <= 4 ms on opengl (NOMCAST_BENCH_RENDERER=opengl). frame_ms is the median, frame_avg_ms and
// frame_p95_ms beside it; frame_cpu_ms is the CPU time of every thread of the process over the
// timed frame (a software GL fills on threads of its own), far less bent by other load on the
// machine than the wall clock. The same quads replayed through bare SDL calls (bare_ms, every piece
// drawn: the bare loop has no static layers) show how much of the render is the renderer's fill.
//
// A session joins with one function that builds its screen under the canvas and opens it as the
// game does (see CookingSession), and one BENCHMARK_CAPTURE line at the bottom.
#include "core/BlindItemListSO.h"
#include "core/DataCache.h"
#include "core/DecorItemData.h"
#include "core/MukbangItemData.h"
#include "core/SupermarketItemData.h"
#include "engine/core/FileSystem.h"
#include "engine/sdl/EngineBoot.h"
#include "engine/sdl/SdlBareDraw.h"
#include "engine/sdl/SdlConvert.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/ui/Runtime.h"
#include "live/CharacterCtrl.h"
#include "live/ClaimCoinCtrl.h"
#include "live/GamePlayLiveLayout.h"
#include "live/GamePlayLivePanel.h"
#include "live/LiveLayout.h"
#include "live/LiveSessionPanel.h"
#include "live/VirtualCommentCtrl.h"
#include "modes/blindbag/BlindItemMukbang.h"
#include "modes/blindbag/BlindShippingLivePanel.h"
#include "modes/canteen/CanteenLayout.h"
#include "modes/canteen/CanteenLivePanel.h"
#include "modes/canteen/CanteenManager.h"
#include "modes/supermarket/SupermarketLivePanel.h"
#include "modes/travel/TravelLivePanel.h"
#include "modes/travel/TravelMapSO.h"
#include "shell/SceneSingletonRegistrar.h"
#include "shell/Scenes.h"
#include "shell/UIManager.h"

#include "bench/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr int kComments = 8, kWarmupFrames = 240;

LiveDish Dish(const char* record, std::initializer_list<std::pair<DecorType, int>> ingredients) {
    LiveDish dish{MukbangItemData::GetItem(record), {}};
    for (auto [type, id] : ingredients)
        if (auto d = DecorItemData::Instance().GetDecorItem(type, id)) dish.second.push_back(d);
    return dish;
}

struct Bench {
    bool ok = false;
    std::string error;
    UIManager* ui = nullptr;
    ClaimCoinCtrl* coins = nullptr;
    SdlRenderBackend* backend = nullptr;
};

// A session's screen, built and opened; an error says why it could not be.
struct LiveSession {
    LiveSessionPanel* panel = nullptr;
    std::string error;
};
using SessionBuilder = LiveSession (*)(UIManager* ui);

bool Boot(Bench& b) {
    BootOptions o;
    o.headless = true;
    const char* renderer = std::getenv("NOMCAST_BENCH_RENDERER");
    o.renderer = renderer && *renderer ? renderer : "software";
    o.width = 720;
    o.height = 1280;
    o.audio = "none";
    o.dataDir = (std::filesystem::path(NOMCAST_BINARY_DIR) / "bench-data" / "LiveFrame").string();
    o.assetRoots = {std::string(NOMCAST_BINARY_DIR) + "/assets",
                    std::string(NOMCAST_SOURCE_DIR) + "/assets"};
    if (!EngineBoot::Start(o)) return b.error = "the engine did not start", false;
    auto* platform = dynamic_cast<SdlPlatform*>(EngineBoot::GetPlatform());
    if (!platform) return b.error = "no SDL platform (no renderer?)", false;
    if (platform->RendererName() != o.renderer)
        return b.error = "renderer " + o.renderer + " is not available", false;
    b.backend = &platform->Render();
    return true;
}

void BuildScene(Bench& b) {
    // The managers register at once: a session opens on this very frame.
    SceneSingletonRegistrar::RegisterAll(scenes::BuildGameManagers());
    MukbangItemData::ClearData();
    DecorItemData::Instance().ClearData();
    DataCache::Reset();
    b.ui = scenes::BuildUICanvas();
    b.coins = live_layout::BuildClaimCoin(b.ui->gameObject(), 8);
    b.ui->_claimCoinCtrl = b.coins;
    scenes::FinishOverlays(b.ui);
    b.ok = true;
}

// ---- the sessions -----------------------------------------------------------------------------

// The cooking session with all three dishes on the table.
LiveSession CookingSession(UIManager* ui) {
    DataCache::LiveStreamMode = LiveStreamMode::Cook;
    DataCache::LiveItems.Clear();
    DataCache::LiveItems.Set(
        CookMode::chicken,
        Dish("chicken", {{DecorType::Chicken, 0}, {DecorType::Flour, 1}, {DecorType::Sauce, 0}}));
    DataCache::LiveItems.Set(
        CookMode::noodle,
        Dish("noodle", {{DecorType::Noodle, 0}, {DecorType::Vegetable, 0}, {DecorType::Meat, 0}}));
    DataCache::LiveItems.Set(CookMode::water, Dish("water", {{DecorType::Water, 1}}));
    if (DataCache::LiveItems.Size() != 3 || !DataCache::LiveItems.Find(CookMode::water)->first)
        return {nullptr, "the dish records are missing"};
    GamePlayLivePanel* live = cooking_live::BuildGamePlayLivePanel(ui->gameObject());
    ui->_gamePlayLivePanel = live;
    ui->ShowGamePlayLivePanel();
    return {live, ""};
}

// The canteen's session with a full tray: every compartment filled to the brim and the drink.
LiveSession CanteenSession(UIManager* ui) {
    auto* m = SLunch::CanteenLayout::Build(ui->gameObject());
    ui->_canteenManager = m;
    const int32_t foods[] = {1, 2, 3, 20, 5};
    SLunch::CanteenManager::TrayContent tray;
    for (int32_t id = 0; id < SLunch::Tray::kSlotCount; ++id) {
        auto food = m->FoodCatalogue().GetFoodItemByID(foods[id]);
        if (!food) return {nullptr, "the canteen foods are missing"};
        auto phases = SLunch::Tray::IsSmallSlotId(id) ? food->SmallPhases : food->BigPhases;
        tray[id] = {food, static_cast<int32_t>(phases.size())};
    }
    auto drink = m->DrinkCatalogue().GetFoodItemByID(101);
    if (!drink) return {nullptr, "the canteen drinks are missing"};
    m->gameObject()->SetActive(true);
    auto* live = m->canteenLivePanel.Get();
    live->ShowPanel(tray, drink);
    return {live, ""};
}

// The supermarket session with a full basket: five products, boxed, with utensils, drinks and a
// gacha dessert.
LiveSession SupermarketSession(UIManager* ui) {
    SupermarketItemData::ClearData();
    ProductList items;
    for (const char* name : {"CupNoodle", "ChiliChips", "ColaBottle", "Sandwich", "Macaron"})
        if (auto item = SupermarketItemData::GetItem(name)) items.push_back(item);
    if (items.size() != 5) return {nullptr, "the products are missing"};
    SupermarketLivePanel* live = SupermarketLivePanel::Build(ui->gameObject());
    ui->_supermarketLivePanel = live;
    ui->ShowSupermarketLivePanel(items);
    return {live, ""};
}

// The blind-bag session with a full order of five laid out, the boxes opened, the rat running.
LiveSession BlindBagSession(UIManager* ui) {
    auto list = BlindItemListSO::Load("SO/blindship/blinditemlist");
    if (!list || list->Items.size() < 17) return {nullptr, "the blind-bag items are missing"};
    ProductList haul;
    for (int id : {0, 2, 6, 9, 12})
        for (auto& item : list->Items)
            if (item->Id == id) haul.push_back(item);
    BlindShippingLivePanel* live = BuildBlindShippingLivePanel(ui->gameObject());
    ui->_blindShippingLivePanel = live;
    ui->ShowBlindShippingLivePanel(haul);
    live->OnOpenAllBlindBox();
    for (int i = 0; i < 90; ++i) // the box's "click", then every box on the table tapped open
        Runtime::Frame();
    for (auto& place : live->_itemMukbangs)
        if (auto* p = dynamic_cast<BlindItemMukbang*>(place.Get()))
            for (int t = 0; t < 4 && !p->IsBoxOpen(); ++t)
                p->OpenItem();
    live->PlayRatSurpriseAnimation();
    return {live, ""};
}

// A trip with its first product glided in: the Night Market.
LiveSession TravelSession(UIManager* ui) {
    SupermarketItemData::ClearData();
    auto maps = TravelMapCollectionSO::Load();
    if (!maps || maps->TravelMaps.size() < 2) return {nullptr, "the trips are missing"};
    auto trip = maps->TravelMaps[1];
    TravelLivePanel* live = TravelLivePanel::Build(ui->gameObject());
    ui->_travelLivePanel = live;
    DataCache::SupermarketItems = trip->Items;
    if (!live->ShowPanel(trip)) return {nullptr, "the trip did not start"};
    return {live, ""};
}

// The session of this benchmark, open and busy: built the first time, the others hidden.
LiveSession& Open(Bench& b, SessionBuilder build) {
    static std::map<SessionBuilder, LiveSession> sessions;
    for (auto& [builder, s] : sessions)
        if (builder != build && s.panel) s.panel->gameObject()->SetActive(false);
    auto it = sessions.find(build);
    if (it != sessions.end()) return it->second;
    LiveSession& s = sessions[build] = build(b.ui);
    if (!s.panel) return s;
    // The game builds its coin flight above every screen; a session built here comes after it.
    b.coins->gameObject()->SetAsLastSibling();
    VirtualCommentCtrl* comments = s.panel->_virtualCommentCtrl.Get();
    if (!comments || !s.panel->_character) {
        s.error = "the session has no comment column or streamer";
        s.panel = nullptr;
        return s;
    }
    // Eight bubbles on show, a new one before the last has settled: all of them move.
    comments->_maxShow = kComments;
    comments->_delayComment = comments->_delayEffect * 0.8f;
    return s;
}

// Every coin in the air: a new flight as soon as the last one lands.
void KeepCoinsFlying(Bench& b) {
    if (b.coins->gameObject()->ActiveSelf()) return;
    b.coins->PlayAnim({540, 700}, {900, 1800}, 200, true, false, nullptr, nullptr);
}

Bench& Scene() {
    static Bench b = [] {
        Bench s;
        if (Boot(s)) BuildScene(s);
        return s;
    }();
    return b;
}

void BM_LiveFrame(benchmark::State& state, SessionBuilder build, const char* shot) {
    Bench& b = Scene();
    if (!b.ok) return state.SkipWithError(b.error.c_str());
    LiveSession& session = Open(b, build);
    if (!session.panel) return state.SkipWithError(session.error.c_str());
    for (int i = 0; i < kWarmupFrames; ++i) {
        KeepCoinsFlying(b);
        Runtime::Frame();
    }
    using Clock = std::chrono::steady_clock;
    std::vector<double> update, render, total, bare, cpu;
    std::vector<DrawContext::Batch> batches;
    BareScratch scratch;
    // NOMCAST_BENCH_BARE=0 leaves the bare replay out (a profile then shows the timed frames
    // alone).
    const char* bareEnv = std::getenv("NOMCAST_BENCH_BARE");
    const bool withBare = !bareEnv || std::string(bareEnv) != "0";
    for (auto _ : state) {
        KeepCoinsFlying(b);
        const double c0 = bench::ProcessCpuMs();
        auto t0 = Clock::now();
        Runtime::Tick();
        auto t1 = Clock::now();
        Runtime::Render(true);
        b.backend->Finish(); // a GPU renderer's frame counts once it is drawn, not queued
        auto t2 = Clock::now();
        cpu.push_back(bench::ProcessCpuMs() - c0);
        update.push_back(bench::Ms(t1 - t0));
        render.push_back(bench::Ms(t2 - t1));
        total.push_back(bench::Ms(t2 - t0));
        state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
        if (!withBare) continue;
        // The same frame again, recorded (untimed), and replayed by bare SDL.
        batches.clear();
        Runtime::Context().SetRecording(&batches);
        Runtime::Render(true);
        Runtime::Context().SetRecording(nullptr);
        std::vector<BareQuad> quads = BareQuadsFromBatches(batches, *b.backend);
        // A GPU renderer would otherwise still be drawing the untimed frames when the next timed
        // one starts, and that frame would wait for them: each timed or untimed frame starts
        // with nothing queued and counts once drawn.
        b.backend->Finish();
        auto t3 = Clock::now();
        bench::BareFrame(*b.backend, quads, scratch);
        b.backend->Finish();
        bare.push_back(bench::Ms(Clock::now() - t3));
    }
    state.counters["update_ms"] = bench::Percentile(update, 0.5);
    state.counters["update_p95_ms"] = bench::Percentile(update, 0.95);
    state.counters["render_ms"] = bench::Percentile(render, 0.5);
    state.counters["render_p95_ms"] = bench::Percentile(render, 0.95);
    state.counters["frame_ms"] = bench::Percentile(total, 0.5);
    state.counters["frame_avg_ms"] = bench::Mean(total);
    state.counters["frame_p95_ms"] = bench::Percentile(total, 0.95);
    state.counters["frame_cpu_ms"] = bench::Mean(cpu);
    if (withBare) state.counters["bare_ms"] = bench::Percentile(bare, 0.5);
    state.counters["comments_moving"] =
        static_cast<double>(session.panel->_virtualCommentCtrl->Showing().size());
    state.counters["draw_calls"] = Runtime::LastDrawStats().drawCalls;
    // NOMCAST_BENCH_SHOTS=DIR keeps a picture of the last measured frame, to check the scene.
    if (const char* dir = std::getenv("NOMCAST_BENCH_SHOTS")) {
        FileSystem::CreateDirectories(dir);
        Runtime::SavePng(FileSystem::Join(dir, std::string("live_frame_") + shot + ".png"));
    }
}
// One line per session.
BENCHMARK_CAPTURE(BM_LiveFrame, cooking, &CookingSession, "cooking")
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LiveFrame, canteen, &CanteenSession, "canteen")
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LiveFrame, supermarket, &SupermarketSession, "supermarket")
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LiveFrame, blindbag, &BlindBagSession, "blindbag")
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LiveFrame, travel, &TravelSession, "travel")
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    engine::SceneManager::UnloadAll(); // the session's pictures go while the renderer is there
    EngineBoot::Stop();
    return 0;
}
