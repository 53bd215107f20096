/*
 * Takes the dish from choosing a sauce to the sauced pieces on the plate. Picks may change freely
 * until Done is pressed; OnPressDone then locks the choice with _confirmed, puts the picker away
 * and shows the draggable piece. Dropping that piece in the pan starts the kitchen's move
 * sequence, whose callback ends the step. Positions and scale remembered in Awake are put back by
 * Restore whenever the object is enabled or disabled.
 */
#include "modes/cooking/chicken/ChooseSauceStep.h"

#include "core/DecorItemData.h"
#include "modes/cooking/CookAudio.h"
#include "modes/cooking/DecorCtrl.h"
#include "modes/cooking/DecorItemSelectionLayout.h"
#include "modes/cooking/KitchenCtrl.h"
#include "ui/DragCtrl.h"
#include "ui/HintHand.h"

#include "engine/tween/TweenVerbs.h"
#include "engine/ui/Button.h"

namespace {
constexpr float SlideBy = 1000;
constexpr float SlideDuration = 1.0f;

engine::RectTransform* RectOfC(engine::Component* c) {
    return engine::RectOf(c ? c->gameObject() : nullptr);
}
void SetShown(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
} // namespace

void ChooseSauceStep::Awake() {
    BaseMakeChickenStep::Awake();
    // Restore writes these values back, so they have to be read before the first OnEnable, while
    // the layout is still untouched.
    if (auto* pan = RectOfC(_kitchenCtrl.Get())) _panOriginalPos = pan->AnchoredPosition();
    if (auto* drag = RectOfC(_chickenDrag.Get())) _chickenOriginalPos = drag->AnchoredPosition();
    if (auto* sauce = RectOfC(_sauce.Get())) _sauceOriginalScale = sauce->LocalScale();
}

void ChooseSauceStep::Restore() {
    if (auto* pan = RectOfC(_kitchenCtrl.Get())) {
        // The slide-in tween has to go first, or it would keep moving the pan after its position
        // is reset.
        engine::TweenManager::Kill(pan);
        pan->SetAnchoredPosition(_panOriginalPos);
    }
    if (auto* drag = RectOfC(_chickenDrag.Get())) drag->SetAnchoredPosition(_chickenOriginalPos);
    if (auto* sauce = RectOfC(_sauce.Get())) sauce->SetLocalScale(_sauceOriginalScale);
    SetShown(_chickenDrag.Get(), false);
    SetShown(_kitchenCtrl.Get(), false);
    SetShown(_sauce.Get(), false);
    if (auto* plate = _plate.Get()) plate->SetActive(false);
    if (auto* hand = _hand.Get()) hand->Hide();
}

void ChooseSauceStep::OnEnable() {
    Restore();
}

void ChooseSauceStep::OnDisable() {
    ExitStep();
    Restore();
}

void ChooseSauceStep::EnterStep(UICallback callback) {
    BaseMakeChickenStep::EnterStep(std::move(callback));
    MakeChickenPanel* p = P();
    if (!p) return;
    _confirmed = false;
    p->SlideBottom(true);
    _itemSelected = nullptr;
    SetBar(MakeChickenPanel::IconSauce, StepState::Wait);
    if (auto* picker = p->DecorSelection()) {
        picker->gameObject()->SetActive(true);
        picker->SetItems(DecorItemData::Instance().GetDecorItemByType(DecorType::Sauce),
                         Live<ItemPtr>([this](ItemPtr item) { OnPick(std::move(item)); }));
        if (auto* hand = _hand.Get(); hand && !picker->Slots().empty())
            if (auto* slot = picker->Slots().front().Get())
                hand->ShowTap(engine::RectOf(slot->gameObject()), {20, -20});
    }
    ListenDone(Live([this] { OnPressDone(); }));
    // No sauce is recorded yet, so GetImageChicken(true) gives the fried look for the chosen
    // flour. Asking again after OnPressDone would give the sauced look instead.
    if (auto* drag = _chickenDrag.Get())
        drag->Init(p->GetImageChicken(true), _pan.Get(), Live([this] { OnDragDone(); }));
    if (auto* kitchen = _kitchenCtrl.Get()) {
        kitchen->gameObject()->SetActive(true);
        auto* pan = RectOfC(kitchen);
        // The current position is taken as home, so the pan must be at rest here. With a home of
        // {0, 140} it starts at {1000, 140} and slides back over one second.
        _panOriginalPos = pan->AnchoredPosition();
        pan->SetAnchoredPosition(_panOriginalPos + engine::Vec2{SlideBy, 0});
        engine::DOAnchorPos(pan, _panOriginalPos, SlideDuration);
    }
}

void ChooseSauceStep::OnPick(ItemPtr item) {
    MakeChickenPanel* p = P();
    if (!p || !item || _confirmed) return;
    if (auto* board = p->Chicken()) {
        // The previous sauce comes off the board before the new one goes on, so changing one's
        // mind does not stack two sauces.
        board->RemoveDecor(_itemSelected);
        board->AddDecor(item);
    }
    _itemSelected = item;
    if (auto* hand = _hand.Get()) hand->Hide();
    if (auto* sauce = _sauce.Get()) {
        sauce->gameObject()->SetActive(true);
        sauce->Rebuild();
        sauce->GetSkeleton().SetSkin(item->Name);
        sauce->GetSkeleton().SetSlotsToSetupPose();
        sauce->State().TimeScale = 1;
        CookAudio::PlayEffect("pouring-sault");
        engine::Handle<engine::SkeletonGraphic> hs(sauce);
        // Once the pour has ended, the looping boil takes over track 0 and its sound loop starts.
        // The skeleton is held by handle because it may be gone by then; with no track entry the
        // boil starts straight away.
        auto boil = ThisEntry([hs] {
            auto* s = hs.Get();
            if (!s) return;
            s->State().ClearTracks();
            s->State().SetAnimation(0, BOIL, true);
            CookAudio::PlayLoop("boiling-sault");
        });
        if (auto* entry = sauce->State().SetAnimation(0, POUR, false))
            entry->OnComplete = [boil](engine::TrackEntry&) { boil(); };
        else
            boil();
    }
    if (auto* b = p->DoneBtn()) b->gameObject()->SetActive(true);
    SetBar(MakeChickenPanel::IconSauce, StepState::Process);
}

// The sauce is chosen: now the fried piece goes in.
void ChooseSauceStep::OnPressDone() {
    MakeChickenPanel* p = P();
    // Done needs a picked sauce and counts once; _confirmed also makes OnPick ignore late taps
    // from the picker.
    if (!p || !_itemSelected || _confirmed) return;
    _confirmed = true;
    if (auto* drag = _chickenDrag.Get()) {
        drag->gameObject()->SetActive(true);
        drag->Block = false;
        if (auto* hand = _hand.Get()) hand->ShowDrag(drag->Rect(), _pan.Get());
    }
    // The sauce is recorded only now that it is final. Choices uses the first sauce in the list,
    // so recording each pick could leave an earlier one deciding the look.
    p->AddDecorItem(_itemSelected);
    if (auto* b = p->DoneBtn()) b->gameObject()->SetActive(false);
    StopListeningDone();
    if (auto* picker = p->DecorSelection()) {
        picker->ResetLayout();
        picker->gameObject()->SetActive(false);
    }
    p->SlideBottom(false);
}

void ChooseSauceStep::OnDragDone() {
    auto* drag = _chickenDrag.Get();
    auto* kitchen = _kitchenCtrl.Get();
    MakeChickenPanel* p = P();
    // A drop that did not finish the drag changes nothing, so the player can try again.
    if (!drag || !drag->IsDone() || !kitchen || !p) return;
    if (auto* hand = _hand.Get()) hand->Hide();
    drag->gameObject()->SetActive(false);
    if (auto* plate = _plate.Get()) plate->SetActive(true);
    // The sauce is already recorded, so the fried look has to be asked for by state;
    // GetImageChicken(true) would return the sauced one.
    kitchen->SetImages(kitchen->_images, p->GetImageChickenByState(DecorType::Chicken, true), true,
                       true);
    // The pieces fly to the resting place, not to where the finger let go.
    auto* rt = drag->Rect();
    // The piece is moved home just long enough to read that spot in world space, then put back,
    // all within this call.
    engine::Vec2 now = rt->AnchoredPosition();
    rt->SetAnchoredPosition(_chickenOriginalPos);
    engine::Vec2 target = rt->WorldPosition();
    rt->SetAnchoredPosition(now);
    engine::Handle<MakeChickenPanel> hp(p);
    engine::Handle<KitchenCtrl> hk(kitchen);
    // The first callback ends the step. The second puts the sauce coats on the pieces in the pan
    // and goes through handles, as it touches the panel and the kitchen rather than this step.
    kitchen->StartMoveSequence(
        target, ThisEntry([this] { DoneStep(); }), MoveDelay, ThisEntry([hp, hk] {
            if (auto* k = hk.Get(); k && hp)
                k->SetImages(k->_imageSauces, hp->GetImageChickenByState(DecorType::Sauce, false),
                             true, false);
        }));
    kitchen->SetChickenInPlate(p->GetImageChickenByState(DecorType::Chicken, true),
                               p->GetImageChickenByState(DecorType::Sauce, false));
}

void ChooseSauceStep::OnDoneStep() {
    CookAudio::StopLoop();
    SetBar(MakeChickenPanel::IconSauce, StepState::Done);
    MakeChickenPanel* p = P();
    if (!p) return BaseMakeChickenStep::OnDoneStep();
    // OnPressDone has already slid the bar out, so SlideBottom normally calls finish at once and
    // the AfterOut wait of two seconds is what leaves the plate on view.
    auto finish =
        ThisEntry([this] { After(AfterOut, [this] { BaseMakeChickenStep::OnDoneStep(); }); });
    p->SlideBottom(false, finish);
}

void ChooseSauceStep::ExitStep() {
    if (MakeChickenPanel* p = P())
        if (auto* picker = p->DecorSelection()) {
            picker->ResetLayout();
            picker->gameObject()->SetActive(false);
        }
    StopListeningDone();
    ExitBase();
}
