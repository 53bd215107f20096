/*
 * Exercises the rename rules, the three switches and saving on hide. The table test calls
 * CleanName directly; the fixture tests put a badge and an open popup on one canvas over a known
 * save, then press the popup's real buttons. Results are checked where they must arrive: the save
 * in memory, the texts of both widgets, the reopened preferences and a second DataManager reading
 * the same folder. The tests share the fixture's order of setup, since the badge copies its texts
 * from the save when it is enabled.
 */
#include "meta/SettingProfilePopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "live/LevelProcessCtrl.h"
#include "meta/SettingArt.h"
#include "meta/UserProfile.h"
#include "shell/GameTest.h"

#include <optional>
#include <string>

namespace {

// Counts whole strings, not bytes, so a character of several bytes adds one code point per
// repetition. An n of zero or less gives an empty string.
std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

TEST(ChannelNameRules, TrimmedCutToTwentyCodePointsBlankRefused) {
    struct Case {
        std::string raw;
        std::optional<std::string> stored;
    };
    // In the row with 19 x's, trimming drops the two leading spaces and leaves 19 + 1 + 2 = 22
    // code points; the cut to 20 keeps the x's and the inner space, so a stored name may end in a
    // space.
    const Case cases[] = {
        {"  Chef Momo  ", "Chef Momo"},
        {"Momo", "Momo"},
        {"", std::nullopt},
        {"     ", std::nullopt},
        {"\t\n \r", std::nullopt},
        {"\u3000\u00a0", std::nullopt}, // ideographic and no-break spaces
        {"\u3000Momo\u2003", "Momo"},
        {Repeat("abcde", 5), Repeat("abcde", 4)},
        {Repeat("é", 25), Repeat("é", 20)},                      // two bytes each
        {Repeat("🍩", 22), Repeat("🍩", 20)},                      // four bytes each, never split
        {"  " + Repeat("x", 19) + " yz", Repeat("x", 19) + " "}, // cut after the trim
        {"<b>Bold</b>", "<b>Bold</b>"},                          // markup is just characters
    };
    for (const auto& c : cases) {
        auto got = SettingProfilePopup::CleanName(c.raw);
        // Compares optionals, so a refused name must be nullopt; an empty string would not pass
        // for it.
        EXPECT_EQ(got, c.stored) << "'" << c.raw << "'";
        if (got) {
            EXPECT_LE(engine::CodePointCount(*got), 20u);
        }
    }
}

class ProfileTest : public GameTest {
protected:
    ProfileTest() : GameTest(Screens()) {}

protected:
    // The save is filled before the badge is built, because the badge reads name and level while
    // it wakes. The counter is registered last, so it sees only renames announced after the popup
    // has opened.
    void SetUp() override {
        GameTest::SetUp();
        Data().Savegame().UserInfo.UserName = "Nomnom Channel";
        Data().Savegame().LevelSavegame = {2, 1};
        badge = UserProfile::Build(canvas, {0.5f, 1}, {0, -200});
        popup = SettingProfilePopup::Build(canvas);
        popup->ShowPopup(nullptr);
        Seconds(0.5f); // the intro blocks the buttons
        Observer::Instance()->AddObserver(
            ObserverTopics::OnChangeName,
            ObserverCallback(this, "count", [this](const std::any&) { ++renames; }));
    }
    // Goes through the input and the save button rather than ChangeName, so the wiring is tested
    // too. A failed ASSERT here leaves only this helper; the calling test carries on.
    void Rename(const std::string& typed) {
        popup->_channelName->SetText(typed);
        ASSERT_TRUE(popup->_saveName->Press());
    }
    // The save as the next launch reads it.
    UserSavegame Reloaded() {
        // A separate manager with the same key and folder knows only what is on disk, so a change
        // made in memory alone does not show up here.
        DataManager fresh(Data().KEY);
        fresh.SetDataFolder(folder.string());
        fresh.LoadData();
        return fresh.Savegame();
    }
    std::string BadgeName() const { return badge->_userNameTxt->GetText(); }

