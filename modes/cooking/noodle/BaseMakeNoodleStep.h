#pragma once
// The base of the noodle recipe's steps (components on the recipe screen's own object).
#include "modes/common/RecipeStepBase.h"
#include "modes/cooking/noodle/MakeNoodlePanel.h"

class HintHand;

class BaseMakeNoodleStep : public RecipeStepBase<MakeNoodlePanel> {};
