// Feeds arbitrary bytes to the skeleton file reader. Nothing may crash; a file the reader accepts
// must also be safe to play: every skin and animation is shown, on a loop and once, with
// crossfades, queued entries and time steps from nothing to a long hitch, and its draw list
// collected after each step.
#include "engine/core/Log.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonLoader.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {
using namespace engine;

constexpr float kSteps[] = {0.0f, 1.0f / 60, 0.25f, 1.0f / 60, 3.7f, 1000.0f};

void Check(bool ok) {
    if (!ok) std::abort();
}

void Pose(AnimationState& state, Skeleton& skeleton, float dt, std::vector<SkeletonDraw>& draws) {
    state.Update(dt);
    Check(state.Apply(skeleton));
    skeleton.UpdateWorldTransform();
    draws.clear();
    skeleton.CollectDraws(draws);
    Check(draws.size() <= skeleton.Slots().size());
}

void PlayEverything(const std::shared_ptr<SkeletonData>& data) {
    Skeleton skeleton(data);
    AnimationState state(data);
    std::vector<SkeletonDraw> draws;
    int events = 0;
    AnimationStateListener counter;
    counter.Event = [&](TrackEntry&, const SkeletonEvent&) { ++events; };
    state.AddListener(std::move(counter));

    Skin combined("combined");
    for (auto& skin : data->Skins) {
        Check(skeleton.SetSkin(skin->Name()));
        combined.AddSkin(*skin);
    }
    skeleton.SetSkin(combined);

    state.DefaultMix = 0.1f;
    for (size_t i = 0; i < data->Animations.size(); ++i) {
        const std::string& name = data->Animations[i].Name;
        const bool loop = i % 2 == 0;
        Check(state.SetAnimation(0, name, loop) != nullptr);
        Check(state.AddAnimation(1, name, !loop, i % 3 == 0 ? 0.0f : 0.05f) != nullptr);
        for (float dt : kSteps)
            Pose(state, skeleton, dt, draws);
    }
    state.ClearTracks();
    Pose(state, skeleton, 1.0f / 60, draws);
    skeleton.ClearSkin();
    skeleton.SetToSetupPose();
    skeleton.UpdateWorldTransform();
    draws.clear();
    skeleton.CollectDraws(draws);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::SetQuiet(true), true);
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto skeleton = SkeletonLoader::Parse(text, "fuzz");
    if (skeleton) PlayEverything(skeleton);
    return 0;
}
