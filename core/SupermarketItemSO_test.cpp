/*
 * Tests a single product record: its reward arithmetic, the meaning of its step names, its JSON
 * fields and its identity by path. Most cases build records directly in memory, so no asset files
 * are needed. The last test goes through AssetStore::Convert, because there the point is how a
 * reading error is turned into a logged, empty result.
 */
#include "core/BlindShipItemSO.h"
#include "core/SupermarketItemSO.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace {
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// The bonus is a percentage added to the price, so -100 cancels the price and anything lower makes
// the reward negative.
struct RewardCase {
    int32_t price, bonus, coins;
};

// The table covers ties on both sides of zero, values next to a tie, numbers too large for a float
// to hold exactly, and results outside the int32 range. For 40 at -150% the sum is 40 * -50 / 100,
// which is -20. The smallest price with the smallest bonus multiplies two negatives, so it clamps
// to the maximum.
TEST(SupermarketItemSO, RewardRoundsToTheNearestCoinWithHalvesToEven) {
    const RewardCase cases[] = {
        {30, 50, 45},
        {30, 25, 38}, // 37.5 -> 38
        {18, 25, 22}, // 22.5 -> 22
        {10, 5, 10},  // 10.5 -> 10
        {30, 5, 32},  // 31.5 -> 32
        {10, 15, 12}, // 11.5 -> 12
        {10, 14, 11},
        {10, 16, 12}, // 11.4 and 11.6
        {30, 0, 30},
        {0, 80, 0},
        {0, 0, 0},
        {40, -25, 30},
        {30, -25, 22}, // 22.5 -> 22
        {50, -100, 0},
        {40, -150, -20},
        {-18, 25, -22},
        {-30, 25, -38}, // -22.5 -> -22, -37.5 -> -38
        {1, 1, 1},
        {1, 50, 2},
        {1, 150, 2}, // 1.01, 1.5 -> 2, 2.5 -> 2
        {2000000000, 1, 2020000000},
        {2147483600, 0, 2147483600}, // a float would round this to 2147483648
        {16777217, 50, 25165826},    // 25165825.5 -> 25165826; a float loses the 1
        {kMax, 100, kMax},
        {kMin, 100, kMin}, // clamped, not wrapped
        {kMax, kMin, kMin},
        {kMin, kMin, kMax},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RewardCoins(c.price, c.bonus), c.coins) << c.price << " at " << c.bonus << "%";
    // The member must pass its own fields to the same arithmetic: 37.5 becomes 38, as in the
    // table.
    SupermarketItemSO so;
    so.Price = 30;
    so.BonusPercent = 25;
    EXPECT_EQ(so.RewardCoins(), 38);
}

SupermarketItemSO WithSteps(std::vector<std::string> steps) {
    SupermarketItemSO so;
    so.Steps = std::move(steps);
    return so;
}

// The picture names carry the meaning: a last step ending in "_0" means there is a box, a first
// step ending in "_99" means there is a leftover frame, and the icon is the last step whatever its
// suffix. The negative rows put the same digits in the wrong position or inside a longer name.
TEST(SupermarketItemSO, BoxAndLeftoverAreReadFromTheEndsOfTheSteps) {
    struct Case {
        std::vector<std::string> steps;
        bool box, left;
        std::string icon;
    };
    const Case cases[] = {
        {{}, false, false, ""},
        {{"cola_1", "cola_2"}, false, false, "cola_2"},
        {{"cola_99", "cola_1", "cola_2"}, false, true, "cola_2"},
        {{"cola_1", "cola_2", "cola_0"}, true, false, "cola_0"},
        {{"cola_99", "cola_1", "cola_0"}, true, true, "cola_0"},
        {{"cola_0", "cola_1"}, false, false, "cola_1"},   // "_0" only counts last
        {{"cola_1", "cola_99"}, false, false, "cola_99"}, // "_99" only counts first
        {{"cola_10"}, false, false, "cola_10"},           // ends in 0 but not in "_0"
        {{"box_0_a"}, false, false, "box_0_a"},           // "_0" inside the name
        {{"x_990", "x_1"}, false, false, "x_1"},
    };
    for (const auto& c : cases) {
        auto so = WithSteps(c.steps);
        // Calling front() or back() on an empty vector is undefined, so the case without steps
        // gets its own label.
        std::string what = c.steps.empty() ? "(none)" : c.steps.front() + ".." + c.steps.back();
        EXPECT_EQ(so.HasBox(), c.box) << what;
        EXPECT_EQ(so.HasLastFrame(), c.left) << what;
        EXPECT_EQ(so.GetIcon(), c.icon) << what;
    }
}

// Because the box is recognised by the last step, reversing moves "a_0" to the front and the box
// disappears. A second reversal restores both the order and the answer.
TEST(SupermarketItemSO, ReverseTurnsTheStepsAround) {
    auto so = WithSteps({"a_1", "a_2", "a_0"});
    so.Reverse();
    EXPECT_EQ(so.Steps, (std::vector<std::string>{"a_0", "a_2", "a_1"}));
    EXPECT_FALSE(so.HasBox());
    so.Reverse();
    EXPECT_TRUE(so.HasBox());
}

