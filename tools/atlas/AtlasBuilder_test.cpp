/*
 * Runs the whole atlas build on small source folders and checks what lands on disk: PNG pages, the
 * atlas index and the step lists. The fixture gives a test its own temporary folder, Build writes
 * into a named sub-folder of it, and Json or ReadPng load the results back, so Build has to come
 * first. The tests use the shared test art, except the PNG and error tests, which write their own
 * sources under the same folder.
 */
#include "tools/atlas/AtlasBuilder.h"

#include "tools/atlas/Pixels.h"
#include "tools/atlas/Png.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

using namespace atlas;
namespace fs = std::filesystem;

namespace {

// A missing file reads as an empty string, so comparing it with a file that has content fails
// instead of throwing. Binary mode keeps line ends untranslated, which the byte comparison relies
// on.
std::string Slurp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class AtlasBuild : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders; the removal below clears what an aborted run with the same id may have left.
        tmp = fs::temp_directory_path() / ("atlas_build_" + std::to_string(::getpid()));
        fs::remove_all(tmp);
    }
    void TearDown() override { fs::remove_all(tmp); }
    BuildResult Build(const std::string& out, float scale = 1.0f,
                      const std::string& src = ATLAS_TESTDATA "/art") {
        BuildOptions o;
        o.sourceDir = src;
        o.outputDir = (tmp / out).string();
        o.scale = scale;
        return BuildAtlas(o);
    }
    nlohmann::json Json(const std::string& rel) { return nlohmann::json::parse(Slurp(tmp / rel)); }
    fs::path tmp;
};

} // namespace

TEST_F(AtlasBuild, TwoRunsWriteIdenticalBytes) {
    ASSERT_EQ(Build("a").error, "");
    ASSERT_EQ(Build("b").error, "");
    int files = 0;
    for (auto& e : fs::directory_iterator(tmp / "a")) {
        ++files;
        EXPECT_EQ(Slurp(e.path()), Slurp(tmp / "b" / e.path().filename())) << e.path();
    }
    EXPECT_EQ(files, 4); // food_0.png, ui_0.png, atlas.json, steps.json
}

TEST_F(AtlasBuild, IndexNamesEveryPictureOfEveryItem) {
    BuildResult r = Build("out");
    ASSERT_EQ(r.error, "");
    auto steps = Json("out/steps.json");
    // Pictures run from eaten to whole: the leftover comes first, then the steps upward, so bun_3
    // is the untouched bun.
    EXPECT_EQ(steps["bun"], (std::vector<std::string>{"bun_99", "bun_1", "bun_2", "bun_3"}));
    EXPECT_EQ(steps["juice"],
              (std::vector<std::string>{"juice_1", "juice_2", "juice_3", "juice_4", "juice_0"}));
    auto index = Json("out/atlas.json");
    auto& sprites = index["sprites"];
    // This asks contains before the lookups below, because operator[] on a non-const json object
    // adds a null entry for an unknown name, and two nulls would compare equal.
    for (auto& [item, names] : steps.items())
        for (auto& n : names)
            EXPECT_TRUE(sprites.contains(n.get<std::string>())) << n;
    // Step aliases share the pixels of the drawing they stand for.
    EXPECT_EQ(sprites["bun_3"], sprites["bun"]);
    EXPECT_EQ(sprites["bun_99"], sprites["bun_left"]);
    EXPECT_EQ(sprites["juice_0"], sprites["juice_box"]);
    EXPECT_NE(sprites["bun_1"]["x"], sprites["bun_2"]["x"]);
    EXPECT_EQ(sprites["bun"]["pivot"], (std::vector<float>{0.5f, 0.1f}));
    EXPECT_EQ(sprites["bun_1"]["pivot"], sprites["bun"]["pivot"]); // bites keep the pivot
    EXPECT_EQ(sprites["dot"]["border"], (std::vector<float>{10, 10, 10, 10}));
    // Each group has its own page.
    EXPECT_EQ(index["pages"][sprites["bun"]["page"].get<int>()]["group"], "food");
    EXPECT_EQ(index["pages"][sprites["dot"]["page"].get<int>()]["group"], "ui");
}

TEST_F(AtlasBuild, PagesHoldTheSpritesWithExtrudedEdgesAndNoDarkFringe) {
    ASSERT_EQ(Build("out").error, "");
    auto index = Json("out/atlas.json");
    auto dot = index["sprites"]["dot"], wall = index["sprites"]["wall"];
    Image page;
    ASSERT_TRUE(ReadPng(
        (tmp / "out" / index["pages"][dot["page"].get<int>()]["file"].get<std::string>()).string(),
        page));
    // The opaque wall's edge row is repeated into its padding, so filtering shows no seam.
    int wx = wall["x"], wy = wall["y"], ww = wall["w"];
    // Row wy - 1 is the padding row next to the wall; it exists because Build leaves the default
    // padding of 2.
    for (int x = wx; x < wx + ww; ++x) {
        EXPECT_EQ(std::vector<uint8_t>(PixelAt(page, x, wy - 1), PixelAt(page, x, wy - 1) + 4),
                  std::vector<uint8_t>(PixelAt(page, x, wy), PixelAt(page, x, wy) + 4));
    }
    // Straight-alpha bilinear filtering halfway between every visible edge pixel of the pale dot
    // and its transparent neighbour must stay pale: the transparent pixel carries the edge colour.
    int dx = dot["x"], dy = dot["y"], dw = dot["w"], dh = dot["h"], edges = 0;
    for (int y = dy; y < dy + dh; ++y) {
        for (int x = dx; x + 1 < dx + dw; ++x) {
            const uint8_t *a = PixelAt(page, x, y), *b = PixelAt(page, x + 1, y);
            if ((a[3] == 0) == (b[3] == 0)) continue;
            ++edges;
            // The bound is 200. A black transparent neighbour beside a channel of 208 would
            // average 104 and fail.
            for (int c = 0; c < 3; ++c)
                ASSERT_GE((a[c] + b[c]) / 2, 0xd0 - 8) << x << "," << y;
        }
    }
    // Without this the loop would also pass on a sprite that has no edges at all.
    EXPECT_GT(edges, 40);
}

