/*
 * Draws triangles and cached layers either through SDL_Renderer or, when own_ is set, by filling
 * the window surface directly with the soft:: functions. DrawGeometry gathers triangles of one
 * texture into a batch, and Flush sends it on before the texture, clip, viewport or target
 * changes. On the SDL path a layer copy with many opaque rows starts a held list, which later
 * draws join until PlayHeldBack draws it without what those rows hide. The frame's clear also
 * waits for the first drawing. Code that needs the finished frame, such as Present, calls Flush,
 * PlayHeldBack and ClearFrame in that order.
 */
#include "engine/sdl/SdlRenderBackend.h"

#include "engine/core/Log.h"
#include "engine/sdl/SdlConvert.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

namespace engine {

// Source colour taken as it is (already times its alpha), destination times one minus the
// source's alpha: "over" for premultiplied pictures.
static SDL_BlendMode PremultipliedBlend() {
    // A half-covered white texel is stored as 128 with alpha 128; over 100 it gives 128 + 100 *
    // 127 / 255, about 178. Ordinary blending would multiply the 128 by alpha a second time and
    // come out darker.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// The renderer is borrowed: the destructor frees textures and layers but not the renderer, which
// must therefore outlive this object.
SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer) : renderer_(renderer) {
    // Untextured geometry uses the draw blend mode, so it must blend like textures do.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Zeroed first, so a failed query leaves a null name, which becomes an empty string and
    // matches none of the names tested below.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    const std::string name = info.name ? info.name : "";
    targetsSupported_ = SDL_RenderTargetSupported(renderer_) == SDL_TRUE;
    layersOn_ = targetsSupported_;
    if (targetsSupported_) {
        // A renderer that blends premultiplied pictures (SDL's software one does not) copies a
        // layer straight from the texture it was drawn into.
        SDL_Texture* probe =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1, 1);
        // Setting the mode on a 1x1 target is the test itself: SDL returns non-zero when the
        // renderer cannot do this custom blend.
        premultipliedLayers_ = probe && SDL_SetTextureBlendMode(probe, PremultipliedBlend()) == 0;
        if (probe) SDL_DestroyTexture(probe);
    }
    // Searching backwards from position 0 is a prefix test, so it matches "opengl" and "opengles2"
    // alike. Elsewhere the pointer is left alone, and Finish checks it before calling.
    if (name.rfind("opengl", 0) == 0)
        glFinish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    // Has to follow the target check, because SetOwnRaster works out layersOn_ from
    // targetsSupported_. If it refuses, drawing goes on through SDL.
    if (name == "software") SetOwnRaster(true);
}

// Besides answering, it records in order_ which way round red and blue lie; the soft:: packing and
// unpacking calls depend on that.
bool SdlRenderBackend::OwnRasterPossible() {
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    // Pixels are written as 32-bit words through a pointer kept between calls, so the surface must
    // have four bytes per pixel and need no locking.
    if (!surface || !surface->format || surface->format->BytesPerPixel != 4 ||
        SDL_MUSTLOCK(surface))
        return false;
    const SDL_PixelFormat& f = *surface->format;
    // Alpha (or nothing) in the top byte, green next, red and blue either way round.
    if ((f.Amask != 0 && f.Amask != 0xFF000000u) || f.Gmask != 0x0000FF00u) return false;
    // Red at 0x00FF0000 with blue at 0x000000FF means red is in the higher byte; the swapped masks
    // mean it is in the lower one.
    if (f.Rmask == 0x00FF0000u && f.Bmask == 0x000000FFu)
        order_.redHigh = true;
    else if (f.Rmask == 0x000000FFu && f.Bmask == 0x00FF0000u)
        order_.redHigh = false;
    else
        return false;
    return true;
}

// Returns true when the wanted mode is in force, also when it already was, and false when nothing
// was changed.
bool SdlRenderBackend::SetOwnRaster(bool on) {
    if (on == own_) return true;
    // Each mode keeps its pictures in its own form and map, so ids handed out in one mode would
    // find no picture in the other.
    if (!textures_.empty() || !softTextures_.empty() || !layers_.empty()) {
        Log::Warning("The triangle filler cannot change once textures exist");
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    // SDL's software renderer draws into the window surface, so pixels written there directly end
    // up in the same frame as SDL's own drawing.
    if (on && (!info.name || std::string(info.name) != "software" || !OwnRasterPossible()))
        return false;
    // Comes before own_ changes, since Flush picks the vertex list and the way of drawing by that
    // flag. Untextured triangles can be waiting even when no texture exists.
    Flush();
    own_ = on;
    // The own filler draws layers into plain memory, so it needs no render target support from
    // SDL.
    layersOn_ = on || targetsSupported_;
    target_ = own_ ? FrameTarget() : soft::Target{};
    return true;
}

// Gives a view of the viewport's part of the window surface, not a copy: pixel (0, 0) is the
// viewport's corner. SDL may remake the surface when the window changes, so the view is fetched
// again rather than kept for long. Without a surface it is empty.
soft::Target SdlRenderBackend::FrameTarget() {
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface || !surface->pixels) return {};
    // The viewport always lies within the output, but a surface being remade may be smaller.
    const int x0 = std::clamp(viewport_.x, 0, surface->w),
              y0 = std::clamp(viewport_.y, 0, surface->h);
    // A viewport at x 140, 720 wide, on a 1000 wide surface gives 140..860. If the surface is 500
    // wide for a moment, it gives 140..500, a width of 360.
    const int x1 = std::clamp(viewport_.x + viewport_.w, x0, surface->w);
    const int y1 = std::clamp(viewport_.y + viewport_.h, y0, surface->h);
    soft::Target t;
    // The pitch is in bytes and may include padding, so the stride in pixels can exceed the width.
    // With a stride of 540 and a viewport starting at row 160, the first pixel is 160 * 540 =
    // 86400 words in.
    t.stride = surface->pitch / 4;
    t.pixels = static_cast<uint32_t*>(surface->pixels) + size_t(y0) * size_t(t.stride) + size_t(x0);
    t.width = x1 - x0;
    t.height = y1 - y0;
    return t;
}

