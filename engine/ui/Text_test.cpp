/*
 * Tests text layout and drawing against a fake platform whose font has simple, known metrics, so
 * the expected positions can be worked out by hand. Most tests make a label through the fixture,
 * change a setting, and then query the layout or draw a frame and inspect the recorded vertices.
 * The later ones also count glyph renders and opened faces to check how texts share the glyph
 * cache.
 */
#include "engine/ui/Text.h"

#include "engine/core/Log.h"
#include "engine/ui/FontRegistry.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/WidgetTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

namespace {
// With the fake font at size 20 (scale 1): letters advance 10, a space 5, lines are 20 apart,
// glyph boxes are 8x16 starting 1 unit after the pen.
class TextTest : public ::testing::Test, public WidgetFixture {
protected:
    // Places a label of the given size at the centre of the canvas. The layout is built later, on
    // the first query or draw, so a test can still change settings after this call.
    Text* MakeText(const std::string& s, Vec2 size, int fontSize = 20) {
        auto* go = NewUIObject("Label", Root());
        RectOf(go)->Place({0.5f, 0.5f}, {0, 0}, size);
        auto* t = go->AddComponent<Text>();
        t->SetFontSize(fontSize);
        t->SetText(s);
        return t;
    }
    // Canvas-space box of everything drawn.
    Rect DrawnBounds() {
        Draw();
        // Inverted limits, so the first vertex replaces all four.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (auto& v : platform.renderer.AllVertices()) {
            // Vertices have y pointing down from the top of the 1920-high screen; this flips them
            // to the canvas direction.
            Vec2 p{v.pos.x, 1920 - v.pos.y};
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};
} // namespace

TEST_F(TextTest, WrapsAtSpacesAndBreaksWordsWiderThanTheLine) {
    struct Case {
        const char* text;
        float width;
        HorizontalWrap wrap;
        int lines;
    };
    // "aaaa bbbb" is 85 wide, so it fits in 100 but not in 60. At 90 the first two words stay
    // together and "cc" moves down. Blank lines count, and so does the single line of an empty
    // text.
    const Case cases[] = {
        {"aaaa bbbb", 100, HorizontalWrap::Wrap, 1},
        {"aaaa bbbb", 60, HorizontalWrap::Wrap, 2},
        {"aaaa bbbb", 60, HorizontalWrap::Overflow, 1},
        {"aaaa bbbb cc", 90, HorizontalWrap::Wrap, 2},
        {"aaaaaaaaaa", 45, HorizontalWrap::Wrap, 3}, // 4 + 4 + 2 characters
        {"a\nb\n\nc", 500, HorizontalWrap::Wrap, 4},
        {"", 100, HorizontalWrap::Wrap, 1},
    };
    for (const Case& c : cases) {
        Text* t = MakeText(c.text, {c.width, 400});
        t->SetWrap(c.wrap);
        EXPECT_EQ(t->LineCount(), c.lines) << c.text << " in " << c.width;
    }
}

TEST_F(TextTest, AlignsTheBlockOnNineAnchors) {
    // A 200x100 rect centred on the canvas (540, 960); "aa" is 20 wide and one 20-unit line.
    struct Case {
        TextAnchor anchor;
        float left, top; // of the first glyph box, canvas space
    };
    // The rect spans 440 to 640 across and 910 to 1010 up. The left edge is 440 plus the 1-unit
    // bearing, the centre 540 - 10 + 1 = 531 and the right 640 - 20 + 1 = 621. The line's top is
    // at 1010, 970 or 930.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 441, 1010},   {TextAnchor::UpperCenter, 531, 1010},
        {TextAnchor::UpperRight, 621, 1010},  {TextAnchor::MiddleLeft, 441, 970},
        {TextAnchor::MiddleCenter, 531, 970}, {TextAnchor::LowerRight, 621, 930},
        {TextAnchor::LowerLeft, 441, 930},
    };
    Text* t = MakeText("aa", {200, 100});
    for (const Case& c : cases) {
        // The same label is reused, so this also checks that a new alignment drops the cached
        // layout.
        t->SetAlignment(c.anchor);
        Rect b = DrawnBounds();
        EXPECT_FLOAT_EQ(b.x, c.left) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(b.y + b.h, c.top) << static_cast<int>(c.anchor);
    }
}

