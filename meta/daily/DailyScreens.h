#pragma once
// The daily-login popup in the game scene.
class ScreenOrder;
void BuildDailyScreens(ScreenOrder& order);
