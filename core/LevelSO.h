#pragma once
// The level table: how much experience each level needs before the next one. Rows are looked up by
// Level, in any order; the highest Level is the maximum player level.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <vector>

struct LeveData {
    int32_t Level = 0;
    int32_t ExpComplete = 0; // experience needed at this level to reach the next
};

struct LevelSO {
    static constexpr const char* AssetPath = "SO/Level/LevelSO";

    std::vector<LeveData> LevelDatas;

    // The highest Level of the table, or none when it is empty.
    std::optional<int32_t> MaxLevel() const;
    static std::optional<LevelSO> Load(); // from AssetPath, logged when missing or malformed
};

void from_json(const nlohmann::json& j, LeveData& d);
void from_json(const nlohmann::json& j, LevelSO& so);
