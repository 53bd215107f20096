#pragma once
// The loading screen. It plays the home music, builds "GamePlayScene" in the background with its
// activation held, waits at most 5 s for the ad controller, fills its bar over timeLoading
// seconds, then enters the game: at once on a first launch whose remote switch
// "ShowInterLoading" is off (storing "FirstLoadGame"), otherwise when the interstitial it asks
// for has answered.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Slider;
class AsyncSceneLoad;
} // namespace engine

class LoadSceneUI : public engine::Component {
public:
    static constexpr const char* GameSceneName = "GamePlayScene";
    static constexpr float AdsWaitSeconds = 5;

    engine::Handle<engine::Slider> sliderLoading;
    float timeLoading = 10;
    // Atlas groups the first game screen draws from, decoded in the background once this screen
    // is up.
    std::vector<std::string> prefetchAfterFirstFrame;

    void SetTimeScale(float scale);

    // Progress, for tests and the scenario runner.
    enum class Stage { NotStarted, WaitingForAds, Filling, WaitingForAd, Entering };
    Stage CurrentStage() const { return stage_; }
    bool AskedInterstitial() const { return askedInterstitial_; }
    const std::shared_ptr<engine::AsyncSceneLoad>& SceneLoad() const { return load_; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Run();
    void SetBar(float value);
    void Enter();

    std::shared_ptr<engine::AsyncSceneLoad> load_;
    Stage stage_ = Stage::NotStarted;
    bool askedInterstitial_ = false;
};
