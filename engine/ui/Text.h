#pragma once
// A text: UTF-8, drawn from a font of the FontRegistry ("Rounded" by default) through the glyph
// cache. Alignment on nine anchors, wrapping, vertical truncation, line spacing, best fit, the
// small markup subset (off for player-typed text), and a soft shadow or an outline. The layout is
// cached until the text, a setting, the rect size or the screen scale changes. Without a font
// backend (logic-only runs) nothing is drawn, but sizes are estimated so layouts still work.
#include "engine/ui/GlyphCache.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/TextMarkup.h"

#include <string>
#include <vector>

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrap { Wrap, Overflow };
enum class VerticalOverflow { Truncate, Overflow };
enum class TextEffect { None, Shadow, Outline };

// What a text draws, without the text: for rendering its glyphs ahead of its first frame.
struct TextSample {
    std::string font = "Rounded"; // a FontRegistry name
    float size = 0;               // reference units
    bool bold = false;
    std::string text; // UTF-8
};

class Text : public Graphic, public ILayoutElement {
public:
    // The face a text of this font, weight and size (reference units) draws with at a canvas
    // scale: its font file, its pixel size and whether the backend emboldens it.
    struct FaceKey {
        std::string path;
        int px = 0;
        bool embolden = false;
    };
    static FaceKey FaceFor(const std::string& font, bool bold, float size, float canvasScale);

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    const std::string& Font() const { return font_; }
    void SetFont(std::string fontName);
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    bool Bold() const { return bold_; }
    void SetBold(bool bold);
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    HorizontalWrap Wrap() const { return wrap_; }
    void SetWrap(HorizontalWrap w);
    VerticalOverflow Overflow() const { return overflow_; }
    void SetOverflow(VerticalOverflow o);
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s);
    // Shrinks from maxSize toward minSize until the text fits the rect.
    void SetBestFit(bool on, int minSize = 10, int maxSize = 0);
    bool BestFit() const { return bestFit_; }
    bool RichText() const { return rich_; }
    void SetRichText(bool rich);

    // A soft dark shadow under the glyphs (offset in reference units, softness spreads it).
    void SetShadow(engine::Color color = {0.18f, 0.1f, 0.12f, 0.45f}, Vec2 offset = {0, -4},
                   float softness = 1.5f);
    void SetOutline(engine::Color color = {0.25f, 0.14f, 0.16f, 1}, float width = 3);
    void ClearEffect();
    TextEffect Effect() const { return effect_; }

    // Width of the text unwrapped at its own size, and height wrapped at the rect's width.
    float PreferredWidth();
    float PreferredHeight();
    Vec2 PreferredSize() { return {PreferredWidth(), PreferredHeight()}; }
    int LineCount();
    int ResolvedFontSize(); // the size drawn (best fit may shrink it)
    // Where a caret after the last character goes (local space, bottom of the line) and the
    // line's height.
    Vec2 EndCaretPosition(float* lineHeight = nullptr);
    // Glyph quads of the last layout (after Populate or any size query): for tests and captions.
    size_t GlyphQuadCount();
    // The text does not fit its rect as drawn: a line wider than the rect, a word broken between
    // characters, or lines cut off at the bottom (best fit already tried every size it may use).
    bool Overflows();
    // Where the drawn glyphs are, outline included (local space; empty for no glyphs).
    engine::Rect InkBounds();

    void Populate(DrawContext& ctx, const Mat3& world, engine::Color tint) override;
    std::unique_ptr<Component> Clone() const override;

    float LayoutPreferredSize(int axis) override {
        return axis == 0 ? PreferredWidth() : PreferredHeight();
    }

    struct Glyph {
        engine::Rect quad; // local units, relative to the text block's top-left
        engine::Rect uv;
        TextureId texture = 0;
        bool hasColor = false;
        engine::Color color;
        int line = 0;
    };
    struct Line {
        float width = 0, height = 0, ascent = 0;
        size_t first = 0, count = 0; // glyphs
    };
    struct Layout {
        std::vector<Glyph> glyphs;
        std::vector<Line> lines;
        float width = 0, height = 0;
        Vec2 endPen; // relative to the block's top-left
        float endLineHeight = 0;
        int fontSize = 0;
        bool cut = false; // lines dropped at the bottom of the rect
    };

private:
    struct Font;
    void MarkDirty();
    float RenderScale() const;
    Layout BuildLayout(float size, float wrapWidth) const;
    bool Fits(const Layout& l, Vec2 box) const;
    const Layout& Current();
    void EnsureParsed();

    std::string text_;
    std::string font_ = "Rounded";
    int fontSize_ = 40;
    bool bold_ = false;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrap wrap_ = HorizontalWrap::Wrap;
    VerticalOverflow overflow_ = VerticalOverflow::Truncate;
    float lineSpacing_ = 1;
    bool bestFit_ = false;
    int bestMin_ = 10, bestMax_ = 0;
    bool rich_ = true;
    TextEffect effect_ = TextEffect::None;
    engine::Color effectColor_;
    Vec2 effectOffset_;
    float effectSize_ = 0;

    std::vector<StyledChar> chars_;
    bool parsed_ = false;
    Layout layout_;
    bool layoutValid_ = false;
    Vec2 layoutBox_;
    float layoutScale_ = 0;
};

} // namespace engine
