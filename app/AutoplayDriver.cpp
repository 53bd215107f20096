/*
 * Finds out which game screen is on show and works it with a simulated finger, frame by frame. The
 * free functions read the state of UIManager, the scene and the save; the Driver sends pointer
 * events and runs the frames in which the game answers them. Longer gestures are built from Press,
 * MoveTo, Hold and Release, which share the pointer position and the pressed flag, so a move or
 * hold continues from where the last one ended.
 */
#include "app/AutoplayDriver.h"

#include "core/DataManager.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Runtime.h"
#include "shell/DataManagerComponent.h"
#include "shell/UIManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace app::autoplay {
using engine::GameObject;
using engine::Vec2;

const char* ScreenName(Screen s) {
    switch (s) {
    case Screen::None:
        return "none";
    case Screen::Loading:
        return "loading";
    case Screen::Home:
        return "home";
    case Screen::Menu:
        return "cooking-menu";
    case Screen::Chicken:
        return "recipe-chicken";
    case Screen::Noodle:
        return "recipe-noodle";
    case Screen::Drink:
        return "recipe-drink";
    case Screen::Completed:
        return "completed";
    case Screen::Live:
        return "cooking-live";
    case Screen::Results:
        return "results";
    case Screen::LevelUp:
        return "level-up";
    case Screen::Other:
        return "other";
    }
    return "?";
}

namespace {
// Null for None, Loading and Other. CurrentScreen dereferences the result unchecked, so a screen
// added to kByPriority needs its case here too.
const UIManager::Ref* RefOf(UIManager& ui, Screen s) {
    switch (s) {
    case Screen::Home:
        return &ui._homePanel;
    case Screen::Menu:
        return &ui._preCookingPanel;
    case Screen::Chicken:
        return &ui._makeChickenPanel;
    case Screen::Noodle:
        return &ui._makeNoodlePanel;
    case Screen::Drink:
        return &ui._makeDrinkPanel;
    case Screen::Completed:
        return &ui._completedPanel;
    case Screen::Live:
        return &ui._gamePlayLivePanel;
    case Screen::Results:
        return &ui._finishedPanel;
    case Screen::LevelUp:
        return &ui._levelUpPanel;
    default:
        return nullptr;
    }
}

// Later screens of a run first: while a curtain swaps two screens the newer one counts.
constexpr Screen kByPriority[] = {Screen::LevelUp,   Screen::Results, Screen::Live,
                                  Screen::Completed, Screen::Drink,   Screen::Noodle,
                                  Screen::Chicken,   Screen::Menu,    Screen::Home};

bool Active(const UIManager::Ref& r) {
    auto* c = r.Get();
    return c && c->gameObject()->ActiveInHierarchy();
}
} // namespace

// Loading is found by scene path, so it works before UIManager exists. The object returned may be
// inactive; None and Other give null.
engine::GameObject* ScreenRoot(Screen s) {
    if (s == Screen::Loading) return engine::SceneManager::Find("//LoadingPanel");
    if (!UIManager::HasInstance()) return nullptr;
    const auto* ref = RefOf(*UIManager::Instance(), s);
    return ref && ref->Get() ? ref->Get()->gameObject() : nullptr;
}

// Returns the first active screen in priority order, while count gets the number of active panels
// found. With Live and Results both up during a swap, the answer is Results and the count 2.
Screen CurrentScreen(int* count) {
    int n = 0;
    Screen top = Screen::None;
    if (UIManager::HasInstance()) {
        UIManager& ui = *UIManager::Instance();
        for (Screen s : kByPriority)
            if (Active(*RefOf(ui, s))) {
                if (top == Screen::None) top = s;
                ++n;
            }
        // These panels add to the count but give Other only when no screen above is active: Live
        // with the pay panel open stays Live, count 2.
        for (const auto* r :
             {&ui._decorPanel, &ui._roomDecorPanel, &ui._blindShippingPanel,
              &ui._blindShippingLivePanel, &ui._supermarketPanel, &ui._payPanel,
              &ui._supermarketLivePanel, &ui._partTimeJobPanel, &ui._canteenManager, &ui.doorPanel})
            if (Active(*r)) {
                if (top == Screen::None) top = Screen::Other;
                ++n;
            }
    }
    if (top == Screen::None) {
        GameObject* loading = engine::SceneManager::Find("//LoadingPanel");
        if (loading && loading->ActiveInHierarchy()) top = Screen::Loading, ++n;
    }
    if (count) *count = n;
    return top;
}

// Null until the component exists and has loaded its data, so callers need a fallback.
DataManager* RunningSave() {
    if (!DataManagerComponent::HasInstance()) return nullptr;
    auto* c = DataManagerComponent::Instance();
    return c && c->Loaded() ? &c->Data() : nullptr;
}

