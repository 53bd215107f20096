/*
 * Animates one product icon into and out of a basket place. Item changes at once and alone decides
 * whether the place is occupied; the picture follows by tween. SetItem ends in Land, either when
 * the flight completes or directly, while ClearSlot cuts everything short. Each of them stops the
 * running tweens first, so that two motions never pull at the same icon.
 */
#include "modes/supermarket/SlotBasket.h"

#include "core/SupermarketItemSO.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "modes/supermarket/ItemSpmkIconCtrl.h"

void SlotBasket::StopMotion() {
    auto* icon = _spmkIconCtrl.Get();
    if (!icon) return;
    engine::TweenManager::Kill(engine::RectOf(icon->gameObject()));
    if (auto* img = icon->Icon()) engine::TweenManager::Kill(img);
}

void SlotBasket::SetItem(std::shared_ptr<const SupermarketItemSO> item, engine::UIImage* from,
                         UICallback onDone) {
    Item = std::move(item);
    StopMotion();
    _from = from;
    _onLanded = std::move(onDone);
    auto* icon = _spmkIconCtrl.Get();
    // Without an icon to fly, the landing runs at once, so the shelf copy is shown and the
    // callback still comes.
    if (!icon || !icon->ActiveIcon(Item.get())) return Land();
    auto* rt = engine::RectOf(icon->gameObject());
    rt->SetLocalScale(IconScale);
    if (from) rt->SetWorldPosition(engine::RectOf(from->gameObject())->WorldPosition());
    _flyingIn = true;
    engine::Handle<SlotBasket> self(this);
    engine::DOAnchorPos(rt, {0, 0}, _timeMove).SetEase(_moveEase).OnComplete([self] {
        if (auto* me = self.Get()) me->Land();
    });
}

void SlotBasket::Land() {
    _flyingIn = false;
    if (auto* icon = _spmkIconCtrl.Get())
        engine::RectOf(icon->gameObject())->SetAnchoredPosition({0, 0});
    if (auto* f = _from.Get()) f->gameObject()->SetActive(true);
    _from = nullptr;
    // Moved out and cleared before the call, so a callback that puts another product in here does
    // not lose its new callback.
    UICallback done = std::move(_onLanded);
    _onLanded = nullptr;
    if (done) done();
}

void SlotBasket::TakeOut(UICallback onDone) {
    Item = nullptr;
    auto* icon = _spmkIconCtrl.Get();
    engine::UIImage* img = icon ? icon->Icon() : nullptr;
    if (!img) {
        if (onDone) onDone();
        return;
    }
    StopMotion();
    auto* rt = engine::RectOf(icon->gameObject());
    // Kept for the reset after the fade: from {0, 0} the icon rises to {0, 160}, then returns to
    // {0, 0} hidden.
    engine::Vec2 start = rt->AnchoredPosition();
    engine::Handle<SlotBasket> self(this);
    engine::DOAnchorPos(rt, start + _flyHigh, _timeFly).SetEase(engine::Ease::OutQuad);
    engine::DOFade(img, 0, _timeFly).SetEase(_fadeEase).OnComplete([self, start, onDone] {
        auto* me = self.Get();
        if (!me) return;
        // A product put in meanwhile owns the icon now.
        if (!me->IsOccupied())
            if (auto* ic = me->_spmkIconCtrl.Get()) {
                engine::RectOf(ic->gameObject())->SetAnchoredPosition(start);
                ic->DisableIcon();
            }
        if (onDone) onDone();
    });
}

void SlotBasket::ClearSlot() {
    StopMotion();
    Item = nullptr;
    _flyingIn = false;
    // Dropped without being called: a cleared flight never reports a landing.
    _onLanded = nullptr;
    // A copy that left the shelf goes back there.
    if (auto* f = _from.Get()) f->gameObject()->SetActive(true);
    _from = nullptr;
    if (auto* icon = _spmkIconCtrl.Get()) {
        engine::RectOf(icon->gameObject())->SetAnchoredPosition({0, 0});
        icon->DisableIcon();
    }
}
