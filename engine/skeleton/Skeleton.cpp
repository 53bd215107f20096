/*
 * Builds a posable instance from shared skeleton data and turns its pose into a list of sprites to
 * draw. Bones and slots run parallel to the data's tables, so an index found in the data also
 * indexes the instance. Skin and attachment changes made here end in Attach, which keeps a slot's
 * name and its resolved pointer in step. Pose changes reach the world matrices only through
 * UpdateWorldTransform.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/core/Log.h"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    // Replacing null here lets the other methods use data_ unchecked.
    if (!data_) data_ = std::make_shared<SkeletonData>(); // an empty skeleton draws nothing
    bones_.resize(data_->Bones.size());
    for (size_t i = 0; i < bones_.size(); ++i) {
        // These pointers stay good because data_ shares ownership of the tables, which must not be
        // resized afterwards.
        bones_[i].Data = &data_->Bones[i];
        bones_[i].Parent = data_->Bones[i].Parent;
    }
    slots_.resize(data_->Slots.size());
    for (size_t i = 0; i < slots_.size(); ++i)
        slots_[i].Data = &data_->Slots[i];
    SetToSetupPose();
    UpdateWorldTransform();
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (auto& b : bones_) {
        b.X = b.Data->X;
        b.Y = b.Data->Y;
        b.Rotation = b.Data->Rotation;
        b.ScaleX = b.Data->ScaleX;
        b.ScaleY = b.Data->ScaleY;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].Colour = slots_[i].Data->Colour;
        // Looks the set-up name up again, so the skin in use decides which attachment it stands
        // for.
        Attach(slots_[i], i, slots_[i].Data->Attachment);
    }
}

bool Skeleton::SetSkin(std::string_view name) {
    auto skin = data_->FindSkinShared(name);
    if (!skin) {
        Log::Warning("Skin '{0}' not found in skeleton '{1}'", name, data_->Name);
        return false;
    }
    // This may free the previous skin while slots still point into it, so they must be resolved
    // again before anything reads them.
    skin_ = std::move(skin);
    ResolveAttachments();
    return true;
}

void Skeleton::SetSkin(const Skin& skin) {
    // The copy is finished before the old skin is released, so passing the skin already in use
    // works.
    skin_ = std::make_shared<const Skin>(skin);
    ResolveAttachments();
}

void Skeleton::ClearSkin() {
    skin_.reset();
    ResolveAttachments();
}

const Attachment* Skeleton::GetAttachment(int slot, std::string_view name) const {
    if (name.empty()) return nullptr;
    if (skin_)
        if (auto* a = skin_->GetAttachment(slot, name)) return a;
    if (auto* d = data_->DefaultSkin()) return d->GetAttachment(slot, name);
    return nullptr;
}

bool Skeleton::SetAttachment(std::string_view slot, std::string_view name) {
    Slot* s = FindSlot(slot);
    if (!s) {
        Log::Warning("Slot '{0}' not found in skeleton '{1}'", slot, data_->Name);
        return false;
    }
    // slots_ is contiguous and s points into it, so the difference is the slot's index.
    Attach(*s, static_cast<size_t>(s - slots_.data()), name);
    return true;
}

void Skeleton::SetAttachment(int slot, std::string_view name) {
    // An index out of range is ignored silently, while the overload taking a slot name warns.
    if (slot < 0 || static_cast<size_t>(slot) >= slots_.size()) return;
    Attach(slots_[slot], static_cast<size_t>(slot), name);
}

void Skeleton::Attach(Slot& slot, size_t index, std::string_view name) {
    // ResolveAttachments passes the slot's own AttachmentName as the view; the comparison then
    // skips assigning the string from itself.
    if (slot.AttachmentName != name) slot.AttachmentName.assign(name);
    // A name found in neither skin gives a null pointer but is kept, so a later skin can still
    // supply it.
    slot.Attachment = GetAttachment(static_cast<int>(index), name);
}

void Skeleton::ResolveAttachments() {
    for (size_t i = 0; i < slots_.size(); ++i)
        Attach(slots_[i], i, slots_[i].AttachmentName);
}

Bone* Skeleton::FindBone(std::string_view name) {
    int i = data_->FindBone(name);
    return i < 0 ? nullptr : &bones_[i];
}

const Bone* Skeleton::FindBone(std::string_view name) const {
    int i = data_->FindBone(name);
    return i < 0 ? nullptr : &bones_[i];
}

Slot* Skeleton::FindSlot(std::string_view name) {
    int i = data_->FindSlot(name);
    return i < 0 ? nullptr : &slots_[i];
}

Vec2 Skeleton::BoneWorldPosition(std::string_view name) const {
    const Bone* b = FindBone(name);
    return b ? b->WorldPosition() : Vec2{};
}

void Skeleton::UpdateWorldTransform() {
    // Parents come before children, so one pass in order is enough.
    for (auto& b : bones_) {
        Mat3 local = Mat3::TRS({b.X, b.Y}, b.Rotation * kDeg2Rad, {b.ScaleX, b.ScaleY});
        // The parent goes on the left, so a point passes through the bone's own transform first.
        // Without rotation or scaling, a bone at (10, 0) under a parent at (5, 0) lands at (15,
        // 0).
        b.World = b.Parent < 0 ? local : bones_[b.Parent].World * local;
    }
}

void Skeleton::CollectDraws(std::vector<SkeletonDraw>& out) const {
    for (auto& s : slots_) {
        if (!s.Attachment) continue;
        Color c = Colour * s.Colour;
        if (c.a <= 0) continue;
        out.push_back({s.Attachment->Sprite, bones_[s.Data->Bone].World * s.Attachment->Local, c});
    }
}

} // namespace engine
