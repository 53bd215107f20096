/*
 * Typed access to the engine's Prefs, with the fallback for an absent key given in the getter.
 * Nothing is cached or clamped here: a getter asks Prefs on each call, and a setter passes its
 * value straight on, so ranges are up to the caller. The Mark methods write a 1 that their Has
 * partners don't look at, since those ask only whether the key exists.
 */
#include "core/StoredSettings.h"

#include "engine/core/Prefs.h"

using engine::Prefs;

bool StoredSettings::HasFirstLoadGame() {
    // A stored 0 would count as well, so writing 0 can't undo the mark.
    return Prefs::HasKey(FirstLoadGame);
}
void StoredSettings::MarkFirstLoadGame() {
    Prefs::SetInt(FirstLoadGame, 1);
}
bool StoredSettings::HasInstantRate() {
    return Prefs::HasKey(InstantRate);
}
void StoredSettings::MarkInstantRate() {
    Prefs::SetInt(InstantRate, 1);
}
float StoredSettings::GetMusic() {
    return Prefs::GetFloat(Music, 1.0f);
}
void StoredSettings::SetMusic(float volume) {
    Prefs::SetFloat(Music, volume);
}
float StoredSettings::GetSound() {
    return Prefs::GetFloat(Sound, 1.0f);
}
void StoredSettings::SetSound(float volume) {
    Prefs::SetFloat(Sound, volume);
}
bool StoredSettings::GetVibration() {
    // Only exactly 1 means on: an absent key reads as on, a stored 2 as off.
    return Prefs::GetInt(Vibration, 1) == 1;
}
void StoredSettings::SetVibration(bool on) {
    Prefs::SetInt(Vibration, on ? 1 : 0);
}
std::string StoredSettings::GetLastLoginDate() {
    return Prefs::GetString(LastLoginDate, "");
}
void StoredSettings::SetLastLoginDate(const std::string& dateTime) {
    Prefs::SetString(LastLoginDate, dateTime);
}
int StoredSettings::GetCurrentClaimed() {
    return Prefs::GetInt(CurrentClaimed, 0);
}
void StoredSettings::SetCurrentClaimed(int claimed) {
    Prefs::SetInt(CurrentClaimed, claimed);
}
int StoredSettings::GetCanteenBonusLevelFood() {
    return Prefs::GetInt(CanteenBonusLevelFood, 1);
}
void StoredSettings::SetCanteenBonusLevelFood(int level) {
    Prefs::SetInt(CanteenBonusLevelFood, level);
}
int StoredSettings::GetCanteenBonusPointFood() {
    return Prefs::GetInt(CanteenBonusPointFood, 0);
}
void StoredSettings::SetCanteenBonusPointFood(int points) {
    Prefs::SetInt(CanteenBonusPointFood, points);
}
bool StoredSettings::HasTutorialCanteenShown() {
    return Prefs::HasKey(TutorialCanteenShown);
}
void StoredSettings::MarkTutorialCanteenShown() {
    Prefs::SetInt(TutorialCanteenShown, 1);
}
