/*
 * Tests the pools through the typed templates, with a small component as the pooled type. Each
 * test starts from an empty scene with one ObjectPool and one template coin, then compares the two
 * records a pool keeps: the holder's children and the sequence that is handed out. Because the
 * pools are static, TearDown has to clear them. Destroyed objects go only when a frame is stepped,
 * so checks on their disappearance come after Frame.
 */
#include "shell/ObjectPool.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <set>

using engine::GameObject;

namespace {

// Clone carries value over, so a true copy of the template shows 7, where a newly made coin would
// show 0.
struct Coin : engine::Component {
    int value = 0;
    std::unique_ptr<engine::Component> Clone() const override {
        auto c = std::make_unique<Coin>();
        c->value = value;
        return c;
    }
};

class ObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneManager::UnloadAll();
        pool = GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();
        auto* go = GameObject::Create("CoinTemplate");
        coin = go->AddComponent<Coin>();
        coin->value = 7;
    }
    void TearDown() override {
        // The pools outlive the fixture, so clearing them leaves names such as "coins" free for
        // the next test.
        ObjectPool::ClearAllPools();
        Frame(); // the destroys take effect before the scene goes
        engine::SceneManager::UnloadAll();
    }
    // One frame by hand: the clock advances by 1/60 s, then the world steps, which is when pending
    // destroys are carried out.
    static void Frame() {
        engine::Time::BeginFrame(1.0 / 60);
        engine::World::Step();
    }
    ObjectPool* pool = nullptr;
    Coin* coin = nullptr;
};

TEST_F(ObjectPoolTest, CreatePoolMakesInactiveCopiesUnderItsHolderOnce) {
    GameObject* holder = pool->CreatePool<Coin>("coins", coin, 3);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->Name(), "Pool_coins");
    ASSERT_EQ(holder->ChildCount(), 3u);
    for (auto& child : holder->Children()) {
        EXPECT_FALSE(child->ActiveSelf());
        ASSERT_NE(child->GetComponent<Coin>(), nullptr);
        EXPECT_EQ(child->GetComponent<Coin>()->value, 7) << "copies of the template";
    }
    // The different size, 5 against 3, is what shows that the second call makes no copies.
    EXPECT_EQ(pool->CreatePool<Coin>("coins", coin, 5), holder) << "an existing pool is kept";
    EXPECT_EQ(pool->GetAvailableCount("coins"), 3);

    // With a holder passed in, the copies go under it and no "Pool_comments" object is needed.
    GameObject* given = GameObject::Create("CommentHolder");
    EXPECT_EQ(pool->CreatePool<Coin>("comments", coin, 2, given), given);
    EXPECT_EQ(given->ChildCount(), 2u);
    GameObject* empty = pool->CreatePool<Coin>("sparkles");
    EXPECT_EQ(empty->Name(), "Pool_sparkles");
    EXPECT_TRUE(pool->PoolExists("sparkles"));
    EXPECT_EQ(pool->GetAvailableCount("sparkles"), 0);
    EXPECT_FALSE(pool->PoolExists("missing"));
    EXPECT_EQ(pool->GetAvailableCount("missing"), 0);
}

TEST_F(ObjectPoolTest, GetObjectHandsOutInRotationAndActivates) {
    GameObject* holder = pool->CreatePool<Coin>("coins", coin, 3);
    std::vector<Coin*> got;
    for (int i = 0; i < 4; ++i)
        got.push_back(pool->GetObject<Coin>("coins"));
    // The first round follows child order, because the copies entered the sequence in the order
    // they were made.
    EXPECT_EQ(got[0]->gameObject(), holder->Child(0));
    EXPECT_EQ(got[1]->gameObject(), holder->Child(1));
    EXPECT_EQ(got[2]->gameObject(), holder->Child(2));
    EXPECT_EQ(got[3], got[0]) << "the fourth call returns the first object again";
    for (auto* c : got)
        EXPECT_TRUE(c->gameObject()->ActiveSelf());
    EXPECT_EQ(pool->GetAvailableCount("coins"), 3) << "rotation keeps every object in the pool";
    EXPECT_EQ(pool->GetObject<Coin>("missing"), nullptr);
}

