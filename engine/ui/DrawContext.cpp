#include "engine/ui/DrawContext.h"

#include <algorithm>
#include <cmath>

namespace engine {

void DrawContext::Begin(RenderBackend* backend, float scale, float canvasHeight) {
    backend_ = backend;
    scale_ = scale;
    canvasHeight_ = canvasHeight;
    texture_ = 0;
    vertices_.clear();
    indices_.clear();
    clips_.clear();
    clipEmpty_ = false;
    clipDirty_ = true;
    appliedClip_ = false;
    stats_ = {};
}

void DrawContext::End() {
    Flush();
    if (backend_) backend_->SetClip(nullptr);
}

void DrawContext::Need(TextureId texture) {
    if (clipDirty_) {
        Flush();
        ApplyClip();
    }
    if (texture != texture_ && !vertices_.empty()) Flush();
    texture_ = texture;
}

void DrawContext::ApplyClip() {
    clipDirty_ = false;
    appliedClip_ = !clips_.empty();
    if (appliedClip_) {
        const Rect& r = clips_.back();
        Vec2 tl = ToPixels({r.x, r.y + r.h});
        appliedRect_ = {static_cast<int>(std::floor(tl.x)), static_cast<int>(std::floor(tl.y)),
                        static_cast<int>(std::ceil(r.w * scale_)),
                        static_cast<int>(std::ceil(r.h * scale_))};
    }
    if (!backend_) return;
    backend_->SetClip(appliedClip_ ? &appliedRect_ : nullptr);
}

void DrawContext::Flush() {
    if (vertices_.empty()) return;
    stats_.drawCalls++;
    stats_.triangles += static_cast<int>(indices_.size() / 3);
    stats_.vertices += static_cast<int>(vertices_.size());
    if (record_) record_->push_back({texture_, appliedClip_, appliedRect_, vertices_, indices_});
    if (backend_)
        backend_->DrawGeometry(texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                               indices_.data(), static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

void DrawContext::AddQuad(TextureId texture, const Vec2 corners[4], const Vec2 uvs[4],
                          Color color) {
    const Color c[4] = {color, color, color, color};
    AddQuad(texture, corners, uvs, c);
}

void DrawContext::AddQuad(TextureId texture, const Vec2 corners[4], const Vec2 uvs[4],
                          const Color colors[4]) {
    if (clipEmpty_) return;
    Need(texture);
    Vec2 px[4];
    for (int i = 0; i < 4; ++i)
        px[i] = ToPixels(corners[i]);
    // SDL's software renderer redraws an axis-aligned textured quad as a plain blit, and a quad
    // turned by a quarter turn comes out mirrored instead of turned. A hundredth of a pixel of
    // skew keeps such quads on the triangle path.
    if (texture != 0 && px[0].y == px[1].y && px[0].x != px[1].x) px[1].x += 0.01f;
    // Big textured quads go out as a grid of smaller cells: SDL's software rasteriser reads
    // outside the texture (and can crash) on textured triangles a few hundred pixels across.
    int nx = 1, ny = 1;
    if (texture != 0) {
        float w = std::max(Vec2::Distance(px[0], px[3]), Vec2::Distance(px[1], px[2]));
        float h = std::max(Vec2::Distance(px[0], px[1]), Vec2::Distance(px[3], px[2]));
        nx = std::clamp(static_cast<int>(std::ceil(w / kMaxCellPixels)), 1, 64);
        ny = std::clamp(static_cast<int>(std::ceil(h / kMaxCellPixels)), 1, 64);
    }
    int base = static_cast<int>(vertices_.size());
    if (nx == 1 && ny == 1) {
        for (int i = 0; i < 4; ++i)
            vertices_.push_back({px[i], colors[i], uvs[i]});
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        for (int i : idx)
            indices_.push_back(base + i);
        return;
    }
    // Corners: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right; s runs left to right,
    // t bottom to top. Each cell is a quad of its own, so batches stay plain quad lists.
    auto at = [&](float s, float t) {
        auto mix = [&](auto a, auto b, auto c2, auto d) {
            auto bottom = a + (d - a) * s; // 0 -> 3
            auto top = b + (c2 - b) * s;   // 1 -> 2
            return bottom + (top - bottom) * t;
        };
        Color cb = Color::Lerp(colors[0], colors[3], s), ct = Color::Lerp(colors[1], colors[2], s);
        return Vertex{mix(px[0], px[1], px[2], px[3]), Color::Lerp(cb, ct, t),
                      mix(uvs[0], uvs[1], uvs[2], uvs[3])};
    };
    for (int j = 0; j < ny; ++j) {
        float t0 = static_cast<float>(j) / ny, t1 = static_cast<float>(j + 1) / ny;
        for (int i = 0; i < nx; ++i) {
            float s0 = static_cast<float>(i) / nx, s1 = static_cast<float>(i + 1) / nx;
            int v = static_cast<int>(vertices_.size());
            vertices_.push_back(at(s0, t0));
            vertices_.push_back(at(s0, t1));
            vertices_.push_back(at(s1, t1));
            vertices_.push_back(at(s1, t0));
            for (int k : {0, 1, 2, 0, 2, 3})
                indices_.push_back(v + k);
        }
    }
}

void DrawContext::AddTriangles(TextureId texture, const Vertex* v, int count, const int* idx,
                               int indexCount) {
    if (clipEmpty_ || count <= 0) return;
    Need(texture);
    int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < count; ++i)
        vertices_.push_back({ToPixels(v[i].pos), v[i].color, v[i].uv});
    for (int i = 0; i < indexCount; ++i)
        if (idx[i] >= 0 && idx[i] < count) indices_.push_back(base + idx[i]);
}

void DrawContext::PushClip(const Rect& r) {
    Rect c = clips_.empty() ? r : Rect::Intersect(clips_.back(), r);
    clips_.push_back(c);
    clipEmpty_ = c.w <= 0 || c.h <= 0;
    clipDirty_ = true;
}

void DrawContext::PopClip() {
    if (clips_.empty()) return;
    clips_.pop_back();
    clipEmpty_ = !clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0);
    clipDirty_ = true;
}

} // namespace engine
