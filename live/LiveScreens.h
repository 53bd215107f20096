#pragma once
// The live folder's registration (see shell/ScreenOrder.h): the cooking live session.
class ScreenOrder;

void BuildLiveScreens(ScreenOrder& order);
