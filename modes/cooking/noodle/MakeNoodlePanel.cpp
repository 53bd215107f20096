/*
 * Supplies the noodle screen's parts to the recipe flow that RecipePanel drives: the ordered
 * steps, a reset to the starting look, and the intro and outro of the top bar. The steps reach the
 * pot, plates, pickers and timer through the accessors, which return null when a handle is empty.
 * ResetScreen also binds the slider to the bottom bar, so it has to run before SlideBottom.
 */
#include "modes/cooking/noodle/MakeNoodlePanel.h"

#include "modes/cooking/DecorItemSelectionLayout.h"
#include "modes/cooking/noodle/ChooseNoodleStep.h"
#include "modes/cooking/noodle/ChooseToppingStep.h"
#include "modes/cooking/noodle/CookNoodleStep.h"
#include "modes/cooking/noodle/NoodleDecorItem.h"
#include "modes/cooking/noodle/PlateCtrl.h"
#include "ui/TimeBarCtrl.h"
#include "ui/UIAnim.h"

MakeNoodlePanel::MakeNoodlePanel() : RecipePanel(recipe_waits::Noodle) {}

DecorItemSelectionLayout* MakeNoodlePanel::DecorSelection() const {
    return _selection.Get();
}
DecorItemSelectionLayout* MakeNoodlePanel::DecorSelection_1() const {
    return _selection_1.Get();
}
NoodleDecorItem* MakeNoodlePanel::NoodleItem() const {
    return _noodleDecor.Get();
}
PlateCtrl* MakeNoodlePanel::NoodlePlate() const {
    return _noodlePlate.Get();
}
PlateCtrl* MakeNoodlePanel::ToppingPlate() const {
    return _toppingPlate.Get();
}
TimeBarCtrl* MakeNoodlePanel::TimeBar() const {
    return _timeBar.Get();
}

std::vector<IMakeItemStep*> MakeNoodlePanel::CollectSteps() {
    std::vector<IMakeItemStep*> steps;
    // List order is play order and matches BarIcon: noodle 0, topping 1, cook 2. An absent
    // component is skipped, which moves later steps down one index.
    for (IMakeItemStep* s : std::initializer_list<IMakeItemStep*>{GetComponent<ChooseNoodleStep>(),
                                                                  GetComponent<ChooseToppingStep>(),
                                                                  GetComponent<CookNoodleStep>()})
        if (s) steps.push_back(s);
    return steps;
}

void MakeNoodlePanel::ResetScreen() {
    // Rebuilt only when the bar differs, so repeated resets keep using the same slider.
    if (_slider.Bar() != _bottom.Get()) _slider = BottomBarSlider(_bottom.Get());
    _slider.Reset();
    for (engine::Component* c : std::initializer_list<engine::Component*>{
             NoodleItem(), NoodlePlate(), ToppingPlate(), DecorSelection_1()})
        if (c) c->gameObject()->SetActive(false);
    for (auto* picker : {DecorSelection(), DecorSelection_1()})
        if (picker) picker->ResetLayout();
    if (auto* bar = TimeBar()) {
        bar->StopCountDown();
        bar->gameObject()->SetActive(false);
    }
}

void MakeNoodlePanel::PlayIntro(UICallback onDone) {
    // The callback runs at once when there is no top bar, so a caller waiting on it still
    // continues.
    if (auto* top = _top.Get())
        top->ShowIntro(std::move(onDone));
    else if (onDone)
        onDone();
}

void MakeNoodlePanel::PlayOuttro(UICallback onDone) {
    if (auto* top = _top.Get())
        top->ShowOuttro(std::move(onDone));
    else if (onDone)
        onDone();
}

void MakeNoodlePanel::SlideBottom(bool in, UICallback onDone) {
    _slider.Slide(in, std::move(onDone));
}
