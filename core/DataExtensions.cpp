/*
 * Answers whether an ingredient is unlocked and picks a run's dishes by level; levels other than 1
 * and 2, including 0 and below, get water plus a random second dish.
 */
#include "core/DataExtensions.h"

#include "engine/core/Random.h"

#include <algorithm>

bool DataExtensions::HasItemDecor(const std::vector<DecorSavegame>& savegames, int32_t id,
                                  DecorType type) {
    return std::any_of(savegames.begin(), savegames.end(),
                       [&](const DecorSavegame& d) { return d.Id == id && d.DecorType == type; });
}

std::vector<CookMode> DataExtensions::GameModeByLevel(int level) {
    if (level == 1) return {CookMode::chicken};
    if (level == 2) return {CookMode::noodle};
    static const CookMode second[] = {CookMode::chicken, CookMode::noodle};
    // The index has to stay 0 or 1, as the array holds two dishes.
    return {CookMode::water, second[engine::Random::Range(0, 2)]};
}
