/*
 * Turns rendered pixels into sprites. The pixels come either from the runtime's whole-frame
 * capture or from drawing one subtree into a cleared frame, reading it back and cropping it to the
 * object's bounds. Both paths end in SpriteFromImage, which uploads the image and ties the
 * texture's life to the returned shared pointer. Failures give a null pointer, so callers must
 * check.
 */
#include "engine/ui/FrameCapture.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Runtime.h"

#include <cmath>

namespace engine {
namespace {
RenderBackend* Renderer() {
    Platform* p = Runtime::GetPlatform();
    return p ? p->Renderer() : nullptr;
}

// Limits the rectangle to the source, position first because the size limit depends on it: in an
// image 720 wide, x = 700 and w = 50 leave w = 20. A rectangle beyond the edge gives an empty
// image.
Image Crop(const Image& src, RectI r) {
    Image out;
    r.x = std::clamp(r.x, 0, src.width);
    r.y = std::clamp(r.y, 0, src.height);
    r.w = std::clamp(r.w, 0, src.width - r.x);
    r.h = std::clamp(r.h, 0, src.height - r.y);
    out.width = r.w;
    out.height = r.h;
    out.rgba.resize(static_cast<size_t>(r.w) * r.h * 4);
    // Copied row by row, as the rows of the two images differ in length.
    for (int y = 0; y < r.h; ++y)
        std::copy_n(&src.rgba[(static_cast<size_t>(r.y + y) * src.width + r.x) * 4], r.w * 4,
                    &out.rgba[static_cast<size_t>(y) * r.w * 4]);
    return out;
}
} // namespace

std::shared_ptr<Sprite> FrameCapture::SpriteFromImage(const Image& pixels, const std::string& name,
                                                      Vec2 size) {
    RenderBackend* rb = Renderer();
    if (!rb || pixels.Empty()) {
        Log::Warning("Cannot make a texture for {0}", name);
        return nullptr;
    }
    TextureId tex = rb->CreateTexture(pixels, true);
    if (!tex) return nullptr;
    auto* s = new Sprite();
    s->name = name;
    s->texture = tex;
    // The size is in canvas units; without a positive one, a pixel counts as a unit.
    s->size = size.x > 0 && size.y > 0
                  ? size
                  : Vec2{static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
    s->pixels = std::make_shared<const Image>(pixels);
    s->pixelRect = {0, 0, pixels.width, pixels.height};
    // Free the texture with the last holder, unless the renderer has been replaced meanwhile.
    return std::shared_ptr<Sprite>(s, [rb](Sprite* sp) {
        // The renderer may be gone by now, so the kept pointer is compared before it is used. The
        // sprite is deleted either way.
        if (Renderer() == rb) rb->DestroyTexture(sp->texture);
        delete sp;
    });
}

std::shared_ptr<Sprite> FrameCapture::CaptureFrame() {
    Image img;
    if (!Runtime::CaptureFrame(img)) {
        Log::Warning("Frame capture: nothing to capture");
        return nullptr;
    }
    float scale = 1;
    if (auto all = Canvas::All(); !all.empty()) scale = all.front()->ScaleFactor();
    // Dividing by the scale makes the sprite cover the same canvas area: 540 pixels at scale 0.5
    // become 1080 units.
    Vec2 size{img.width / scale, img.height / scale};
    return SpriteFromImage(img, "frame", size);
}

std::shared_ptr<Sprite> FrameCapture::CaptureSubtree(GameObject* go) {
    RenderBackend* rb = Renderer();
    auto* rt = RectOf(go);
    Canvas* canvas = go ? go->GetComponentInParent<Canvas>() : nullptr;
    if (!rb || !rt || !canvas) {
        Log::Warning("Frame capture: nothing to capture");
        return nullptr;
    }
    float scale = canvas->ScaleFactor();
    Vec2 vp = Canvas::Viewport();
    DrawContext& ctx = Runtime::Context();
    rb->BeginFrame(Color::Clear());
    ctx.Begin(rb, scale, vp.y / scale);
    // Drawing starts from the parent's matrix, or identity for a root, to place the object where
    // it stands on the canvas.
    RectTransform* parent = rt->ParentRect();
    DrawSubtree(go, ctx, parent ? parent->WorldMatrix() : Mat3::Identity(), 1.0f);
    // Flushes the pending batches, so it must come before the pixels are read.
    ctx.End();
    Image frame;
    if (!rb->ReadPixels(frame)) return nullptr;
    Rect b = rt->WorldBounds();
    // Canvas y runs up, so the top edge is b.y + b.h. At scale 0.5 and height 1920, bounds (830,
    // 1710, 200, 100) start at pixel (415, 55) and measure 100 x 50.
    Vec2 tl = ctx.ToPixels({b.x, b.y + b.h});
    RectI px{static_cast<int>(std::floor(tl.x)), static_cast<int>(std::floor(tl.y)),
             static_cast<int>(std::ceil(b.w * scale)), static_cast<int>(std::ceil(b.h * scale))};
    Image cropped = Crop(frame, px);
    return SpriteFromImage(cropped, go->Name(), {cropped.width / scale, cropped.height / scale});
}

} // namespace engine
