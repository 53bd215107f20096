/*
 * Runs the daily popup against a real save, stored settings and home panel under a date the tests
 * set themselves. Each test puts a count and a date in place, opens the popup, presses the claim
 * button and then compares the slots, the coins, the settings and the home screen. The last test
 * also reads the files on disk, to see what a restart would find after a claim was cut short. The
 * date override and the settings are shared state, so the fixture sets the date before each test
 * and the loops clean up between their cases.
 */
#include "meta/daily/DailyLoginPopup.h"

#include "core/DataManager.h"
#include "engine/core/AssetStore.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Prefs.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "live/ClaimCoinCtrl.h"
#include "live/LiveLayout.h"
#include "meta/HomeGates.h"
#include "meta/HomePanel.h"
#include "meta/daily/DailyRewardSlot.h"
#include "shell/GameTest.h"
#include "shell/ItemDecorManager.h"
#include "shell/NotifyCtrl.h"
#include "shell/SceneSingletonRegistrar.h"
#include "shell/Scenes.h"
#include "shell/UIManager.h"
#include "ui/CoinBarCtrl.h"

#include <optional>
#include <string>

namespace {

using engine::CalendarDate;

class DailyTest : public GameTest {
protected:
    static Setup Preset() {
        Setup s = Screens();
        s.blankSprites = 100;
        return s;
    }
    DailyTest() : GameTest(Preset()) {}

    void SetUp() override {
        GameTest::SetUp();
        // A fixed date makes "yesterday" and "tomorrow" in the tests plain constants; it is set
        // before the popup and the home panel are built.
        SetToday({2026, 12, 25, 10, 30, 0});
        auto* decor = engine::GameObject::Create("DecorManagers");
        // Inactive until both components are on it, so that neither is enabled while the other is
        // still missing.
        decor->SetActive(false);
        decor->AddComponent<SceneSingletonRegistrar>();
        decor->AddComponent<ItemDecorManager>();
        decor->SetActive(true);
        ui = canvas->AddComponent<UIManager>();
        ui->_notifyCtrl = scenes::BuildNotify(canvas);
        popup = DailyLoginPopup::BuildInto(*ui, canvas);
        Data().Savegame().LevelSavegame.Level = 1; // no popup opening by itself
        home = HomePanel::Build(canvas);
        // The popup finds the home panel through this field; without it a claim would not refresh
        // the badge.
        ui->_homePanel = home;
        ui->_claimCoinCtrl = live_layout::BuildClaimCoin(canvas);
        Frames(2);
    }
    void TearDown() override {
        // The override is global, so left in place it would reach tests outside this fixture.
        engine::Time::SetDateOverride(std::nullopt);
        GameTest::TearDown();
    }
    static void SetToday(CalendarDate d) { engine::Time::SetDateOverride(d); }
    // The stored settings; the save's count of rewards is left behind them (no catching up).
    void Store(int claimed, const std::optional<std::string>& date) {
        // Catching up only ever raises the settings, and a save count of 0 is never above the
        // clamped stored count, so the values set below stay as given. The test of interrupted
        // claims depends on the opposite and reloads the save from disk.
        Data().Savegame().DailySavegame.TotalDayLogin = 0;
        engine::Prefs::SetInt(DailyLoginPopup::CURRENT_CLAIMED, claimed);
        if (date)
            engine::Prefs::SetString(DailyLoginPopup::LAST_CLAIMED_DATE, *date);
        else
            engine::Prefs::DeleteKey(DailyLoginPopup::LAST_CLAIMED_DATE);
    }
    void Open() {
        popup->ShowDailyPopup();
        Seconds(0.5f);
    }
    bool ClaimShown() const { return popup->_claimBtn->gameObject()->ActiveSelf(); }
    // Goes through all the slots instead of stopping at the first lit one, so a second highlight
    // fails the test.
    int Highlighted() const {
        int lit = -1;
        for (int d = 0; d < 7; ++d)
            if (popup->_dailySlots[d]->IsHighlighted()) {
                EXPECT_EQ(lit, -1) << "one day lit at most";
                lit = d;
            }
        return lit;
    }
    // The slot index must equal the number of ticks found so far: ticks on days 1 and 3 would give
    // d = 2 with n = 1 and fail.
    int Ticked() const {
        int n = 0;
        for (int d = 0; d < 7; ++d)
            if (popup->_dailySlots[d]->IsClaimedShown()) {
                EXPECT_EQ(d, n) << "ticks run from day 1 without gaps";
                ++n;
            }
        return n;
    }
    static ItemDecorManager& decor() { return *ItemDecorManager::Instance(); }
    int Coins() { return Data().CurrencySavegame().CoinsAmount; }
    void Claim() { popup->_claimBtn->Press(); }

