/*
 * Pins down the fallback values, key names and types behind StoredSettings, then the format rule
 * for the save key in GameSettings. Prefs is shared by the whole process, so both storage tests
 * call Close before they start, and the one that writes calls it again at the end. The last test
 * loads the real settings from the source tree's assets.
 */
#include "core/StoredSettings.h"

#include "core/GameSettings.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Prefs.h"

#include <gtest/gtest.h>

namespace {
TEST(StoredSettings, DefaultsWhenAbsent) {
    engine::Prefs::Close();
    EXPECT_FALSE(StoredSettings::HasFirstLoadGame());
    EXPECT_FALSE(StoredSettings::HasInstantRate());
    EXPECT_FLOAT_EQ(StoredSettings::GetMusic(), 1.0f);
    EXPECT_FLOAT_EQ(StoredSettings::GetSound(), 1.0f);
    EXPECT_TRUE(StoredSettings::GetVibration());
    EXPECT_EQ(StoredSettings::GetLastLoginDate(), "");
    EXPECT_EQ(StoredSettings::GetCurrentClaimed(), 0);
    EXPECT_EQ(StoredSettings::GetCanteenBonusLevelFood(), 1);
    EXPECT_EQ(StoredSettings::GetCanteenBonusPointFood(), 0);
    EXPECT_FALSE(StoredSettings::HasTutorialCanteenShown());
}

TEST(StoredSettings, ValuesLandUnderTheirKeysAndTypes) {
    engine::Prefs::Close();
    // Each value differs from its fallback, and the numbers differ from one another, so a setter
    // that wrote nothing or used a neighbour's key would show up.
    StoredSettings::MarkFirstLoadGame();
    StoredSettings::MarkInstantRate();
    StoredSettings::SetMusic(0.25f);
    StoredSettings::SetSound(0.5f);
    StoredSettings::SetVibration(false);
    StoredSettings::SetLastLoginDate("2024-03-01T08:00:00");
    StoredSettings::SetCurrentClaimed(4);
    StoredSettings::SetCanteenBonusLevelFood(3);
    StoredSettings::SetCanteenBonusPointFood(7);
    StoredSettings::MarkTutorialCanteenShown();
    using engine::Prefs;
    // The key texts are spelled out instead of taken from the constants, so changing a constant,
    // which would orphan values already stored, fails here.
    EXPECT_TRUE(Prefs::HasKey("FirstLoadGame"));
    EXPECT_TRUE(Prefs::HasKey("InstantRate"));
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Music"), 0.25f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Sound"), 0.5f);
    EXPECT_EQ(Prefs::GetInt("VIBRATION", 1), 0);
    EXPECT_EQ(Prefs::GetString("LastLoginDate"), "2024-03-01T08:00:00");
    EXPECT_EQ(Prefs::GetInt("CurrentClaimed"), 4);
    EXPECT_EQ(Prefs::GetInt("CanteenBonusLevelFood"), 3);
    EXPECT_EQ(Prefs::GetInt("CanteenBonusPointFood"), 7);
    EXPECT_TRUE(Prefs::HasKey("TutorialCanteenShown"));
    EXPECT_FALSE(StoredSettings::GetVibration());
    EXPECT_EQ(StoredSettings::GetCanteenBonusLevelFood(), 3);
    Prefs::Close();
}

TEST(GameSettings, KeyIsSixCapitalLettersOrDigits) {
    struct Case {
        const char* key;
        bool valid;
    };
    // The last case has five letters but six bytes in UTF-8, so a length check alone would let it
    // through.
    const Case cases[] = {{"NMC7Q4", true},  {"000000", true},   {"ABCDEF", true},
                          {"ABCDE", false},  {"ABCDEFG", false}, {"abcdef", false},
                          {"ABC-EF", false}, {"", false},        {"ABCDÉ", false}};
    for (const auto& c : cases)
        EXPECT_EQ(GameSettings::IsValidKey(c.key), c.valid) << c.key;
}

TEST(GameSettings, TheShippedKeyIsValid) {
    engine::AssetStore::SetRoots({std::string(NOMCAST_SOURCE_DIR) + "/assets"});
    auto s = GameSettings::Load();
    ASSERT_TRUE(s);
    EXPECT_TRUE(GameSettings::IsValidKey(s->KEY));
}
} // namespace
