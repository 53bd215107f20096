/*
 * Lets the player tear a bag open by dragging a strip down, then grows the food icon out of it.
 * Init arms the bag, a press starts the tear, and dragging moves the strip and winds the opening
 * animation along with it. Passing the threshold opens the bag; letting go earlier leaves the
 * strip where it is, ready to be pulled on. IsOpen and _isDrag decide which pointer events count,
 * and Clear leaves the bag closed to input until the next Init.
 */
#include "modes/blindbag/BlindBag.h"

#include "engine/core/Time.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "shell/AudioManager.h"

#include <algorithm>
#include <cmath>

namespace {
void ShakeSound(const std::string& clip) {
    if (AudioManager::HasInstance()) AudioManager::Instance()->PlayShakeEffect(clip);
}
void GameSound(const std::string& clip) {
    if (AudioManager::HasInstance()) AudioManager::Instance()->PlaySoundEffect(clip);
}
} // namespace

// Takes the icon's scale and the strip's place as the resting values that Init and OnDisable go
// back to, so both must be at rest here.
void BlindBag::OnEnable() {
    if (auto* r = _foodRect.Get()) foodScale = r->LocalScale().x;
    if (auto* s = _inputDetector.Get()) dragOrigin = s->LocalPosition();
}

void BlindBag::OnDisable() {
    // A grow cut short would leave a shrunken icon to be taken as its full size next time.
    if (_grow.IsActive()) {
        _grow.Kill();
        if (auto* r = _foodRect.Get()) r->SetLocalScale(foodScale);
    }
    _isDrag = false;
    // A strip left half torn would be taken as the resting place on the next enable.
    if (auto* s = _inputDetector.Get()) s->SetLocalPosition(dragOrigin);
}

float BlindBag::StripY() const {
    auto* s = _inputDetector.Get();
    return s ? s->LocalPosition().y : 0;
}

void BlindBag::SetStripY(float y) {
    if (auto* s = _inputDetector.Get()) s->SetLocalPosition({s->LocalPosition().x, y});
}

// With a threshold of 200 and the strip 50 below its start this gives 0.25. A threshold of zero or
// less counts as fully torn, which also avoids dividing by zero.
float BlindBag::Progress() const {
    if (dragThreshold <= 0) return 1;
    return std::clamp(std::abs(dragOrigin.y - StripY()) / dragThreshold, 0.0f, 1.0f);
}

std::string BlindBag::GetSkinName(BlindType type) {
    switch (type) {
    case BlindType::Drink:
        return "blindbox_2";
    case BlindType::SideDishes:
        return "blindbox_3";
    case BlindType::MainDishes:
        break;
    }
    return "blindbox_1";
}

void BlindBag::SetSkinBlindBag(const std::string& skin) {
    auto* g = _bagImg.Get();
    if (!g) return;
    g->GetSkeleton().SetSkin(skin);
    // The slots keep the old skin's pictures until they are set up again.
    g->GetSkeleton().SetSlotsToSetupPose();
}

// Holds the opening animation at its first frame with a time scale of 0, so that dragging alone
// moves it. Advancing by 0 shows that pose at once. An empty name skips the skin change.
void BlindBag::ResetBag(const std::string& skin) {
    auto* g = _bagImg.Get();
    if (!g) return;
    g->Rebuild();
    if (!skin.empty()) SetSkinBlindBag(skin);
    if (auto* e = g->State().SetAnimation(0, AnimOpen, false)) {
        e->SetTrackTime(0);
        e->TimeScale = 0;
    }
    g->Advance(0);
}

// The bag counts as open during the reset and is released on the last line, so no press is taken
// half way. A null item gets the main dish skin.
void BlindBag::Init(const BlindShipItemSO* item) {
    IsOpen = true;
    _isDrag = false;
    // Must come before the scale is restored, or a running grow would overwrite it.
    _grow.Kill();
    if (auto* s = _inputDetector.Get()) s->SetLocalPosition(dragOrigin);
    if (auto* t = _tutHolder.Get()) t->SetActive(true);
    if (auto* f = _foodIcon.Get()) f->gameObject()->SetActive(false);
    if (auto* r = _foodRect.Get()) r->SetLocalScale(foodScale);
    ResetBag(GetSkinName(item ? item->BlindType : BlindType::MainDishes));
    IsOpen = false;
}

void BlindBag::Clear() {
    IsOpen = true;
    _isDrag = false;
    if (auto* t = _tutHolder.Get()) t->SetActive(false);
    ResetBag({});
    if (auto* s = _inputDetector.Get()) s->SetLocalPosition(dragOrigin);
}

void BlindBag::SetItemMukbangIcon(std::shared_ptr<const engine::Sprite> icon) {
    auto* f = _foodIcon.Get();
    if (!f) return;
    f->SetSprite(std::move(icon));
    f->SetNativeSize();
}

void BlindBag::OnPointerDown(engine::PointerEventData&) {
    if (IsOpen || _isDrag) return;
    _isDrag = true;
    startPoint = {0, StripY()};
    if (auto* t = _tutHolder.Get()) t->SetActive(false);
}

void BlindBag::OnDrag(engine::PointerEventData& e) {
    if (!_isDrag || IsOpen) return;
    auto* bag = engine::RectOf(gameObject());
    if (!bag) return;
    float y = bag->WorldToLocal(e.position).y;
    if (y >= StripY()) return; // the strip only tears downward
    ShakeSound("Tear_Bag");
    SetStripY(y);
    float progress = Progress();
    if (auto* g = _bagImg.Get()) {
        if (auto* entry = g->State().GetCurrent(0)) {
            // With a 2 second animation, a goal of 0.5 and half the tear done, this lands on 0.5
            // seconds. The entry's time scale is 0, so the advance below applies the pose without
            // running on.
            entry->SetTrackTime(progress * entry->Duration() * animationGoal);
            g->Advance(engine::Time::UnscaledDeltaTime());
        }
    }
    if (std::abs(dragOrigin.y - StripY()) >= dragThreshold) {
        // The flags are set before the opening call, so further drags and the release are ignored
        // and the hint stays hidden. The frozen animation then plays out its rest at four times
        // the speed.
        IsOpen = true;
        _isDrag = false;
        if (auto* g = _bagImg.Get())
            if (auto* entry = g->State().GetCurrent(0)) entry->TimeScale = 4;
        OnOpenBag();
    }
}

void BlindBag::OnPointerUp(engine::PointerEventData&) {
    if (!_isDrag || IsOpen) return;
    _isDrag = false;
    if (auto* t = _tutHolder.Get()) t->SetActive(true);
}

void BlindBag::OnOpenBag() {
    IsOpen = true;
    // Called before the icon is shown, so a handler can still put in the right picture.
    if (OnOpen) OnOpen();
    GameSound("Food-Done");
    auto* f = _foodIcon.Get();
    if (!f) return;
    f->gameObject()->SetActive(true);
    if (auto* r = _foodRect.Get()) {
        _grow.Kill();
        // Starts from nothing once the old grow is stopped; foodScale is the target because the
        // current scale may be part way.
        r->SetLocalScale(0.0f);
        _grow = engine::DOScale(r, foodScale, 0.5f)
                    .SetEase(engine::Ease::OutQuad)
                    .SetLink(gameObject());
    }
}