TEST_F(TextTest, PreferredSizeAndLineSpacing) {
    Text* t = MakeText("aaaa bbbb", {60, 400});
    // Eight letters of 10 and one space of 5.
    EXPECT_FLOAT_EQ(t->PreferredWidth(), 85);  // unwrapped
    EXPECT_FLOAT_EQ(t->PreferredHeight(), 40); // wrapped at 60: two lines
    t->SetLineSpacing(1.5f);
    EXPECT_FLOAT_EQ(t->PreferredHeight(), 50); // the gap grows, the last line does not
}

TEST_F(TextTest, TruncatesLinesThatDoNotFitUnlessOverflowing) {
    // The lines end at 20, 40 and 60, so the third does not fit in 45.
    Text* t = MakeText("a\nb\nc", {100, 45});
    EXPECT_EQ(t->LineCount(), 2);
    EXPECT_EQ(t->GlyphQuadCount(), 2u);
    t->SetOverflow(VerticalOverflow::Overflow);
    EXPECT_EQ(t->LineCount(), 3);
}

TEST_F(TextTest, BestFitShrinksUntilTheTextFits) {
    struct Case {
        Vec2 box;
        int expected;
    };
    // 15 letters advance 15 * floor(size / 2); one line is `size` tall.
    const Case cases[] = {{{100, 20}, 13}, {{400, 30}, 30}, {{400, 100}, 40}, {{10, 5}, 6}};
    // At 13 the letters take 15 * 6 = 90 of the 100 units, while 14 would need 105. The second box
    // is limited by its height of 30, the third by the maximum of 40, and in the last nothing
    // fits, which leaves the minimum of 6.
    for (const Case& c : cases) {
        Text* t = MakeText("aaaaaaaaaaaaaaa", c.box);
        // With wrapping off, a size can only pass if the whole text fits on one line.
        t->SetWrap(HorizontalWrap::Overflow);
        t->SetBestFit(true, 6, 40);
        EXPECT_EQ(t->ResolvedFontSize(), c.expected) << c.box.x << "x" << c.box.y;
    }
}

TEST_F(TextTest, MarkupPicksTheBoldFaceAndPlainModeShowsTags) {
    Text* t = MakeText("a<b>b</b>", {400, 100});
    EXPECT_EQ(t->GlyphQuadCount(), 2u);
    // The quad count above has already built the layout, and with it opened the faces, so no frame
    // has to be drawn first.
    bool boldFace = false;
    for (auto& o : platform.fonts.opened)
        boldFace |= o.path == FontRegistry::Path("RoundedBold");
    EXPECT_TRUE(boldFace);
    t->SetRichText(false);
    // All nine characters are now visible, brackets and slash included.
    EXPECT_EQ(t->GlyphQuadCount(), 9u);
}

TEST_F(TextTest, ColouredMarkupTintsItsGlyphs) {
    Text* t = MakeText("a<color=#FF000080>b</color>", {400, 100});
    t->SetColor({0, 0, 1, 1});
    Draw();
    auto v = platform.renderer.AllVertices();
    // Two glyphs of four vertices each, so index 4 is the first vertex of the coloured one.
    ASSERT_EQ(v.size(), 8u);
    EXPECT_EQ(v[0].color, Color(0, 0, 1, 1));
    EXPECT_EQ(v[4].color.r, 1.0f);
    EXPECT_NEAR(v[4].color.a, 128 / 255.0f, 1e-6f);
}

TEST_F(TextTest, ShadowAndOutlineDrawUnderTheGlyphs) {
    struct Case {
        const char* name;
        void (*setup)(Text*);
        size_t quadsPerGlyph;
    };
    // Every count includes the glyph itself: a hard shadow adds one copy, a soft one five and an
    // outline eight.
    const Case cases[] = {
        {"none", [](Text* t) { t->ClearEffect(); }, 1},
        {"hard shadow",
         [](Text* t) {
             t->SetShadow({0, 0, 0, 0.5f}, {0, -3}, 0);
         },
         2},
        {"soft shadow", [](Text* t) { t->SetShadow(); }, 6},
        {"outline", [](Text* t) { t->SetOutline(); }, 9},
    };
    Text* t = MakeText("abc", {400, 100});
    t->SetColor({1, 1, 1, 1});
    for (const Case& c : cases) {
        // Each setup replaces the previous effect on the same label, so the counts also show that
        // no copies are left over.
        c.setup(t);
        Draw();
        auto v = platform.renderer.AllVertices();
        EXPECT_EQ(v.size(), 3 * 4 * c.quadsPerGlyph) << c.name;
        // The glyphs themselves come last, on top.
        EXPECT_EQ(v.back().color, Color(1, 1, 1, 1)) << c.name;
    }
}

