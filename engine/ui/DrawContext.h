#pragma once
// The batcher every graphic draws through. Geometry arrives in canvas units (y up), is mapped to
// viewport pixels (y down) and merged into draw calls by texture and clip. Within one clip, a
// piece may join an earlier batch of its texture when nothing drawn since then overlaps it (so
// the picture is the same pixel for pixel); otherwise it starts a new batch in draw order.
//
// Static layers (see StaticLayer): what is drawn between BeginLayer and EndLayer is collected
// instead of drawn. When it is exactly what the layer's picture was drawn from last time (the
// same geometry, textures, pixels of those textures and clips), the picture is copied; otherwise
// it is redrawn first. So the layer is invalidated by any change in it, with nothing to notify.
#include "engine/core/Platform.h"

#include <cstdint>
#include <map>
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
    // How many pending batches back a piece may look for its texture.
    static constexpr int kReorderWindow = 32;
    // Off: one batch per run of the same texture, in draw order (the reference for tests).
    void SetReorder(bool on) { reorder_ = on; }

    // A static layer's subtree, drawn between these two; `layer` names it for the frames after
    // (StaticLayer::Id). False when it is to be drawn as usual: no layers on this backend,
    // caching off, recording, inside another layer, or nothing visible. Call EndLayer only after
    // a true.
    bool BeginLayer(uint64_t layer);
    void EndLayer();
    // Off: static layers are drawn like everything else (the reference for tests).
    void SetLayerCaching(bool on) { layerCaching_ = on; }
    // Forgets every layer's picture, freeing it when `backend` (still alive) holds it: the
    // backend is going away.
    void ReleaseLayers(RenderBackend* backend);
    // Layer pictures drawn (not copied) since Begin.
    int LayerRedraws() const { return layerRedraws_; }
    // A layer that had to be redrawn on this many of its frames in a row (frames drawn without
    // caching, such as recorded ones, do not count) is drawn directly for the next kRestFrames
    // frames: redrawing and copying it would cost more than drawing it.
    static constexpr int kRestlessFrames = 3;
    static constexpr uint64_t kRestFrames = 60;

private:
    struct LayerCache {
        TextureId texture = 0;
        std::vector<Batch> drawnFrom;
        std::vector<std::pair<TextureId, uint64_t>> versions;
        RectI area;
        bool valid = false, seen = false;
        uint64_t uses = 0;      // frames it was drawn on with caching
        uint64_t redrawnAt = 0; // the use it was last redrawn on
        uint64_t restUntil = 0; // the frame it may be cached again
        int redrawRun = 0;      // uses in a row it was redrawn on
    };
    static bool SameBatches(const std::vector<Batch>& a, const std::vector<Batch>& b);
    void Versions(const std::vector<Batch>& batches,
                  std::vector<std::pair<TextureId, uint64_t>>& out) const;
    struct Pending {
        TextureId texture = 0;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0; // pixel bounds of everything in it
    };
    void Flush();
    void Need(TextureId texture);
    void ApplyClip();
    // Picks (or opens) the batch that geometry with these pixel bounds joins: current_.
    void Target(TextureId texture, float x0, float y0, float x1, float y1);
    void Submit(TextureId texture, const std::vector<Vertex>& vertices,
                const std::vector<int>& indices);

    RenderBackend* backend_ = nullptr;
    float scale_ = 1, canvasHeight_ = 1920;
    std::vector<Pending> pending_; // batches of the current clip, in draw order (reused)
    size_t pendingCount_ = 0;
    Pending* current_ = nullptr;
    bool reorder_ = true;
    std::vector<Rect> clips_;
    bool clipEmpty_ = false;
    bool clipDirty_ = true;
    bool appliedClip_ =
        false; // the clip the backend holds now (what flushed batches were drawn with)
    RectI appliedRect_;
    Stats stats_;
    std::vector<Batch>* record_ = nullptr;

    bool layerCaching_ = true;
    std::map<uint64_t, LayerCache> layers_;
    RenderBackend* layersBackend_ = nullptr; // the backend the pictures live in
    LayerCache* layer_ = nullptr;            // the layer being collected
    std::vector<Batch> collected_;
    std::vector<std::pair<TextureId, uint64_t>> collectedVersions_;
    std::vector<Vertex> shifted_;
    int layerRedraws_ = 0;
    uint64_t frame_ = 0;
};

} // namespace engine
