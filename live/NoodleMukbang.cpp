#include "live/NoodleMukbang.h"

#include "core/DecorItemSO.h"
#include "engine/ui/UIImage.h"

bool NoodleMukbang::Init(std::shared_ptr<const MukbangItemSO> item, const DecorList* decorItems) {
    if (!CookedDishMukbang::Init(std::move(item), decorItems)) return false;
    for (int i = 0; i < static_cast<int>(_steps.size()); ++i)
        ShowState(i, i == 0);
    const DecorItemSO* meat = Decor(DecorType::Meat);
    const DecorItemSO* veget = Decor(DecorType::Vegetable);
    for (Images* images : MeatSteps())
        ShowToppings(*images, meat);
    for (Images* images : VegetSteps())
        ShowToppings(*images, veget);
    HideTool();
    return true;
}

// Picture i of a bowl state takes the topping's piece i, for as many as both have; the rest of
// the state's pictures stay hidden.
void NoodleMukbang::ShowToppings(Images& images, const DecorItemSO* topping) {
    for (auto& image : images)
        SetShown(image.Get(), false);
    if (!topping) return;
    size_t n = std::min(images.size(), topping->ItemIMGSauce.size());
    for (size_t i = 0; i < n; ++i)
        ShowPicture(images[i].Get(), topping->ItemIMGSauce[i], "noodle topping");
}

void NoodleMukbang::ShowState(int index, bool shown) {
    if (index < 0 || index >= static_cast<int>(_steps.size())) return;
    if (auto* go = _steps[static_cast<size_t>(index)].Get()) go->SetActive(shown);
}

void NoodleMukbang::SetIconAtStep(int step) {
    if (step < 0 || step >= static_cast<int>(_steps.size())) return;
    ShowState(step - 1, false);
    ShowState(step, true);
    ShowState(step + 1, false);
}

int NoodleMukbang::ShownStep() const {
    for (size_t i = 0; i < _steps.size(); ++i)
        if (auto* go = _steps[i].Get(); go && go->ActiveSelf()) return static_cast<int>(i);
    return -1;
}

void NoodleMukbang::OnPointerDown(engine::PointerEventData& e) {
    if (IsDone()) return;
    CookedDishMukbang::OnPointerDown(e);
    PostTouchItem();
    SetIconAtStep(CurStep() + 1); // the portion on the chopsticks has left the bowl
    ShowTool();
}

void NoodleMukbang::OnPointerUp(engine::PointerEventData&) {
    if (IsDone()) return;
    PostDropItem();
    SetIconAtStep(CurStep());
    HideTool();
}

void NoodleMukbang::Consume() {
    int last = BiteCount();
    if (CurStep() < last) {
        SetCurStep(CurStep() + 1);
        // The last bite posts the release too, like the other dishes: the finger's own release
        // is no longer heard once the bowl is finished, and without it the streamer would wait
        // with the empty chopsticks instead of reacting.
        if (CurStep() == last) Finish(true);
    }
    SetIconAtStep(CurStep());
    HideTool();
}
