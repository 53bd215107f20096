/*
 * Checks the hub as the player meets it: which buttons show at each level, what a press answers,
 * when the daily popup opens and how the wardrobe slide moves. The fixture puts a UIManager on the
 * canvas, answers the remote switches from a map, and has ShowHome write level and mail into the
 * save before it shows the panel again. A test that wants a screen to open plugs one into the
 * UIManager by hand; a mode left without one answers with the toast. Further tests check the
 * login-date rule without a scene and compare the hub's pictures with the built atlas and the art
 * folder.
 */
#include "meta/HomePanel.h"

#include "core/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "meta/HomeGates.h"
#include "shell/GameTest.h"
#include "shell/NotifyCtrl.h"
#include "shell/Scenes.h"
#include "shell/ShellServices.h"
#include "shell/TransitionPanel.h"
#include "shell/UIManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A screen that only records that it was opened.
class HomePanelTest : public GameTest {
protected:
    explicit HomePanelTest(Setup setup = Screens()) : GameTest(setup) {}

protected:
    // The base class goes first because it makes the canvas that the manager and the toast are put
    // on. PressAndRead reaches the toast through the manager, so both must exist before a test
    // presses anything.
    void SetUp() override {
        GameTest::SetUp();
        ui = canvas->AddComponent<UIManager>();
        ui->_notifyCtrl = scenes::BuildNotify(canvas);
        remote.clear();
        ShellServices::Calls calls;
        // A switch the test has not set gives the caller's own default. The map is looked up on
        // every call, so a test can change a switch after the hub is already on screen.
        calls.remoteBool = [this](const std::string& key, bool def) {
            auto it = remote.find(key);
            return it == remote.end() ? def : it->second;
        };
        ShellServices::Override(calls);
    }
    // The replaced call captures this fixture, so it is taken out before the base class clears the
    // scene away.
    void TearDown() override {
        ShellServices::Reset();
        GameTest::TearDown();
    }

    // The hub for a player of `level`, shown.
    HomePanel* ShowHome(int level, size_t mails = 0) {
        // The save is written before the panel is shown, because the hub works out its gates from
        // the save at that moment. The mailbox gets `mails` entries that all carry id 1; only
        // their number matters here.
        Data().Savegame().LevelSavegame.Level = level;
        Data().Savegame().MailSavegame.MailIds.assign(mails, 1);
        // Built on the first call and reused after that, so a pointer kept from an earlier call in
        // the same test still names the same panel.
        if (!home) home = HomePanel::Build(canvas);
        // Switched off and on again so that OnEnable runs even if the hub is already showing; a
        // plain SetActive(true) would change nothing then.
        home->gameObject()->SetActive(false);
        home->gameObject()->SetActive(true);
        Frames(1);
        return home;
    }
    // Looks at the whole parent chain, so a button under a hidden parent counts as hidden. An
    // unattached handle also counts as hidden, which means EXPECT_FALSE(Shown(...)) alone does not
    // prove that the button exists.
    static bool Shown(const engine::Handle<engine::Button>& b) {
        return b.Get() && b->gameObject()->ActiveInHierarchy();
    }
    static bool Shown(const engine::Handle<engine::GameObject>& g) {
        return g.Get() && g->ActiveInHierarchy();
    }
    // What pressing the button does, as the player sees it: the toast's text, or "".
    std::string PressAndRead(const engine::Handle<engine::Button>& b) {
        // The toast is hidden and blanked before the press, so text left by an earlier press
        // cannot be read as this one's answer. A toast that stays hidden yields "".
        auto* n = ui->Notify();
        n->gameObject()->SetActive(false);
        n->_message->SetText("");
        b->Press();
        return n->gameObject()->ActiveSelf() ? n->_message->GetText() : "";
    }
    // Created hidden, so the screen becomes visible only if the code under test opens it; `intros`
    // then tells how often that happened.
    StubScreen* Stub(const char* name) {
        auto* go = engine::NewUIObject(name, canvas);
        go->SetActive(false);
        return go->AddComponent<StubScreen>();
    }

    UIManager* ui = nullptr;
    HomePanel* home = nullptr;
    std::map<std::string, bool> remote;
};

