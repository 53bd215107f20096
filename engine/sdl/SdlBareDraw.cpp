/*
 * Turns drawn geometry into self-contained quads and replays them as plain SDL_RenderGeometry
 * calls. Quads are gathered either by SdlQuadRecorder while it forwards draws to the real backend,
 * or by BareQuadsFromBatches from recorded batches. Both go through AppendBareQuads, which
 * converts the vertices and makes the indices local to their quad. DrawBareQuads then draws the
 * list in order, changing the clip only where neighbours differ. The quads hold raw texture
 * pointers they do not own, so the textures must outlive the list.
 */
#include "engine/sdl/SdlBareDraw.h"

#include "engine/sdl/SdlConvert.h"
#include "engine/sdl/SdlRenderBackend.h"

namespace engine {

namespace {

// The rectangles matter only when both quads are clipped; two unclipped quads match whatever their
// rects hold.
bool SameClip(const BareQuad& a, const BareQuad& b) {
    return a.clipped == b.clipped && (!a.clipped || SDL_RectEquals(&a.clip, &b.clip));
}

void ApplyClip(SDL_Renderer* renderer, const BareQuad& q) {
    SDL_RenderSetClipRect(renderer, q.clipped ? &q.clip : nullptr);
}

void Append(const BareQuad& q, BareScratch& s) {
    // Taken before the insert, so the quad's 0..3 indices land on its own vertices: for the third
    // quad base is 8 and local index 2 becomes 10.
    const int base = int(s.vertices.size());
    s.vertices.insert(s.vertices.end(), q.vertices.begin(), q.vertices.end());
    for (int i : q.indices)
        s.indices.push_back(base + i);
}

// Returns the number of calls made, 0 for an empty buffer, so callers can add it to their count.
// Clearing keeps the vectors' capacity for the next run.
int FlushBare(SDL_Renderer* renderer, SDL_Texture* texture, BareScratch& s) {
    if (s.indices.empty()) return 0;
    SDL_RenderGeometry(renderer, texture, s.vertices.data(), int(s.vertices.size()),
                       s.indices.data(), int(s.indices.size()));
    s.vertices.clear();
    s.indices.clear();
    return 1;
}

} // namespace

int DrawBareQuads(SDL_Renderer* renderer, const std::vector<BareQuad>& quads, BareBatching mode,
                  BareScratch& scratch) {
    int calls = 0;
    scratch.vertices.clear();
    scratch.indices.clear();
    SDL_RenderSetClipRect(renderer, nullptr);
    const BareQuad* last = nullptr;
    for (const BareQuad& q : quads) {
        // The clip was turned off above, so the first quad needs a change only if it is clipped
        // itself.
        bool clipChanges = last ? !SameClip(q, *last) : q.clipped;
        if (mode == BareBatching::PerQuad) {
            if (clipChanges) ApplyClip(renderer, q);
            SDL_RenderGeometry(renderer, q.texture, q.vertices.data(), 4, q.indices.data(), 6);
            ++calls;
        } else {
            // Collected quads must go out with the previous texture and under the previous clip,
            // so this flush comes before ApplyClip. Order is kept: textures A, A, B, A under one
            // clip take three calls, not two.
            if (last && (clipChanges || q.texture != last->texture))
                calls += FlushBare(renderer, last->texture, scratch);
            if (clipChanges) ApplyClip(renderer, q);
            Append(q, scratch);
        }
        last = &q;
    }
    if (last) calls += FlushBare(renderer, last->texture, scratch);
    SDL_RenderSetClipRect(renderer, nullptr);
    return calls;
}

bool AppendBareQuads(SDL_Texture* texture, const SDL_Rect* clip, const Vertex* vertices,
                     int vertexCount, const int* indices, int indexCount,
                     std::vector<BareQuad>& out) {
    // Eight vertices, for example, must come with exactly 8 / 4 * 6 = 12 indices.
    if (!vertices || !indices || vertexCount <= 0 || vertexCount % 4 != 0 ||
        indexCount != vertexCount / 4 * 6)
        return false;
    const size_t first = out.size();
    for (int q = 0; q < vertexCount / 4; ++q) {
        BareQuad bare;
        bare.texture = texture;
        bare.clipped = clip != nullptr;
        if (clip) bare.clip = *clip;
        for (int i = 0; i < 4; ++i)
            bare.vertices[size_t(i)] = ToSdlVertex(vertices[q * 4 + i]);
        for (int i = 0; i < 6; ++i) {
            // For the second quad, indices 4..7 become 0..3, while an index of 2 gives -2 and
            // rejects the whole geometry.
            int local = indices[q * 6 + i] - q * 4;
            if (local < 0 || local > 3) {
                out.resize(first); // not a quad list after all: keep none of it
                return false;
            }
            bare.indices[size_t(i)] = local;
        }
        out.push_back(bare);
    }
    return true;
}

std::vector<BareQuad> BareQuadsFromBatches(const std::vector<DrawContext::Batch>& batches,
                                           const SdlRenderBackend& backend, int* skipped) {
    std::vector<BareQuad> quads;
    int missed = 0;
    const RectI vp = backend.Viewport();
    for (const DrawContext::Batch& b : batches) {
        SDL_Rect clip = b.clipped ? SdlRenderBackend::ClampClip(b.clip, vp.w, vp.h) : SDL_Rect{};
        if (b.clipped && SDL_RectEmpty(&clip)) continue; // the backend draws nothing either
        // Id 0 means untextured. A nonzero id that resolves to null counts as missed below;
        // otherwise it would be replayed as an untextured quad.
        SDL_Texture* texture = b.texture ? backend.NativeTexture(b.texture) : nullptr;
        bool ok =
            (!b.texture || texture) &&
            AppendBareQuads(texture, b.clipped ? &clip : nullptr, b.vertices.data(),
                            int(b.vertices.size()), b.indices.data(), int(b.indices.size()), quads);
        if (!ok) ++missed;
    }
    if (skipped) *skipped = missed;
    return quads;
}

TextureId SdlQuadRecorder::CreateTexture(const Image& image, bool filter) {
    return target_.CreateTexture(image, filter);
}
void SdlQuadRecorder::UpdateTexture(TextureId id, int x, int y, const Image& part) {
    target_.UpdateTexture(id, x, y, part);
}
void SdlQuadRecorder::DestroyTexture(TextureId id) {
    target_.DestroyTexture(id);
}
Vec2 SdlQuadRecorder::ViewportSize() const {
    return target_.ViewportSize();
}
void SdlQuadRecorder::SetClip(const RectI* clip) {
    target_.SetClip(clip);
}
bool SdlQuadRecorder::ReadPixels(Image& out) {
    return target_.ReadPixels(out);
}
void SdlQuadRecorder::Present() {
    target_.Present();
}

// Recording starts over here, so a caller that wants to keep the last frame's quads must copy them
// first.
void SdlQuadRecorder::BeginFrame(Color clear) {
    quads_.clear();
    skipped_ = 0;
    target_.BeginFrame(clear);
}

void SdlQuadRecorder::DrawGeometry(TextureId texture, const Vertex* vertices, int vertexCount,
                                   const int* indices, int indexCount) {
    target_.DrawGeometry(texture, vertices, vertexCount, indices, indexCount);
    // SetClip above only forwards and stores nothing, so the clip in force is read back from the
    // target.
    const SDL_Rect* clip = target_.ActiveClip();
    if (clip && SDL_RectEmpty(clip)) return; // nothing was drawn
    SDL_Texture* native = texture ? target_.NativeTexture(texture) : nullptr;
    if ((texture && !native) ||
        !AppendBareQuads(native, clip, vertices, vertexCount, indices, indexCount, quads_))
        ++skipped_;
}

} // namespace engine
