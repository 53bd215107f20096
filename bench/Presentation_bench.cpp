// What one casual frame costs to present: 300 atlas pictures, 20 score labels that change every
// frame, 50 running tweens and one animated skeleton, headless on the software renderer at
// 720x1280. Update (Runtime::Tick: World::Step with the tweens) and render (Runtime::Render) are
// timed apart, and the render against a bare SDL loop that draws the very same quads, in the
// same iteration, so the ratio shows what the engine's path adds on top of SDL.
#include "engine/core/AssetStore.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/sdl/EngineBoot.h"
#include "engine/sdl/SdlBareDraw.h"
#include "engine/sdl/SdlConvert.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonLoader.h"
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Runtime.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

#include "bench/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr int kSprites = 300, kLabels = 20, kTweens = 50, kWarmup = 60;

// Pictures from all three atlas pages, so the frame switches textures like a real screen does.
const char* const kSpriteNames[] = {"donut",     "coin",      "chicken_drumstick", "heart",
                                    "cupcake",   "lock",      "noodle_bowl",       "boba_tea",
                                    "candy_bar", "chips_bag", "ice_cream_cone",    "panel"};

// Score labels that count every frame, as a HUD does: new text, new layout, every frame.
class ScoreBoard : public Component {
public:
    std::vector<Text*> labels;
    uint64_t frame = 0;

protected:
    void Update() override {
        ++frame;
        for (size_t i = 0; i < labels.size(); ++i)
            labels[i]->SetText("Score " + std::to_string(frame * (i + 1) * 7));
    }
};

// Atlas sprites by name; the skeleton's part names (which the atlas may not have yet) fall back to
// atlas pictures of similar size, so the skeleton draws real quads.
void RegisterSprites(const std::shared_ptr<Atlas>& atlas) {
    std::weak_ptr<Atlas> weak = atlas;
    AssetStore::RegisterLoader<Sprite>([weak](const std::string& name) -> std::shared_ptr<Sprite> {
        auto a = weak.lock();
        if (!a) return nullptr;
        if (a->Info(name)) return a->MakeSprite(name);
        return a->MakeSprite(name.find("body") != std::string::npos ? "panel" : "heart");
    });
    AssetStore::ClearCache();
}

std::shared_ptr<const SkeletonData> LoadSkeleton() {
    if (!AssetStore::Resolve("skeletons/streamer.json").empty())
        if (auto data = SkeletonLoader::LoadAsset("streamer")) return data;
    auto text = FileSystem::ReadFile(std::string(NOMCAST_SOURCE_DIR) +
                                     "/engine/skeleton/testdata/fixture.json");
    return text ? SkeletonLoader::Parse(*text, "fixture") : nullptr;
}

struct Bench {
    bool ok = false;
    std::string error;
    std::shared_ptr<Atlas> atlas;
    SdlRenderBackend* backend = nullptr;
};

bool BootEngine(Bench& b) {
    BootOptions o;
    o.headless = true;
    // NOMCAST_BENCH_RENDERER=opengl measures the same frame on a GPU renderer (offscreen GL).
    const char* renderer = std::getenv("NOMCAST_BENCH_RENDERER");
    o.renderer = renderer && *renderer ? renderer : "software";
    o.width = 720;
    o.height = 1280;
    o.audio = "none";
    o.dataDir =
        (std::filesystem::path(NOMCAST_BINARY_DIR) / "bench-data" / "Presentation").string();
    o.assetRoots = {std::string(NOMCAST_BINARY_DIR) + "/assets",
                    std::string(NOMCAST_SOURCE_DIR) + "/assets"};
    if (!EngineBoot::Start(o)) return b.error = "the engine did not start", false;
    auto* platform = dynamic_cast<SdlPlatform*>(EngineBoot::GetPlatform());
    if (!platform) return b.error = "no SDL platform (no renderer?)", false;
    b.backend = &platform->Render();
    if (platform->RendererName() != o.renderer)
        return b.error = "renderer " + o.renderer + " is not available", false;
    b.atlas = std::make_shared<Atlas>(*platform);
    if (!b.atlas->Load()) return b.error = "no sprite atlas: build the atlas_assets target", false;
    RegisterSprites(b.atlas);
    return true;
}

UIImage* AddSprite(GameObject* root, int i) {
    GameObject* go = NewUIObject("Sprite" + std::to_string(i), root);
    auto* img = go->AddComponent<UIImage>();
    img->SetSprite(std::string(kSpriteNames[i % std::size(kSpriteNames)]));
    Vec2 native = img->NativeSize();
    float longest = std::max({native.x, native.y, 1.0f});
    float side = Random::Range(90.0f, 180.0f);
    RectTransform* rt = RectOf(go);
    rt->Place({0, 0}, {Random::Range(60.0f, 1020.0f), Random::Range(60.0f, 1860.0f)},
              native * (side / longest));
    rt->SetLocalRotation(Random::Range(0.0f, 360.0f));
    return img;
}

