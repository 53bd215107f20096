#pragma once
// What a player does next on the screen on show: one short action (a tap, a drag, a shake, a
// feed) or, when the screen is busy, one frame of waiting. Ads and the review prompt that cover
// a screen are handled first. Used by autoplay for whole runs and by the monkey as its guided
// moves.
#include "app/AutoplayDriver.h"
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace app::autoplay {

// Raycast targets under root that a finger can use now: active, on top where they are, with a
// click, press or drag handler (interactable when a button).
void CollectTouchables(engine::GameObject* root, std::vector<engine::GameObject*>& out);

class Player {
public:
    Player(Driver& driver, uint64_t seed);

    // One action or one frame. Returns what it did ("wait" when it only waited).
    std::string Step();
    // An ad stand-in or the review dialog covers the game and was dealt with this step.
    bool HandleOverlays(std::string& did);

    // Coins the next tap may spend on an ingredient (printed before the tap, for crash checks).
    std::function<void(int price)> onSpend;

private:
    std::string Act();
    std::string Home();
    std::string Menu();
    std::string Recipe(engine::GameObject* root);
    std::string Completed();
    std::string Live();
    std::string Results();
    std::string LevelUp();
    std::string Explore(engine::GameObject* root);

    bool Shake(engine::GameObject* root, std::string& did);
    bool DragToTarget(engine::GameObject* root, std::string& did);
    bool Choose(engine::GameObject* root, std::string& did);
    bool TapPortion(engine::GameObject* root, std::string& did);
    // With the pointer down, moves it a frame at a time so that at() closes in on goal(), until
    // at() has no answer (done) or the time is up.
    void Steer(const std::function<std::optional<engine::Vec2>()>& at,
               const std::function<engine::Vec2()>& goal, float seconds, float maxStep);
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    size_t Pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }

    Driver& d_;
    std::mt19937_64 rng_;
    double idleSince_ = 0; // recipe: when the last action happened
};

} // namespace app::autoplay
