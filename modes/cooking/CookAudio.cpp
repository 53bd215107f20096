/*
 * Passes the cooking screens' sound requests on to the audio manager, looking it up afresh for
 * each request and dropping the request when there is none.
 */
#include "modes/cooking/CookAudio.h"

#include "shell/AudioManager.h"
#include "shell/GameManager.h"

namespace {
AudioManager* Audio() {
    return AudioManager::HasInstance() ? AudioManager::Instance() : nullptr;
}
} // namespace

void CookAudio::PlayCookMusic() {
    // The track comes from the game manager's sound table, so the music needs both managers.
    if (!GameManager::HasInstance()) return;
    if (auto* a = Audio()) a->PlayBMG(GameManager::Instance()->GameSound().BG_COOK);
}

void CookAudio::PlayEffect(const std::string& clipName) {
    if (auto* a = Audio()) a->PlaySoundEffect(clipName);
}

void CookAudio::PlayLoop(const std::string& clipName) {
    if (auto* a = Audio()) a->PlaySoundLoop(clipName);
}

void CookAudio::StopLoop() {
    if (auto* a = Audio()) a->StopSoundLoop();
}

void CookAudio::PlayShake(const std::string& clipName) {
    if (auto* a = Audio()) a->PlayShakeEffect(clipName);
}

void CookAudio::StopShake() {
    if (auto* a = Audio()) a->StopShakeEffect();
}
