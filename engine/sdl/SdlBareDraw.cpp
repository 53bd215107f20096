#include "engine/sdl/SdlBareDraw.h"

#include "engine/sdl/SdlConvert.h"
#include "engine/sdl/SdlRenderBackend.h"

namespace engine {

static void Append(const BareQuad& q, BareScratch& s) {
    const int base = int(s.vertices.size());
    s.vertices.insert(s.vertices.end(), q.vertices.begin(), q.vertices.end());
    for (int i : q.indices)
        s.indices.push_back(base + i);
}

static int FlushBare(SDL_Renderer* renderer, SDL_Texture* texture, BareScratch& s) {
    if (s.indices.empty()) return 0;
    SDL_RenderGeometry(renderer, texture, s.vertices.data(), int(s.vertices.size()),
                       s.indices.data(), int(s.indices.size()));
    s.vertices.clear();
    s.indices.clear();
    return 1;
}

int DrawBareQuads(SDL_Renderer* renderer, const std::vector<BareQuad>& quads, BareBatching mode,
                  BareScratch& scratch) {
    int calls = 0;
    if (mode == BareBatching::PerQuad) {
        for (const BareQuad& q : quads) {
            SDL_RenderGeometry(renderer, q.texture, q.vertices.data(), 4, q.indices.data(), 6);
            ++calls;
        }
        return calls;
    }
    scratch.vertices.clear();
    scratch.indices.clear();
    SDL_Texture* current = nullptr;
    for (const BareQuad& q : quads) {
        if (q.texture != current) calls += FlushBare(renderer, current, scratch);
        current = q.texture;
        Append(q, scratch);
    }
    return calls + FlushBare(renderer, current, scratch);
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

void SdlQuadRecorder::BeginFrame(Color clear) {
    quads_.clear();
    skipped_ = 0;
    target_.BeginFrame(clear);
}

void SdlQuadRecorder::DrawGeometry(TextureId texture, const Vertex* vertices, int vertexCount,
                                   const int* indices, int indexCount) {
    if (!Record(texture, vertices, vertexCount, indices, indexCount)) ++skipped_;
    target_.DrawGeometry(texture, vertices, vertexCount, indices, indexCount);
}

bool SdlQuadRecorder::Record(TextureId texture, const Vertex* vertices, int vertexCount,
                             const int* indices, int indexCount) {
    if (!vertices || !indices || vertexCount <= 0 || vertexCount % 4 != 0 ||
        indexCount != vertexCount / 4 * 6)
        return false;
    SDL_Texture* native = texture ? target_.NativeTexture(texture) : nullptr;
    if (texture && !native) return false;
    const size_t first = quads_.size();
    for (int q = 0; q < vertexCount / 4; ++q) {
        BareQuad bare;
        bare.texture = native;
        for (int i = 0; i < 4; ++i)
            bare.vertices[size_t(i)] = ToSdlVertex(vertices[q * 4 + i]);
        for (int i = 0; i < 6; ++i) {
            int local = indices[q * 6 + i] - q * 4;
            if (local < 0 || local > 3) {
                quads_.resize(first); // not a quad list after all: keep none of it
                return false;
            }
            bare.indices[size_t(i)] = local;
        }
        quads_.push_back(bare);
    }
    return true;
}

} // namespace engine
