#pragma once
// The meta folder's registration (see shell/ScreenOrder.h): the hub as the first screen, then
// the popups and panels that open over any screen (level up, gift box, profile, settings).
class ScreenOrder;

void BuildHomeScreens(ScreenOrder& order);
