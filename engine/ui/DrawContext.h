#pragma once
// The batcher every graphic draws through. Geometry arrives in canvas units (y up), is mapped to
// viewport pixels (y down) and merged into one draw call per run of the same texture and clip.
#include "engine/core/Platform.h"

#include <vector>

namespace engine {

class DrawContext {
public:
    // scale: viewport pixels per canvas unit; canvasHeight in canvas units.
    void Begin(RenderBackend* backend, float scale, float canvasHeight);
    void End(); // flushes

    // Corners bottom-left, top-left, top-right, bottom-right (canvas units) with matching uvs.
    void AddQuad(TextureId texture, const Vec2 corners[4], const Vec2 uvs[4], Color color);
    void AddQuad(TextureId texture, const Vec2 corners[4], const Vec2 uvs[4],
                 const Color colors[4]);
    // Triangles in canvas units; indices refer to the given vertices.
    void AddTriangles(TextureId texture, const Vertex* vertices, int count, const int* indices,
                      int indexCount);

    // Clips are axis-aligned canvas rectangles; nested clips intersect.
    void PushClip(const Rect& canvasRect);
    void PopClip();
    bool ClipIsEmpty() const { return clipEmpty_; }
    const Rect* CurrentClip() const { return clips_.empty() ? nullptr : &clips_.back(); }

    Vec2 ToPixels(Vec2 canvasPoint) const {
        return {canvasPoint.x * scale_, (canvasHeight_ - canvasPoint.y) * scale_};
    }
    float Scale() const { return scale_; }

    struct Stats {
        int drawCalls = 0, triangles = 0, vertices = 0;
    };
    const Stats& GetStats() const { return stats_; }
    // When recording, flushed batches are also appended here (the bare-loop benchmark replays
    // them).
    struct Batch {
        TextureId texture;
        bool clipped;
        RectI clip;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };
    void SetRecording(std::vector<Batch>* out) { record_ = out; }

    // Textured quads wider or taller than this (viewport pixels) are drawn as a grid of cells.
    static constexpr float kMaxCellPixels = 256.0f;

private:
    void Flush();
    void Need(TextureId texture);
    void ApplyClip();

    RenderBackend* backend_ = nullptr;
    float scale_ = 1, canvasHeight_ = 1920;
    TextureId texture_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Rect> clips_;
    bool clipEmpty_ = false;
    bool clipDirty_ = true;
    bool appliedClip_ =
        false; // the clip the backend holds now (what flushed batches were drawn with)
    RectI appliedRect_;
    Stats stats_;
    std::vector<Batch>* record_ = nullptr;
};

} // namespace engine