TEST_F(AtlasBuild, ScaleShrinksPixelsButNotReferenceSizes) {
    ASSERT_EQ(Build("half", 0.5f).error, "");
    auto s = Json("half/atlas.json")["sprites"]["bun"];
    // At scale 0.5 the bun of 120 x 100 reference units takes 60 x 50 pixels, while width and
    // height stay in reference units.
    EXPECT_EQ(s["w"], 60);
    EXPECT_EQ(s["h"], 50);
    EXPECT_EQ(s["width"], 120.0);
    EXPECT_EQ(s["height"], 100.0);
}

TEST_F(AtlasBuild, PngPicturesArePackedPixelForPixel) {
    // Generated pictures come as PNGs: packed unscaled, their reference size their pixels over
    // the scale, every visible pixel kept as it is (transparent ones get edge colours bled in,
    // as in every other picture).
    Image img;
    img.width = 5, img.height = 3;
    // The alpha i % 4 * 85 cycles through 0, 85, 170 and 255, so transparent, partial and opaque
    // pixels all occur. Pixel 5, for example, is 80, 250, 35, 85.
    for (int i = 0; i < img.width * img.height; ++i)
        for (uint8_t v : {uint8_t(i * 16), uint8_t(255 - i), uint8_t(i * 7), uint8_t(i % 4 * 85)})
            img.rgba.push_back(v);
    fs::create_directories(tmp / "src/bench");
    ASSERT_TRUE(WritePng((tmp / "src/bench/swatch.png").string(), img));
    ASSERT_EQ(Build("out", 0.5f, (tmp / "src").string()).error, "");
    auto index = Json("out/atlas.json");
    auto s = index["sprites"]["swatch"];
    EXPECT_EQ(s["w"], 5);
    EXPECT_EQ(s["h"], 3);
    EXPECT_EQ(s["width"], 10.0);
    EXPECT_EQ(s["height"], 6.0);
    EXPECT_EQ(index["pages"][s["page"].get<int>()]["group"], "bench");
    Image page;
    ASSERT_TRUE(
        ReadPng((tmp / "out" / index["pages"][0]["file"].get<std::string>()).string(), page));
    const int sx = s["x"], sy = s["y"];
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const uint8_t *got = PixelAt(page, sx + x, sy + y), *want = PixelAt(img, x, y);
            if (want[3] == 0)
                EXPECT_EQ(got[3], 0) << x << "," << y;
            else
                EXPECT_EQ(std::vector<uint8_t>(got, got + 4), std::vector<uint8_t>(want, want + 4))
                    << x << "," << y;
        }
}

TEST_F(AtlasBuild, BrokenSourcesAreReportedByName) {
    struct Case {
        const char* file;
        const char* text;
        const char* says;
    };
    const char* svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)";
    // Each case adds or replaces one file in a folder that is otherwise valid, and gives the text
    // the error must contain. tea_2.svg clashes because two steps already give tea the aliases
    // tea_1 and tea_2.
    const Case cases[] = {
        {"food/tea.bites.json", R"({"steps": 2, "leftover": true})", "needs tea_left.svg"},
        {"food/tea.bites.json", R"({"steps": 2, "boxed": true})", "needs tea_box.svg"},
        {"food/tea.bites.json", R"({"steps": 99})", "steps must be 1 to 20"},
        {"food/tea.bites.json", "{", "not valid JSON"},
        {"ui/tea.svg", svg, "two SVGs are named tea"},
        {"food/tea_2.svg", svg, "sprite name used twice: tea_2"},
        {"food/bad.svg", "<svg", "bad.svg"},
        {"ui/tea.png", "", "two pictures are named tea"},
        {"food/bad.png", "not a png", "bad.png: not a readable PNG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        fs::path src = tmp / "src";
        // Starting from an empty folder keeps one case's broken file out of the next.
        fs::remove_all(src);
        fs::create_directories(src / "food");
        fs::create_directories(src / "ui");
        std::ofstream(src / "food/tea.svg") << svg;
        std::ofstream(src / "food/tea.bites.json") << R"({"steps": 2})";
        // Written last, so a case for food/tea.bites.json replaces the valid manifest above. The
        // temporary stream closes at the end of the statement, so the text is written out before
        // Build reads it.
        std::ofstream(src / c.file) << c.text;
        BuildResult r = Build("err", 1.0f, src.string());
        EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
    }
}
