#pragma once
// Keyframed timelines of a skeletal animation and the curves between their keys.
// Bone values are offsets from the set-up pose (rotation and translation add, scale multiplies);
// slot colours and attachments are absolute. See FORMAT.md for the file side.
#include "engine/core/Math.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// How a value moves from one key to the next.
struct Curve {
    enum class Kind { Linear, Stepped, Bezier };
    Kind Type = Kind::Linear;
    // Bezier control points, normalised to the key interval: x is the fraction of the time
    // between the keys (kept in [0, 1] so the curve is a function of time), y of the value.
    float Cx1 = 0, Cy1 = 0, Cx2 = 1, Cy2 = 1;

    static Curve Linear() { return {}; }
    static Curve Stepped() { return {Kind::Stepped}; }
    static Curve Bezier(float cx1, float cy1, float cx2, float cy2) {
        return {Kind::Bezier, cx1, cy1, cx2, cy2};
    }
    // Progress of the value (0 at the first key, 1 at the next) at time fraction x in [0, 1].
    float Evaluate(float x) const;
};

enum class BoneProperty { Rotate = 0, Translate = 1, Scale = 2 };
constexpr int kBonePropertyCount = 3;

struct BoneKey {
    float Time = 0;
    Vec2 Value;          // Rotate uses Value.x (degrees)
    engine::Curve Curve; // from this key to the next
};

struct BoneTimeline {
    int Bone = 0;
    BoneProperty Property = BoneProperty::Rotate;
    std::vector<BoneKey> Keys; // sorted by time, never empty
    Vec2 Evaluate(float time) const;
};

struct ColourKey {
    float Time = 0;
    Color Colour;
    engine::Curve Curve; // from this key to the next
};

struct ColourTimeline {
    int Slot = 0;
    std::vector<ColourKey> Keys;
    Color Evaluate(float time) const;
};

struct AttachmentKey {
    float Time = 0;
    std::optional<std::string> Name; // none hides the slot
};

struct AttachmentTimeline {
    int Slot = 0;
    std::vector<AttachmentKey> Keys;
    // The key in force at time, or null before the first key.
    const AttachmentKey* Evaluate(float time) const;
};

// A named moment of an animation, delivered to listeners with its payload.
struct SkeletonEvent {
    float Time = 0;
    std::string Name;
    int Int = 0;
    float Float = 0;
    std::string String;
};

struct Animation {
    std::string Name;
    float Duration = 0;
    std::vector<BoneTimeline> BoneTimelines;
    std::vector<ColourTimeline> ColourTimelines;
    std::vector<AttachmentTimeline> AttachmentTimelines;
    std::vector<SkeletonEvent> Events; // sorted by time

    // Index into BoneTimelines per bone and property (-1 when not keyed), and likewise per slot
    // for colour and attachment; filled by Index() so mixing can pair timelines quickly.
    std::vector<std::array<int, kBonePropertyCount>> BoneTimelineOf;
    std::vector<int> ColourTimelineOf;
    std::vector<int> AttachmentTimelineOf;
    void Index(size_t boneCount, size_t slotCount);
};

} // namespace engine
