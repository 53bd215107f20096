/*
 * Points AssetStore at a temporary directory before a test body runs, so JSON written with Asset
 * lands under the active root. UseShippedAssets switches to the source tree's assets instead; it
 * is static and works without the fixture.
 */
#pragma once
// Test helper: a fresh asset root per test (removed afterwards) to write small data assets into.
#include "engine/core/AssetStore.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

class TestAssetFolder : public ::testing::Test {
public:
    std::filesystem::path root;

    void SetUp() override {
        static std::atomic<int> counter{0};
        // The process id keeps parallel test processes apart, the counter successive tests within
        // one process.
        root = std::filesystem::temp_directory_path() /
               ("nomcast-assets-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        // A reused process id could otherwise inherit files from an earlier run.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        engine::AssetStore::SetRoots({root.string()});
    }
    void TearDown() override {
        // With an error code, a failed removal does not throw out of the teardown.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    // Writes <root>/<path>.json.
    void Asset(const std::string& path, const std::string& json) {
        auto file = root / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }
    static void UseShippedAssets() {
        engine::AssetStore::SetRoots({std::string(NOMCAST_SOURCE_DIR) + "/assets"});
    }
};
