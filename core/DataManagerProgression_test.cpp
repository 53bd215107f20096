/*
 * Drives the progression operations of a DataManager on a real save folder and compares the tree
 * in memory, the tree read back from disk and the number of writes. The fixture installs a known
 * tree with SetSavegame instead of LoadData, plus a hook that counts writes. Tests shape that tree
 * through Tree(), supply a level or mail table where the rule needs one, call an operation and
 * check the outcome. Cases in a table share one manager, so each must first set the values it
 * depends on.
 */
#include "core/DataManager.h"

#include "core/SaveTestFolder.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {
using engine::WriteStep;

// A manager on a fresh folder that counts its file writes.
class Progression : public SaveTestFolder {
protected:
    void SetUp() override {
        SaveTestFolder::SetUp();
        dm = std::make_unique<DataManager>(Make());
        dm->SetSavegame(Save(0));
        dm->writeStepHook = [this](WriteStep s) {
            // Counts a write when its temporary file is done. Returning true lets the write go on;
            // a hook that returns false stops it at that step.
            if (s == WriteStep::TempWritten) ++writes;
            return true;
        };
    }
    void SetLevels(std::vector<LeveData> rows) {
        auto table = std::make_shared<LevelSO>();
        table->LevelDatas = std::move(rows);
        dm->SetLevelTable(table);
    }
    // Builds n kinds numbered from 0. MailType keeps its Coin default and the rewards run 10, 20,
    // 30 and so on, so each kind passes CanGive and the drawable ids are exactly 1 to n - 1.
    void SetMailKinds(int n) {
        auto table = std::make_shared<DataMailReward>();
        for (int i = 0; i < n; ++i) {
            ItemMailData kind;
            kind.Id = i;
            kind.CoinReward = 10 * (i + 1);
            table->ItemMailDatas.push_back(kind);
        }
        dm->SetMailTable(table);
    }
    UserSavegame& Tree() { return dm->Savegame(); }

    std::unique_ptr<DataManager> dm;
    int writes = 0;
};

// ---- coins -----------------------------------------------------------------------------------

TEST_F(Progression, TakeCoinSpendsOnlyWhatThereIs) {
    struct Case {
        int coins, take;
        bool taken;
        int after;
    };
    // Covers both sides of the limit: 50 of 50 is allowed, 51 is not. Taking 0 from 0 counts as a
    // success, so it still notifies and writes once.
    const Case cases[] = {{50, 50, true, 0},
                          {50, 20, true, 30},
                          {50, 51, false, 50},
                          {0, 0, true, 0},
                          {0, 1, false, 0}};
    for (const auto& c : cases) {
        Tree().CurrencySavegame.CoinsAmount = c.coins;
        writes = 0;
        std::vector<int> told;
        dm->onChangeCoin = [&](int total) { told.push_back(total); };
        EXPECT_EQ(dm->CanTakeCoin(c.take), c.taken);
        EXPECT_EQ(dm->TakeCoin(c.take), c.taken) << c.coins << " - " << c.take;
        EXPECT_EQ(dm->CurrencySavegame().CoinsAmount, c.after);
        EXPECT_EQ(writes, c.taken ? 1 : 0);
        // A refused purchase must leave the listener untold, hence the empty vector.
        EXPECT_EQ(told, c.taken ? std::vector<int>{c.after} : std::vector<int>{});
    }
}

TEST_F(Progression, AddCoinTellsTheOneListenerAndSaves) {
    std::vector<int> first, second;
    dm->onChangeCoin = [&](int total) { first.push_back(total); };
    dm->AddCoin(30);
    dm->onChangeCoin = [&](int total) { second.push_back(total); }; // the slot is replaced
    // Negative amounts are accepted: 30 - 10 leaves 20, which only the second listener hears.
    dm->AddCoin(-10);
    EXPECT_EQ(first, std::vector<int>{30});
    EXPECT_EQ(second, std::vector<int>{20});
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(ReadSave()->CurrencySavegame.CoinsAmount, 20);
    dm->onChangeCoin = nullptr;
    dm->AddCoin(1); // no listener: still saved
    EXPECT_EQ(ReadSave()->CurrencySavegame.CoinsAmount, 21);
}

