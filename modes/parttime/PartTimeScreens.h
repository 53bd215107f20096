#pragma once
// The part-time job's registration (see shell/ScreenOrder.h): the shift screen, and its tutorial
// and finish popups above every screen.
class ScreenOrder;

void BuildPartTimeScreens(ScreenOrder& order);
