/*
 * Drives the settings popup mostly through its buttons and checks which of them show, when the way
 * home runs, and that switches and stored volumes agree. The fixture builds a new popup for each
 * test and counts runs of the way home in wentHome. Close presses a button and expects the popup
 * to be hidden half a second later, so a test can open it again.
 */
#include "meta/SettingPopup.h"

#include "engine/ui/Button.h"
#include "shell/GameTest.h"

namespace {

class SettingTest : public GameTest {
protected:
    SettingTest() : GameTest(Screens()) {}

public:
    void SetUp() override {
        // The canvas comes from the base fixture, so its SetUp has to run first.
        GameTest::SetUp();
        popup = SettingPopup::Build(canvas);
    }
    // As a session opens it: with its way home.
    void OpenInSession(bool dishAtStake = false) {
        popup->SetBackHome([this] { ++wentHome; }, dishAtStake);
        Open();
    }
    void Open() {
        popup->ShowPopup(nullptr);
        Seconds(0.5f);
    }
    void Close(engine::Button* b) {
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_TRUE(b->Press());
        Seconds(0.5f);
        ASSERT_FALSE(popup->gameObject()->ActiveSelf());
    }

    SettingPopup* popup = nullptr;
    int wentHome = 0;
};

TEST_F(SettingTest, HomeLeadsHomeAndTheXAndTheOverlayOnlyClose) {
    Open();
    EXPECT_FALSE(popup->_homeButton->gameObject()->ActiveSelf()) << "no way home at home";
    Close(popup->_XButton.Get());
    for (engine::Button* closer : {popup->OverlayBtn(), popup->_XButton.Get()}) {
        // Opened anew for each closer, because the previous close has forgotten the way home.
        OpenInSession();
        EXPECT_TRUE(popup->_homeButton->gameObject()->ActiveInHierarchy());
        Close(closer);
        EXPECT_EQ(wentHome, 0) << "closing the popup stays in the session";
    }
    OpenInSession();
    Close(popup->_homeButton.Get());
    EXPECT_EQ(wentHome, 1);
}

TEST_F(SettingTest, LeavingWithACookedDishAsksOnceFirst) {
    struct Case {
        const char* name;
        bool stay; // the answer: Stay, then Home again and Leave
    } cases[] = {{"leave at once", false}, {"stay, then leave", true}};
    for (auto& c : cases) {
        // The fixture is shared by both cases, so the count starts again for each.
        wentHome = 0;
        OpenInSession(true);
        ASSERT_TRUE(popup->_homeButton->Press());
        Seconds(0.2f);
        EXPECT_EQ(wentHome, 0) << c.name << ": asked before the dish goes";
        EXPECT_TRUE(popup->_leaveAsk->ActiveInHierarchy()) << c.name;
        if (c.stay) {
            // Stay hides the question but leaves the dish at stake, so the next Home press has to
            // ask again before Leave can be pressed.
            ASSERT_TRUE(popup->_stayButton->Press());
            Seconds(0.2f);
            EXPECT_FALSE(popup->_leaveAsk->ActiveSelf()) << c.name;
            EXPECT_TRUE(popup->gameObject()->ActiveSelf()) << c.name << ": still in settings";
            ASSERT_TRUE(popup->_homeButton->Press());
            Seconds(0.2f);
        }
        Close(popup->_leaveButton.Get());
        EXPECT_EQ(wentHome, 1) << c.name;
        // The last case ended with the question open; this opening shows that the hide put it
        // away.
        OpenInSession(true);
        EXPECT_FALSE(popup->_leaveAsk->ActiveSelf()) << c.name << ": the question starts hidden";
        Close(popup->_XButton.Get());
    }
}

TEST_F(SettingTest, EveryHideForgetsTheSessionsWayHome) {
    struct Case {
        const char* how;
        std::function<void(SettingTest&)> hide;
    };
    const Case cases[] = {
        {"close", [](SettingTest& t) { t.Close(t.popup->_XButton.Get()); }},
        {"home", [](SettingTest& t) { t.Close(t.popup->_homeButton.Get()); }},
        {"overlay", [](SettingTest& t) { t.Close(t.popup->OverlayBtn()); }},
        {"all popups",
         [](SettingTest& t) {
             // This way presses no button, so it waits by itself where the others rely on Close.
             Popup::HideAllPopups();
             t.Seconds(0.5f);
         }},
    };
    for (const auto& c : cases) {
        OpenInSession();
        int homeBefore = wentHome;
        c.hide(*this);
        // Home is the one way of hiding that may raise the count.
        if (std::string(c.how) != "home") {
            EXPECT_EQ(wentHome, homeBefore) << c.how;
        }
        EXPECT_FALSE(popup->onBackHome) << c.how;
        // Taken after the hide, so the run that belongs to the home case is not held against the
        // second visit.
        int before = wentHome;
        Open(); // at home now: nobody sets it
        EXPECT_FALSE(popup->_homeButton->gameObject()->ActiveSelf()) << c.how;
        ASSERT_FALSE(popup->_homeButton->Press());
        Close(popup->_XButton.Get());
        EXPECT_EQ(wentHome, before) << "an old session's way home ran after " << c.how;
    }
}

TEST_F(SettingTest, SwitchesFollowTheVolumesAndPersist) {
    // Written before the popup opens, to show that ShowPopup reads the volumes and does not rely
    // on what Awake saw.
    engine::Prefs::SetFloat("Music", 0);
    Open();
    EXPECT_EQ(popup->_bgImage->_image->GetSprite(), popup->_bgImage->_off) << "set when shown";
    EXPECT_EQ(popup->_sfxImage->_image->GetSprite(), popup->_sfxImage->_on);
    ASSERT_TRUE(popup->_bgButton->Press());
    ASSERT_TRUE(popup->_sfxButton->Press());
    EXPECT_EQ(Plays("click"), 0) << "turning sound off is silent";
    Close(popup->_XButton.Get());
    // Closing and reopening the preferences makes the values below come from the saved folder and
    // not from memory.
    engine::Prefs::Close();
    engine::Prefs::Open(folder.string());
    // The default of -1 makes a missing key fail: music went from 0 to 1 and sound from on to 0.
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("Music", -1), 1.0f);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("Sound", -1), 0.0f);
    Open();
    EXPECT_EQ(popup->_sfxImage->_image->GetSprite(), popup->_sfxImage->_off);
    ASSERT_TRUE(popup->_sfxButton->Press());
    EXPECT_EQ(Plays("click"), 1) << "turning it on clicks";
}

} // namespace