// Turns position and size into edges, with the right and bottom ones exclusive: {10, 20, 30, 40}
// becomes {10, 20, 40, 60}.
soft::Clip SdlRenderBackend::SoftClip() const {
    if (!clipOn_) return soft::Whole(target_);
    return {clip_.x, clip_.y, clip_.x + clip_.w, clip_.y + clip_.h};
}

// Batched and held draws are dropped, not drawn. The soft textures hold their pixels in vectors
// and free themselves.
SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [id, texture] : textures_)
        SDL_DestroyTexture(texture);
    for (auto& [id, layer] : layers_)
        FreeLayer(layer);
}

// Asking for layers where neither way of drawing can make them leaves them off, and BeginLayer
// then returns false.
void SdlRenderBackend::SetLayers(bool on) {
    layersOn_ = on && (targetsSupported_ || own_);
}

// What is pending was given in the old viewport's coordinates, so it is drawn before any field
// changes. The output size is kept to tell whether there are bars around the viewport.
void SdlRenderBackend::SetViewport(const RectI& viewport, int outputW, int outputH) {
    Flush();
    PlayHeldBack();
    ClearFrame(false); // a pending clear belongs to the old viewport
    viewport_ = viewport;
    outputW_ = outputW;
    outputH_ = outputH;
    SDL_Rect r{viewport.x, viewport.y, viewport.w, viewport.h};
    SDL_RenderSetViewport(renderer_, &r);
    // While a layer is being drawn, target_ points at the layer's pixels and must stay there;
    // EndLayer fetches the frame again.
    if (own_ && drawingLayer_ == 0) target_ = FrameTarget();
    // The old clip was clamped to the old viewport, so it is dropped and callers must set theirs
    // again.
    SetClip(nullptr);
}

// With batching off, DrawGeometry flushes after each call; triangles gathered so far go out first.
void SdlRenderBackend::SetBatching(bool on) {
    Flush();
    batching_ = on;
}

// With the own filler, an SDL copy of a soft texture is made on the first request and kept in
// textures_, although the method is const. UpdateTexture then keeps the copy current and
// DestroyTexture frees it.
SDL_Texture* SdlRenderBackend::NativeTexture(TextureId id) const {
    auto it = textures_.find(id);
    if (it != textures_.end()) return it->second;
    auto soft = own_ ? softTextures_.find(id) : softTextures_.end();
    if (soft == softTextures_.end()) return nullptr;
    const soft::Texture& t = soft->second;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, t.width, t.height);
    if (!texture) return nullptr;
    // Soft texels are premultiplied and in the surface's channel order, while this SDL texture is
    // blended as straight RGBA, so each texel is converted back.
    std::vector<uint8_t> rgba(t.pixels.size() * 4);
    for (size_t i = 0; i < t.pixels.size(); ++i)
        soft::UnpackStraight(t.pixels[i], order_, &rgba[i * 4]);
    SDL_UpdateTexture(texture, nullptr, rgba.data(), t.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, t.filter ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    textures_[id] = texture;
    return texture;
}

// A 2x2 picture needs 16 bytes; more are accepted and ignored. Widening before multiplying
// matters, as 30000 x 30000 x 4 does not fit an int.
static bool HoldsPixels(const Image& image) {
    return !image.Empty() && image.rgba.size() >= size_t(image.width) * size_t(image.height) * 4;
}

