#pragma once
// The cooking mode's registration (see shell/ScreenOrder.h): the cooking menu, the three recipe
// screens and the screen after each recipe.
class ScreenOrder;

void BuildCookingScreens(ScreenOrder& order);