TEST_F(TextTest, GlyphsAreRenderedOnceAndPackedIntoAtlasPages) {
    Text* t = MakeText("hello hello", {900, 100});
    Draw();
    // Kept as the baseline that the later frames must not exceed.
    int renders = platform.fonts.renders;
    EXPECT_EQ(renders, 5); // h e l o and the space
    Draw();
    // Every letter of "hole" was already rendered for "hello", so a new text at the same size adds
    // no renders.
    t->SetText("hole");
    Draw();
    EXPECT_EQ(platform.fonts.renders, renders);
    EXPECT_EQ(GlyphCache::Instance().PageCount(), 1u);

    // Big glyphs of another size share the small glyphs' page, fill it after a few shelves and
    // spill onto a second one.
    Text* big = MakeText("ABCDEFGHIJKLMNOPQRST", {1000, 1000}, 200);
    big->SetOverflow(VerticalOverflow::Overflow);
    Draw();
    EXPECT_EQ(GlyphCache::Instance().PageCount(), 2u);
    // Coordinates must stay within 0 and 1 on both pages.
    for (auto& d : platform.renderer.draws)
        for (auto& v : d.vertices) {
            EXPECT_GE(v.uv.x, 0.0f);
            EXPECT_LE(v.uv.x, 1.0f);
            EXPECT_GE(v.uv.y, 0.0f);
            EXPECT_LE(v.uv.y, 1.0f);
        }
}

TEST_F(TextTest, MissingGlyphsFallBackToTheReplacementCharacter) {
    Text* t =
        MakeText("a\xF0\x9F\x8D\x9C\xFF", {400, 100}); // a, an emoji the face lacks, a bad byte
    // The four emoji bytes decode to one character and the bad byte to another. Both draw the
    // replacement, so there are three quads, each advancing 10.
    EXPECT_EQ(t->GlyphQuadCount(), 3u);
    EXPECT_FLOAT_EQ(t->PreferredWidth(), 30);
}

TEST_F(TextTest, WithoutFontsSizesAreEstimatedNothingIsDrawnAndItIsLoggedOnce) {
    // Set before any label exists, so no layout in this test sees a font.
    platform.withFonts = false;
    LogCapture log;
    Text* a = MakeText("aaaa", {400, 100});
    Text* b = MakeText("bb bb", {400, 100});
    // The estimate at size 20 is 11 per letter, 44 in all, and 25 for the line height. The loose
    // bounds only ask for a plausible size.
    EXPECT_GT(a->PreferredWidth(), 30);
    EXPECT_GT(b->PreferredHeight(), 10);
    EXPECT_EQ(a->LineCount(), 1);
    Draw();
    EXPECT_EQ(platform.renderer.VertexCount(), 0u);
    // Both labels were measured several times by now, yet a single notice is expected.
    int notices = 0;
    for (auto& l : log.Lines())
        notices += l.text.find("no font backend") != std::string::npos;
    EXPECT_EQ(notices, 1);
}

TEST_F(TextTest, CloneCopiesEverySetting) {
    // The size and the settings below differ from their defaults, so a field missing from the copy
    // would show. The tags in the text check that the raw string is copied.
    Text* t = MakeText("<b>x</b> y", {300, 80}, 33);
    t->SetAlignment(TextAnchor::LowerRight);
    t->SetRichText(false);
    t->SetShadow();
    GameObject* copy = GameObject::Instantiate(*t->gameObject(), Root());
    auto* c = copy->GetComponent<Text>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetText(), t->GetText());
    EXPECT_EQ(c->FontSize(), 33);
    EXPECT_EQ(c->Alignment(), TextAnchor::LowerRight);
    EXPECT_FALSE(c->RichText());
    EXPECT_EQ(c->Effect(), TextEffect::Shadow);
}

