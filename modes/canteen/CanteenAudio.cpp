/*
 * Forwards the canteen's sounds and toasts to the audio and UI managers, checking on each call
 * that the manager exists, so callers need no check of their own.
 */
#include "modes/canteen/CanteenAudio.h"

#include "shell/AudioManager.h"
#include "shell/UIManager.h"

namespace SLunch {

// An empty clip name means no sound and is dropped here, as in the two music calls below.
void CanteenAudio::Effect(const std::string& clip) {
    if (AudioManager::HasInstance() && !clip.empty())
        AudioManager::Instance()->PlaySoundEffect(clip);
}

void CanteenAudio::Music(const std::string& clip) {
    if (AudioManager::HasInstance() && !clip.empty()) AudioManager::Instance()->PlayBMG(clip);
}

void CanteenAudio::GameplayMusic(const std::string& clip) {
    if (AudioManager::HasInstance() && !clip.empty())
        AudioManager::Instance()->PlayMusicGamePlay(clip);
}

void CanteenAudio::StopMusic() {
    if (AudioManager::HasInstance()) AudioManager::Instance()->StopBGM();
}

void CanteenAudio::StopEffects() {
    if (AudioManager::HasInstance()) AudioManager::Instance()->StopSoundEffect();
}

void CanteenAudio::Notify(const std::string& message) {
    if (UIManager::HasInstance()) UIManager::Instance()->ShowNotify(message);
}

} // namespace SLunch
