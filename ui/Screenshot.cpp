/*
 * Cuts the part of the current frame that lies under _frame out of the captured pixels and shows
 * it in _image. Capture maps the frame's bounds to screen pixels, has Crop copy that rectangle,
 * wraps it in a sprite and passes it on to SetInfo, which also takes a ready picture from a
 * caller. A capture that fails on the way returns false before SetInfo, so the old picture and
 * area stay.
 */
#include "ui/Screenshot.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FrameCapture.h"

#include <algorithm>
#include <cmath>

void Screenshot::SetInfo(std::shared_ptr<const engine::Sprite> texture, engine::Rect area) {
    _area = area;
    // The area is stored by now, so Area() changes even when there is no image to show the
    // picture.
    if (!_image) return;
    _image->SetSprite(std::move(texture));
    _image->SetNativeSize();
}

engine::Image Screenshot::Crop(const engine::Image& frame, engine::RectI r) {
    engine::Image out;
    const int x0 = std::clamp(r.x, 0, frame.width), y0 = std::clamp(r.y, 0, frame.height);
    // With x0 as the lower bound the width can't go negative: in a frame 4 wide, x 9 and w 2 give
    // x0 = x1 = 4, an empty picture.
    const int x1 = std::clamp(r.x + r.w, x0, frame.width);
    const int y1 = std::clamp(r.y + r.h, y0, frame.height);
    out.width = x1 - x0;
    out.height = y1 - y0;
    out.rgba.resize(size_t(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y)
        std::copy_n(&frame.rgba[(size_t(y0 + y) * frame.width + x0) * 4], size_t(out.width) * 4,
                    &out.rgba[size_t(y) * out.width * 4]);
    return out;
}

bool Screenshot::Capture() {
    if (!_image || !_frame) {
        engine::Log::Warning("Screenshot: Image or frame is not set!");
        return false;
    }
    auto frame = engine::FrameCapture::CaptureFrame();
    if (!frame || !frame->pixels) return false;
    const engine::Rect area = _frame->WorldBounds();
    auto* canvas = _frame->GetComponentInParent<engine::Canvas>();
    if (!canvas) return false;
    // Canvas space is y up; the captured pixels run down from the top.
    const engine::Vec2 a = canvas->CanvasToScreen(area.Min()),
                       b = canvas->CanvasToScreen(area.Max());
    // The flip of y swaps which corner is on top, so min and fabs rebuild the rectangle from
    // either order.
    const engine::RectI px{
        int(std::lround(std::min(a.x, b.x))), int(std::lround(std::min(a.y, b.y))),
        int(std::lround(std::fabs(b.x - a.x))), int(std::lround(std::fabs(b.y - a.y)))};
    engine::Image part = Crop(*frame->pixels, px);
    if (part.Empty()) return false;
    auto sprite = engine::FrameCapture::SpriteFromImage(
        part, "Screenshot",
        area.w > 0 && area.h > 0 ? engine::Vec2{area.w, area.h} : engine::Vec2{});
    if (!sprite) return false;
    SetInfo(std::move(sprite), area);
    return true;
}
