/*
 * Gives a test its own directory on disk, with ways to put raw or scrambled saves there, read them
 * back and open a DataManager on it. The disk helpers build their paths from `folder`, which SetUp
 * fills, so they belong between SetUp and TearDown. WriteSave accepts another key but ReadSave
 * parses with the fixture's own, so the two agree only when the default is kept.
 */
#pragma once
// Test helper: a fresh data folder per test, removed afterwards, with the game's assets as roots.
#include "core/DataManager.h"
#include "engine/core/AssetStore.h"
#include "engine/core/FileSystem.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

class SaveTestFolder : public ::testing::Test {
public:
    static constexpr const char* Key = "T3STK7";

    void SetUp() override {
        engine::AssetStore::SetRoots({std::string(NOMCAST_SOURCE_DIR) + "/assets"});
        static std::atomic<int> counter{0};
        // The process id separates test processes running side by side; the static counter
        // separates the tests within one process.
        folder = (std::filesystem::temp_directory_path() /
                  ("nomcast-save-" + std::to_string(::getpid()) + "-" + std::to_string(++counter)))
                     .string();
        // Clears what an earlier process with the same id may have left behind.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::error_code ec;
        // Permissions come back first, because entries of a directory without write permission
        // can't be deleted. The error code is ignored, so a failed cleanup doesn't fail the test.
        std::filesystem::permissions(folder, std::filesystem::perms::all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(folder, ec);
    }

    DataManager Make(const std::string& key = Key) const {
        DataManager dm(key);
        dm.SetDataFolder(folder);
        return dm;
    }
    std::string Path(const std::string& name = DataManager::FileName) const {
        return engine::FileSystem::Join(folder, name);
    }
    void WriteRaw(const std::string& name, const std::string& bytes) const {
        // A failed ASSERT returns from this function only; the calling test carries on.
        ASSERT_TRUE(engine::FileSystem::WriteFileAtomic(Path(name), bytes));
    }
    std::string ReadRaw(const std::string& name = DataManager::FileName) const {
        return engine::FileSystem::ReadFile(Path(name)).value_or("<missing>");
    }
    void WriteSave(const UserSavegame& s, const std::string& name = DataManager::FileName,
                   const std::string& key = Key) const {
        WriteRaw(name, DataManager::XOROperator(s.ToJson(), key));
    }
    // The tree in a file as the game would read it (migrated), or none.
    std::optional<UserSavegame> ReadSave(const std::string& name = DataManager::FileName) const {
        auto bytes = engine::FileSystem::ReadFile(Path(name));
        if (!bytes) return std::nullopt;
        UserSavegame s;
        std::string error;
        // A save that doesn't parse looks the same as an absent file to the caller; the error text
        // is dropped.
        if (!DataManager::ParseSave(*bytes, Key, s, error)) return std::nullopt;
        return s;
    }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (auto& e : std::filesystem::directory_iterator(folder))
            names.push_back(e.path().filename().string());
        // Directory iteration has no defined order, so the names are sorted to make whole lists
        // comparable.
        std::sort(names.begin(), names.end());
        return names;
    }
    // A small valid save that owns and wears a pet.
    static UserSavegame Save(int coins) {
        UserSavegame s;
        s.UserInfo.UserName = "Tester";
        s.LevelSavegame = {3, 1};
        s.CurrencySavegame.CoinsAmount = coins;
        s.SkinSavegames.Skins = {{0, TypeItemDecor::pet}};
        s.SkinSavegames.EquippedPet = SkinSavegame{0, TypeItemDecor::pet};
        return s;
    }

    std::string folder;
};
