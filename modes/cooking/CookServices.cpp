/*
 * Routes each request from the cooking screens either to a call put in through Override or, when
 * that member is empty, to the live singletons. The calls sit in one static set shared by the
 * whole process, so an override lasts until Reset or the next Override. CookAudio has no such
 * override and looks up the audio manager afresh for each sound.
 */
#include "modes/cooking/CookServices.h"

#include "core/DataManager.h"
#include "services/AdsController.h"
#include "shell/AudioManager.h"
#include "shell/DataManagerComponent.h"
#include "shell/GameManager.h"

namespace {
// Built on first use, so it is ready even if another static initializer asks for it.
CookServices::Calls& Current() {
    static CookServices::Calls calls;
    return calls;
}
AudioManager* Audio() {
    return AudioManager::HasInstance() ? AudioManager::Instance() : nullptr;
}
} // namespace

DataManager* CookServices::Data() {
    // An override's answer is final: if it returns null, the component's save is not tried.
    if (Current().data) return Current().data();
    return DataManagerComponent::HasInstance() ? &DataManagerComponent::Instance()->Data()
                                               : nullptr;
}

int CookServices::PlayerLevel() {
    DataManager* data = Data();
    return data ? data->LevelSavegame().Level : 1;
}

void CookServices::ShowRewarded(AdCallback callback) {
    // An empty callback becomes a no-op here, so every route below can call it unchecked.
    if (!callback) callback = [](bool) {};
    if (Current().showRewarded) return Current().showRewarded(std::move(callback));
    if (auto* ads = services::AdsController::Instance()) return ads->ShowRewarded(callback);
    callback(false);
}

// Replaces the whole set: passing only `data` also drops an earlier `showRewarded`.
void CookServices::Override(Calls calls) {
    Current() = std::move(calls);
}

void CookServices::Reset() {
    Current() = {};
}

void CookAudio::PlayCookMusic() {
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