TEST_F(ObjectPoolTest, GetObjectFallbackJoinsTheTemplateUnderTheHolder) {
    GameObject* holder = pool->CreatePool<Coin>("coins");
    EXPECT_EQ(pool->GetObject<Coin>("coins"), nullptr) << "empty, no fallback asked";
    EXPECT_EQ(pool->GetObject<Coin>("coins", true), nullptr) << "empty, no template";
    EXPECT_EQ(pool->GetObject<Coin>("missing", true, coin), nullptr) << "no pool";

    // The sequence is empty and both the flag and a template are given, so the template itself
    // joins, with no copy made. That is why the result equals coin.
    Coin* got = pool->GetObject<Coin>("coins", true, coin);
    ASSERT_EQ(got, coin);
    EXPECT_FALSE(coin->gameObject()->ActiveSelf());
    EXPECT_EQ(coin->gameObject()->Parent(), holder);
    auto info = pool->GetPoolInfo("coins");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->TotalObjects, 1);
    EXPECT_EQ(info->AvailableObjects, 1);
    EXPECT_EQ(info->ActiveObjects, 0);

    // The sequence now holds one object, so this call takes the rotation path, and that path
    // activates what it returns.
    EXPECT_EQ(pool->GetObject<Coin>("coins"), coin) << "now it rotates like any other";
    EXPECT_TRUE(coin->gameObject()->ActiveSelf());
    EXPECT_TRUE(pool->ReturnObject("coins", coin));
    EXPECT_FALSE(coin->gameObject()->ActiveSelf());
    EXPECT_EQ(pool->GetAvailableCount("coins"), 1) << "already in the sequence: not added twice";
}

TEST_F(ObjectPoolTest, ReturnObjectOnlyTakesBackItsOwnChildren) {
    GameObject* holder = pool->CreatePool<Coin>("coins", coin, 2);
    Coin* out = pool->GetObject<Coin>("coins");
    // The template was never pooled and its parent is not the holder. Making it active lets the
    // check below show that a refused return doesn't hide it.
    coin->gameObject()->SetActive(true);
    EXPECT_FALSE(pool->ReturnObject("coins", coin)) << "parent is not the holder";
    EXPECT_TRUE(coin->gameObject()->ActiveSelf()) << "left as it was";
    EXPECT_FALSE(pool->ReturnObject<Coin>("coins", nullptr));
    EXPECT_FALSE(pool->ReturnObject("missing", out));
    EXPECT_TRUE(pool->ReturnObject("coins", out));
    EXPECT_FALSE(out->gameObject()->ActiveSelf());
    EXPECT_EQ(holder->ChildCount(), 2u);
    EXPECT_EQ(pool->GetAvailableCount("coins"), 2);
}

TEST_F(ObjectPoolTest, AddObjectAndAddMoreObject) {
    GameObject* holder = pool->CreatePool<Coin>("coins", coin, 1);
    // Extra is created outside the holder and AddObject leaves its parent alone, so it will count
    // in the sequence but not among the holder's children.
    auto* extra = GameObject::Create("Extra")->AddComponent<Coin>();
    EXPECT_TRUE(pool->AddObject("coins", extra));
    EXPECT_FALSE(extra->gameObject()->ActiveSelf());
    EXPECT_FALSE(pool->AddObject("missing", extra));
    EXPECT_EQ(pool->GetAvailableCount("coins"), 2);

    struct Case {
        const char* pool;
        int amount;
        bool added;
        int available;
    };
    pool->CreatePool<Coin>("empty");
    // The rows run in order on the same pools, so counts carry over: "coins" stays at 2 for
    // amounts 0 and -1, then reaches 2 + 2 = 4.
    const Case cases[] = {
        {"coins", 0, false, 2},   {"coins", -1, false, 2}, {"coins", 2, true, 4},
        {"missing", 2, false, 0}, {"empty", 3, false, 0}, // nothing to copy
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pool->AddMoreObject(c.pool, c.amount), c.added) << c.pool << " " << c.amount;
        EXPECT_EQ(pool->GetAvailableCount(c.pool), c.available) << c.pool << " " << c.amount;
    }
    // One original and two copies make 3 children, while the sequence holds 4 because of Extra.
    EXPECT_EQ(holder->ChildCount(), 3u) << "the two copies are made under the holder";
    for (auto& child : holder->Children())
        EXPECT_FALSE(child->ActiveSelf());
}

TEST_F(ObjectPoolTest, InfoCountsChildrenSequenceAndActive) {
    pool->CreatePool<Coin>("coins", coin, 3);
    // Two of three objects are taken, yet the text below still says 3 available, since taking only
    // rotates the sequence.
    pool->GetObject<Coin>("coins");
    pool->GetObject<Coin>("coins");
    auto info = pool->GetPoolInfo("coins");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->ToString(), "Pool: coins | Total: 3 | Available: 3 | Active: 0")
        << "handed-out objects stay in the rotation";
    EXPECT_FALSE(pool->GetPoolInfo("missing"));

    // An object parented under the holder from outside counts as active, not available.
    GameObject::Create("Stray", pool->GetSuiableObjects("coins")->front()->Parent());
    // Four children less three in the sequence leave 1 active.
    info = pool->GetPoolInfo("coins");
    EXPECT_EQ(info->ToString(), "Pool: coins | Total: 4 | Available: 3 | Active: 1");
    pool->CreatePool<Coin>("other");
    auto all = pool->GetAllPoolsInfo();
    // An empty pool is reported too, with zero counts, so "other" makes the second entry.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all["other"].TotalObjects, 0);
    EXPECT_FALSE(pool->GetSuiableObjects("missing"));
}

