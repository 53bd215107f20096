#pragma once
// A picture: a rectangle of an atlas texture. Sprites are loaded by name through the AssetStore
// (AssetStore::Get<Sprite>("chicken_3")); the atlas loader registers that loader.
#include "engine/core/Math.h"
#include "engine/core/Platform.h"

#include <array>
#include <memory>
#include <string>

namespace engine {

// Where a sprite's texture comes from when it is made on first use (an atlas page decodes when
// something first draws from it, and may be dropped again while nothing does).
class TextureSource {
public:
    virtual ~TextureSource() = default;
    // The texture to draw with now, made when needed; 0 when it cannot be made.
    virtual TextureId Acquire() = 0;
};

struct Sprite {
    std::string name;
    TextureId texture = 0;                 // used when there is no source
    std::shared_ptr<TextureSource> source; // the texture is made on first draw
    Rect uv{0, 0, 1, 1};                   // normalised texture rectangle, y down
    Vec2 size{0, 0};                       // native size in reference (canvas) units
    Vec2 pivot{0.5f, 0.5f}; // normalised, y up from the bottom-left like RectTransform pivots
    // CPU copy of the sprite's pixels for opaque-pixel hit tests (may be empty).
    std::shared_ptr<const Image> pixels;
    RectI pixelRect; // where this sprite sits inside `pixels`
    // 9-slice insets in reference units: left, bottom, right, top (all zero: not sliced).
    std::array<float, 4> border{};

    // The texture to draw with this frame.
    TextureId DrawTexture() const { return source ? source->Acquire() : texture; }
};

} // namespace engine
