#pragma once
// The noodle bowl of the cooking live session: eaten bite by bite with the chopsticks. Each
// press lifts one portion (the bowl shows its next, emptier state while the chopsticks are up);
// the bowl's states run from full (index 0) to empty (last), the toppings the player chose
// thinning out with them.
#include "engine/core/GameObject.h"
#include "live/CookedDishMukbang.h"

#include <algorithm>

#include <array>

class NoodleMukbang : public CookedDishMukbang {
public:
    std::vector<engine::Handle<engine::GameObject>> _steps; // full (0) .. empty (last)
    // Topping pictures of the bowl states: meat on states 0..3, vegetables on states 0..2.
    Images _stepMeat_1, _stepMeat_2, _stepMeat_3, _stepMeat_4;
    Images _stepVeget_1, _stepVeget_2, _stepVeget_3;

    bool Init(std::shared_ptr<const MukbangItemSO> item, const DecorList* decorItems) override;
    // For a bowl state: that state shown, its neighbours hidden; anything else: unchanged.
    void SetIconAtStep(int step) override;
    int BiteCount() const override { return std::max(0, static_cast<int>(_steps.size()) - 1); }
    // The bowl state on show, or -1.
    int ShownStep() const;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void Consume() override;

private:
    std::array<Images*, 4> MeatSteps() {
        return {&_stepMeat_1, &_stepMeat_2, &_stepMeat_3, &_stepMeat_4};
    }
    std::array<Images*, 3> VegetSteps() { return {&_stepVeget_1, &_stepVeget_2, &_stepVeget_3}; }
    void ShowState(int index, bool shown);
    static void ShowToppings(Images& images, const DecorItemSO* topping);
};
