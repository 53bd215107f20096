/*
 * Runs the flour choice from the first tap to the confirmed step. EnterStep slides the bottom bar
 * in and fills the ingredient picker, OnPick puts the picked item's skin on two skeleton
 * animations and starts them, and the end of the pour calls DoneStep. _isPourDone blocks further
 * picks until the dust animation has ended too. Disabling the object runs ExitStep and hides both
 * animations again.
 */
#include "modes/cooking/chicken/ChooseFlourStep.h"

#include "core/DecorItemData.h"
#include "modes/cooking/CookAudio.h"
#include "modes/cooking/DecorCtrl.h"
#include "modes/cooking/DecorItemSelectionLayout.h"
#include "ui/HintHand.h"

void ChooseFlourStep::ResetAnims() {
    for (auto* anim : {_flourAnim.Get(), _flourEffect.Get()})
        if (anim) {
            anim->Rebuild();
            anim->gameObject()->SetActive(false);
        }
}

void ChooseFlourStep::EnterStep(UICallback callback) {
    BaseMakeChickenStep::EnterStep(std::move(callback));
    MakeChickenPanel* p = P();
    if (!p) return;
    p->SlideBottom(true);
    if (auto* picker = p->DecorSelection()) {
        picker->gameObject()->SetActive(true);
        picker->SetItems(DecorItemData::Instance().GetDecorItemByType(DecorType::Flour),
                         Live<ItemPtr>([this](ItemPtr item) { OnPick(std::move(item)); }));
        if (auto* hand = _hand.Get(); hand && !picker->Slots().empty())
            if (auto* slot = picker->Slots().front().Get())
                hand->ShowTap(engine::RectOf(slot->gameObject()), {20, -20});
    }
    _itemSelected = nullptr;
    _isPourDone = true;
    SetBar(MakeChickenPanel::IconFlour, StepState::Wait);
    ResetAnims();
}

void ChooseFlourStep::OnPick(ItemPtr item) {
    // A second tap during the pour is dropped here, so it can neither restart the animation nor
    // change the flour that OnDoneStep will apply.
    if (!_isPourDone || !item) return;
    _isPourDone = false;
    _itemSelected = item;
    SetBar(MakeChickenPanel::IconFlour, StepState::Process);
    if (auto* hand = _hand.Get()) hand->Hide();
    for (auto* anim : {_flourAnim.Get(), _flourEffect.Get()})
        if (anim) {
            anim->GetSkeleton().SetSkin(item->name);
            anim->GetSkeleton().SetSlotsToSetupPose();
        }
    CookAudio::PlayEffect("colorwater");
    if (auto* pour = _flourAnim.Get()) {
        pour->gameObject()->SetActive(true);
        auto* entry = pour->State().SetAnimation(0, POUR, false);
        // With no track entry there is no completion event, so the step confirms at once instead
        // of waiting forever. A missing skeleton takes the same shortcut below.
        auto confirm = ThisEntry([this] { DoneStep(); });
        if (entry)
            entry->OnComplete = [confirm](engine::TrackEntry&) { confirm(); };
        else
            confirm();
    } else {
        DoneStep();
    }
    if (auto* dust = _flourEffect.Get()) {
        dust->gameObject()->SetActive(true);
        auto* entry = dust->State().SetAnimation(0, FLOUR_EFFECT, false);
        auto ready = ThisEntry([this] { _isPourDone = true; });
        if (entry)
            entry->OnComplete = [ready](engine::TrackEntry&) { ready(); };
        else
            ready();
    } else {
        _isPourDone = true;
    }
}

void ChooseFlourStep::OnDoneStep() {
    SetBar(MakeChickenPanel::IconFlour, StepState::Done);
    if (MakeChickenPanel* p = P()) {
        if (_itemSelected) {
            if (auto* board = p->Chicken()) board->ApplyFlourCook(_itemSelected);
            // The recorded item is what MakeChickenPanel::Choices finds later, so the pan steps
            // can show the piece in this flour.
            p->AddDecorItem(_itemSelected);
        }
        p->SlideBottom(false);
    }
    BaseMakeChickenStep::OnDoneStep();
}

void ChooseFlourStep::ExitStep() {
    if (MakeChickenPanel* p = P())
        if (auto* picker = p->DecorSelection()) {
            // The sauce step fills this same picker, so it is emptied and hidden before anyone
            // else uses it.
            picker->ResetLayout();
            picker->gameObject()->SetActive(false);
        }
    if (auto* hand = _hand.Get()) hand->Hide();
    ExitBase();
}

void ChooseFlourStep::OnDisable() {
    ExitStep();
    ResetAnims();
}
