#pragma once
// FitToScreen, then the uniform scale is multiplied by canvas width / own width as well.
#include "ui/FitToScreen.h"

class FitToScreenXY : public FitToScreen {
public:
    using FitToScreen::Fit;
    void Fit(const engine::Canvas* canvas) override;
};
