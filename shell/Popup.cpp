/*
 * Shows and hides popups and keeps a static list of the open ones, oldest first. On waking, a
 * popup fills its empty references and connects its buttons, so a press leads to HidePopup.
 * Showing and hiding change the list at once; with an animation, the rest of a hide waits for the
 * outro to call back.
 */
#include "shell/Popup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "shell/ShellServices.h"

#include <algorithm>

// The other methods reach the list only through here, so the entries are live when they read them.
std::vector<engine::Handle<Popup>>& Popup::List() {
    static std::vector<engine::Handle<Popup>> popups;
    // Destroyed popups drop out of the list.
    std::erase_if(popups, [](const engine::Handle<Popup>& h) { return !h; });
    return popups;
}

IUIAnim* Popup::PopupAnim() const {
    // Null when the field is empty or its component has no IUIAnim; ShowPopup and HidePopup then
    // finish at once.
    return dynamic_cast<IUIAnim*>(_popup.Get());
}

void Popup::Awake() {
    LoadReferences();
    WireHideButtons();
}

void Popup::LoadReferences() {
    auto* go = gameObject();
    if (!_hideBtn) _hideBtn = go->GetComponentInChildren<engine::Button>(true);
    if (!_overlayBtn) _overlayBtn = go->GetComponentInChildren<engine::Button>(true);
    if (!_overlay) _overlay = go->GetComponentInChildren<engine::CanvasGroup>(true);
    // The search is by interface, so all components are gathered and the first that casts is
    // taken.
    if (!_popup) {
        std::vector<engine::Component*> all;
        go->GetComponentsInChildren<engine::Component>(all, true);
        for (auto* c : all)
            if (dynamic_cast<IUIAnim*>(c)) {
                _popup = c;
                break;
            }
    }
}

void Popup::WireHideButtons() {
    engine::Handle<Popup> self(this);
    auto hide = [self] {
        if (auto* p = self.Get()) p->OnHideButton();
    };
    if (auto* b = _hideBtn.Get()) b->onClick.Add(hide);
    if (auto* b = _overlayBtn.Get(); b && b != _hideBtn.Get()) b->onClick.Add(hide);
}

void Popup::ShowPopup(UICallback callbackOnComplete) {
    gameObject()->SetActive(true);
    // Listed before the intro, so a callback that runs at once already finds the popup among the
    // open ones.
    AddActivePopup(this);
    ShellServices::PlaySound(_popupSound);
    if (auto* anim = PopupAnim())
        anim->ShowIntro(std::move(callbackOnComplete));
    else if (callbackOnComplete)
        callbackOnComplete();
}

void Popup::HidePopup(UICallback callbackOnComplete) {
    RemoveActivePopup(this);
    ShellServices::PlaySound(_popupSound);
    auto* anim = PopupAnim();
    if (!anim) return FinishHide(callbackOnComplete);
    engine::Handle<Popup> self(this);
    // If the popup is destroyed before the outro ends, neither the callback nor onDone runs.
    anim->ShowOuttro([self, cb = std::move(callbackOnComplete)] {
        if (auto* p = self.Get()) p->FinishHide(cb);
    });
}

void Popup::FinishHide(const UICallback& callback) {
    // Deactivation comes first, so a callback that shows this popup again is not undone.
    gameObject()->SetActive(false);
    if (callback) callback();
    onDone.Invoke();
}

void Popup::SetInteracableHideButton(bool active) {
    if (auto* b = _hideBtn.Get()) b->SetInteractable(active);
    if (auto* b = _overlayBtn.Get()) b->SetInteractable(active);
}

void Popup::AddActivePopup(Popup* popup) {
    auto& list = List();
    // A popup shown again keeps its place: with A and B open, showing A leaves B as the last.
    if (popup && std::find(list.begin(), list.end(), popup) == list.end()) list.emplace_back(popup);
}

void Popup::RemoveActivePopup(Popup* popup) {
    auto& list = List();
    auto it = std::find(list.begin(), list.end(), popup);
    if (it != list.end()) list.erase(it);
}

void Popup::HideAllPopups() {
    // A copy: every hide changes the list.
    for (auto* p : ActivePopups())
        p->HidePopup(nullptr);
}

Popup* Popup::GetLastActivePopup() {
    auto& list = List();
    return list.empty() ? nullptr : list.back().Get();
}

std::vector<Popup*> Popup::ActivePopups() {
    std::vector<Popup*> out;
    for (auto& h : List())
        out.push_back(h.Get());
    return out;
}

void Popup::ClearActivePopups() {
    List().clear();
}
