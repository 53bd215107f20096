#pragma once
// The shared, read-only description of a skeleton: bones, slots, skins and animations.
// Loaded once per asset (SkeletonLoader) and shared by every Skeleton instance showing it.
#include "engine/core/Math.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/Skin.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct BoneData {
    std::string Name;
    int Parent = -1; // always an earlier bone, or -1 for a root
    float X = 0, Y = 0, Rotation = 0, ScaleX = 1, ScaleY = 1;
    bool Animated = false; // some animation keys it (its pose is reset before each Apply)
};

struct SlotData {
    std::string Name;
    int Bone = 0;
    std::string Attachment; // shown at set-up; empty for none
    Color Colour;
    bool AttachmentAnimated = false;
    bool ColourAnimated = false;
};

class SkeletonData {
public:
    std::string Name;
    // Bounds of the drawing in skeleton space (reference units, y up): the minimum corner and
    // the size. Graphics fit this box into their rectangle.
    float X = 0, Y = 0, Width = 0, Height = 0;
    std::vector<BoneData> Bones; // parents before children
    std::vector<SlotData> Slots; // draw order, back to front
    std::vector<std::shared_ptr<const Skin>> Skins;
    std::vector<Animation> Animations;

    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    std::shared_ptr<const Skin> FindSkinShared(std::string_view name) const;
    const Skin* DefaultSkin() const { return defaultSkin_.get(); }
    const Animation* FindAnimation(std::string_view name) const;

    // Call after filling the tables: indexes timelines and marks animated bones and slots.
    void Finish();

private:
    std::shared_ptr<const Skin> defaultSkin_;
};

} // namespace engine
