#pragma once
// What the game's screens ask of the outside services and the running save: interstitials and
// the collapsible banner at the end of transitions and loading, rewarded ads (ingredient unlocks,
// doubled rewards), the ad controller's readiness, remote switches, playing a UI sound, and the
// running save. By default each goes to the running controllers (AdsController,
// FirebaseController) and the scene's save; a scene without them (a test, a bare demo) has no
// save and refuses ads. Tests put in their own calls.
#include "engine/audio/AudioClip.h"

#include <functional>
#include <memory>
#include <string>

class DataManager;

class ShellServices {
public:
    using AdCallback = std::function<void(bool)>;
    struct Calls {
        std::function<void(AdCallback)> showInterstitial;
        std::function<void()> showCollapse;
        std::function<bool()> adsInitialized;
        std::function<bool(const std::string& key, bool def)> remoteBool;
        std::function<void(AdCallback)> showRewarded;
        std::function<DataManager*()> data;
    };

    // Calls back exactly once: false at once without an ad controller.
    static void ShowInterstitial(AdCallback callback);
    // Calls back exactly once: false at once without an ad controller.
    // A request refused at once (no ad ready) also shows the toast kAdNotAvailable.
    static void ShowRewarded(AdCallback callback);
    static constexpr const char* kAdNotAvailable = "Ad not available, try again soon";
    static void ShowCollapse();
    static bool AdsInitialized();
    static bool RemoteBool(const std::string& key, bool def);
    // A one-shot on the sound channel; nothing for a null clip.
    static void PlaySound(const std::shared_ptr<engine::AudioClip>& clip);
    // The running save, or null.
    static DataManager* Data();
    // The player's level; 1 without a save.
    static int PlayerLevel();

    // Empty members keep the default route.
    static void Override(Calls calls);
    static void Reset();
};