TEST_F(HomePanelTest, GatesByLevelShowLockAndSayComingSoon) {
    // Per level: which buttons are visible, which gated buttons are still locked, and which
    // of the visible ones answer "Comming soon" (every mode screen is absent here).
    struct Case {
        int level;
        std::vector<std::string> shown, hidden, locked, open;
    };
    // The shop and room buttons are visible from level 1 but locked, and open at levels 2 and 3.
    // The other gated buttons have no locked stage: they go straight from hidden to shown, five of
    // them at level 2 and three at level 3.
    const Case cases[] = {
        {1,
         {"StreamBtn", "SupermarketBtn", "RoomDecorBtn", "SettingBtn", "UserProfileBtn"},
         {"DecorBtn", "PetBtn", "BlindShipBtn", "TravelBtn", "PartTimeJobBtn", "CanteenBtn",
          "MailBtn", "DailyRewardBtn"},
         {"SupermarketBtn", "RoomDecorBtn"},
         {"StreamBtn", "SettingBtn", "UserProfileBtn"}},
        {2,
         {"StreamBtn", "SupermarketBtn", "RoomDecorBtn", "DecorBtn", "PetBtn", "PartTimeJobBtn",
          "CanteenBtn", "DailyRewardBtn"},
         {"BlindShipBtn", "TravelBtn", "MailBtn"},
         {"RoomDecorBtn"},
         {"StreamBtn", "SupermarketBtn", "DecorBtn", "PetBtn", "PartTimeJobBtn", "CanteenBtn",
          "DailyRewardBtn"}},
        {3,
         {"StreamBtn", "SupermarketBtn", "RoomDecorBtn", "DecorBtn", "PetBtn", "PartTimeJobBtn",
          "CanteenBtn", "DailyRewardBtn", "BlindShipBtn", "TravelBtn", "MailBtn"},
         {},
         {},
         {"SupermarketBtn", "RoomDecorBtn", "BlindShipBtn", "TravelBtn", "MailBtn", "CanteenBtn",
          "DailyRewardBtn", "PartTimeJobBtn"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        HomePanel* h = ShowHome(c.level);
        // The keys must match the names in the table exactly. Looking up an unknown name with []
        // adds an empty handle, and an empty handle passes as hidden.
        std::map<std::string, engine::Handle<engine::Button>> buttons = {
            {"StreamBtn", h->_streamBtn},
            {"SupermarketBtn", h->_supermarketBtn},
            {"RoomDecorBtn", h->_roomDecorBtn},
            {"SettingBtn", h->_settingBtn},
            {"UserProfileBtn", h->_userProfileBtn},
            {"DecorBtn", h->_decorBtn},
            {"PetBtn", h->_petBtn},
            {"BlindShipBtn", h->_blindShipBtn},
            {"TravelBtn", h->_travelBtn},
            {"PartTimeJobBtn", h->_partTimeJobBtn},
            {"CanteenBtn", h->_canteenBtn},
            {"MailBtn", h->_mailBtn},
            {"DailyRewardBtn", h->_dailyRewardBtn}};
        for (const auto& name : c.shown)
            EXPECT_TRUE(Shown(buttons[name])) << name;
        for (const auto& name : c.hidden)
            EXPECT_FALSE(Shown(buttons[name])) << name;
        // The lock icon and the button's Interactable flag must be opposites, so both are checked
        // against the one `locked` list.
        bool supermarketLocked =
            std::find(c.locked.begin(), c.locked.end(), "SupermarketBtn") != c.locked.end();
        bool roomLocked =
            std::find(c.locked.begin(), c.locked.end(), "RoomDecorBtn") != c.locked.end();
        EXPECT_EQ(Shown(h->_supermarketLock), supermarketLocked);
        EXPECT_EQ(h->_supermarketBtn->Interactable(), !supermarketLocked);
        EXPECT_EQ(Shown(h->_roomDecorLock), roomLocked);
        EXPECT_EQ(h->_roomDecorBtn->Interactable(), !roomLocked);
        for (const auto& name : c.locked)
            EXPECT_EQ(PressAndRead(buttons[name]), "") << name << " is locked: no answer";
        for (const auto& name : c.open)
            EXPECT_EQ(PressAndRead(buttons[name]), "Comming soon") << name;
    }
}

TEST_F(HomePanelTest, MailBadgeFollowsTheMailboxAndDailyPopupOpensFromLevelTwo) {
    // The popup starts hidden, so finding it active later means that showing the hub opened it. It
    // is closed by hand between steps for the same reason.
    auto* daily = engine::NewUIObject("DailyLogin", canvas);
    daily->SetActive(false);
    ui->_dailyLogin = daily->AddComponent<Popup>();
    HomePanel* h = ShowHome(1);
    EXPECT_FALSE(daily->ActiveSelf()) << "no daily popup at level 1";
    EXPECT_TRUE(Shown(h->_dailyBadge) == false) << "the daily button is hidden, badge with it";
    ShowHome(3, 0);
    EXPECT_TRUE(daily->ActiveSelf()) << "level 3, today's reward not taken: the popup opens";
    EXPECT_TRUE(Shown(h->_mailBtn));
    EXPECT_FALSE(Shown(h->_mailBadge));
    daily->SetActive(false);
    ShowHome(3, 2);
    EXPECT_TRUE(Shown(h->_mailBadge));
    // Today's reward taken: badge off, button stays, no popup.
    daily->SetActive(false);
    // The date comes from the engine's clock, so the test holds on any day. Month and day are
    // padded to two digits, as in 2026-03-05T09:00:00.
    auto today = engine::Time::Today();
    StoredSettings::SetLastLoginDate(
        fmt::format("{0:04}-{1:02}-{2:02}T09:00:00", today.year, today.month, today.day));
    ShowHome(3);
    EXPECT_FALSE(daily->ActiveSelf());
    EXPECT_FALSE(Shown(h->_dailyBadge));
    EXPECT_TRUE(Shown(h->_dailyRewardBtn));
    // All seven taken: the daily button never shows again.
    StoredSettings::SetCurrentClaimed(7);
    // Only the claim count has changed since the button was last seen, so the finished cycle of
    // seven is what hides it.
    ShowHome(3);
    EXPECT_FALSE(Shown(h->_dailyRewardBtn));
}

TEST_F(HomePanelTest, StreamButtonOpensTheCookingMenuAndHidesHome) {
    auto* menu = Stub("PreCookingPanel");
    ui->_preCookingPanel = menu;
    HomePanel* h = ShowHome(1);
    // No frame runs between the press and the checks: without a curtain the whole switch happens
    // inside Press().
    EXPECT_TRUE(h->_streamBtn->Press());
    EXPECT_EQ(menu->intros, 1);
    EXPECT_FALSE(h->gameObject()->ActiveSelf());
}

TEST_F(HomePanelTest, ModeSwitchUsesTheCurtainOnlyWhenTheRemoteSwitchSaysSo) {
    auto* shop = Stub("SupermarketPanel");
    ui->_supermarketPanel = shop;
    ui->_transitionPanel = scenes::BuildTransitionPanel(canvas);
    HomePanel* h = ShowHome(2);
    // Set after the hub is shown, here and again below, so the test passes only if the switch is
    // read at the press and not remembered from the time of showing.
    remote["ShowTransition"] = false;
    h->_supermarketBtn->Press();
    EXPECT_EQ(shop->intros, 1) << "shown at once";
    EXPECT_FALSE(h->gameObject()->ActiveSelf());

    // The shop is put away by hand and the hub shown again, which restores the starting state. The
    // intro count is not reset, so the second opening has to bring it to 2.
    shop->gameObject()->SetActive(false);
    ShowHome(2);
    remote["ShowTransition"] = true;
    h->_supermarketBtn->Press();
    EXPECT_EQ(shop->intros, 1) << "not before the curtain is closed";
    EXPECT_TRUE(h->gameObject()->ActiveSelf());
    // Long enough for the curtain to close, which is when the shop gets its intro.
    Seconds(1.1f);
    EXPECT_EQ(shop->intros, 2);
}

TEST_F(HomePanelTest, WardrobeSlideStopsWhereItStandsAndTurnsBack) {
    HomePanel* h = ShowHome(2);
    auto* decor = h->_mainDecor.Get();
    // The rest position, read before any slide; this local hides the fixture's `home` pointer.
    engine::Vec2 home = decor->AnchoredPosition();
    Observer::Instance()->NotifyWithData(ObserverTopics::OnOpenDecor, true);
    // Half of the 0.5 s slide, so the decoration must be strictly between its rest position and
    // the target.
    Seconds(0.25f);
    float midway = decor->AnchoredPosition().y;
    EXPECT_GT(midway, home.y);
    EXPECT_LT(midway, h->_decorOpenTarget.y);
    Observer::Instance()->NotifyWithData(ObserverTopics::OnOpenDecor, false);
    Frames(1);
    // A slide back that started from the open target at y 500 would jump upward here; the one unit
    // of slack only absorbs rounding.
    EXPECT_LE(decor->AnchoredPosition().y, midway + 1) << "turns back from where it stood";
    // One full slide duration after turning back, the decoration must stand exactly where it
    // began.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(decor->AnchoredPosition().y, home.y);
    // Hidden: no longer listening.
    h->gameObject()->SetActive(false);
    Observer::Instance()->NotifyWithData(ObserverTopics::OnOpenDecor, true);
    EXPECT_FALSE(h->IsSliding());
}

// Works on plain values with a fixed today, so it needs neither a scene nor the real clock.
TEST(HomeDaily, LastLoginDateAgainstToday) {
    const engine::CalendarDate today{2026, 12, 23, 10, 0, 0};
    struct Case {
        std::string last;
        int claimed;
        bool taken, complete;
    };
    // Calendar days are compared, not elapsed hours: 23:59:59 on the 22nd is only ten hours before
    // today's 10:00, yet today's reward is still open. Text that is no date counts as not taken,
    // as does an empty one. The cycle is complete at 7 claims and not at 6.
    const Case cases[] = {
        {"", 0, false, false},
        {"2026-12-23T08:15:00", 1, true, false},
        {"2026-12-22T23:59:59", 1, false, false},
        {"2027-01-02T00:00:00", 2, true, false}, // a date after today also counts as taken
        {"not a date", 3, false, false},
        {"2026-12-20T10:00:00", 6, false, false},
        {"2026-12-20T10:00:00", 7, false, true},
    };
    for (const auto& c : cases) {
        HomeDaily d = HomeDaily::From(c.last, c.claimed, today);
        EXPECT_EQ(d.takenToday, c.taken) << c.last;
        EXPECT_EQ(d.cycleComplete, c.complete) << c.claimed;
    }
}

// The hub with every picture named (blank squares stand in for the art).
class HomeArtTest : public HomePanelTest {
protected:
    // Static because its result is handed to the base constructor, before this object exists.
    static Setup Named() {
        Setup s = Screens();
        s.blankSprites = 100;
        return s;
    }
    HomeArtTest() : HomePanelTest(Named()) {}

    // A file that cannot be opened reads as "", so callers have to rule out empty text themselves.
    static std::string Read(const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// The hub is on show under or beside nearly every other screen (the trip picker over it, a
// results screen handing over to it), and a page becomes a texture as soon as anything draws
// from it: every picture it shows must come from its own pages, never from a mode's big ones.
TEST_F(HomeArtTest, DrawsOnlyFromTheHubsOwnPages) {
    // With exceptions turned off, a missing or broken index comes back as a discarded value, which
    // the next line turns into a readable failure.
    auto index = nlohmann::json::parse(
        Read(std::string(NOMCAST_BINARY_DIR) + "/assets/atlas/atlas.json"), nullptr, false);
    ASSERT_FALSE(index.is_discarded()) << "the built atlas index";
    const std::set<std::string> own{"hub", "ui", "room", "rooms", "roomwall", "streamer"};
    // Level 1 has the fewest buttons and level 3 has all the gated ones; 9 stands for a player
    // well past the last gate.
    for (int level : {1, 3, 9}) {
        ShowHome(level);
        std::set<std::string> groups;
        std::vector<engine::UIImage*> images;
        home->gameObject()->GetComponentsInChildren(images);
        for (auto* img : images) {
            const std::string name = SpriteOf(img);
            // Pictures that are hidden or have no sprite name draw nothing from the atlas, so they
            // are left out.
            if (name.empty() || !img->gameObject()->ActiveInHierarchy()) continue;
            const auto& sprites = index["sprites"];
            ASSERT_TRUE(sprites.contains(name)) << name;
            // A sprite stores the number of its page, and the page stores its group. A page
            // without a group gives "", which is not in `own` and therefore fails below.
            const std::string group =
                index["pages"].at(sprites[name].at("page").get<size_t>()).value("group", "");
            groups.insert(group);
            EXPECT_TRUE(own.count(group))
                << "level " << level << ": " << name << " is on a " << group << " page";
        }
        // Keeps the test from passing on an empty hub: if no picture were visited, the loop above
        // would have nothing to reject.
        EXPECT_TRUE(groups.count("hub")) << "level " << level << ": the buttons' icons";
    }
}

// The hub's icons are copies of the art they show; a redrawn original must be copied again.
TEST_F(HomeArtTest, IconsMatchTheArtTheyShow) {
    const std::string art = std::string(NOMCAST_SOURCE_DIR) + "/assets/art/";
    const std::pair<const char*, const char*> copies[] = {
        {"hub_icon_shop", "food/chips_bag"},
        {"hub_icon_canteen", "products/omurice"},
        {"hub_icon_blindbag", "products/blind_bag_main"},
        {"hub_icon_parttime", "food/boba_tea"},
        {"hub_icon_stream", "food/chicken_drumstick"},
        {"hub_icon_travel", "travel/trip_icon_beach"},
        {"hub_icon_gift", "fx/giftbox_body"},
        {"hub_icon_gift_lid", "fx/giftbox_lid"}};
    for (auto [copy, original] : copies) {
        // The files are compared byte for byte, so even a change of spacing in the original calls
        // for a new copy. The check for empty text matters because two missing files would compare
        // equal.
        const std::string a = Read(art + "hub/" + copy + ".svg"), b = Read(art + original + ".svg");
        EXPECT_FALSE(a.empty()) << copy;
        EXPECT_EQ(a, b) << copy << " differs from " << original;
    }
}

} // namespace