// Returns 0 on failure. DrawGeometry takes 0 as "no texture", so geometry drawn with a failed
// texture appears in its plain vertex colours.
TextureId SdlRenderBackend::CreateTexture(const Image& image, bool filter) {
    if (!HoldsPixels(image)) {
        Log::Error("CreateTexture: the image is empty or short of pixels ({0}x{1})", image.width,
                   image.height);
        return 0;
    }
    if (own_) {
        soft::Texture t;
        t.width = image.width;
        t.height = image.height;
        t.filter = filter;
        t.pixels.resize(size_t(image.width) * size_t(image.height));
        // The source step is in bytes, four per pixel, and the destination step in pixels. Storing
        // texels premultiplied and in surface order does that work once here instead of at each
        // draw.
        soft::Premultiply(image.rgba.data(), image.width, image.height, image.width * 4, order_,
                          t.pixels.data(), image.width);
        soft::Refresh(t, 0, 0, t.width, t.height, true);
        TextureId id = nextId_++;
        softTextures_.emplace(id, std::move(t));
        return id;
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

// Replaces a rectangle of a texture. A part that does not fit whole is refused and logged, not
// trimmed: 10 wide at x 60 in a 64 wide texture ends at 70 and changes nothing. Draws already made
// must still show the old pixels.
void SdlRenderBackend::UpdateTexture(TextureId id, int x, int y, const Image& part) {
    if (own_) {
        auto it = softTextures_.find(id);
        if (it == softTextures_.end() || !HoldsPixels(part)) {
            Log::Error("UpdateTexture: unknown texture {0} or empty image", id);
            return;
        }
        soft::Texture& t = it->second;
        if (x < 0 || y < 0 || x + part.width > t.width || y + part.height > t.height) {
            Log::Error("UpdateTexture: {0}x{1} at ({2},{3}) falls outside texture {4} ({5}x{6})",
                       part.width, part.height, x, y, id, t.width, t.height);
            return;
        }
        if (&t == batchSoft_) Flush(); // pending quads must sample the old pixels
        uint32_t* at = t.pixels.data() + size_t(y) * size_t(t.width) + size_t(x);
        soft::Premultiply(part.rgba.data(), part.width, part.height, part.width * 4, order_, at,
                          t.width);
        soft::Refresh(t, x, y, part.width, part.height, false);
        // An SDL copy exists if NativeTexture was asked for one. It takes the straight pixels as
        // given, not the premultiplied ones.
        if (auto native = textures_.find(id); native != textures_.end()) {
            SDL_Rect r{x, y, part.width, part.height};
            SDL_UpdateTexture(native->second, &r, part.rgba.data(), part.width * 4);
        }
        ++versions_[id];
        return;
    }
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
    // Pending and held-back quads must sample the old pixels.
    SDL_Rect r{x, y, part.width, part.height};
    // Flush has to come first: it may move the batch onto the held list, which the next line then
    // searches.
    if (texture == batchTexture_) Flush();
    if (HeldDrawsSample(texture, r)) PlayHeldBack();
    SDL_UpdateTexture(texture, &r, part.rgba.data(), part.width * 4);
    ++versions_[id];
}

// Rises by one with each successful UpdateTexture, so a caller can compare it with a remembered
// value. It is 0 for a texture not updated yet and for an unknown or destroyed id.
uint64_t SdlRenderBackend::TextureVersion(TextureId id) const {
    auto it = versions_.find(id);
    return it == versions_.end() ? 0 : it->second;
}

// Layers and textures draw their ids from one counter, so an id found among the layers needs no
// further search.
void SdlRenderBackend::DestroyTexture(TextureId id) {
    if (auto layer = layers_.find(id); layer != layers_.end()) {
        Flush();
        // Held layer copies find their layer by id when played, and would be skipped once it is
        // erased.
        PlayHeldBack();
        FreeLayer(layer->second);
        layers_.erase(layer);
        return;
    }
    versions_.erase(id);
    if (auto soft = softTextures_.find(id); soft != softTextures_.end()) {
        // batchSoft_ points into the map, so triangles waiting on this texture are drawn while it
        // still exists. There is no return afterwards, because an SDL copy may remain in
        // textures_.
        if (&soft->second == batchSoft_) Flush();
        softTextures_.erase(soft);
    }
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    if (it->second == batchTexture_ || !held_.empty()) Flush();
    // Held draws keep the bare SDL_Texture pointer, so they must be played before the texture is
    // destroyed.
    PlayHeldBack();
    SDL_DestroyTexture(it->second);
    textures_.erase(it);
}

void SdlRenderBackend::BeginFrame(Color clear) {
    Flush();
    PlayHeldBack();
    // Reset after the leftover draws went out, so they do not count towards the new frame.
    stats_ = {};
    SDL_Rect vp{viewport_.x, viewport_.y, viewport_.w, viewport_.h};
    SDL_RenderSetViewport(renderer_, &vp);
    SetClip(nullptr);
    if (own_) {
        drawingLayer_ = 0;
        // The surface may have been remade since the last frame, so the view is fetched anew.
        target_ = FrameTarget();
    }
    // The clear waits for the first thing drawn onto the frame: when that is an opaque layer
    // over the whole viewport, filling the viewport first would be wasted.
    clearColor_ = clear;
    clearPending_ = true;
}

// Does the clear that BeginFrame asked for, once; further calls in the frame return at once. The
// flag says that what is drawn next hides the whole viewport, which saves the fill but not the
// bars.
void SdlRenderBackend::ClearFrame(bool viewportCovered) {
    if (!clearPending_ || drawingLayer_ != 0) return; // never into a layer's picture
    clearPending_ = false;
    ++stats_.clears;
    SDL_Color bar = ToSdlColor(barColor_), fill = ToSdlColor(clearColor_);
    bool letterboxed = viewport_.w != outputW_ || viewport_.h != outputH_;
    // With a 720x1280 viewport in a 1000x1280 output the bars still need their colour, so only an
    // output without bars can skip everything.
    if (viewportCovered && !letterboxed) {
        ++stats_.clearsSkipped;
        return;
    }
    if (own_) {
        SDL_RenderFlush(renderer_); // anything drawn through SDL itself lands first
        if (letterboxed) {
            SDL_Window* window = SDL_RenderGetWindow(renderer_);
            SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
            if (surface && surface->pixels) {
                soft::Target whole{static_cast<uint32_t*>(surface->pixels), surface->w, surface->h,
                                   surface->pitch / 4};
                soft::Fill(whole, soft::Whole(whole), soft::PackPremultiplied(barColor_, order_));
            }
        }
        soft::Target frame = FrameTarget();
        if (!viewportCovered)
            soft::Fill(frame, soft::Whole(frame), soft::PackPremultiplied(clearColor_, order_));
        return;
    }
    // Clearing ignores the viewport, so the bars come from the clear and the canvas from a fill.
    SDL_Color first = letterboxed ? bar : fill;
    SDL_SetRenderDrawColor(renderer_, first.r, first.g, first.b, first.a);
    SDL_RenderClear(renderer_);
    if (letterboxed && !viewportCovered) {
        SDL_RenderSetClipRect(renderer_, nullptr); // the fill is the whole viewport
        // Blending is off so that a clear colour with alpha below one replaces the bar colour
        // instead of mixing with it.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, fill.r, fill.g, fill.b, fill.a);
        SDL_RenderFillRect(renderer_, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        // A flush can bring us here in the middle of clipped drawing, so the clip is put back for
        // the triangles that follow.
        SDL_RenderSetClipRect(renderer_, clipOn_ && !clipEmpty_ ? &clip_ : nullptr);
    }
}

SDL_Rect SdlRenderBackend::ClampClip(const RectI& clip, int w, int h) {
    // The clip never reaches past the viewport, or it would uncover the bars.
    int x0 = std::max(clip.x, 0), y0 = std::max(clip.y, 0);
    // In a 720x1280 viewport {-10, 20, 50, 2000} becomes {0, 20, 40, 1260}. A clip wholly outside
    // ends with a size of 0, not a negative one.
    int x1 = std::min(clip.x + clip.w, w), y1 = std::min(clip.y + clip.h, h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// A null clip turns clipping off. Held draws carry their own clip, so a change here needs no
// PlayHeldBack.
void SdlRenderBackend::SetClip(const RectI* clip) {
    bool on = clip != nullptr;
    SDL_Rect r = on ? ClampClip(*clip, viewport_.w, viewport_.h) : SDL_Rect{};
    // Setting the same clip again returns before the Flush, so it does not break up the batch.
    if (on == clipOn_ && (!on || SDL_RectEquals(&r, &clip_))) return;
    Flush();
    clipOn_ = on;
    clip_ = r;
    // An empty clip is remembered in this flag, by which DrawGeometry and DrawLayer drop their
    // work; SDL itself is then given no clip at all.
    clipEmpty_ = on && SDL_RectEmpty(&r);
    if (!own_) SDL_RenderSetClipRect(renderer_, on && !clipEmpty_ ? &clip_ : nullptr);
}

// Id 0 succeeds with a null texture, meaning untextured. False means the draw must be dropped.
bool SdlRenderBackend::ResolveTexture(TextureId id, SDL_Texture*& out) {
    out = nullptr;
    if (id == 0) return true;
    out = NativeTexture(id);
    if (out) return true;
    // insert reports whether the id was new to the set, so a missing texture is logged once and
    // not at each draw.
    if (reportedMissing_.insert(id).second) Log::Error("DrawGeometry: unknown texture {0}", id);
    return false;
}

// Copies vertices and indices into the batch, so the caller may reuse its arrays on return. One
// index out of range drops the whole call, before anything is added.
void SdlRenderBackend::DrawGeometry(TextureId texture, const Vertex* vertices, int vertexCount,
                                    const int* indices, int indexCount) {
    // Counted even when the call draws nothing; submittedCalls counts what is sent on, so the two
    // together show what batching saves.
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
        // Leftover vertices that make no whole triangle are ignored: 7 vertices give 6 indices.
        indexCount = vertexCount - vertexCount % 3; // plain triangle list
    }
    if (indexCount < 3) return;
    if (own_) {
        const soft::Texture* t = nullptr;
        if (texture != 0) {
            auto it = softTextures_.find(texture);
            if (it == softTextures_.end()) {
                if (reportedMissing_.insert(texture).second)
                    Log::Error("DrawGeometry: unknown texture {0}", texture);
                return;
            }
            t = &it->second;
        }
        // Must come before batchSoft_ changes, because Flush draws the waiting triangles with the
        // texture stored there.
        if (!batchIndices_.empty() && (t != batchSoft_ || !batching_)) Flush();
        batchSoft_ = t;
        // Indices are shifted past the vertices already in the batch: after a first quad of 4
        // vertices, a second quad's 0, 1, 2 become 4, 5, 6.
        const int base = int(softVertices_.size());
        softVertices_.insert(softVertices_.end(), vertices, vertices + vertexCount);
        for (int i = 0; i < indexCount; ++i)
            batchIndices_.push_back(base + (indices ? indices[i] : i));
        stats_.triangles += indexCount / 3;
        if (!batching_) Flush();
        return;
    }
    SDL_Texture* native = nullptr;
    if (!ResolveTexture(texture, native)) return;

    // The same rule as for the own filler. Untextured triangles have a null texture here, so they
    // do not share a batch with textured ones.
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

// Draws a batch at once, or appends it to the held list when that has been started, since drawing
// it now would put it beneath copies that came earlier. The data is copied because Flush empties
// its vectors afterwards.
void SdlRenderBackend::Submit(SDL_Texture* texture, const SDL_Vertex* v, int n, const int* idx,
                              int ni) {
    ++stats_.submittedCalls;
    ClearFrame(false);
    if (!held_.empty()) {
        HeldDraw d;
        d.texture = texture;
        // The clip goes with the draw, as it may have changed by the time the list is played.
        d.clipOn = clipOn_;
        d.clip = clip_;
        // Whole pixels and texels around what the vertices reach, a pixel and a texel of margin
        // for the edge rules and filtering.
        float x0 = v[0].position.x, y0 = v[0].position.y, x1 = x0, y1 = y0;
        float u0 = v[0].tex_coord.x, t0 = v[0].tex_coord.y, u1 = u0, t1 = t0;
        for (int i = 1; i < n; ++i) {
            x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
            y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
            u0 = std::min(u0, v[i].tex_coord.x), u1 = std::max(u1, v[i].tex_coord.x);
            t0 = std::min(t0, v[i].tex_coord.y), t1 = std::max(t1, v[i].tex_coord.y);
        }
        // Returns start and length. For 10.3 to 20.2 at scale 1 the edges are 10 - 1 = 9 and 21 +
        // 1 = 22, so it gives 9 and 13. For 0.25 to 0.5 of a 64 texel texture it gives 15 and 18.
        auto whole = [](float lo, float hi, float scale) {
            // Far outside any picture or viewport: clamped before turning into ints.
            const float a = std::clamp(std::floor(lo * scale) - 1, -1e8f, 1e8f);
            // Converting a float too big for an int is undefined; with both ends clamped, the
            // difference is at most 2e8 and fits.
            const float b = std::clamp(std::ceil(hi * scale) + 1, -1e8f, 1e8f);
            return std::pair<int, int>{int(a), int(b - a)};
        };
        std::tie(d.bounds.x, d.bounds.w) = whole(x0, x1, 1);
        std::tie(d.bounds.y, d.bounds.h) = whole(y0, y1, 1);
        int tw = 0, th = 0;
        if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        std::tie(d.texels.x, d.texels.w) = whole(u0, u1, float(tw));
        std::tie(d.texels.y, d.texels.h) = whole(t0, t1, float(th));
        // Positions in the shared vectors are stored rather than pointers, since the vectors may
        // move as they grow. The indices stay relative to the draw's first vertex.
        d.firstVertex = int(heldVertices_.size());
        d.vertexCount = n;
        d.firstIndex = int(heldIndices_.size());
        d.indexCount = ni;
        heldVertices_.insert(heldVertices_.end(), v, v + n);
        heldIndices_.insert(heldIndices_.end(), idx, idx + ni);
        held_.push_back(d);
        return;
    }
    if (SDL_RenderGeometry(renderer_, texture, v, n, idx, ni) != 0)
        Log::Error("SDL_RenderGeometry failed: {0}", SDL_GetError());
}

// Ends the current batch; with nothing waiting it does nothing, not even the pending clear. The
// own filler draws straight away and does not use the held list.
void SdlRenderBackend::Flush() {
    if (batchIndices_.empty()) return;
    if (own_) {
        ++stats_.submittedCalls;
        ClearFrame(false);
        SDL_RenderFlush(renderer_); // keep order with anything drawn through SDL itself
        if (!clipEmpty_)
            soft::DrawTriangles(target_, SoftClip(), batchSoft_, softVertices_.data(),
                                int(softVertices_.size()), batchIndices_.data(),
                                int(batchIndices_.size()), order_);
        softVertices_.clear();
        batchIndices_.clear();
        return;
    }
    Submit(batchTexture_, batchVertices_.data(), int(batchVertices_.size()), batchIndices_.data(),
           int(batchIndices_.size()));
    // Clearing keeps the vectors' memory, so the next batch can fill them without allocating.
    batchVertices_.clear();
    batchIndices_.clear();
}

// Fills the picture with the viewport alone, as tightly packed RGBA rows. When reading fails the
// picture is emptied, so a caller does not take zeros for a frame.
bool SdlRenderBackend::ReadPixels(Image& out) {
    Flush();
    PlayHeldBack();
    ClearFrame(false);
    if (viewport_.w <= 0 || viewport_.h <= 0) return false;
    out.width = viewport_.w;
    out.height = viewport_.h;
    out.rgba.assign(size_t(out.width) * size_t(out.height) * 4, 0);
    if (own_) {
        SDL_RenderFlush(renderer_);
        SDL_Window* window = SDL_RenderGetWindow(renderer_);
        SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
        const soft::Target frame = FrameTarget();
        // FrameTarget cuts the viewport down to a surface that is too small, so a difference in
        // size means that part of the frame is not there.
        if (!surface || frame.width != out.width || frame.height != out.height) {
            Log::Error("ReadPixels: no frame to read");
            out = {};
            return false;
        }
        // A surface without an alpha mask has no alpha in its top byte, so its pixels are reported
        // as opaque.
        const bool alpha = surface->format->Amask != 0;
        for (int y = 0; y < frame.height; ++y) {
            const uint32_t* row = frame.pixels + size_t(y) * size_t(frame.stride);
            uint8_t* o = &out.rgba[size_t(y) * size_t(out.width) * 4];
            for (int x = 0; x < frame.width; ++x, o += 4) {
                soft::UnpackStraight(row[x], order_, o);
                if (!alpha) o[3] = 255;
            }
        }
        return true;
    }
    // A null rectangle reads the current viewport.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(),
                             out.width * 4) != 0) {
        Log::Error("ReadPixels failed: {0}", SDL_GetError());
        out = {};
        return false;
    }
    return true;
}

// ClearFrame matters for a frame in which nothing was drawn: the clear is still pending then, and
// happens here.
void SdlRenderBackend::Present() {
    Flush();
    PlayHeldBack();
    ClearFrame(false);
    SDL_RenderPresent(renderer_);
}

// Waits until the drawing is done, where glFinish was found. SDL queues commands itself, so
// SDL_RenderFlush must hand them to the driver before glFinish can wait for them. A pending clear
// stays pending.
void SdlRenderBackend::Finish() {
    Flush();
    PlayHeldBack();
    SDL_RenderFlush(renderer_);
    if (glFinish_) glFinish_();
}

void SdlRenderBackend::FreeLayer(Layer& layer) {
    if (layer.target) SDL_DestroyTexture(layer.target);
    if (layer.picture) SDL_DestroyTexture(layer.picture);
    // Resetting the fields nulls the pointers, so freeing the same layer twice does no harm. The
    // caller removes the map entry.
    layer = {};
}

// Sends the drawing that follows into the layer's own picture, where (0, 0) is the area's corner.
// An unknown id is replaced by a new one for the caller to keep. On false no layer was begun and
// drawing still goes to the frame. Layers do not nest.
bool SdlRenderBackend::BeginLayer(TextureId& id, const RectI& area) {
    const SDL_Rect a = ClampClip(area, viewport_.w, viewport_.h);
    if (!layersOn_ || drawingLayer_ != 0 || SDL_RectEmpty(&a)) return false;
    // Triangles waiting now belong to the frame, so they are drawn before the target changes.
    Flush();
    if (own_) {
        auto it = layers_.find(id);
        if (it == layers_.end()) {
            id = nextId_++;
            it = layers_.emplace(id, Layer{}).first;
        }
        Layer& layer = it->second;
        layer.area = a;
        soft::Texture& p = layer.pixels;
        p.width = a.w;
        p.height = a.h;
        // Zero is transparent black, so pixels the layer leaves untouched let the frame show
        // through.
        p.pixels.assign(size_t(a.w) * size_t(a.h), 0u);
        // The frame's clip is in viewport coordinates and means nothing inside the layer, so it is
        // put aside for EndLayer.
        frameClipOn_ = clipOn_, frameClipEmpty_ = clipEmpty_, frameClip_ = clip_;
        clipOn_ = clipEmpty_ = false;
        target_ = {p.pixels.data(), a.w, a.h, a.w};
        drawingLayer_ = id;
        return true;
    }
    PlayHeldBack(); // they belong to the frame, not to the layer's picture
    auto it = layers_.find(id);
    // SDL textures have a fixed size, so a changed width or height means a new layer with a new
    // id. One that has merely moved keeps both its textures and its id.
    if (it != layers_.end() && (it->second.area.w != a.w || it->second.area.h != a.h)) {
        FreeLayer(it->second);
        layers_.erase(it);
        it = layers_.end();
    }
    if (it == layers_.end()) {
        Layer layer;
        // Where the renderer cannot blend premultiplied pictures, a second texture holds the
        // straight-alpha version that EndLayer works out.
        if (!premultipliedLayers_) {
            layer.picture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                              SDL_TEXTUREACCESS_STATIC, a.w, a.h);
            if (!layer.picture) {
                Log::Error("Static layer {0}x{1} failed: {2}", a.w, a.h, SDL_GetError());
                return false;
            }
            SDL_SetTextureScaleMode(layer.picture, SDL_ScaleModeNearest);
        }
        id = nextId_++;
        it = layers_.emplace(id, layer).first;
    }
    Layer& layer = it->second;
    layer.area = a;
    // Where pictures are copied straight from their target, it stays; otherwise it lives only
    // while the picture is redrawn, and the layer then costs its picture alone.
    if (!layer.target) {
        layer.target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_TARGET, a.w, a.h);
        if (layer.target) SDL_SetTextureScaleMode(layer.target, SDL_ScaleModeNearest);
    }
    if (!layer.target || SDL_SetRenderTarget(renderer_, layer.target) != 0) {
        Log::Error("Static layer: cannot draw into it: {0}", SDL_GetError());
        // The layer is removed altogether, so a later BeginLayer with this id starts from nothing.
        FreeLayer(layer);
        layers_.erase(it);
        return false;
    }
    // A new target has no clip; the frame's comes back in EndLayer.
    frameClipOn_ = clipOn_, frameClipEmpty_ = clipEmpty_, frameClip_ = clip_;
    clipOn_ = clipEmpty_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Clearing to transparent black also wipes the earlier picture when a target is used again.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    drawingLayer_ = id;
    return true;
}

// Finishes the layer BeginLayer started and returns to the frame; with another id, or with no
// layer open, it does nothing. It also learns which rows are opaque, on which DrawLayer and
// PlayHeldBack rely.
void SdlRenderBackend::EndLayer(TextureId id) {
    auto it = layers_.find(id);
    if (drawingLayer_ == 0 || drawingLayer_ != id || it == layers_.end()) return;
    // Runs while the layer is still the target, otherwise its last triangles would land on the
    // frame.
    Flush();
    Layer& layer = it->second;
    if (own_) {
        layer.rows = soft::RowKinds(layer.pixels);
        layer.opaque = std::all_of(layer.rows.begin(), layer.rows.end(),
                                   [](soft::RowKind k) { return k == soft::RowKind::Opaque; });
        drawingLayer_ = 0;
        target_ = FrameTarget();
        clipOn_ = frameClipOn_, clipEmpty_ = frameClipEmpty_, clip_ = frameClip_;
        return;
    }
    const SDL_Rect& a = layer.area;
    // Blending into a transparent target leaves colour times alpha (and the alpha it covers).
    if (premultipliedLayers_) {
        // Copied as it is with premultiplied blending. Only a big layer is read back, to find
        // its rows that are opaque (copied without blending; over the whole viewport, the clear
        // under it is skipped): reading waits for the drawing, which a small one does not repay.
        layer.opaqueTop = layer.opaqueBottom = 0;
        // The limit is a quarter of the viewport: for 720x1280, which is 921600 pixels, a 720x320
        // layer just reaches it. The cast comes first, so the product is made in 64 bits.
        if (4 * int64_t(a.w) * a.h >= int64_t(viewport_.w) * viewport_.h) FindOpaqueRows(layer);
        // Holds only when the opaque run goes from the first row to the last; a layer that was not
        // read has an empty run and counts as not opaque.
        layer.opaque = layer.opaqueTop == 0 && layer.opaqueBottom == a.h;
        FinishLayer();
        return;
    }
    // Otherwise divide it back out, so the copy's own blending applies alpha once.
    readback_.resize(size_t(a.w) * size_t(a.h) * 4);
    bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, readback_.data(),
                                     a.w * 4) == 0;
    if (!read) {
        Log::Error("Static layer read-back failed: {0}", SDL_GetError());
        // A failed read leaves a transparent picture, so the layer shows nothing instead of stale
        // bytes.
        std::fill(readback_.begin(), readback_.end(), uint8_t{0});
    }
    // Starts from the read's success, so a failed read cannot count as opaque.
    bool opaque = read;
    for (size_t i = 0; i < readback_.size(); i += 4) {
        uint8_t* p = &readback_[i]; // B, G, R, A in memory
        const unsigned alpha = p[3];
        if (alpha == 255) continue;
        opaque = false;
        // A stored 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. Adding half of alpha rounds
        // to nearest, the limit of 255 catches colours stored slightly above their alpha, and
        // alpha 0 is kept away from the division.
        for (int c = 0; c < 3; ++c)
            p[c] = alpha == 0 ? 0 : uint8_t(std::min(255u, (p[c] * 255u + alpha / 2) / alpha));
    }
    layer.opaque = opaque;
    SDL_UpdateTexture(layer.picture, nullptr, readback_.data(), a.w * 4);
    SDL_SetTextureBlendMode(layer.picture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_DestroyTexture(layer.target);
    // The null pointer tells BeginLayer to make a new target when the picture is next redrawn.
    layer.target = nullptr;
    FinishLayer();
}

// Stores the run as first row and one past the last. If reading fails, the empty run set by
// EndLayer stays, and the layer is blended as a whole.
void SdlRenderBackend::FindOpaqueRows(Layer& layer) {
    const SDL_Rect& a = layer.area;
    readback_.resize(size_t(a.w) * size_t(a.h) * 4);
    const SDL_Rect all{0, 0, a.w, a.h};
    if (SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_ARGB8888, readback_.data(),
                             a.w * 4) != 0) {
        Log::Error("Static layer read-back failed: {0}", SDL_GetError());
        return;
    }
    // The longest run of rows opaque from edge to edge.
    int run = 0;
    for (int y = 0; y < a.h; ++y) {
        const uint8_t* row = &readback_[size_t(y) * size_t(a.w) * 4];
        bool opaque = true;
        for (int x = 0; x < a.w && opaque; ++x)
            opaque = row[size_t(x) * 4 + 3] == 255; // B, G, R, A in memory
        run = opaque ? run + 1 : 0;
        // With rows 2 to 4 and 7 to 12 opaque, it first stores 2..5, replaces that at row 10 by
        // 7..11 and ends with 7..13. Of two runs of equal length the first is kept.
        if (run > layer.opaqueBottom - layer.opaqueTop)
            layer.opaqueTop = y + 1 - run, layer.opaqueBottom = y + 1;
    }
}

