/*
 * Checks the mail table twice: as the real asset, loaded through AssetStore once SetRoots points
 * at the source tree, and as a hand-written JSON row holding only the two required fields.
 */
#include "core/DataMailReward.h"

#include "engine/core/AssetStore.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {
TEST(DataMailReward, TheShippedKindsAreNumberedFromZeroAndGiveSomething) {
    engine::AssetStore::SetRoots({std::string(NOMCAST_SOURCE_DIR) + "/assets"});
    auto table = DataMailReward::Load();
    ASSERT_TRUE(table);
    ASSERT_GE(table->ItemMailDatas.size(), 3u) << "the draw needs kinds beyond kind 0";
    bool coin = false, food = false;
    for (size_t i = 0; i < table->ItemMailDatas.size(); ++i) {
        const auto& m = table->ItemMailDatas[i];
        EXPECT_EQ(m.Id, static_cast<int32_t>(i)) << "the drawn number is used as the id";
        if (m.MailType == MailType::Coin) {
            coin = true;
            EXPECT_GT(m.CoinReward, 0) << m.Id;
        } else {
            ASSERT_EQ(m.MailType, MailType::Food) << m.Id;
            // A food kind at index 0 does not count, because GiftIds starts at 1 and would not
            // offer it under its own id.
            food = i > 0 || food;
            EXPECT_FALSE(m.ItemsRewad.empty()) << m.Id;
            EXPECT_EQ(m.ItemsRewad, m.Name) << m.Id;
        }
    }
    EXPECT_TRUE(coin);
    EXPECT_TRUE(food);
}

TEST(DataMailReward, ReadsAKindWithOnlyItsIdAndType) {
    auto j = nlohmann::json::parse(R"({"ItemMailDatas":[{"Id":3,"MailType":3}]})");
    auto table = j.get<DataMailReward>();
    ASSERT_EQ(table.ItemMailDatas.size(), 1u);
    EXPECT_EQ(table.ItemMailDatas[0].MailType, MailType::Skin);
    // Opt leaves absent fields at their member defaults, hence 0 here and an empty string below.
    EXPECT_EQ(table.ItemMailDatas[0].CoinReward, 0);
    EXPECT_TRUE(table.ItemMailDatas[0].ItemsRewad.empty());
}
} // namespace
