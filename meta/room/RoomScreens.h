#pragma once
// Registers room decoration in the game scene (its screen opens from the hub's Room button).
class ScreenOrder;
void BuildRoomScreens(ScreenOrder& order);
