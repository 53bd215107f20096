#pragma once
// FontBackend on SDL_ttf. Glyphs come back as alpha coverage with their bearings, so the engine
// packs them into its own atlas. Sizes are pixels (SDL_ttf's points at 72 dpi).
#include "engine/core/Platform.h"

#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlFontBackend final : public FontBackend {
public:
    SdlFontBackend();
    ~SdlFontBackend() override;
    SdlFontBackend(const SdlFontBackend&) = delete;
    SdlFontBackend& operator=(const SdlFontBackend&) = delete;

    bool Ready() const { return ready_; }

    // Opening the same path, size and weight twice returns the same id. bold asks SDL_ttf to
    // embolden; a face that is already bold (Quicksand-Bold) is left as it is.
    FontId OpenFont(const std::string& path, int pixelSize, bool bold) override;
    // descent is negative: the distance below the baseline, as SDL_ttf reports it.
    FontMetrics Metrics(FontId font) const override;
    // False when the font lacks the glyph. A blank glyph (space) is 0x0 with its advance.
    bool RenderGlyph(FontId font, char32_t codepoint, GlyphBitmap& out) override;
    int Kerning(FontId font, char32_t left, char32_t right) override;

private:
    struct Entry {
        std::string path;
        int pixelSize = 0;
        bool bold = false;
        TTF_Font* font = nullptr;
    };
    TTF_Font* Get(FontId id) const;

    bool ready_ = false;
    std::vector<Entry> fonts_; // FontId is the index
};

} // namespace engine
