/*
 * Supplies the recipe panel with its steps in playing order, the state each showing starts from,
 * and the motion of its bars. The top bar's slide serves as the screen's intro and outtro, while
 * the bottom bar moves separately through a slider.
 */
#include "modes/cooking/drink/MakeDrinkPanel.h"

#include "modes/cooking/DecorItemSelectionLayout.h"
#include "modes/cooking/drink/ChooseWaterStep.h"
#include "modes/cooking/drink/DrinkDecorItem.h"
#include "modes/cooking/drink/DropIceStep.h"
#include "modes/cooking/drink/DropStrawStep.h"
#include "modes/cooking/drink/IceCtrl.h"
#include "ui/UIAnim.h"

MakeDrinkPanel::MakeDrinkPanel() : RecipePanel(recipe_waits::Drink) {}

IceCtrl* MakeDrinkPanel::Ice() const {
    return _ice.Get();
}
DecorItemSelectionLayout* MakeDrinkPanel::DecorSelection() const {
    return _selection.Get();
}
DrinkDecorItem* MakeDrinkPanel::DrinkDecor() const {
    return _drinkDecor.Get();
}

std::vector<IMakeItemStep*> MakeDrinkPanel::CollectSteps() {
    std::vector<IMakeItemStep*> steps;
    // The list type is spelled out because the three pointers have different types and none could
    // be deduced. A step missing from the object is left out.
    for (IMakeItemStep* s : std::initializer_list<IMakeItemStep*>{GetComponent<DropIceStep>(),
                                                                  GetComponent<ChooseWaterStep>(),
                                                                  GetComponent<DropStrawStep>()})
        if (s) steps.push_back(s);
    return steps;
}

void MakeDrinkPanel::ResetScreen() {
    // Build sets _bot after construction, so the slider is bound at the first reset and bound
    // again only if the bar changes.
    if (_slider.Bar() != _bot.Get()) _slider = BottomBarSlider(_bot.Get());
    _slider.Reset();
    // Hiding a visible cup runs its OnDisable, which returns the cubes to rest before the ice step
    // records their places again.
    if (auto* cup = DrinkDecor()) cup->gameObject()->SetActive(false);
    if (auto* bucket = Ice()) bucket->gameObject()->SetActive(false);
    if (auto* picker = DecorSelection()) picker->ResetLayout();
}

void MakeDrinkPanel::PlayIntro(UICallback onDone) {
    // Without a top bar the callback runs at once, so the flow does not wait for a slide that
    // never comes.
    if (auto* top = _top.Get())
        top->ShowIntro(std::move(onDone));
    else if (onDone)
        onDone();
}

void MakeDrinkPanel::PlayOuttro(UICallback onDone) {
    if (auto* top = _top.Get())
        top->ShowOuttro(std::move(onDone));
    else if (onDone)
        onDone();
}

void MakeDrinkPanel::SlideBottom(bool in, UICallback onDone) {
    _slider.Slide(in, std::move(onDone));
}
