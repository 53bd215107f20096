/*
 * Builds two new sprites from the image's current one, a plain copy and a grey one, and lets
 * SetState switch between them. The first OnEnable triggers the work; the pixels are cut out,
 * converted and wrapped as sprites.
 */
#include "ui/GrayscaleImage.h"

#include "engine/ui/FrameCapture.h"

#include <algorithm>
#include <cmath>

using engine::Image;

Image GrayscaleImage::CopyPixels(const engine::Sprite& sprite) {
    Image out;
    if (!sprite.pixels || sprite.pixels->Empty()) return out;
    const Image& src = *sprite.pixels;
    const engine::RectI& r = sprite.pixelRect;
    // A rectangle that is empty or reaches outside the texture gives an empty image, which keeps
    // the row copy in bounds.
    if (r.w <= 0 || r.h <= 0 || r.x < 0 || r.y < 0 || r.x + r.w > src.width ||
        r.y + r.h > src.height)
        return out;
    out.width = r.w;
    out.height = r.h;
    out.rgba.resize(size_t(r.w) * r.h * 4);
    // Copied row by row, because source rows are src.width pixels apart while the output is packed
    // to r.w.
    for (int y = 0; y < r.h; ++y)
        std::copy_n(&src.rgba[(size_t(r.y + y) * src.width + r.x) * 4], size_t(r.w) * 4,
                    &out.rgba[size_t(y) * r.w * 4]);
    return out;
}

Image GrayscaleImage::ToGray(const Image& colour) {
    Image out = colour;
    for (size_t i = 0; i + 3 < out.rgba.size(); i += 4) {
        // Pure red (255, 0, 0) gives 76.245, stored as 76.
        const float g = 0.299f * out.rgba[i] + 0.587f * out.rgba[i + 1] + 0.114f * out.rgba[i + 2];
        const auto v = static_cast<uint8_t>(std::lround(std::min(g, 255.0f)));
        out.rgba[i] = out.rgba[i + 1] = out.rgba[i + 2] = v;
    }
    return out;
}

void GrayscaleImage::OnEnable() {
    if (!_tried) MakeCopies();
}

void GrayscaleImage::MakeCopies() {
    // Set before the checks, so a failed attempt is not repeated on later enables.
    _tried = true;
    _image = GetComponent<engine::UIImage>();
    if (!_image || !_image->GetSprite()) return;
    const engine::Sprite& sprite = *_image->GetSprite();
    Image colour = CopyPixels(sprite);
    if (colour.Empty()) return;
    // Full texture rectangle, pivot at the centre, drawn at the sprite's own size.
    _colorSprite = engine::FrameCapture::SpriteFromImage(colour, sprite.name, sprite.size);
    _graySprite =
        engine::FrameCapture::SpriteFromImage(ToGray(colour), sprite.name + "_gray", sprite.size);
}

void GrayscaleImage::SetState(bool gray) {
    if (!_image || !HasCopies()) return;
    _gray = gray;
    _image->SetSprite(gray ? _graySprite : _colorSprite);
}
