/*
 * Checks the step pictures and the manifest and naming rules on small drawings made in code, so no
 * art files are needed. Disc draws an item with a separate shadow band, Manifest fills in a step
 * count, and AlphaSum measures how much of a picture is left. The picture tests compare results
 * with each other and look at single pixels whose positions follow from the sizes chosen here.
 */
#include "tools/atlas/Bites.h"

#include "tools/atlas/Pixels.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace atlas;

namespace {

// A flat disc on a transparent square, with a shadow band under it.
Image Disc(int size, Image* shadow) {
    Image img = MakeImage(size, size);
    if (shadow) *shadow = MakeImage(size, size);
    // For size 120 the disc has centre 60 and radius 48 and covers rows 12 to 107. The shadow band
    // fills rows 114 to 119, so the two never overlap.
    float c = size / 2.0f, r = size * 0.4f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            uint8_t* p = PixelAt(img, x, y);
            float dx = x + 0.5f - c, dy = y + 0.5f - c;
            if (dx * dx + dy * dy <= r * r) {
                p[0] = 240, p[1] = 160, p[2] = 90, p[3] = 255;
            } else if (shadow && y >= size - 6) {
                p[0] = p[1] = p[2] = 40, p[3] = 60;
                // The band goes into both pictures alike, as CutBites takes a whole drawing that
                // already includes its shadow.
                std::copy(p, p + 4, PixelAt(*shadow, x, y));
            }
        }
    }
    return img;
}

long AlphaSum(const Image& img) {
    long n = 0;
    for (size_t i = 3; i < img.rgba.size(); i += 4)
        n += img.rgba[i];
    return n;
}

BiteManifest Manifest(int steps) {
    BiteManifest m;
    m.steps = steps;
    return m;
}

} // namespace

TEST(AtlasBites, StepNamesFollowThePictureConvention) {
    struct Case {
        int steps;
        bool leftover, boxed;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {1, false, false, {"cake_1"}},
        {3, false, false, {"cake_1", "cake_2", "cake_3"}},
        {3, true, false, {"cake_99", "cake_1", "cake_2", "cake_3"}},
        {2, false, true, {"cake_1", "cake_2", "cake_0"}},
        {2, true, true, {"cake_99", "cake_1", "cake_2", "cake_0"}},
    };
    for (const Case& c : cases) {
        BiteManifest m = Manifest(c.steps);
        m.leftover = c.leftover;
        m.boxed = c.boxed;
        auto names = StepNames("cake", m);
        EXPECT_EQ(names, c.names);
        // What the game's tests read from the list: "_0" last means boxed, "_99" first leftover.
        auto ends = [](const std::string& s, const std::string& e) {
            return s.size() >= e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0;
        };
        EXPECT_EQ(ends(names.back(), "_0"), c.boxed);
        EXPECT_EQ(ends(names.front(), "_99"), c.leftover);
        EXPECT_EQ(names.size(), static_cast<size_t>(c.steps + c.leftover + c.boxed));
    }
}

