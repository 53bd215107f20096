#include "engine/sdl/SdlRenderBackend.h"

#include "engine/core/Log.h"
#include "engine/sdl/SdlConvert.h"

#include <algorithm>

namespace engine {

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer) : renderer_(renderer) {
    // Untextured geometry uses the draw blend mode, so it must blend like textures do.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [id, texture] : textures_)
        SDL_DestroyTexture(texture);
}

void SdlRenderBackend::SetViewport(const RectI& viewport, int outputW, int outputH) {
    Flush();
    viewport_ = viewport;
    outputW_ = outputW;
    outputH_ = outputH;
    SDL_Rect r{viewport.x, viewport.y, viewport.w, viewport.h};
    SDL_RenderSetViewport(renderer_, &r);
    SetClip(nullptr);
}

void SdlRenderBackend::SetBatching(bool on) {
    Flush();
    batching_ = on;
}

SDL_Texture* SdlRenderBackend::NativeTexture(TextureId id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? nullptr : it->second;
}

static bool HoldsPixels(const Image& image) {
    return !image.Empty() && image.rgba.size() >= size_t(image.width) * size_t(image.height) * 4;
}

TextureId SdlRenderBackend::CreateTexture(const Image& image, bool filter) {
    if (!HoldsPixels(image)) {
        Log::Error("CreateTexture: the image is empty or short of pixels ({0}x{1})", image.width,
                   image.height);
        return 0;
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!texture) {
        Log::Error("CreateTexture {0}x{1} failed: {2}", image.width, image.height, SDL_GetError());
        return 0;
    }
    SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, filter ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    TextureId id = nextId_++; // ids are never reused, so a stale id cannot draw a newer texture
    textures_[id] = texture;
    return id;
}

void SdlRenderBackend::UpdateTexture(TextureId id, int x, int y, const Image& part) {
    SDL_Texture* texture = NativeTexture(id);
    if (!texture || !HoldsPixels(part)) {
        Log::Error("UpdateTexture: unknown texture {0} or empty image", id);
        return;
    }
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    if (x < 0 || y < 0 || x + part.width > w || y + part.height > h) {
        Log::Error("UpdateTexture: {0}x{1} at ({2},{3}) falls outside texture {4} ({5}x{6})",
                   part.width, part.height, x, y, id, w, h);
        return;
    }
    if (texture == batchTexture_) Flush(); // pending quads must sample the old pixels
    SDL_Rect r{x, y, part.width, part.height};
    SDL_UpdateTexture(texture, &r, part.rgba.data(), part.width * 4);
}

void SdlRenderBackend::DestroyTexture(TextureId id) {
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    if (it->second == batchTexture_) Flush();
    SDL_DestroyTexture(it->second);
    textures_.erase(it);
}

void SdlRenderBackend::BeginFrame(Color clear) {
    Flush();
    stats_ = {};
    SDL_Rect vp{viewport_.x, viewport_.y, viewport_.w, viewport_.h};
    SDL_RenderSetViewport(renderer_, &vp);
    SetClip(nullptr);
    SDL_Color bar = ToSdlColor(barColor_), fill = ToSdlColor(clear);
    bool letterboxed = viewport_.w != outputW_ || viewport_.h != outputH_;
    // Clearing ignores the viewport, so the bars come from the clear and the canvas from a fill.
    SDL_Color first = letterboxed ? bar : fill;
    SDL_SetRenderDrawColor(renderer_, first.r, first.g, first.b, first.a);
    SDL_RenderClear(renderer_);
    if (letterboxed) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, fill.r, fill.g, fill.b, fill.a);
        SDL_RenderFillRect(renderer_, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
}

SDL_Rect SdlRenderBackend::ClampClip(const RectI& clip, int w, int h) {
    // The clip never reaches past the viewport, or it would uncover the bars.
    int x0 = std::max(clip.x, 0), y0 = std::max(clip.y, 0);
    int x1 = std::min(clip.x + clip.w, w), y1 = std::min(clip.y + clip.h, h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void SdlRenderBackend::SetClip(const RectI* clip) {
    bool on = clip != nullptr;
    SDL_Rect r = on ? ClampClip(*clip, viewport_.w, viewport_.h) : SDL_Rect{};
    if (on == clipOn_ && (!on || SDL_RectEquals(&r, &clip_))) return;
    Flush();
    clipOn_ = on;
    clip_ = r;
    clipEmpty_ = on && SDL_RectEmpty(&r);
    SDL_RenderSetClipRect(renderer_, on && !clipEmpty_ ? &clip_ : nullptr);
}

bool SdlRenderBackend::ResolveTexture(TextureId id, SDL_Texture*& out) {
    out = nullptr;
    if (id == 0) return true;
    out = NativeTexture(id);
    if (out) return true;
    if (reportedMissing_.insert(id).second) Log::Error("DrawGeometry: unknown texture {0}", id);
    return false;
}

void SdlRenderBackend::DrawGeometry(TextureId texture, const Vertex* vertices, int vertexCount,
                                    const int* indices, int indexCount) {
    ++stats_.drawCalls;
    if (!vertices || vertexCount <= 0 || clipEmpty_) return;
    if (indices && indexCount > 0) {
        for (int i = 0; i < indexCount; ++i) {
            if (indices[i] < 0 || indices[i] >= vertexCount) {
                Log::Error("DrawGeometry: index {0} out of range (0..{1})", indices[i],
                           vertexCount - 1);
                return;
            }
        }
    } else {
        indices = nullptr;
        indexCount = vertexCount - vertexCount % 3; // plain triangle list
    }
    if (indexCount < 3) return;
    SDL_Texture* native = nullptr;
    if (!ResolveTexture(texture, native)) return;

    if (!batchIndices_.empty() && (native != batchTexture_ || !batching_)) Flush();
    batchTexture_ = native;
    const int base = int(batchVertices_.size());
    for (int i = 0; i < vertexCount; ++i)
        batchVertices_.push_back(ToSdlVertex(vertices[i]));
    for (int i = 0; i < indexCount; ++i)
        batchIndices_.push_back(base + (indices ? indices[i] : i));
    stats_.triangles += indexCount / 3;
    if (!batching_) Flush();
}

void SdlRenderBackend::Submit(SDL_Texture* texture, const SDL_Vertex* v, int n, const int* idx,
                              int ni) {
    ++stats_.submittedCalls;
    if (SDL_RenderGeometry(renderer_, texture, v, n, idx, ni) != 0)
        Log::Error("SDL_RenderGeometry failed: {0}", SDL_GetError());
}

void SdlRenderBackend::Flush() {
    if (batchIndices_.empty()) return;
    Submit(batchTexture_, batchVertices_.data(), int(batchVertices_.size()), batchIndices_.data(),
           int(batchIndices_.size()));
    batchVertices_.clear();
    batchIndices_.clear();
}

bool SdlRenderBackend::ReadPixels(Image& out) {
    Flush();
    if (viewport_.w <= 0 || viewport_.h <= 0) return false;
    out.width = viewport_.w;
    out.height = viewport_.h;
    out.rgba.assign(size_t(out.width) * size_t(out.height) * 4, 0);
    // A null rectangle reads the current viewport.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(),
                             out.width * 4) != 0) {
        Log::Error("ReadPixels failed: {0}", SDL_GetError());
        out = {};
        return false;
    }
    return true;
}

void SdlRenderBackend::Present() {
    Flush();
    SDL_RenderPresent(renderer_);
}

} // namespace engine
