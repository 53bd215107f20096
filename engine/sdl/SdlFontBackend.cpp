/*
 * Opens fonts through SDL_ttf and turns single glyphs into tightly cropped alpha bitmaps with the
 * offsets needed to place them. OpenFont hands out ids that are indexes into the font list, and
 * entries stay there until the destructor closes them. Metrics, RenderGlyph and Kerning all find
 * their font through Get, so an unknown id gives an empty result, false or 0.
 */
#include "engine/sdl/SdlFontBackend.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace engine {

SdlFontBackend::SdlFontBackend() {
    ready_ = TTF_Init() == 0; // reference counted, so several backends may coexist
    // The failure is only logged here; OpenFont then refuses to open fonts because ready_ is
    // false.
    if (!ready_) Log::Error("TTF_Init failed: {0}", TTF_GetError());
}

SdlFontBackend::~SdlFontBackend() {
    // Fonts have to be closed while SDL_ttf is still initialised, so this comes before TTF_Quit,
    // which itself balances only a successful TTF_Init.
    for (auto& e : fonts_)
        TTF_CloseFont(e.font);
    if (ready_) TTF_Quit();
}

TTF_Font* SdlFontBackend::Get(FontId id) const {
    return id >= 0 && size_t(id) < fonts_.size() ? fonts_[size_t(id)].font : nullptr;
}

FontId SdlFontBackend::OpenFont(const std::string& path, int pixelSize, bool bold) {
    // A repeated request returns the existing id. Bold is part of the key because the style is set
    // on the font handle itself, so bold and regular cannot share one.
    for (size_t i = 0; i < fonts_.size(); ++i) {
        const Entry& e = fonts_[i];
        if (e.path == path && e.pixelSize == pixelSize && e.bold == bold) return FontId(i);
    }
    if (!ready_ || pixelSize <= 0) {
        Log::Error("Cannot open font {0} at {1} px", path, pixelSize);
        return -1;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        Log::Error("Cannot open font {0}: {1}", path, TTF_GetError());
        return -1;
    }
    if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    fonts_.push_back({path, pixelSize, bold, font});
    return FontId(fonts_.size() - 1);
}

FontMetrics SdlFontBackend::Metrics(FontId id) const {
    TTF_Font* font = Get(id);
    if (!font) return {};
    return {TTF_FontAscent(font), TTF_FontDescent(font), TTF_FontLineSkip(font)};
}

// Tight box of the non-zero alpha in an ARGB8888 surface; false when it is all blank.
static bool CoverageBox(SDL_Surface* s, SDL_Rect& box) {
    // The minimums start past the far edge and the maximums at -1, so the first covered pixel sets
    // all four. Columns 3 to 7 give a width of 7 - 3 + 1 = 5.
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    for (int y = 0; y < s->h; ++y) {
        // The pitch is in bytes and may include padding, so rows are stepped as bytes before the
        // cast.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(s->pixels) +
                                                          size_t(y) * size_t(s->pitch));
        for (int x = 0; x < s->w; ++x) {
            if ((row[x] >> 24) == 0) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x);
            y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    box = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    return x1 >= 0;
}

bool SdlFontBackend::RenderGlyph(FontId id, char32_t codepoint, GlyphBitmap& out) {
    out = {};
    TTF_Font* font = Get(id);
    // Returning false here lets the caller tell a missing glyph from a blank one, which returns
    // true with its advance set.
    if (!font || !TTF_GlyphIsProvided32(font, Uint32(codepoint))) return false;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, Uint32(codepoint), &minX, &maxX, &minY, &maxY, &advance) != 0)
        return false;
    out.advance = advance;
    SDL_Surface* s =
        TTF_RenderGlyph32_Blended(font, Uint32(codepoint), SDL_Color{255, 255, 255, 255});
    if (!s) return true; // nothing to draw ("Text has zero width"): a blank glyph
    // SDL_ttf renders the glyph as a one-character line: the pen starts at max(0, -minX) and the
    // baseline lies ascent rows below the top. Crop to the coverage and measure from there.
    SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? s
                            : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Rect box{};
    if (argb && SDL_LockSurface(argb) == 0) {
        if (CoverageBox(argb, box)) {
            out.width = box.w;
            out.height = box.h;
            // With minX = -2 the pen is at column 2, so coverage starting at column 0 gives a
            // bearing of -2. With an ascent of 20 and a first covered row of 5, bearingY is 15
            // above the baseline.
            out.bearingX = box.x - std::max(0, -minX);
            out.bearingY = TTF_FontAscent(font) - box.y;
            out.alpha.resize(size_t(box.w) * size_t(box.h));
            for (int y = 0; y < box.h; ++y) {
                const auto* row = reinterpret_cast<const Uint32*>(
                    static_cast<Uint8*>(argb->pixels) + size_t(box.y + y) * size_t(argb->pitch));
                for (int x = 0; x < box.w; ++x)
                    out.alpha[size_t(y) * size_t(box.w) + size_t(x)] = Uint8(row[box.x + x] >> 24);
            }
        }
        SDL_UnlockSurface(argb);
    }
    // When no conversion was needed argb is s itself, and freeing both would release it twice.
    if (argb && argb != s) SDL_FreeSurface(argb);
    SDL_FreeSurface(s);
    return true;
}

int SdlFontBackend::Kerning(FontId id, char32_t left, char32_t right) {
    TTF_Font* font = Get(id);
    return font ? TTF_GetFontKerningSizeGlyphs32(font, Uint32(left), Uint32(right)) : 0;
}

} // namespace engine
