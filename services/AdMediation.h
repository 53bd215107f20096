#pragma once
// The advertising mediation SDK as the game sees it: start-up, full-screen ads (app-open,
// interstitial, rewarded) with load / ready / show and their notifications, and a banner.
// Notifications arrive on the frame loop through one listener.
#include <functional>
#include <string>
#include <vector>

namespace services {

enum class AdFormat { AppOpen = 0, Interstitial = 1, Rewarded = 2, Banner = 3, Native = 4 };

// The format's name as the SDK reports it in revenue notifications.
const char* AdFormatLabel(AdFormat format);

struct AdInfo {
    std::string AdUnitIdentifier;
    std::string NetworkName;
    std::string Placement;
    std::string AdFormat; // as reported by the SDK
    double Revenue = 0;   // US dollars
};

struct AdError {
    int Code = 0;
    std::string Message;
};

class IAdMediationListener {
public:
    virtual ~IAdMediationListener() = default;
    virtual void OnAdLoaded(AdFormat format, const AdInfo& info) = 0;
    virtual void OnAdLoadFailed(AdFormat format, const std::string& adUnit, const AdError& e) = 0;
    virtual void OnAdDisplayFailed(AdFormat format, const AdInfo& info, const AdError& e) = 0;
    virtual void OnAdHidden(AdFormat format, const AdInfo& info) = 0;
    virtual void OnAdRevenuePaid(AdFormat format, const AdInfo& info) = 0;
    virtual void OnRewardReceived(const AdInfo& info) = 0;
};

class IAdMediation {
public:
    virtual ~IAdMediation() = default;
    virtual void SetListener(IAdMediationListener* listener) = 0;
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetTestDeviceAdvertisingIds(const std::vector<std::string>& ids) = 0;

    // App-open, interstitial and rewarded ads (no placement, no custom data).
    virtual void Load(AdFormat format, const std::string& adUnit) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnit) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnit) = 0;
    // A full-screen ad of that format is on screen now (shown and not yet closed).
    virtual bool IsShowing(AdFormat format) const = 0;

    // The banner, at the bottom centre; a loaded banner reports OnAdLoaded(Banner).
    virtual void CreateBanner(const std::string& adUnit) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnit, const std::string& key,
                                         const std::string& value) = 0;
    virtual void ShowBanner(const std::string& adUnit) = 0;
    virtual void HideBanner(const std::string& adUnit) = 0;
    virtual void DestroyBanner(const std::string& adUnit) = 0;

    virtual void ShowMediationDebugger() = 0;
    virtual void ShowCreativeDebugger() = 0;
};

} // namespace services
