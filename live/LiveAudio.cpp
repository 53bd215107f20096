/*
 * Forwards live sounds to the shared managers; an empty clip name or an absent AudioManager makes
 * a play call do nothing, so callers need no checks of their own.
 */
#include "live/LiveAudio.h"

#include "shell/AudioManager.h"
#include "shell/GameManager.h"

const CharacterSoundSO& LiveAudio::StreamerSounds() {
    // Static, so the reference handed out when there is no GameManager stays valid after the
    // return.
    static const CharacterSoundSO empty;
    return GameManager::HasInstance() ? GameManager::Instance()->CharSound() : empty;
}

void LiveAudio::PlayEffect(const std::string& clipName) {
    if (!clipName.empty() && AudioManager::HasInstance())
        AudioManager::Instance()->PlaySoundEffect(clipName);
}

void LiveAudio::PlayBite(const std::string& clipName) {
    if (!clipName.empty() && AudioManager::HasInstance())
        AudioManager::Instance()->PlayTake(clipName, true);
}

void LiveAudio::PlayReaction(const std::string& clipName) {
    if (!clipName.empty() && AudioManager::HasInstance())
        AudioManager::Instance()->PlayTake(clipName, false);
}

void LiveAudio::StopEffects() {
    if (AudioManager::HasInstance()) AudioManager::Instance()->StopSoundEffect();
}
