#pragma once
// Pictures made at run time: the current frame (or one object's subtree) captured into a new
// texture that a UIImage can show, and sprites made from pixels. The texture is freed when the
// last holder of the sprite lets go. Pixels stay on the sprite for alpha hit tests and copies.
#include "engine/core/GameObject.h"
#include "engine/core/Sprite.h"

#include <memory>

namespace engine {

class FrameCapture {
public:
    // A sprite over a new texture holding `pixels`; sizeInUnits 0 uses the pixel size.
    static std::shared_ptr<Sprite> SpriteFromImage(const Image& pixels, const std::string& name,
                                                   Vec2 sizeInUnits = {});
    // The whole frame as drawn now; null (logged) when nothing can be drawn.
    static std::shared_ptr<Sprite> CaptureFrame();
    // Only this object and its children, drawn alone on a transparent background and cropped to
    // the object's rect.
    static std::shared_ptr<Sprite> CaptureSubtree(GameObject* go);
};

} // namespace engine
