#include "engine/ui/DrawContext.h"

#include <algorithm>
#include <cmath>

namespace engine {

void DrawContext::Begin(RenderBackend* backend, float scale, float canvasHeight) {
    backend_ = backend;
    scale_ = scale;
    canvasHeight_ = canvasHeight;
    pendingCount_ = 0;
    current_ = nullptr;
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

void DrawContext::Need(TextureId) {
    if (clipDirty_) {
        Flush();
        ApplyClip();
    }
}

void DrawContext::Target(TextureId texture, float x0, float y0, float x1, float y1) {
    // A margin of a pixel: filtering and edge rules must never make "touching" mean "shared".
    x0 -= 1, y0 -= 1, x1 += 1, y1 += 1;
    Pending* target = nullptr;
    if (pendingCount_ > 0) {
        Pending& last = pending_[pendingCount_ - 1];
        if (last.texture == texture) target = &last;
    }
    if (!target && reorder_) {
        int stop = std::max(0, static_cast<int>(pendingCount_) - kReorderWindow);
        for (int k = static_cast<int>(pendingCount_) - 1; k >= stop; --k) {
            Pending& b = pending_[static_cast<size_t>(k)];
            if (b.texture == texture) {
                target = &b;
                break;
            }
            // Drawn after the batch we would join: the piece would end up under it.
            if (x0 <= b.x1 && b.x0 <= x1 && y0 <= b.y1 && b.y0 <= y1) break;
        }
    }
    if (!target) {
        if (pendingCount_ == pending_.size()) pending_.emplace_back();
        target = &pending_[pendingCount_++];
        target->texture = texture;
        target->vertices.clear();
        target->indices.clear();
        target->x0 = x0, target->y0 = y0, target->x1 = x1, target->y1 = y1;
    } else {
        target->x0 = std::min(target->x0, x0), target->y0 = std::min(target->y0, y0);
        target->x1 = std::max(target->x1, x1), target->y1 = std::max(target->y1, y1);
    }
    current_ = target;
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
    for (size_t k = 0; k < pendingCount_; ++k)
        Submit(pending_[k]);
    pendingCount_ = 0;
    current_ = nullptr;
}

void DrawContext::Submit(const Pending& b) {
    if (b.vertices.empty() || b.indices.empty()) return;
    stats_.drawCalls++;
    stats_.triangles += static_cast<int>(b.indices.size() / 3);
    stats_.vertices += static_cast<int>(b.vertices.size());
    if (record_) record_->push_back({b.texture, appliedClip_, appliedRect_, b.vertices, b.indices});
    if (backend_)
        backend_->DrawGeometry(b.texture, b.vertices.data(), static_cast<int>(b.vertices.size()),
                               b.indices.data(), static_cast<int>(b.indices.size()));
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
    Vec2 px[4], uv[4];
    Color col[4];
    for (int i = 0; i < 4; ++i)
        px[i] = ToPixels(corners[i]), uv[i] = uvs[i], col[i] = colors[i];
    // A mirrored quad (a picture flipped to face the other way) winds the other way round. SDL's
    // software rasteriser then leaves a column of pixels uncovered between the cells of a grid:
    // list its corners the upright way round instead, the picture's own corners going with them.
    Vec2 across = px[3] - px[0], up = px[1] - px[0];
    if (across.x * up.y - across.y * up.x > 0) {
        std::swap(px[0], px[3]), std::swap(px[1], px[2]);
        std::swap(uv[0], uv[3]), std::swap(uv[1], uv[2]);
        std::swap(col[0], col[3]), std::swap(col[1], col[2]);
    }
    uvs = uv;
    colors = col;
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
    float x0 = px[0].x, y0 = px[0].y, x1 = px[0].x, y1 = px[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, px[i].x), y0 = std::min(y0, px[i].y);
        x1 = std::max(x1, px[i].x), y1 = std::max(y1, px[i].y);
    }
    Target(texture, x0, y0, x1, y1);
    auto& verts = current_->vertices;
    auto& tris = current_->indices;
    int base = static_cast<int>(verts.size());
    if (nx == 1 && ny == 1) {
        for (int i = 0; i < 4; ++i)
            verts.push_back({px[i], colors[i], uvs[i]});
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        for (int i : idx)
            tris.push_back(base + i);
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
            int v = static_cast<int>(verts.size());
            verts.push_back(at(s0, t0));
            verts.push_back(at(s0, t1));
            verts.push_back(at(s1, t1));
            verts.push_back(at(s1, t0));
            for (int k : {0, 1, 2, 0, 2, 3})
                tris.push_back(v + k);
        }
    }
}

void DrawContext::AddTriangles(TextureId texture, const Vertex* v, int count, const int* idx,
                               int indexCount) {
    if (clipEmpty_ || count <= 0) return;
    Need(texture);
    Vec2 first = ToPixels(v[0].pos);
    float x0 = first.x, y0 = first.y, x1 = first.x, y1 = first.y;
    for (int i = 1; i < count; ++i) {
        Vec2 p = ToPixels(v[i].pos);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    Target(texture, x0, y0, x1, y1);
    auto& verts = current_->vertices;
    auto& tris = current_->indices;
    int base = static_cast<int>(verts.size());
    for (int i = 0; i < count; ++i)
        verts.push_back({ToPixels(v[i].pos), v[i].color, v[i].uv});
    for (int i = 0; i < indexCount; ++i)
        if (idx[i] >= 0 && idx[i] < count) tris.push_back(base + idx[i]);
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
