#pragma once
// Builds the supermarket's screens into the game scene and hands them to the screen manager:
// the shopping floor, the checkout, the doors in front of them and the live session.
class ScreenOrder;

void BuildSupermarketScreens(ScreenOrder& order);
