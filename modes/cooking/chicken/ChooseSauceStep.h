#pragma once
// 6. Pick a sauce, press done, drag the fried piece into the sauce: the pieces circle and fly
// onto the plate.
#include "engine/skeleton/SkeletonGraphic.h"
#include "modes/cooking/chicken/BaseMakeChickenStep.h"

class KitchenCtrl;
class ChickenDragCtrl;

class ChooseSauceStep : public BaseMakeChickenStep {
public:
    static constexpr const char* POUR = "open_sauce";
    static constexpr const char* BOIL = "sauce_boiling";
    static constexpr float MoveDelay = 0.25f;
    static constexpr float AfterOut = 2.0f;

    engine::Handle<KitchenCtrl> _kitchenCtrl; // the sauce pan
    engine::Handle<engine::SkeletonGraphic> _sauce;
    engine::Handle<ChickenDragCtrl> _chickenDrag;
    engine::Handle<engine::RectTransform> _pan; // the drop target
    engine::Handle<engine::GameObject> _plate;
    engine::Handle<HintHand> _hand;
    engine::Vec2 _sauceOriginalScale{1, 1}, _panOriginalPos, _chickenOriginalPos;
    ItemPtr _itemSelected;

    void EnterStep(UICallback onDone) override;
    void ExitStep() override;
    void OnPick(ItemPtr item);
    void OnPressDone();
    void OnDragDone();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDoneStep() override;

private:
    void Restore();
    bool _confirmed = false;
};