// Viewport and clip are sent to SDL again from the fields kept here, so the two agree after the
// change of target.
void SdlRenderBackend::FinishLayer() {
    SDL_SetRenderTarget(renderer_, nullptr);
    drawingLayer_ = 0;
    SDL_Rect vp{viewport_.x, viewport_.y, viewport_.w, viewport_.h};
    SDL_RenderSetViewport(renderer_, &vp);
    clipOn_ = frameClipOn_, clipEmpty_ = frameClipEmpty_, clip_ = frameClip_;
    SDL_RenderSetClipRect(renderer_, clipOn_ && !clipEmpty_ ? &clip_ : nullptr);
}

// Puts a finished layer at its area in the frame. Nothing happens for an unknown id, under an
// empty clip or while a layer is being drawn.
void SdlRenderBackend::DrawLayer(TextureId id) {
    ++stats_.drawCalls;
    auto it = layers_.find(id);
    if (it == layers_.end() || drawingLayer_ != 0 || clipEmpty_ || SDL_RectEmpty(&it->second.area))
        return;
    // Triangles waiting now were drawn before the layer, so they must go out first to end up
    // beneath it.
    Flush();
    const Layer& layer = it->second;
    const SDL_Rect& a = layer.area;
    // The clear can be saved when the layer is opaque, unclipped and exactly as large as the
    // viewport; a clipped one would leave uncleared pixels around it.
    ClearFrame(layer.opaque && !clipOn_ && a.x == 0 && a.y == 0 && a.w == viewport_.w &&
               a.h == viewport_.h);
    ++stats_.submittedCalls;
    stats_.triangles += 2;
    if (own_) {
        SDL_RenderFlush(renderer_);
        soft::Composite(target_, SoftClip(), layer.pixels, a.x, a.y, layer.rows);
        return;
    }
    if (layer.picture) { // read back: straight alpha, blended as a whole
        const SDL_Rect whole{0, 0, a.w, a.h};
        if (SDL_RenderCopy(renderer_, layer.picture, &whole, &a) != 0)
            Log::Error("Static layer copy failed: {0}", SDL_GetError());
        return;
    }
    // A copy with many opaque rows starts the list. Once it is started, smaller copies must join
    // it too, or they would be drawn ahead of what came before them.
    if (!held_.empty() || HoldsBack(layer)) {
        HeldDraw d;
        d.layer = id;
        d.clipOn = clipOn_;
        d.clip = clip_;
        held_.push_back(d);
        return;
    }
    SDL_Rect piece = a;
    if (clipOn_ && !SDL_IntersectRect(&a, &clip_, &piece)) return;
    CopyLayerPart(layer, piece);
}

