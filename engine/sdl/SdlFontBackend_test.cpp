/*
 * Checks the SDL_ttf font backend on real Quicksand files, from opening fonts to the coverage,
 * bearings and kerning of glyphs. The fixture opens the bold face at 48 pixels before each test,
 * and the tests reach it through the id that comes back. The last test composes a line from single
 * glyphs and compares it with one SDL_ttf draws itself, so an error in bearing, advance or kerning
 * shows as differing pixels.
 */
#include "engine/sdl/SdlFontBackend.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace engine {
namespace {

const std::string kBold = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
const std::string kRegular = "/usr/share/fonts/truetype/quicksand/Quicksand-Regular.ttf";

class SdlFontBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal assertion here keeps the test body from running, so the tests can rely on a
        // valid id.
        ASSERT_TRUE(fonts.Ready());
        font = fonts.OpenFont(kBold, 48, false);
        ASSERT_GE(font, 0);
    }
    // GoogleTest builds a new fixture for each test, so no opened font carries over from one to
    // the next.
    SdlFontBackend fonts;
    FontId font = -1;
};

TEST_F(SdlFontBackendTest, OpensEachSizeAndWeightOnce) {
    EXPECT_EQ(fonts.OpenFont(kBold, 48, false), font);
    FontId small = fonts.OpenFont(kBold, 24, false);
    // The regular face is used because a face that is already bold would be left unchanged.
    FontId emboldened = fonts.OpenFont(kRegular, 48, true);
    EXPECT_NE(small, font);
    EXPECT_NE(emboldened, font);
    EXPECT_NE(emboldened, small);
    EXPECT_EQ(fonts.OpenFont(kRegular, 48, true), emboldened);
    FontMetrics big = fonts.Metrics(font), little = fonts.Metrics(small);
    EXPECT_GT(big.ascent, little.ascent);
    EXPECT_GT(big.ascent, 0);
    EXPECT_LT(big.descent, 0);
    // descent is negative, so subtracting it adds the depth: 48 and -12 need a line skip of at
    // least 60.
    EXPECT_GE(big.lineSkip, big.ascent - big.descent);
}

TEST_F(SdlFontBackendTest, MissingFontsAndIdsAreHandled) {
    LogCapture log;
    EXPECT_EQ(fonts.OpenFont("/no/such/font.ttf", 20, false), -1);
    EXPECT_EQ(fonts.OpenFont(kBold, 0, false), -1);
    // Counted before the calls with bad ids, so only the two failed opens enter into it.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    GlyphBitmap g;
    // Ids are indexes: -1 lies before the first font and 42 past the last.
    EXPECT_FALSE(fonts.RenderGlyph(-1, U'A', g));
    EXPECT_FALSE(fonts.RenderGlyph(42, U'A', g));
    EXPECT_EQ(fonts.Metrics(42).lineSkip, 0);
    EXPECT_EQ(fonts.Kerning(42, U'A', U'V'), 0);
}

TEST_F(SdlFontBackendTest, GlyphHasCoverageBearingsAndAdvance) {
    GlyphBitmap a;
    ASSERT_TRUE(fonts.RenderGlyph(font, U'A', a));
    ASSERT_GT(a.width, 10);
    ASSERT_GT(a.height, 10);
    // One byte per pixel with no row padding, which the y * width + x indexing relies on.
    EXPECT_EQ(a.alpha.size(), size_t(a.width * a.height));
    EXPECT_EQ(*std::max_element(a.alpha.begin(), a.alpha.end()), 255);
    EXPECT_GT(a.advance, 0);
    EXPECT_LE(a.bearingY, fonts.Metrics(font).ascent);
    // 'A' sits on the baseline: its bottom row is the one just above it (within a pixel).
    EXPECT_NEAR(a.bearingY - a.height, 0, 1);
    // The cropped box has coverage on every edge.
    auto rowHas = [&](int y) {
        return std::any_of(a.alpha.begin() + y * a.width, a.alpha.begin() + (y + 1) * a.width,
                           [](uint8_t v) { return v > 0; });
    };
    EXPECT_TRUE(rowHas(0));
    EXPECT_TRUE(rowHas(a.height - 1));

    GlyphBitmap g;
    ASSERT_TRUE(fonts.RenderGlyph(font, U'g', g));
    // bearingY minus height is the bottom edge relative to the baseline: 25 - 36 gives -11.
    EXPECT_LT(g.bearingY - g.height, -5); // the descender reaches below the baseline
}