// FaceFor lets other code name a face before any text exists, so it must match what a drawn text
// really opens in path, pixel size and emboldening.
TEST_F(TextTest, TheFaceItNamesIsTheFaceATextOpens) {
    struct Case {
        Vec2 viewport;
        int size;
        bool bold;
    } cases[] = {
        {{1080, 1920}, 20, false}, {{1080, 1920}, 48, true},
        {{540, 960}, 130, true}, // the window's default size: half the reference
        {{540, 960}, 36, false},   {{720, 1280}, 44, false},
    };
    for (const Case& c : cases) {
        // Without a reset the cache could still hold a face from an earlier case, and the open
        // expected below would not be recorded.
        GlyphCache::Instance().Reset();
        platform.fonts.opened.clear();
        platform.renderer.viewport = c.viewport; // the frame takes the canvas viewport from it
        Text* t = MakeText("a", {900, 300}, c.size);
        // Set before the first draw, so the regular face is not opened as well and the count stays
        // at one.
        t->SetBold(c.bold);
        Draw();
        ASSERT_EQ(platform.fonts.opened.size(), 1u) << c.size;
        const auto& opened = platform.fonts.opened.front();
        const Text::FaceKey face =
            Text::FaceFor(t->Font(), c.bold, float(c.size), Canvas::ScaleFor(c.viewport));
        EXPECT_EQ(face.path, opened.path) << c.size;
        EXPECT_EQ(face.px, opened.px) << c.size << " at " << c.viewport.x;
        EXPECT_EQ(face.embolden, opened.bold) << c.size;
        // A label left behind would be drawn in the next case too and open a second face.
        GameObject::Destroy(t->gameObject());
    }
}

TEST_F(TextTest, GlyphsRenderedAheadAreDrawnWithoutRenderingThemAgain) {
    auto& cache = GlyphCache::Instance();
    // What a frame draws without any glyph rendered ahead, for comparison.
    Text* plain = MakeText("hello \U0001F600", {900, 100});
    Draw();
    // Held in its own vector for the comparison after the second run.
    const std::vector<Vertex> fresh = platform.renderer.AllVertices();
    const int freshRenders = platform.fonts.renders;
    GameObject::Destroy(plain->gameObject());
    Draw();
    // Clearing the cache and the counters makes the second run start like the first, so only the
    // glyphs rendered ahead can make a difference.
    cache.Reset();
    platform.fonts.renders = 0;
    platform.fonts.opened.clear();
    platform.renderer.updates = 0;

    // No renderer yet, as while the window's renderer starts.
    const Text::FaceKey face = Text::FaceFor("Rounded", false, 20, Canvas::ScaleFor({1080, 1920}));
    // Names the face exactly as a text of size 20 would, or the label drawn later would not find
    // these glyphs.
    const FontId id = cache.Open(&platform.fonts, face.path, face.px, face.embolden);
    cache.RenderAhead(&platform.fonts, id, DecodeUtf8("hello \U0001F600"));
    cache.RenderAhead(&platform.fonts, id, DecodeUtf8("hole")); // nothing new
    EXPECT_EQ(platform.fonts.renders, 6); // h e l o, the space, and the face's missing emoji
    EXPECT_EQ(cache.AheadCount(), 5u) << "the missing glyph is left to the first draw";
    EXPECT_EQ(platform.renderer.updates, 0) << "nothing uploaded before a renderer exists";

    MakeText("hello \U0001F600", {900, 100});
    Draw();
    // The draw has taken over every glyph that was waiting.
    EXPECT_EQ(cache.AheadCount(), 0u);
    // Only the emoji and its replacement are rendered on the frame itself.
    EXPECT_EQ(platform.fonts.renders, 6 + (freshRenders - 5));
    const std::vector<Vertex> ahead = platform.renderer.AllVertices();
    // The loop below indexes both lists, so their lengths must agree first.
    ASSERT_EQ(ahead.size(), fresh.size());
    for (size_t i = 0; i < ahead.size(); ++i) {
        // Compared exactly: rendering ahead must change neither the positions nor the places in
        // the atlas.
        EXPECT_EQ(ahead[i].pos.x, fresh[i].pos.x) << i;
        EXPECT_EQ(ahead[i].pos.y, fresh[i].pos.y) << i;
        EXPECT_EQ(ahead[i].uv.x, fresh[i].uv.x) << i;
        EXPECT_EQ(ahead[i].uv.y, fresh[i].uv.y) << i;
    }

    // Glyphs rendered ahead by another font backend are not this one's.
    cache.RenderAhead(&platform.fonts, id, DecodeUtf8("xyz"));
    // None of these three letters was used before, so all of them wait.
    EXPECT_EQ(cache.AheadCount(), 3u);
    FakeFonts other;
    // Opening a face through a different backend is enough to discard the waiting glyphs.
    cache.Open(&other, face.path, face.px, face.embolden);
    EXPECT_EQ(cache.AheadCount(), 0u);
}
