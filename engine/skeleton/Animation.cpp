#include "engine/skeleton/Animation.h"

#include <algorithm>

namespace engine {
namespace {

float BezierAxis(float t, float p1, float p2) {
    float u = 1 - t;
    return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t;
}

float BezierAxisSlope(float t, float p1, float p2) {
    float u = 1 - t;
    return 3 * u * u * p1 + 6 * u * t * (p2 - p1) + 3 * t * t * (1 - p2);
}

// Index of the first key later than time (keys are sorted by time).
template <typename K> size_t NextKey(const std::vector<K>& keys, float time) {
    auto it = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const K& k) { return t < k.Time; });
    return static_cast<size_t>(it - keys.begin());
}

// Finds the segment around time: returns false with `index` at the clamped key when time is
// outside the keys, true with the previous key index and the curve progress otherwise.
template <typename K>
bool Segment(const std::vector<K>& keys, float time, size_t& index, float& p) {
    size_t next = NextKey(keys, time);
    if (next == 0) {
        index = 0;
        return false;
    }
    if (next == keys.size()) {
        index = keys.size() - 1;
        return false;
    }
    index = next - 1;
    const K& a = keys[index];
    float span = keys[next].Time - a.Time;
    float x = span > 0 ? (time - a.Time) / span : 1.0f;
    p = a.Curve.Evaluate(x);
    return true;
}

} // namespace

float Curve::Evaluate(float x) const {
    x = Clamp01(x);
    switch (Type) {
    case Kind::Linear:
        return x;
    case Kind::Stepped:
        return x >= 1 ? 1.0f : 0.0f;
    case Kind::Bezier:
        break;
    }
    // Solve x(t) = x by Newton steps, falling back to bisection where the slope is flat.
    float lo = 0, hi = 1, t = x;
    for (int i = 0; i < 12; ++i) {
        float err = BezierAxis(t, Cx1, Cx2) - x;
        if (std::fabs(err) < 1e-6f) break;
        if (err > 0)
            hi = t;
        else
            lo = t;
        float slope = BezierAxisSlope(t, Cx1, Cx2);
        float nt = std::fabs(slope) > 1e-6f ? t - err / slope : -1.0f;
        t = (nt > lo && nt < hi) ? nt : (lo + hi) * 0.5f;
    }
    return BezierAxis(t, Cy1, Cy2);
}

Vec2 BoneTimeline::Evaluate(float time) const {
    size_t i = 0;
    float p = 0;
    if (!Segment(Keys, time, i, p)) return Keys[i].Value;
    return Vec2::Lerp(Keys[i].Value, Keys[i + 1].Value, p);
}

Color ColourTimeline::Evaluate(float time) const {
    size_t i = 0;
    float p = 0;
    if (!Segment(Keys, time, i, p)) return Keys[i].Colour;
    return Color::Lerp(Keys[i].Colour, Keys[i + 1].Colour, p);
}

const AttachmentKey* AttachmentTimeline::Evaluate(float time) const {
    size_t next = NextKey(Keys, time);
    return next == 0 ? nullptr : &Keys[next - 1];
}

void Animation::Index(size_t boneCount, size_t slotCount) {
    BoneTimelineOf.assign(boneCount, {-1, -1, -1});
    ColourTimelineOf.assign(slotCount, -1);
    AttachmentTimelineOf.assign(slotCount, -1);
    for (size_t i = 0; i < BoneTimelines.size(); ++i) {
        auto& tl = BoneTimelines[i];
        BoneTimelineOf[tl.Bone][static_cast<int>(tl.Property)] = static_cast<int>(i);
    }
    for (size_t i = 0; i < ColourTimelines.size(); ++i)
        ColourTimelineOf[ColourTimelines[i].Slot] = static_cast<int>(i);
    for (size_t i = 0; i < AttachmentTimelines.size(); ++i)
        AttachmentTimelineOf[AttachmentTimelines[i].Slot] = static_cast<int>(i);
}

} // namespace engine
