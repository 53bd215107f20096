#pragma once
// FitToScreen that writes its measures to the log first (for tuning art on new devices).
#include "ui/FitToScreen.h"

class ScaleToScreen : public FitToScreen {
public:
    using FitToScreen::Fit;
    void Fit(const engine::Canvas* canvas) override;
};
