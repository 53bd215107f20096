// Per-frame cost of the tween manager with many running tweens, and of making and killing them.
#include "engine/core/Scene.h"
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Plain float tweens looping forever, so every update moves all of them.
void BM_UpdateValueTweens(benchmark::State& state) {
    TweenManager::KillAll();
    std::vector<float> values(static_cast<size_t>(state.range(0)));
    for (size_t i = 0; i < values.size(); ++i) {
        float* v = &values[i];
        TweenTo<float>([v] { return *v; }, [v](float x) { *v = x; }, 100.0f, 1.0f + 0.001f * i)
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::InOutSine);
    }
    for (auto _ : state) {
        TweenManager::Update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    TweenManager::KillAll();
}
BENCHMARK(BM_UpdateValueTweens)->Arg(50)->Arg(1000);

// Anchored moves on UI rects: adds the lifetime checks and the rect setter.
void BM_UpdateRectTweens(benchmark::State& state) {
    TweenManager::KillAll();
    SceneManager::UnloadAll();
    Canvas* canvas = NewCanvas("Canvas");
    for (int i = 0; i < state.range(0); ++i) {
        RectTransform* rt = RectOf(NewUIObject("Box", canvas->gameObject()));
        DOAnchorPos(rt, {500, 900}, 0.8f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutBack);
    }
    for (auto _ : state)
        TweenManager::Update(kFrame, kFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    TweenManager::KillAll();
    SceneManager::UnloadAll();
}
BENCHMARK(BM_UpdateRectTweens)->Arg(50)->Arg(1000);

// The same count spread over sequences of four children each.
void BM_UpdateSequences(benchmark::State& state) {
    TweenManager::KillAll();
    std::vector<float> values(static_cast<size_t>(state.range(0)));
    for (size_t i = 0; i + 3 < values.size(); i += 4) {
        Sequence s = Sequence::Create();
        for (size_t k = 0; k < 4; ++k)
            s.Append(DOValue(0.0f, 1.0f, 0.25f, [v = &values[i + k]](float x) { *v = x; }));
        s.AppendCallback([] {}).SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state)
        TweenManager::Update(kFrame, kFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    TweenManager::KillAll();
}
BENCHMARK(BM_UpdateSequences)->Arg(50)->Arg(1000);

// Making a tween and killing it again: pooled slots are reused, so no growth.
void BM_CreateAndKill(benchmark::State& state) {
    TweenManager::KillAll();
    float v = 0;
    for (auto _ : state) {
        Tween t = DOValue(0.0f, 1.0f, 1.0f, [&v](float x) { v = x; }).SetDelay(0.5f);
        t.Kill();
    }
    benchmark::DoNotOptimize(v);
    state.counters["pool"] = TweenManager::PoolSize();
}
BENCHMARK(BM_CreateAndKill);

} // namespace

BENCHMARK_MAIN();
