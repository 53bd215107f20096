#include "engine/ui/DrawContext.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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
    layerRedraws_ = 0;
    layer_ = nullptr;
    ++frame_;
    if (backend != layersBackend_) {
        layers_.clear(); // their pictures belonged to another backend (it frees its own)
        layersBackend_ = backend;
    }
}

void DrawContext::End() {
    Flush();
    if (backend_) backend_->SetClip(nullptr);
    // Pictures of layers that were not drawn this frame (their screen is hidden) go.
    for (auto it = layers_.begin(); it != layers_.end();) {
        if (it->second.seen) {
            it->second.seen = false;
            ++it;
            continue;
        }
        if (backend_ && it->second.texture) backend_->DestroyTexture(it->second.texture);
        it = layers_.erase(it);
    }
}

void DrawContext::ReleaseLayers(RenderBackend* backend) {
    for (auto& [id, layer] : layers_)
        if (backend && backend == layersBackend_ && layer.texture)
            backend->DestroyTexture(layer.texture);
    layers_.clear();
    layersBackend_ = nullptr;
}

bool DrawContext::BeginLayer(uint64_t id) {
    if (!backend_ || !backend_->SupportsLayers() || layer_) return false;
    auto it = layers_.find(id);
    if (it != layers_.end()) it->second.seen = true; // kept while drawn, cached or not
    if (!layerCaching_ || record_ || clipEmpty_) return false;
    if (it != layers_.end() && frame_ < it->second.restUntil) return false;
    Flush(); // what came before is drawn before the layer's picture
    layer_ = &layers_[id];
    layer_->seen = true;
    collected_.clear();
    clipDirty_ = true; // the layer's batches note the clip they are drawn with
    return true;
}

bool DrawContext::SameBatches(const std::vector<Batch>& a, const std::vector<Batch>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const Batch &x = a[i], &y = b[i];
        if (x.texture != y.texture || x.clipped != y.clipped || (x.clipped && x.clip != y.clip) ||
            x.vertices.size() != y.vertices.size() || x.indices != y.indices)
            return false;
        // Bit for bit: a vertex that moved by any amount changes the picture.
        if (!x.vertices.empty() && std::memcmp(x.vertices.data(), y.vertices.data(),
                                               x.vertices.size() * sizeof(Vertex)) != 0)
            return false;
    }
    return true;
}

void DrawContext::Versions(const std::vector<Batch>& batches,
                           std::vector<std::pair<TextureId, uint64_t>>& out) const {
    out.clear();
    for (const Batch& b : batches)
        if (b.texture != 0) out.emplace_back(b.texture, 0);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    for (auto& [texture, version] : out)
        version = backend_->TextureVersion(texture);
}

void DrawContext::EndLayer() {
    if (!layer_) return;
    Flush(); // the rest of the layer's pieces into collected_
    LayerCache& layer = *layer_;
    layer_ = nullptr;
    ++layer.uses;
    clipDirty_ = true;
    ApplyClip(); // the frame's clip, as it was at BeginLayer
    Versions(collected_, collectedVersions_);
    if (!layer.valid || !SameBatches(collected_, layer.drawnFrom) ||
        collectedVersions_ != layer.versions) {
        // The pixels the pieces cover, a pixel of margin for filtering.
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (const Batch& b : collected_) {
            for (const Vertex& v : b.vertices) {
                x0 = std::min(x0, v.pos.x), y0 = std::min(y0, v.pos.y);
                x1 = std::max(x1, v.pos.x), y1 = std::max(y1, v.pos.y);
            }
        }
        layer.area = {};
        const Vec2 vp = backend_->ViewportSize();
        if (x1 >= x0) {
            const int ix = std::max(static_cast<int>(std::floor(x0)) - 1, 0);
            const int iy = std::max(static_cast<int>(std::floor(y0)) - 1, 0);
            const int ex = std::min(static_cast<int>(std::ceil(x1)) + 1, static_cast<int>(vp.x));
            const int ey = std::min(static_cast<int>(std::ceil(y1)) + 1, static_cast<int>(vp.y));
            if (ex > ix && ey > iy) layer.area = {ix, iy, ex - ix, ey - iy};
        }
        // A layer redrawn on frame after frame is not still: it is drawn directly for a while.
        layer.redrawRun = layer.redrawnAt + 1 == layer.uses ? layer.redrawRun + 1 : 1;
        layer.redrawnAt = layer.uses;
        const bool restless = layer.redrawRun >= kRestlessFrames;
        if (restless) {
            layer.restUntil = frame_ + kRestFrames;
            layer.redrawRun = 0;
            if (layer.texture) backend_->DestroyTexture(layer.texture);
            layer.texture = 0;
        }
        layer.valid =
            !restless && layer.area.w > 0 && backend_->BeginLayer(layer.texture, layer.area);
        if (layer.valid) {
            // The layer holds its area alone: its pieces move by the area's corner.
            const Vec2 corner{static_cast<float>(layer.area.x), static_cast<float>(layer.area.y)};
            for (const Batch& b : collected_) {
                RectI clip = b.clip;
                clip.x -= static_cast<int>(corner.x), clip.y -= static_cast<int>(corner.y);
                backend_->SetClip(b.clipped ? &clip : nullptr);
                shifted_.assign(b.vertices.begin(), b.vertices.end());
                for (Vertex& v : shifted_)
                    v.pos = v.pos - corner;
                backend_->DrawGeometry(b.texture, shifted_.data(),
                                       static_cast<int>(shifted_.size()), b.indices.data(),
                                       static_cast<int>(b.indices.size()));
            }
            backend_->EndLayer(layer.texture);
            ++layerRedraws_;
            layer.drawnFrom.swap(collected_);
            layer.versions.swap(collectedVersions_);
        } else {
            // No picture: the pieces go straight onto the frame, each with its clip.
            for (const Batch& b : collected_) {
                backend_->SetClip(b.clipped ? &b.clip : nullptr);
                appliedClip_ = b.clipped, appliedRect_ = b.clip;
                Submit(b.texture, b.vertices, b.indices);
            }
            clipDirty_ = true;
            ApplyClip();
            return;
        }
    }
    if (layer.area.w <= 0 || layer.area.h <= 0) return;
    stats_.drawCalls++;
    stats_.triangles += 2;
    stats_.vertices += 4;
    backend_->DrawLayer(layer.texture);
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
    if (!backend_ || layer_) return; // a layer's batches take their clip along
    backend_->SetClip(appliedClip_ ? &appliedRect_ : nullptr);
}

void DrawContext::Flush() {
    for (size_t k = 0; k < pendingCount_; ++k) {
        const Pending& b = pending_[k];
        if (b.vertices.empty() || b.indices.empty()) continue;
        if (layer_)
            collected_.push_back({b.texture, appliedClip_, appliedRect_, b.vertices, b.indices});
        else
            Submit(b.texture, b.vertices, b.indices);
    }
    pendingCount_ = 0;
    current_ = nullptr;
}

void DrawContext::Submit(TextureId texture, const std::vector<Vertex>& vertices,
                         const std::vector<int>& indices) {
    if (vertices.empty() || indices.empty()) return;
    stats_.drawCalls++;
    stats_.triangles += static_cast<int>(indices.size() / 3);
    stats_.vertices += static_cast<int>(vertices.size());
    if (record_) record_->push_back({texture, appliedClip_, appliedRect_, vertices, indices});
    if (backend_)
        backend_->DrawGeometry(texture, vertices.data(), static_cast<int>(vertices.size()),
                               indices.data(), static_cast<int>(indices.size()));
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
