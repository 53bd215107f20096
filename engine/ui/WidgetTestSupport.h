/*
 * Lets widget code run and draw entirely in memory. WidgetFixture clears the engine's shared
 * state, starts Runtime on its own FakePlatform and makes a canvas; a test then advances time with
 * Frames and renders with Draw. The platform owns the font and render fakes, and tests read the
 * results from their public fields.
 */
#pragma once
// Fakes for the widget tests: a font backend with fixed metrics (advance = half the pixel size,
// a space a quarter, line skip = the size), a render backend that records what is drawn, and a
// platform that hands them out. Header-only; only the tests include it.
#include "engine/core/Platform.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GlyphCache.h"
#include "engine/ui/Runtime.h"

#include <cmath>
#include <map>
#include <vector>

namespace engine::testing {

class FakeFonts : public FontBackend {
public:
    FontId OpenFont(const std::string& path, int px, bool bold) override {
        opened.push_back({path, px, bold});
        // The id is the index into opened, so entries must stay in place for as long as ids are in
        // use. Opening the same font twice adds two entries.
        return static_cast<FontId>(opened.size() - 1);
    }
    FontMetrics Metrics(FontId f) const override {
        int px = opened[f].px;
        // At 40 px the three values are 32, -8 and 40.
        return {static_cast<int>(std::lround(px * 0.8)), -static_cast<int>(std::lround(px * 0.2)),
                px};
    }
    bool RenderGlyph(FontId f, char32_t cp, GlyphBitmap& out) override {
        // Counted before the refusal below, so failed attempts are included.
        ++renders;
        if (cp >= 0x10000) return false; // no emoji in this face
        int px = opened[f].px;
        out.advance = cp == U' ' ? px / 4 : px / 2;
        // At 40 px a letter advances 20 and is 18 wide and 32 high. The floor of 1 matters at tiny
        // sizes: at 4 px the advance is 2 and the width would be 0.
        out.width = cp == U' ' ? 0 : std::max(1, out.advance - 2);
        out.height = cp == U' ' ? 0 : static_cast<int>(std::lround(px * 0.8));
        out.bearingX = 1;
        out.bearingY = out.height;
        // One opaque byte per pixel; a space has no area and gets an empty buffer.
        out.alpha.assign(static_cast<size_t>(out.width) * out.height, 255);
        return true;
    }
    int Kerning(FontId, char32_t, char32_t) override { return 0; }

    struct Opened {
        std::string path;
        int px;
        bool bold;
    };
    std::vector<Opened> opened;
    int renders = 0;
};

class FakeRenderer : public RenderBackend {
public:
    // Holds copies of the vertex and index arrays, so a record stays readable after the caller's
    // buffers are gone.
    struct Draw {
        TextureId texture;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        bool clipped;
        RectI clip;
    };
    TextureId CreateTexture(const Image& image, bool) override {
        // Ids start at 1 and are not reused after a destroy. Only the size is kept, not the
        // pixels.
        textures[++lastId] = {image.width, image.height};
        return lastId;
    }
    void UpdateTexture(TextureId, int, int, const Image&) override { ++updates; }
    void DestroyTexture(TextureId id) override { textures.erase(id); }
    Vec2 ViewportSize() const override { return viewport; }
    // draws therefore holds the latest frame only, while textures and updates carry on across
    // frames.
    void BeginFrame(Color) override { draws.clear(); }
    void SetClip(const RectI* clip) override {
        clipped = clip != nullptr;
        // A null clip leaves the old rectangle in place, so a recorded clip means something only
        // when clipped is true.
        if (clip) this->clip = *clip;
    }
    void DrawGeometry(TextureId texture, const Vertex* v, int n, const int* idx, int ni) override {
        draws.push_back({texture, {v, v + n}, {idx, idx + ni}, clipped, clip});
    }
    bool ReadPixels(Image& out) override {
        out.width = static_cast<int>(viewport.x);
        out.height = static_cast<int>(viewport.y);
        // Every channel, alpha included, is 200. The default viewport takes 1080 * 1920 * 4 =
        // 8294400 bytes.
        out.rgba.assign(static_cast<size_t>(out.width) * out.height * 4, 200);
        return true;
    }
    void Present() override {}

    size_t VertexCount() const {
        size_t n = 0;
        for (auto& d : draws)
            n += d.vertices.size();
        return n;
    }
    // Joins the vertices in draw order. The recorded indices stay relative to their own draw and
    // do not index this list.
    std::vector<Vertex> AllVertices() const {
        std::vector<Vertex> all;
        for (auto& d : draws)
            all.insert(all.end(), d.vertices.begin(), d.vertices.end());
        return all;
    }

    Vec2 viewport{1080, 1920};
    std::map<TextureId, std::pair<int, int>> textures;
    std::vector<Draw> draws;
    TextureId lastId = 0;
    int updates = 0;
    bool clipped = false;
    RectI clip;
};

class FakePlatform : public Platform {
public:
    // Clearing withRenderer or withFonts makes the platform report that backend as absent.
    RenderBackend* Renderer() override { return withRenderer ? &renderer : nullptr; }
    FontBackend* Fonts() override { return withFonts ? &fonts : nullptr; }
    bool DecodeImage(const std::string&, Image&) override { return false; }
    bool EncodePng(const std::string&, const Image&) override { return false; }
    // Leaves the list untouched, so no input ever comes from this platform.
    void PollEvents(std::vector<InputEvent>&) override {}
    void StartTextInput() override { ++textInputStarts; }
    void StopTextInput() override { ++textInputStops; }
    double WallSeconds() const override { return 0; }
    CalendarDate LocalDate() const override { return {}; }
    std::string DefaultDataFolder() const override { return "/tmp/nomcast-widgets"; }

    FakeFonts fonts;
    FakeRenderer renderer;
    bool withFonts = true, withRenderer = true;
    int textInputStarts = 0, textInputStops = 0;
};

// A fresh scene with one 1080x1920 canvas drawn at scale 1, a fixed 60 Hz clock and the fakes.
class WidgetFixture {
public:
    WidgetFixture() {
        // Drops whatever an earlier test left in the shared state before Runtime starts.
        SceneManager::UnloadAll();
        EventSystem::Reset();
        GlyphCache::Instance().Reset();
        Time::Reset();
        // Matches the default FakeRenderer viewport; change the two together.
        Canvas::SetViewport({1080, 1920});
        Runtime::Init(&platform, RuntimeOptions{true, 1.0f / 60.0f, {}});
        canvas = NewCanvas("Canvas");
    }
    ~WidgetFixture() {
        // All of this must happen in the destructor body: Runtime was given a pointer to platform,
        // and members are destroyed only after the body ends.
        SceneManager::UnloadAll();
        GlyphCache::Instance().Reset();
        Runtime::Shutdown();
        EventSystem::Reset();
    }
    void Frames(int n) {
        // Each tick is one fixed step, so 30 frames are half a second.
        for (int i = 0; i < n; ++i)
            Runtime::Tick();
    }
    void Draw() { Runtime::Render(false); }
    GameObject* Root() const { return canvas->gameObject(); }

    FakePlatform platform;
    Canvas* canvas = nullptr;
};

} // namespace engine::testing
