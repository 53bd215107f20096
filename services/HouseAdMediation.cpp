/*
 * Plays the part of an ad SDK on timers: a load waits in calls_, FinishLoad marks the format and
 * ad unit ready, and Show uses up that mark by opening an overlay whose callbacks lead back to the
 * listener. Load and display failures also go through calls_, so they reach the listener on a
 * later tick and never from inside Load or Show. The banner has its own loaded, wanted and paid
 * flags, because it can be asked for before it has loaded.
 */
#include "services/HouseAdMediation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace services {

const char* AdFormatLabel(AdFormat format) {
    switch (format) {
    case AdFormat::AppOpen:
        return "APPOPEN";
    case AdFormat::Interstitial:
        return "INTER";
    case AdFormat::Rewarded:
        return "REWARDED";
    case AdFormat::Banner:
        return "BANNER";
    case AdFormat::Native:
        return "NATIVE";
    }
    return "UNKNOWN";
}

// The match is exact, case included; an unknown word returns false and leaves out untouched.
bool ParseAdsMode(const std::string& text, AdsMode& out) {
    static const std::map<std::string, AdsMode> modes = {{"fill", AdsMode::Fill},
                                                         {"nofill", AdsMode::NoFill},
                                                         {"fail", AdsMode::Fail},
                                                         {"slow", AdsMode::Slow}};
    auto it = modes.find(text);
    if (it == modes.end()) return false;
    out = it->second;
    return true;
}

AdCreative CreativeFrom(const HouseAd& ad) {
    AdCreative c;
    c.Title = ad.Title;
    c.Tagline = ad.Tagline;
    c.Background = ad.Background;
    c.Accent = ad.Accent;
    return c;
}

// Every format starts with the same script, which Script() can change later. The start-up time is
// read from settings_ because the parameter has already been moved from. Fail mode leaves loads
// filling and breaks only the display.
HouseAdMediation::HouseAdMediation(AdSettings settings, AdsMode mode)
    : settings_(std::move(settings)), initSeconds_(settings_.StandIn.InitSeconds) {
    for (auto& s : scripts_) {
        s.LoadSeconds = settings_.StandIn.LoadSeconds;
        if (mode == AdsMode::NoFill) s.LoadResult = FormatScript::Load::NoFill;
        if (mode == AdsMode::Fail) s.DisplayFails = true;
        if (mode == AdsMode::Slow) s.LoadSeconds = settings_.StandIn.SlowLoadSeconds;
    }
    if (mode == AdsMode::Slow) initSeconds_ = settings_.StandIn.SlowInitSeconds;
}

// The overlay's callbacks hold this object, so the ad is dismissed, which runs none of them,
// rather than closed.
HouseAdMediation::~HouseAdMediation() {
    if (auto* overlay = showing_.Get()) overlay->Dismiss();
    if (banner_) engine::GameObject::Destroy(banner_.Get());
}

void HouseAdMediation::Initialize(std::function<void()> onInitialized) {
    // A second call, even during the start-up wait, is ignored and its callback never runs.
    if (initialized_ || initializing_) {
        engine::Log::Warning("Mediation already started");
        return;
    }
    initializing_ = true;
    // Capturing this works because calls_ is a member: calls still pending die with the object.
    calls_.After(initSeconds_, [this, fn = std::move(onInitialized)] {
        initialized_ = true;
        initializing_ = false;
        if (fn) fn();
    });
}

void HouseAdMediation::SetTestDeviceAdvertisingIds(const std::vector<std::string>& ids) {
    testDevices_ = ids;
}

AdInfo HouseAdMediation::Info(AdFormat format, const std::string& adUnit) const {
    AdInfo info;
    info.AdUnitIdentifier = adUnit;
    info.NetworkName = "HouseAds";
    info.Placement = "";
    info.AdFormat = AdFormatLabel(format);
    info.Revenue = settings_.RevenueFor(static_cast<int>(format));
    return info;
}

void HouseAdMediation::Load(AdFormat format, const std::string& adUnit) {
    // Noted before the start-up check, so requests that come too early count in LoadRequests as
    // well.
    loadTimes_[Index(format)].push_back(engine::Time::UnscaledNow());
    if (!initialized_) {
        calls_.After(0, [this, format, adUnit] {
            if (listener_) listener_->OnAdLoadFailed(format, adUnit, {-1, "SDK not initialized"});
        });
        return;
    }
    // The delay is read from the script now but the outcome in FinishLoad, so a LoadResult changed
    // during the wait still applies.
    calls_.After(scripts_[Index(format)].LoadSeconds,
                 [this, format, adUnit] { FinishLoad(format, adUnit); });
}

void HouseAdMediation::FinishLoad(AdFormat format, std::string adUnit) {
    const FormatScript& s = scripts_[Index(format)];
    if (s.LoadResult != FormatScript::Load::Fill) {
        AdError e = s.LoadResult == FormatScript::Load::NoFill ? AdError{204, "No fill"}
                                                               : AdError{-1009, "Network error"};
        if (listener_) listener_->OnAdLoadFailed(format, adUnit, e);
        return;
    }
    // A flag, not a count: two loads of one unit before a show leave a single ad ready.
    ready_[{static_cast<int>(format), adUnit}] = true;
    if (listener_) listener_->OnAdLoaded(format, Info(format, adUnit));
}

