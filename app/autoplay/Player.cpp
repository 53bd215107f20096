/*
 * Plays one step of the game as a player would. A step first clears whatever covers the screen: an
 * ad, then the review dialog, then a popup. With none of these up and no curtain running, the
 * current screen's policy from the table acts, and Step adds a short pause after anything but a
 * wait. Policies come back here for shared moves: random exploring and steering a held pointer.
 * Both draw on the one driver.
 */
#include "app/autoplay/Player.h"

#include "app/autoplay/Screens.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "services/HouseAdOverlay.h"
#include "shell/Popup.h"
#include "shell/TransitionPanel.h"
#include "shell/UIManager.h"

#include <algorithm>

namespace app::autoplay {
using engine::GameObject;
using engine::Vec2;

namespace {
bool HasTouchHandler(GameObject* g) {
    for (auto& c : g->Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        // A Selectable settles the answer at once: a button that is not interactable makes the
        // object untouchable, even if a handler follows it in the component list.
        if (auto* b = dynamic_cast<engine::Selectable*>(c.get())) return b->IsInteractable();
        if (dynamic_cast<engine::IPointerClickHandler*>(c.get()) ||
            dynamic_cast<engine::IPointerDownHandler*>(c.get()) ||
            dynamic_cast<engine::IDragHandler*>(c.get()))
            return true;
    }
    return false;
}

// The settings buttons of a session lead home and abandon the run: a player who means to finish
// leaves them alone.
bool LeavesRun(const GameObject* g) {
    return g->Name().find("Setting") != std::string::npos;
}

bool CurtainRunning() {
    if (!UIManager::HasInstance()) return false;
    auto* t = UIManager::Instance()->Transition();
    return t && t->IsRunning();
}
} // namespace

void CollectTouchables(GameObject* root, std::vector<GameObject*>& out) {
    if (!root || !root->ActiveInHierarchy()) return;
    std::vector<engine::Graphic*> graphics;
    root->GetComponentsInChildren<engine::Graphic>(graphics);
    for (engine::Graphic* g : graphics) {
        if (!g->IsActiveAndEnabled() || !g->RaycastTarget()) continue;
        GameObject* go = g->gameObject();
        // A graphic often has no handler of its own, such as a label on a button, so the nearest
        // ancestor with a usable one is taken. The climb does not stop at root.
        for (GameObject* h = go; h; h = h->Parent())
            if (HasTouchHandler(h)) {
                // Reachability is tested on the graphic, but the handler's object is listed, once
                // only even when several of its graphics lead to it.
                if (Reachable(go) && std::find(out.begin(), out.end(), h) == out.end())
                    out.push_back(h);
                break;
            }
    }
}

// RewardsPlayer.cpp
bool PlayRewardPopup(Player& p, Popup* popup, std::string& did);

Player::Player(Driver& driver, uint64_t seed) : d_(driver), rng_(seed) {}

// True means this step is used up and did is set, so Act must not play the screen beneath. Where
// no tap lands, a frame is run instead so that game time still moves on.
bool Player::HandleOverlays(std::string& did) {
    if (auto* ad = engine::SceneManager::Find("//HouseAdOverlay"); ad && ad->ActiveInHierarchy()) {
        auto* overlay = ad->GetComponent<services::HouseAdOverlay>();
        // A rewarded ad pays only when watched to the end: wait for the countdown.
        if (overlay && overlay->CountdownDone() && d_.TapObject(ad->FindDeep("CloseBtn")))
            did = "close ad";
        else
            d_.Frame(), did = kWait;
        return true;
    }
    if (auto* dlg = engine::SceneManager::Find("//ReviewDialog"); dlg && dlg->ActiveInHierarchy()) {
        if (!d_.TapObject(dlg->FindDeep("NotNowBtn"))) d_.Frame();
        did = "review not now";
        return true;
    }
    if (Popup* p = Popup::GetLastActivePopup(); p && p->gameObject()->ActiveInHierarchy()) {
        // A reward popup is played (a reward taken, a mail opened) before it is closed.
        if (PlayRewardPopup(*this, p, did)) return true;
        // The popup's own hide button is preferred; the overlay button is used only when there is
        // none.
        engine::Button* b = p->HideBtn() ? p->HideBtn() : p->OverlayBtn();
        if (!b || !d_.TapObject(b->gameObject())) d_.Frame();
        did = "close popup";
        return true;
    }
    return false;
}

std::string Player::Step() {
    std::string did = Act();
    // A player looks at what a touch did before the next one.
    if (did != kWait) d_.Wait(0.25f);
    return did;
}

std::string Player::Act() {
    std::string did;
    if (HandleOverlays(did)) return did;
    if (CurtainRunning()) return Wait();
    const ScreenRow* s = CurrentScreen();
    if (!s || !s->play) return Wait();
    return s->play(*this, ScreenRoot(s));
}

std::string Player::Explore(GameObject* root) {
    std::vector<GameObject*> targets;
    CollectTouchables(root, targets);
    std::erase_if(targets, LeavesRun);
    // Pick needs at least one target: with zero, its upper bound n - 1 would wrap around to a huge
    // index.
    if (targets.empty()) return Wait();
    GameObject* t = targets[Pick(targets.size())];
    Vec2 c;
    CenterOf(t, c);
    // The touch may destroy what was touched: its name is taken first.
    std::string did = "explore " + t->Name();
    d_.Note("explore " + t->Path());
    d_.Press(c);
    d_.Hold(1.5f);
    d_.Release();
    return did;
}

void Player::Steer(const std::function<std::optional<Vec2>()>& at,
                   const std::function<Vec2()>& goal, float seconds, float maxStep) {
    // Both functions are asked again each frame, so a moving goal is followed. A pointer released
    // midway also ends the loop.
    for (int f = 0; f < d_.FramesFor(seconds) && d_.Pressed(); ++f) {
        auto now = at();
        if (!now) break;
        Vec2 err = goal() - *now;
        float len = err.Length();
        // The pointer moves by the remaining error, not to the goal itself, so any offset between
        // finger and held item does not matter. Long errors are scaled down: (30, 40) has length
        // 50, and with maxStep 10 it becomes (6, 8).
        d_.MoveTo(d_.Pointer() + (len > maxStep ? err * (maxStep / len) : err), 1.0f / 60, false);
    }
}

} // namespace app::autoplay
