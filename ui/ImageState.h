#pragma once
// A two-picture toggle: the image shows _on or _off.
#include "engine/ui/UIImage.h"

enum class IMGState { ON = 0, OFF = 1 };

class ImageState : public engine::Component {
public:
    engine::Handle<engine::UIImage> _image; // this object's image when unset
    std::shared_ptr<const engine::Sprite> _on, _off;

    void SetState(IMGState state);
};