std::optional<Progress> CurrentProgress() {
    DataManager* d = RunningSave();
    if (!d) return std::nullopt;
    const auto& s = d->Savegame();
    return Progress{s.LevelSavegame.Level, s.LevelSavegame.Exp, s.CurrencySavegame.CoinsAmount};
}

// Leaves out untouched when it returns false. It takes the middle of the rectangle, not its pivot.
bool CenterOf(const GameObject* go, Vec2& out) {
    if (!go || !go->ActiveInHierarchy()) return false;
    auto* rt = engine::RectOf(const_cast<GameObject*>(go));
    if (!rt) return false;
    out = rt->LocalToWorld(rt->LocalRect().Center());
    return true;
}

// A raycast at the centre must hit the object or something below it in the tree. Anything drawn
// over the centre makes it unreachable, even if its edges still show.
bool Reachable(const GameObject* go) {
    Vec2 p;
    if (!CenterOf(go, p)) return false;
    engine::Graphic* hit = engine::EventSystem::Raycast(p);
    for (GameObject* g = hit ? hit->gameObject() : nullptr; g; g = g->Parent())
        if (g == go) return true;
    return false;
}

// An object without a Button of its own counts as tappable once it is reachable.
bool Tappable(const GameObject* go) {
    if (!Reachable(go)) return false;
    auto* b = go->GetComponent<engine::Button>();
    return !b || b->IsInteractable();
}

std::string ActivePath() {
    // The deepest active object under the screen on show, following the last active child.
    GameObject* g = ScreenRoot(CurrentScreen());
    if (!g) return "(no screen)";
    for (;;) {
        GameObject* next = nullptr;
        for (auto& c : g->Children())
            if (c->ActiveInHierarchy()) next = c.get();
        if (!next) break;
        g = next;
    }
    return g->Path();
}

Driver::Driver(Options o) : o_(o) {}

// After a quit request this returns false without running a frame or calling onFrame, so gesture
// loops in progress finish quickly without advancing the game.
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

// Rounds up and gives at least one frame. The small subtraction absorbs float error: 0.1 s at 60
// Hz stays 6 frames even if the quotient lands slightly above 6.
int Driver::FramesFor(float seconds) const {
    float step = engine::Time::FixedStep() ? engine::Time::FixedStepSeconds() : 1.0f / 60.0f;
    return std::max(1, static_cast<int>(std::ceil(seconds / step - 1e-4f)));
}

void Driver::Wait(float seconds) {
    Frames(FramesFor(seconds));
}

double Driver::GameSeconds() const {
    return engine::Time::UnscaledNow();
}

// The screen and time are those at the moment of the call, so gestures note themselves before
// sending their event. The oldest entries go once there are more than 50.
void Driver::Note(const std::string& what) {
    history_.push_back(
        fmt::format("{} @{:.2f}s [{}]", what, GameSeconds(), ScreenName(CurrentScreen())));
    while (history_.size() > 50)
        history_.pop_front();
}

// A press still held is released first, which costs a frame of its own, so downs and ups stay
// paired.
void Driver::Press(Vec2 p) {
    if (pressed_) Release();
    pointer_ = p;
    pressed_ = true;
    Note(fmt::format("down {:.0f},{:.0f}", p.x, p.y));
    engine::EventSystem::PointerDown(p);
    Frame();
}

// Without a press only the remembered position moves and no event is sent. Steer passes record as
// false, since a note per frame would push everything else out of the history.
void Driver::MoveTo(Vec2 to, float seconds, bool record) {
    int n = FramesFor(seconds);
    Vec2 from = pointer_;
    if (record) Note(fmt::format("move {:.0f},{:.0f} {:.2f}s", to.x, to.y, seconds));
    for (int i = 1; i <= n; ++i) {
        pointer_ = Vec2::Lerp(from, to, static_cast<float>(i) / n);
        if (pressed_) engine::EventSystem::PointerMove(pointer_);
        Frame();
    }
}

// Does nothing when no press is held, so a second call sends no stray up event.
void Driver::Release() {
    if (!pressed_) return;
    pressed_ = false;
    Note(fmt::format("up {:.0f},{:.0f}", pointer_.x, pointer_.y));
    engine::EventSystem::PointerUp(pointer_);
    Frame();
}

// Repeats the move event on the spot, so drag handlers keep hearing from a finger that rests.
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

// True means the touch was sent, not that the game reacted. The path is noted first because the
// tap may destroy the object.
bool Driver::TapObject(const GameObject* go) {
    Vec2 p;
    if (!Tappable(go) || !CenterOf(go, p)) return false;
    Note("tap " + go->Path());
    Tap(p);
    return true;
}

// The short hold gives the target several frames with the piece over it before the release.
void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    MoveTo(to, seconds);
    Hold(0.1f);
    Release();
}

} // namespace app::autoplay
