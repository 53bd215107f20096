#pragma once
// The mailbox popup in the game scene.
class ScreenOrder;
void BuildMailScreens(ScreenOrder& order);
