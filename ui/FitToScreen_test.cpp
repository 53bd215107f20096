/*
 * Checks the components that adapt a canvas or an element to the screen: tablet detection, canvas
 * matching, the fit-to-screen family, sizing by parent and the top-centre helper. Table-driven
 * cases sit beside single scenarios, and most tests build real UI objects on the fixture's canvas.
 * Timing is part of what is checked: some components act as soon as they are added, others only
 * after one or two calls to Frames, so the position of those calls matters.
 */
#include "shell/GameTest.h"
#include "ui/CanvasAutoScale.h"
#include "ui/CanvasExtentions.h"
#include "ui/DetectDeviceIpad.h"
#include "ui/FitToScreen.h"
#include "ui/FitToScreenXY.h"
#include "ui/ScaleByParent.h"
#include "ui/ScaleToScreen.h"

#include "engine/core/Log.h"

using engine::GameObject;
using engine::RectOf;
using engine::Vec2;

namespace {

class FitTest : public GameTest {
protected:
    FitTest() : GameTest(Widgets()) {}
};

// ---- DetectDeviceIpad ------------------------------------------------------------------------

TEST(DetectDeviceIpadRule, TabletFromTheLongerSideInInches) {
    struct Case {
        const char* what;
        Vec2 pixels;
        float dpi;
        bool tablet;
    };
    // The longer side divided by the density decides, with 6.5 inches included: 1300 / 200 = 6.5
    // is a tablet, 1299 / 200 = 6.495 is not. The landscape row proves that the side is chosen by
    // length, not by axis. Zero, negative and NaN densities must all come out as not a tablet.
    const Case cases[] = {
        {"phone", {1080, 1920}, 480, false},
        {"tablet", {1536, 2048}, 264, true},
        {"exactly 6.5 in", {1000, 1300}, 200, true},
        {"just under", {1000, 1299}, 200, false},
        {"landscape tablet", {2048, 1536}, 264, true},
        {"no density", {1080, 1920}, 0, false},
        {"negative density", {1080, 1920}, -160, false},
        {"NaN density", {1080, 1920}, std::nanf(""), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DetectDeviceIpad::IsTablet(c.pixels, c.dpi), c.tablet) << c.what;
}

TEST_F(FitTest, DetectDeviceIpadActsOneFrameAfterCreation) {
    struct Case {
        float dpi;
        float match;
    };
    // Only the first case changes the match; the other two start and end at 0, which shows that a
    // dense screen or an unknown density leaves it there.
    for (const Case c : {Case{132, 0.5f}, Case{480, 0.0f}, Case{0, 0.0f}}) {
        platform.density = c.dpi;
        auto* ui = engine::NewCanvas("Tablet");
        ui->SetMatchWidthOrHeight(0);
        auto* detect = ui->gameObject()->AddComponent<DetectDeviceIpad>();
        // The first frame must pass with no change; the switch is expected in the second.
        Frames(1);
        EXPECT_EQ(ui->MatchWidthOrHeight(), 0) << "not yet, at " << c.dpi << " dpi";
        Frames(1);
        EXPECT_EQ(ui->MatchWidthOrHeight(), c.match) << c.dpi << " dpi";
        EXPECT_EQ(detect->Detected(), c.match == 0.5f) << c.dpi << " dpi";
    }
}

// ---- CanvasAutoScale -------------------------------------------------------------------------

TEST_F(FitTest, CanvasAutoScaleMatchesHeightFromSixTenthsWidthOverHeight) {
    struct Case {
        Vec2 screen;
        float match;
    };
    // The limit is width / height = 0.6, inclusive: 1080 / 1800 is exactly 0.6 and matches height,
    // while 1079 / 1800 falls just below and matches width.
    const Case cases[] = {
        {{1080, 1800}, 1},
        {{1080, 1920}, 0},
        {{1200, 1600}, 1},
        {{1079, 1800}, 0},
    };
    for (const auto& c : cases) {
        // The viewport is set before the component is added, since the result is read straight
        // afterwards with no frame in between.
        engine::Canvas::SetViewport(c.screen);
        auto* ui = engine::NewCanvas("Auto");
        // Starts at 0.5, which is neither expected result, so a component that did nothing would
        // fail every row.
        ui->SetMatchWidthOrHeight(0.5f);
        ui->gameObject()->AddComponent<CanvasAutoScale>();
        EXPECT_EQ(ui->MatchWidthOrHeight(), c.match) << c.screen.x << "x" << c.screen.y;
    }
}

// ---- FitToScreen and friends -----------------------------------------------------------------

TEST_F(FitTest, FitsAtTheEndOfTheFirstFrame) {
    struct Case {
        const char* what;
        std::function<FitToScreen*(GameObject*)> add;
        Vec2 ownSize;
        float scale;
    };
    // Expected scales follow from a 1080x1920 canvas. Height alone gives 1920 / 960 = 2, XY
    // multiplies that by 1080 / 540 = 2 to reach 4, and ScaleToScreen gives 1920 / 3840 = 0.5. The
    // 0.7 rows are the starting scale left untouched.
    const std::vector<Case> cases = {
        {"height", [](GameObject* g) { return g->AddComponent<FitToScreen>(); }, {540, 960}, 2},
        {"zero height leaves the scale",
         [](GameObject* g) { return g->AddComponent<FitToScreen>(); },
         {540, 0},
         0.7f},
        {"XY multiplies in the width",
         [](GameObject* g) { return g->AddComponent<FitToScreenXY>(); },
         {540, 960},
         4},
        {"XY, zero width keeps the height fit",
         [](GameObject* g) { return g->AddComponent<FitToScreenXY>(); },
         {0, 960},
         2},
        {"XY, zero height",
         [](GameObject* g) { return g->AddComponent<FitToScreenXY>(); },
         {540, 0},
         0.7f},
        {"ScaleToScreen",
         [](GameObject* g) { return g->AddComponent<ScaleToScreen>(); },
         {1080, 3840},
         0.5f},
    };
    for (const auto& c : cases) {
        auto* go = Element("Background", c.ownSize);
        // No row's fit produces 0.7, so this value shows whether a fit has run.
        RectOf(go)->SetLocalScale(0.7f);
        auto* fit = c.add(go);
        EXPECT_FLOAT_EQ(RectOf(go)->LocalScale().x, 0.7f) << c.what << ": not before the frame";
        Frames(1);
        EXPECT_FLOAT_EQ(RectOf(go)->LocalScale().x, c.scale) << c.what;
        EXPECT_FLOAT_EQ(RectOf(go)->LocalScale().y, c.scale) << c.what << ": uniform";
        // Puts the marker scale back, so a second automatic fit in the next frame would show.
        RectOf(go)->SetLocalScale(0.7f);
        Frames(1);
        EXPECT_FLOAT_EQ(RectOf(go)->LocalScale().x, 0.7f) << c.what << ": once only";
        fit->ResetScale();
        EXPECT_FLOAT_EQ(RectOf(go)->LocalScale().x, 1) << c.what;
        GameObject::DestroyImmediate(go);
    }
}

TEST_F(FitTest, WithoutACanvasSizeTheScreenSizeIsUsed) {
    engine::Canvas::SetViewport({720, 1280});
    auto* loose = engine::NewUIObject("Loose", nullptr); // under no canvas
    RectOf(loose)->Place({0.5f, 0.5f}, {0, 0}, {100, 640});
    auto* fit = loose->AddComponent<FitToScreen>();
    // Called directly, without waiting for a frame. With no canvas above, the viewport height is
    // used: 1280 / 640 = 2.
    fit->Fit();
    EXPECT_FLOAT_EQ(RectOf(loose)->LocalScale().x, 2);
    // A canvas passed in explicitly is used even though the element is not under it.
    fit->Fit(uiCanvas);
    EXPECT_FLOAT_EQ(RectOf(loose)->LocalScale().x, uiCanvas->Size().y / 640);
}

TEST_F(FitTest, ScaleToScreenLogsItsMeasures) {
    auto* go = Element("Background", {1080, 960});
    // The capture has to exist before Fit runs, or the messages would be missed.
    engine::LogCapture log;
    go->AddComponent<ScaleToScreen>()->Fit();
    EXPECT_TRUE(log.Contains("canvasSize (1080, 1920)"));
    EXPECT_TRUE(log.Contains("rectSize (1080, 960)"));
    EXPECT_TRUE(log.Contains("canvasRatio 2"));
    // 1920 / 960 = 2 on both axes.
    EXPECT_TRUE(log.Contains("_rectTransform.localScale (2, 2)"));
}

TEST_F(FitTest, ScaleByParentTakesTheParentsSideMinusTheOffset) {
    auto* parent = Element("Bar", {800, 120});
    auto* child = Element("Fill", {100, 50}, parent);
    // Both anchors sit at one point, so the size does not stretch with the parent and any change
    // comes from the component.
    RectOf(child)->SetAnchors({0, 0.5f}, {0, 0.5f});
    auto* byParent = child->AddComponent<ScaleByParent>();
    EXPECT_EQ(RectOf(child)->Size(), Vec2(800, 50)) << "fitted with no offset when shown";
    // Width is the parent's 800 minus 40; the height of 50 stays.
    byParent->Fit(40);
    EXPECT_EQ(RectOf(child)->Size(), Vec2(760, 50));
    // Switches to the parent's height: 120 - 20 = 100. The width keeps the 760 from the previous
    // fit.
    byParent->_byParentW = false;
    byParent->Fit(20);
    EXPECT_EQ(RectOf(child)->Size(), Vec2(760, 100));
    EXPECT_EQ(RectOf(child)->AnchorMin(), Vec2(0, 0.5f)) << "anchors kept";

    auto* orphan = engine::NewUIObject("Orphan", nullptr);
    RectOf(orphan)->SetSizeDelta({10, 10});
    orphan->AddComponent<ScaleByParent>()->Fit(0);
    EXPECT_EQ(RectOf(orphan)->Size(), Vec2(10, 10)) << "no parent rect: nothing";
}

// ---- CanvasExtentions ------------------------------------------------------------------------

TEST_F(FitTest, TopCenterIsTheMiddleOfTheTopEdge) {
    auto* go = Element("Bubble", {200, 100});
    // From the canvas centre (540, 960) this puts the picture's centre at (640, 660); half its
    // height of 100 above that is 710.
    RectOf(go)->SetAnchoredPosition({100, -300});
    auto* image = go->AddComponent<engine::UIImage>();
    Vec2 top = CanvasExtentions::GetTopCenterPosition(image);
    EXPECT_NEAR(top.x, 640, 1e-3);
    EXPECT_NEAR(top.y, 710, 1e-3);
    // Turned by 180 degrees, the picture's own top edge points down, so the point moves to 660 -
    // 50 = 610.
    RectOf(go)->SetLocalRotation(180);
    top = CanvasExtentions::GetTopCenterPosition(image);
    EXPECT_NEAR(top.y, 610, 1e-3) << "the picture's own top, turned over";

    // A null image must give a zero vector and log an error rather than crash.
    engine::LogCapture log;
    EXPECT_EQ(CanvasExtentions::GetTopCenterPosition(nullptr), Vec2());
    EXPECT_TRUE(log.Contains("Image is null!", engine::LogLevel::Error));
}

} // namespace
