// Cost of posing a 40-bone skeleton each frame: advance the animation state, apply it, update
// world transforms, and (separately) collect the draw list.
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonLoader.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>

using namespace engine;
using json = nlohmann::json;

namespace {

constexpr int kBones = 40;

// A branching tree of 40 bones, one slot and sprite each, and a looping animation that rotates
// every bone on a bezier, moves every fourth and swaps one attachment, with a few events.
std::shared_ptr<SkeletonData> MakeSkeleton() {
    json bones = json::array(), slots = json::array(), skin = json::object();
    json timelines = json::object();
    for (int i = 0; i < kBones; ++i) {
        std::string name = "b" + std::to_string(i);
        json b = {{"name", name}, {"x", 10}, {"y", 20}, {"rotation", i % 7}};
        // Parents follow the binary heap rule: b1 and b2 hang from b0, and b39 from b19, then b9,
        // b4, b1 and b0. A parent's index is always lower than its child's, so each parent is
        // listed first.
        if (i > 0) b["parent"] = "b" + std::to_string((i - 1) / 2);
        bones.push_back(b);
        slots.push_back({{"name", name}, {"bone", name}, {"attachment", "a"}});
        // Each slot starts on "a"; "b" must exist in the skin too, because the swap on b3 names it
        // at 0.5.
        skin[name] = {{"a", {{"sprite", name}, {"width", 40}, {"height", 40}}},
                      {"b", {{"sprite", name + "_alt"}, {"width", 40}, {"height", 40}}}};
        json rotate = json::array();
        // Keys at 0, 0.25, 0.5, 0.75 and 1 hold 0, 15, 0, 15 and 0, so the rotation meets itself
        // when the loop wraps.
        for (int k = 0; k <= 4; ++k)
            rotate.push_back(
                {{"time", k * 0.25}, {"value", (k % 2) * 15}, {"curve", {0.4, 0, 0.6, 1}}});
        timelines[name]["rotate"] = rotate;
        if (i % 4 == 0)
            timelines[name]["translate"] = {{{"time", 0}, {"x", 0}, {"y", 0}},
                                            {{"time", 1}, {"x", 5}, {"y", -5}}};
    }
    json anim = {
        {"bones", timelines},
        {"slots",
         {{"b3",
           {{"attachment", {{{"time", 0}, {"name", "a"}}, {{"time", 0.5}, {"name", "b"}}}}}}}},
        {"events", {{{"time", 0.2}, {"name", "step"}}, {{"time", 0.7}, {"name", "step"}}}}};
    json root = {{"skeleton", {{"name", "bench"}, {"width", 500}, {"height", 500}}},
                 {"bones", bones},
                 {"slots", slots},
                 {"skins", {{"default", skin}}},
                 {"animations", {{"walk", anim}}}};
    return SkeletonLoader::FromJson(root, "bench");
}

void BM_SkeletonApplyAndWorldTransform(benchmark::State& st) {
    auto data = MakeSkeleton();
    if (!data) return st.SkipWithError("bench skeleton did not load");
    Skeleton skeleton(data);
    AnimationState state(data);
    // The name must match the key under "animations", and the track must be set before
    // GetCurrent(0) is dereferenced below.
    state.SetAnimation(0, "walk", true);
    int events = 0;
    state.GetCurrent(0)->OnEvent = [&](TrackEntry&, const SkeletonEvent&) { ++events; };
    for (auto _ : st) {
        // The order matters: advancing time picks the pose, applying it writes the bones, and the
        // world transforms are then derived from them. Swapped steps would work on the previous
        // frame's pose.
        state.Update(1.0f / 60);
        state.Apply(skeleton);
        skeleton.UpdateWorldTransform();
        benchmark::DoNotOptimize(skeleton.Bones().back().World);
    }
    st.counters["bones"] = kBones;
    benchmark::DoNotOptimize(events);
}
BENCHMARK(BM_SkeletonApplyAndWorldTransform);

void BM_SkeletonCollectDraws(benchmark::State& st) {
    auto data = MakeSkeleton();
    if (!data) return st.SkipWithError("bench skeleton did not load");
    Skeleton skeleton(data);
    // Done once, outside the loop, so the timing covers collecting alone, on a pose that no
    // animation has touched.
    skeleton.UpdateWorldTransform();
    std::vector<SkeletonDraw> draws;
    for (auto _ : st) {
        // Clearing keeps the vector's capacity, so later passes reuse its storage instead of
        // growing it again.
        draws.clear();
        skeleton.CollectDraws(draws);
        benchmark::DoNotOptimize(draws.data());
    }
}
BENCHMARK(BM_SkeletonCollectDraws);

} // namespace

BENCHMARK_MAIN();