TEST(SupermarketItemSO, ReadsItsFieldsWithTheDocumentedDefaults) {
    SupermarketItemSO bare;
    // An empty object shows that each field is optional; the scale falls back to 1 rather than 0.
    from_json(nlohmann::json::object(), bare);
    EXPECT_EQ(bare.Price, 0);
    EXPECT_EQ(bare.BonusPercent, 0);
    EXPECT_FLOAT_EQ(bare.OffsetScaleOnTable, 1.0f);
    EXPECT_TRUE(bare.Tool.empty());
    EXPECT_TRUE(bare.Steps.empty());

    BlindShipItemSO b;
    // One read fills three levels: Emotion and Steps from the base item, Price and Tool from the
    // product, Id and BlindType from the blind-bag item. A negative bonus is accepted as it
    // stands.
    from_json(nlohmann::json::parse(R"({"Emotion": 15, "EatSound": 6, "Steps": ["g_1"],
        "ShelfName": "Candy", "Tool": "wood_spoon", "Price": 20, "BonusPercent": -5,
        "OffsetScaleOnTable": 0.8, "Id": 9, "BlindType": 2})"),
              b);
    EXPECT_EQ(b.Emotion, EmotionType::Sour);
    EXPECT_EQ(b.EatSound, SoundType::Candy);
    EXPECT_EQ(b.ShelfName, "Candy");
    EXPECT_EQ(b.Tool, "wood_spoon");
    EXPECT_EQ(b.Price, 20);
    EXPECT_EQ(b.BonusPercent, -5);
    EXPECT_FLOAT_EQ(b.OffsetScaleOnTable, 0.8f);
    EXPECT_EQ(b.Id, 9);
    EXPECT_EQ(b.BlindType, BlindType::SideDishes);
}

TEST(BlindShipItemSO, OnlyIdsTwoNineAndTwelveAreSecretFoods) {
    // The range runs past both ends of the secret ids, so neighbours such as 1, 3, 8, 10, 11 and
    // 13 are checked to be ordinary.
    for (int32_t id = -3; id <= 20; ++id) {
        BlindShipItemSO b;
        b.Id = id;
        EXPECT_EQ(b.IsSecerectFood(), id == 2 || id == 9 || id == 12) << id;
    }
    EXPECT_FALSE(BlindShipItemSO::IsSecretId(kMin));
    EXPECT_FALSE(BlindShipItemSO::IsSecretId(kMax));
}

TEST(SupermarketItemSO, AssetPathsAreCompared) {
    EXPECT_EQ(NormalAssetPath("SO/a/Cola.json"), "SO/a/Cola");
    EXPECT_EQ(NormalAssetPath("SO/a/Cola/"), "SO/a/Cola");
    // a and b are separate records with one path, as after a reload, and count as the same asset.
    SupermarketItemSO a, b, c;
    a.AssetPath = b.AssetPath = "SO/SupermarketItem-1/Cola";
    c.AssetPath = "SO/blindship/items/Cola";
    a.name = b.name = c.name = "Cola";
    EXPECT_TRUE(a.IsSameAsset(b));
    EXPECT_FALSE(a.IsSameAsset(c));   // same name, another asset
    SupermarketItemSO loose1, loose2; // built in code: only the record itself matches
    EXPECT_TRUE(loose1.IsSameAsset(loose1));
    EXPECT_FALSE(loose1.IsSameAsset(loose2));
}
} // namespace

// A number its field cannot hold makes the record malformed (logged, none) instead of wrapping
// into another value (a price of 4294967297 used to read as 1) or overflowing.
TEST(SupermarketItemSO, NumbersBeyondTheirFieldMakeTheRecordMalformed) {
    engine::LogCapture log;
    // Each number misses its field in its own way: 2147483648 is one above the int32 maximum,
    // 18446744073709551615 would turn into -1 if narrowed, and 1e300 is beyond what a float can
    // hold.
    for (const char* text : {R"({"Price": 4294967297})", R"({"BonusPercent": -1e20})",
                             R"({"Emotion": 1e300})", R"({"EatSound": 18446744073709551615})",
                             R"({"OffsetScaleOnTable": 1e300})", R"({"Id": 2147483648})"}) {
        // Without clearing, the error from the previous text would satisfy the check for this one.
        log.Clear();
        EXPECT_FALSE(engine::AssetStore::Convert<BlindShipItemSO>(nlohmann::json::parse(text), "b"))
            << text;
        EXPECT_TRUE(log.Contains("Malformed asset b", engine::LogLevel::Error)) << text;
    }
    // The exact int32 limits are still accepted, and so is 9.0, a floating-point number with a
    // whole value.
    auto edge = engine::AssetStore::Convert<BlindShipItemSO>(
        nlohmann::json::parse(R"({"Price": 2147483647, "BonusPercent": -2147483648, "Id": 9.0})"),
        "b");
    ASSERT_TRUE(edge);
    EXPECT_EQ(edge->Price, kMax);
    EXPECT_EQ(edge->BonusPercent, kMin);
    EXPECT_EQ(edge->Id, 9);
}
