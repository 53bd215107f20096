#pragma once
// The base of the drink recipe's steps (components on the recipe screen's own object).
#include "modes/common/RecipeStepBase.h"
#include "modes/cooking/drink/MakeDrinkPanel.h"

class HintHand;

class BaseMakeDrinkStep : public RecipeStepBase<MakeDrinkPanel> {};
