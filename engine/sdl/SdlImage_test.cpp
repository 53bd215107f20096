/*
 * Checks image decoding and encoding through real files, each test working in a temporary folder
 * of its own. Pixels are written with SdlImage, libpng or SDL, read back through Decode and
 * compared as RGBA8 bytes. The failure cases check that each bad call returns false and logs one
 * error.
 */
#include "engine/sdl/SdlImage.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

class SdlImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder, so tests running side by side do not delete each
        // other's files.
        dir = fs::temp_directory_path() /
              ("nomcast_sdlimage_" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    // Runs after a fatal assertion in the test body too, so a failed test leaves no files behind.
    void TearDown() override { fs::remove_all(dir); }
    std::string Path(const char* name) const { return (dir / name).string(); }
    fs::path dir;
};

TEST_F(SdlImageTest, PngRoundTripKeepsStraightAlpha) {
    // Odd width (rows not a multiple of 4 pixels) and colour under zero alpha, which a
    // premultiplying path would lose.
    Image image{3, 2, {255, 0,  0,  255, 0,   255, 0,   128, 0,  0,  255, 1,
                       10,  20, 30, 0,   255, 255, 255, 255, 90, 60, 30,  200}};
    ASSERT_TRUE(SdlImage::EncodePng(Path("a.png"), image));
    Image back;
    ASSERT_TRUE(SdlImage::Decode(Path("a.png"), back));
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    // Comparing whole vectors checks the length as well: 3 x 2 pixels of 4 bytes make 24.
    EXPECT_EQ(back.rgba, image.rgba);
}

// Pages and pictures come as RGBA, but any PNG colour type decodes to straight RGBA8.
TEST_F(SdlImageTest, PngsOfEveryColourTypeDecodeToRgba) {
    struct Case {
        const char* name;
        png_uint_32 format;
        std::vector<uint8_t> pixels; // two pixels in the file's format
        std::vector<uint8_t> rgba;
    };
    // Without alpha in the file a pixel comes out opaque, and grey is repeated in three channels:
    // 77 becomes 77, 77, 77, 255.
    const std::vector<Case> cases = {
        {"rgb.png", PNG_FORMAT_RGB, {10, 20, 30, 200, 100, 0}, {10, 20, 30, 255, 200, 100, 0, 255}},
        {"grey.png", PNG_FORMAT_GRAY, {0, 77}, {0, 0, 0, 255, 77, 77, 77, 255}},
        {"grey-alpha.png", PNG_FORMAT_GA, {50, 0, 255, 128}, {50, 50, 50, 0, 255, 255, 255, 128}},
    };
    for (const Case& c : cases) {
        png_image png{};
        png.version = PNG_IMAGE_VERSION;
        png.width = 2;
        png.height = 1;
        png.format = c.format;
        // A row stride of 0 tells libpng the rows are tightly packed.
        ASSERT_TRUE(
            png_image_write_to_file(&png, Path(c.name).c_str(), 0, c.pixels.data(), 0, nullptr))
            << c.name;
        Image back;
        ASSERT_TRUE(SdlImage::Decode(Path(c.name), back)) << c.name;
        EXPECT_EQ(back.width, 2) << c.name;
        EXPECT_EQ(back.height, 1) << c.name;
        EXPECT_EQ(back.rgba, c.rgba) << c.name;
    }
    // Other formats still go through SDL_image.
    Image bmp;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    // RGBA32 puts red in byte 0 and a new surface starts zeroed, so swapped red and blue would
    // move the 9 to byte 2.
    static_cast<uint8_t*>(s->pixels)[0] = 9;
    ASSERT_EQ(SDL_SaveBMP(s, Path("one.bmp").c_str()), 0);
    SDL_FreeSurface(s);
    // libpng rejects the BMP at its header, which sends Decode on to IMG_Load.
    ASSERT_TRUE(SdlImage::Decode(Path("one.bmp"), bmp));
    EXPECT_EQ(bmp.width, 1);
    EXPECT_EQ(bmp.rgba.at(0), 9);
}

TEST_F(SdlImageTest, FailuresAreLoggedNotThrown) {
    LogCapture log;
    Image out;
    EXPECT_FALSE(SdlImage::Decode(Path("missing.png"), out));
    { std::ofstream(Path("garbage.png"), std::ios::binary) << "\x89PNG\r\n\x1a\nnot really"; }
    // The stream's own block has closed the file by now. The PNG signature is right but what
    // follows is not, so both readers must give up, with one error between them.
    EXPECT_FALSE(SdlImage::Decode(Path("garbage.png"), out));
    EXPECT_FALSE(SdlImage::EncodePng(Path("empty.png"), Image{}));
    // 2 x 2 pixels need 16 bytes and only 8 are given; the size check refuses this before a
    // surface borrows the buffer.
    EXPECT_FALSE(SdlImage::EncodePng(Path("short.png"), Image{2, 2, std::vector<uint8_t>(8)}));
    // The image itself is valid here, so the failure comes from writing into a folder that does
    // not exist.
    EXPECT_FALSE(SdlImage::EncodePng(Path("no/such/folder/x.png"), Image{1, 1, {1, 2, 3, 4}}));
    EXPECT_EQ(log.Count(LogLevel::Error), 5u);
    // An empty image is refused before the path is opened, so no stray file appears.
    EXPECT_FALSE(fs::exists(Path("empty.png")));
}

} // namespace
} // namespace engine
