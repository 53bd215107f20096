#pragma once
// The surprise box over a blind-bag item on the live table: closed it glows and wobbles; each tap
// bounces it, and the tap that reaches `_numTapToOpen` pops it open to show the food. Taps are
// ignored while the table is blocked (bags still to open) and while the box is opening or open.
#include "core/SupermarketItemSO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class Animator;
class SkeletonGraphic;
} // namespace engine
class SpringCtrl;

class BlindBagItemCtrl : public engine::Component {
public:
    static constexpr const char* Skeleton = "blindbag/blindbox";

    engine::Handle<engine::GameObject> _blindEffect; // the glow around the closed box
    engine::Handle<engine::SkeletonGraphic> _blindBox;
    engine::Handle<SpringCtrl> _spring; // found among the children when first created
    std::string _animOnOpen = "open";
    std::string _animOpenIcon = "open-blind-box";
    std::string _defaultAnim = "default";
    int _numTapToOpen = 1; // 0 or less counts as one tap
    engine::Handle<engine::Animator> _itemSlotAnimator;
    bool IsOpen = false;

    // False, changing nothing, without an item.
    bool Init(const SupermarketItemSO* item);
    // True when this tap opened the box.
    bool OnTapBox();
    void OpenBox();
    void CloseBox();
    bool WaitOpen() const { return _waitOpen; }
    int CountTap() const { return _countTap; }

protected:
    void Awake() override;

private:
    void ShowBox(bool shown);
    bool _waitOpen = false;
    int _countTap = 0;
};
