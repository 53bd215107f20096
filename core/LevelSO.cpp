/*
 * Reads the level table and finds its highest level.
 */
#include "core/LevelSO.h"

#include "engine/core/AssetStore.h"
#include "engine/core/JsonNumber.h"

#include <nlohmann/json.hpp>

#include <algorithm>

void from_json(const nlohmann::json& j, LeveData& d) {
    // Both numbers are required: at() throws on a missing key instead of leaving a zero.
    d.Level = engine::JsonInt32(j.at("Level"));
    d.ExpComplete = engine::JsonInt32(j.at("ExpComplete"));
}

void from_json(const nlohmann::json& j, LevelSO& so) {
    so.LevelDatas = j.at("LevelDatas").get<std::vector<LeveData>>();
}

std::optional<int32_t> LevelSO::MaxLevel() const {
    // On an empty table max_element returns end(), which must not be dereferenced.
    if (LevelDatas.empty()) return std::nullopt;
    return std::max_element(LevelDatas.begin(), LevelDatas.end(),
                            [](const LeveData& a, const LeveData& b) { return a.Level < b.Level; })
        ->Level;
}

std::optional<LevelSO> LevelSO::Load() {
    return engine::AssetStore::LoadData<LevelSO>(AssetPath);
}
