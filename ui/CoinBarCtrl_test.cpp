/*
 * Drives a coin bar frame by frame and compares the number on show with the saved total through
 * adds, takes, hiding and outside changes. The frame counts rest on 64 frames a second, so 32
 * frames are exactly half a second and the half-way values come out exact. MakeBar returns a
 * hidden bar: a test sets the saved coins first and then shows the bar, which starts the first
 * count.
 */
#include "ui/CoinBarCtrl.h"

#include "engine/ui/Text.h"
#include "shell/GameTest.h"

#include <string>
#include <vector>

namespace {

class CoinBarTest : public GameTest {
protected:
    CoinBarTest() : GameTest(Screens()) {}

protected:
    // A hidden bar, so the test decides when it is first shown.
    CoinBarCtrl* MakeBar(bool loadFromData = true) {
        // Build returns an active bar, which may already have begun a count. Hiding it before a
        // frame passes leaves the text at "0".
        auto* bar = CoinBarCtrl::Build(canvas, {0.5f, 0.5f}, {0, 0}, 320, loadFromData);
        bar->gameObject()->SetActive(false);
        return bar;
    }
    // Writes the field directly, so no change notification starts a count.
    void SetSavedCoins(int coins) { Data().Savegame().CurrencySavegame.CoinsAmount = coins; }
    static std::string Shown(CoinBarCtrl* bar) { return bar->_coinTxt->GetText(); }
    static int ShownNumber(CoinBarCtrl* bar) { return std::stoi(Shown(bar)); }
    // Every number the bar shows over the frames, one per frame.
    std::vector<int> Watch(CoinBarCtrl* bar, int frames) {
        std::vector<int> seen;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            seen.push_back(ShownNumber(bar));
        }
        return seen;
    }
};

TEST(CoinBarRounding, HalvesGoToTheEvenCoin) {
    struct Case {
        double value;
        int coin;
    };
    // 1499.5 and 1500.5 both land on 1500, the even neighbour, and 1e12 is clamped to the largest
    // int32.
    const Case cases[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},          {3.5, 4},       {-0.5, 0},
                          {-1.5, -2}, {2.49, 2},  {2.51, 3},         {1499.5, 1500}, {1500.5, 1500},
                          {0.0, 0},   {-2.6, -3}, {1e12, 2147483647}};
    for (const auto& c : cases)
        EXPECT_EQ(CoinBarCtrl::RoundCoin(c.value), c.coin) << c.value;
}

TEST_F(CoinBarTest, FirstShowCountsFromZeroToTheSavedTotalInOneSecond) {
    SetSavedCoins(1500);
    auto* bar = MakeBar();
    bar->gameObject()->SetActive(true);
    // The routine waits for the next frame before it shows anything.
    EXPECT_EQ(Shown(bar), "0");
    Frames(32);
    EXPECT_EQ(Shown(bar), "750") << "half way after half a second";
    // 63 of 64 frames give 1500 * 63 / 64 = 1476.56, shown as 1477.
    Frames(31);
    EXPECT_LT(ShownNumber(bar), 1500) << "still counting one frame before the second is over";
    Frames(1);
    EXPECT_EQ(Shown(bar), "1500");
    EXPECT_EQ(bar->CurrentCoin(), 1500);
    EXPECT_FALSE(bar->IsCounting());
}

TEST_F(CoinBarTest, CountedValuesRoundHalvesToEven) {
    struct Case {
        int end;
        const char* atHalf; // shown after exactly half the count
    };
    // 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, 3.5 -> 4: rounding away from zero would show 1, 2, 3, 4.
    const Case cases[] = {{1, "0"}, {3, "2"}, {5, "2"}, {7, "4"}};
    auto* bar = MakeBar(false);
    bar->gameObject()->SetActive(true);
    for (const auto& c : cases) {
        // The explicit start of 0 makes each case independent of where the last one ended.
        bar->ChangeCoin(0, c.end, 1.0f);
        Frames(32);
        EXPECT_EQ(Shown(bar), c.atHalf) << "counting 0 to " << c.end;
        Frames(32);
        // A finished count draws the saved total, which this test does not set, so the end is read
        // from CurrentCoin instead of the text.
        EXPECT_EQ(bar->CurrentCoin(), c.end);
    }
}

