#pragma once
// Slides a recipe's bottom bar (the pickers) in and out. Asked for the side it is already on, it
// calls back at once rather than jumping across and sliding again. Reset puts the bar back out
// of sight without motion, where the layout left it.
#include "shell/IntroOuttro.h"

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class UIAnim;

class BottomBarSlider {
public:
    BottomBarSlider() = default;
    explicit BottomBarSlider(UIAnim* bar);

    void Slide(bool in, UICallback onDone = nullptr);
    void Reset();
    bool IsIn() const { return _in; }
    UIAnim* Bar() const { return _bar.Get(); }

private:
    engine::Handle<UIAnim> _bar;
    engine::Vec2 _hidden;
    bool _in = false;
};