TEST_F(SdlFontBackendTest, BlankAndMissingGlyphs) {
    GlyphBitmap space;
    ASSERT_TRUE(fonts.RenderGlyph(font, U' ', space));
    EXPECT_EQ(space.width, 0);
    EXPECT_EQ(space.height, 0);
    EXPECT_TRUE(space.alpha.empty());
    EXPECT_GT(space.advance, 0);

    GlyphBitmap accented;
    EXPECT_TRUE(fonts.RenderGlyph(font, U'\u00e9', accented));
    GlyphBitmap han;
    EXPECT_FALSE(fonts.RenderGlyph(font, U'\u4e2d', han)); // not in the game font
    EXPECT_EQ(han.width, 0);
}

// Placing our glyphs by their bearings and advances must reproduce SDL_ttf's own line.
TEST_F(SdlFontBackendTest, GlyphsPlacedByBearingsMatchARenderedLine) {
    // A separate handle on the same face and size, so the reference line does not come from the
    // backend.
    TTF_Font* ttf = TTF_OpenFont(kBold.c_str(), 48);
    ASSERT_NE(ttf, nullptr);
    const std::u32string text = U"jAgT";
    SDL_Surface* line = TTF_RenderUTF8_Blended(ttf, "jAgT", SDL_Color{255, 255, 255, 255});
    ASSERT_NE(line, nullptr);
    int minX = 0;
    TTF_GlyphMetrics32(ttf, text[0], &minX, nullptr, nullptr, nullptr, nullptr);
    const int ascent = TTF_FontAscent(ttf);

    std::vector<int> composed(size_t(line->w) * size_t(line->h), 0);
    // A first glyph reaching left of the pen shifts the line right: a minX of -3 starts the pen at
    // 3.
    int pen = std::max(0, -minX);
    for (size_t i = 0; i < text.size(); ++i) {
        GlyphBitmap g;
        ASSERT_TRUE(fonts.RenderGlyph(font, text[i], g));
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) {
                // Bearings count up from the baseline while rows count down: with an ascent of 48,
                // a bearingY of 34 starts at row 14.
                int px = pen + g.bearingX + x, py = ascent - g.bearingY + y;
                ASSERT_TRUE(px >= 0 && px < line->w && py >= 0 && py < line->h) << px << "," << py;
                int& dst = composed[size_t(py) * size_t(line->w) + size_t(px)];
                // Neighbouring boxes can overlap, and taking the maximum keeps a blank pixel of
                // one from erasing the other.
                dst = std::max(dst, int(g.alpha[size_t(y * g.width + x)]));
            }
        pen += g.advance + (i + 1 < text.size() ? fonts.Kerning(font, text[i], text[i + 1]) : 0);
    }
    SDL_LockSurface(line);
    int worst = 0;
    for (int y = 0; y < line->h; ++y) {
        // pitch is in bytes and may exceed the row's pixels, so the step is made before the cast.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<Uint8*>(line->pixels) + y * line->pitch);
        for (int x = 0; x < line->w; ++x)
            worst =
                std::max(worst, std::abs(int(row[x] >> 24) - composed[size_t(y * line->w + x)]));
    }
    SDL_UnlockSurface(line);
    SDL_FreeSurface(line);
    TTF_CloseFont(ttf);
    // This bounds the worst single pixel, not an average, so one misplaced edge is enough to fail.
    EXPECT_LE(worst, 8);
}

} // namespace
} // namespace engine
