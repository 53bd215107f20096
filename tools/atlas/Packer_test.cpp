/*
 * Generated and hand-picked rectangle lists go through Pack, and the result is judged by its
 * geometry, not against stored coordinates, so another valid layout would still pass. Inputs turns
 * a PackCase into a repeatable list, which the first and last tests share. The first test checks
 * page bounds, padding and overlap, the second an exact tiling, and the third refusals and
 * repeatability.
 */
#include "tools/atlas/Packer.h"

#include <gtest/gtest.h>

using namespace atlas;

namespace {

struct PackCase {
    const char* name;
    int count, minSide, maxSide, page, padding;
};

std::vector<PackInput> Inputs(const PackCase& c) {
    std::vector<PackInput> in;
    // The state starts from the same seed on every call, so equal cases give equal lists and a
    // failure can be reproduced. Unsigned arithmetic wraps by definition, which the generator
    // relies on.
    uint32_t s = 12345;
    auto next = [&] { return s = s * 1664525u + 1013904223u; };
    for (int i = 0; i < c.count; ++i) {
        // The low bits of such a generator repeat quickly, so the shift drops them. Both limits
        // are inclusive: sides 4 to 30 give % 27, hence 4 + 0..26. Equal limits give % 1, hence a
        // constant size.
        int w = c.minSide + static_cast<int>((next() >> 8) % (c.maxSide - c.minSide + 1));
        int h = c.minSide + static_cast<int>((next() >> 8) % (c.maxSide - c.minSide + 1));
        in.push_back({"s" + std::to_string(i), w, h});
    }
    return in;
}

} // namespace

TEST(AtlasPacker, RectanglesStayInsideTheirPageAndKeepTheirPadding) {
    const PackCase cases[] = {
        {"few small", 5, 4, 30, 256, 2},           {"many mixed", 300, 8, 200, 1024, 2},
        {"spills to pages", 80, 100, 300, 512, 2}, {"no padding", 120, 1, 64, 256, 0},
        {"wide padding", 40, 10, 50, 256, 6},      {"page-sized", 3, 2044, 2044, 2048, 2},
    };
    for (const PackCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto in = Inputs(c);
        PackResult r = Pack(in, c.page, c.padding);
        ASSERT_TRUE(r.error.empty()) << r.error;
        // These checks are fatal because the loops below index placements and pages by them.
        ASSERT_EQ(r.placements.size(), in.size());
        for (size_t i = 0; i < in.size(); ++i) {
            const PackPlacement& a = r.placements[i];
            // An input left at the default page of -1 stops here, before it is used as an index.
            ASSERT_GE(a.page, 0);
            ASSERT_LT(a.page, static_cast<int>(r.pages.size()));
            const PackPage& pg = r.pages[a.page];
            EXPECT_LE(pg.width, c.page);
            EXPECT_LE(pg.height, c.page);
            EXPECT_GE(a.x - c.padding, 0);
            EXPECT_GE(a.y - c.padding, 0);
            // The bound is the page's reported extent, which is tighter than the page limit and so
            // also catches an extent that is too small.
            EXPECT_LE(a.x + in[i].width + c.padding, pg.width);
            EXPECT_LE(a.y + in[i].height + c.padding, pg.height);
            for (size_t j = i + 1; j < in.size(); ++j) {
                const PackPlacement& b = r.placements[j];
                if (b.page != a.page) continue;
                // Padded boxes may touch but never overlap.
                bool apart = a.x + in[i].width + c.padding <= b.x - c.padding ||
                             b.x + in[j].width + c.padding <= a.x - c.padding ||
                             a.y + in[i].height + c.padding <= b.y - c.padding ||
                             b.y + in[j].height + c.padding <= a.y - c.padding;
                EXPECT_TRUE(apart) << in[i].name << " overlaps " << in[j].name;
            }
        }
    }
}

TEST(AtlasPacker, EqualSquaresTileAPageExactly) {
    std::vector<PackInput> in;
    for (int i = 0; i < 64; ++i)
        in.push_back({"q" + std::to_string(i), 60, 60});
    // Each box is 60 + 2 * 2 = 64 wide, so 8 columns by 8 rows use up the page and a 65th square
    // has to open a second one.
    PackResult r = Pack(in, 512, 2); // 64 boxes of 64x64 fill 512x512 without a gap
    ASSERT_TRUE(r.error.empty());
    ASSERT_EQ(r.pages.size(), 1u);
    EXPECT_EQ(r.pages[0].width, 512);
    EXPECT_EQ(r.pages[0].height, 512);
    in.push_back({"one more", 60, 60});
    EXPECT_EQ(Pack(in, 512, 2).pages.size(), 2u);
}

TEST(AtlasPacker, RefusesWhatCanNeverFitAndIsDeterministic) {
    EXPECT_NE(Pack({{"huge", 2046, 10}}, 2048, 2).error, ""); // 2046 + 2 * 2 > 2048
    EXPECT_TRUE(Pack({{"fits", 2044, 10}}, 2048, 2).error.empty());
    // A side of zero has to be reported as an error too, not placed as an empty box.
    EXPECT_NE(Pack({{"empty", 0, 10}}, 2048, 2).error, "");
    auto in = Inputs({"det", 200, 5, 120, 512, 2});
    PackResult a = Pack(in, 512, 2), b = Pack(in, 512, 2);
    for (size_t i = 0; i < in.size(); ++i) {
        EXPECT_EQ(a.placements[i].page, b.placements[i].page);
        EXPECT_EQ(a.placements[i].x, b.placements[i].x);
        EXPECT_EQ(a.placements[i].y, b.placements[i].y);
    }
}
