/*
 * Takes the box through closed, opening and open. Init closes it for a blind-bag item and hides it
 * for a plain one; OnTapBox counts taps and calls OpenBox, whose end-of-animation callback hides
 * box and glow. IsOpen turns true as soon as the opening starts, so _waitOpen is what tells a
 * running animation from a finished one.
 */
#include "modes/blindbag/BlindBagItemCtrl.h"

#include "core/BlindShipItemSO.h"
#include "core/SupermarketItemData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Animator.h"
#include "live/ItemMukbang.h"
#include "ui/SpringCtrl.h"

#include <algorithm>

void BlindBagItemCtrl::Awake() {
    if (!_spring.Get()) _spring = gameObject()->GetComponentInChildren<SpringCtrl>(true);
}

void BlindBagItemCtrl::ShowBox(bool shown) {
    if (auto* b = _blindBox.Get()) b->gameObject()->SetActive(shown);
    if (auto* e = _blindEffect.Get()) e->SetActive(shown);
}

bool BlindBagItemCtrl::Init(const SupermarketItemSO* item) {
    if (!item) return false;
    bool blind =
        dynamic_cast<const BlindShipItemSO*>(item) || SupermarketItemData::IsBlindBoxItem(item);
    if (auto* b = _blindBox.Get()) b->Rebuild();
    if (blind) {
        CloseBox();
        ShowBox(true);
    } else {
        IsOpen = true;
        _waitOpen = false;
        ShowBox(false);
    }
    return true;
}

bool BlindBagItemCtrl::OnTapBox() {
    if (IsOpen || _waitOpen || ItemMukbang::BlockPick) return false;
    ++_countTap;
    if (auto* s = _spring.Get()) s->PlaySpring();
    // With _numTapToOpen at 3, taps 1 and 2 stop here and tap 3 opens; 0 or -2 is raised to 1.
    if (_countTap < std::max(_numTapToOpen, 1)) return false;
    _waitOpen = true;
    OpenBox();
    return true;
}

void BlindBagItemCtrl::OpenBox() {
    IsOpen = true;
    if (auto* a = _itemSlotAnimator.Get(); a && a->HasState(_animOpenIcon)) a->Play(_animOpenIcon);
    auto* box = _blindBox.Get();
    engine::TrackEntry* entry = box ? box->State().SetAnimation(0, _animOnOpen, false) : nullptr;
    engine::Handle<BlindBagItemCtrl> self(this);
    auto done = [self] {
        auto* me = self.Get();
        if (!me) return;
        me->_waitOpen = false;
        // CloseBox may have run during the animation; the box then has to stay visible.
        if (me->IsOpen) me->ShowBox(false);
    };
    // Without a track entry no callback would come and _waitOpen would stay set, so the opening
    // ends at once.
    if (entry)
        entry->OnComplete = [done](engine::TrackEntry&) { done(); };
    else
        done();
}

void BlindBagItemCtrl::CloseBox() {
    IsOpen = false;
    _waitOpen = false;
    _countTap = 0;
    if (auto* b = _blindBox.Get()) b->State().SetAnimation(0, _defaultAnim, true);
}