// Position, scale, tint and turn in turn: the moves a casual screen keeps running.
void AddTween(UIImage* img, int i) {
    RectTransform* rt = img->Rect();
    float d = Random::Range(0.5f, 2.0f);
    Tween t;
    switch (i % 4) {
    case 0:
        t = DOAnchorPos(rt,
                        rt->AnchoredPosition() +
                            Vec2{Random::Range(-200.0f, 200.0f), Random::Range(-200.0f, 200.0f)},
                        d);
        break;
    case 1:
        t = DOScale(rt, 1.6f, d);
        break;
    case 2:
        t = DOColor(img, {Random::Value(), Random::Value(), 1, 0.3f}, d);
        break;
    default:
        t = DOLocalRotate(rt, rt->LocalRotation() + 180, d, RotateMode::FastBeyond360);
    }
    t.SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

void BuildScene(Bench& b) {
    Canvas* canvas = NewCanvas("Canvas");
    GameObject* root = canvas->gameObject();
    std::vector<UIImage*> sprites;
    for (int i = 0; i < kSprites; ++i)
        sprites.push_back(AddSprite(root, i));
    for (int i = 0; i < kTweens; ++i)
        AddTween(sprites[size_t(i)], i);

    GameObject* streamer = NewUIObject("Streamer", root);
    RectOf(streamer)->Place({0.5f, 0.5f}, {0, -200}, {600, 800});
    auto* skeleton = streamer->AddComponent<SkeletonGraphic>();
    skeleton->SetSkeletonData(LoadSkeleton());
    const auto& data = skeleton->SkeletonDataShared();
    if (!data || data->Animations.empty()) {
        b.error = "no skeleton with an animation";
        return;
    }
    skeleton->State().SetAnimation(
        0, data->FindAnimation("Idle") ? "Idle" : data->Animations[0].Name, true);

    GameObject* hud = NewUIObject("Hud", root);
    RectOf(hud)->Stretch();
    auto* board = hud->AddComponent<ScoreBoard>();
    for (int i = 0; i < kLabels; ++i) {
        GameObject* go = NewUIObject("Score" + std::to_string(i), hud);
        RectOf(go)->Place({0, 1}, {30.0f + 540.0f * float(i % 2), -30.0f - 90.0f * float(i / 2)},
                          {500, 70}, {0, 1});
        auto* text = go->AddComponent<Text>();
        text->SetFontSize(42);
        text->SetText("Score 0");
        board->labels.push_back(text);
    }
    b.ok = true;
}

Bench* g_bench = nullptr; // built by the first benchmark that needs it

Bench& Scene() {
    static Bench b = [] {
        Bench s;
        if (BootEngine(s)) BuildScene(s);
        return s;
    }();
    g_bench = &b;
    return b;
}

void BM_PresentationFrame(benchmark::State& state) {
    Bench& b = Scene();
    if (!b.ok) return state.SkipWithError(b.error.c_str());
    for (int i = 0; i < kWarmup; ++i)
        Runtime::Frame();
    using Clock = std::chrono::steady_clock;
    std::vector<double> update, render, bare;
    std::vector<DrawContext::Batch> batches;
    BareScratch scratch;
    size_t quadCount = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        Runtime::Tick();
        auto t1 = Clock::now();
        Runtime::Render(true);
        b.backend->Finish(); // drawn, not only queued, on a GPU renderer
        auto t2 = Clock::now();
        // The same frame again, recorded (untimed), so the bare loop gets exactly its quads.
        batches.clear();
        Runtime::Context().SetRecording(&batches);
        Runtime::Render(true);
        Runtime::Context().SetRecording(nullptr);
        std::vector<BareQuad> quads = BareQuadsFromBatches(batches, *b.backend);
        quadCount = quads.size();
        auto t3 = Clock::now();
        bench::BareFrame(*b.backend, quads, scratch);
        b.backend->Finish();
        auto t4 = Clock::now();
        update.push_back(bench::Ms(t1 - t0));
        render.push_back(bench::Ms(t2 - t1));
        bare.push_back(bench::Ms(t4 - t3));
        state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
    }
    state.counters["update_ms"] = bench::Percentile(update, 0.5);
    state.counters["update_p95_ms"] = bench::Percentile(update, 0.95);
    state.counters["render_ms"] = bench::Percentile(render, 0.5);
    state.counters["render_p95_ms"] = bench::Percentile(render, 0.95);
    const double bareMs = bench::Percentile(bare, 0.5);
    state.counters["bare_ms"] = bareMs;
    state.counters["render_vs_bare"] = bareMs > 0 ? bench::Percentile(render, 0.5) / bareMs : 0;
    state.counters["draw_calls"] = Runtime::LastDrawStats().drawCalls;
    state.counters["quads"] = static_cast<double>(quadCount);
    // NOMCAST_BENCH_SHOTS=DIR keeps a picture of the last measured frame, to check the scene.
    if (const char* dir = std::getenv("NOMCAST_BENCH_SHOTS")) {
        FileSystem::CreateDirectories(dir);
        Runtime::SavePng(FileSystem::Join(dir, "presentation.png"));
    }
}
BENCHMARK(BM_PresentationFrame)->Iterations(150)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_bench) g_bench->atlas.reset(); // its textures go while the renderer is still there
    EngineBoot::Stop();
    return 0;
}
