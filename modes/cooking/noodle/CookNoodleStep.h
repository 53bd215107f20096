#pragma once
// 3. Water pours into the pot; the player taps the noodle, the meat and the vegetable (in any
// order) to drop each in; the pot cooks while a five-second timer runs.
#include "modes/cooking/noodle/BaseMakeNoodleStep.h"

class NoodleButton;

class CookNoodleStep : public BaseMakeNoodleStep {
public:
    static constexpr float PourDelay = 2.0f;
    static constexpr float HandDelay = 1.0f;
    static constexpr float CookDelay = 1.0f;
    static constexpr int32_t CookSeconds = 5;

    ItemPtr _itemSelected; // kept in the layout; the step reads the screen's choices
    engine::Handle<engine::GameObject> _kitchenHolder; // the stove area
    engine::Handle<NoodleButton> _noodleDrag, _meatDrag, _vegetableDrag;
    engine::Handle<HintHand> _hand;
    DecorList _items;

    void EnterStep(UICallback onDone) override;
    void ExitStep() override;
    // The water is in: the three portions are offered.
    void ShowNoodlePlate();
    // A portion was tapped into the pot.
    void ShowNoodle(ItemPtr item);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDoneStep() override;

private:
    std::vector<NoodleButton*> Buttons() const;
    void Hint();
    bool _cooking = false;
};
