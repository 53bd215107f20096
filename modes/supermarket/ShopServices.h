#pragma once
// What the supermarket screens ask of the rest of the game: the player's coins and rewarded ads
// (through ShellServices, which tests script), the toast line, the event bus and the audio
// manager's channels. A scene without them (a test, a bare demo) stays silent.
#include <any>
#include <functional>
#include <string>

class DataManager;

class ShopServices {
public:
    using AdCallback = std::function<void(bool)>;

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
};
