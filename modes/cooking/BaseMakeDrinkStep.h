#pragma once
// The base of the drink recipe's steps (components on the recipe screen's own object).
#include "modes/cooking/MakeDrinkPanel.h"
#include "modes/cooking/RecipeStepBase.h"

class HintHand;

class BaseMakeDrinkStep : public RecipeStepBase<MakeDrinkPanel> {};
