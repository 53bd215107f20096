#pragma once
#include <string>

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
