/*
 * Plays the pour once, then marks the oil ready, runs the action stored by Init, starts the
 * looping boil and finally calls Play's callback.
 */
#include "modes/cooking/chicken/OilDragCtrl.h"

void OilDragCtrl::Awake() {
    if (!_oil) _oil = GetComponent<engine::SkeletonGraphic>();
}

void OilDragCtrl::Init(UICallback action) {
    _action = std::move(action);
    _isDone = false;
    if (auto* oil = _oil.Get()) oil->Rebuild();
}

void OilDragCtrl::Play(UICallback callBack) {
    engine::Handle<OilDragCtrl> self(this);
    // Holds a handle instead of this, so a pour completing after the component is gone does
    // nothing.
    auto poured = [self, callBack] {
        auto* me = self.Get();
        if (!me) return;
        // Set before either callback, so both already see the oil as ready.
        me->_isDone = true;
        if (UICallback a = me->_action) a();
        if (auto* oil = me->_oil.Get()) oil->State().SetAnimation(0, OIL_BOIL, true);
        if (callBack) callBack();
    };
    auto* oil = _oil.Get();
    engine::TrackEntry* entry = oil ? oil->State().SetAnimation(0, POUR_OIL, false) : nullptr;
    if (!entry) {
        poured(); // no animation to wait for: the oil is simply in
        return;
    }
    entry->OnComplete = [poured](engine::TrackEntry&) { poured(); };
}
