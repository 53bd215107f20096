#pragma once
// How a mode puts its screens into the game scene. Every mode and meta folder exposes one
// registration function of type ModeScreens, listed once in app/GameStart.cpp; the scene calls
// them in that order with one ScreenOrder. A registration builds its screens under canvas(),
// hands each to Screen() (which puts it after the screens registered so far, under every popup
// and overlay: sibling order is draw order) and stores it in its UIManager member. Popups and
// overlays are built straight under canvas() and so draw above every screen.
#include "engine/core/GameObject.h"

class UIManager;

class ScreenOrder {
public:
    explicit ScreenOrder(UIManager& ui);

    UIManager& ui() const { return _ui; }
    engine::GameObject* canvas() const;

    // Places the screen (a component on its root object) and returns it.
    template <typename T> T* Screen(T* screen) {
        Place(screen);
        return screen;
    }

private:
    void Place(engine::Component* screen);

    UIManager& _ui;
    int _next = 0;
};

// A mode's registration function.
using ModeScreens = void (*)(ScreenOrder& order);
