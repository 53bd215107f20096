/*
 * Turns a player's intentions into pointer events and frames, and tells whether an object can be
 * tapped at all. Press, MoveTo, Hold and Release share the pointer's position and pressed state,
 * and each runs at least one frame step before returning, so the game has moved on by then and raw
 * object pointers may be stale. Tap, TapObject and Drag are built from them. Inputs go into a
 * short history stamped with time and screen.
 */
#include "app/autoplay/Driver.h"

#include "app/autoplay/Screens.h"

#include "core/DataManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Runtime.h"
#include "shell/DataManagerComponent.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace app::autoplay {
using engine::GameObject;
using engine::Vec2;

DataManager* RunningSave() {
    if (!DataManagerComponent::HasInstance()) return nullptr;
    auto* c = DataManagerComponent::Instance();
    // The pointer leads into the component's own data, so it is borrowed and not for the caller to
    // free.
    return c && c->Loaded() ? &c->Data() : nullptr;
}

std::optional<Progress> CurrentProgress() {
    DataManager* d = RunningSave();
    if (!d) return std::nullopt;
    const auto& s = d->Savegame();
    return Progress{s.LevelSavegame.Level, s.LevelSavegame.Exp, s.CurrencySavegame.CoinsAmount};
}

bool CenterOf(const GameObject* go, Vec2& out) {
    if (!go || !go->ActiveInHierarchy()) return false;
    auto* rt = engine::RectOf(const_cast<GameObject*>(go));
    if (!rt) return false;
    out = rt->LocalToWorld(rt->LocalRect().Center());
    return true;
}

bool Reachable(const GameObject* go) {
    Vec2 p;
    if (!CenterOf(go, p)) return false;
    engine::Graphic* hit = engine::EventSystem::Raycast(p);
    // Climbs from the topmost hit to its ancestors, so a label inside a button counts as the
    // button, while anything covering the centre makes it unreachable.
    for (GameObject* g = hit ? hit->gameObject() : nullptr; g; g = g->Parent())
        if (g == go) return true;
    return false;
}

bool Tappable(const GameObject* go) {
    if (!Reachable(go)) return false;
    auto* b = go->GetComponent<engine::Button>();
    return !b || b->IsInteractable();
}

Driver::Driver(Options o) : o_(o) {}

bool Driver::Frame() {
    if (engine::Runtime::QuitRequested()) return false;
    if (o_.draw)
        engine::Runtime::Frame();
    else
        engine::Runtime::Tick();
    if (onFrame) onFrame();
    return true;
}

void Driver::Frames(int n) {
    for (int i = 0; i < n; ++i)
        Frame();
}

int Driver::FramesFor(float seconds) const {
    float step = engine::Time::FixedStep() ? engine::Time::FixedStepSeconds() : 1.0f / 60.0f;
    // The small subtraction absorbs float error: 0.25 seconds at 60 frames a second may divide to
    // slightly over 15 and would round up to 16. A zero or tiny duration still gives one frame.
    return std::max(1, static_cast<int>(std::ceil(seconds / step - 1e-4f)));
}

void Driver::Wait(float seconds) {
    Frames(FramesFor(seconds));
}

double Driver::GameSeconds() const {
    return engine::Time::UnscaledNow();
}

void Driver::Note(const std::string& what) {
    history_.push_back(
        fmt::format("{} @{:.2f}s [{}]", what, GameSeconds(), ScreenName(CurrentScreen())));
    while (history_.size() > 50)
        history_.pop_front();
}

void Driver::Press(Vec2 p) {
    // A pointer already down is lifted first, so down and up events stay paired.
    if (pressed_) Release();
    pointer_ = p;
    pressed_ = true;
    Note(fmt::format("down {:.0f},{:.0f}", p.x, p.y));
    engine::EventSystem::PointerDown(p);
    Frame();
}

void Driver::MoveTo(Vec2 to, float seconds, bool record) {
    int n = FramesFor(seconds);
    Vec2 from = pointer_;
    if (record) Note(fmt::format("move {:.0f},{:.0f} {:.2f}s", to.x, to.y, seconds));
    for (int i = 1; i <= n; ++i) {
        // The last step has a fraction of 1 and lands on the target. With the pointer up the
        // position is still tracked, but no event is sent.
        pointer_ = Vec2::Lerp(from, to, static_cast<float>(i) / n);
        if (pressed_) engine::EventSystem::PointerMove(pointer_);
        Frame();
    }
}

void Driver::Release() {
    if (!pressed_) return;
    // Cleared before the frame runs, so the frame hook already sees the pointer as up.
    pressed_ = false;
    Note(fmt::format("up {:.0f},{:.0f}", pointer_.x, pointer_.y));
    engine::EventSystem::PointerUp(pointer_);
    Frame();
}

void Driver::Hold(float seconds) {
    int n = FramesFor(seconds);
    for (int i = 0; i < n; ++i) {
        if (pressed_) engine::EventSystem::PointerMove(pointer_);
        Frame();
    }
}

void Driver::Tap(Vec2 p) {
    Press(p);
    Release();
}

bool Driver::TapObject(const GameObject* go) {
    Vec2 p;
    // False means no input was sent, so callers can try something else.
    if (!Tappable(go) || !CenterOf(go, p)) return false;
    Note("tap " + go->Path());
    Tap(p);
    return true;
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    MoveTo(to, seconds);
    Hold(0.1f);
    Release();
}

} // namespace app::autoplay