bool SdlRenderBackend::HoldsBack(const Layer& layer) const {
    // Opaque rows worth an eighth of the viewport: enough to be worth leaving out beneath.
    const int64_t rows = layer.opaqueBottom - layer.opaqueTop;
    // In a 720x1280 viewport a full-width layer needs 160 opaque rows: 8 * 160 * 720 = 921600. A
    // layer that was not read back has none and does not start the list.
    return 8 * rows * layer.area.w >= int64_t(viewport_.w) * viewport_.h;
}

// Splits the piece into a blended band, an opaque one and another blended one. For an area at y
// 100 with opaque rows 20..60, and a piece covering 110..190, the bands are 110..120, 120..160 and
// 160..190. A run outside the piece leaves the middle band empty.
void SdlRenderBackend::CopyLayerPart(const Layer& layer, const SDL_Rect& piece) {
    const SDL_Rect& a = layer.area;
    const int end = piece.y + piece.h;
    const int top = std::clamp(a.y + layer.opaqueTop, piece.y, end);
    const int bottom = std::clamp(a.y + layer.opaqueBottom, top, end);
    auto copy = [&](int y0, int y1, SDL_BlendMode mode) {
        if (y1 <= y0) return;
        // The source counts from the layer's own corner and the destination from the viewport's,
        // hence the subtraction of the area's position.
        const SDL_Rect src{piece.x - a.x, y0 - a.y, piece.w, y1 - y0};
        const SDL_Rect dst{piece.x, y0, piece.w, y1 - y0};
        stats_.layerPixels += int64_t(dst.w) * dst.h;
        // The blend mode belongs to the texture and not to the copy, so it is set again before
        // each band.
        SDL_SetTextureBlendMode(layer.target, mode);
        if (SDL_RenderCopy(renderer_, layer.target, &src, &dst) != 0)
            Log::Error("Static layer copy failed: {0}", SDL_GetError());
    };
    copy(piece.y, top, PremultipliedBlend());
    copy(top, bottom, SDL_BLENDMODE_NONE); // src * 1 + dst * 0 where alpha is 255 anyway
    copy(bottom, end, PremultipliedBlend());
}

