#pragma once
// What every single-recipe demo needs: the game's managers, a fresh save in a folder of its own
// (the player's save is never touched) at a chosen level, the screen manager, and the run cache
// set for a one-dish run of the given kind.
#include "core/DataCache.h"

#include <string>

class UIManager;

namespace demos {

// Builds the managers and a fresh save in <data folder>/<folder>, then the screen canvas.
UIManager* StartRecipeDemo(const std::string& folder, int level);
// After the recipe screen is registered: the overlays, and the run cache for one dish.
void FinishRecipeDemo(UIManager* ui, CookMode mode);

} // namespace demos
