/*
 * Opens a house ad of each kind over a game button that fills its canvas, then taps two fixed
 * points to see who hears them. Three kinds must ignore the X until the countdown runs out, while
 * a rewarded ad closes at once without reporting the countdown's end. Counters bumped by the
 * callbacks carry the results.
 */
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "services/HouseAdOverlay.h"
#include "services/ServicesTestSupport.h"

using namespace services;
using services::test::ServicesFixture;

class HouseAdOverlayTest : public ServicesFixture {
protected:
    void Tap(engine::Vec2 p) {
        engine::EventSystem::PointerDown(p);
        engine::EventSystem::PointerUp(p);
    }
    const engine::Vec2 kCloseX{980, 1820}; // the top-right corner's close button
    const engine::Vec2 kMiddle{540, 960};
};

TEST_F(HouseAdOverlayTest, CloseButtonAppearsAfterTheCountdownAndTapsReachOnlyTheAd) {
    struct Case {
        FullScreenAdKind kind;
        bool closableAtOnce;
    } cases[] = {{FullScreenAdKind::Interstitial, false},
                 {FullScreenAdKind::AppOpen, false},
                 {FullScreenAdKind::NativeInterstitial, false},
                 {FullScreenAdKind::Rewarded, true}};
    for (auto& c : cases) {
        // The loop makes a fresh fixture for each kind by hand, since gtest runs SetUp and
        // TearDown once per test, not per case.
        TearDown();
        SetUp();
        engine::EventSystem::Reset();
        int ended = 0, closed = 0, gameTaps = 0;
        // A game button under the ad that must not hear taps while it is up.
        auto* game = engine::NewCanvas("Game", 0);
        auto* below = engine::NewUIObject("GameBtn", game->gameObject());
        engine::RectOf(below)->Stretch();
        below->AddComponent<engine::SolidRect>();
        below->AddComponent<engine::Button>()->onClick.Add([&] { ++gameTaps; });

        FullScreenAdRequest request;
        request.Kind = c.kind;
        request.Creative.Title = "Bubble Bakery";
        request.CountdownSeconds = 2;
        // These callbacks hold references to locals of this pass, so the ad must not call them
        // after the pass ends.
        request.OnCountdownEnd = [&] { ++ended; };
        request.OnClosed = [&] { ++closed; };
        HouseAdOverlay* ad = HouseAdOverlay::Open(request);
        Frame();
        ASSERT_NE(ad->gameObject()->FindDeep("AdBadge"), nullptr);
        Tap(kMiddle);
        Tap(kCloseX);
        // For the three kinds with a countdown the tap finds no X to press, so closed stays 0.
        EXPECT_EQ(closed, c.closableAtOnce ? 1 : 0);
        EXPECT_EQ(gameTaps, 0) << "the ad covers the game";
        if (c.closableAtOnce) {
            Frame();
            EXPECT_EQ(ended, 0) << "closed early: no countdown end";
            continue;
        }
        EXPECT_FALSE(ad->gameObject()->FindChild("CloseBtn")->ActiveSelf());
        RunFor(2);
        EXPECT_EQ(ended, 1);
        EXPECT_TRUE(ad->gameObject()->FindChild("CloseBtn")->ActiveSelf());
        Tap(kCloseX);
        EXPECT_EQ(closed, 1);
        // A frame passes here so that the closed ad is gone before the next tap.
        Frame();
        Tap(kMiddle);
        EXPECT_EQ(gameTaps, 1) << "the game hears taps again once the ad is gone";
    }
}
