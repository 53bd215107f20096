#include "modes/canteen/CanteenAudio.h"

#include "shell/AudioManager.h"
#include "shell/UIManager.h"

namespace SLunch {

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

#include "core/DataManager.h"
#include "services/AdsController.h"
#include "shell/DataManagerComponent.h"

namespace SLunch {

DataManager* CanteenServices::Data() {
    if (dataOverride) return dataOverride();
    return DataManagerComponent::HasInstance() ? &DataManagerComponent::Instance()->Data()
                                               : nullptr;
}

void CanteenServices::ShowRewarded(AdCallback callback) {
    if (!callback) callback = [](bool) {};
    if (rewardedOverride) return rewardedOverride(std::move(callback));
    if (auto* ads = services::AdsController::Instance()) return ads->ShowRewarded(callback);
    callback(false);
}

} // namespace SLunch
