#pragma once
// What the screens of a session (the modes and their results) ask of the rest of the game: the
// running save and rewarded ads (ingredient unlocks, doubled rewards). By default each goes to the
// scene's singletons and the ad controller; a scene without them (a test, a bare demo) has no
// save and refuses ads. Tests put in their own calls.
#include <functional>

class DataManager;

class SessionServices {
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
