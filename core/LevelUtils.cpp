/*
 * Scans the level table in order and hands out a pointer into the caller's vector.
 */
#include "core/LevelUtils.h"

const LeveData* LevelUtils::GetExpDataByLevel(const std::vector<LeveData>& expDatas, int level) {
    for (auto& d : expDatas)
        if (d.Level == level) return &d;
    return nullptr;
}
