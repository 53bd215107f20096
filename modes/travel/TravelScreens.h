#pragma once
// The trip picker and the trip's live session in the game scene.
class ScreenOrder;
void BuildTravelScreens(ScreenOrder& order);
