/*
 * Turns a normalised time into eased progress and converts between Ease values and their names.
 * EvaluateEase pins both ends, then sends the time to a direct formula, to Back or Elastic, or to
 * FromIn, which derives the Out and InOut forms from a single In curve. That derivation and the
 * name table both index by the numeric value of the enum, so the order of the enumerators is part
 * of the contract. There is no shared mutable state.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr float kHalfPi = 1.57079632679489661923f;
constexpr float kElasticStep = 2.0f * 3.14159265358979323846f / 3.0f;      // period 0.3
constexpr float kElasticStepInOut = 2.0f * 3.14159265358979323846f / 4.5f; // period 0.45

// Four parabolas with the same steepness, each shifted to its own centre and lifted so that
// neighbours meet. Since n equals d squared, the first arc reaches 1 exactly at t = 1/d. For t =
// 0.5 the second arc applies: 0.5 - 1.5/2.75 is about -0.04545, its square times 7.5625 is
// 0.015625, and adding 0.75 gives 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Squeezes the In curve into the first half and its mirror image into the second. With InPow2, t =
// 0.25 gives 0.25 * 0.5 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
float InOut(float t, float (*in)(float)) {
    return t < 0.5f ? in(t * 2.0f) * 0.5f : 1.0f - in((1.0f - t) * 2.0f) * 0.5f;
}

float InPow2(float t) {
    return t * t;
}
float InPow3(float t) {
    return t * t * t;
}
float InPow4(float t) {
    return t * t * t * t;
}
float InPow5(float t) {
    return t * t * t * t * t;
}
float InCircF(float t) {
    return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
}
float InExpoF(float t) {
    // The power alone would still be 2^-10, about 0.001, at t = 0, so zero is returned explicitly.
    return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
}
float InBounceF(float t) {
    return 1.0f - OutBounce(1.0f - t);
}

float Elastic(Ease e, float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (e) {
    case Ease::InElastic:
        return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * kElasticStep);
    case Ease::OutElastic:
        // At t = 0.5 the decay is 2^-5 and the sine of 510 degrees is 0.5, which gives 1.015625,
        // just past the end.
        return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * kElasticStep) + 1.0f;
    default:
        if (t < 0.5f)
            return -(std::pow(2.0f, 20.0f * t - 10.0f) *
                     std::sin((20.0f * t - 11.125f) * kElasticStepInOut)) /
                   2.0f;
        return std::pow(2.0f, -20.0f * t + 10.0f) *
                   std::sin((20.0f * t - 11.125f) * kElasticStepInOut) / 2.0f +
               1.0f;
    }
}

// The s * t * t term pulls against the cubic and causes the overshoot; with s = 0 InBack is a
// plain cube. InBack at t = 0.5 with the default s is 0.3376975 - 0.425395 = -0.0876975.
float Back(Ease e, float t, float s) {
    switch (e) {
    case Ease::InBack:
        return (s + 1.0f) * t * t * t - s * t * t;
    case Ease::OutBack: {
        float u = t - 1.0f;
        return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
    }
    default: {
        float s2 = s * 1.525f;
        if (t < 0.5f) return (4.0f * t * t * ((s2 + 1.0f) * 2.0f * t - s2)) / 2.0f;
        float u = 2.0f * t - 2.0f;
        return (u * u * ((s2 + 1.0f) * u + s2) + 2.0f) / 2.0f;
    }
    }
}

// In, Out and InOut built from one "in" curve: Out(t) = 1 - In(1 - t).
float FromIn(int variant, float t, float (*in)(float)) {
    if (variant == 0) return in(t);
    if (variant == 1) return 1.0f - in(1.0f - t);
    return InOut(t, in);
}

// Indexed by the enum value, so entries must stay in the order of the Ease enumerators.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "Linear",    "InSine",     "OutSine",    "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",    "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce"};

} // namespace

float EvaluateEase(Ease ease, float t, float overshoot) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    int idx = static_cast<int>(ease);
    // Works only while each family is declared as In, Out, InOut in a row after Linear. OutQuad is
    // 5, and (5 - 1) % 3 = 1 selects Out.
    int variant = (idx - 1) % 3; // 0 In, 1 Out, 2 InOut (after Linear)
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine:
        return std::sin(t * kHalfPi);
    case Ease::InOutSine:
        return -(std::cos(2.0f * kHalfPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
    case Ease::OutQuad:
    case Ease::InOutQuad:
        return FromIn(variant, t, InPow2);
    case Ease::InCubic:
    case Ease::OutCubic:
    case Ease::InOutCubic:
        return FromIn(variant, t, InPow3);
    case Ease::InQuart:
    case Ease::OutQuart:
    case Ease::InOutQuart:
        return FromIn(variant, t, InPow4);
    case Ease::InQuint:
    case Ease::OutQuint:
    case Ease::InOutQuint:
        return FromIn(variant, t, InPow5);
    case Ease::InExpo:
    case Ease::OutExpo:
    case Ease::InOutExpo:
        return FromIn(variant, t, InExpoF);
    case Ease::InCirc:
    case Ease::OutCirc:
    case Ease::InOutCirc:
        return FromIn(variant, t, InCircF);
    case Ease::InBack:
    case Ease::OutBack:
    case Ease::InOutBack:
        return Back(ease, t, overshoot);
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic:
        return Elastic(ease, t);
    case Ease::InBounce:
    case Ease::OutBounce:
    case Ease::InOutBounce:
        return FromIn(variant, t, InBounceF);
    }
    // Reached only by a value that is no enumerator; it then behaves as Linear, matching the
    // fallback in EaseName.
    return t;
}

std::string_view EaseName(Ease ease) {
    int idx = static_cast<int>(ease);
    return idx >= 0 && idx < kEaseCount ? kNames[idx] : std::string_view("Linear");
}

// The match is exact and case-sensitive, and an unknown name gives nullopt, so the caller picks
// the fallback.
std::optional<Ease> EaseFromName(std::string_view name) {
    for (int i = 0; i < kEaseCount; ++i)
        if (kNames[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

} // namespace engine