TEST_F(ObjectPoolTest, DeactivateAndResetRebuildTheSequenceFromTheHolder) {
    GameObject* holder = pool->CreatePool<Coin>("coins", coin, 2);
    // Placed under the holder by hand, so it is a child that the sequence doesn't know.
    // Deactivating adopts it: 2 + 1 = 3.
    GameObject* stray = GameObject::Create("Stray", holder);
    for (int i = 0; i < 2; ++i)
        pool->GetObject<Coin>("coins");
    pool->DeactivateAllObjectsInPool("coins");
    for (auto& child : holder->Children())
        EXPECT_FALSE(child->ActiveSelf());
    EXPECT_EQ(pool->GetAvailableCount("coins"), 3) << "the active stray joins the sequence";

    stray->SetActive(true);
    // This take turns the sequence from child 0, child 1, stray into child 1, stray, child 0. The
    // reset must bring child order back, which the loop below checks by index.
    pool->GetObject<Coin>("coins")->gameObject()->SetActive(true);
    pool->ResetPool("coins");
    auto seq = *pool->GetSuiableObjects("coins");
    ASSERT_EQ(seq.size(), 3u);
    for (size_t i = 0; i < seq.size(); ++i) {
        EXPECT_EQ(seq[i], holder->Child(i)) << "child order";
        EXPECT_FALSE(seq[i]->ActiveSelf());
    }

    // A second pool, so that both have an active object when DeactivateAllObjects runs.
    pool->CreatePool<Coin>("more", coin, 1);
    pool->GetObject<Coin>("more");
    pool->GetObject<Coin>("coins");
    pool->DeactivateAllObjects();
    for (const char* name : {"coins", "more"}) {
        auto objects = pool->GetSuiableObjects(name);
        ASSERT_TRUE(objects);
        for (GameObject* go : *objects)
            EXPECT_FALSE(go->ActiveSelf()) << name;
    }
}

TEST_F(ObjectPoolTest, DestroyPoolForgetsItAndDestroysItsObjects) {
    // Handles, not raw pointers: they turn false once their object is gone, so they can still be
    // tested after the frame.
    engine::Handle<GameObject> holder = pool->CreatePool<Coin>("coins", coin, 2);
    engine::Handle<GameObject> first = holder->Child(0);
    pool->CreatePool<Coin>("other", coin, 1);
    pool->DestroyPool("coins");
    // The name is forgotten at once, before the frame in which the objects themselves go.
    EXPECT_FALSE(pool->PoolExists("coins"));
    Frame();
    EXPECT_FALSE(holder);
    EXPECT_FALSE(first);
    EXPECT_TRUE(pool->PoolExists("other"));
    pool->ClearAllPools();
    EXPECT_FALSE(pool->PoolExists("other"));
    // The old entry was erased, so the same name starts over with a new holder and a single copy.
    EXPECT_EQ(pool->CreatePool<Coin>("coins", coin, 1)->ChildCount(), 1u) << "made anew";
}

TEST_F(ObjectPoolTest, PoolsAreSharedAndForgottenWithTheirScene) {
    pool->CreatePool<Coin>("coins", coin, 2);
    auto* second = GameObject::Create("SecondPool")->AddComponent<ObjectPool>();
    EXPECT_EQ(second->GetAvailableCount("coins"), 2) << "one set of pools for all instances";
    engine::SceneManager::UnloadAll();
    // Called on the class, because the component behind pool went with the unloaded scene.
    EXPECT_FALSE(ObjectPool::PoolExists("coins")) << "its holder went with the scene";
    pool = GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();
}

TEST_F(ObjectPoolTest, RandomObjectIsDrawnWithoutRotatingOrActivating) {
    GameObject* holder = pool->CreatePool<Coin>("coins", coin, 3);
    // A fixed seed makes the draws repeatable. In 60 draws from 3 objects, the chance of missing a
    // given one is (2/3)^60, below one in ten billion.
    engine::Random::Seed(42);
    std::set<Coin*> seen;
    for (int i = 0; i < 60; ++i) {
        Coin* c = pool->GetRandomObject<Coin>("coins");
        ASSERT_NE(c, nullptr);
        EXPECT_FALSE(c->gameObject()->ActiveSelf());
        seen.insert(c);
    }
    EXPECT_EQ(seen.size(), 3u);
    // If a draw had rotated the sequence, the first take could return another child than the
    // first.
    EXPECT_EQ(pool->GetObject<Coin>("coins")->gameObject(), holder->Child(0))
        << "the sequence was not moved by the draws";
    pool->CreatePool<Coin>("empty");
    EXPECT_EQ(pool->GetRandomObject<Coin>("empty"), nullptr);
    EXPECT_EQ(pool->GetRandomObject<Coin>("missing"), nullptr);
}

} // namespace
