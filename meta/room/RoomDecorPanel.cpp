/*
 * Runs the decoration screen around one flag, _storeOpen. ShowIntro shows the top bar, fills the
 * list and opens the drawer; ShowStoreIntro and ShowStoreOuttro set the flag before their tweens
 * start and rebind the drawer button to the opposite action, so one button serves both directions.
 * The closing callback reads the flag again when the slide ends, which lets a reopening win over a
 * close still under way.
 */
#include "meta/room/RoomDecorPanel.h"

#include "engine/tween/TweenVerbs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "meta/room/ListRoomDecorController.h"
#include "shell/AudioManager.h"
#include "shell/GameManager.h"
#include "shell/UIManager.h"
#include "ui/ImageState.h"
#include "ui/UIAnim.h"

namespace RoomDecor {

void RoomDecorPanel::Awake() {
    if (auto* x = _xBtn.Get()) x->onClick.Add([this] { OnPressXBtn(); });
}

void RoomDecorPanel::OnEnable() {
    if (AudioManager::HasInstance() && GameManager::HasInstance())
        AudioManager::Instance()->PlayBMG(GameManager::Instance()->GameSound().BG_Home);
}

void RoomDecorPanel::ShowIntro(UICallback onCompleted) {
    gameObject()->SetActive(true);
    if (auto* top = _top.Get())
        top->ShowIntro(std::move(onCompleted));
    else if (onCompleted)
        onCompleted();
    ShowShopRoomPanel(TypeRoomDecor::bg);
}

void RoomDecorPanel::ShowShopRoomPanel(TypeRoomDecor type) {
    if (auto* list = _roomDecorController.Get()) list->Init(type, nullptr);
    ShowStoreIntro(nullptr);
}

void RoomDecorPanel::SetDrawerButton(bool opensDrawer) {
    auto* b = buttonOpen.Get();
    if (!b) return;
    // Clearing first leaves one action on the button; otherwise one press would open and close the
    // drawer together.
    b->onClick.Clear();
    if (opensDrawer)
        b->onClick.Add([this] { ShowShopRoomPanel(TypeRoomDecor::bg); });
    else
        b->onClick.Add([this] { ShowStoreOuttro(nullptr); });
}

void RoomDecorPanel::ShowStoreIntro(UICallback onCompleted) {
    _storeOpen = true;
    if (auto* s = _imageButton.Get()) s->SetState(IMGState::OFF);
    if (auto* list = _roomDecorController.Get()) list->gameObject()->SetActive(true);
    if (auto* drawer = _animPanel.Get()) drawer->ShowIntro(nullptr);
    if (auto* scroll = _scroll.Get())
        scroll->ShowIntro(std::move(onCompleted));
    else if (onCompleted)
        onCompleted();
    SetDrawerButton(false);
}

void RoomDecorPanel::ShowStoreOuttro(UICallback onCompleted) {
    // The button keeps its closing action until the slide ends, so a second press meanwhile lands
    // here and only completes its callback.
    if (!_storeOpen) {
        if (onCompleted) onCompleted();
        return;
    }
    _storeOpen = false;
    if (auto* s = _imageButton.Get()) s->SetState(IMGState::ON);
    // The tween may outlive the panel, so the callback looks it up through a handle.
    engine::Handle<RoomDecorPanel> self(this);
    auto done = [self, onCompleted] {
        if (onCompleted) onCompleted();
        RoomDecorPanel* me = self.Get();
        if (!me || me->_storeOpen) return; // reopened while closing
        me->SetDrawerButton(true);
        if (auto* list = me->_roomDecorController.Get()) list->gameObject()->SetActive(false);
    };
    if (auto* scroll = _scroll.Get()) scroll->ShowOuttro(nullptr);
    if (auto* drawer = _animPanel.Get())
        drawer->ShowOuttro(done);
    else
        done();
}

void RoomDecorPanel::ShowOuttro(UICallback onCompleted) {
    ShowStoreOuttro(nullptr);
    engine::Handle<RoomDecorPanel> self(this);
    // The caller is told first, then the screen hides; the drawer's own outro is not waited for.
    auto done = [self, onCompleted] {
        if (onCompleted) onCompleted();
        if (auto* me = self.Get()) me->gameObject()->SetActive(false);
    };
    if (auto* top = _top.Get())
        top->ShowOuttro(done);
    else
        done();
}

void RoomDecorPanel::OnPressXBtn() {
    if (UIManager::HasInstance()) UIManager::Instance()->ShowHomePanel();
    // No store outro runs on this path, so the flag is reset by hand.
    _storeOpen = false;
    gameObject()->SetActive(false);
}

} // namespace RoomDecor
