/*
 * Drives the loading screen from one coroutine begun in Start: the game scene loads with its
 * activation held while the bar fills, and Enter releases it. The coroutine ends either in a
 * direct Enter or in an interstitial whose callback does the releasing, so both ways meet on the
 * load object that load_ shares.
 */
#include "shell/LoadSceneUI.h"

#include "core/StoredSettings.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Slider.h"
#include "shell/AudioManager.h"
#include "shell/GameManager.h"
#include "shell/ShellServices.h"

void LoadSceneUI::SetTimeScale(float scale) {
    engine::Time::SetTimeScale(scale);
}

void LoadSceneUI::Awake() {
    engine::Time::SetTimeScale(1);
}

void LoadSceneUI::Start() {
    StartRoutine(Run());
}

void LoadSceneUI::SetBar(float value) {
    if (auto* s = sliderLoading.Get()) s->SetValue(value);
}

void LoadSceneUI::Enter() {
    stage_ = Stage::Entering;
    if (load_) load_->allowSceneActivation = true;
}

engine::Routine LoadSceneUI::Run() {
    if (AudioManager::HasInstance() && GameManager::HasInstance())
        AudioManager::Instance()->PlayBMG(GameManager::Instance()->GameSound().BG_Home);
    SetBar(0);
    load_ = engine::SceneManager::LoadSceneAsync(GameSceneName);
    // Set before the first co_await, so no frame passes in which a finished load could activate
    // the scene by itself.
    if (load_) load_->allowSceneActivation = false;
    co_await engine::NextFrame{};
    if (auto atlas = engine::Atlas::Current(); atlas && !prefetchAfterFirstFrame.empty())
        atlas->PrefetchGroups(prefetchAfterFirstFrame);

    stage_ = Stage::WaitingForAds;
    float budget = AdsWaitSeconds;
    while (!ShellServices::AdsInitialized() && budget > 0) {
        co_await engine::NextFrame{};
        budget -= engine::Time::DeltaTime();
    }

    stage_ = Stage::Filling;
    float timer = 0;
    // A timeLoading of 0 skips the body, so the division below never sees zero and the bar stays
    // at 0.
    while (timer < timeLoading) {
        timer += engine::Time::DeltaTime();
        SetBar(timer / timeLoading);
        co_await engine::NextFrame{};
    }

    // The key is tested first: once it is stored, the short circuit leaves the remote switch
    // unread.
    if (!StoredSettings::HasFirstLoadGame() &&
        !ShellServices::RemoteBool("ShowInterLoading", true)) {
        StoredSettings::MarkFirstLoadGame();
        Enter();
        co_return;
    }
    stage_ = Stage::WaitingForAd;
    askedInterstitial_ = true;
    // The load is held by the callback too: the interstitial may outlive this screen's frame.
    auto load = load_;
    engine::Handle<LoadSceneUI> self(this);
    ShellServices::ShowInterstitial([self, load](bool) {
        if (auto* me = self.Get())
            me->Enter();
        else if (load)
            load->allowSceneActivation = true;
    });
}
