/*
 * Runs the game's ads: starts the SDK once the device id is known, keeps ads loaded, decides when
 * one may show and tells the asker how it ended. Mediation events come in through the listener
 * methods, and native ad events as named messages through HandlePluginMessage. An accepted
 * full-screen request fills a Pending slot, which the ad's end or the watchdog empties by calling
 * Answer. The show clocks and isAnyAdShowing are shared between formats to keep ads apart, and a
 * scene change starts the loading afresh.
 */
#include "services/AdsController.h"

#include "engine/ui/Runtime.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "services/AdsDebugOverlay.h"
#include "services/FirebaseController.h"
#include "services/NativeAdItem.h"
#include "services/Services.h"

#include <algorithm>

namespace services {
using engine::Log;

// ---------------------------------------------------------------- start-up

void AdsController::OnAwake() {
    settings_ = Services::Settings();
    units_ = settings_.Units();
    mediation_ = Services::Mediation();
    attribution_ = Services::Attribution();
    mediation_->SetListener(this);
    random_ = [] { return engine::Random::Value(); };
    // The pause listener may be called after this object is gone; the handle then tests false,
    // where a plain this would dangle.
    engine::Handle<AdsController> self(this);
    pauseListener_ = engine::Runtime::AddPauseListener([self](bool paused) {
        if (self) self->OnApplicationPause(paused);
    });
}

void AdsController::OnStart() {
    StartRoutine(StartSequence());
}

void AdsController::OnDestroy() {
    engine::Runtime::RemovePauseListener(pauseListener_);
    pauseListener_ = 0;
    // A duplicate stops here, so that its end does not detach the listener and receiver the
    // surviving instance relies on.
    if (IsDuplicate()) return;
    if (mediation_) mediation_->SetListener(nullptr);
    if (nativeAdPlugin) nativeAdPlugin->SetReceiver(nullptr);
}

engine::Routine AdsController::StartSequence() {
    nativeAdPlugin = Services::NativePlugin();
    engine::Handle<AdsController> self(this);
    // Must be set before onSetGAID is called below, because the answer comes back through this
    // receiver as OnGetGAID.
    nativeAdPlugin->SetReceiver([self](const std::string& method, const std::string& arg) {
        if (self) self->HandlePluginMessage(method, arg);
    });
    co_await engine::WaitUntil{[] {
        auto* firebase = FirebaseController::Instance();
        return firebase && firebase->keysGenerated;
    }};
    nativeAdPlugin->Call("onSetGAID");
    // No time limit applies: until a non-empty id arrives, the routine neither starts the
    // mediation nor opens the overlay.
    co_await engine::WaitUntil{[this] { return !gaid.empty(); }};
    // Taken before watching is switched on, so the scene already open does not count as a change.
    scene_ = engine::SceneManager::ActiveScene();
    watchScenes_ = true;
    if (IsTestDevice()) {
        Log::Info("Test device: the ads start from the debug overlay");
        AdsDebugOverlay::Open(this);
        co_return;
    }
    mediation_->Initialize([self] {
        if (self) self->InitializeAds();
    });
}

void AdsController::InitializeAds() {
    // Both the normal start and DebugInitializeSdk lead here; a second run would create the banner
    // and set up attribution again.
    if (isInitialized) return;
    // This calls the member function of that name, which reads the remote config; it does not
    // build a default struct.
    auto cfg = AdConfigParam();
    LoadFullScreen(AdFormat::AppOpen);
    // A start one gap in the past lets the first ad show at once: with appOpenGap 20 the clock is
    // -20, and at time 0 the check 0 - (-20) >= 20 holds.
    timeShowAppOpen = -cfg.appOpenGap;

    mediation_->CreateBanner(units_.Banner);
    mediation_->SetBannerExtraParameter(units_.Banner, "adaptive_banner", "true");

    LoadFullScreen(AdFormat::Interstitial);
    timeShowInterstitial = -cfg.interGap;

    if (cfg.showNative || cfg.showCollapse || cfg.showInterNative) {
        timeShowCollapse = -cfg.collapseGap;
        if (!nativeAdPlugin) {
            Log::Error("nativeAdPlugin is still null after initialization!");
        } else {
            int height = static_cast<int>(engine::Canvas::Viewport().y);
            nativeAdPlugin->Call("initializePlugin", {units_.Native, height});
            LoadNative();
        }
    }

    LoadFullScreen(AdFormat::Rewarded);
    attribution_->Initialize(settings_.AttributionAppToken, settings_.AttributionEnvironment,
                             settings_.AttributionLogLevel);
    // Set last: until then a resume shows no app-open ad and a scene change reloads nothing.
    isInitialized = true;
}

void AdsController::DebugInitializeSdk(bool enableTestAd_) {
    if (isInitialized) return;
    enableTestAd = enableTestAd_;
    if (enableTestAd) mediation_->SetTestDeviceAdvertisingIds(TestDevices());
    engine::Handle<AdsController> self(this);
    mediation_->Initialize([self] {
        if (self) self->InitializeAds();
    });
}

void AdsController::OpenMediationDebugger() {
    mediation_->ShowMediationDebugger();
}

void AdsController::OpenCreativeDebugger() {
    mediation_->ShowCreativeDebugger();
}

void AdsController::RemoveCollapseAd() {
    if (nativeAdPlugin) nativeAdPlugin->Call("removeUsedCollapseAd");
}

// ---------------------------------------------------------------- frame

void AdsController::Update() {
    CheckWatchdogs();
    WatchSceneChanges();
}

void AdsController::WatchSceneChanges() {
    if (!watchScenes_) return;
    const engine::Scene* now = engine::SceneManager::ActiveScene();
    if (now == scene_) return;
    scene_ = now;
    ResetEverything();
}

void AdsController::ResetEverything() {
    if (!isInitialized) return;
    // Drops the waiting retries, which the loads below replace; otherwise an old retry could fire
    // on top of them.
    StopAllRoutines();
    // Zeroed so that a format that had used up its attempts may try again. Loads in progress stay
    // marked, and LoadFullScreen leaves those alone.
    appOpenAttempt = interstitialAttempt = rewardedAttempt = nativeAttempt = 0;
    LoadFullScreen(AdFormat::AppOpen);
    LoadFullScreen(AdFormat::Interstitial);
    LoadFullScreen(AdFormat::Rewarded);
    LoadNative();
}

double AdsController::Now() const {
    return engine::Time::Now();
}

void AdsController::SetClocksNow() {
    // Both clocks move together, so an interstitial also holds back the next app-open ad, and the
    // reverse.
    timeShowAppOpen = timeShowInterstitial = Now();
}

// ---------------------------------------------------------------- loading

const std::string& AdsController::UnitOf(AdFormat format) const {
    switch (format) {
    case AdFormat::AppOpen:
        return units_.AppOpen;
    case AdFormat::Interstitial:
        return units_.Interstitial;
    case AdFormat::Rewarded:
        return units_.Rewarded;
    case AdFormat::Banner:
        return units_.Banner;
    case AdFormat::Native:
        return units_.Native;
    }
    return units_.Interstitial;
}

int AdsController::Attempt(AdFormat format) const {
    switch (format) {
    case AdFormat::AppOpen:
        return appOpenAttempt;
    case AdFormat::Interstitial:
        return interstitialAttempt;
    case AdFormat::Rewarded:
        return rewardedAttempt;
    case AdFormat::Native:
        return nativeAttempt;
    case AdFormat::Banner:
        return 0;
    }
    return 0;
}

bool AdsController::IsLoading(AdFormat format) const {
    switch (format) {
    case AdFormat::AppOpen:
        return isLoadingAppOpen;
    case AdFormat::Interstitial:
        return isLoadingInterstitial;
    case AdFormat::Rewarded:
        return isLoadingRewarded;
    case AdFormat::Native:
        return isLoadingNative;
    case AdFormat::Banner:
        return false;
    }
    return false;
}

// Starts a load unless an ad is ready, a load is running or the attempts have run past the
// maximum. The pointers start on the interstitial's state, so pass only the three full-screen
// formats: a banner or native format would use the interstitial counters with its own unit.
void AdsController::LoadFullScreen(AdFormat format) {
    int* attempt = &interstitialAttempt;
    bool* loading = &isLoadingInterstitial;
    int max = maxInterstitialAttempt;
    if (format == AdFormat::AppOpen) {
        attempt = &appOpenAttempt;
        loading = &isLoadingAppOpen;
        max = maxAppOpenAttempt;
    } else if (format == AdFormat::Rewarded) {
        attempt = &rewardedAttempt;
        loading = &isLoadingRewarded;
        max = maxRewardedAttempt;
    }
    const std::string& unit = UnitOf(format);
    if (mediation_->IsReady(format, unit) || *loading || *attempt > max) return;
    // Count and flag are set before Load, so an answer given inside the call clears them and is
    // not overwritten afterwards.
    ++*attempt;
    *loading = true;
    mediation_->Load(format, unit);
    Log::Info("Load {0} ad, attempt {1}", AdFormatLabel(format), *attempt);
}

engine::Routine AdsController::RetryLoad(AdFormat format, float seconds) {
    co_await engine::WaitRealSeconds{seconds};
    LoadFullScreen(format);
}

void AdsController::OnAdLoaded(AdFormat format, const AdInfo&) {
    switch (format) {
    case AdFormat::AppOpen:
        isLoadingAppOpen = false, appOpenAttempt = 0;
        break;
    case AdFormat::Interstitial:
        isLoadingInterstitial = false, interstitialAttempt = 0;
        break;
    case AdFormat::Rewarded:
        isLoadingRewarded = false, rewardedAttempt = 0;
        break;
    case AdFormat::Banner:
        ShowBanner();
        isBannerShown = true;
        break;
    // Native ads are loaded by the plug-in and report through OnGetNativeAd and
    // OnCompleLoadNativeAd.
    case AdFormat::Native:
        break;
    }
}

// The wait grows with each failure in a row: with a step of 2 seconds the first failure waits 2,
// the second 4, the third 6. Once the count is past the maximum, the retry still fires but
// LoadFullScreen turns it down.
void AdsController::OnAdLoadFailed(AdFormat format, const std::string&, const AdError& e) {
    float step = interstitialWaitTime;
    int attempt = 0;
    switch (format) {
    case AdFormat::AppOpen:
        isLoadingAppOpen = false;
        attempt = appOpenAttempt, step = appOpenWaitTime;
        break;
    case AdFormat::Interstitial:
        isLoadingInterstitial = false;
        attempt = interstitialAttempt;
        break;
    case AdFormat::Rewarded:
        isLoadingRewarded = false;
        attempt = rewardedAttempt, step = rewardedWaitTime;
        break;
    default:
        Log::Warning("{0} ad failed to load: {1}", AdFormatLabel(format), e.Message);
        return;
    }
    Log::Info("{0} ad failed to load ({1}); retry in {2} s", AdFormatLabel(format), e.Message,
              attempt * step);
    StartRoutine(RetryLoad(format, attempt * step));
}

// Asks the plug-in to load while the store has room and a native use is switched on. The loading
// flag stays up until OnCompleLoadNativeAd, so only one request runs at a time.
void AdsController::LoadNative() {
    auto cfg = AdConfigParam();
    if (!nativeAdPlugin || isLoadingNative ||
        nativeAdDatas.size() >= static_cast<size_t>(maxNativeToLoad) ||
        !(cfg.showNative || cfg.showCollapse || cfg.showInterNative))
        return;
    ++nativeAttempt;
    isLoadingNative = true;
    nativeAdPlugin->Call("loadNativeAd");
}

engine::Routine AdsController::NextNativeLoad(float seconds) {
    co_await engine::WaitSeconds{seconds};
    LoadNative();
}

// Keeps the store filling: after a success the count is 0, so the next load waits 0 seconds, and
// the chain stops at maxNativeToLoad. After failures the wait grows by nativeWaitTime each time,
// up to 30 seconds.
void AdsController::OnCompleLoadNativeAd(const std::string& doneStr) {
    isLoadingNative = false;
    if (doneStr == "True") nativeAttempt = 0;
    if (nativeAdDatas.size() >= static_cast<size_t>(maxNativeToLoad)) return;
    StartRoutine(NextNativeLoad(std::min(nativeAttempt * nativeWaitTime, 30.0f)));
}

void AdsController::OnGetNativeAd(const std::string& jsonData) {
    auto ad = ParseNativeAdData(jsonData);
    if (!ad) {
        Log::Warning("Native ad data unreadable: {0}", jsonData.substr(0, 200));
        return;
    }
    nativeAdDatas.push_back(std::move(*ad));
}

// Takes from the back, so the latest ad is used first. The list must not be empty, since back() on
// an empty vector is undefined; the callers check before.
NativeAdData AdsController::TakeNewestNative() {
    NativeAdData ad = std::move(nativeAdDatas.back());
    nativeAdDatas.pop_back();
    return ad;
}

// ---------------------------------------------------------------- pacing and showing

services::AdConfigParam AdsController::AdConfigParam() const {
    // The services:: prefix is needed because inside the class the plain name means this method.
    // Values are asked for at each use, so a method keeps one cfg for all its checks.
    return GetRemoteConfig<services::AdConfigParam>("AdConfigParam", services::AdConfigParam{});
}

std::vector<std::string> AdsController::TestDevices() const {
    return GetRemoteConfig<std::vector<std::string>>("TestDevices", {});
}

bool AdsController::IsTestDevice() const {
    // An empty id must not match an empty entry in the list.
    if (gaid.empty()) return false;
    auto devices = TestDevices();
    return std::find(devices.begin(), devices.end(), gaid) != devices.end();
}

// Fills the slot for a request just accepted. The deadline uses the unscaled clock, the same one
// CheckWatchdogs reads; the two must match.
void AdsController::Arm(Pending& p, AdCallback callback, bool native) {
    p.callback = std::move(callback);
    p.deadline = engine::Time::UnscaledNow() + settings_.WatchdogSeconds;
    p.native = native;
}

// Empties the slot before calling back, so a callback that asks for another ad at once finds it
// free, and the same request is not answered twice.
void AdsController::Answer(Pending& p, bool result) {
    AdCallback cb = std::move(p.callback);
    p = Pending{};
    if (cb) cb(result);
}

void AdsController::ShowInterstitial(AdCallback callback) {
    auto cfg = AdConfigParam();
    // A request still waiting for its ad's end counts as showing, so its callback is never
    // replaced by a newer one (a native interstitial does not mark an ad as showing).
    bool allowed = Now() - timeShowInterstitial >= cfg.interGap &&
                   mediation_->IsReady(AdFormat::Interstitial, units_.Interstitial) &&
                   !isAnyAdShowing && cfg.showInter && !interstitialCallback.Active();
    if (!allowed) {
        // A refusal is answered inside this call, so callers must cope with their callback running
        // before ShowInterstitial returns.
        if (callback) callback(false);
        return;
    }
    ++showInterstitialCount;
    if (cfg.showInterNative && InterNativeAllowed(cfg)) {
        Arm(interstitialCallback, std::move(callback), true);
        ShowInterNative();
        return;
    }
    Arm(interstitialCallback, std::move(callback));
    // Set again when the ad ends, so the gap is counted from the close: closed at 100 with
    // interGap 25, the next may show at 125.
    SetClocksNow();
    isAnyAdShowing = true; // so no app-open ad covers an open interstitial
    mediation_->Show(AdFormat::Interstitial, units_.Interstitial);
}

bool AdsController::InterNativeAllowed(const services::AdConfigParam& cfg) const {
    return Now() - timeShowInterstitial > cfg.interGap && !nativeAdDatas.empty();
}

// Decides the bait flag with a limit that grows until a draw falls below it: at rate 0.25 the
// limits are 0.25, 0.5, 0.75 and 1.0, and a hit restarts the count. A rate of 0 leaves the limit
// at 0 however many draws are made. Collapse and native interstitial draws share the count, though
// each passes its own rate.
bool AdsController::DrawBait(float rate) {
    ++collapseBaitAttempt;
    float r = random_ ? random_() : engine::Random::Value();
    bool bait = r < rate * static_cast<float>(collapseBaitAttempt);
    if (bait) collapseBaitAttempt = 0;
    return bait;
}

bool AdsController::ShowInterNative() {
    auto cfg = AdConfigParam();
    if (!nativeAdPlugin || !InterNativeAllowed(cfg)) return false;
    HideBanner();
    SetClocksNow();
    isAnyAdShowing = false;
    NativeAdData ad = TakeNewestNative();
    bool bait = DrawBait(cfg.baitRateInter);
    if (!interstitialCallback.Active()) Arm(interstitialCallback, nullptr, true); // debug overlay
    nativeAdPlugin->Call("showInterAd", {ad.id, bait});
    LoadNative();
    return true;
}

void AdsController::OnInterNativeAdClose(const std::string&) {
    ShowBanner();
    SetClocksNow();
    isAnyAdShowing = false;
    // Only a request still open for a native ad is answered; after the watchdog has answered, a
    // late close leaves a newer mediation request alone.
    if (interstitialCallback.Active() && interstitialCallback.native)
        Answer(interstitialCallback, true);
}

void AdsController::ShowRewarded(AdCallback callback) {
    // Unlike the other two, no gap and no isAnyAdShowing check apply: only a missing ad or an
    // unanswered request refuses it.
    if (!mediation_->IsReady(AdFormat::Rewarded, units_.Rewarded) || rewardedCallback.Active()) {
        if (callback) callback(false);
        return;
    }
    Arm(rewardedCallback, std::move(callback));
    // Cleared before the show, so a reward from an earlier ad cannot pay for this one.
    isClaimRewarded = false;
    isAnyAdShowing = true;
    SetClocksNow();
    mediation_->Show(AdFormat::Rewarded, units_.Rewarded);
}

void AdsController::ShowAppOpen(AdCallback callback) {
    auto cfg = AdConfigParam();
    bool allowed = Now() - timeShowAppOpen >= cfg.appOpenGap &&
                   mediation_->IsReady(AdFormat::AppOpen, units_.AppOpen) && !isAnyAdShowing &&
                   !appOpenCallback.Active();
    if (!allowed) {
        if (callback) callback(false);
        return;
    }
    Arm(appOpenCallback, std::move(callback));
    isAnyAdShowing = true;
    SetClocksNow();
    mediation_->Show(AdFormat::AppOpen, units_.AppOpen);
}

void AdsController::OnApplicationPause(bool paused) {
    // Coming back to the game asks for an app-open ad. The checks in ShowAppOpen turn it down
    // while isAnyAdShowing is set or the gap is still running.
    if (!paused && isInitialized) ShowAppOpen(nullptr);
}

void AdsController::OnRewardReceived(const AdInfo&) {
    // Only noted here; the request is answered when the ad ends, so the reward must be reported
    // before the close to count.
    isClaimRewarded = true;
}

void AdsController::FullScreenEnded(AdFormat format, bool result) {
    Pending* p = format == AdFormat::AppOpen    ? &appOpenCallback
                 : format == AdFormat::Rewarded ? &rewardedCallback
                                                : &interstitialCallback;
    // Comes before the check below, so that even a late end gets the next ad loading.
    LoadFullScreen(format);
    if (!p->Active() || p->native) {
        // The watchdog already answered this ad; a late end changes nothing else.
        Log::Info("{0} ad ended after its request was answered", AdFormatLabel(format));
        return;
    }
    SetClocksNow();
    isAnyAdShowing = false;
    // A rewarded ad closed early arrives with result true but no claim, and so answers false.
    Answer(*p, format == AdFormat::Rewarded ? result && isClaimRewarded : result);
}

void AdsController::OnAdHidden(AdFormat format, const AdInfo&) {
    FullScreenEnded(format, true);
}

void AdsController::OnAdDisplayFailed(AdFormat format, const AdInfo&, const AdError& e) {
    Log::Warning("{0} ad failed to display: {1}", AdFormatLabel(format), e.Message);
    FullScreenEnded(format, false);
}

// Runs each frame and answers requests whose deadline has passed. With the default 60 seconds, a
// mediation ad on screen has its deadline pushed on every frame, so the time counts only while it
// is off screen. A native interstitial comes from the plug-in, not the mediation, and keeps the
// deadline set by Arm.
void AdsController::CheckWatchdogs() {
    double now = engine::Time::UnscaledNow();
    const std::pair<Pending*, AdFormat> pending[] = {
        {&appOpenCallback, AdFormat::AppOpen},
        {&interstitialCallback, AdFormat::Interstitial},
        {&rewardedCallback, AdFormat::Rewarded}};
    for (auto [p, format] : pending) {
        if (!p->Active()) continue;
        // An ad on screen is showing until it closes, however long the player keeps it: the
        // watchdog only answers for an ad that never opened or went without a word.
        if (!p->native && mediation_->IsShowing(format)) {
            p->deadline = now + settings_.WatchdogSeconds;
            continue;
        }
        if (now < p->deadline) continue;
        // A reward already earned is paid even when the ad's end never came.
        bool result = format == AdFormat::Rewarded && !p->native && isClaimRewarded;
        Log::Warning("A full-screen ad never reported its end: its request gets {0}",
                     result ? "true" : "false");
        // The native interstitial hid the banner, so it is brought back; a mediation ad needs a
        // new load instead.
        if (p->native)
            ShowBanner();
        else
            LoadFullScreen(format);
        SetClocksNow();
        isAnyAdShowing = false;
        // Comes last, so a callback that asks for an ad sees the flag and clocks already updated.
        Answer(*p, result);
    }
}

void AdsController::ResetAdsTime(bool setAdShowing) {
    SetClocksNow();
    if (setAdShowing) isAnyAdShowing = false;
}

void AdsController::ClearAdsTime() {
    auto cfg = AdConfigParam();
    // Opens both gaps, as at start: with Now() at 100 and interGap 25, 100 - (-25) = 125 is past
    // the gap.
    timeShowAppOpen = -cfg.appOpenGap;
    timeShowInterstitial = -cfg.interGap;
}

// ---------------------------------------------------------------- collapse, native, banner

void AdsController::ShowCollapse() {
    auto cfg = AdConfigParam();
    // The gap is counted from the last close: closed at 100 with collapseGap 20, the next may show
    // from 120. The full-screen clocks play no part here.
    if (!nativeAdPlugin || Now() - timeShowCollapse < cfg.collapseGap || nativeAdDatas.empty() ||
        !cfg.showCollapse || isCollapseAdShowing)
        return;
    HideBanner();
    // Holds back interstitials and app-open ads until OnCollapseAdClose.
    isAnyAdShowing = true;
    isCollapseAdShowing = true;
    NativeAdData ad = TakeNewestNative();
    bool bait = DrawBait(cfg.baitRate);
    nativeAdPlugin->Call("showCollapseAd", {ad.id, bait});
    LoadNative();
}

void AdsController::OnCollapseAdClose(const std::string&) {
    ShowBanner();
    isAnyAdShowing = false;
    isCollapseAdShowing = false;
    timeShowCollapse = Now();
}

void AdsController::ShowNative(NativeAdItem* adItem) {
    if (!adItem || !AdConfigParam().showNative) return;
    adItem->BeginWaitForAd(this);
}

// True ends the item's wait, false means that no ad can be given yet. An item hidden in the
// meantime also gets true, but before an ad is taken, so none is used up.
bool AdsController::FillNative(NativeAdItem* adItem) {
    if (nativeAdDatas.empty() || !nativeAdPlugin) return false;
    if (!adItem->gameObject()->ActiveInHierarchy()) return true; // hidden meanwhile: give up
    NativeAdData ad = TakeNewestNative();
    adItem->data = ad;
    adItem->adLoaded = true;
    engine::Vec2 screen = adItem->ScreenPoint();
    nativeAdPlugin->Call("showNativeAd", {ad.id, screen.x, screen.y,
                                          settings_.NativeLayout.empty() ? std::string("w42")
                                                                         : settings_.NativeLayout});
    LoadNative();
    engine::Vec2 size = engine::Canvas::Viewport();
    Log::Info("Screen size: {0} x {1}", size.x, size.y);
    return true;
}

void AdsController::RemoveUsedNative(int id) {
    if (nativeAdPlugin) nativeAdPlugin->Call("removeUsedNativeAd", {static_cast<int32_t>(id)});
}

void AdsController::ShowBanner() {
    mediation_->ShowBanner(units_.Banner);
}

void AdsController::HideBanner() {
    mediation_->HideBanner(units_.Banner);
}

void AdsController::DestroyBanner() {
    mediation_->DestroyBanner(units_.Banner);
}

// ---------------------------------------------------------------- revenue and plug-in messages

void AdsController::OnAdRevenuePaid(AdFormat, const AdInfo& info) {
    ReportImpression(info);
}

void AdsController::OnNativeAdRevenue(const std::string& revenueDataStr) {
    auto info = ParseRevenueJson(revenueDataStr);
    if (!info) {
        Log::Warning("Native ad revenue unreadable: {0}", revenueDataStr.substr(0, 200));
        return;
    }
    ReportImpression(*info);
}

// Paid impressions from the mediation and from the plug-in both come through here, so they are
// reported in one shape, with the same revenue for attribution and analytics. The order of params
// is the order of the logged parameters.
void AdsController::ReportImpression(const AdInfo& info) {
    AdRevenueRecord r{settings_.MediationSourceId, info.Revenue,  "USD", info.NetworkName,
                      info.AdUnitIdentifier,       info.Placement};
    if (attribution_) attribution_->TrackAdRevenue(r);
    std::vector<AnalyticsParameter> params = {{"ad_platform", settings_.MediationName},
                                              {"ad_source", info.NetworkName},
                                              {"ad_unit_name", info.AdUnitIdentifier},
                                              {"ad_format", info.AdFormat},
                                              {"value", info.Revenue},
                                              {"currency", std::string("USD")}};
    // With no controller alive, the event goes straight to the analytics service instead of being
    // dropped.
    if (auto* firebase = FirebaseController::Instance())
        firebase->TrackEvent("ad_impression", params);
    else
        Services::Analytics()->LogEvent("ad_impression", params);
}

void AdsController::OnGetGAID(const std::string& value) {
    gaid = value;
}

void AdsController::OnGetIDFV(const std::string& value) {
    idfv = value;
    Log::Info("IDFV: {0}", value);
}

void AdsController::OnReceiveMessage(const std::string& msg) {
    Log::Info("Native plugin: {0}", msg);
}

// Finds the handler by exact, case-sensitive name. A new plug-in message needs a row here, or it
// is only logged as unknown.
void AdsController::HandlePluginMessage(const std::string& method, const std::string& arg) {
    using Handler = void (AdsController::*)(const std::string&);
    static const std::pair<const char*, Handler> table[] = {
        {"OnGetGAID", &AdsController::OnGetGAID},
        {"OnGetIDFV", &AdsController::OnGetIDFV},
        {"OnCompleLoadNativeAd", &AdsController::OnCompleLoadNativeAd},
        {"OnGetNativeAd", &AdsController::OnGetNativeAd},
        {"OnNativeAdRevenue", &AdsController::OnNativeAdRevenue},
        {"OnCollapseAdClose", &AdsController::OnCollapseAdClose},
        {"OnInterNativeAdClose", &AdsController::OnInterNativeAdClose},
        {"OnReceiveMessage", &AdsController::OnReceiveMessage}};
    for (auto& [name, fn] : table)
        if (method == name) return (this->*fn)(arg);
    Log::Warning("Native plugin sent an unknown message {0}", method);
}

// ---------------------------------------------------------------- debug overlay

std::vector<std::string> AdsController::DebugLines() const {
    auto line = [](const char* label, const auto& v) {
        return Log::Format("<b>{0}:</b> {1}", label, v);
    };
    std::vector<std::string> out = {
        line("App Open Attempt", appOpenAttempt),
        line("Interstitial Attempt", interstitialAttempt),
        line("Rewarded Attempt", rewardedAttempt),
        line("Native Attempt", nativeAttempt),
        line("Is Loading App Open", isLoadingAppOpen ? "True" : "False"),
        line("Is Loading Interstitial", isLoadingInterstitial ? "True" : "False"),
        line("Is Loading Rewarded", isLoadingRewarded ? "True" : "False"),
        line("Is Loading Native", isLoadingNative ? "True" : "False"),
        line("Is Claim Rewarded", isClaimRewarded ? "True" : "False"),
        line("Native Count", nativeAdDatas.size()),
        line("Time Show App Open", timeShowAppOpen),
        line("Time Show Interstitial", timeShowInterstitial),
        line("Time Show Collapse", timeShowCollapse),
        line("Time", Now())};
    if (isInitialized) out.push_back("<b>Ad Config Param:</b> " + ToJson(AdConfigParam()).dump());
    return out;
}

} // namespace services
