#pragma once
// The drink recipe screen: ice cubes drop into the cup, the player picks a drink (the bottle
// opens and pours, the ice floats up), and a straw drops in. The dish is [drink].
#include "modes/cooking/BottomBarSlider.h"
#include "modes/cooking/RecipePanel.h"

#include "engine/ui/RectTransform.h"

class DecorItemSelectionLayout;
class DrinkDecorItem;
class IceCtrl;
class UIAnim;

class MakeDrinkPanel : public RecipePanel {
public:
    enum BarIcon { IconIce = 0, IconDrink = 1, IconStraw = 2 };

    engine::Handle<DecorItemSelectionLayout> _selection;     // drinks
    engine::Handle<DrinkDecorItem> _drinkDecor;              // the cup
    engine::Handle<IceCtrl> _ice;                            // the ice bucket
    engine::Handle<engine::RectTransform> _rectDropPosition; // where the cubes start falling
    engine::Handle<UIAnim> _top, _bot;

    MakeDrinkPanel();

    IceCtrl* Ice() const;
    engine::RectTransform* RectDropPosition() const { return _rectDropPosition.Get(); }
    DecorItemSelectionLayout* DecorSelection() const;
    DrinkDecorItem* DrinkDecor() const;
    UIAnim* Bot() const { return _bot.Get(); }

    // The bottom bar with the picker slides in or out (at once when already there).
    void SlideBottom(bool in, UICallback onDone = nullptr);
    bool BottomIn() const { return _slider.IsIn(); }

    // The whole screen under the canvas, hidden, wired to its steps.
    static MakeDrinkPanel* Build(engine::GameObject* canvas);

protected:
    std::vector<IMakeItemStep*> CollectSteps() override;
    void ResetScreen() override;
    void PlayIntro(UICallback onDone) override;
    void PlayOuttro(UICallback onDone) override;

private:
    BottomBarSlider _slider;
};
