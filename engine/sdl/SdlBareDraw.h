#pragma once
// The plainest way to put a frame's final quads on screen: straight SDL_RenderGeometry calls,
// with none of the engine in between. The presentation benchmark takes the quads the engine drew
// (from DrawContext's recorded batches, or through SdlQuadRecorder) and replays them here to see
// what the engine's path costs on top.
#include "engine/core/Platform.h"
#include "engine/ui/DrawContext.h"

#include <SDL.h>

#include <array>
#include <vector>

namespace engine {

class SdlRenderBackend;

struct BareQuad {
    SDL_Texture* texture = nullptr; // null draws untextured
    std::array<SDL_Vertex, 4> vertices{};
    std::array<int, 6> indices{0, 1, 2, 0, 2, 3}; // two triangles over the four corners
    bool clipped = false;
    SDL_Rect clip{}; // viewport pixels, already clamped to the viewport and never empty
};

enum class BareBatching {
    PerQuad,   // one SDL_RenderGeometry call per quad
    ByTexture, // one call per run of consecutive quads sharing a texture and clip
};

// Reusable buffers, so a benchmark loop allocates nothing after its first frame.
struct BareScratch {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

// Draws the quads in order into the renderer's current viewport, setting their clips, and leaves
// the clip off. Returns the number of SDL_RenderGeometry calls made.
int DrawBareQuads(SDL_Renderer* renderer, const std::vector<BareQuad>& quads, BareBatching mode,
                  BareScratch& scratch);

// Splits geometry into quads: four vertices and six indices each, every group touching only its
// own corners. Appends nothing and returns false for geometry of any other shape.
bool AppendBareQuads(SDL_Texture* texture, const SDL_Rect* clip, const Vertex* vertices,
                     int vertexCount, const int* indices, int indexCount,
                     std::vector<BareQuad>& out);

// The quads of DrawContext's recorded batches, with textures and clips resolved on the backend.
// Batches drawn under an empty clip are left out; other batches that are not quads count in
// skipped.
std::vector<BareQuad> BareQuadsFromBatches(const std::vector<DrawContext::Batch>& batches,
                                           const SdlRenderBackend& backend, int* skipped = nullptr);

// A RenderBackend that passes everything on to an SdlRenderBackend and keeps the quads drawn
// since the last BeginFrame as BareQuads. Geometry that is not a list of quads is drawn but not
// kept; Skipped() counts it.
class SdlQuadRecorder final : public RenderBackend {
public:
    explicit SdlQuadRecorder(SdlRenderBackend& target) : target_(target) {}

    const std::vector<BareQuad>& Quads() const { return quads_; }
    int Skipped() const { return skipped_; }

    TextureId CreateTexture(const Image& image, bool filter) override;
    void UpdateTexture(TextureId id, int x, int y, const Image& part) override;
    void DestroyTexture(TextureId id) override;
    Vec2 ViewportSize() const override;
    void BeginFrame(Color clear) override;
    void SetClip(const RectI* clip) override;
    void DrawGeometry(TextureId texture, const Vertex* vertices, int vertexCount,
                      const int* indices, int indexCount) override;
    bool ReadPixels(Image& out) override;
    void Present() override;

private:
    SdlRenderBackend& target_;
    std::vector<BareQuad> quads_;
    int skipped_ = 0;
};

} // namespace engine
