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
