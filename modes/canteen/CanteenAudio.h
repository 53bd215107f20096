#pragma once
// The canteen's sounds through the audio manager; quiet when the scene has none.
#include <functional>
#include <string>

namespace SLunch {
struct CanteenAudio {
    static void Effect(const std::string& clip);
    static void Music(const std::string& clip);         // the screen's music (PlayBMG)
    static void GameplayMusic(const std::string& clip); // PlayMusicGamePlay
    static void StopMusic();
    static void StopEffects();
    static void Notify(const std::string& message); // the toast
};
} // namespace SLunch

class DataManager;
namespace SLunch {
// The running save and rewarded ads; tests put in their own.
struct CanteenServices {
    using AdCallback = std::function<void(bool)>;
    static DataManager* Data();
    static void ShowRewarded(AdCallback callback); // exactly once; false without ads
    static inline std::function<DataManager*()> dataOverride;
    static inline std::function<void(AdCallback)> rewardedOverride;
};
} // namespace SLunch
