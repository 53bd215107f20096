/*
 * Finds the parts of a skeleton by name with linear scans and completes the tables once they are
 * filled. Finish depends on bones, slots, skins and animations all being in place, since it caches
 * the default skin and derives flags from the timelines.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/skeleton/SkeletonLoader.h"

namespace engine {
namespace {
// The first match wins when names repeat; -1 means none.
template <typename T> int IndexByName(const std::vector<T>& v, std::string_view name) {
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].Name == name) return static_cast<int>(i);
    return -1;
}
// Every program that touches skeleton data links this file, so the asset loader is always there.
const bool kLoaderRegistered = (SkeletonLoader::Register(), true);
} // namespace

int SkeletonData::FindBone(std::string_view name) const {
    return IndexByName(Bones, name);
}
int SkeletonData::FindSlot(std::string_view name) const {
    return IndexByName(Slots, name);
}

std::shared_ptr<const Skin> SkeletonData::FindSkinShared(std::string_view name) const {
    for (auto& s : Skins)
        if (s->Name() == name) return s;
    return nullptr;
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    // The temporary shared pointer dies here, but Skins keeps its own reference, so the result
    // lasts while the skin stays in the table.
    return FindSkinShared(name).get();
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    int i = IndexByName(Animations, name);
    return i < 0 ? nullptr : &Animations[i];
}

void SkeletonData::Finish() {
    defaultSkin_ = FindSkinShared("default");
    for (auto& anim : Animations) {
        anim.Index(Bones.size(), Slots.size());
        // Timeline bone and slot numbers must be valid indices into the tables. Flags are only
        // ever set here, not cleared.
        for (auto& tl : anim.BoneTimelines)
            Bones[tl.Bone].Animated = true;
        for (auto& tl : anim.ColourTimelines)
            Slots[tl.Slot].ColourAnimated = true;
        for (auto& tl : anim.AttachmentTimelines)
            Slots[tl.Slot].AttachmentAnimated = true;
    }
}

} // namespace engine
