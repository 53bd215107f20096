/*
 * Switches the parts of one reward slot on and off and plays the tick when its day is claimed.
 * Both Init versions start from Reset, so a slot can be set up again at each opening, and the
 * marks for a taken or current day must be set after Init. SetClaimToDay runs a routine that
 * reports back once the tick has been seen.
 */
#include "meta/daily/DailyRewardSlot.h"

#include "engine/tween/TweenVerbs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

#include <string>

namespace {
// A handle whose object is absent or gone is passed over, which is what makes slot parts optional.
void Show(const engine::Handle<engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}
template <typename C> void Show(const engine::Handle<C>& c, bool on) {
    if (auto* g = c.Get()) g->gameObject()->SetActive(on);
}
} // namespace

void DailyRewardSlot::Reset(int day) {
    // Ends a tick routine still waiting from an earlier claim, so its callback cannot close a
    // popup that was opened again.
    StopAllRoutines();
    Show(_iconRewared, false);
    Show(_light, false);
    Show(_tick, false);
    // The claim animation starts the tick at scale 0, so a slot set up again gets its full size
    // back.
    if (auto* t = _tick.Get()) engine::RectOf(t->gameObject())->SetLocalScale(1.0f);
    if (auto* t = _dayTxt.Get()) t->SetText("Day " + std::to_string(day + 1));
}

void DailyRewardSlot::Init(int coin, int day) {
    Reset(day);
    Show(_coinGroup, true);
    Show(_icon, false);
    if (auto* t = _coinTxt.Get()) t->SetText(std::to_string(coin));
}

void DailyRewardSlot::Init(std::shared_ptr<const engine::Sprite> itemIcon, int day) {
    Reset(day);
    Show(_coinGroup, false);
    if (auto* icon = _icon.Get()) {
        icon->SetSprite(itemIcon);
        icon->gameObject()->SetActive(itemIcon != nullptr);
    }
}

void DailyRewardSlot::SetClaimed() {
    Show(_iconRewared, true);
    Show(_tick, true);
}

void DailyRewardSlot::SetCurrentClaim() {
    Show(_light, true);
}

void DailyRewardSlot::SetClaimToDay(UICallback onComplete) {
    Show(_iconRewared, true);
    // Claiming again restarts the wait, so only the latest callback runs.
    StopAllRoutines();
    StartRoutine(ClaimToDay(std::move(onComplete)));
}

engine::Routine DailyRewardSlot::ClaimToDay(UICallback onComplete) {
    if (auto* tick = _tick.Get()) {
        tick->gameObject()->SetActive(true);
        auto* rt = engine::RectOf(tick->gameObject());
        rt->SetLocalScale(0.0f);
        engine::DOScale(rt, 1.0f, TickTime)
            .SetEase(engine::Ease::OutBack)
            .SetLink(tick->gameObject());
    }
    // Waits 0.5 s in all, 0.25 s for the growth and 0.25 s to look at it; without a tick the wait
    // and the callback still happen.
    co_await engine::WaitSeconds{TickTime * 2};
    if (onComplete) onComplete();
}

bool DailyRewardSlot::IsClaimedShown() const {
    auto* t = _tick.Get();
    return t && t->gameObject()->ActiveSelf();
}

bool DailyRewardSlot::IsHighlighted() const {
    auto* l = _light.Get();
    return l && l->ActiveSelf();
}
