/*
 * Turns a text and its settings into textured quads. Setters store a value and drop the cached
 * layout, and nothing is measured until a query or a draw asks Current for it. Current picks the
 * font size, has BuildLayout break and place the lines in device pixels, then cuts and aligns the
 * result in the rect. Populate draws that layout, with the effect underneath. The effect setters
 * leave the cache alone because they only change how finished quads are drawn.
 */
#include "engine/ui/Text.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Runtime.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace engine {
namespace {

// Null without a platform, so callers have to handle a missing backend.
FontBackend* Fonts() {
    Platform* p = Runtime::GetPlatform();
    return p ? p->Fonts() : nullptr;
}
RenderBackend* Renderer() {
    Platform* p = Runtime::GetPlatform();
    return p ? p->Renderer() : nullptr;
}

// Layout lengths are divided by this scale, so the lower bound also rules out a division by zero.
float ClampScale(float s) {
    return std::clamp(s, 0.25f, 8.0f);
}

// Rounds to whole pixels but never below one: 20 at scale 1.5 gives 30, and 0.3 at scale 1 gives 1
// instead of 0.
int PixelSize(float size, float scale) {
    return std::max(1, static_cast<int>(std::lround(size * scale)));
}

// One face at one pixel size, with estimated metrics when there is no font backend.
struct Face {
    // Negative means no face was opened, which makes Measure and Kerning use estimates.
    FontId id = -1;
    int px = 0;
    FontMetrics m;
};

// The glyph stays null when the advance is only an estimate or the cache returns no glyph.
struct Measured {
    const GlyphInfo* glyph = nullptr;
    int advance = 0;
};

// Faces opened during one BuildLayout call. Placed characters keep pointers to these entries,
// which works because std::map does not move its nodes when others are added. The font name is
// held by reference and must outlive this object.
class Faces {
public:
    Faces(FontBackend* fonts, const std::string& font) : fonts_(fonts), font_(font) {}
    const Face& Get(bool bold, float size, float scale) {
        int px = PixelSize(size, scale);
        // Keyed by the rounded pixel size, so sizes that round alike share one face.
        auto key = std::make_pair(bold, px);
        if (auto it = cache_.find(key); it != cache_.end()) return it->second;
        Face f;
        f.px = px;
        if (fonts_) {
            const Text::FaceKey face = Text::FaceFor(font_, bold, size, scale);
            f.id = GlyphCache::Instance().Open(fonts_, face.path, face.px, face.embolden);
            f.m = GlyphCache::Instance().Metrics(fonts_, f.id);
        }
        // Also covers a face that did not open or reports no line height. At 20 px the estimate is
        // ascent 16, descent -4 and line skip 25.
        if (f.id < 0 || f.m.lineSkip <= 0) {
            f.m.ascent = static_cast<int>(std::lround(px * 0.8f));
            f.m.descent = -static_cast<int>(std::lround(px * 0.2f));
            f.m.lineSkip = static_cast<int>(std::lround(px * 1.25f));
        }
        return cache_[key] = f;
    }
    Measured Measure(const Face& f, char32_t cp) {
        Measured m;
        if (fonts_ && f.id >= 0) {
            m.glyph = GlyphCache::Instance().Glyph(fonts_, Renderer(), f.id, cp);
            if (m.glyph) m.advance = m.glyph->advance;
            return m;
        }
        // At 20 px a space is estimated at 6 and any other character at 11.
        m.advance = static_cast<int>(std::lround(f.px * (cp == U' ' ? 0.28f : 0.55f)));
        return m;
    }
    int Kerning(const Face& f, char32_t a, char32_t b) {
        // A zero first character marks the start of a line, where there is nothing to kern
        // against.
        return fonts_ && f.id >= 0 && a ? GlyphCache::Instance().Kerning(fonts_, f.id, a, b) : 0;
    }

private:
    FontBackend* fonts_;
    const std::string& font_;
    std::map<std::pair<bool, int>, Face> cache_;
};

// A character on a line before conversion to local units: ch indexes chars_, and x is in device
// pixels from the line's start.
struct Placed {
    size_t ch;
    float x;
    int advance;
    const GlyphInfo* glyph;
    const Face* face;
};

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

} // namespace