TEST_F(CoinBarTest, AddingDuringACountSavesAtOnceAndTheDisplayNeverDropsBack) {
    SetSavedCoins(1500);
    auto* bar = MakeBar();
    bar->gameObject()->SetActive(true);
    Frames(32); // half way through the first count
    // The display stands at 750 with 1500 owed, so the new count runs from 750 to 1700 in 16
    // frames.
    bar->AddCoin(200, 0.25f);
    EXPECT_EQ(Data().CurrencySavegame().CoinsAmount, 1700) << "the save holds the new total";
    EXPECT_FALSE(Data().HasUnsavedChanges()) << "and it is written";
    auto seen = Watch(bar, 64);
    for (size_t i = 1; i < seen.size(); ++i)
        ASSERT_GE(seen[i], seen[i - 1]) << "the number went back down at frame " << i;
    EXPECT_EQ(seen.back(), 1700);
    EXPECT_EQ(bar->CurrentCoin(), 1700);
    EXPECT_FALSE(bar->IsCounting());
}

TEST_F(CoinBarTest, OverlappingAddsAndTakesEndOnTheSavedTotal) {
    SetSavedCoins(1000);
    auto* bar = MakeBar();
    bar->gameObject()->SetActive(true);
    // Longer than the one-second first count, so the bar is at rest before the adds begin.
    Seconds(1.5f);
    ASSERT_EQ(Shown(bar), "1000");
    bar->AddCoin(200, 1.0f);
    Frames(10);
    // Each call lands while the previous count is running, so the targets build on each other:
    // 1200, then 1500, then 1400.
    bar->AddCoin(300, 0.2f);
    Frames(5);
    bar->TakeCoin(100, 0.5f);
    EXPECT_EQ(Data().CurrencySavegame().CoinsAmount, 1400);
    Seconds(1);
    EXPECT_EQ(Shown(bar), "1400");
    EXPECT_EQ(bar->CurrentCoin(), 1400);
}

TEST_F(CoinBarTest, TakingCountsDown) {
    SetSavedCoins(1000);
    auto* bar = MakeBar();
    bar->gameObject()->SetActive(true);
    Seconds(1.5f);
    // 0.7 seconds end on the 45th frame, well inside the 64 watched; the first frame shows about
    // 993.
    bar->TakeCoin(300, CoinBarCtrl::DefaultTime);
    EXPECT_EQ(Data().CurrencySavegame().CoinsAmount, 700);
    auto seen = Watch(bar, 64);
    for (size_t i = 1; i < seen.size(); ++i)
        ASSERT_LE(seen[i], seen[i - 1]);
    EXPECT_GT(seen.front(), 700) << "counts rather than jumps";
    EXPECT_EQ(seen.back(), 700);
}

TEST_F(CoinBarTest, AHiddenBarNeitherCountsNorKeepsCounting) {
    SetSavedCoins(800);
    auto* bar = MakeBar();
    bar->SetCoinTxt(500);
    EXPECT_EQ(Shown(bar), "0") << "nothing while hidden";
    bar->gameObject()->SetActive(true);
    // A quarter of the way to 800, so the count is stopped at 200.
    Frames(16);
    std::string stopped = Shown(bar);
    bar->gameObject()->SetActive(false);
    Seconds(2);
    EXPECT_EQ(Shown(bar), stopped) << "hiding stops the count where it stands";
    // The count for these coins is dropped; showing the bar again reads 900 from the save and
    // counts there from 200.
    bar->AddCoin(100, 0.5f);
    EXPECT_EQ(Data().CurrencySavegame().CoinsAmount, 900) << "the save changes all the same";
    bar->gameObject()->SetActive(true);
    Seconds(1.1f);
    EXPECT_EQ(Shown(bar), "900") << "shown again, it reads the saved total";
}

TEST_F(CoinBarTest, TheBarShownLastHearsCoinChanges) {
    SetSavedCoins(100);
    auto* first = MakeBar();
    auto* second = MakeBar();
    first->gameObject()->SetActive(true);
    // OnEnable overwrites the callback, so the order of showing decides who listens, not the order
    // of building.
    second->gameObject()->SetActive(true);
    // Lets both first counts finish, so that IsCounting below reflects the change alone.
    Seconds(1.1f);
    Data().AddCoin(50);
    EXPECT_TRUE(second->IsCounting());
    EXPECT_FALSE(first->IsCounting()) << "the single slot belongs to the bar shown last";
    Seconds(1.1f);
    EXPECT_EQ(Shown(second), "150");
    EXPECT_EQ(Shown(first), "100");
}

TEST_F(CoinBarTest, FlightsAimAtTheCoinIcon) {
    auto* bar = CoinBarCtrl::Build(canvas, {0.5f, 0.5f}, {100, 200}, 320);
    auto icon = bar->CoinIconPosition();
    // Canvas centre 540 plus 100, minus half the bar's width, gives its left edge at 480; the icon
    // starts 22 further left and its centre lies 58 in, at 516.
    EXPECT_NEAR(icon.x, 540 + 100 - 160 - 22 + 58, 0.01f);
    EXPECT_NEAR(icon.y, 960 + 200 + 2, 0.01f);
}

} // namespace
