#pragma once
// Glyphs rendered once per (font, pixel size) and packed on shelves into atlas pages (one texture
// per page), with their metrics cached, so text draws as batched quads. Every face and size shares
// the same pages: a page per face and size cost a megabyte each, mostly empty. Without a renderer
// only the metrics are kept; the pixels are uploaded once one exists.
#include "engine/core/Platform.h"

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace engine {

struct GlyphInfo {
    int advance = 0, bearingX = 0, bearingY = 0, width = 0, height = 0;
    TextureId texture = 0;
    Rect uv;
    bool uploaded = false;
};

class GlyphCache {
public:
    static GlyphCache& Instance();
    static constexpr int kPageSize = 512;

    // Drops everything (textures are freed when the renderer is still the same).
    void Reset();
    FontId Open(FontBackend* fonts, const std::string& path, int pixelSize, bool bold);
    const FontMetrics& Metrics(FontBackend* fonts, FontId font);
    // Null when the font has neither the glyph nor a replacement for it.
    const GlyphInfo* Glyph(FontBackend* fonts, RenderBackend* renderer, FontId font, char32_t cp);
    int Kerning(FontBackend* fonts, FontId font, char32_t left, char32_t right);
    // Renders these glyphs now, before any renderer exists (while the window's renderer starts),
    // and keeps their pixels until a frame first draws them: the first frame then only packs
    // and uploads them. Glyphs already known are skipped.
    void RenderAhead(FontBackend* fonts, FontId font, const std::u32string& codepoints);
    // Glyphs rendered ahead that no frame has drawn yet.
    size_t AheadCount() const { return ahead_.size(); }

    // True the first time since the last Reset: texts log once that they only estimate sizes.
    bool FirstMissingBackendNotice() {
        bool first = !noticed_;
        noticed_ = true;
        return first;
    }

    size_t PageCount() const;
    size_t GlyphCount() const;

private:
    struct Shelf {
        int y = 0, height = 0, x = 0;
    };
    struct Page {
        TextureId texture = 0;
        int width = 0, height = 0;
        std::vector<Shelf> shelves;
        int nextY = 0;
    };
    struct Face {
        FontMetrics metrics;
        std::unordered_map<char32_t, GlyphInfo> glyphs;
    };
    void Bind(FontBackend* fonts, RenderBackend* renderer);
    bool Upload(RenderBackend* renderer, const GlyphBitmap& bmp, GlyphInfo& info);
    bool Place(Page& page, int w, int h, int& x, int& y);

    FontBackend* fonts_ = nullptr;
    RenderBackend* renderer_ = nullptr;
    std::map<std::tuple<std::string, int, bool>, FontId> opened_;
    std::map<FontId, Face> faces_;
    std::vector<Page> pages_;                                  // shared by every face
    std::map<std::pair<FontId, char32_t>, GlyphBitmap> ahead_; // RenderAhead's, until uploaded
    bool noticed_ = false;
};

} // namespace engine
