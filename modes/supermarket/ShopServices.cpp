/*
 * Forwards the supermarket screens' requests to the game's managers. The save and the rewarded ads
 * go through ShellServices; toast, event bus and sounds test HasInstance on every call and do
 * nothing without their manager. The coin queries fetch the save through Data each time and turn a
 * null one into false or zero.
 */
#include "modes/supermarket/ShopServices.h"

#include "core/DataManager.h"
#include "shell/AudioManager.h"
#include "shell/GameManager.h"
#include "shell/Observer.h"
#include "shell/ShellServices.h"
#include "shell/UIManager.h"

namespace {
AudioManager* Audio() {
    return AudioManager::HasInstance() ? AudioManager::Instance() : nullptr;
}
} // namespace

DataManager* ShopServices::Data() {
    return ShellServices::Data();
}

bool ShopServices::CanTakeCoin(int amount) {
    DataManager* d = Data();
    return d && d->CanTakeCoin(amount);
}

int ShopServices::Coins() {
    DataManager* d = Data();
    return d ? d->Savegame().CurrencySavegame.CoinsAmount : 0;
}

void ShopServices::ShowRewarded(AdCallback callback) {
    ShellServices::ShowRewarded(std::move(callback));
}

void ShopServices::Notify(const std::string& message) {
    if (UIManager::HasInstance()) UIManager::Instance()->ShowNotify(message);
}

void ShopServices::Post(const char* topic, const std::any& data) {
    if (Observer::HasInstance()) Observer::Instance()->NotifyWithData(topic, data);
}

// Needs two managers: GameManager holds the track in its sound table, AudioManager plays it.
void ShopServices::PlayMusic() {
    if (!GameManager::HasInstance()) return;
    if (auto* a = Audio()) a->PlayBMG(GameManager::Instance()->GameSound().BG_Supermarket);
}

void ShopServices::PlayClick() {
    if (auto* a = Audio()) a->PlayAudioClick();
}

void ShopServices::PlayEffect(const std::string& clipName) {
    if (auto* a = Audio()) a->PlaySoundEffect(clipName);
}
