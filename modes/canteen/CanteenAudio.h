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
