/*
 * Drives a real ClaimCoinCtrl in a small scene and checks what its caller sees: the order and
 * number of callbacks, the blocker, the label and visibility. Build must come first, then Play or
 * PlayAnim starts a flight and fx advances the time. Play's callbacks append "tag.first" and
 * "tag.done" to calls, so comparing that list shows both a missing call and a repeated one.
 * Waiting times are derived from the component's own timing fields, so changed defaults move the
 * tests along with them.
 */
#include "live/ClaimCoinCtrl.h"

#include "engine/ui/Text.h"
#include "live/LiveTestSupport.h"

#include <gtest/gtest.h>

using engine::Vec2;
using live_test::LiveFixture;

namespace {

class CoinFlightTest : public ::testing::Test {
protected:
    // The handles are wired before the first frame runs, because Start hides the coins and
    // captures their laid-out places through _coins.
    void Build(int coins) {
        auto* go = engine::NewUIObject("ClaimCoin", fx.Root());
        engine::RectOf(go)->Stretch();
        ctrl = go->AddComponent<ClaimCoinCtrl>();
        auto* holder = engine::NewUIObject("Holder", go);
        ctrl->_holder = engine::RectOf(holder);
        auto* overlay = engine::NewUIObject("Overlay", go);
        overlay->SetActive(false);
        ctrl->_overlay = overlay;
        ctrl->_coinTxt = engine::NewUIObject("CoinTxt", go)->AddComponent<engine::Text>();
        ctrl->_claimSound.clear();
        ctrl->_flySound.clear();
        for (int i = 0; i < coins; ++i) {
            auto* c = engine::NewUIObject("Coin", holder);
            engine::RectOf(c)->Place({0.5f, 0.5f}, {i * 20.0f, 0}, {60, 60});
            ctrl->_coins.emplace_back(c->AddComponent<CoinAnim>());
        }
        fx.Frames(1); // first created: every coin hidden
    }
    void Play(const std::string& tag, int coin = 200, bool block = true) {
        ctrl->PlayAnim(
            {200, 300}, {900, 1800}, coin, true, block,
            [this, tag] { calls.push_back(tag + ".first"); },
            [this, tag] { calls.push_back(tag + ".done"); });
    }
    // Long enough for the last landing, with a spare step: for 8 coins at the defaults it gives
    // 0.4 + 0.48 + 0.55 + 0.1 = 1.53 s, while the last coin is due near 1.37 s. It reads
    // _coins[0], so at least one coin must exist.
    float FlightSeconds() const {
        float last = ctrl->_waitMove + ctrl->_delaySpawn * static_cast<float>(ctrl->_coins.size());
        return last + ctrl->_coins[0]->_timeMove + 0.1f;
    }
    bool Blocking() const { return ctrl->_overlay->ActiveSelf(); }

