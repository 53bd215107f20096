/*
 * Lets a pointer pick the pet up, carry it and put it back. The input component turns press, move
 * and release into BeginDrag, Drag and EndDrag on the controller found on its own object or above
 * it. `_dragging` links this code to the state machine: it is set only once the machine has
 * accepted the drag state, and clearing it lets that state fall back to idle on its next Execute.
 * The home position is read once, in Awake, and a release or a re-enable returns there.
 */
#include "live/pet/PetDragCtrl.h"

#include "engine/audio/AudioClip.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/RectTransform.h"
#include "live/ItemMukbang.h"
#include "live/pet/PetCtrl.h"
#include "live/pet/PetStateMachine.h"
#include "shell/AudioManager.h"

namespace Pet {

void PetDragCtrl::Awake() {
    if (!_character) _character = GetComponent<PetCtrl>();
    if (!_stateMachine) _stateMachine = GetComponent<PetStateMachine>();
    if (!_rect) _rect = _character ? engine::RectOf(_character->gameObject()) : nullptr;
    if (!_rect) _rect = engine::RectOf(gameObject());
    if (!_liftCanvas && _character && _character->Skeleton())
        _liftCanvas = _character->Skeleton()->gameObject();
    if (auto* r = _rect.Get()) _homeAnchored = r->AnchoredPosition();
}

void PetDragCtrl::OnEnable() {
    GoHome();
}

// Ends a drag that was cut short by hiding the pet. The position is left alone here because
// OnEnable sends the pet home.
void PetDragCtrl::OnDisable() {
    _dragging = false;
    Lift(false);
}

bool PetDragCtrl::CanPick() const {
    PetStateMachine* m = _stateMachine.Get();
    if (ItemMukbang::BlockPick || !m || _dragging) return false;
    return m->GetState(PetStateMachine::DragState) &&
           m->CurrentState() == PetStateMachine::IdleState;
}

void PetDragCtrl::MoveTo(engine::Vec2 canvasPoint) {
    if (auto* r = _rect.Get()) r->SetWorldPosition(canvasPoint + _dragPositionOffset);
}

void PetDragCtrl::GoHome() {
    if (auto* r = _rect.Get()) r->SetAnchoredPosition(_homeAnchored);
}

void PetDragCtrl::Lift(bool on) {
    engine::GameObject* layer = _liftCanvas.Get();
    // A second Lift(true) would store the raised index as `_restIndex` and lose the real one, so
    // repeated calls do nothing.
    if (!layer || on == _lifted) return;
    _lifted = on;
    if (on) {
        _restIndex = layer->SiblingIndex();
        layer->SetAsLastSibling();
    } else {
        layer->SetSiblingIndex(_restIndex);
    }
}

void PetDragCtrl::BeginDrag(engine::Vec2 canvasPoint) {
    if (!CanPick()) return;
    // The pet moves before the machine is asked, so a refusal has to undo the move with GoHome.
    MoveTo(canvasPoint);
    PetStateMachine* m = _stateMachine.Get();
    if (!m || !m->TrySetState(PetStateMachine::DragState)) {
        GoHome();
        return;
    }
    _dragging = true;
    if (_touchPet && AudioManager::HasInstance())
        AudioManager::Instance()->PlayShakeEffect(_touchPet);
    if (AudioManager::HasInstance()) AudioManager::Instance()->PlayVibrate();
    Lift(true);
}

void PetDragCtrl::Drag(engine::Vec2 canvasPoint) {
    // A block that begins during a drag freezes the pet in place; EndDrag does not test it, so a
    // release still works.
    if (!_dragging || ItemMukbang::BlockPick) return;
    MoveTo(canvasPoint);
}

void PetDragCtrl::EndDrag() {
    if (!_dragging) return;
    _dragging = false;
    GoHome();
    // The idle animation starts with the release instead of waiting for the machine's next Update.
    if (auto* pet = _character.Get()) pet->PlayAnimByName(PetCtrl::IDLE, true);
    Lift(false);
}

PetDragCtrl* PetDragPointerInput::Host() {
    if (!_host) _host = GetComponent<PetDragCtrl>();
    if (!_host) _host = GetComponentInParent<PetDragCtrl>();
    return _host.Get();
}

void PetDragPointerInput::OnPointerDown(engine::PointerEventData& e) {
    if (auto* h = Host()) h->BeginDrag(e.position);
}

void PetDragPointerInput::OnDrag(engine::PointerEventData& e) {
    if (auto* h = Host()) h->Drag(e.position);
}

void PetDragPointerInput::OnPointerUp(engine::PointerEventData&) {
    if (auto* h = Host()) h->EndDrag();
}

} // namespace Pet
