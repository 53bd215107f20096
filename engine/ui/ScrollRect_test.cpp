/*
 * Plays pointer gestures and stepped frames against a scroll view, then reads the content's
 * anchored y, which grows as the content moves up. Each test starts from the same fixture, where y
 * 0 lines up the tops and y 800 (1200 - 400) lines up the bottoms. Drag supplies the gesture for
 * the edge, inertia and small-content tests; the others place the content directly.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/WidgetTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

namespace {
// A 400x400 viewport at the canvas origin with a 400x1200 content hanging from its top.
class ScrollTest : public ::testing::Test, public WidgetFixture {
protected:
    // Content anchor and pivot are both the top-left corner, which is what makes y 0 mean top
    // aligned. No viewport is set, so the scroll view measures against its own rect.
    ScrollTest() {
        auto* view = NewUIObject("Scroll", Root());
        RectOf(view)->Place({0, 0}, {0, 0}, {400, 400}, {0, 0});
        view->AddComponent<SolidRect>();
        view->AddComponent<RectMask>();
        scroll = view->AddComponent<ScrollRect>();
        auto* c = NewUIObject("Content", view);
        content = RectOf(c);
        content->Place({0, 1}, {0, 0}, {400, 1200}, {0, 1});
        scroll->SetContent(content);
        Frames(1);
    }
    // A frame follows each step so that speed can build up from per-frame movement. The last step
    // already reaches toY and no frame follows the release, so callers read the position as the
    // finger left it.
    void Drag(float fromY, float toY, int steps = 10) {
        EventSystem::PointerDown({200, fromY});
        for (int i = 1; i <= steps; ++i) {
            EventSystem::PointerMove({200, fromY + (toY - fromY) * i / steps});
            Frames(1);
        }
        EventSystem::PointerUp({200, toY});
    }
    float Y() const { return content->AnchoredPosition().y; }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};
} // namespace

TEST_F(ScrollTest, EdgesClampOrStretchAndSpringBack) {
    struct Case {
        const char* name;
        MovementType movement;
        float from, to;
        float minDuring, maxDuring; // position right after the release
        float settled;
    };
    // Content may move between 0 (top aligned) and 800 (bottom aligned). The drag begins once
    // the pointer has passed the threshold, at the first step (20 units in).
    const Case cases[] = {
        {"inside", MovementType::Clamped, 100, 300, 180, 180, 180},
        {"clamped past the top", MovementType::Clamped, 300, 100, 0, 0, 0},
        {"clamped past the bottom", MovementType::Clamped, 10, 1300, 800, 800, 800},
        {"elastic past the top", MovementType::Elastic, 300, 100, -190, -1, 0},
        {"elastic past the bottom", MovementType::Elastic, 10, 1300, 801, 1290, 800},
        {"unrestricted", MovementType::Unrestricted, 300, 100, -180, -180, -180},
    };
    // The cases share one fixture, hence the reset to 0. Inertia is off, so only the elastic
    // spring should move the content after release. In "inside", 200 units make 10 steps of 20;
    // the first only starts the drag, leaving 180.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        content->SetAnchoredPosition({0, 0});
        scroll->SetMovementType(c.movement);
        scroll->SetInertia(false);
        Drag(c.from, c.to);
        EXPECT_GE(Y(), c.minDuring - 1e-3f);
        EXPECT_LE(Y(), c.maxDuring + 1e-3f);
        Frames(120);
        EXPECT_NEAR(Y(), c.settled, 0.5f);
    }
}

TEST_F(ScrollTest, InertiaCarriesTheContentAndDecelerates) {
    scroll->SetMovementType(MovementType::Clamped);
    Drag(50, 250, 5);
    float atRelease = Y();
    ASSERT_GT(scroll->Velocity().y, 100);
    Frames(5);
    float v1 = scroll->Velocity().y;
    EXPECT_GT(Y(), atRelease);
    Frames(30);
    EXPECT_LT(scroll->Velocity().y, v1);
    Frames(600);
    EXPECT_EQ(scroll->Velocity().y, 0);
    // A touch stops a fling.
    scroll->SetVelocity({0, 500});
    // No frame runs after SetVelocity, so the press itself has to zero the speed.
    EventSystem::PointerDown({200, 200});
    EXPECT_EQ(scroll->Velocity().y, 0);
    EventSystem::PointerUp({200, 200});
}

TEST_F(ScrollTest, NormalizedPositionReadsAndMovesTheContent) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1); // top
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(Y(), 800);
    // A quarter of the way up from the bottom: (1 - 0.25) * 800 = 600.
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(Y(), 600);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.25f);
    EXPECT_EQ(scroll->ContentSize(), Vec2(400, 1200));
    EXPECT_EQ(scroll->ViewportSize(), Vec2(400, 400));

    std::vector<float> heard;
    scroll->onValueChanged.Add([&](Vec2 n) { heard.push_back(n.y); });
    scroll->SetVerticalNormalizedPosition(0.5f);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FLOAT_EQ(heard[0], 0.5f);
}

TEST_F(ScrollTest, ContentSmallerThanTheViewStaysAtItsPivotSide) {
    content->SetSizeDelta({400, 100});
    scroll->SetMovementType(MovementType::Clamped);
    // Content 100 high in a view of 400 has no room to travel, so the 200-unit drag must not shift
    // it.
    Drag(100, 300);
    Frames(10);
    EXPECT_NEAR(Y(), 0, 1e-3f); // pinned to the top
}

TEST_F(ScrollTest, TheMaskClipsDrawingAndHits) {
    auto* row = NewUIObject("Row", content->gameObject());
    // The content's top is at canvas 400, so the row's top is at 400 - 1000 = -600. Raising the
    // content by 700 brings it to 100.
    RectOf(row)->Place({0, 1}, {0, -1000}, {400, 100}, {0, 1}); // below the viewport
    auto* g = row->AddComponent<SolidRect>();
    EXPECT_NE(EventSystem::Raycast({200, -650}), g); // content at 0: the row sits at -700..-600
    content->SetAnchoredPosition({0, 700});          // row now at canvas 0..100
    EXPECT_EQ(EventSystem::Raycast({200, 50}), g);
    content->SetAnchoredPosition({0, 300}); // row at -400..-300: outside the mask
    EXPECT_NE(EventSystem::Raycast({200, -350}), g);
    Draw();
    bool sawClip = false;
    for (auto& d : platform.renderer.draws)
        if (d.clipped) sawClip = d.clip == RectI{0, 1520, 400, 400};
    EXPECT_TRUE(sawClip);
}
