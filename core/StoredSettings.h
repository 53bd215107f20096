#pragma once
// The small switches kept in the engine's key-value store rather than in the save tree: every key
// the game uses, with its type and its value when absent. Each owner decides when to write.
#include <string>

class StoredSettings {
public:
    static constexpr const char* FirstLoadGame = "FirstLoadGame";   // presence only
    static constexpr const char* InstantRate = "InstantRate";       // presence only
    static constexpr const char* Music = "Music";                   // float 0..1, default 1
    static constexpr const char* Sound = "Sound";                   // float 0..1, default 1
    static constexpr const char* Vibration = "VIBRATION";           // int, default 1 (on)
    static constexpr const char* LastLoginDate = "LastLoginDate";   // text, default empty
    static constexpr const char* CurrentClaimed = "CurrentClaimed"; // int, default 0
    static constexpr const char* CanteenBonusLevelFood = "CanteenBonusLevelFood"; // int, default 1
    static constexpr const char* CanteenBonusPointFood = "CanteenBonusPointFood"; // int, default 0
    static constexpr const char* TutorialCanteenShown = "TutorialCanteenShown";   // presence only

    // A first launch went without the loading interstitial.
    static bool HasFirstLoadGame();
    static void MarkFirstLoadGame();
    // The review flow has run to its end: no further prompts.
    static bool HasInstantRate();
    static void MarkInstantRate();
    static float GetMusic();
    static void SetMusic(float volume);
    static float GetSound();
    static void SetSound(float volume);
    static bool GetVibration();
    static void SetVibration(bool on);
    static std::string GetLastLoginDate();
    static void SetLastLoginDate(const std::string& dateTime);
    static int GetCurrentClaimed();
    static void SetCurrentClaimed(int claimed);
    static int GetCanteenBonusLevelFood();
    static void SetCanteenBonusLevelFood(int level);
    static int GetCanteenBonusPointFood();
    static void SetCanteenBonusPointFood(int points);
    static bool HasTutorialCanteenShown();
    static void MarkTutorialCanteenShown();
};
