/*
 * Stores attachments as one name-keyed map per slot, in a vector that grows with the highest slot
 * used. Entries go in through SetAttachment, which refreshes the Local matrix first, and AddSkin
 * merges another skin by the same route. Lookups with an unknown slot or name give null or an
 * empty list.
 */
#include "engine/skeleton/Skin.h"

namespace engine {

void Attachment::UpdateLocal() {
    // Size is applied first, so Width and Height stretch the unit quad before it is scaled,
    // rotated and moved.
    Local = Mat3::TRS({X, Y}, Rotation * kDeg2Rad, {ScaleX, ScaleY}) * Mat3::Scale({Width, Height});
}

void Skin::SetAttachment(int slot, Attachment attachment) {
    if (slot < 0) return;
    if (static_cast<size_t>(slot) >= slots_.size()) slots_.resize(slot + 1);
    attachment.UpdateLocal();
    // The key is copied out first because the attachment itself is moved in the next call.
    std::string key = attachment.Name;
    slots_[slot].insert_or_assign(std::move(key), std::move(attachment));
}

const Attachment* Skin::GetAttachment(int slot, std::string_view name) const {
    if (slot < 0 || static_cast<size_t>(slot) >= slots_.size()) return nullptr;
    auto& m = slots_[slot];
    auto it = m.find(name);
    return it == m.end() ? nullptr : &it->second;
}

void Skin::AddSkin(const Skin& other) {
    if (&other == this) return;
    for (size_t s = 0; s < other.slots_.size(); ++s)
        for (auto& [name, att] : other.slots_[s])
            SetAttachment(static_cast<int>(s), att);
}

size_t Skin::AttachmentCount() const {
    size_t n = 0;
    for (auto& m : slots_)
        n += m.size();
    return n;
}

std::vector<std::string> Skin::AttachmentNames(int slot) const {
    std::vector<std::string> out;
    if (slot < 0 || static_cast<size_t>(slot) >= slots_.size()) return out;
    for (auto& [name, att] : slots_[slot])
        out.push_back(name);
    return out;
}

} // namespace engine
