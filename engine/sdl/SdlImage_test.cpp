#include "engine/sdl/SdlImage.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

class SdlImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("nomcast_sdlimage_" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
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
    EXPECT_EQ(back.rgba, image.rgba);
}

TEST_F(SdlImageTest, FailuresAreLoggedNotThrown) {
    LogCapture log;
    Image out;
    EXPECT_FALSE(SdlImage::Decode(Path("missing.png"), out));
    { std::ofstream(Path("garbage.png"), std::ios::binary) << "\x89PNG\r\n\x1a\nnot really"; }
    EXPECT_FALSE(SdlImage::Decode(Path("garbage.png"), out));
    EXPECT_FALSE(SdlImage::EncodePng(Path("empty.png"), Image{}));
    EXPECT_FALSE(SdlImage::EncodePng(Path("short.png"), Image{2, 2, std::vector<uint8_t>(8)}));
    EXPECT_FALSE(SdlImage::EncodePng(Path("no/such/folder/x.png"), Image{1, 1, {1, 2, 3, 4}}));
    EXPECT_EQ(log.Count(LogLevel::Error), 5u);
    EXPECT_FALSE(fs::exists(Path("empty.png")));
}

} // namespace
} // namespace engine