TEST_F(Progression, CoinTotalsStayInsideThirtyTwoBits) {
    Tree().CurrencySavegame.CoinsAmount = INT32_MAX - 5;
    dm->AddCoin(100);
    EXPECT_EQ(dm->CurrencySavegame().CoinsAmount, INT32_MAX);
    Tree().CurrencySavegame.CoinsAmount = 10;
    // 10 >= INT32_MIN, so the purchase is allowed. Taking that amount means adding 2147483648, and
    // the sum stops at INT32_MAX.
    EXPECT_TRUE(dm->TakeCoin(INT32_MIN));
    EXPECT_EQ(dm->CurrencySavegame().CoinsAmount, INT32_MAX);
}

// ---- experience ------------------------------------------------------------------------------

TEST_F(Progression, AddExpFollowsTheLevelUpRule) {
    struct Case {
        const char* name;
        std::vector<LeveData> table;
        int level, exp;
        std::vector<int> grants;
        int levelAfter, expAfter;
    };
    const std::vector<LeveData> three = {{1, 3}, {2, 3}, {3, 5}};
    // With ExpComplete 3 at level 1, grants of 1, 1 and 1 reach the threshold and give level 2
    // with Exp 0; a single grant of 100 also gives just one level. Level 5 has no row in its
    // table, so 2 + 4 + 4 stays as 10. The unordered table shows that rows are found by their
    // level, not by their position.
    const Case cases[] = {
        {"two of three", three, 1, 0, {1, 1}, 1, 2},
        {"third grant levels up", three, 1, 0, {1, 1, 1}, 2, 0},
        {"surplus is dropped", three, 1, 0, {10}, 2, 0},
        {"one level per call", three, 1, 0, {100}, 2, 0},
        {"at the maximum the counter restarts", three, 3, 4, {1}, 3, 0},
        {"no row: only accumulates", {{1, 3}}, 5, 2, {4, 4}, 5, 10},
        {"rows in any order", {{2, 9}, {1, 2}}, 1, 0, {1, 1}, 2, 0},
        {"negative grants accepted", three, 1, 1, {-3}, 1, -2},
    };
    for (const auto& c : cases) {
        SetLevels(c.table);
        // The braces fill Level first, then Exp.
        Tree().LevelSavegame = {c.level, c.exp};
        writes = 0;
        for (int g : c.grants)
            dm->AddExp(g);
        EXPECT_EQ(dm->LevelSavegame().Level, c.levelAfter) << c.name;
        EXPECT_EQ(dm->LevelSavegame().Exp, c.expAfter) << c.name;
        // AddExp saves on each call, whether or not the level moved.
        EXPECT_EQ(writes, static_cast<int>(c.grants.size())) << c.name;
        EXPECT_EQ(ReadSave()->LevelSavegame, dm->LevelSavegame()) << c.name;
    }
}

TEST_F(Progression, WithoutALevelTableExperienceOnlyAccumulates) {
    Tree().LevelSavegame = {1, 0};
    for (int i = 0; i < 50; ++i)
        dm->AddExp(1);
    EXPECT_EQ(dm->LevelSavegame().Level, 1);
    EXPECT_EQ(dm->LevelSavegame().Exp, 50);
}

// ---- ingredients -----------------------------------------------------------------------------

TEST_F(Progression, AddItemDecorUnlocksOnce) {
    // A local type is enough here: the template overload needs only members named Id and ItemType.
    struct Ingredient {
        int32_t Id;
        DecorType ItemType;
    };
    EXPECT_TRUE(dm->AddItemDecor(Ingredient{2, DecorType::Sauce}));
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(dm->AddItemDecor(Ingredient{2, DecorType::Sauce}));
    EXPECT_EQ(writes, 1) << "the second call writes nothing";
    // Same id of another kind is another ingredient.
    EXPECT_TRUE(dm->AddItemDecor(2, DecorType::Meat));
    // Entries are appended, so the expected list follows the order of the unlocks.
    EXPECT_EQ(dm->Decors(),
              (std::vector<DecorSavegame>{{2, DecorType::Sauce}, {2, DecorType::Meat}}));
    EXPECT_EQ(ReadSave()->DecorSavegames.Decors, dm->Decors());
}

// ---- mail gifts ------------------------------------------------------------------------------