// What of `a` lies outside `b`, as up to four rectangles.
static void Subtract(const SDL_Rect& a, const SDL_Rect& b, std::vector<SDL_Rect>& out) {
    // Cutting {20, 30, 40, 50} out of {0, 0, 100, 100} leaves {0, 0, 100, 30}, {0, 80, 100, 20},
    // {0, 30, 20, 50} and {60, 30, 40, 50}. They do not overlap, which matters because a pixel
    // blended twice would come out wrong. If b covers all of a, nothing is added.
    SDL_Rect i;
    if (!SDL_IntersectRect(&a, &b, &i)) {
        out.push_back(a);
        return;
    }
    const int aBottom = a.y + a.h, iBottom = i.y + i.h;
    if (i.y > a.y) out.push_back({a.x, a.y, a.w, i.y - a.y});
    if (iBottom < aBottom) out.push_back({a.x, iBottom, a.w, aBottom - iBottom});
    if (i.x > a.x) out.push_back({a.x, i.y, i.x - a.x, i.h});
    if (i.x + i.w < a.x + a.w) out.push_back({i.x + i.w, i.y, a.x + a.w - i.x - i.w, i.h});
}

// Tells whether a held draw may still read the texels about to change. A needless true only plays
// the list early, but a wrong false would show new pixels in an old draw, so the boxes are
// generous.
bool SdlRenderBackend::HeldDrawsSample(SDL_Texture* texture, const SDL_Rect& part) const {
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // Texture coordinates are clamped to the edge, so the texels a triangle samples lie within
    // those around its corners' (a texel of margin for filtering).
    const float px0 = float(part.x) - 1, py0 = float(part.y) - 1;
    const float px1 = float(part.x + part.w) + 1, py1 = float(part.y + part.h) + 1;
    for (const HeldDraw& d : held_) {
        if (d.layer != 0 || d.texture != texture || !SDL_HasIntersection(&d.texels, &part))
            continue;
        const SDL_Vertex* v = &heldVertices_[size_t(d.firstVertex)];
        const int* idx = &heldIndices_[size_t(d.firstIndex)];
        // Each triangle is tested by itself, since one batch may use far corners of a texture and
        // its overall box then covers texels that none of its triangles touch.
        for (int i = 0; i + 2 < d.indexCount; i += 3) {
            const SDL_FPoint &a = v[idx[i]].tex_coord, &b = v[idx[i + 1]].tex_coord,
                             &c = v[idx[i + 2]].tex_coord;
            const float u0 = std::min({a.x, b.x, c.x}) * float(tw),
                        u1 = std::max({a.x, b.x, c.x}) * float(tw);
            const float t0 = std::min({a.y, b.y, c.y}) * float(th),
                        t1 = std::max({a.y, b.y, c.y}) * float(th);
            if (u1 >= px0 && u0 <= px1 && t1 >= py0 && t0 <= py1) return true;
        }
    }
    return false;
}