bool HouseAdMediation::IsReady(AdFormat format, const std::string& adUnit) const {
    auto it = ready_.find({static_cast<int>(format), adUnit});
    return it != ready_.end() && it->second;
}

AdCreative HouseAdMediation::NextCreative() {
    const auto& ads = settings_.StandIn.HouseAds;
    // Also keeps the modulo below from dividing by zero.
    if (ads.empty()) return {"Nomcast", "More games soon", "Play free"};
    // Banners and full-screen ads share the counter: with 3 house ads the picks run 0, 1, 2, 0.
    return CreativeFrom(ads[nextCreative_++ % ads.size()]);
}

void HouseAdMediation::Ended(AdFormat format, const AdInfo& info) {
    if (scripts_[Index(format)].NeverReportsEnd) {
        engine::Log::Warning("{0} ad closed without an end notification (scripted)", info.AdFormat);
        return;
    }
    if (listener_) listener_->OnAdHidden(format, info);
}

void HouseAdMediation::Show(AdFormat format, const std::string& adUnit) {
    AdInfo info = Info(format, adUnit);
    // A unit that never loaded gets a false entry here and fails like a used-up ad.
    bool& ready = ready_[{static_cast<int>(format), adUnit}];
    if (!ready || showing_ || scripts_[Index(format)].DisplayFails) {
        // A failed show uses the ad up too, so the unit must be loaded again.
        ready = false;
        calls_.After(0, [this, format, info] {
            if (listener_) listener_->OnAdDisplayFailed(format, info, {-23, "Display failed"});
        });
        return;
    }
    ready = false; // a shown ad is used up
    FullScreenAdRequest request;
    request.Creative = NextCreative();
    const auto& si = settings_.StandIn;
    if (format == AdFormat::Rewarded) {
        request.Kind = FullScreenAdKind::Rewarded;
        request.CountdownSeconds = si.RewardedSeconds;
        // Tied to the countdown, not to closing: a full watch reports the reward and later the
        // end, while closing early reports only the end.
        request.OnCountdownEnd = [this, info] {
            if (listener_) listener_->OnRewardReceived(info);
        };
    } else {
        request.Kind = format == AdFormat::AppOpen ? FullScreenAdKind::AppOpen
                                                   : FullScreenAdKind::Interstitial;
        request.CountdownSeconds =
            format == AdFormat::AppOpen ? si.AppOpenSeconds : si.InterstitialSeconds;
    }
    request.OnClosed = [this, format, info] { Ended(format, info); };
    showing_ = HouseAdOverlay::Open(std::move(request));
    showingFormat_ = format;
    // Revenue is reported on opening, so an ad that is closed early still counts.
    if (listener_) listener_->OnAdRevenuePaid(format, info);
}

// While a strip exists, another call changes nothing, even for a different ad unit.
void HouseAdMediation::CreateBanner(const std::string& adUnit) {
    if (banner_) return;
    bannerUnit_ = adUnit;
    banner_ = BuildBannerStrip(NextCreative());
    bannerLoaded_ = false;
    bannerPaid_ = false;
    const FormatScript& s = scripts_[Index(AdFormat::Banner)];
    calls_.After(s.LoadSeconds, [this, adUnit] {
        // The strip may have been destroyed while the load was waiting.
        if (!banner_) return;
        if (scripts_[Index(AdFormat::Banner)].LoadResult != FormatScript::Load::Fill) {
            if (listener_) listener_->OnAdLoadFailed(AdFormat::Banner, adUnit, {204, "No fill"});
            return;
        }
        bannerLoaded_ = true;
        if (listener_) listener_->OnAdLoaded(AdFormat::Banner, Info(AdFormat::Banner, adUnit));
        // Completes a ShowBanner that came before the load ended and could only set bannerWanted_.
        if (bannerWanted_) ShowBanner(adUnit);
    });
}

void HouseAdMediation::SetBannerExtraParameter(const std::string&, const std::string& key,
                                               const std::string& value) {
    engine::Log::Info("Banner parameter {0} = {1}", key, value);
}

void HouseAdMediation::ShowBanner(const std::string&) {
    bannerWanted_ = true;
    if (!banner_ || !bannerLoaded_) return; // shown once it loads
    banner_->SetActive(true);
    // One payment per created strip, however often it is hidden and shown. Without a listener the
    // flag stays clear, so a later show can still report it.
    if (!bannerPaid_ && listener_) {
        bannerPaid_ = true;
        listener_->OnAdRevenuePaid(AdFormat::Banner, Info(AdFormat::Banner, bannerUnit_));
    }
}

void HouseAdMediation::HideBanner(const std::string&) {
    // Also keeps a banner that is still loading from appearing once its load ends.
    bannerWanted_ = false;
    if (banner_) banner_->SetActive(false);
}

void HouseAdMediation::DestroyBanner(const std::string&) {
    bannerWanted_ = false;
    bannerLoaded_ = false;
    if (banner_) engine::GameObject::Destroy(banner_.Get());
    // Emptied at once, so that a following CreateBanner builds a new strip instead of returning
    // early.
    banner_.Reset();
}

bool HouseAdMediation::BannerVisible() const {
    return banner_ && banner_->ActiveSelf();
}

void HouseAdMediation::ShowMediationDebugger() {
    engine::Log::Info("Mediation debugger: house ads only, {0} test devices", testDevices_.size());
}

void HouseAdMediation::ShowCreativeDebugger() {
    engine::Log::Info("Creative debugger: house creatives from the ad settings");
}

} // namespace services
