/*
 * Runs one paid draw at a time: Play asks for a rewarded ad, the pick animation's event triggers
 * DropPrize, and a delayed call posts the prize place as a picked item. The _drawing flag and the
 * button's state change together, and EndDraw releases both on the paths that finish or abandon a
 * draw. Hiding the machine cancels a pending hand-over.
 */
#include "modes/supermarket/LuckyDessertCtrl.h"

#include "engine/core/Random.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "modes/supermarket/BasketCtrl.h"
#include "modes/supermarket/ShopServices.h"
#include "modes/supermarket/SlotShelfCtrl.h"
#include "shell/Observer.h"

void LuckyDessertCtrl::Awake() {
    engine::Handle<LuckyDessertCtrl> self(this);
    if (auto* b = _playBtn.Get())
        b->onClick.Add([self] {
            if (auto* me = self.Get()) me->Play();
        });
}

void LuckyDessertCtrl::LockCase() {
    for (auto& p : _items)
        if (auto* place = p.Get()) place->SetCanPick(false);
}

// The places in the case wake after the machine and set themselves up as pickable: lock them
// again before the first frame.
void LuckyDessertCtrl::Start() {
    LockCase();
}

void LuckyDessertCtrl::OnEnable() {
    PlayIdle();
    LockCase();
    if (auto* prize = _item.Get()) prize->gameObject()->SetActive(false);
    EndDraw();
}

void LuckyDessertCtrl::OnDisable() {
    _handOver.Kill();
    EndDraw();
}

void LuckyDessertCtrl::PlayIdle() {
    // Loops on track 0, the track the pick animation also uses, so each replaces the other.
    if (auto* g = _control.Get()) g->State().SetAnimation(0, IdleAnim, true);
}

void LuckyDessertCtrl::EndDraw() {
    _drawing = false;
    if (auto* b = _playBtn.Get()) b->SetInteractable(true);
}

void LuckyDessertCtrl::Play() {
    if (_drawing) return;
    _drawing = true;
    if (auto* b = _playBtn.Get()) b->SetInteractable(false);
    engine::Handle<LuckyDessertCtrl> self(this);
    ShopServices::ShowRewarded([self](bool rewarded) {
        auto* me = self.Get();
        // The ad may end after the machine is hidden. Nothing needs releasing then, because
        // OnDisable has already called EndDraw.
        if (!me || !me->gameObject()->ActiveInHierarchy()) return;
        BasketCtrl* basket = me->_basketCtrl.Get();
        if (!rewarded || !basket || basket->IsFull()) return me->EndDraw();
        auto* g = me->_control.Get();
        engine::TrackEntry* entry = g ? g->State().SetAnimation(0, PickAnim, false) : nullptr;
        // With no skeleton or no animation entry there is no event to wait for, so the prize drops
        // at once.
        if (!entry) return me->DropPrize();
        entry->OnEvent = [self](engine::TrackEntry&, const engine::SkeletonEvent&) {
            if (auto* m = self.Get()) m->DropPrize();
        };
        entry->OnComplete = [self](engine::TrackEntry&) {
            if (auto* m = self.Get()) m->PlayIdle();
        };
    });
}

void LuckyDessertCtrl::DropPrize() {
    SlotShelfCtrl* prize = _item.Get();
    std::vector<SlotShelfCtrl*> desserts;
    // Places without a product are left out, so the random index always lands on a real dessert:
    // with three filled places it picks 0, 1 or 2.
    for (auto& p : _items)
        if (auto* place = p.Get(); place && place->Item()) desserts.push_back(place);
    if (!prize || desserts.empty()) return EndDraw();
    auto* rt = engine::RectOf(prize->gameObject());
    if (auto* at = _attachmentPoint.Get()) rt->SetWorldPosition(at->WorldPosition());
    prize->gameObject()->SetActive(true);
    int pick = engine::Random::Range(0, static_cast<int>(desserts.size()));
    prize->Init(desserts[static_cast<size_t>(pick)]->Item());
    // The prize is handed over by the delayed call, so it must not be tapped as well.
    prize->SetCanPick(false);
    engine::Handle<LuckyDessertCtrl> self(this);
    engine::Handle<SlotShelfCtrl> place(prize);
    _handOver = engine::DelayedCall(
        HandOverDelay,
        [self, place] {
            auto* p = place.Get();
            // Posted before the place is hidden, so listeners receive it while it is still active
            // and holds its product.
            if (p) ShopServices::Post(ObserverTopics::OnPickItem, p);
            if (p) p->gameObject()->SetActive(false);
            if (auto* me = self.Get()) me->EndDraw();
        },
        true);
    _handOver.SetLink(gameObject());
}
