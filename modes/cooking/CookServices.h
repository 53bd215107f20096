#pragma once
// What the cooking screens ask of the rest of the game: the running save, rewarded ads for
// ingredient unlocks, and the audio manager's channels. By default each goes to the scene's
// singletons and the ad controller; a scene without them (a test, a bare demo) stays silent and
// refuses ads. Tests put in their own calls.
#include <functional>
#include <string>

class DataManager;

class CookServices {
public:
    using AdCallback = std::function<void(bool)>;
    struct Calls {
        std::function<DataManager*()> data;
        std::function<void(AdCallback)> showRewarded;
    };

    // The running save, or null.
    static DataManager* Data();
    // The player's level; 1 without a save.
    static int PlayerLevel();
    // Calls back exactly once: false at once without an ad controller.
    static void ShowRewarded(AdCallback callback);

    // Empty members keep the default route.
    static void Override(Calls calls);
    static void Reset();
};

// The audio manager's channels, quiet when the scene has none.
class CookAudio {
public:
    static void PlayCookMusic(); // the cooking track of the game sound table
    static void PlayEffect(const std::string& clipName);
    static void PlayLoop(const std::string& clipName);
    static void StopLoop();
    static void PlayShake(const std::string& clipName); // never overlapping itself
    static void StopShake();
};
