/*
 * Slides two door halves apart and reports when they have arrived. ShowPanel snaps them shut and
 * arms the button; a tap runs DoorPanel::OpenDoor, which disarms it, starts the slide through
 * DoorCtrl and hides the panel when the last half stops. The closed positions are captured once
 * and targets are measured from them, so repeated openings do not drift.
 */
#include "modes/supermarket/DoorPanel.h"

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "modes/supermarket/ShopServices.h"

// OpenDoor and CloseDoor also call this, so the origins are known even if they run first. The flag
// stops a later call from taking a slid-away position as the closed one.
void DoorCtrl::Awake() {
    if (_captured) return;
    _captured = true;
    if (auto* l = _leftDoor.Get()) _xLeftOrigin = l->AnchoredPosition().x;
    if (auto* r = _rightDoor.Get()) _xRightOrigin = r->AnchoredPosition().x;
}

void DoorCtrl::Slide(float leftX, float rightX, engine::Ease ease, UICallback callback) {
    auto* l = _leftDoor.Get();
    auto* r = _rightDoor.Get();
    // Counts the halves on the move. Both tweens get a copy of the arrival lambda but share this
    // counter: 2, then 1, then 0, and only the last arrival runs the callback.
    _moving = (l ? 1 : 0) + (r ? 1 : 0);
    if (_moving == 0) {
        if (callback) callback();
        return;
    }
    engine::Handle<DoorCtrl> self(this);
    auto arrived = [self, callback] {
        auto* me = self.Get();
        if (!me || --me->_moving > 0) return;
        if (callback) callback();
    };
    for (auto [rt, x] : {std::pair{l, leftX}, std::pair{r, rightX}}) {
        if (!rt) continue;
        engine::TweenManager::Kill(rt);
        engine::DOAnchorPosX(rt, x, _time).SetEase(ease).OnComplete(arrived);
    }
}

void DoorCtrl::OpenDoor(bool playAnim, UICallback callback) {
    Awake();
    const float left = _xLeftOrigin - OpenDistance, right = _xRightOrigin + OpenDistance;
    if (playAnim) return Slide(left, right, _openEase, std::move(callback));
    for (auto [rt, x] : {std::pair{_leftDoor.Get(), left}, std::pair{_rightDoor.Get(), right}})
        if (rt) {
            // A slide still running would overwrite the position set here.
            engine::TweenManager::Kill(rt);
            rt->SetAnchoredPosition({x, rt->AnchoredPosition().y});
        }
    _moving = 0;
    if (callback) callback();
    gameObject()->SetActive(false);
}

void DoorCtrl::CloseDoor(bool playAnim, UICallback callback) {
    Awake();
    if (playAnim) return Slide(_xLeftOrigin, _xRightOrigin, _closeEase, std::move(callback));
    gameObject()->SetActive(true);
    if (callback) callback();
    for (auto [rt, x] :
         {std::pair{_leftDoor.Get(), _xLeftOrigin}, std::pair{_rightDoor.Get(), _xRightOrigin}})
        if (rt) {
            engine::TweenManager::Kill(rt);
            rt->SetAnchoredPosition({x, rt->AnchoredPosition().y});
        }
    _moving = 0;
}

void DoorPanel::Awake() {
    engine::Handle<DoorPanel> self(this);
    if (auto* b = _doorBtn.Get())
        b->onClick.Add([self] {
            if (auto* me = self.Get()) me->OpenDoor();
        });
}

// The listener lasts for one showing and has to be set again for the next.
void DoorPanel::OnDisable() {
    OnOpenDoor = nullptr;
}

void DoorPanel::ShowPanel(UICallback callback) {
    gameObject()->SetActive(true);
    if (auto* d = _doorCtrl.Get())
        d->CloseDoor(false, std::move(callback));
    else if (callback)
        callback();
    if (auto* b = _doorBtn.Get()) b->SetInteractable(true);
}

void DoorPanel::OpenDoor() {
    if (auto* b = _doorBtn.Get()) {
        if (!b->Interactable()) return;
        b->SetInteractable(false);
    }
    ShopServices::PlayEffect(_openDoor);
    engine::Handle<DoorPanel> self(this);
    if (auto* d = _doorCtrl.Get())
        d->OpenDoor(true, [self] {
            if (auto* me = self.Get()) me->gameObject()->SetActive(false);
        });
    // This fires as the doors start to move, not once they are open; the panel hides later, from
    // the slide's callback.
    if (OnOpenDoor) OnOpenDoor();
}
