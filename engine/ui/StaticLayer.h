#pragma once
// Marks a subtree whose pictures rarely change (a room's backdrop, a table top). Where the
// backend has static layers (both SDL renderers, bound here by filling pixels on the CPU), the
// subtree is drawn once into a layer and the layer is copied on every frame after. Any change in
// it (a piece moved, recoloured, shown or hidden, new pixels in a texture it shows) redraws the
// layer on the frame it shows: the batcher compares what the subtree draws with what the picture
// was drawn from, so nothing has to report changes. Children can be left out, for a still
// picture with moving things on it.
#include "engine/core/GameObject.h"

#include <cstdint>
#include <memory>

namespace engine {

class StaticLayer : public Component {
public:
    StaticLayer() : id_(++serial_) {}
    // Names the layer's picture in the batcher; never reused.
    uint64_t Id() const { return id_; }
    // On (the default): the whole subtree is the layer. Off: only the object's own graphics;
    // its children draw over the layer as usual.
    bool IncludesChildren() const { return children_; }
    void SetIncludesChildren(bool on) { children_ = on; }
    std::unique_ptr<Component> Clone() const override {
        auto c = std::make_unique<StaticLayer>();
        c->children_ = children_;
        return c;
    }

private:
    static inline uint64_t serial_ = 0;
    uint64_t id_;
    bool children_ = true;
};

} // namespace engine