TEST_F(Progression, MailGiftRule) {
    struct Case {
        const char* name;
        int level, counter, kinds;
        std::vector<int32_t> waiting;
        int counterAfter;
        size_t waitingAfter;
        int writesAfter;
    };
    const std::vector<int32_t> five = {1, 2, 3, 4, 5};
    // A counter of 1 is the due state: the call takes it to 2, resets it to 0 and draws. Below
    // level 3 or with five or more waiting, the call returns before the counter moves. With no
    // drawable kind the counter still resets in memory, but nothing is written.
    const Case cases[] = {
        {"below level 3 nothing moves", 2, 1, 8, {}, 1, 0, 0},
        {"first session counts", 3, 0, 8, {}, 1, 0, 1},
        {"second session adds a mail", 3, 1, 8, {}, 0, 1, 1},
        {"four waiting still get one", 5, 1, 8, {1, 2, 3, 4}, 0, 5, 1},
        {"five waiting: counter frozen", 3, 1, 8, five, 1, 5, 0},
        {"seven waiting: counter frozen", 3, 0, 8, {1, 1, 1, 1, 1, 1, 1}, 0, 7, 0},
        {"no kinds: nothing drawn or saved", 3, 1, 0, {}, 0, 0, 0},
        {"one kind: empty draw, nothing saved", 3, 1, 1, {}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SetMailKinds(c.kinds);
        Tree().LevelSavegame.Level = c.level;
        Tree().MailSavegame = {c.counter, c.waiting};
        writes = 0;
        dm->AddRandomMailItemGift();
        EXPECT_EQ(dm->Mails().Exp, c.counterAfter) << c.name;
        EXPECT_EQ(dm->Mails().MailIds.size(), c.waitingAfter) << c.name;
        EXPECT_EQ(writes, c.writesAfter) << c.name;
    }
}

TEST_F(Progression, EverySecondSessionFromLevelThreeAddsAMailUntilFiveWait) {
    SetMailKinds(8);
    Tree().LevelSavegame.Level = 3;
    // From a counter of 0, mails arrive in sessions 2, 4, 6, 8 and 10. Sessions 11 to 14 find five
    // waiting and return early, so the counter is still 0 at the end.
    for (int session = 1; session <= 14; ++session)
        dm->AddRandomMailItemGift();
    EXPECT_EQ(dm->Mails().MailIds.size(), 5u);
    EXPECT_EQ(dm->Mails().Exp, 0);
    EXPECT_EQ(ReadSave()->MailSavegame, dm->Mails());
    // Leaves four waiting, so the next call gets past the limit and takes the counter from 0 to 1,
    // without adding a mail yet.
    dm->RemoveMailReward(dm->Mails().MailIds.front());
    dm->AddRandomMailItemGift();
    EXPECT_EQ(dm->Mails().Exp, 1) << "the counter moves again once a mail is taken";
}

TEST_F(Progression, DrawnMailIdsCoverOneToKindsMinusOne) {
    SetMailKinds(4);
    engine::Random::Seed(99);
    std::set<int32_t> seen;
    for (int i = 0; i < 200; ++i) {
        Tree().LevelSavegame.Level = 3;
        // Presetting the counter to 1 makes each call draw, and emptying the box keeps the limit
        // of five out of play.
        Tree().MailSavegame = {1, {}};
        dm->AddRandomMailItemGift();
        ASSERT_EQ(dm->Mails().MailIds.size(), 1u);
        seen.insert(dm->Mails().MailIds[0]);
    }
    // Four kinds give the ids 1 to 3. With 200 draws from a fixed seed, a missing id points to the
    // range rather than to chance.
    EXPECT_EQ(seen, (std::set<int32_t>{1, 2, 3}));
}

TEST_F(Progression, RemoveMailRewardTakesTheFirstEqualIdAndSavesEitherWay) {
    // The id 2 appears twice to show that only its first entry goes, leaving {4, 2}.
    Tree().MailSavegame.MailIds = {2, 4, 2};
    EXPECT_TRUE(dm->RemoveMailReward(2));
    EXPECT_EQ(dm->Mails().MailIds, (std::vector<int32_t>{4, 2}));
    EXPECT_FALSE(dm->RemoveMailReward(7));
    EXPECT_EQ(dm->Mails().MailIds, (std::vector<int32_t>{4, 2}));
    // The failed removal of 7 writes as well, which makes two.
    EXPECT_EQ(writes, 2);
}

TEST_F(Progression, GiftsDrawOnlyKindsThatCanBeHandedOver) {
    auto kind = [](int id, MailType type, int coins, const char* food) {
        ItemMailData k;
        k.Id = id;
        k.MailType = type;
        k.CoinReward = coins;
        k.ItemsRewad = food;
        return k;
    };
    struct Case {
        const char* name;
        std::vector<ItemMailData> kinds;
        std::set<int32_t> drawn; // empty: nothing may be appended
    };
    // In the first case ids 1 to 5 are tried. The Skin kind 1, the Food kind 3 without a product
    // and the Coin kind 5 with no coins fail CanGive, which leaves 2 and 4.
    const Case cases[] = {
        {"wardrobe and empty kinds left out",
         {kind(0, MailType::Coin, 50, ""), kind(1, MailType::Skin, 0, ""),
          kind(2, MailType::Coin, 100, ""), kind(3, MailType::Food, 0, ""),
          kind(4, MailType::Food, 0, "CupNoodle"), kind(5, MailType::Coin, 0, "")},
         {2, 4}},
        {"only wardrobe mails: nothing drawn",
         {kind(0, MailType::Coin, 50, ""), kind(1, MailType::Skin, 0, ""),
          kind(2, MailType::Skin, 0, "")},
         {}},
        // An id with no kind of its own names the first kind, as the mail list shows it.
        {"gaps in the ids fall back to the first kind",
         {kind(0, MailType::Coin, 50, ""), kind(7, MailType::Skin, 0, "")},
         {1}},
    };
    engine::Random::Seed(7);
    for (const auto& c : cases) {
        auto table = std::make_shared<DataMailReward>();
        table->ItemMailDatas = c.kinds;
        dm->SetMailTable(table);
        std::set<int32_t> seen;
        for (int i = 0; i < 60; ++i) {
            Tree().LevelSavegame.Level = 3;
            Tree().MailSavegame = {1, {}};
            dm->AddRandomMailItemGift();
            // A loop rather than an index, because the box stays empty when no kind can be drawn.
            for (int32_t id : dm->Mails().MailIds)
                seen.insert(id);
        }
        EXPECT_EQ(seen, c.drawn) << c.name;
    }
}

TEST_F(Progression, ACoinMailLeavesAndPaysInOneWrite) {
    Tree().CurrencySavegame.CoinsAmount = 10;
    Tree().MailSavegame.MailIds = {3, 5, 3};
    writes = 0;
    EXPECT_TRUE(dm->TakeMailCoins(3, 250));
    EXPECT_EQ(writes, 1);
    auto onDisk = ReadSave();
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->CurrencySavegame.CoinsAmount, 260);
    EXPECT_EQ(onDisk->MailSavegame.MailIds, (std::vector<int32_t>{5, 3}));

    // A write that stops before the file is replaced keeps both the old coins and the mail.
    dm->writeStepHook = [](WriteStep s) { return s != WriteStep::TempWritten; };
    // The write stops, but the change stays in memory: 260 + 100 = 360 coins and mail 5 gone,
    // while the disk still shows 260 and both mails. The last check of this test reads that 360.
    dm->TakeMailCoins(5, 100);
    onDisk = ReadSave();
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->CurrencySavegame.CoinsAmount, 260);
    EXPECT_EQ(onDisk->MailSavegame.MailIds, (std::vector<int32_t>{5, 3}));

    // Mail 9 is not waiting, so the call returns before any coins are added.
    EXPECT_FALSE(dm->TakeMailCoins(9, 100)) << "no such mail: no coins";
    EXPECT_EQ(Tree().CurrencySavegame.CoinsAmount, 360);
}

