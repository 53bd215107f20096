#pragma once
// Small rules on save records shared by several screens.
#include "core/DataCache.h"
#include "core/UserSavegame.h"

#include <vector>

class DataExtensions {
public:
    // The ingredient (id within its kind, kind) is unlocked.
    static bool HasItemDecor(const std::vector<DecorSavegame>& savegames, int32_t id,
                             DecorType type);
    // Any ingredient record with Id and ItemType fields.
    template <typename Decor>
    static bool HasItemDecor(const std::vector<DecorSavegame>& savegames, const Decor& decor) {
        return HasItemDecor(savegames, decor.Id, decor.ItemType);
    }
    // The dishes of a cooking run for a player level, in cooking order: level 1 chicken, level 2
    // noodles, otherwise a drink and then chicken or noodles at random.
    static std::vector<CookMode> GameModeByLevel(int level);
};
