/*
 * Brings the frying pan in, pours the oil and lets the player drag the floured piece into it.
 * EnterStep chains the pan's slide, a short wait and the oil animation; OnOilIn then offers the
 * piece and OnDragDone accepts it. Leaving the step keeps the pan where it is, while disabling the
 * object puts the pan and the piece back at their remembered places.
 */
#include "modes/cooking/chicken/DragChickenStep.h"

#include "modes/cooking/CookAudio.h"
#include "modes/cooking/DecorCtrl.h"
#include "modes/cooking/KitchenCtrl.h"
#include "modes/cooking/chicken/OilDragCtrl.h"
#include "ui/DragCtrl.h"
#include "ui/HintHand.h"

#include "engine/tween/TweenVerbs.h"

namespace {
constexpr float SlideDuration = 1.0f;
constexpr float OilDelay = 0.5f;
constexpr float DoneDelay = 0.75f;

void SetShown(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
} // namespace

void DragChickenStep::OnEnable() {
    auto* pan = engine::RectOf(_kitchenCtrl ? _kitchenCtrl->gameObject() : nullptr);
    auto* drag = _chickenDrag ? _chickenDrag->Rect() : nullptr;
    // Positions are taken once, on the first enable that finds both objects. A later enable could
    // otherwise store a moved position as home.
    if (!_remembered && pan && drag) {
        _panOriginalPos = pan->AnchoredPosition();
        _chickenOriginalPos = drag->AnchoredPosition();
        _remembered = true;
    }
    SetShown(_kitchenCtrl.Get(), false);
    SetShown(_chickenDrag.Get(), false);
    SetShown(_oilDrag.Get(), false);
}

void DragChickenStep::OnDisable() {
    if (_remembered) {
        if (auto* pan = engine::RectOf(_kitchenCtrl ? _kitchenCtrl->gameObject() : nullptr)) {
            // A slide still running would pull the pan away again after the reset.
            engine::TweenManager::Kill(pan);
            pan->SetAnchoredPosition(_panOriginalPos);
        }
        if (auto* drag = _chickenDrag ? _chickenDrag->Rect() : nullptr)
            drag->SetAnchoredPosition(_chickenOriginalPos);
    }
    if (auto* hand = _hand.Get()) hand->Hide();
    if (auto* board = _board.Get()) board->SetActive(true);
    ExitStep();
}

void DragChickenStep::EnterStep(UICallback callback) {
    BaseMakeChickenStep::EnterStep(std::move(callback));
    if (auto* oil = _oilDrag.Get()) oil->Init(ThisEntry([this] { OnOilIn(); }));
    if (MakeChickenPanel* p = P())
        if (auto* board = p->Chicken()) board->gameObject()->SetActive(false);
    // The board picture and the piece lying on it are separate objects, so each is hidden on its
    // own.
    if (auto* board = _board.Get()) board->SetActive(false);
    auto* kitchen = _kitchenCtrl.Get();
    if (!kitchen) return;
    kitchen->gameObject()->SetActive(true);
    auto* pan = engine::RectOf(kitchen->gameObject());
    pan->SetAnchoredPosition(_panOriginalPos + engine::Vec2{PanSlide, 0});
    // The oil shows 1.5 seconds after entry: 1.0 for the slide, which overshoots and settles, plus
    // OilDelay of 0.5.
    engine::DOAnchorPos(pan, _panOriginalPos, SlideDuration)
        .SetEase(engine::Ease::OutBack)
        .OnComplete(ThisEntry([this] {
            After(OilDelay, [this] {
                auto* oil = _oilDrag.Get();
                // With no oil object nothing would ever report that the oil is in, so the piece is
                // offered directly.
                if (!oil) return OnOilIn();
                oil->gameObject()->SetActive(true);
                CookAudio::PlayEffect("pouring-oil");
                oil->Play(ThisEntry([this] { OnOilBoiling(); }));
            });
        }));
}

// The oil is in: the floured piece can go in.
void DragChickenStep::OnOilIn() {
    auto* drag = _chickenDrag.Get();
    auto* kitchen = _kitchenCtrl.Get();
    MakeChickenPanel* p = P();
    if (!drag || !kitchen || !p) return;
    // The flour is recorded and the sauce is not, so GetImageChicken(false) gives the floured,
    // uncooked look.
    drag->Init(p->GetImageChicken(false), kitchen->PanRect(), Live([this] { OnDragDone(); }));
    drag->gameObject()->SetActive(true);
    drag->Block = false;
    if (auto* hand = _hand.Get()) hand->ShowDrag(drag->Rect(), kitchen->PanRect());
}

void DragChickenStep::OnOilBoiling() {
    if (auto* kitchen = _kitchenCtrl.Get()) kitchen->PlayBoilChicken();
    CookAudio::PlayLoop("boiling-oil");
}

void DragChickenStep::OnDragDone() {
    auto* drag = _chickenDrag.Get();
    auto* oil = _oilDrag.Get();
    // The drop counts only when the oil is done as well; a missing oil object does not hold it
    // back.
    if (!drag || !drag->IsDone() || (oil && !oil->IsDone())) return;
    if (auto* hand = _hand.Get()) hand->Hide();
    SetBar(MakeChickenPanel::IconFry, StepState::Process);
    if (auto* kitchen = _kitchenCtrl.Get(); kitchen && P())
        kitchen->SetImages(kitchen->_images, P()->GetImageChicken(false), true, true);
    drag->gameObject()->SetActive(false);
    After(DoneDelay, [this] { DoneStep(); });
}

void DragChickenStep::OnDoneStep() {
    // The icon stays at Process rather than Done because stirring in the same pan comes next.
    SetBar(MakeChickenPanel::IconFry, StepState::Process);
    BaseMakeChickenStep::OnDoneStep();
}

void DragChickenStep::ExitStep() {
    ExitBase(); // the pan stays on screen for stirring
}
