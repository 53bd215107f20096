#pragma once
// Lookups on the level table.
#include "core/LevelSO.h"

#include <vector>

class LevelUtils {
public:
    // The first row whose Level equals level, or null.
    static const LeveData* GetExpDataByLevel(const std::vector<LeveData>& expDatas, int level);
    static bool IsLevelUp(int firstLevel, int lastLevel) { return firstLevel < lastLevel; }
};
