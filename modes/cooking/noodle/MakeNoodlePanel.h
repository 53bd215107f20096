#pragma once
// The noodle recipe screen: choose a noodle (shown on a plate), choose a vegetable and a meat
// (shown on a second plate), then cook: water pours into the pot, the player taps the three
// portions into it and the pot cooks while a five-second timer runs. The dish is
// [noodle, vegetable, meat], in that order.
#include "modes/cooking/BottomBarSlider.h"
#include "modes/cooking/RecipePanel.h"

class DecorItemSelectionLayout;
class NoodleDecorItem;
class PlateCtrl;
class TimeBarCtrl;
class UIAnim;

class MakeNoodlePanel : public RecipePanel {
public:
    enum BarIcon { IconNoodle = 0, IconTopping = 1, IconCook = 2 };

    engine::Handle<TimeBarCtrl> _timeBar;
    engine::Handle<DecorItemSelectionLayout> _selection;   // noodles, then vegetables
    engine::Handle<DecorItemSelectionLayout> _selection_1; // meats
    engine::Handle<NoodleDecorItem> _noodleDecor;          // the pot
    engine::Handle<PlateCtrl> _noodlePlate, _toppingPlate;
    engine::Handle<UIAnim> _top, _bottom;

    MakeNoodlePanel();

    DecorItemSelectionLayout* DecorSelection() const;
    DecorItemSelectionLayout* DecorSelection_1() const;
    NoodleDecorItem* NoodleItem() const;
    PlateCtrl* NoodlePlate() const;
    PlateCtrl* ToppingPlate() const;
    TimeBarCtrl* TimeBar() const;
    UIAnim* Bottom() const { return _bottom.Get(); }

    // The bottom bar with the pickers slides in or out (at once when already there).
    void SlideBottom(bool in, UICallback onDone = nullptr);
    bool BottomIn() const { return _slider.IsIn(); }

    // The whole screen under the canvas, hidden, wired to its steps.
    static MakeNoodlePanel* Build(engine::GameObject* canvas);

protected:
    std::vector<IMakeItemStep*> CollectSteps() override;
    void ResetScreen() override;
    void PlayIntro(UICallback onDone) override;
    void PlayOuttro(UICallback onDone) override;

private:
    BottomBarSlider _slider;
};