// Drops the cached layout and, when there is a rect, asks for a layout rebuild, since the
// preferred size may have changed too.
void Text::MarkDirty() {
    layoutValid_ = false;
    if (auto* rt = Rect()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void Text::SetText(std::string text) {
    // Setting the same text every frame costs no new parse or layout.
    if (text == text_) return;
    text_ = std::move(text);
    parsed_ = false;
    MarkDirty();
}
void Text::SetFont(std::string fontName) {
    font_ = std::move(fontName);
    MarkDirty();
}
void Text::SetFontSize(int size) {
    // BuildLayout divides by this size, so it must stay above zero.
    fontSize_ = std::max(1, size);
    MarkDirty();
}
void Text::SetBold(bool bold) {
    bold_ = bold;
    MarkDirty();
}
void Text::SetAlignment(TextAnchor a) {
    alignment_ = a;
    MarkDirty();
}
void Text::SetWrap(HorizontalWrap w) {
    wrap_ = w;
    MarkDirty();
}
void Text::SetOverflow(VerticalOverflow o) {
    overflow_ = o;
    MarkDirty();
}
void Text::SetLineSpacing(float s) {
    lineSpacing_ = s > 0 ? s : 1;
    MarkDirty();
}
void Text::SetBestFit(bool on, int minSize, int maxSize) {
    bestFit_ = on;
    bestMin_ = std::max(1, minSize);
    // Zero or less makes Current use the font size as the upper limit.
    bestMax_ = maxSize;
    MarkDirty();
}
void Text::SetRichText(bool rich) {
    rich_ = rich;
    // The parsed characters depend on this flag as well as on the text.
    parsed_ = false;
    MarkDirty();
}
void Text::SetShadow(engine::Color color, Vec2 offset, float softness) {
    effect_ = TextEffect::Shadow;
    effectColor_ = color;
    effectOffset_ = offset;
    effectSize_ = softness;
}
void Text::SetOutline(engine::Color color, float width) {
    effect_ = TextEffect::Outline;
    effectColor_ = color;
    effectSize_ = width;
}
void Text::ClearEffect() {
    effect_ = TextEffect::None;
}

void Text::EnsureParsed() {
    if (parsed_) return;
    chars_ = ParseMarkup(text_, rich_);
    parsed_ = true;
}

// Clamped the same way as in FaceFor, so both arrive at the same pixel size for a given canvas
// scale.
float Text::RenderScale() const {
    auto* canvas = gameObject() ? GetComponentInParent<Canvas>() : nullptr;
    return ClampScale(canvas ? canvas->ScaleFactor() : 1.0f);
}

Text::FaceKey Text::FaceFor(const std::string& font, bool bold, float size, float canvasScale) {
    FaceKey key;
    key.px = PixelSize(size, ClampScale(canvasScale));
    std::string name = bold ? FontRegistry::BoldName(font) : font;
    key.path = FontRegistry::Path(name);
    // No separate bold face: ask the backend to embolden the regular one.
    key.embolden = bold && name == font;
    return key;
}

// Breaks the text into lines at one size and returns it relative to the block's top-left, with y
// pointing up, so everything below the top is negative. A wrapWidth of zero or less means no
// limit. It leaves the cached layout untouched, which lets best fit and the preferred sizes call
// it for trials.
Text::Layout Text::BuildLayout(float size, float wrapWidth) const {
    const_cast<Text*>(this)->EnsureParsed();
    FontBackend* fonts = Fonts();
    if (!fonts && GlyphCache::Instance().FirstMissingBackendNotice()) {
        Log::Info("Text: no font backend, sizes are estimated and nothing is drawn");
    }
    float scale = RenderScale();
    // The half pixel of slack keeps a line that just fits from wrapping through rounding.
    float maxW = wrapWidth > 0 ? wrapWidth * scale + 0.5f : std::numeric_limits<float>::max();
    // Sizes set by markup follow the best fit: with a font size of 40 tried at 20, a size tag of
    // 60 draws at 30.
    float sizeScale = size / static_cast<float>(fontSize_);
    Faces faces(fonts, font_);
    const Face& base = faces.Get(bold_, size, scale);

    // Starting with one line gives an empty text one line of height.
    std::vector<std::vector<Placed>> lines(1);
    bool brokeWord = false;
    float penX = 0;
    // Index of the last space within the current line, or -1 when there is no place to break.
    int lastSpace = -1;
    char32_t prev = 0;
    for (size_t i = 0; i < chars_.size(); ++i) {
        const StyledChar& c = chars_[i];
        if (c.cp == U'\n') {
            lines.emplace_back();
            // Clearing prev also stops kerning across the line break.
            penX = 0, lastSpace = -1, prev = 0;
            continue;
        }
        if (c.cp == U'\r') continue;
        char32_t cp = c.cp == U'\t' ? U' ' : c.cp;
        const Face& f = faces.Get(c.bold || bold_, c.size > 0 ? c.size * sizeScale : size, scale);
        Measured m = faces.Measure(f, cp);
        float x = penX + faces.Kerning(f, prev, cp);
        auto* line = &lines.back();
        // Spaces never start a new line; they may hang past the edge, and the line width below
        // ignores them.
        if (wrap_ == HorizontalWrap::Wrap && !IsSpace(cp) && x + m.advance > maxW &&
            !line->empty()) {
            // With letters 10 wide, a space 5 and a limit of 60, "aaaa bbbb" overflows at the
            // second b, at x 55. The first b moves down from 45 to 0 and the second lands at 10.
            if (lastSpace >= 0) {
                // Carry the word after the last space down to a new line.
                std::vector<Placed> carry(line->begin() + lastSpace + 1, line->end());
                line->resize(lastSpace + 1);
                // Nothing to carry means this character starts the word, so it moves to x 0
                // itself.
                float shift = carry.empty() ? x : carry.front().x;
                for (auto& p : carry)
                    p.x -= shift;
                x -= shift;
                lines.push_back(std::move(carry));
                line = &lines.back();
                lastSpace = -1;
            }
            // The carried word can still be too wide. The empty check lets a single character
            // wider than the line stand alone instead of breaking forever.
            if (x + m.advance > maxW && !line->empty()) {
                brokeWord = true; // a word wider than the line breaks between characters
                lines.emplace_back();
                line = &lines.back();
                x = 0;
            }
        }
        line->push_back({i, x, m.advance, m.glyph, &f});
        penX = x + m.advance;
        prev = cp;
        if (IsSpace(cp)) lastSpace = static_cast<int>(line->size()) - 1;
    }

    Layout out;
    out.fontSize = static_cast<int>(std::lround(size));
    float top = 0;
    for (size_t li = 0; li < lines.size(); ++li) {
        Line L;
        int skip = 0, ascent = 0;
        // The tallest face on the line sets its height and baseline, so mixed sizes share one
        // baseline.
        for (auto& p : lines[li]) {
            skip = std::max(skip, p.face->m.lineSkip);
            ascent = std::max(ascent, p.face->m.ascent);
            if (!IsSpace(chars_[p.ch].cp == U'\t' ? U' ' : chars_[p.ch].cp))
                L.width = std::max(L.width, p.x + p.advance);
        }
        // A blank line has no characters to measure and takes the text's own face.
        if (lines[li].empty()) skip = base.m.lineSkip, ascent = base.m.ascent;
        L.height = skip / scale;
        L.ascent = ascent / scale;
        L.width /= scale;
        // Counts quads, not characters, because characters without a bitmap add none.
        L.first = out.glyphs.size();
        float baseline = -(top + ascent);
        for (auto& p : lines[li]) {
            if (!p.glyph || p.glyph->width <= 0 || p.glyph->height <= 0) continue;
            Glyph g;
            // The quad's y is its bottom edge: baseline plus bearing is the top, and the height is
            // taken off.
            g.quad = {(p.x + p.glyph->bearingX) / scale,
                      (baseline + p.glyph->bearingY - p.glyph->height) / scale,
                      p.glyph->width / scale, p.glyph->height / scale};
            g.uv = p.glyph->uv;
            g.texture = p.glyph->texture;
            g.hasColor = chars_[p.ch].hasColor;
            g.color = chars_[p.ch].color;
            g.line = static_cast<int>(li);
            out.glyphs.push_back(g);
        }
        L.count = out.glyphs.size() - L.first;
        out.lines.push_back(L);
        out.width = std::max(out.width, L.width);
        // Line spacing widens the gaps but not the last line: two lines of 20 at spacing 1.5 are
        // 30 + 20 = 50 tall.
        out.height = (top + skip) / scale;
        if (li + 1 == lines.size()) {
            out.endPen = {lines[li].empty() ? 0 : penX / scale, -(top + skip) / scale};
            out.endLineHeight = skip / scale;
        }
        top += skip * lineSpacing_;
    }
    // The extra unit exceeds the 0.5 tolerance in Fits, so best fit rejects sizes that split a
    // word. Alignment uses the line widths and is not affected.
    if (brokeWord) out.width = std::max(out.width, maxW / scale + 1); // reads as "does not fit"
    return out;
}

bool Text::Fits(const Layout& l, Vec2 box) const {
    return l.width <= box.x + 0.5f && l.height <= box.y + 0.5f;
}

// Returns the layout placed in the rect, rebuilding it only when needed. Rect size and scale are
// compared here because they can change without a setter being called.
const Text::Layout& Text::Current() {
    auto* rt = Rect();
    engine::Rect r = rt ? rt->LocalRect() : engine::Rect{};
    Vec2 box{r.w, r.h};
    float scale = RenderScale();
    if (layoutValid_ && box == layoutBox_ && scale == layoutScale_) return layout_;
    // At least 1, since BuildLayout would read a collapsed rect's zero width as no limit.
    float wrapW = wrap_ == HorizontalWrap::Wrap ? std::max(1.0f, box.x) : 0;
    float size = static_cast<float>(fontSize_);
    if (bestFit_) {
        // The minimum is capped by the maximum, and it is the result when no size fits. The search
        // relies on larger sizes not fitting once a smaller one fails.
        int hi = bestMax_ > 0 ? bestMax_ : fontSize_, lo = std::min(bestMin_, hi);
        int best = lo;
        while (lo <= hi) { // largest size that fits
            int mid = (lo + hi) / 2;
            if (Fits(BuildLayout(static_cast<float>(mid), wrapW), box))
                best = mid, lo = mid + 1;
            else
                hi = mid - 1;
        }
        size = static_cast<float>(best);
    }
    layout_ = BuildLayout(size, wrapW);
    // Keeps the leading lines whose bottom is inside the rect. Three lines of 20 in a height of 45
    // end at 20, 40 and 60, so two stay. A rect too low for the first line keeps none.
    if (overflow_ == VerticalOverflow::Truncate) {
        size_t keep = 0;
        while (keep < layout_.lines.size()) {
            float bottom = 0;
            for (size_t i = 0; i <= keep; ++i)
                bottom = i == keep ? bottom + layout_.lines[i].height
                                   : bottom + layout_.lines[i].height * lineSpacing_;
            if (bottom > box.y + 0.5f) break;
            ++keep;
        }
        if (keep < layout_.lines.size()) {
            layout_.cut = true;
            // Glyphs are stored line by line, so the end of the last kept line is where to cut.
            size_t glyphs =
                keep ? layout_.lines[keep - 1].first + layout_.lines[keep - 1].count : 0;
            layout_.glyphs.resize(glyphs);
            layout_.lines.resize(keep);
            float h = 0;
            for (size_t i = 0; i < keep; ++i)
                h += layout_.lines[i].height * (i + 1 < keep ? lineSpacing_ : 1);
            layout_.height = h;
        }
    }
    // Place the block and each line in the rect, on whole pixels so glyphs stay crisp.
    int col = static_cast<int>(alignment_) % 3, row = static_cast<int>(alignment_) / 3;
    // The anchors are listed in rows of three, so dividing by 3 gives the row and the remainder
    // the column. With y up, r.y is the bottom edge: a 40-high block centred in 100 has its top at
    // r.y + 70.
    float blockTop = row == 0   ? r.y + r.h
                     : row == 1 ? r.y + (r.h + layout_.height) * 0.5f
                                : r.y + layout_.height;
    auto snap = [scale](float v) { return std::round(v * scale) / scale; };
    blockTop = snap(blockTop);
    // Each line is aligned by its own width, not the block's.
    auto lineX = [&](float w) {
        return snap(col == 0 ? r.x : col == 1 ? r.x + (r.w - w) * 0.5f : r.x + r.w - w);
    };
    // Moves the quads from block to local space. This may happen only once per build, so it works
    // on the fresh layout and the cached return above skips it.
    for (auto& g : layout_.glyphs) {
        g.quad.x += lineX(layout_.lines[g.line].width);
        g.quad.y += blockTop;
    }
    float lastW = layout_.lines.empty() ? 0 : layout_.lines.back().width;
    layout_.endPen = {layout_.endPen.x + lineX(lastW), layout_.endPen.y + blockTop};
    layoutValid_ = true;
    layoutBox_ = box;
    layoutScale_ = scale;
    return layout_;
}

// Measures at the set font size even with best fit on, and leaves the cache as it is.
float Text::PreferredWidth() {
    return BuildLayout(static_cast<float>(fontSize_), 0).width;
}

// Depends on the rect's current width when wrapping, so the width should be settled before the
// height is asked for.
float Text::PreferredHeight() {
    auto* rt = Rect();
    float w = rt ? rt->LocalRect().w : 0;
    return BuildLayout(static_cast<float>(fontSize_),
                       wrap_ == HorizontalWrap::Wrap ? std::max(1.0f, w) : 0)
        .height;
}

int Text::LineCount() {
    return static_cast<int>(Current().lines.size());
}
int Text::ResolvedFontSize() {
    return Current().fontSize;
}
bool Text::Overflows() {
    const Layout& l = Current();
    auto* rt = Rect();
    engine::Rect r = rt ? rt->LocalRect() : engine::Rect{};
    // A split word shows up here too, through the widened layout width.
    if (l.cut || l.width > r.w + 0.5f) return true;
    return overflow_ == VerticalOverflow::Overflow && l.height > r.h + 0.5f;
}

// Only an outline enlarges the box; a shadow is not counted.
engine::Rect Text::InkBounds() {
    const Layout& l = Current();
    float e = effect_ == TextEffect::Outline ? effectSize_ : 0;
    if (l.glyphs.empty()) {
        // Nothing rasterised (no font backend): the estimated block where the alignment puts it.
        if (l.width <= 0) return {};
        auto* rt = Rect();
        engine::Rect r = rt ? rt->LocalRect() : engine::Rect{};
        int col = static_cast<int>(alignment_) % 3, row = static_cast<int>(alignment_) / 3;
        float x = col == 0 ? r.x : col == 1 ? r.x + (r.w - l.width) * 0.5f : r.x + r.w - l.width;
        float y = row == 0 ? r.y + r.h - l.height : row == 1 ? r.y + (r.h - l.height) * 0.5f : r.y;
        return {x - e, y - e, l.width + 2 * e, l.height + 2 * e};
    }
    // Starts from one corner of the first quad; the loop then takes in the far edges.
    float x0 = l.glyphs.front().quad.x, y0 = l.glyphs.front().quad.y, x1 = x0, y1 = y0;
    for (const auto& g : l.glyphs) {
        x0 = std::min(x0, g.quad.x), y0 = std::min(y0, g.quad.y);
        x1 = std::max(x1, g.quad.x + g.quad.w), y1 = std::max(y1, g.quad.y + g.quad.h);
    }
    return {x0 - e, y0 - e, x1 - x0 + 2 * e, y1 - y0 + 2 * e};
}

size_t Text::GlyphQuadCount() {
    return Current().glyphs.size();
}

Vec2 Text::EndCaretPosition(float* lineHeight) {
    const Layout& l = Current();
    if (lineHeight) *lineHeight = l.endLineHeight;
    return l.endPen;
}

// Draws the effect copies and then the glyphs. Without a font backend it returns before any layout
// is built.
void Text::Populate(DrawContext& ctx, const Mat3& world, engine::Color tint) {
    if (tint.a <= 0 || text_.empty() || !Fonts()) return;
    const Layout& l = Current();
    auto quad = [&](const Glyph& g, Vec2 offset, engine::Color c) {
        engine::Rect q = g.quad;
        // Corners run bottom-left, top-left, top-right, bottom-right. Texture v grows downward, so
        // the bottom corners take uv.y + uv.h.
        Vec2 corners[4] = {world.Apply({q.x + offset.x, q.y + offset.y}),
                           world.Apply({q.x + offset.x, q.y + q.h + offset.y}),
                           world.Apply({q.x + q.w + offset.x, q.y + q.h + offset.y}),
                           world.Apply({q.x + q.w + offset.x, q.y + offset.y})};
        Vec2 uvs[4] = {{g.uv.x, g.uv.y + g.uv.h},
                       {g.uv.x, g.uv.y},
                       {g.uv.x + g.uv.w, g.uv.y},
                       {g.uv.x + g.uv.w, g.uv.y + g.uv.h}};
        ctx.AddQuad(g.texture, corners, uvs, c);
    };
    if (effect_ != TextEffect::None) {
        engine::Color ec = effectColor_;
        // The effect fades together with the text.
        ec.a *= tint.a;
        std::vector<std::pair<Vec2, float>> taps; // offset, share of the alpha
        float s = effectSize_;
        if (effect_ == TextEffect::Shadow) {
            // A soft shadow is a 0.6 copy plus four of 0.25 shifted by the softness, which overlap
            // into a blurred edge. At zero softness one full copy is enough.
            taps.push_back({effectOffset_, s > 0 ? 0.6f : 1.0f});
            if (s > 0)
                for (Vec2 d : {Vec2{s, 0}, Vec2{-s, 0}, Vec2{0, s}, Vec2{0, -s}})
                    taps.push_back({effectOffset_ + d, 0.25f});
        } else {
            // Eight copies, 45 degrees apart on a circle whose radius is the outline width.
            for (int k = 0; k < 8; ++k) {
                float a = k * kPi / 4;
                taps.push_back({{std::cos(a) * s, std::sin(a) * s}, 1.0f});
            }
        }
        // All effect copies go before the first glyph, so one letter's outline cannot cover its
        // neighbour.
        for (auto& [off, share] : taps)
            for (auto& g : l.glyphs)
                quad(g, off, ec.WithAlpha(ec.a * share));
    }
    // Markup colour replaces the tint's colour but still takes its alpha, so fading the text fades
    // every glyph.
    for (auto& g : l.glyphs)
        quad(g, {0, 0}, g.hasColor ? g.color.WithAlpha(g.color.a * tint.a) : tint);
}

// Copies settings only. The parsed characters and the layout keep their defaults, so the copy
// builds its own on first use. A new setting has to be added here by hand.
std::unique_ptr<Component> Text::Clone() const {
    auto c = std::make_unique<Text>();
    CopyGraphicTo(*c);
    c->text_ = text_;
    c->font_ = font_;
    c->fontSize_ = fontSize_;
    c->bold_ = bold_;
    c->alignment_ = alignment_;
    c->wrap_ = wrap_;
    c->overflow_ = overflow_;
    c->lineSpacing_ = lineSpacing_;
    c->bestFit_ = bestFit_;
    c->bestMin_ = bestMin_;
    c->bestMax_ = bestMax_;
    c->rich_ = rich_;
    c->effect_ = effect_;
    c->effectColor_ = effectColor_;
    c->effectOffset_ = effectOffset_;
    c->effectSize_ = effectSize_;
    return c;
}

} // namespace engine
