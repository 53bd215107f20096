// Reference scenes for comparing our engine with others: `nomcast --bench-scene A|B`.
//   A, a casual frame: 300 spinning pictures, 20 score labels that change every frame, 50 tweens.
//   B, sprite stress: 2000 pictures moving and bouncing off the edges.
// A 720x1280 window (or headless target) with vsync off and no frame cap, seeded. After 60
// warm-up frames, 600 frames are measured from the intervals between frame starts, each frame
// waited for until drawn (GPU renderers queue their work); the scene prints the average, p50,
// p95 and worst of them and the time from process start to the first presented frame, then exits.
// `--frames N` measures N frames instead (the smoke test in ctest runs each scene briefly).
// Sprite i shows bench picture i mod 4, so pictures alternate in draw order; like all game art
// they sit on one atlas page, so the batcher still draws them in one go. Positions below are window
// pixels (y down), mapped into canvas units.
#include "app/App.h"
#include "app/ProcessStart.h"
#include "engine/core/AssetStore.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/sdl/EngineBoot.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Runtime.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace app {
namespace {
using namespace engine;

constexpr int kWidth = 720, kHeight = 1280, kWarmup = 60, kMeasured = 600;
constexpr float kMargin = 32, kTextureSize = 64;
const char* const kTextures[] = {"red_circle", "green_box", "blue_star", "yellow_ring"};

struct SceneSetup {
    int sprites;
    bool spinning;
    bool moving;
    int labels;
    int tweens;
};
const SceneSetup kSceneA{300, true, false, 20, 50};
const SceneSetup kSceneB{2000, false, true, 0, 0};

// Window pixels (y down) <-> canvas units (y up) on the scene's canvas.
struct PixelMap {
    float unitsPerPixel = 1;
    Vec2 ToCanvas(Vec2 px) const {
        return {px.x * unitsPerPixel, (kHeight - px.y) * unitsPerPixel};
    }
    Vec2 ToPixels(Vec2 units) const {
        return {units.x / unitsPerPixel, kHeight - units.y / unitsPerPixel};
    }
};

struct Mover {
    RectTransform* rt = nullptr;
    float spin = 0; // rad/s
    Vec2 velocity;  // pixels/s, y down
};

// The scene's own logic: spins or moves the pictures and counts up the labels every frame.
class BenchDriver : public Component {
public:
    PixelMap map;
    std::vector<Mover> movers;
    std::vector<Text*> labels;
    uint64_t frame = 0;

protected:
    void Update() override {
        const float dt = Time::DeltaTime();
        for (Mover& m : movers) {
            if (m.spin != 0) m.rt->SetLocalRotation(m.rt->LocalRotation() + m.spin * dt * kRad2Deg);
            if (m.velocity.x != 0 || m.velocity.y != 0) Move(m, dt);
        }
        for (size_t i = 0; i < labels.size(); ++i)
            labels[i]->SetText("Score " + std::to_string(frame * (i + 1) * 7));
        ++frame;
    }

private:
    void Move(Mover& m, float dt) {
        Vec2 p = map.ToPixels(m.rt->AnchoredPosition()) + m.velocity * dt;
        Bounce(p.x, m.velocity.x, kMargin, kWidth - kMargin);
        Bounce(p.y, m.velocity.y, kMargin, kHeight - kMargin);
        m.rt->SetAnchoredPosition(map.ToCanvas(p));
    }
    static void Bounce(float& p, float& v, float lo, float hi) {
        if (p < lo) p = lo, v = std::fabs(v);
        if (p > hi) p = hi, v = -std::fabs(v);
    }
};

// The four generated pictures as sprites of 64x64 window pixels each, from the bench atlas (the
// game's atlas pipeline packs them onto one page, so a scene is one texture). The atlas lives as
// long as the scene.
std::unique_ptr<Atlas> g_atlas;

std::vector<std::shared_ptr<const Sprite>> LoadTextures(const PixelMap& map) {
    std::vector<std::shared_ptr<const Sprite>> out;
    Platform* platform = EngineBoot::GetPlatform();
    if (!platform || !platform->Renderer()) return {};
    g_atlas = std::make_unique<Atlas>(*platform);
    if (!g_atlas->Load("benchatlas/atlas.json")) {
        Log::Error("The bench atlas is missing: build the benchtex_assets target");
        return {};
    }
    for (const char* name : kTextures) {
        std::shared_ptr<Sprite> sprite = g_atlas->MakeSprite(name);
        if (!sprite || sprite->DrawTexture() == 0) {
            Log::Error("Bench texture {0} is not in the bench atlas", name);
            return {};
        }
        sprite->size = Vec2{kTextureSize, kTextureSize} * map.unitsPerPixel;
        out.push_back(std::move(sprite));
    }
    return out;
}

std::vector<UIImage*> AddSprites(const SceneSetup& setup, BenchDriver& driver,
                                 const std::vector<std::shared_ptr<const Sprite>>& textures) {
    std::vector<UIImage*> images;
    GameObject* root = driver.gameObject();
    for (int i = 0; i < setup.sprites; ++i) {
        GameObject* go = NewUIObject("Sprite" + std::to_string(i), root);
        auto* img = go->AddComponent<UIImage>();
        img->SetSprite(textures[size_t(i) % textures.size()]);
        img->SetRaycastTarget(false);
        Vec2 px{Random::Range(kMargin, kWidth - kMargin),
                Random::Range(kMargin, kHeight - kMargin)};
        RectTransform* rt = RectOf(go);
        rt->Place({0, 0}, driver.map.ToCanvas(px), img->NativeSize());
        Mover m{rt, 0, {}};
        if (setup.spinning) {
            rt->SetLocalRotation(Random::Range(0.0f, 360.0f));
            rt->SetLocalScale(Random::Range(0.5f, 1.5f));
            m.spin = Random::Range(-2.0f, 2.0f);
        }
        if (setup.moving)
            m.velocity = {Random::Range(-300.0f, 300.0f), Random::Range(-300.0f, 300.0f)};
        driver.movers.push_back(m);
        images.push_back(img);
    }
    return images;
}

// Sprite i cycles by i mod 3 through a move, a scale and a tint, each way 0.5-2 s, endlessly.
void AddTweens(int count, const std::vector<UIImage*>& images, const PixelMap& map) {
    for (int i = 0; i < count && i < int(images.size()); ++i) {
        UIImage* img = images[size_t(i)];
        RectTransform* rt = img->Rect();
        float duration = Random::Range(0.5f, 2.0f);
        Tween t;
        if (i % 3 == 0) {
            Vec2 offset{Random::Range(-150.0f, 150.0f), Random::Range(-150.0f, 150.0f)};
            Vec2 end = map.ToPixels(rt->AnchoredPosition()) + offset;
            t = DOAnchorPos(rt, map.ToCanvas(end), duration);
        } else if (i % 3 == 1) {
            t = DOScale(rt, rt->LocalScale() * 1.8f, duration);
        } else {
            t = DOColor(img, {Random::Value(), Random::Value(), 1, 0.25f}, duration);
        }
        t.SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    }
}

// Two columns of ten at x = 20 and 380, y = 20 + 60 x row (window pixels, top-left corners).
void AddLabels(int count, BenchDriver& driver) {
    const float k = driver.map.unitsPerPixel;
    for (int i = 0; i < count; ++i) {
        GameObject* go = NewUIObject("Score" + std::to_string(i), driver.gameObject());
        Vec2 topLeft{i < 10 ? 20.0f : 380.0f, 20.0f + 60.0f * float(i % 10)};
        RectOf(go)->Place({0, 1}, {topLeft.x * k, -topLeft.y * k}, Vec2{320, 50} * k, {0, 1});
        auto* text = go->AddComponent<Text>();
        text->SetFontSize(int(std::lround(28 * k)));
        text->SetRaycastTarget(false);
        driver.labels.push_back(text);
    }
}

bool BuildScene(const SceneSetup& setup) {
    Canvas* canvas = NewCanvas("BenchCanvas");
    auto* driver = canvas->gameObject()->AddComponent<BenchDriver>();
    driver->map.unitsPerPixel = 1.0f / canvas->ScaleFactor();
    auto textures = LoadTextures(driver->map);
    if (textures.empty()) return false;
    auto images = AddSprites(setup, *driver, textures);
    AddTweens(setup.tweens, images, driver->map);
    AddLabels(setup.labels, *driver); // after the pictures, so they draw on top
    return true;
}

bool Boot(const AppOptions& o) {
    BootOptions b;
    b.headless = o.headless;
    b.dataDir = o.dataDir;
    b.seed = o.seed;
    b.audio = o.audio.empty() ? "none" : o.audio; // the scenes make no sound
    b.renderer = o.renderer;
    b.width = o.width > 0 ? o.width : kWidth;
    b.height = o.height > 0 ? o.height : kHeight;
    b.vsync = false;
    b.assetRoots = {std::string(NOMCAST_BINARY_DIR) + "/assets",
                    std::string(NOMCAST_SOURCE_DIR) + "/assets"};
    if (!EngineBoot::Start(b)) return false;
    Time::SetTargetFrameRate(0); // no frame cap: as fast as the machine goes
    return true;
}

struct FrameFigures {
    double avg = 0, p50 = 0, p95 = 0, max = 0;
};

FrameFigures Summarise(std::vector<double> ms) {
    FrameFigures f;
    if (ms.empty()) return f;
    f.avg = std::accumulate(ms.begin(), ms.end(), 0.0) / double(ms.size());
    std::sort(ms.begin(), ms.end());
    auto rank = [&](double p) { // nearest rank
        size_t r = size_t(std::ceil(p * double(ms.size())));
        return ms[std::clamp<size_t>(r, 1, ms.size()) - 1];
    };
    f.p50 = rank(0.5);
    f.p95 = rank(0.95);
    f.max = ms.back();
    return f;
}

std::string ShotName(const std::string& scene, const AppOptions& o) {
    auto* sdl = dynamic_cast<SdlPlatform*>(EngineBoot::GetPlatform());
    std::string renderer = sdl ? sdl->RendererName() : "none";
    return "bench-" + scene + "-" + renderer + (o.headless ? "-headless" : "") + ".png";
}

int RunBenchScene(const AppOptions& o) {
    const SceneSetup* setup = o.benchScene == "A"   ? &kSceneA
                              : o.benchScene == "B" ? &kSceneB
                                                    : nullptr;
    if (!setup)
        return std::fprintf(stderr, "unknown bench scene '%s' (A or B)\n", o.benchScene.c_str()), 2;
    Log::SetPrintLevel(LogLevel::Warning); // stdout carries only the figures
    if (!Boot(o)) return 1;
    if (!BuildScene(*setup)) {
        g_atlas.reset();
        EngineBoot::Stop();
        return 1;
    }
    Platform* platform = EngineBoot::GetPlatform();
    const int measured = o.frames > 0 ? o.frames : kMeasured;
    std::vector<double> starts, updateMs, renderMs;
    double firstFrameMs = -1;
    for (int f = 0; f <= kWarmup + measured && !Runtime::QuitRequested(); ++f) {
        if (f >= kWarmup) starts.push_back(platform->WallSeconds());
        if (f == kWarmup + measured) break; // only the start of this frame was needed
        Runtime::Frame();
        // A GPU renderer queues the frame: it counts once drawn (the first one, once shown).
        if (RenderBackend* rb = platform->Renderer()) rb->Finish();
        if (f == 0) firstFrameMs = MsSinceProcessStart();
        if (f >= kWarmup) {
            updateMs.push_back(Runtime::LastUpdateMs());
            renderMs.push_back(Runtime::LastRenderMs());
        }
    }
    std::vector<double> intervals;
    for (size_t i = 1; i < starts.size(); ++i)
        intervals.push_back((starts[i] - starts[i - 1]) * 1000.0);
    FrameFigures fig = Summarise(intervals);
    std::printf("frames=%zu avg_ms=%.3f p50_ms=%.3f p95_ms=%.3f max_ms=%.3f\n", intervals.size(),
                fig.avg, fig.p50, fig.p95, fig.max);
    std::printf("first_frame_ms=%.1f\n", firstFrameMs);
    std::fflush(stdout);
    const auto& stats = Runtime::LastDrawStats();
    // Where the frame goes: the engine's logic, and drawing up to the end of present.
    std::fprintf(stderr,
                 "bench scene %s (%s): %d draw calls, %d triangles; update p50 %.3f ms, "
                 "render+present p50 %.3f ms\n",
                 o.benchScene.c_str(), ShotName(o.benchScene, o).c_str(), stats.drawCalls,
                 stats.triangles, Summarise(updateMs).p50, Summarise(renderMs).p50);
    if (!o.shots.empty()) { // the last measured frame, taken after the timing
        FileSystem::CreateDirectories(o.shots);
        Runtime::SavePng(FileSystem::Join(o.shots, ShotName(o.benchScene, o)));
    }
    g_atlas.reset(); // its page goes while the renderer is there
    EngineBoot::Stop();
    return intervals.size() == size_t(measured) ? 0 : 1;
}

static bool reg = [] {
    Modes().benchScene = RunBenchScene;
    return true;
}();

} // namespace
} // namespace app
