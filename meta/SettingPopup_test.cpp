#include "meta/SettingPopup.h"

#include "engine/ui/Button.h"
#include "shell/GameTest.h"

namespace {

class SettingTest : public GameTest {
protected:
    SettingTest() : GameTest(Screens()) {}

public:
    void SetUp() override {
        GameTest::SetUp();
        popup = SettingPopup::Build(canvas);
    }
    // As a session opens it: with its way home.
    void OpenInSession() {
        popup->onBackHome = [this] { ++wentHome; };
        Open();
    }
    void Open() {
        popup->ShowPopup(nullptr);
        Seconds(0.5f);
    }
    void Close(engine::Button* b) {
        ASSERT_TRUE(b->Press());
        Seconds(0.5f);
        ASSERT_FALSE(popup->gameObject()->ActiveSelf());
    }

    SettingPopup* popup = nullptr;
    int wentHome = 0;
};

TEST_F(SettingTest, TheCloseButtonLeadsHomeAndTheOverlayStays) {
    OpenInSession();
    Close(popup->OverlayBtn());
    EXPECT_EQ(wentHome, 0) << "the overlay only closes";
    OpenInSession();
    Close(popup->_XButton.Get());
    EXPECT_EQ(wentHome, 1);
}

TEST_F(SettingTest, EveryHideForgetsTheSessionsWayHome) {
    struct Case {
        const char* how;
        std::function<void(SettingTest&)> hide;
    };
    const Case cases[] = {
        {"close", [](SettingTest& t) { t.Close(t.popup->_XButton.Get()); }},
        {"overlay", [](SettingTest& t) { t.Close(t.popup->OverlayBtn()); }},
        {"all popups",
         [](SettingTest& t) {
             Popup::HideAllPopups();
             t.Seconds(0.5f);
         }},
    };
    for (const auto& c : cases) {
        OpenInSession();
        c.hide(*this);
        EXPECT_FALSE(popup->onBackHome) << c.how;
        int before = wentHome;
        Open(); // at home now: nobody sets it
        Close(popup->_XButton.Get());
        EXPECT_EQ(wentHome, before) << "X at home ran an old session's way home after " << c.how;
    }
}

TEST_F(SettingTest, SwitchesFollowTheVolumesAndPersist) {
    engine::Prefs::SetFloat("Music", 0);
    Open();
    EXPECT_EQ(popup->_bgImage->_image->GetSprite(), popup->_bgImage->_off) << "set when shown";
    EXPECT_EQ(popup->_sfxImage->_image->GetSprite(), popup->_sfxImage->_on);
    ASSERT_TRUE(popup->_bgButton->Press());
    ASSERT_TRUE(popup->_sfxButton->Press());
    EXPECT_EQ(Plays("click"), 0) << "turning sound off is silent";
    Close(popup->_XButton.Get());
    engine::Prefs::Close();
    engine::Prefs::Open(folder.string());
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("Music", -1), 1.0f);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("Sound", -1), 0.0f);
    Open();
    EXPECT_EQ(popup->_sfxImage->_image->GetSprite(), popup->_sfxImage->_off);
    ASSERT_TRUE(popup->_sfxButton->Press());
    EXPECT_EQ(Plays("click"), 1) << "turning it on clicks";
}

} // namespace
