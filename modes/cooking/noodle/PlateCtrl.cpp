/*
 * Fills a plate's topping positions with pictures and later takes the plate away. Enabling the
 * plate blanks its positions, SetTopping then puts a sprite in one and scales it up from 0, and
 * Hide reverts the layout motions and deactivates the object after a delay.
 */
#include "modes/cooking/noodle/PlateCtrl.h"

#include "ui/TransformTweenAnim.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Sprite.h"
#include "engine/tween/TweenVerbs.h"

void PlateCtrl::OnEnable() {
    for (auto& h : _topping)
        if (auto* img = h.Get()) img->gameObject()->SetActive(false);
}

void PlateCtrl::SetTopping(std::shared_ptr<const DecorItemSO> so, UICallback callback, int index) {
    engine::UIImage* img = index >= 0 && index < static_cast<int>(_topping.size())
                               ? _topping[static_cast<size_t>(index)].Get()
                               : nullptr;
    // The callback still runs on this early exit, so a caller that waits for it carries on.
    if (!img || !so) {
        if (!img) engine::Log::Warning("PlateCtrl {0}: no topping picture {1}", Name(), index);
        if (callback) callback();
        return;
    }
    img->SetSprite(engine::AssetStore::Find<engine::Sprite>(so->ItemIMG));
    img->gameObject()->SetActive(true);
    auto* rt = engine::RectOf(img->gameObject());
    engine::TweenManager::Kill(rt); // a new pick replaces the pop in progress
    rt->SetLocalScale(0);
    auto t = engine::DOScale(rt, 1, PopDuration).SetEase(engine::Ease::OutBack);
    if (callback) t.OnComplete(std::move(callback));
}

void PlateCtrl::Hide() {
    for (auto& h : _anims)
        if (auto* a = h.Get()) a->Revert();
    // A second Hide during the delay starts the wait again.
    StopRoutine(_hiding);
    _hiding = StartRoutine(HideLater());
}

engine::Routine PlateCtrl::HideLater() {
    co_await engine::WaitSeconds{HideDelay};
    _hiding = {};
    gameObject()->SetActive(false);
}
