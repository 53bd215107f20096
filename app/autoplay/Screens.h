#pragma once
// The screens autoplay and the monkey know, one row each in app/autoplay/ScreenTable.cpp: its
// name (in reports, screenshots and the monkey's counts), the UIManager member that holds it,
// how a player plays it and how long it may stay on show, and the invariant the monkey checks
// while it alone is on show. The policies of a mode live in its own player file,
// app/autoplay/<Mode>Player.cpp.
#include "shell/UIManager.h"

#include <optional>
#include <span>
#include <string>

namespace engine {
class GameObject;
}

namespace app::autoplay {

class Player;

// One short action on the screen (root is its root object), or one frame of waiting; returns
// what it did ("wait" when it only waited).
using Policy = std::string (*)(Player& player, engine::GameObject* root);
// A violation of what must hold while the screen is on show, or nothing.
using Check = std::optional<std::string> (*)();
// The hub button that opens the screen's mode (null when the hub has none on show).
using HubButton = engine::GameObject* (*)();

struct ScreenRow {
    const char* name;
    UIManager::Ref UIManager::*member; // null for the loading screen, which has no member
    Policy play;                       // null: a screen autoplay does not play (it leaves the run)
    double timeout = 90;               // game seconds on show before autoplay calls it stuck
    Check check = nullptr;             // the monkey's invariant
    HubButton start = nullptr;         // a run of autoplay may start here from the hub
};

// Every row, later screens of a run first (while a curtain swaps two, the newer one counts),
// the screens autoplay does not play last.
std::span<const ScreenRow> ScreenTable();
// The loading screen before the game scene exists.
const ScreenRow& LoadingScreen();

// The topmost screen on show (null when none): the first active row of the table, the loading
// screen before the game scene. Several are active while a curtain swaps them; `count` says how
// many.
const ScreenRow* CurrentScreen(int* count = nullptr);
// The row's name; "none" for null.
const char* ScreenName(const ScreenRow* s);
// The row is the one held by that UIManager member.
bool IsScreen(const ScreenRow* s, UIManager::Ref UIManager::*member);
// The root object of a screen (none when the scene has no such screen).
engine::GameObject* ScreenRoot(const ScreenRow* s);
// The active path of the tree under the screen on show, for a stuck report.
std::string ActivePath();

} // namespace app::autoplay
