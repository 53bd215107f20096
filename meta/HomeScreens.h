#pragma once
// The hub and the screens of a cooking run that this folder builds (cooking menu, completed
// screen, results screen), put under the canvas below any popup and handed to the screen
// manager. Slots the scene has already filled are left alone.
#include "meta/HomePanel.h"

class Popup;
class UIManager;

class HomeScreens {
public:
    // profilePopup (may be null) opens from the home screen's profile button.
    static HomePanel* Build(UIManager* ui, Popup* profilePopup = nullptr);
};
