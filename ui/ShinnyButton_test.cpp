/*
 * Checks the glint loop, the animation event relay and the screenshot widget by stepping frames
 * and reading back scales, positions and pixels. The scene tests share a fixture that builds the
 * button and turns seconds into frames at 60 Hz. The crop test needs no scene and works on a tiny
 * picture with numbered pixels.
 */
#include "shell/GameTest.h"
#include "ui/AnimEventReceiver.h"
#include "ui/Screenshot.h"
#include "ui/ShinnyButton.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

using engine::GameObject;
using engine::RectOf;
using engine::Vec2;

namespace {

class ShineTest : public GameTest {
protected:
    ShineTest() : GameTest(Widgets()) {}

protected:
    // Leaves the button inactive, so a test can still change fields before SetActive starts the
    // loop. One round is 0.25 s swell, 0.5 s slide, 0.25 s settle and 1 s delay, 2 s in all; equal
    // delay bounds take the chance out of it.
    ShinnyButton* MakeShiny() {
        auto* go = Element("CookBtn", {300, 120});
        go->SetActive(false);
        auto* shiny = go->AddComponent<ShinnyButton>();
        auto* shine = Element("Shine", {40, 120}, go);
        // A y other than zero shows whether the slide keeps it.
        RectOf(shine)->SetAnchoredPosition({0, 7});
        shiny->_shinny = shine->AddComponent<engine::UIImage>();
        shiny->_timeScale = 0.25f;
        shiny->_timeMove = 0.5f;
        shiny->_scaleEase = engine::Ease::Linear;
        shiny->_minDelay = shiny->_maxDelay = 1.0f;
        return shiny;
    }
    // Rounds to whole frames: 0.1 s is 6 frames, 0.25 s is 15.
    void Seconds(float s) const { Frames(int(std::lround(s * 60))); }
};

// Samples one round of 2 s: the swell ends at 0.25 s, the slide at 0.75 s, the settling at 1 s and
// the delay at 2 s. The samples keep some distance from these borders, so a wait that ends a frame
// later does no harm.
TEST_F(ShineTest, OneGlintSwellsSlidesSettlesAndWaits) {
    engine::Random::Seed(7);
    auto* shiny = MakeShiny();
    auto* rt = RectOf(shiny->gameObject());
    auto* shine = shiny->_shinny->Rect();
    shiny->gameObject()->SetActive(true);
    EXPECT_TRUE(shiny->IsShining());
    // Frame counts at 60 Hz.
    Frames(8); // 0.13 s
    // 8 frames are 0.133 s of the 0.25 s swell, so with linear easing the scale is 1 + 0.1 * 0.533
    // = 1.053.
    EXPECT_NEAR(rt->LocalScale().x, 1.053f, 0.01f) << "on the way to _toScale";
    Frames(9); // 0.28 s
    EXPECT_NEAR(rt->LocalScale().x, 1.1f, 1e-4f);
    // About 2 frames into the slide the shine has covered some 40 of its 600 units, from -300 to
    // near -260.
    EXPECT_LT(shine->LocalPosition().x, -200) << "the shine starts from _fromX";
    EXPECT_FLOAT_EQ(shine->LocalPosition().y, 7) << "y unchanged";
    Frames(32); // 0.82 s
    EXPECT_NEAR(shine->LocalPosition().x, 300, 1e-3f) << "slid to _toX";
    EXPECT_LT(rt->LocalScale().x, 1.1f) << "settling";
    Frames(17); // 1.1 s
    EXPECT_NEAR(rt->LocalScale().x, 1.0f, 1e-4f) << "back to _fromScale";
    Frames(50); // 1.93 s
    EXPECT_NEAR(rt->LocalScale().x, 1.0f, 1e-4f) << "waiting out the delay";
    Frames(10); // 2.1 s
    EXPECT_GT(rt->LocalScale().x, 1.0f) << "the next glint began";
}

// Hides the button in the middle of the swell, at 0.1 s of 0.25 s. The scale must then stay
// exactly where it was for a whole second, which fails if either the routine or a tween lives on.
TEST_F(ShineTest, HidingStopsTheLoopAndItsTweens) {
    auto* shiny = MakeShiny();
    auto* rt = RectOf(shiny->gameObject());
    shiny->gameObject()->SetActive(true);
    Seconds(0.1f);
    shiny->gameObject()->SetActive(false);
    EXPECT_FALSE(shiny->IsShining());
    const float frozen = rt->LocalScale().x;
    EXPECT_FALSE(engine::TweenManager::IsTweening(rt));
    Seconds(1);
    EXPECT_EQ(rt->LocalScale().x, frozen);
    shiny->gameObject()->SetActive(true);
    EXPECT_TRUE(shiny->IsShining()) << "shown again, it glints again";
}

// Zero waits leave the NextFrame at the end of the loop as the step that gives the frame back.
TEST_F(ShineTest, AllZeroTimingsStillGiveTheFrameBack) {
    auto* shiny = MakeShiny();
    shiny->_timeScale = shiny->_timeMove = 0;
    shiny->_minDelay = shiny->_maxDelay = 0;
    shiny->gameObject()->SetActive(true); // would hang here if the loop never waited
    Frames(3);
    EXPECT_TRUE(shiny->IsShining());
}

// At time scale 0 the swell still reaches 1.1 in 0.25 s, but the loop stays in its first wait. The
// shine has therefore not been put at _fromX, -300, and its x is still above -1.
TEST_F(ShineTest, IgnoringTimeScaleRunsTheTweensInRealTime) {
    auto* shiny = MakeShiny();
    shiny->_ignoreTimeScale = true;
    shiny->gameObject()->SetActive(true);
    engine::Time::SetTimeScale(0);
    Seconds(0.25f);
    EXPECT_NEAR(RectOf(shiny->gameObject())->LocalScale().x, 1.1f, 1e-4f);
    EXPECT_GT(shiny->_shinny->Rect()->LocalPosition().x, -1)
        << "the shine waits for game time (its wait is scaled)";
}

// ---- AnimEventReceiver -----------------------------------------------------------------------

TEST_F(ShineTest, AnimationEventsReachEveryListener) {
    // The expected list also pins the order: listeners hear an event in the order they were added.
    auto* receiver = Element("Streamer", {10, 10})->AddComponent<AnimEventReceiver>();
    std::vector<std::string> heard;
    receiver->OnTriggerEvents.Add([&](const std::string& e) { heard.push_back("a:" + e); });
    receiver->OnTriggerEvents.Add([&](const std::string& e) { heard.push_back("b:" + e); });
    receiver->OnTriggerEvent("chew");
    EXPECT_EQ(heard, (std::vector<std::string>{"a:chew", "b:chew"}));
}

// ---- Screenshot ------------------------------------------------------------------------------

TEST_F(ShineTest, ScreenshotShowsItsPictureAtNativeSize) {
    // The picture has 3 by 2 pixels but a size of 300 by 200, and the rect must take the size, not
    // the pixel count.
    auto* go = Element("Photo", {10, 10});
    auto* shot = go->AddComponent<Screenshot>();
    shot->_image = go->AddComponent<engine::UIImage>();
    auto picture = MakeSprite(3, 2, [](int, int) { return engine::Color::White(); }, {300, 200});
    shot->SetInfo(picture, {10, 20, 300, 200});
    EXPECT_EQ(shot->_image->GetSprite(), picture);
    EXPECT_EQ(RectOf(go)->Size(), Vec2(300, 200));
    EXPECT_EQ(shot->Area(), (engine::Rect{10, 20, 300, 200}));
}

// Tries Capture without its handles first, where it must fail with its warning, then with a frame
// area of 400 by 300.
TEST_F(ShineTest, ScreenshotCapturesItsFramesArea) {
    auto* go = Element("Photo", {10, 10});
    auto* shot = go->AddComponent<Screenshot>();
    engine::LogCapture log;
    EXPECT_FALSE(shot->Capture());
    EXPECT_TRUE(log.Contains("Screenshot: Image or frame is not set!"));

    auto* area = Element("Stream", {400, 300});
    RectOf(area)->SetAnchoredPosition({0, 200});
    shot->_image = go->AddComponent<engine::UIImage>();
    shot->_frame = RectOf(area);
    ASSERT_TRUE(shot->Capture());
    const auto& sprite = *shot->_image->GetSprite();
    ASSERT_TRUE(sprite.pixels);
    EXPECT_EQ(sprite.pixels->width, 400);
    EXPECT_EQ(sprite.pixels->height, 300);
    // The centre of this area is (540, 1160), which is 200 above (540, 960), as the anchored
    // offset of the frame asks.
    EXPECT_EQ(shot->Area(), (engine::Rect{340, 1010, 400, 300}));
    EXPECT_EQ(RectOf(go)->Size(), Vec2(400, 300));
}

// The four bytes of a pixel hold its index, so row 1 is 4 to 7 and row 2 is 8 to 11. The 2 by 2
// crop from (1, 1) thus starts with 5 and ends with 10. A rectangle hanging over the corner at (3,
// 2) is cut to one pixel, and one that starts outside comes back empty.
TEST(ScreenshotCrop, TakesTheRowsFromTheTopAndStaysInsideTheFrame) {
    engine::Image frame;
    frame.width = 4;
    frame.height = 3;
    for (int i = 0; i < 12; ++i)
        for (int k = 0; k < 4; ++k)
            frame.rgba.push_back(uint8_t(i));
    auto part = Screenshot::Crop(frame, {1, 1, 2, 2});
    ASSERT_EQ(part.width, 2);
    ASSERT_EQ(part.height, 2);
    EXPECT_EQ(part.rgba[0], 5);
    EXPECT_EQ(part.rgba[3 * 4], 10);
    auto clipped = Screenshot::Crop(frame, {3, 2, 5, 5});
    EXPECT_EQ(clipped.width, 1);
    EXPECT_EQ(clipped.height, 1);
    EXPECT_TRUE(Screenshot::Crop(frame, {9, 9, 2, 2}).Empty());
}

} // namespace
