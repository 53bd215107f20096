/*
 * Finds glyphs by font and code point, renders each on first use and packs its pixels into shared
 * atlas pages. Open has to come first, because Glyph and RenderAhead do nothing for a font id
 * without a face. Glyph takes a bitmap from RenderAhead's store or from the font backend, records
 * its metrics and passes it to Upload, which asks Place for a spot. The cached data belongs to one
 * font backend and one renderer at a time, and Bind drops what a change of either makes stale.
 */
#include "engine/ui/GlyphCache.h"

#include "engine/ui/Utf8.h"

namespace engine {
namespace {
constexpr int kPad = 2; // transparent gap around each glyph so filtering never bleeds
} // namespace

GlyphCache& GlyphCache::Instance() {
    static GlyphCache cache;
    return cache;
}

void GlyphCache::Reset() {
    // The pages list the textures to free, so this runs before pages_ is cleared. With no renderer
    // bound the ids are simply forgotten.
    if (renderer_)
        for (auto& page : pages_)
            if (page.texture) renderer_->DestroyTexture(page.texture);
    pages_.clear();
    faces_.clear();
    opened_.clear();
    ahead_.clear();
    fonts_ = nullptr;
    renderer_ = nullptr;
    noticed_ = false;
}

void GlyphCache::Bind(FontBackend* fonts, RenderBackend* renderer) {
    if (fonts != fonts_) {
        // Another font backend: every id and metric belongs to the old one. The old renderer
        // may be gone with it, so its textures are forgotten rather than freed.
        faces_.clear();
        opened_.clear();
        pages_.clear();
        ahead_.clear();
        fonts_ = fonts;
        renderer_ = renderer;
        return;
    }
    // Only the renderer changed: texture ids are void but sizes and bearings still hold, so glyphs
    // stay and are marked for a new upload on their next use. A null renderer counts as a change
    // too. Bitmaps in ahead_ stay, since they hold plain pixels.
    if (renderer != renderer_) {
        pages_.clear();
        for (auto& [id, face] : faces_)
            for (auto& [cp, g] : face.glyphs)
                g.uploaded = false, g.texture = 0;
        renderer_ = renderer;
    }
}

FontId GlyphCache::Open(FontBackend* fonts, const std::string& path, int pixelSize, bool bold) {
    if (!fonts) return -1;
    if (fonts != fonts_) Bind(fonts, renderer_);
    auto key = std::make_tuple(path, pixelSize, bold);
    if (auto it = opened_.find(key); it != opened_.end()) return it->second;
    FontId id = fonts->OpenFont(path, pixelSize, bold);
    // A failed open is remembered as well, so the same path, size and weight is not tried again
    // until Reset or a new font backend.
    opened_[key] = id;
    if (id >= 0 && !faces_.count(id)) faces_[id].metrics = fonts->Metrics(id);
    return id;
}

const FontMetrics& GlyphCache::Metrics(FontBackend* fonts, FontId font) {
    static const FontMetrics none;
    if (!fonts || fonts != fonts_) return none;
    auto it = faces_.find(font);
    if (it == faces_.end()) return none;
    return it->second.metrics;
}

int GlyphCache::Kerning(FontBackend* fonts, FontId font, char32_t left, char32_t right) {
    return fonts && fonts == fonts_ ? fonts->Kerning(font, left, right) : 0;
}

// The returned pointer leads into the face's map. Adding glyphs does not move it, as unordered_map
// keeps its elements in place, but Reset or another font backend ends its life.
const GlyphInfo* GlyphCache::Glyph(FontBackend* fonts, RenderBackend* renderer, FontId font,
                                   char32_t cp) {
    if (!fonts || font < 0) return nullptr;
    Bind(fonts, renderer);
    auto fit = faces_.find(font);
    if (fit == faces_.end()) return nullptr;
    Face& face = fit->second;
    auto it = face.glyphs.find(cp);
    // A glyph measured without a renderer has metrics but no pixels, so the first call with a
    // renderer goes on to render and upload it.
    bool needPixels = renderer && (it == face.glyphs.end() || !it->second.uploaded);
    if (it != face.glyphs.end() && !needPixels) return &it->second;
    if (it != face.glyphs.end() && (it->second.width == 0 || it->second.height == 0)) {
        it->second.uploaded = true; // blank glyphs (space) have nothing to upload
        return &it->second;
    }
    GlyphBitmap bmp;
    // Stored pixels are used up only when they can be uploaded. A call without a renderer leaves
    // them here and renders afresh for the metrics.
    if (auto ahead = ahead_.find({font, cp}); ahead != ahead_.end() && renderer) {
        bmp = std::move(ahead->second);
        ahead_.erase(ahead);
    } else if (!fonts->RenderGlyph(font, cp, bmp)) {
        // A missing glyph shows as the replacement character, or '?' when even that is missing.
        if (cp == kReplacementChar || cp == U'?') return nullptr;
        // The recursion ends because the two fallback characters return null above when they are
        // missing themselves.
        const GlyphInfo* alt = Glyph(fonts, renderer, font, kReplacementChar);
        if (!alt) alt = Glyph(fonts, renderer, font, U'?');
        // The copy shares the fallback's texture area, so later lookups of this code point skip
        // the font. If it was made without a renderer it is still not uploaded, and the next call
        // with one comes back here.
        if (alt) face.glyphs[cp] = *alt;
        return alt ? &face.glyphs[cp] : nullptr;
    }
    GlyphInfo& info = face.glyphs[cp];
    info.advance = bmp.advance;
    info.bearingX = bmp.bearingX;
    info.bearingY = bmp.bearingY;
    info.width = bmp.width;
    info.height = bmp.height;
    if (renderer && bmp.width > 0 && bmp.height > 0)
        Upload(renderer, bmp, info);
    else
        info.uploaded = renderer != nullptr;
    return &info;
}

void GlyphCache::RenderAhead(FontBackend* fonts, FontId font, const std::u32string& codepoints) {
    if (!fonts || font < 0) return;
    if (fonts != fonts_) Bind(fonts, renderer_);
    auto fit = faces_.find(font);
    if (fit == faces_.end()) return;
    for (char32_t cp : codepoints) {
        if (fit->second.glyphs.count(cp) || ahead_.count({font, cp})) continue;
        GlyphBitmap bmp;
        // A glyph the font lacks is left to the first draw, which picks its replacement.
        if (fonts->RenderGlyph(font, cp, bmp))
            ahead_.emplace(std::make_pair(font, cp), std::move(bmp));
    }
}

bool GlyphCache::Place(Page& page, int w, int h, int& x, int& y) {
    // The first shelf tall enough (but not wastefully tall) with room left; else a new shelf.
    for (auto& s : page.shelves) {
        // A shelf 30 high takes padded heights from 15 to 30: lower glyphs would waste space,
        // taller ones would run into the next shelf.
        if (h <= s.height && h * 2 >= s.height && s.x + w <= page.width) {
            x = s.x, y = s.y;
            s.x += w;
            return true;
        }
    }
    if (page.nextY + h > page.height || w > page.width) return false;
    // The shelf's x is its next free column, so it starts at w, just past the glyph placed now.
    page.shelves.push_back({page.nextY, h, w});
    x = 0, y = page.nextY;
    page.nextY += h;
    return true;
}

bool GlyphCache::Upload(RenderBackend* renderer, const GlyphBitmap& bmp, GlyphInfo& info) {
    // The gap is reserved on the right and bottom only; the glyph itself is drawn at the spot's
    // corner.
    int w = bmp.width + kPad, h = bmp.height + kPad;
    int x = 0, y = 0;
    Page* page = nullptr;
    for (auto& p : pages_)
        if (Place(p, w, h, x, y)) {
            page = &p;
            break;
        }
    if (!page) {
        Page fresh;
        // A glyph larger than kPageSize gets a page grown to its padded size, so it fits on the
        // fresh page.
        fresh.width = std::max(kPageSize, w);
        fresh.height = std::max(kPageSize, h);
        Image blank;
        blank.width = fresh.width;
        blank.height = fresh.height;
        blank.rgba.assign(static_cast<size_t>(blank.width) * blank.height * 4, 0);
        fresh.texture = renderer->CreateTexture(blank, true);
        pages_.push_back(std::move(fresh));
        page = &pages_.back();
        if (!Place(*page, w, h, x, y)) return false;
    }
    Image part;
    part.width = bmp.width;
    part.height = bmp.height;
    part.rgba.resize(static_cast<size_t>(bmp.width) * bmp.height * 4);
    for (size_t i = 0; i < bmp.alpha.size() && i * 4 + 3 < part.rgba.size(); ++i) {
        // White pixels with the glyph's coverage as alpha let the quad's tint decide the text
        // colour.
        part.rgba[i * 4 + 0] = part.rgba[i * 4 + 1] = part.rgba[i * 4 + 2] = 255;
        part.rgba[i * 4 + 3] = bmp.alpha[i];
    }
    renderer->UpdateTexture(page->texture, x, y, part);
    float pw = static_cast<float>(page->width), ph = static_cast<float>(page->height);
    info.texture = page->texture;
    // Position and size as fractions of the page, without the gap: a glyph 32 wide at x 64 on a
    // 512 page gets u 0.125 and width 0.0625.
    info.uv = {x / pw, y / ph, bmp.width / pw, bmp.height / ph};
    info.uploaded = true;
    return true;
}

size_t GlyphCache::PageCount() const {
    return pages_.size();
}

size_t GlyphCache::GlyphCount() const {
    size_t n = 0;
    // Code points that hold a copy of a fallback glyph count too; glyphs waiting in ahead_ do not.
    for (auto& [id, f] : faces_)
        n += f.glyphs.size();
    return n;
}

} // namespace engine
