#pragma once
// What the shell's screens ask of the outside services: interstitials and the collapsible banner
// at the end of transitions and loading, the ad controller's readiness, remote switches, and
// playing a UI sound. By default each goes to the running controllers (AdsController,
// FirebaseController); tests put in their own calls.
#include "engine/audio/AudioClip.h"

#include <functional>
#include <memory>
#include <string>

class ShellServices {
public:
    using AdCallback = std::function<void(bool)>;
    struct Calls {
        std::function<void(AdCallback)> showInterstitial;
        std::function<void()> showCollapse;
        std::function<bool()> adsInitialized;
        std::function<bool(const std::string& key, bool def)> remoteBool;
    };

    // Calls back exactly once: false at once without an ad controller.
    static void ShowInterstitial(AdCallback callback);
    static void ShowCollapse();
    static bool AdsInitialized();
    static bool RemoteBool(const std::string& key, bool def);
    // A one-shot on the sound channel; nothing for a null clip.
    static void PlaySound(const std::shared_ptr<engine::AudioClip>& clip);

    // Empty members keep the default route.
    static void Override(Calls calls);
    static void Reset();
};
