#pragma once
// The game's ad controller. It starts the mediation SDK once the remote values are ready and the
// plug-in has reported the advertising id, keeps each kind of ad loaded with a bounded retry,
// paces full-screen ads by the remote gaps, and reports every paid impression to attribution and
// analytics. Every request for a full-screen ad is answered exactly once: at once when it cannot
// be shown, when the ad ends, or after a watchdog time when the ad never reports its end.
#include "engine/core/Routine.h"
#include "services/AdConfigParam.h"
#include "services/AdMediation.h"
#include "services/AdSettings.h"
#include "services/NativeAdData.h"
#include "services/NativeAdPlugin.h"
#include "services/ServiceSingleton.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace services {

class IAttribution;
class NativeAdItem;

class AdsController : public ServiceSingleton<AdsController>, public IAdMediationListener {
public:
    using AdCallback = std::function<void(bool)>;

    static constexpr int maxAppOpenAttempt = 5, maxInterstitialAttempt = 5, maxRewardedAttempt = 5;
    static constexpr int maxNativeToLoad = 2;
    static constexpr float appOpenWaitTime = 5, interstitialWaitTime = 5, rewardedWaitTime = 5,
                           nativeWaitTime = 5;

    // Requests. The callback says whether the ad was shown to its end (rewarded: whether the
    // reward was earned); false at once when it cannot be shown.
    void ShowInterstitial(AdCallback callback);
    void ShowRewarded(AdCallback callback);
    void ShowAppOpen(AdCallback callback);
    void ShowCollapse();
    bool ShowInterNative(); // false when not allowed now
    void ShowNative(NativeAdItem* adItem);
    // Gives a visible slot the newest native ad; false while none is stored.
    bool FillNative(NativeAdItem* adItem);
    void RemoveUsedNative(int id);
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void ResetAdsTime(bool setAdShowing);
    void ClearAdsTime();
    void InitializeAds();
    void ResetEverything();
    // The game went to the background (true) or came back; the engine's pause listener calls it.
    void OnApplicationPause(bool paused);

    // Queries.
    bool IsInitialized() const { return isInitialized; }
    bool IsBannerShown() const { return isBannerShown; }
    const std::string& GAID() const { return gaid; }
    const std::string& IDFV() const { return idfv; }
    bool IsTestDevice() const;
    int ShowInterstitialCount() const { return showInterstitialCount; }
    services::AdConfigParam AdConfigParam() const; // read from remote values at every use
    std::vector<std::string> TestDevices() const;

    // Plug-in answers, by method name ("OnGetGAID", ...), each with one text argument.
    void HandlePluginMessage(const std::string& method, const std::string& arg);
    void OnGetGAID(const std::string& value);
    void OnGetIDFV(const std::string& value);
    void OnCompleLoadNativeAd(const std::string& doneStr);
    void OnGetNativeAd(const std::string& jsonData);
    void OnNativeAdRevenue(const std::string& revenueDataStr);
    void OnCollapseAdClose(const std::string& something);
    void OnInterNativeAdClose(const std::string& something);
    void OnReceiveMessage(const std::string& msg);

    // Debug overlay (test devices): its lines, and starting the SDK by hand.
    std::vector<std::string> DebugLines() const;
    void DebugInitializeSdk(bool enableTestAd);
    void OpenMediationDebugger();
    void OpenCreativeDebugger();
    void RemoveCollapseAd();

    // The uniform draw in [0, 1] of the bait flag (engine::Random by default).
    void SetRandomSource(std::function<float()> source) { random_ = std::move(source); }

    // State, for the debug overlay and tests.
    int Attempt(AdFormat format) const;
    bool IsLoading(AdFormat format) const;
    bool IsAnyAdShowing() const { return isAnyAdShowing; }
    bool IsCollapseAdShowing() const { return isCollapseAdShowing; }
    bool IsClaimRewarded() const { return isClaimRewarded; }
    size_t NativeAdCount() const { return nativeAdDatas.size(); }
    double TimeShowInterstitial() const { return timeShowInterstitial; }
    double TimeShowAppOpen() const { return timeShowAppOpen; }
    double TimeShowCollapse() const { return timeShowCollapse; }

    // IAdMediationListener
    void OnAdLoaded(AdFormat format, const AdInfo& info) override;
    void OnAdLoadFailed(AdFormat format, const std::string& adUnit, const AdError& e) override;
    void OnAdDisplayFailed(AdFormat format, const AdInfo& info, const AdError& e) override;
    void OnAdHidden(AdFormat format, const AdInfo& info) override;
    void OnAdRevenuePaid(AdFormat format, const AdInfo& info) override;
    void OnRewardReceived(const AdInfo& info) override;

protected:
    void OnAwake() override;
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

private:
    // A shown full-screen ad whose end has not been reported yet.
    struct Pending {
        AdCallback callback;
        double deadline = -1; // unscaled seconds; < 0 when nothing is pending
        bool native = false;  // a native interstitial
        bool Active() const { return deadline >= 0; }
    };

    engine::Routine StartSequence();
    engine::Routine RetryLoad(AdFormat format, float seconds);
    engine::Routine NextNativeLoad(float seconds);
    void LoadFullScreen(AdFormat format);
    void LoadNative();
    bool InterNativeAllowed(const services::AdConfigParam& cfg) const;
    bool DrawBait(float rate);
    NativeAdData TakeNewestNative();
    void Arm(Pending& p, AdCallback callback, bool native = false);
    void Answer(Pending& p, bool result);
    void FullScreenEnded(AdFormat format, bool result);
    void CheckWatchdogs();
    void ReportImpression(const AdInfo& info);
    void WatchSceneChanges();
    const std::string& UnitOf(AdFormat format) const;
    double Now() const;
    void SetClocksNow();

    // Load attempts since the last successful load, and outstanding loads.
    int appOpenAttempt = 0, interstitialAttempt = 0, rewardedAttempt = 0, nativeAttempt = 0;
    bool isLoadingAppOpen = false, isLoadingInterstitial = false, isLoadingRewarded = false,
         isLoadingNative = false;
    bool isClaimRewarded = false;
    double timeShowAppOpen = 0, timeShowInterstitial = 0, timeShowCollapse = 0;
    bool isInitialized = false, isBannerShown = false, isAnyAdShowing = false,
         isCollapseAdShowing = false;
    std::vector<NativeAdData> nativeAdDatas; // a stack: the newest is at the back
    std::string gaid, idfv;
    int showInterstitialCount = 0;
    int collapseBaitAttempt = 0;
    bool enableTestAd = false;
    Pending appOpenCallback, interstitialCallback, rewardedCallback;

    AdSettings settings_;
    AdUnitIds units_;
    std::shared_ptr<IAdMediation> mediation_;
    std::shared_ptr<INativeAdPlugin> nativeAdPlugin;
    std::shared_ptr<IAttribution> attribution_;
    std::function<float()> random_;
    const engine::Scene* scene_ = nullptr;
    bool watchScenes_ = false;
    int pauseListener_ = 0; // engine::Runtime's pause listener
};

} // namespace services
