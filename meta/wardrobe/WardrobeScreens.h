#pragma once
// The wardrobe's registration (see shell/ScreenOrder.h): the wardrobe sheet as a screen, its
// confirmation popup above every screen, and, once the whole scene is built, a DecorItem on every
// streamer, room and table picture the other screens drew, so they all wear what the save says.
class ScreenOrder;

void BuildWardrobeScreens(ScreenOrder& order);