    // What a restart would find: the save and the stored settings as written on disk.
    int CoinsOnDisk() {
        // A second manager with the same key and folder reads the file itself, so coins that exist
        // only in the running manager's memory do not count.
        DataManager fresh(Data().KEY);
        fresh.SetDataFolder(folder.string());
        fresh.LoadData();
        return fresh.CurrencySavegame().CoinsAmount;
    }
    int ClaimedOnDisk() {
        // Parses the file instead of asking Prefs, whose values in memory may be newer than the
        // last Save. A missing file, a missing key or a value that is not an int reads as 0, the
        // same as no claim.
        auto text = engine::FileSystem::ReadFile((folder / "prefs.json").string());
        std::map<std::string, engine::Prefs::Value> values;
        if (!text || !engine::Prefs::Parse(*text, values)) return 0;
        auto it = values.find(DailyLoginPopup::CURRENT_CLAIMED);
        if (it == values.end()) return 0;
        const int* v = std::get_if<int>(&it->second);
        return v ? *v : 0;
    }

    DailyLoginPopup* popup = nullptr;
    HomePanel* home = nullptr;
};

// Crosses the stored count with each kind of stored date and checks that the popup and the home
// screen draw the same conclusion.
TEST_F(DailyTest, StateTableOfClaimedCountAndStoredDate) {
    struct Case {
        int claimed;
        std::optional<std::string> date;
        bool claim; // claim button shown, badge on, popup opens by itself
        int lit;    // highlighted day (0-based), -1 none
    };
    // Set against the fixture's 25 December 2026, 10:30. Today's entry is earlier in the day and
    // must still count as taken, and the unreadable one must act like an absent one.
    const std::optional<std::string> absent,
        yesterday = "2026-12-24T21:00:00", today = "2026-12-25T08:00:00",
        tomorrow = "2026-12-26T01:00:00", unreadable = "24/12/2026 21:00:00";
    // With 3 taken, a due reward lights index 3 and a day already taken lights index 2. The 7 in
    // the last column stands for a place past the last slot, which shows as no highlight. The
    // counts 12 and -4 test the clamping.
    const Case cases[] = {
        {0, absent, true, 0},     {0, yesterday, true, 0},  {0, today, false, -1},
        {0, tomorrow, false, -1}, {0, unreadable, true, 0}, {3, absent, true, 3},
        {3, yesterday, true, 3},  {3, today, false, 2},     {3, tomorrow, false, 2},
        {3, unreadable, true, 3}, {7, yesterday, false, 7}, {7, today, false, 6},
        {7, tomorrow, false, 6},  {7, absent, false, 7},    {12, yesterday, false, 7},
        {-4, yesterday, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.claimed << " claimed, date " << c.date.value_or("-"));
        Store(c.claimed, c.date);
        Open();
        int claimed = std::clamp(c.claimed, 0, 7);
        EXPECT_EQ(ClaimShown(), c.claim);
        // Highlighted reports -1 when nothing is lit, so a 7 from the table is turned into that.
        EXPECT_EQ(Highlighted(), c.lit < 7 ? c.lit : -1);
        EXPECT_EQ(Ticked(), claimed);
        EXPECT_EQ(DailyLoginPopup::IsComplete(), claimed == 7);
        // The home screen asks the same question.
        HomeGates gates = HomeGates::For(2, HomeDaily::FromStored(engine::Time::Today()), 0);
        EXPECT_EQ(gates.dailyBadge, c.claim);
        EXPECT_EQ(gates.dailyAutoOpen, c.claim);
        // A claim does something exactly when the button shows.
        int before = Coins();
        // Pressed in the cases without a visible button too, where it must change nothing.
        Claim();
        // A claim writes the clamped count plus one, so -4 becomes 1. Without a claim the raw
        // number stays: 12 is read as 7 but not written back.
        EXPECT_EQ(engine::Prefs::GetInt(DailyLoginPopup::CURRENT_CLAIMED),
                  c.claim ? claimed + 1 : c.claimed);
        if (!c.claim) {
            EXPECT_EQ(Coins(), before);
        }
        // Gives the tick, the closing and the coin flight time to end, so that nothing from this
        // case runs on into the next.
        Seconds(2);
        popup->gameObject()->SetActive(false);
        Popup::ClearActivePopups();
    }
}

// Year, month and day have to be compared in that order: the new date has the smaller month and
// day numbers but the later year.
TEST_F(DailyTest, AClaimOnNewYearsEveLeavesNewYearsDayOpen) {
    SetToday({2026, 12, 31, 23, 50, 0});
    Open();
    int start = Coins();
    Claim();
    // Checked with no time passing after the press, so the coins must be in the balance before
    // their flight lands.
    EXPECT_EQ(Coins(), start + 100);
    EXPECT_EQ(engine::Prefs::GetString(DailyLoginPopup::LAST_CLAIMED_DATE), "2026-12-31T23:50:00")
        << "stored as ISO 8601, whatever the device's culture";
    Seconds(1);
    EXPECT_FALSE(popup->gameObject()->ActiveSelf()) << "the tick closes the popup";

    Open();
    EXPECT_FALSE(ClaimShown()) << "same day: nothing more to take";
    // The count is now 1 and nothing is due, so the light stays on the slot just taken, index 1 -
    // 1 = 0.
    EXPECT_EQ(Highlighted(), 0);
    EXPECT_EQ(Ticked(), 1);
    Claim();
    EXPECT_EQ(Coins(), start + 100);
    popup->HideDailyLogin();
    Seconds(1);

    // Only fifteen minutes after the claim: the calendar day decides, not a span of 24 hours.
    SetToday({2027, 1, 1, 0, 5, 0});
    Open();
    EXPECT_TRUE(ClaimShown());
    EXPECT_EQ(Highlighted(), 1);
    Claim();
    // 100 for the first day and 150 for the second.
    EXPECT_EQ(Coins(), start + 250);
    EXPECT_EQ(engine::Prefs::GetInt(DailyLoginPopup::CURRENT_CLAIMED), 2);
}

TEST_F(DailyTest, AClockSetBackWaitsForTheCalendarToPassTheStoredDay) {
    Open();
    Claim();
    Seconds(1);
    // Two days before the stored 25 December, so the stored date lies in the future.
    SetToday({2026, 12, 23, 9, 0, 0});
    // The fixture's level 1 keeps the popup from opening by itself; at level 2 only the date can
    // hold it back.
    Data().Savegame().LevelSavegame.Level = 2;
    // Hiding and showing the home panel makes it look at the date again, as on a return to the
    // home screen.
    home->gameObject()->SetActive(false);
    home->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_FALSE(popup->gameObject()->ActiveSelf()) << "the popup does not open by itself";
    EXPECT_FALSE(home->_dailyBadge->ActiveSelf());
    // The first day past the stored one, where a reward is due again.
    SetToday({2026, 12, 26, 9, 0, 0});
    home->gameObject()->SetActive(false);
    home->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_TRUE(popup->gameObject()->ActiveSelf()) << "a later day opens it again";
    EXPECT_TRUE(ClaimShown());
}

TEST_F(DailyTest, SevenDaysPayTheirCoinsAndCompleteTheCycle) {
    int start = Coins();
    int paid = 0;
    for (int d = 0; d < 7; ++d) {
        // Falls on 1, 3, 5 and so on up to 13 March, leaving a day out each time, which must not
        // reset the count.
        SetToday({2027, 3, 1 + 2 * d, 12, 0, 0}); // days need not follow each other
        Open();
        ASSERT_TRUE(ClaimShown()) << "day " << d + 1;
        Claim();
        // Runs through 100, 250, 250, 450, 700, 1000 and 1000, as the two wardrobe days pay no
        // coins.
        paid += popup->_dayRewards[d];
        Seconds(2);
        EXPECT_EQ(Coins(), start + paid) << "day " << d + 1;
        if (d == DailyLoginPopup::OutfitDay || d == DailyLoginPopup::HairDay) {
            // The first login-reward item of the kind, owned and worn at once.
            auto type = d == DailyLoginPopup::OutfitDay ? TypeItemDecor::body : TypeItemDecor::hair;
            const auto& items = d == DailyLoginPopup::OutfitDay ? popup->bodyData : popup->hairData;
            ASSERT_FALSE(items.empty()) << "the catalogue has a login reward for day " << d + 1;
            EXPECT_EQ(items.front().typeUnlock, TypeUnlockItemDecor::loginreward);
            EXPECT_TRUE(decor().IsOwnerItem(type, items.front().id));
            EXPECT_EQ(decor().GetIdEquipCurrent(type), items.front().id);
            auto* icon = popup->_dailySlots[d]->_icon.Get();
            EXPECT_TRUE(icon->gameObject()->ActiveSelf());
            EXPECT_EQ(icon->GetSprite()->name, items.front().icon);
            // A wardrobe day shows its picture in place of the coin amount, never both.
            EXPECT_FALSE(popup->_dailySlots[d]->_coinGroup->ActiveSelf());
        }
    }
    EXPECT_EQ(engine::Prefs::GetInt(DailyLoginPopup::CURRENT_CLAIMED), 7);
    EXPECT_TRUE(DailyLoginPopup::IsComplete());
    // A later day alone would make a reward due, so this shows that the full count is what holds
    // the button back.
    SetToday({2027, 4, 1, 12, 0, 0});
    Open();
    EXPECT_FALSE(ClaimShown());
    // Compares what the bar shows with the balance, which would differ if a flight had been lost
    // or counted twice.
    EXPECT_EQ(home->CoinBar()->CurrentCoin(), Coins()) << "the home bar counted every coin";
}

// Cuts a claim short at three points, then loads both files as a new start would. In each case the
// coins and the day must either both be there or both be missing.
TEST_F(DailyTest, QuittingAtAnyPointOfAClaimKeepsTheCoinsAndTheDayTogether) {
    enum class Stop { DuringFlight, SaveWriteFails, BeforeSettingsWrite };
    struct Case {
        const char* name;
        Stop stop;
        int coinsAfter, claimedAfter; // on disk, as the next start finds them
    };
    const Case cases[] = {
        {"quit during the coin flight", Stop::DuringFlight, 100, 1},
        {"the save cannot be written: nothing is given", Stop::SaveWriteFails, 0, 0},
        {"quit between the save and the settings", Stop::BeforeSettingsWrite, 100, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store(0, std::nullopt);
        engine::Prefs::Save();
        Data().Savegame().CurrencySavegame.CoinsAmount = 0;
        Data().Savegame().DailySavegame.TotalDayLogin = 0;
        // Cleared before SaveData, so that each case starts from a file that really holds 0 coins
        // and 0 days.
        Data().writeStepHook = nullptr;
        Data().SaveData();
        if (c.stop == Stop::SaveWriteFails)
            Data().writeStepHook = [](engine::WriteStep s) {
                // Returning false at this step makes the write fail, which leads GiveReward into
                // its branch for a claim that was not saved.
                return s != engine::WriteStep::TempWritten;
            };
        Open();
        Claim();
        // Long enough for the flight to start and too short for it to land, as the first case
        // needs.
        Frames(10);
        Data().writeStepHook = nullptr;
        // Confirms that the coins are still in the air, or the case would not test what its name
        // says.
        if (c.stop == Stop::DuringFlight) {
            EXPECT_TRUE(dynamic_cast<ClaimCoinCtrl*>(ui->_claimCoinCtrl.Get())->IsPlaying());
        }
        if (c.stop == Stop::SaveWriteFails) {
            EXPECT_EQ(Coins(), 0) << "nothing given in memory either";
            EXPECT_TRUE(ClaimShown()) << "the day can still be claimed";
            EXPECT_TRUE(ui->Notify()->gameObject()->ActiveSelf());
        }
        if (c.stop == Stop::BeforeSettingsWrite) {
            // The settings file as it was before the claim.
            Store(0, std::nullopt);
            // Puts the old settings on disk while the save file keeps the claim. Store also zeroes
            // the save's count in memory, but the reload below brings back the 1 from disk.
            engine::Prefs::Save();
        }
        // The process dies here: the next start reads both files.
        Data().LoadData();
        // Catches the settings up from 0 to 1 in the third case and writes them, which is why the
        // file is expected to hold 1 afterwards.
        popup->LoadData();
        EXPECT_EQ(CoinsOnDisk(), c.coinsAfter);
        EXPECT_EQ(ClaimedOnDisk(), c.claimedAfter);
        EXPECT_EQ(popup->CanClaim(), c.claimedAfter == 0) << "paid days are not offered again";
        Seconds(2);
        popup->gameObject()->SetActive(false);
        Popup::ClearActivePopups();
    }
}

} // namespace