    UserProfile* badge = nullptr;
    SettingProfilePopup* popup = nullptr;
    int renames = 0;
};

TEST_F(ProfileTest, ARenameIsStoredTrimmedAndTheBadgeShowsItAtOnce) {
    Rename("   Chef Momo  ");
    EXPECT_EQ(Data().UserInfo().UserName, "Chef Momo");
    EXPECT_EQ(popup->_channelName->GetText(), "Chef Momo") << "the input shows what was stored";
    EXPECT_EQ(BadgeName(), "Chef Momo");
    EXPECT_EQ(renames, 1);
    EXPECT_EQ(Reloaded().UserInfo.UserName, "Chef Momo") << "written to the save file";
}

TEST_F(ProfileTest, ALongNameIsCutNotRefused) {
    // 5 bowls and 20 letters make 25 code points; the cut to 20 leaves 5 bowls and 15 letters,
    // which is "Ramen" three times.
    Rename(Repeat("🍜", 5) + Repeat("Ramen", 4));
    EXPECT_EQ(Data().UserInfo().UserName, Repeat("🍜", 5) + Repeat("Ramen", 3));
    EXPECT_EQ(popup->_channelName->GetText(), Data().UserInfo().UserName);
}

TEST_F(ProfileTest, ABlankNameBringsTheStoredOneBack) {
    for (const char* blank : {"", "    ", "\t \u3000"}) {
        Rename(blank);
        EXPECT_EQ(Data().UserInfo().UserName, "Nomnom Channel");
        EXPECT_EQ(popup->_channelName->GetText(), "Nomnom Channel");
        EXPECT_EQ(BadgeName(), "Nomnom Channel");
    }
    EXPECT_EQ(renames, 0) << "nothing is announced";
}

// The name has 3 + 4 + 4 = 11 code points, so the badge must draw 11 glyph quads.
TEST_F(ProfileTest, MarkupInANameIsShownLiterally) {
    Rename("<b>Momo</b>");
    EXPECT_EQ(Data().UserInfo().UserName, "<b>Momo</b>");
    EXPECT_EQ(BadgeName(), "<b>Momo</b>");
    EXPECT_FALSE(badge->_userNameTxt->RichText());
    EXPECT_FALSE(popup->_channelName->TextComponent()->RichText());
    // Every character is drawn, the tags too (a markup reading would draw four).
    EXPECT_EQ(badge->_userNameTxt->GlyphQuadCount(), engine::CodePointCount(BadgeName()));
}

TEST_F(ProfileTest, ThePopupBarFillsToTenWhileTheBadgeUsesTheLevelTable) {
    // The same 1 experience is a tenth of the popup's fixed bar and a third of the badge's.
    EXPECT_FLOAT_EQ(popup->_levelProcess->MaxValue(), 10.0f);
    EXPECT_FLOAT_EQ(popup->_levelProcess->CurrentValue(), 1.0f);
    EXPECT_EQ(popup->_levelTxt->GetText(), "Level 2");
    EXPECT_FLOAT_EQ(badge->_levelProcess->MaxValue(), 3.0f) << "level 2 needs 3 in the table";
    EXPECT_FLOAT_EQ(badge->_levelProcess->CurrentValue(), 1.0f);
    EXPECT_EQ(badge->_levelTxt->GetText(), "2");
}

TEST_F(ProfileTest, SwitchesPersistAndTheClickPlaysOnlyWhenSoundTurnsOn) {
    struct Step {
        engine::Button* button;
        const char* key;
        float stored; // after the tap
        int clicks;   // clicks played so far
    };
    // The steps build on each other: each tap flips what the one before left, and the click count
    // is a running total, so they can't be reordered freely.
    const Step steps[] = {
        {popup->_sfxButton.Get(), "Sound", 0, 0},
        {popup->_sfxButton.Get(), "Sound", 1, 1},
        {popup->_bgButton.Get(), "Music", 0, 1},
        {popup->_bgButton.Get(), "Music", 1, 1},
        {popup->_vibrationButton.Get(), "VIBRATION", 0, 1},
        {popup->_vibrationButton.Get(), "VIBRATION", 1, 1},
    };
    for (const auto& s : steps) {
        ASSERT_TRUE(s.button->Press()) << s.key;
        engine::Prefs::Close(); // as a new launch reads them
        engine::Prefs::Open(folder.string());
        // Vibration is stored as an int and the volumes as floats, so each key needs its own
        // getter. The default of -1 can't be mistaken for a stored 0 or 1.
        float stored = std::string(s.key) == "VIBRATION"
                           ? static_cast<float>(engine::Prefs::GetInt(s.key, -1))
                           : engine::Prefs::GetFloat(s.key, -1);
        EXPECT_EQ(stored, s.stored) << s.key;
        EXPECT_EQ(Plays("click"), s.clicks) << s.key << " to " << s.stored;
    }
    // The steps ended with sound on, so this press turns it off and the next turns it on again.
    popup->_sfxButton->Press();
    EXPECT_EQ(popup->_sfxImage->_image->GetSprite(), SettingArt::SwitchOff());
    popup->_sfxButton->Press();
    EXPECT_EQ(popup->_sfxImage->_image->GetSprite(), SettingArt::SwitchOn());
}

TEST_F(ProfileTest, HidingSavesFirst) {
    // The name is changed behind the popup's back and no save is called here, so it can reach the
    // file only through hiding. The file is read before any time passes, which means the save
    // can't wait for the closing animation.
    Data().Savegame().UserInfo.UserName = "Typed Elsewhere";
    engine::Prefs::SetFloat("Music", 0.25f);
    ASSERT_TRUE(popup->HideBtn()->Press());
    EXPECT_EQ(Reloaded().UserInfo.UserName, "Typed Elsewhere");
    engine::Prefs::Close();
    engine::Prefs::Open(folder.string());
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("Music", -1), 0.25f);
    Seconds(0.5f);
    EXPECT_FALSE(popup->gameObject()->ActiveSelf());
}

} // namespace
