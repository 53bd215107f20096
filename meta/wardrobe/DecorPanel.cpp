/*
 * Opens and closes the wardrobe and switches its tabs. Opening posts the news to the observer,
 * starts the intro and clicks the first tab, which loads the list; closing posts again, clears the
 * preview and deactivates the panel once the outro is done.
 */
#include "meta/wardrobe/DecorPanel.h"

#include "engine/ui/Button.h"
#include "meta/wardrobe/ListItemDecorController.h"
#include "shell/ItemDecorManager.h"
#include "shell/Observer.h"

namespace {
void PostOpen(bool open) {
    if (Observer::HasInstance())
        Observer::Instance()->NotifyWithData(ObserverTopics::OnOpenDecor, std::any(open));
}
} // namespace

void ButtonTypeDecor::Awake() {
    if (_wired) return;
    _wired = true;
    engine::Handle<ButtonTypeDecor> self(this);
    if (auto* b = button.Get())
        b->onClick.Add([self] {
            if (auto* me = self.Get()) me->OnClick();
        });
}

bool ButtonTypeDecor::IsSelected() const {
    auto* a = active.Get();
    return a && a->ActiveSelf();
}

void ButtonTypeDecor::OnClick() {
    engine::Handle<engine::GameObject> selected = active;
    if (auto* list = controller.Get())
        list->Init(type, [selected] {
            if (auto* a = selected.Get()) a->SetActive(false);
        });
    // Lit after Init, so a deselect callback run inside Init cannot leave this tab dark when it is
    // pressed twice in a row.
    if (auto* a = active.Get()) a->SetActive(true);
}

void DecorPanel::Awake() {
    CollectTabs();
    if (_wired) return;
    _wired = true;
    engine::Handle<DecorPanel> self(this);
    if (auto* b = buttonX.Get())
        b->onClick.Add([self] {
            if (auto* me = self.Get()) me->ShowOuttro(nullptr);
        });
}

void DecorPanel::CollectTabs() {
    // Tabs already listed are kept, so calling this from both Awake and ShowPanel adds no
    // duplicates.
    if (!_buttonTypeDecors.empty()) return;
    std::vector<ButtonTypeDecor*> tabs;
    gameObject()->GetComponentsInChildren<ButtonTypeDecor>(tabs, true);
    for (auto* t : tabs)
        _buttonTypeDecors.push_back(t);
}

void DecorPanel::ShowPanel(const std::string&, UICallback callback) {
    PostOpen(true);
    ShowIntro(std::move(callback));
    CollectTabs();
    if (!_buttonTypeDecors.empty())
        if (auto* first = _buttonTypeDecors.front().Get()) first->OnClick();
}

void DecorPanel::ShowIntro(UICallback onCompleted) {
    gameObject()->SetActive(true);
    // The cast gives null for an empty handle or a component that is no IUIAnim; the callback then
    // runs at once.
    if (auto* anim = dynamic_cast<IUIAnim*>(_animPanel.Get())) return anim->ShowIntro(onCompleted);
    if (onCompleted) onCompleted();
}

void DecorPanel::ShowOuttro(UICallback onCompleted) {
    PostOpen(false);
    // Whatever was tried on and not bought comes off.
    if (ItemDecorManager::HasInstance()) ItemDecorManager::Instance()->ClearPreview();
    engine::Handle<DecorPanel> self(this);
    // Runs when the outro ends, or at once without an animation. The callback goes first and might
    // destroy the panel, hence the handle check after it.
    auto finish = [self, onCompleted] {
        if (onCompleted) onCompleted();
        if (auto* me = self.Get()) me->gameObject()->SetActive(false);
    };
    if (auto* anim = dynamic_cast<IUIAnim*>(_animPanel.Get())) return anim->ShowOuttro(finish);
    finish();
}
