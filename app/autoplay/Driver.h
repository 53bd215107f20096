#pragma once
// What autoplay and the monkey share: pointer input sent through the event system in canvas
// units (recorded, so a failure can show the last inputs), frames driven the way the run was
// asked for, and the player's progress read from the running save. Which screen is on show is
// the screen table's business (app/autoplay/Screens.h).
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

class DataManager;

namespace app::autoplay {

struct Progress {
    int level = 0, exp = 0, coins = 0;
    bool operator==(const Progress&) const = default;
};
DataManager* RunningSave();
std::optional<Progress> CurrentProgress();

// The object's centre in canvas units; false when it is gone, inactive or has no rectangle.
bool CenterOf(const engine::GameObject* go, engine::Vec2& out);
// A press at the object's centre would reach it (the topmost hit is the object or inside it).
bool Reachable(const engine::GameObject* go);
// The object is active, reachable and, when it is a button, interactable.
bool Tappable(const engine::GameObject* go);

class Driver {
public:
    struct Options {
        bool draw = false; // present every frame (else logic only)
    };
    explicit Driver(Options o);

    // One frame; the frame hook runs after it (the monkey's checks). False once quit is asked.
    bool Frame();
    void Frames(int n);
    void Wait(float seconds);
    int FramesFor(float seconds) const;
    double GameSeconds() const;

    void Tap(engine::Vec2 p);
    void Press(engine::Vec2 p);
    void MoveTo(engine::Vec2 p, float seconds, bool record = true);
    void Release();
    void Hold(float seconds); // keeps the pointer where it is, moving it on the spot
    bool TapObject(const engine::GameObject* go);
    void Drag(engine::Vec2 from, engine::Vec2 to, float seconds);
    bool Pressed() const { return pressed_; }
    engine::Vec2 Pointer() const { return pointer_; }

    // The last inputs, oldest first ("tap 540,960 @12.3s").
    const std::deque<std::string>& History() const { return history_; }
    void Note(const std::string& what);
    std::function<void()> onFrame;

private:
    Options o_;
    bool pressed_ = false;
    engine::Vec2 pointer_{540, 960};
    std::deque<std::string> history_;
};

} // namespace app::autoplay