// ---- room ------------------------------------------------------------------------------------

TEST_F(Progression, GetRoomSavegameEquipReadsTheRightPlace) {
    auto& r = Tree().SkinRoomSavegames;
    // The order must match the values of TypeRoomDecor, because the loops below use the index t
    // both as a position here and as the enum value.
    std::optional<RoomSavegame>* places[] = {
        &r.EquippedBackground, &r.EquippedNightstand, &r.EquippedTree,      &r.EquippedTable,
        &r.EquippedChair,      &r.EquippedFloor,      &r.EquippedWalllight, &r.EquippedPillow};
    for (int t = 0; t < 8; ++t)
        *places[t] = RoomSavegame{10 + t, static_cast<TypeRoomDecor>(t)};
    for (int t = 0; t < 8; ++t) {
        auto got = dm->GetRoomSavegameEquip(static_cast<TypeRoomDecor>(t));
        ASSERT_TRUE(got) << t;
        // Each place holds a different id, 10 to 17, so a case that returned the wrong slot would
        // show up.
        EXPECT_EQ(got->Id, 10 + t) << t;
    }
    r.EquippedTree.reset();
    EXPECT_FALSE(dm->GetRoomSavegameEquip(TypeRoomDecor::tree));
    // Numbers just past either end match no case and must give none, even though most slots are
    // filled.
    EXPECT_FALSE(dm->GetRoomSavegameEquip(static_cast<TypeRoomDecor>(8)));
    EXPECT_FALSE(dm->GetRoomSavegameEquip(static_cast<TypeRoomDecor>(-1)));
}
} // namespace
