#pragma once
// RenderBackend on SDL_Renderer. Textures are RGBA8 straight alpha, blended. Consecutive draws
// with the same texture and clip are merged into one SDL_RenderGeometry call (see SetBatching).
// Static layers are render-target textures. Blending into one leaves premultiplied colour: a
// renderer with premultiplied blending (opengl) copies the target as it is; SDL's software
// renderer reads it back once per redraw and turns it back to straight alpha, so copying it
// blends as drawing its pieces would. Layers are on wherever there are render targets: both
// renderers here fill pixels on the CPU, and a copy fills fewer of them than the pieces did.
// An opaque layer is copied without blending, and when it covers the whole viewport the frame's
// clear under it is skipped (the clear is made only when the first thing is drawn on the frame).
//
// On opengl a big layer's rows that are opaque from edge to edge (a table top under its rim) are
// copied without blending, the rows around them blended. From the copy of a layer with such rows
// on, the frame's draws are held back until it is presented, read or something they use changes;
// a layer's copy then leaves out what the opaque rows of a layer copied after it cover (the room
// behind the table), and so does geometry drawn before it (the streamer's legs behind the table):
// those pixels would be painted over anyway. New pixels in a texture let the held draws wait when
// none of them samples the part that changes (a glyph added to a page). The pixels come out the
// same.
//
// On the software renderer the backend fills the triangles itself (SoftRaster) straight into the
// window's surface: its textures and static layers are premultiplied pixels of its own, and SDL
// only presents the surface. SDL's own triangle filler stays one call away (SetOwnRaster(false),
// the "software-sdl" renderer name) for comparisons.
#include "engine/core/Platform.h"
#include "engine/sdl/SoftRaster.h"

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class SdlRenderBackend final : public RenderBackend {
public:
    // Does not own the renderer; destroy the backend first (it frees its textures).
    explicit SdlRenderBackend(SDL_Renderer* renderer);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    // The platform tells where the canvas sits in an output of outputW x outputH pixels.
    void SetViewport(const RectI& viewport, int outputW, int outputH);
    RectI Viewport() const { return viewport_; }
    // Colour of the letterbox bars outside the viewport.
    void SetBarColor(Color color) { barColor_ = color; }
    // Merging on (the default) or one SDL_RenderGeometry per DrawGeometry call.
    void SetBatching(bool on);
    bool Batching() const { return batching_; }
    // Static layers on or off (only renderers with render targets can have them).
    void SetLayers(bool on);
    // Our own triangle filler on the software renderer (the default) or SDL's. Only before the
    // first texture is made; false when it cannot be had (another renderer, no window surface).
    bool SetOwnRaster(bool on);
    bool OwnRaster() const { return own_; }
    size_t LayerCount() const { return layers_.size(); }

    struct FrameStats {
        int drawCalls = 0;      // DrawGeometry calls received since BeginFrame
        int submittedCalls = 0; // SDL_RenderGeometry calls made
        int triangles = 0;
        int clears = 0;          // frame clears due (one per frame that drew or presented)
        int clearsSkipped = 0;   // of those, left out under an opaque layer over the viewport
        int64_t layerPixels = 0; // layer pixels copied onto the frame (opengl)
    };
    const FrameStats& Stats() const { return stats_; }

    // The clip as applied: clamped to the viewport. Null when none is set.
    const SDL_Rect* ActiveClip() const { return clipOn_ ? &clip_ : nullptr; }
    // A clip in viewport pixels clamped to a viewport of w x h (may come out empty).
    static SDL_Rect ClampClip(const RectI& clip, int w, int h);

    // For drawing past the backend: what it still holds back (the merged draw, the frame's
    // clear) is drawn first.
    SDL_Renderer* NativeRenderer() {
        Flush();
        PlayHeldBack();
        ClearFrame(false);
        return renderer_;
    }
    // Null when unknown. With our own filler the SDL texture is made on first asking (for the
    // bare SDL loop the benchmarks compare with) and kept up to date after.
    SDL_Texture* NativeTexture(TextureId id) const;
    size_t TextureCount() const { return own_ ? softTextures_.size() : textures_.size(); }

    TextureId CreateTexture(const Image& image, bool filter) override;
    void UpdateTexture(TextureId id, int x, int y, const Image& part) override;
    void DestroyTexture(TextureId id) override;
    Vec2 ViewportSize() const override { return {float(viewport_.w), float(viewport_.h)}; }
    void BeginFrame(Color clear) override;
    void SetClip(const RectI* clip) override;
    void DrawGeometry(TextureId texture, const Vertex* vertices, int vertexCount,
                      const int* indices, int indexCount) override;
    bool ReadPixels(Image& out) override;
    void Present() override;
    void Finish() override;
    bool SupportsLayers() const override { return layersOn_; }
    // Layers copied straight from their premultiplied target (no read-back on redraw).
    bool PremultipliedLayers() const { return premultipliedLayers_; }
    bool BeginLayer(TextureId& layer, const RectI& area) override;
    void EndLayer(TextureId layer) override;
    void DrawLayer(TextureId layer) override;
    uint64_t TextureVersion(TextureId id) const override;

private:
    struct Layer {
        SDL_Texture* target = nullptr;  // drawn into (premultiplied colour); copied when kept
        SDL_Texture* picture = nullptr; // copied onto frames: straight alpha (read-back layers)
        SDL_Rect area{};                // viewport pixels
        bool opaque = false;
        int opaqueTop = 0, opaqueBottom = 0; // rows [top, bottom) opaque across (opengl)
        soft::Texture pixels;                // our own filler's picture (premultiplied)
        std::vector<soft::RowKind> rows;     // of `pixels`: clear rows skipped, opaque ones copied
    };
    void FreeLayer(Layer& layer);
    void FindOpaqueRows(Layer& layer); // reads the layer being drawn
    void FinishLayer();                // back onto the frame, its viewport and clip
    // A draw held back (see the top): geometry, or the copy of a layer when `layer` is set.
    struct HeldDraw {
        SDL_Texture* texture = nullptr;
        TextureId layer = 0;
        bool clipOn = false;
        SDL_Rect clip{};
        int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        SDL_Rect bounds{}; // geometry: the pixels it may touch
        SDL_Rect texels{}; // geometry: the texels it may sample
    };
    // Whether a held draw may sample `part` (texels) of `texture`.
    bool HeldDrawsSample(SDL_Texture* texture, const SDL_Rect& part) const;
    // Whether copying this layer starts holding the frame's draws back.
    bool HoldsBack(const Layer& layer) const;
    // The draws held back, made now; what later opaque rows cover is left out of layer copies.
    void PlayHeldBack();
    // The part `piece` (viewport pixels, inside the layer) of a layer's picture onto the frame.
    void CopyLayerPart(const Layer& layer, const SDL_Rect& piece);
    // The frame's pending clear, made now unless the viewport is covered by what comes next.
    void ClearFrame(bool viewportCovered);
    bool ResolveTexture(TextureId id, SDL_Texture*& out);
    void Submit(SDL_Texture* texture, const SDL_Vertex* v, int n, const int* idx, int ni);
    void Flush();
    bool OwnRasterPossible();
    soft::Target FrameTarget();
    soft::Clip SoftClip() const;

    SDL_Renderer* renderer_;
    RectI viewport_;
    int outputW_ = 0, outputH_ = 0;
    Color barColor_ = Color::Hex(0x101014);
    bool batching_ = true;
    FrameStats stats_;

    mutable std::unordered_map<TextureId, SDL_Texture*> textures_; // made lazily with own_
    std::unordered_map<TextureId, soft::Texture> softTextures_;
    bool own_ = false;
    soft::PixelOrder order_;
    soft::Target target_; // the frame (window surface at the viewport) or a layer
    std::unordered_map<TextureId, uint64_t> versions_; // UpdateTexture calls per texture
    std::unordered_map<TextureId, Layer> layers_;
    bool targetsSupported_ = false, layersOn_ = false, premultipliedLayers_ = false;
    Color clearColor_;
    bool clearPending_ = false;
    TextureId drawingLayer_ = 0;
    bool frameClipOn_ = false, frameClipEmpty_ = false; // the frame's clip while in a layer
    SDL_Rect frameClip_{};
    std::vector<uint8_t> readback_;
    void (*glFinish_)() = nullptr;                  // the GL renderers' wait
    std::unordered_set<TextureId> reportedMissing_; // log an unknown id once, not every frame
    TextureId nextId_ = 1;

    bool clipOn_ = false, clipEmpty_ = false;
    SDL_Rect clip_{};

    std::vector<HeldDraw> held_;
    std::vector<SDL_Vertex> heldVertices_;
    std::vector<int> heldIndices_;
    std::vector<SDL_Rect> pieces_, cut_, covers_;

    // The pending merged draw.
    SDL_Texture* batchTexture_ = nullptr;
    const soft::Texture* batchSoft_ = nullptr;
    std::vector<Vertex> softVertices_;
    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
};

} // namespace engine
