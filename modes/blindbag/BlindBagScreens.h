#pragma once
// The blind-bag screens of the game scene.
class ScreenOrder;

void BuildBlindBagScreens(ScreenOrder& order);
