/*
 * Runs the frying on timers started at entry. The floured pieces are set in the pan while the
 * spatula stirs, and 1.5 s in they are set again as a fried layer starts fading in over them.
 * Stirring stops at 3 s and the step ends 1 s later. The pan then slides away on its own, and
 * hiding the screen returns it to where OnEnable found it.
 */
#include "modes/cooking/chicken/StirChickenStep.h"

#include "modes/cooking/CookAudio.h"
#include "modes/cooking/KitchenCtrl.h"

#include "engine/tween/TweenVerbs.h"

namespace {
constexpr float PopAgain = 1.5f;
constexpr float StirTime = 3.0f;
constexpr float Rest = 1.0f;
constexpr float LeaveBy = 1000;
constexpr float LeaveDuration = 1.0f;
constexpr float FryFade = 1.3f;

engine::RectTransform* PanOf(const engine::Handle<KitchenCtrl>& k) {
    return engine::RectOf(k ? k->gameObject() : nullptr);
}
} // namespace

void StirChickenStep::OnEnable() {
    if (auto* pan = PanOf(_kitchenFireCtrl)) _panOriginalPos = pan->AnchoredPosition();
}

void StirChickenStep::OnDisable() {
    if (auto* pan = PanOf(_kitchenFireCtrl)) {
        // A slide still running would move the pan away again after it is put back.
        engine::TweenManager::Kill(pan);
        pan->SetAnchoredPosition(_panOriginalPos);
    }
    if (auto* a = _animator.Get()) a->Play(DEFAULT);
    ExitStep();
}

void StirChickenStep::EnterStep(UICallback callback) {
    BaseMakeChickenStep::EnterStep(std::move(callback));
    auto* kitchen = _kitchenFireCtrl.Get();
    MakeChickenPanel* p = P();
    if (auto* a = _animator.Get()) a->Play(STIR_ANIM);
    auto pop = [this] {
        if (auto* k = _kitchenFireCtrl.Get(); k && P())
            k->SetImages(k->_images, P()->GetImageChicken(false), true, true);
    };
    if (kitchen && p) pop();
    After(PopAgain, [this, pop] {
        pop();
        FadeToFried();
    });
    After(StirTime, [this] {
        if (auto* a = _animator.Get()) a->Play(DEFAULT);
        After(Rest, [this] { DoneStep(); });
    });
}

void StirChickenStep::FadeToFried() {
    auto* k = _kitchenFireCtrl.Get();
    MakeChickenPanel* p = P();
    if (!k || !p) return;
    auto fried = p->GetImageChicken(true);
    // Without a fried picture the pieces keep their floured look.
    if (!fried) return;
    k->SetImages(k->_imageSauces, fried, true, false);
    for (auto& h : k->_imageSauces)
        if (auto* img = h.Get()) {
            // Starting at 1.5 s and lasting 1.3 s, the fade ends at 2.8 s, just before the
            // stirring stops.
            img->SetAlpha(0);
            engine::DOFade(img, 1, FryFade);
        }
}

void StirChickenStep::OnDoneStep() {
    SetBar(MakeChickenPanel::IconFry, StepState::Done);
    if (auto* pan = PanOf(_kitchenFireCtrl)) {
        // The slide goes on after the step has ended, so its callback holds the pan and not this
        // step.
        engine::Handle<KitchenCtrl> k = _kitchenFireCtrl;
        engine::DOAnchorPosX(pan, pan->AnchoredPosition().x - LeaveBy, LeaveDuration)
            .OnComplete([k] {
                if (auto* kc = k.Get()) kc->gameObject()->SetActive(false);
                // The sizzle goes with the pan.
                CookAudio::StopLoop();
            });
    }
    BaseMakeChickenStep::OnDoneStep();
}

void StirChickenStep::ExitStep() {
    ExitBase();
}
