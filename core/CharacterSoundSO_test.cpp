/*
 * Checks the character sound tables and the game sound list, first on small assets written by the
 * test and then on the shipped ones. The fixture tests capture the log to tell lookups that warn
 * from lookups that stay silent; the shipped test walks the enum values and a fixed list of effect
 * names, so that a gap in the assets shows up as a failure.
 */
#include "core/CharacterSoundSO.h"

#include "core/GameSoundSO.h"
#include "core/TestAssetFolder.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

class SoundTables : public TestAssetFolder {};

TEST_F(SoundTables, MissingEntriesWarnWithTheKindName) {
    // Type 2 has a clip while type 3 has an empty one, so the loaded table ends up with a single
    // eat sound.
    Asset("SO/Sound/T", R"({"EatSounds": [{"Type": 2, "Clip": "chew"}, {"Type": 3, "Clip": ""}],
        "EmotionSounds": [{"Type": 10, "Clip": "yay"}]})");
    auto t = CharacterSoundSO::Load("SO/Sound/T");
    ASSERT_TRUE(t);
    // The capture starts after loading, so the zero-line check below counts only lines from the
    // lookups.
    engine::LogCapture log;
    EXPECT_EQ(t->GetEatSound(SoundType::Eat), "chew");
    EXPECT_EQ(t->GetEmotionSound(EmotionType::Happy), "yay");
    EXPECT_EQ(log.Lines().size(), 0u);
    EXPECT_EQ(t->GetEatSound(SoundType::Noodle), ""); // an empty clip is no clip
    EXPECT_TRUE(log.Contains("Eat sound not found for type: Noodle", engine::LogLevel::Warning));
    EXPECT_EQ(t->GetEmotionSound(EmotionType::Spicy), "");
    EXPECT_TRUE(log.Contains("Emotion sound not found for type: Spicy", engine::LogLevel::Warning));
    CharacterSoundSO empty;
    EXPECT_EQ(empty.GetEatSound(SoundType::Drink), "");
}

TEST_F(SoundTables, GameSoundFindsEffectsByExactName) {
    Asset("SO/Sound/GameSound", R"({"BG_Supermarket": "m1", "BG_Shipping": "m2", "BG_Home": "m3",
        "BG_Live": "m4", "BG_PartimeJob": "m5", "BG_COOK": "m6", "Sounds": ["click", "done"]})");
    auto g = GameSoundSO::Load();
    ASSERT_TRUE(g);
    engine::LogCapture log;
    EXPECT_EQ(g->GetSound("done"), "done");
    // Differs from the stored name only in case, and must not match.
    EXPECT_EQ(g->GetSound("Done"), "");
    EXPECT_EQ(g->GetSound("nothing"), "");
    EXPECT_EQ(log.Lines().size(), 0u); // a missing name yields no sound and no message
    EXPECT_EQ(g->GetHomeSound(), "m3");
    EXPECT_EQ(g->MusicTracks(), (std::vector<std::string>{"m1", "m2", "m3", "m4", "m5", "m6"}));
}

TEST(SoundTablesShipped, EveryKindHasItsSound) {
    TestAssetFolder::UseShippedAssets();
    for (auto* path : {CharacterSoundSO::StreamerPath, CharacterSoundSO::PetPath}) {
        auto t = CharacterSoundSO::Load(path);
        ASSERT_TRUE(t) << path;
        engine::LogCapture log;
        for (int32_t k = 1; k < kSoundTypeCount; ++k) // Non makes no sound
            EXPECT_NE(t->GetEatSound(static_cast<SoundType>(k)), "") << path << " " << k;
        for (int32_t k = 1; k < kEmotionTypeCount; ++k) // None makes no sound
            EXPECT_NE(t->GetEmotionSound(static_cast<EmotionType>(k)), "") << path << " " << k;
    }
    auto g = GameSoundSO::Load();
    ASSERT_TRUE(g);
    for (auto& track : g->MusicTracks())
        EXPECT_FALSE(track.empty());
    // GetSound answers a listed effect with its own name, so comparing with the name proves it is
    // in the list.
    for (auto* name : {"click", "Take-Item", "Tear_Bag", "Food-Done", "readygo", "done", "levelup",
                       "colorwater", "shake-flour", "pouring-oil", "boiling-oil", "pouring-sault",
                       "boiling-sault", "ice-in-cup", "open-bottle-cap", "pour-in-gas-sfx"})
        EXPECT_EQ(g->GetSound(name), name);
}

} // namespace
