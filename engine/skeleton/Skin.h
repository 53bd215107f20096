#pragma once
// A skin: the attachments (pictures) a skeleton can show, per slot and attachment name.
// Skins combine: the wardrobe builds one skin from hair, outfit and hat skins with AddSkin.
#include "engine/core/Math.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A sprite placed in its slot's bone space. The sprite is drawn centred on (X, Y) with the
// given size; Local maps the unit quad centred at 0 into bone space.
struct Attachment {
    std::string Name;   // attachment name (the key in the skin)
    std::string Sprite; // sprite asset name
    float X = 0, Y = 0, Rotation = 0, ScaleX = 1, ScaleY = 1, Width = 0, Height = 0;
    Mat3 Local;
    void UpdateLocal();
};

class Skin {
public:
    explicit Skin(std::string name = {}) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }

    // Adds or replaces the attachment `name` of a slot (slot index of the skeleton data).
    void SetAttachment(int slot, Attachment attachment);
    const Attachment* GetAttachment(int slot, std::string_view name) const;
    // Copies every attachment of `other` into this skin; other's entries win on a clash.
    void AddSkin(const Skin& other);
    size_t AttachmentCount() const;
    // Names of the attachments of one slot, in name order.
    std::vector<std::string> AttachmentNames(int slot) const;

private:
    std::string name_;
    std::vector<std::map<std::string, Attachment, std::less<>>> slots_;
};

} // namespace engine