    // Declared first so it outlives the fixture: unloading the scene at teardown still completes
    // a flight in progress, and its callbacks write here.
    std::vector<std::string> calls;
    LiveFixture fx;
    ClaimCoinCtrl* ctrl = nullptr;
};

// With a single coin the first landing is also the last, so one OnCoinMoveDone call owes both
// callbacks and must keep their order.
TEST_F(CoinFlightTest, OneCoinRunsFirstFinishThenDoneOnTheSameLanding) {
    Build(1);
    Play("a");
    EXPECT_TRUE(Blocking());
    EXPECT_EQ(ctrl->_coinTxt->GetText(), "+200");
    fx.Seconds(FlightSeconds());
    EXPECT_EQ(calls, (std::vector<std::string>{"a.first", "a.done"}));
    EXPECT_FALSE(ctrl->gameObject()->ActiveSelf()) << "hides itself after the last coin";
    EXPECT_FALSE(Blocking()) << "touches are free again";
}

TEST_F(CoinFlightTest, ManyCoinsLandOneByOne) {
    Build(8);
    Play("a", 5);
    // By the defaults this is 0.98 s: the first coin is due at 0.95 s and the second at 1.01 s.
    // The count is checked as a range, since frame steps shift the exact landings.
    fx.Seconds(ctrl->_waitMove + ctrl->_coins[0]->_timeMove + 0.03f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.first"})) << "the first coin has landed";
    EXPECT_GT(ctrl->CountDone(), 0);
    EXPECT_LT(ctrl->CountDone(), 8);
    EXPECT_TRUE(ctrl->IsPlaying());
    fx.Seconds(FlightSeconds());
    EXPECT_EQ(calls, (std::vector<std::string>{"a.first", "a.done"}));
    EXPECT_EQ(ctrl->CountDone(), 8) << "the label's number never changes the coin count";
    EXPECT_FALSE(Blocking());
}

TEST_F(CoinFlightTest, CoinsArcIntoTheTarget) {
    Build(1);
    Play("a");
    engine::RectTransform* coin = engine::RectOf(ctrl->_coins[0]->gameObject());
    fx.Seconds(ctrl->_waitMove + ctrl->_coins[0]->_timeMove * 0.5f);
    // For the direction (700, 1500) the upward perpendicular points along (-1500, 700), so the bow
    // carries the coin left of the line and above it.
    Vec2 mid = coin->WorldPosition();
    // Above the straight line from (200, 300) to (900, 1800).
    float lineY = 300 + (mid.x - 200) * (1500.0f / 700.0f);
    EXPECT_GT(mid.y, lineY);
    engine::Vec2 landed;
    // Restarts the coin from mid-air with a callback of the test's own, which reads the position
    // at the very moment of landing.
    ctrl->_coins[0]->MoveToTarget(ctrl->_holder->WorldToLocal({900, 1800}),
                                  [&] { landed = coin->WorldPosition(); });
    fx.Seconds(ctrl->_coins[0]->_timeMove + 0.05f);
    EXPECT_NEAR(landed.x, 900, 0.5f);
    EXPECT_NEAR(landed.y, 1800, 0.5f);
}

TEST_F(CoinFlightTest, NewFlightFirstCompletesTheOneItReplaces) {
    Build(4);
    Play("a");
    // Half of _waitMove is before any coin sets off, so flight "a" still owes both callbacks, and
    // PlayAnim has to run them before it returns.
    fx.Seconds(ctrl->_waitMove * 0.5f);
    Play("b", 50, false);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.first", "a.done"}));
    EXPECT_FALSE(Blocking()) << "the new flight asked for no blocker";
    EXPECT_EQ(ctrl->_coinTxt->GetText(), "+50");
    fx.Seconds(FlightSeconds());
    EXPECT_EQ(calls, (std::vector<std::string>{"a.first", "a.done", "b.first", "b.done"}));
}

TEST_F(CoinFlightTest, ReplacedAfterItsFirstCoinOwesOnlyDone) {
    Build(4);
    Play("a");
    // Falls between the first and second landing, so _firstRan is already set and a second
    // "a.first" would show up in the list.
    fx.Seconds(ctrl->_waitMove + ctrl->_coins[0]->_timeMove + 0.03f);
    ASSERT_EQ(calls, (std::vector<std::string>{"a.first"}));
    Play("b");
    EXPECT_EQ(calls, (std::vector<std::string>{"a.first", "a.done"}));
    fx.Seconds(FlightSeconds());
    EXPECT_EQ(calls.back(), "b.done");
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(CoinFlightTest, HidingMidFlightPaysOut) {
    Build(4);
    Play("a");
    // By now coins have popped up but none has left. Hiding must pay out inside SetActive itself,
    // as no frame runs before the check.
    fx.Seconds(0.2f);
    ctrl->gameObject()->SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.first", "a.done"}));
    EXPECT_FALSE(Blocking());
    for (auto& c : ctrl->_coins)
        EXPECT_FALSE(c->gameObject()->ActiveSelf());
    fx.Seconds(FlightSeconds());
    EXPECT_EQ(calls.size(), 2u) << "nothing runs twice";
}

TEST_F(CoinFlightTest, DoneMayStartTheNextFlight) {
    Build(2);
    // Also covers a null first callback. "next" starts from inside the last landing, after the
    // object was hidden, so Fly has to show it again.
    ctrl->PlayAnim({0, 0}, {500, 500}, 1, false, true, nullptr, [this] { Play("next"); });
    // For two coins this is 1.17 s at the defaults; the first flight ends near 1.01 s, so the
    // chained one is under way but not finished.
    fx.Seconds(FlightSeconds());
    EXPECT_TRUE(ctrl->gameObject()->ActiveSelf()) << "the chained flight is not hidden";
    fx.Seconds(FlightSeconds());
    EXPECT_EQ(calls, (std::vector<std::string>{"next.first", "next.done"}));
}

TEST_F(CoinFlightTest, NoCoinsStillPays) {
    // The payout happens inside PlayAnim, so no time needs to pass, and FlightSeconds could not be
    // used without a coin.
    Build(0);
    Play("a");
    EXPECT_EQ(calls, (std::vector<std::string>{"a.first", "a.done"}));
    EXPECT_FALSE(Blocking());
}

} // namespace
