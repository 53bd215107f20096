#pragma once
// What the supermarket screens ask of the rest of the game: the running save, rewarded ads for
// the dessert machine, the toast line, the event bus and the audio manager's channels. By
// default each goes to the scene's singletons and the ad controller; a scene without them (a
// test, a bare demo) stays silent and refuses ads. Tests put in their own calls.
#include "engine/core/Math.h"

#include <any>
#include <functional>
#include <string>

class DataManager;

class ShopServices {
public:
    using AdCallback = std::function<void(bool)>;
    struct Calls {
        std::function<DataManager*()> data;
        std::function<void(AdCallback)> showRewarded;
    };

    // The running save, or null.
    static DataManager* Data();
    // The player holds at least `amount` coins (false without a save).
    static bool CanTakeCoin(int amount);
    static int Coins();
    // Calls back exactly once: false at once without an ad controller.
    static void ShowRewarded(AdCallback callback);
    // The toast; nothing without a screen manager.
    static void Notify(const std::string& message);
    // Posts a topic of the event bus; nothing without one.
    static void Post(const char* topic, const std::any& data);

    static void PlayMusic(); // the supermarket track of the game sound table
    static void PlayClick(); // the button tap
    static void PlayEffect(const std::string& clipName);

    // Empty members keep the default route.
    static void Override(Calls calls);
    static void Reset();
};

// The coin counter a supermarket screen carries, as the scene that builds the counter wires it
// (the counter itself belongs to the hub's widgets).
struct ShopCoinBar {
    std::function<void(int coin, float timeIncr)> AddCoin;
    std::function<void(int coin, float timeIncr)> TakeCoin;
    std::function<engine::Vec2()> CoinIconPosition; // where coin flights land
};
