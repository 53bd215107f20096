#pragma once
// The Penner ease set plus Linear: maps normalised time t in [0, 1] to progress (0 at t=0, 1 at
// t=1; Back and Elastic overshoot in between). Names match what screens store in their settings.
#include <functional>
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;
// Classic Back overshoot: about 10% past the end.
constexpr float kBackOvershoot = 1.70158f;

// A custom curve: normalised time to progress.
using EaseCurve = std::function<float(float)>;

float EvaluateEase(Ease ease, float t, float overshoot = kBackOvershoot);
std::string_view EaseName(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);

} // namespace engine
