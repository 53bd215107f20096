#pragma once
// One posed instance of a SkeletonData: bones with local and world transforms, slots with their
// current attachment and colour, and the skin in use. Coordinates are skeleton space: reference
// units, y up, origin at the root bone's parent space.
#include "engine/skeleton/SkeletonData.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Bone {
    const BoneData* Data = nullptr;
    int Parent = -1;
    // Local pose, in the parent bone's space (rotation in degrees, counter-clockwise).
    float X = 0, Y = 0, Rotation = 0, ScaleX = 1, ScaleY = 1;
    Mat3 World; // bone space -> skeleton space, valid after UpdateWorldTransform
    Vec2 WorldPosition() const { return {World.tx, World.ty}; }
};

struct Slot {
    const SlotData* Data = nullptr;
    std::string AttachmentName;                     // empty: nothing shown
    const engine::Attachment* Attachment = nullptr; // resolved from the skin, then the default skin
    Color Colour;
};

// One sprite to draw. `World` maps the unit quad centred at 0 to skeleton space (already scaled
// to the attachment's width and height). `Sprite` points into the skin in use: valid until the
// skin changes or the skeleton goes away.
struct SkeletonDraw {
    std::string_view Sprite;
    Mat3 World;
    Color Colour;
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& DataShared() const { return data_; }
    std::vector<Bone>& Bones() { return bones_; }
    const std::vector<Bone>& Bones() const { return bones_; }
    std::vector<Slot>& Slots() { return slots_; }
    const std::vector<Slot>& Slots() const { return slots_; }

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();

    // Skins. By name: a skin of the data (false and a warning when it has none of that name).
    // By object: the skeleton keeps its own copy, so a combined skin built on the stack is fine.
    // Slots keep their attachment names and re-resolve them against the new skin.
    bool SetSkin(std::string_view name);
    void SetSkin(const Skin& skin);
    void ClearSkin(); // only the default skin remains
    const Skin* GetSkin() const { return skin_.get(); }
    const Skin* FindSkin(std::string_view name) const { return data_->FindSkin(name); }

    // Attachment `name` of a slot: the current skin first, then the default skin.
    const Attachment* GetAttachment(int slot, std::string_view name) const;
    // Shows attachment `name` in the slot (empty hides it). False when the slot is unknown.
    bool SetAttachment(std::string_view slot, std::string_view name);
    void SetAttachment(int slot, std::string_view name);

    Bone* FindBone(std::string_view name);
    const Bone* FindBone(std::string_view name) const;
    Slot* FindSlot(std::string_view name);
    // World position of a bone (after UpdateWorldTransform); the origin for an unknown bone.
    Vec2 BoneWorldPosition(std::string_view name) const;

    void UpdateWorldTransform();
    // Appends the visible attachments in draw order (slots with no attachment or zero alpha
    // are skipped). Call UpdateWorldTransform first.
    void CollectDraws(std::vector<SkeletonDraw>& out) const;

    Color Colour; // tints the whole skeleton

private:
    void ResolveAttachments();
    void Attach(Slot& slot, size_t index, std::string_view name);

    std::shared_ptr<const SkeletonData> data_;
    std::shared_ptr<const Skin> skin_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
};

} // namespace engine