TEST(AtlasBites, ManifestsAndItemNamesAreChecked) {
    struct Case {
        const char* json;
        bool ok;
    };
    // The failures take different paths: 0 and 21 miss the range check, the string "four" throws
    // while being read, and the array is refused before any key is looked up.
    const Case cases[] = {
        {R"({"steps": 4, "leftover": true})", true},
        {R"({"steps": 3, "mode": "level", "surface": "#ffeedd"})", true},
        {R"({"steps": 0})", false},
        {R"({"steps": 21})", false},
        {R"({"steps": "four"})", false},
        {R"({"mode": "chew"})", false},
        {R"({"crumb": "pink"})", false},
        {R"([1, 2])", false},
    };
    for (const Case& c : cases) {
        BiteManifest m;
        std::string why;
        EXPECT_EQ(ParseManifest(nlohmann::json::parse(c.json), m, why), c.ok) << c.json;
        EXPECT_EQ(why.empty(), c.ok) << c.json;
    }
    BiteManifest m;
    std::string why;
    ASSERT_TRUE(
        ParseManifest(nlohmann::json::parse(R"({"crumb": "#F0e0D0", "from": 45})"), m, why));
    EXPECT_EQ(m.crumb, (std::array<uint8_t, 3>{0xf0, 0xe0, 0xd0}));
    EXPECT_FLOAT_EQ(*m.fromDegrees, 45);

    for (const char* good : {"donut", "chicken_wing", "cup2go_large"})
        EXPECT_TRUE(IsValidItemName(good));
    // cake_2 would look like a step of cake, and cup2 ends in a digit.
    for (const char* bad : {"", "Donut", "cake_2", "cake_", "_cake", "boba tea", "cup2"})
        EXPECT_FALSE(IsValidItemName(bad)) << bad;
}

TEST(AtlasBites, EachBiteEatsMoreAndKeepsEarlierBites) {
    Image shadow;
    Image whole = Disc(120, &shadow);
    BiteManifest m = Manifest(4);
    long previous = AlphaSum(whole);
    Image later;
    // Goes from the largest picture to the smallest, so previous and later describe the picture
    // with one part more.
    for (int kept = 3; kept >= 1; --kept) {
        Image img = CutBites(whole, &shadow, "donut", kept, m, 1.0f);
        long sum = AlphaSum(img);
        EXPECT_LT(sum, previous) << "kept " << kept;
        // Roughly `kept` quarters of the disc stay (the bite edge is round, not a line).
        double disc = AlphaSum(whole) - AlphaSum(shadow);
        // Taking the shadow's alpha off both sums leaves the share of the disc alone; 0.14 allows
        // for the scalloped edge and its random placement.
        EXPECT_NEAR((sum - AlphaSum(shadow)) / disc, kept / 4.0, 0.14) << "kept " << kept;
        // The first pass has no bitten picture to compare with. After that no pixel may gain
        // alpha, and the extra 1 allows for rounding.
        if (kept < 3) {
            for (size_t i = 3; i < img.rgba.size(); i += 4)
                ASSERT_LE(img.rgba[i], later.rgba[i] + 1) << "a later bite grew back";
        }
        // The shadow on the table is never bitten.
        for (int x = 0; x < 120; ++x)
            ASSERT_GE(PixelAt(img, x, 117)[3], PixelAt(shadow, x, 117)[3]);
        previous = sum;
        later = img;
    }
}

TEST(AtlasBites, BitesHaveADarkEdgeAndAreSeededByName) {
    Image whole = Disc(120, nullptr);
    BiteManifest m = Manifest(3);
    Image a = CutBites(whole, nullptr, "donut", 2, m, 1.0f);
    EXPECT_EQ(a.rgba, CutBites(whole, nullptr, "donut", 2, m, 1.0f).rgba);
    EXPECT_NE(a.rgba, CutBites(whole, nullptr, "cupcake", 2, m, 1.0f).rgba);
    // The bite edge is outlined: some opaque pixel became the outline colour.
    int outlined = 0;
    // The outline is 74, 47, 42 and the disc 240, 160, 90, so red below 100 and green below 70
    // separate them; the default crumb colours are too bright to count.
    for (size_t i = 0; i < a.rgba.size(); i += 4)
        outlined += a.rgba[i + 3] == 255 && a.rgba[i] < 100 && a.rgba[i + 1] < 70;
    EXPECT_GT(outlined, 50);
    m.fromDegrees = 90; // eaten from the top: the top row of the disc goes first
    Image top = CutBites(whole, nullptr, "donut", 2, m, 1.0f);
    // Row 14 is just inside the disc's top at row 12 and row 105 just inside its bottom at row
    // 107. A third eaten from the top reaches only the first.
    EXPECT_EQ(PixelAt(top, 60, 14)[3], 0);
    EXPECT_EQ(PixelAt(top, 60, 105)[3], 255);
    EXPECT_EQ(CutBites(whole, nullptr, "donut", 3, m, 1.0f).rgba, whole.rgba); // whole stays whole
}

TEST(AtlasBites, LevelSinksFromTheTop) {
    Image full = MakeImage(20, 40), empty = MakeImage(20, 40);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 20; ++x) {
            uint8_t* f = PixelAt(full, x, y);
            uint8_t* e = PixelAt(empty, x, y);
            f[0] = 250, f[1] = 100, f[2] = 20, f[3] = 255;
            e[0] = 200, e[1] = 230, e[2] = 240, e[3] = 120;
        }
    }
    BiteManifest m = Manifest(4);
    // Every row differs, so the level lies at 20 of 40 rows, with a wave of only 0.25 pixels. No
    // surface colour is set, so the colours checked below stay untinted.
    Image half = LowerLevel(full, empty, 2, m, 0.1f); // tiny scale: an almost flat surface
    EXPECT_EQ(PixelAt(half, 10, 5)[0], 200);          // above the level: the empty cup
    EXPECT_EQ(PixelAt(half, 10, 5)[3], 120);
    EXPECT_EQ(PixelAt(half, 10, 35)[0], 250); // below it: still full
    // One part kept puts the level at 30, so row 25 shows the empty drawing while row 35 is still
    // full.
    Image quarter = LowerLevel(full, empty, 1, m, 0.1f);
    EXPECT_EQ(PixelAt(quarter, 10, 25)[0], 200);
    EXPECT_EQ(PixelAt(quarter, 10, 35)[0], 250);
}
