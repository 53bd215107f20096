#pragma once
// The base of the fried-chicken recipe's steps (components on the recipe screen's own object).
#include "modes/common/RecipeStepBase.h"
#include "modes/cooking/chicken/MakeChickenPanel.h"

class HintHand;

class BaseMakeChickenStep : public RecipeStepBase<MakeChickenPanel> {};
