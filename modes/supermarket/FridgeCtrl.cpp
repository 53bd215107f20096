/*
 * Runs a glint across two closed doors until the fridge is tapped, then slides the doors away and
 * switches them off. Shine plays one pass and schedules itself again, and StopShine breaks that
 * loop on opening or hiding. OnEnable and OnDisable restore the closed state, using the door
 * positions read in Awake as the base for door moves and glints alike.
 */
#include "modes/supermarket/FridgeCtrl.h"

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "modes/supermarket/ShopServices.h"

engine::RectTransform* FridgeCtrl::Rect(const engine::Handle<engine::UIImage>& img) const {
    auto* i = img.Get();
    return i ? engine::RectOf(i->gameObject()) : nullptr;
}

void FridgeCtrl::Awake() {
    if (auto* l = Rect(_leftDoor)) _originLeft = l->AnchoredPosition().x;
    if (auto* r = Rect(_rightDoor)) _originRight = r->AnchoredPosition().x;
    engine::Handle<FridgeCtrl> self(this);
    if (auto* b = _interactBtn.Get())
        b->onClick.Add([self] {
            if (auto* me = self.Get()) me->OpenFridge();
        });
}

void FridgeCtrl::OnEnable() {
    _open = false;
    if (auto* b = _interactBtn.Get()) b->gameObject()->SetActive(true);
    // An earlier opening ended by switching the doors off, so they are switched on again here;
    // OnDisable has already put them back in place.
    for (auto* door : {_leftDoor.Get(), _rightDoor.Get()})
        if (door) door->gameObject()->SetActive(true);
    Shine();
}

void FridgeCtrl::OnDisable() {
    StopShine();
    _open = false;
    for (auto [rt, x] :
         {std::pair{Rect(_leftDoor), _originLeft}, std::pair{Rect(_rightDoor), _originRight}})
        if (rt) {
            engine::TweenManager::Kill(rt);
            // Hidden objects do not tween: the doors are simply back in place.
            rt->SetAnchoredPosition({x, rt->AnchoredPosition().y});
        }
}

void FridgeCtrl::Shine() {
    // Clears the previous pass first, so two passes never drive the same glint.
    StopShine();
    auto* l = Rect(_lightLeft);
    auto* r = Rect(_lightRight);
    if (l) {
        // The left glint runs from 120 left of its door's origin to 120 right of it, and jumps
        // back to the start when done. The right one below runs the opposite way, so the two
        // mirror each other.
        l->SetAnchoredPosition({_originLeft + _fromX, l->AnchoredPosition().y});
        _shineLeft = engine::DOAnchorPosX(l, _originLeft + _toX, _timeMove)
                         .SetEase(_moveEase)
                         .OnComplete([l, x = _originLeft + _fromX] {
                             l->SetAnchoredPosition({x, l->AnchoredPosition().y});
                         });
        _shineLeft.SetLink(gameObject());
    }
    if (r) {
        r->SetAnchoredPosition({_originRight + _toX, r->AnchoredPosition().y});
        _shineRight = engine::DOAnchorPosX(r, _originRight + _fromX, _timeMove)
                          .SetEase(_moveEase)
                          .OnComplete([r, x = _originRight + _toX] {
                              r->SetAnchoredPosition({x, r->AnchoredPosition().y});
                          });
        _shineRight.SetLink(gameObject());
    }
    engine::Handle<FridgeCtrl> self(this);
    // The wait counts from the start of the pass: 0.7 s of movement plus a 1.6 s pause starts the
    // next one after 2.3 s.
    _shineWait = engine::DelayedCall(_timeMove + _delayShinny, [self] {
        if (auto* me = self.Get()) me->Shine();
    });
    _shineWait.SetLink(gameObject());
}

void FridgeCtrl::StopShine() {
    _shineLeft.Kill();
    _shineRight.Kill();
    _shineWait.Kill();
}

void FridgeCtrl::OpenFridge() {
    if (_open) return;
    // Set before the doors move, so IsOpen is true during the slide and a second tap does nothing.
    _open = true;
    StopShine();
    ShopServices::PlayEffect(_soundOpen);
    if (auto* b = _interactBtn.Get()) b->SetInteractable(false);
    engine::Handle<FridgeCtrl> self(this);
    if (auto* l = Rect(_leftDoor))
        engine::DOAnchorPosX(l, _originLeft - _moveDistance, _timeDoor)
            .SetEase(_moveEase)
            .OnComplete([self] {
                auto* me = self.Get();
                if (!me) return;
                if (auto* d = me->_leftDoor.Get()) d->gameObject()->SetActive(false);
                // The button goes away with the doors, leaving the places behind them free to tap.
                // It is made interactable again while hidden, ready for the next OnEnable to show
                // it. Only the left door's callback does this.
                if (auto* b = me->_interactBtn.Get()) {
                    b->gameObject()->SetActive(false);
                    b->SetInteractable(true);
                }
            });
    if (auto* r = Rect(_rightDoor))
        engine::DOAnchorPosX(r, _originRight + _moveDistance, _timeDoor)
            .SetEase(_moveEase)
            .OnComplete([self] {
                auto* me = self.Get();
                if (auto* d = me ? me->_rightDoor.Get() : nullptr)
                    d->gameObject()->SetActive(false);
            });
}