// The opaque rows of a held layer copy as they land on the frame (empty when it has none).
static SDL_Rect OpaqueCover(const SDL_Rect& area, int top, int bottom, bool clipOn,
                            const SDL_Rect& clip) {
    // An area at y 100 with opaque rows 20..60 covers y 120..160. The clip cuts this down, because
    // outside it the layer is not copied and hides nothing.
    SDL_Rect cover{0, 0, 0, 0};
    if (bottom <= top) return cover;
    const SDL_Rect rows{area.x, area.y + top, area.w, bottom - top};
    if (!clipOn) return rows;
    if (!SDL_IntersectRect(&rows, &clip, &cover)) cover = {0, 0, 0, 0};
    return cover;
}

// Plays the list in its original order, each entry without what later opaque rows will paint over.
// It must run while the frame is the render target, which is why BeginLayer calls it before
// switching.
void SdlRenderBackend::PlayHeldBack() {
    if (held_.empty()) return;
    // The opaque rows of each held layer copy, for the draws before it.
    covers_.assign(held_.size(), SDL_Rect{0, 0, 0, 0});
    // All covers are worked out before drawing starts, because each entry has to look ahead at
    // those after it. Entries that are triangles, or layers without opaque rows, keep an empty
    // cover.
    for (size_t k = 0; k < held_.size(); ++k)
        if (auto it = held_[k].layer ? layers_.find(held_[k].layer) : layers_.end();
            it != layers_.end())
            covers_[k] = OpaqueCover(it->second.area, it->second.opaqueTop, it->second.opaqueBottom,
                                     held_[k].clipOn, held_[k].clip);
    for (size_t k = 0; k < held_.size(); ++k) {
        const HeldDraw& d = held_[k];
        // Draws under an empty clip are turned away before they reach the list, so a stored clip
        // here has a size.
        SDL_RenderSetClipRect(renderer_, d.clipOn ? &d.clip : nullptr);
        if (d.layer == 0) {
            // Left out where opaque rows copied later cover it; cut short where they cover its
            // top or bottom across its whole width.
            SDL_Rect keep = d.bounds;
            bool drawn = true;
            for (size_t j = k + 1; j < held_.size() && drawn; ++j) {
                const SDL_Rect& c = covers_[j];
                // A cover narrower than what remains would leave a shape that no single clip
                // rectangle can describe, so it is passed over.
                if (SDL_RectEmpty(&c) || c.x > keep.x || c.x + c.w < keep.x + keep.w) continue;
                // The rows that the cover and the remainder share. For 100..300 left and a cover
                // of 200..400 they are 200..300, so 100..200 remains. A cover in the middle,
                // touching neither end, changes nothing.
                const int top = std::max(keep.y, c.y),
                          bottom = std::min(keep.y + keep.h, c.y + c.h);
                if (bottom <= top) continue;
                if (top == keep.y && bottom == keep.y + keep.h)
                    drawn = false;
                else if (top == keep.y)
                    keep.h -= bottom - keep.y, keep.y = bottom;
                else if (bottom == keep.y + keep.h)
                    keep.h = top - keep.y;
            }
            if (!drawn) continue;
            // Only rows are ever cut off, at the top or the bottom, so comparing heights is enough
            // to see whether a tighter clip is needed.
            if (keep.h != d.bounds.h) {
                const SDL_Rect frame{0, 0, viewport_.w, viewport_.h};
                const SDL_Rect within = d.clipOn ? d.clip : frame;
                SDL_Rect scissor;
                // What remains may lie wholly outside the draw's own clip, and then there is
                // nothing to draw.
                if (!SDL_IntersectRect(&within, &keep, &scissor)) continue;
                SDL_RenderSetClipRect(renderer_, &scissor);
            }
            if (SDL_RenderGeometry(renderer_, d.texture, &heldVertices_[size_t(d.firstVertex)],
                                   d.vertexCount, &heldIndices_[size_t(d.firstIndex)],
                                   d.indexCount) != 0)
                Log::Error("SDL_RenderGeometry failed: {0}", SDL_GetError());
            continue;
        }
        auto it = layers_.find(d.layer);
        if (it == layers_.end()) continue;
        const Layer& layer = it->second;
        pieces_.clear();
        // Layer copies are rectangles, so unlike triangles they can be cut into several pieces
        // around a cover anywhere inside them.
        SDL_Rect visible = layer.area;
        if (d.clipOn && !SDL_IntersectRect(&layer.area, &d.clip, &visible)) continue;
        pieces_.push_back(visible);
        // Opaque rows copied later paint over whatever is drawn here before them.
        for (size_t j = k + 1; j < held_.size() && !pieces_.empty(); ++j) {
            if (SDL_RectEmpty(&covers_[j])) continue;
            cut_.clear();
            // Each later cover is cut out of the pieces left by those before it, and the swap
            // makes the result the input for the next. When no piece is left, the layer is hidden
            // and not copied.
            for (const SDL_Rect& p : pieces_)
                Subtract(p, covers_[j], cut_);
            pieces_.swap(cut_);
        }
        for (const SDL_Rect& p : pieces_)
            CopyLayerPart(layer, p);
    }
    held_.clear();
    heldVertices_.clear();
    heldIndices_.clear();
    // The loop left SDL with the last entry's clip, so the current one is put back for the drawing
    // that follows.
    SDL_RenderSetClipRect(renderer_, clipOn_ && !clipEmpty_ ? &clip_ : nullptr);
}

} // namespace engine
