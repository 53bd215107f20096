// The two default-save assets a new player starts from.
#include "core/DataExtensions.h"
#include "core/DataManager.h"
#include "engine/core/AssetStore.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {
// Walks both default saves from raw text to parsed JSON to a filled UserSavegame, then to the room
// lookups of DataManager. The ASSERT checks leave the test at once, so a failure in the first
// asset keeps the second from being looked at.
TEST(DefaultSave, BothAssetsGiveANewPlayerEverything) {
    engine::AssetStore::SetRoots({std::string(NOMCAST_SOURCE_DIR) + "/assets"});
    for (const char* asset : {DataManager::DefaultSaveAsset, DataManager::FallbackSaveAsset}) {
        auto text = engine::AssetStore::LoadText(asset);
        ASSERT_TRUE(text) << asset;
        // Every record and list is present (only equipped places may be null).
        auto j = nlohmann::json::parse(*text);
        // A null or bare value at the top level fails here, before the typed parse could fill it
        // in with defaults.
        for (auto& [name, record] : j.items())
            EXPECT_TRUE(record.is_object()) << asset << name;
        // Adding or removing a save record means changing this count along with both assets.
        EXPECT_EQ(j.size(), 9u) << asset;
        UserSavegame s;
        std::string error;
        ASSERT_TRUE(UserSavegame::FromJson(*text, s, error)) << asset << ": " << error;
        EXPECT_EQ(s.LevelSavegame.Level, 1) << asset;
        EXPECT_EQ(s.LevelSavegame.Exp, 0) << asset;
        EXPECT_GT(s.CurrencySavegame.CoinsAmount, 0) << asset;
        EXPECT_FALSE(s.UserInfo.UserName.empty()) << asset;
        const auto& w = s.SkinSavegames;
        // The hat is left out of this list, so a default save may start with none worn.
        for (auto* worn : {&w.EquippedHair, &w.EquippedBody, &w.EquippedBackground,
                           &w.EquippedTable, &w.EquippedPet}) {
            // Must come before the next line, which dereferences the optional.
            ASSERT_TRUE(*worn) << asset;
            EXPECT_NE(std::find(w.Skins.begin(), w.Skins.end(), **worn), w.Skins.end())
                << asset << ": wears what it does not own";
        }
        EXPECT_EQ(w.EquippedHair->Type, TypeItemDecor::hair);
        EXPECT_EQ(w.EquippedBody->Type, TypeItemDecor::body);
        EXPECT_EQ(w.EquippedBackground->Type, TypeItemDecor::bg);
        EXPECT_EQ(w.EquippedTable->Type, TypeItemDecor::table);
        EXPECT_EQ(w.EquippedPet->Type, TypeItemDecor::pet);
        for (int t = 0; t < 8; ++t) {
            // A fresh manager for each place keeps one lookup from affecting the next.
            DataManager dm("AAAAAA");
            dm.SetSavegame(s);
            auto placed = dm.GetRoomSavegameEquip(static_cast<TypeRoomDecor>(t));
            ASSERT_TRUE(placed) << asset << " room place " << t;
            EXPECT_EQ(static_cast<int>(placed->Type), t);
        }
        // Kinds 0 to 6 are the whole DecorType range, and a new player must own ingredient 0 of
        // each.
        for (int k = 0; k <= 6; ++k)
            EXPECT_TRUE(
                DataExtensions::HasItemDecor(s.DecorSavegames.Decors, 0, static_cast<DecorType>(k)))
                << asset << " ingredient kind " << k;
        EXPECT_TRUE(s.MailSavegame.MailIds.empty());
    }
}
} // namespace
