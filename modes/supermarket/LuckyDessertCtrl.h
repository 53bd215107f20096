#pragma once
// The dessert machine: a claw over a glass case of desserts. Watching a rewarded ad buys one
// draw: the claw dips, picks a dessert at random and drops it through the chute, and the dessert
// goes into the basket like any product (it still has to fit and is paid at its price). The
// desserts in the case cannot be tapped: the draw is the only way to get one.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace engine {
class Button;
class RectTransform;
class SkeletonGraphic;
} // namespace engine
class BasketCtrl;
class SlotShelfCtrl;

class LuckyDessertCtrl : public engine::Component {
public:
    static constexpr const char* IdleAnim = "control-idle";
    static constexpr const char* PickAnim = "control-pick";
    static constexpr float HandOverDelay = 0.25f; // real seconds from the drop to the basket

    engine::Handle<engine::SkeletonGraphic> _control;
    engine::Handle<engine::Button> _playBtn;
    engine::Handle<engine::RectTransform> _attachmentPoint;
    engine::Handle<SlotShelfCtrl> _item; // the prize place
    std::vector<engine::Handle<SlotShelfCtrl>> _items;
    engine::Handle<BasketCtrl> _basketCtrl;

    // The play button: a rewarded ad, then a draw when the basket has room.
    void Play();
    // The claw has let go of a dessert (the pick animation's event).
    void DropPrize();
    bool IsDrawing() const { return _drawing; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayIdle();
    void LockCase();
    void EndDraw();
    engine::Tween _handOver;
    bool _drawing = false;
};
