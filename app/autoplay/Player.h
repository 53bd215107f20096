#pragma once
// What a player does next on the screen on show: one short action (a tap, a drag, a shake, a
// feed) or, when the screen is busy, one frame of waiting. Ads, the review prompt and popups that
// cover a screen are handled first; then the screen's row in the table (app/autoplay/Screens.h)
// says which policy plays it. Used by autoplay for whole runs and by the monkey as its guided
// moves. The policies use the helpers below.
#include "app/autoplay/Driver.h"

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

class ItemMukbang;
class CharacterCtrl;

namespace app::autoplay {

// Raycast targets under root that a finger can use now: active, on top where they are, with a
// click, press or drag handler (interactable when a button).
void CollectTouchables(engine::GameObject* root, std::vector<engine::GameObject*>& out);

// The cooking run cache ("[0,1] index 1": the run's modes and the one being made), for the
// monkey's reports (CookingPlayer.cpp).
std::string CookRunText();

// The first / every active and enabled T under an active root.
template <typename T> T* ActiveIn(engine::GameObject* root) {
    if (!root || !root->ActiveInHierarchy()) return nullptr;
    std::vector<T*> all;
    root->GetComponentsInChildren<T>(all);
    for (T* t : all)
        if (t->IsActiveAndEnabled()) return t;
    return nullptr;
}
template <typename T> std::vector<T*> AllActiveIn(engine::GameObject* root) {
    std::vector<T*> all, out;
    if (root && root->ActiveInHierarchy()) root->GetComponentsInChildren<T>(all);
    for (T* t : all)
        if (t->IsActiveAndEnabled()) out.push_back(t);
    return out;
}

class Player;

// For the live sessions' policies (LivePlayer.cpp): where the held food is measured against her
// mouth, where a finger picks an item up, and one trip of an item to her mouth (empty when it
// cannot be picked up).
std::optional<engine::Vec2> MeasuredPoint(ItemMukbang& item);
std::optional<engine::Vec2> GrabPoint(ItemMukbang& item);
std::string FeedItem(Player& p, ItemMukbang& item, CharacterCtrl& streamer);

class Player {
public:
    static constexpr const char* kWait = "wait";

    Player(Driver& driver, uint64_t seed);

    // One action or one frame. Returns what it did ("wait" when it only waited).
    std::string Step();
    // An ad stand-in or the review dialog covers the game and was dealt with this step.
    bool HandleOverlays(std::string& did);

    // Coins the next tap may spend on an ingredient (printed before the tap, for crash checks).
    std::function<void(int price)> onSpend;

    // For the policies.
    Driver& D() { return d_; }
    // One frame of waiting.
    std::string Wait() { return d_.Frame(), kWait; }
    // A press and hold on something touchable under root, chosen at random.
    std::string Explore(engine::GameObject* root);
    // With the pointer down, moves it a frame at a time so that at() closes in on goal(), until
    // at() has no answer (done) or the time is up.
    void Steer(const std::function<std::optional<engine::Vec2>()>& at,
               const std::function<engine::Vec2()>& goal, float seconds, float maxStep);
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    size_t Pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }
    // When a policy last acted (game seconds), for policies that explore after a while.
    double lastActed = 0;

private:
    std::string Act();

    Driver& d_;
    std::mt19937_64 rng_;
};

} // namespace app::autoplay
