#pragma once
// Test helper: the fixture skeleton of testdata/ (a small streamer with skins and animations).
#include "engine/core/FileSystem.h"
#include "engine/skeleton/SkeletonLoader.h"

#include <string>

namespace engine::fixture {

inline std::string FixturePath() {
    return std::string(NOMCAST_SOURCE_DIR) + "/engine/skeleton/testdata/fixture.json";
}

inline std::shared_ptr<SkeletonData> LoadFixture() {
    auto text = FileSystem::ReadFile(FixturePath());
    return text ? SkeletonLoader::Parse(*text, "fixture") : nullptr;
}

} // namespace engine::fixture
