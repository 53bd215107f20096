/*
 * Gives callers one way to reach ads, remote values, the save and sounds. The ad, save and
 * remote-value calls first look for a replacement set by Override, then turn to the real service.
 */
#include "shell/ShellServices.h"

#include "core/DataManager.h"
#include "engine/audio/AudioSource.h"
#include "services/AdsController.h"
#include "services/FirebaseController.h"
#include "shell/AudioManager.h"
#include "shell/DataManagerComponent.h"
#include "shell/UIManager.h"

namespace {
// Created on first use, so it is ready however early a call comes.
ShellServices::Calls& Current() {
    static ShellServices::Calls calls;
    return calls;
}
} // namespace

void ShellServices::ShowInterstitial(AdCallback callback) {
    if (Current().showInterstitial) return Current().showInterstitial(std::move(callback));
    // Without a controller the callback still gets its answer, false.
    if (auto* ads = services::AdsController::Instance())
        ads->ShowInterstitial(std::move(callback));
    else if (callback)
        callback(false);
}

void ShellServices::ShowRewarded(AdCallback callback) {
    if (!callback) callback = [](bool) {};
    // A refusal at once means no ad could be shown: the player hears why, whatever asked.
    auto asking = std::make_shared<bool>(true);
    // Lives on this call's stack, yet the answer may come after the return. The shared flag guards
    // it: once asking is false, a late answer no longer touches refused.
    bool refused = false;
    AdCallback answer = [callback, asking, &refused](bool earned) {
        if (!earned && *asking) refused = true;
        callback(earned);
    };
    if (Current().showRewarded)
        Current().showRewarded(std::move(answer));
    else if (auto* ads = services::AdsController::Instance())
        ads->ShowRewarded(std::move(answer));
    else
        answer(false);
    *asking = false;
    // Comes after the caller's callback has run. A refusal that arrives later, once the request
    // was accepted, shows no notice.
    if (refused && UIManager::HasInstance()) UIManager::Instance()->ShowNotify(kAdNotAvailable);
}

DataManager* ShellServices::Data() {
    if (Current().data) return Current().data();
    return DataManagerComponent::HasInstance() ? &DataManagerComponent::Instance()->Data()
                                               : nullptr;
}

int ShellServices::PlayerLevel() {
    DataManager* data = Data();
    // Without a save the player counts as level 1.
    return data ? data->LevelSavegame().Level : 1;
}

void ShellServices::ShowCollapse() {
    if (Current().showCollapse) return Current().showCollapse();
    if (auto* ads = services::AdsController::Instance()) ads->ShowCollapse();
}

bool ShellServices::AdsInitialized() {
    if (Current().adsInitialized) return Current().adsInitialized();
    auto* ads = services::AdsController::Instance();
    return ads && ads->IsInitialized();
}

bool ShellServices::RemoteBool(const std::string& key, bool def) {
    if (Current().remoteBool) return Current().remoteBool(key, def);
    return services::GetRemoteConfig<bool>(key, def);
}

void ShellServices::PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) return;
    if (AudioManager::HasInstance()) return AudioManager::Instance()->PlaySoundEffect(clip);
    // Kept for the whole run, never destroyed: statics die after the audio system.
    static auto* source = [] {
        auto* s = new engine::AudioSource();
        s->SetOutputGroup("Sound");
        return s;
    }();
    // Reached when no AudioManager is registered.
    source->PlayOneShot(clip);
}

void ShellServices::Override(Calls calls) {
    // Replaces the whole set: entries left empty go back to the real service, even if an earlier
    // Override had filled them.
    Current() = std::move(calls);
}

void ShellServices::Reset() {
    Current() = {};
}
