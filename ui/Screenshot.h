#pragma once
// Shows a captured picture of the screen (the live stream's "photo") at its native size, and
// remembers which screen area it shows. Capture() takes the area of _frame from the current frame.
#include "engine/ui/UIImage.h"

class Screenshot : public engine::Component {
public:
    engine::Handle<engine::UIImage> _image;       // where the picture shows
    engine::Handle<engine::RectTransform> _frame; // the screen area to capture

    void SetInfo(std::shared_ptr<const engine::Sprite> texture, engine::Rect area);
    // Captures _frame's area into _image; false (logged) without them or when nothing is drawn.
    bool Capture();
    const engine::Rect& Area() const { return _area; }

    // The part of a captured frame under a canvas-space area (viewport pixels are y down).
    static engine::Image Crop(const engine::Image& frame, engine::RectI pixels);

private:
    engine::Rect _area;
};
