/*
 * Lifts the piece, shows the shake area and turns the shake count into the coat's opacity. The end
 * of the lift runs StartShaking, which connects the area's onMoved to OnShake and its onDone to
 * the end of the step. The area reports the last move before onDone, so the piece already wears
 * the coat when the step finishes. Leaving the step lowers the piece slowly, while hiding the
 * screen puts it back at once.
 */
#include "modes/cooking/chicken/ShakeChickenStep.h"

#include "modes/cooking/CookAudio.h"
#include "modes/cooking/DecorCtrl.h"
#include "modes/cooking/chicken/ShakeCtrl.h"
#include "ui/HintHand.h"

#include "engine/tween/TweenVerbs.h"

namespace {
constexpr float MoveDuration = 1.0f;
}

void ShakeChickenStep::EnterStep(UICallback callback) {
    BaseMakeChickenStep::EnterStep(std::move(callback));
    SetBar(MakeChickenPanel::IconShake, StepState::Wait);
    MakeChickenPanel* p = P();
    DecorCtrl* board = p ? p->Chicken() : nullptr;
    _chicken = board ? engine::RectOf(board->gameObject()) : nullptr;
    auto* rt = _chicken.Get();
    if (!rt) return;
    originalPosition = rt->AnchoredPosition();
    _moved = true;
    engine::DOAnchorPosY(rt, originalPosition.y + _offsetY, MoveDuration)
        .OnComplete(ThisEntry([this] { StartShaking(); }));
}

void ShakeChickenStep::StartShaking() {
    SetBar(MakeChickenPanel::IconShake, StepState::Process);
    auto* shake = _shakeCtrl.Get();
    if (!shake) return;
    shake->SetRectShake(_chicken.Get());
    // Showing the area resets its count, so each entry starts from zero shakes.
    shake->gameObject()->SetActive(true);
    _doneId = shake->onDone.Add([this] { DoneStep(); });
    _movedId = shake->onMoved.Add([this](int count, int max) { OnShake(count, max); });
    if (auto* hand = _hand.Get()) {
        hand->ShowSwipe(_chicken.Get(), {0, -40});
        engine::Handle<HintHand> h(hand);
        _downId = shake->onDown.Add([h] {
            if (auto* hh = h.Get()) hh->Hide();
        });
    }
}

void ShakeChickenStep::OnShake(int count, int max) {
    CookAudio::PlayShake("shake-flour");
    MakeChickenPanel* p = P();
    DecorCtrl* board = p ? p->Chicken() : nullptr;
    if (!board || max <= 0) return;
    const auto* flour = board->GetSlot(DecorType::Flour);
    if (!flour) return;
    // The cast keeps the fraction: 3 of 12 gives 0.25, where whole-number division would stay at 0
    // until the last shake.
    for (auto& h : *flour)
        if (auto* img = h.Get()) img->SetAlpha(static_cast<float>(count) / max);
    if (count < max) return;
    // The coat becomes the piece itself.
    std::shared_ptr<const engine::Sprite> coated;
    for (auto& h : *flour)
        if (auto* img = h.Get()) {
            // The first sprite found supplies the coated look; if there is none, the piece keeps
            // its own.
            if (!coated) coated = img->GetSprite();
            img->gameObject()->SetActive(false);
        }
    if (const auto* pieces = board->GetSlot(DecorType::Chicken); pieces && coated)
        for (auto& h : *pieces)
            if (auto* img = h.Get()) img->SetSprite(coated);
}

void ShakeChickenStep::OnDoneStep() {
    CookAudio::StopShake();
    SetBar(MakeChickenPanel::IconShake, StepState::Done);
    BaseMakeChickenStep::OnDoneStep();
}

void ShakeChickenStep::ExitStep() {
    // The runner and a hide can both get here; the second call must not start another move.
    if (!IsEntered()) return;
    if (auto* shake = _shakeCtrl.Get()) {
        shake->onDone.Remove(_doneId);
        shake->gameObject()->SetActive(false); // drops its other listeners too
    }
    _doneId = _movedId = _downId = 0;
    if (auto* hand = _hand.Get()) hand->Hide();
    if (auto* rt = _chicken.Get()) {
        // Stops a lift still under way from pulling against the move down.
        engine::TweenManager::Kill(rt);
        engine::DOAnchorPosY(rt, originalPosition.y, MoveDuration);
    }
    ExitBase();
}

void ShakeChickenStep::OnDisable() {
    // The runner may have exited the step already (starting the slow move back): hiding puts
    // the piece back at once either way.
    ExitStep();
    // Without an entry since the last hide, originalPosition is not a position to restore.
    if (!_moved) return;
    _moved = false;
    if (auto* rt = _chicken.Get()) {
        engine::TweenManager::Kill(rt);
        rt->SetAnchoredPosition(originalPosition);
    }
}
