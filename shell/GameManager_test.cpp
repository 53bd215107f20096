/*
 * Checks the hand-over from LoadAhead to the next manager, using the shipped assets. Object
 * addresses tell a kept table or item from a reloaded one. The hand-over is static and outlives
 * the scenes, so a test that leaves one behind needs TearDown to use it up.
 */
#include "shell/GameManager.h"

#include "core/MukbangItemData.h"
#include "core/SupermarketItemData.h"
#include "core/TestAssetFolder.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <thread>

using engine::GameObject;

namespace {

class GameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneManager::UnloadAll();
        TestAssetFolder::UseShippedAssets();
        MukbangItemData::Reset();
        SupermarketItemData::Reset();
    }
    void TearDown() override {
        engine::SceneManager::UnloadAll();
        // A hand-over left behind must not reach the next test's manager.
        if (GameManager::LoadedAhead()) MakeManager();
        // Unloads the manager that was made just to take the leftover tables.
        engine::SceneManager::UnloadAll();
    }
    static GameManager* MakeManager() {
        return GameObject::Create("Managers")->AddComponent<GameManager>();
    }
};

TEST_F(GameManagerTest, TakesWhatWasLoadedBesideTheWindowOnce) {
    // As the boot runs it: on a worker, joined before the first scene is built.
    std::thread worker(GameManager::LoadAhead);
    worker.join();
    ASSERT_TRUE(GameManager::LoadedAhead());
    ASSERT_FALSE(MukbangItemData::Items().empty());
    ASSERT_FALSE(SupermarketItemData::Items().empty());
    // Addresses from the registries LoadAhead built. They must be unchanged after the first
    // manager wakes and differ after the second, which rebuilds the lists.
    const auto* dish = MukbangItemData::Items().front().get();
    const auto* product = SupermarketItemData::Items().front().get();

    auto* first = MakeManager();
    EXPECT_FALSE(GameManager::LoadedAhead());
    ASSERT_NE(first->LevelSO(), nullptr);
    ASSERT_NE(first->DataMailReward(), nullptr);
    EXPECT_FALSE(first->GameSound().MusicTracks().empty());
    EXPECT_EQ(first->GameSound().GetSound("click"), "click");
    EXPECT_EQ(MukbangItemData::Items().front().get(), dish) << "the registries were not reloaded";
    EXPECT_EQ(SupermarketItemData::Items().front().get(), product);

    // The game scene's manager wakes later with nothing handed over: it loads for itself.
    auto* second = MakeManager();
    ASSERT_NE(second->LevelSO(), nullptr);
    // The first manager still holds its table, so the two addresses can match only if both share
    // one object.
    EXPECT_NE(second->LevelSO(), first->LevelSO());
    EXPECT_NE(MukbangItemData::Items().front().get(), dish) << "a later wake rebuilds them";
    EXPECT_FALSE(MukbangItemData::Items().empty());
}

TEST_F(GameManagerTest, TablesTheSceneSetStayAndMissingOnesAreLoaded) {
    GameManager::LoadAhead();
    auto own = std::make_shared<const LevelSO>();
    auto* go = GameObject::Create("Managers");
    // On an inactive object the manager does not wake when added, which leaves time to set its
    // table. Activating it then runs Awake, which keeps that level table and takes the others from
    // the hand-over.
    go->SetActive(false);
    auto* manager = go->AddComponent<GameManager>();
    manager->_levelSO = own; // set by the scene before it wakes
    go->SetActive(true);
    EXPECT_EQ(manager->LevelTable(), own);
    EXPECT_NE(manager->MailTable(), nullptr);
    EXPECT_FALSE(GameManager::LoadedAhead());
}

} // namespace
