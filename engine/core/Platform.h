#pragma once
// What the engine asks of the machine it runs on. engine/sdl implements it on SDL2;
// tests use NullPlatform. Nothing here names SDL, so a phone backend is one new folder.
#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

using TextureId = uint32_t; // 0 means none
using FontId = int32_t;     // -1 means none

struct Vertex {
    Vec2 pos;    // output pixels, relative to the canvas viewport
    Color color; // straight (not premultiplied) alpha
    Vec2 uv;
};

struct RectI {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const RectI&) const = default;
};

// Pixels are RGBA8, straight alpha, rows top to bottom.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    bool Empty() const { return width <= 0 || height <= 0; }
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual TextureId CreateTexture(const Image& image, bool filter) = 0;
    virtual void UpdateTexture(TextureId id, int x, int y, const Image& part) = 0;
    virtual void DestroyTexture(TextureId id) = 0;
    // Size in pixels of the viewport the canvas fills (the letterboxed area of the window).
    virtual Vec2 ViewportSize() const = 0;
    virtual void BeginFrame(Color clear) = 0;
    // nullptr clears the clip. Coordinates in viewport pixels.
    virtual void SetClip(const RectI* clip) = 0;
    // texture 0 draws untextured, blended geometry.
    virtual void DrawGeometry(TextureId texture, const Vertex* vertices, int vertexCount,
                              const int* indices, int indexCount) = 0;
    // Reads the frame drawn so far (call before Present).
    virtual bool ReadPixels(Image& out) = 0;
    virtual void Present() = 0;
    // Waits until everything submitted so far is drawn (GPU renderers queue their work).
    virtual void Finish() {}

    // Static layers: pictures drawn once into an offscreen layer and copied onto each frame
    // after. A backend without them (the default) is drawn to directly.
    virtual bool SupportsLayers() const { return false; }
    // What follows (SetClip, DrawGeometry) draws into `layer`, cleared to transparent, which
    // covers `area` of the viewport (clamped to it) and takes coordinates relative to the area's
    // top-left corner. A layer of 0, or of another size, is made anew and `layer` set. False: it
    // cannot (nothing is drawn into it then).
    virtual bool BeginLayer(TextureId& /*layer*/, const RectI& /*area*/) { return false; }
    // Back to the frame, with the clip it had.
    virtual void EndLayer(TextureId /*layer*/) {}
    // Blends the layer's picture onto its area of the frame, under the current clip. Where the
    // picture is see-through, the frame comes out as if its pieces had been drawn there
    // directly (within rounding).
    virtual void DrawLayer(TextureId /*layer*/) {}
    // Counts the changes to a texture's pixels, so a layer drawn from it knows it is stale.
    virtual uint64_t TextureVersion(TextureId /*id*/) const { return 0; }
};

struct GlyphBitmap {
    int width = 0, height = 0;
    int bearingX = 0; // from the pen position to the bitmap's left edge
    int bearingY = 0; // from the baseline up to the bitmap's top edge
    int advance = 0;
    std::vector<uint8_t> alpha; // width*height coverage
};

struct FontMetrics {
    int ascent = 0, descent = 0, lineSkip = 0;
};

class FontBackend {
public:
    virtual ~FontBackend() = default;
    virtual FontId OpenFont(const std::string& path, int pixelSize, bool bold) = 0;
    virtual FontMetrics Metrics(FontId font) const = 0;
    virtual bool RenderGlyph(FontId font, char32_t codepoint, GlyphBitmap& out) = 0;
    virtual int Kerning(FontId font, char32_t left, char32_t right) = 0;
};

// Paused: the game went to the background (minimised, hidden or lost focus); Resumed: it came
// back. Each change is reported once.
enum class InputType {
    PointerDown,
    PointerMove,
    PointerUp,
    TextInput,
    KeyDown,
    Quit,
    Resized,
    Paused,
    Resumed
};

struct InputEvent {
    InputType type = InputType::PointerMove;
    Vec2 position; // viewport pixels
    int pointerId = 0;
    std::string text; // UTF-8 for TextInput; key name for KeyDown
};

struct CalendarDate {
    int year = 2026, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

class Platform {
public:
    virtual ~Platform() = default;
    virtual RenderBackend* Renderer() = 0; // null when nothing is drawn
    virtual FontBackend* Fonts() = 0;      // null when no text can be drawn
    virtual bool DecodeImage(const std::string& path, Image& out) = 0;
    virtual bool EncodePng(const std::string& path, const Image& image) = 0;
    virtual void PollEvents(std::vector<InputEvent>& out) = 0;
    virtual void StartTextInput() {}
    virtual void StopTextInput() {}
    virtual double WallSeconds() const = 0; // monotonic
    virtual CalendarDate LocalDate() const = 0;
    virtual std::string DefaultDataFolder() const = 0;
    virtual float ScreenDensity() const { return 160.0f; }
    virtual void SleepSeconds(double /*seconds*/) {}
    virtual bool Headless() const { return true; }
};

} // namespace engine
