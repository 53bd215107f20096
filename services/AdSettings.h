#pragma once
// Settings of the ad controller and the stand-ins, from the data asset SO/Settings/AdSettings:
// ad unit ids per platform, test ids, the attribution token, the mediation's names, the
// watchdog time and the stand-ins' timings and house ads.
#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace services {

struct AdUnitIds {
    std::string AppOpen, Banner, Interstitial, Rewarded, Native;
};

// The house ads the stand-ins show: other made-up games of ours.
struct HouseAd {
    std::string Title;
    std::string Tagline;
    engine::Color Background{0.98f, 0.80f, 0.62f, 1};
    engine::Color Accent{0.93f, 0.42f, 0.50f, 1};
};

struct StandInSettings {
    double InitSeconds = 0.5;      // mediation start
    double LoadSeconds = 1.5;      // one ad load
    double SlowInitSeconds = 8;    // --ads slow
    double SlowLoadSeconds = 12;   // --ads slow
    float InterstitialSeconds = 5; // countdown before the close button
    float RewardedSeconds = 15;    // countdown to the reward
    float AppOpenSeconds = 3;
    double GaidSeconds = 0.3; // the plug-in's answer to "onSetGAID"
    std::string Gaid, Idfv;
    std::vector<double>
        Revenue; // made-up revenue per format: app-open, inter, rewarded, banner, native
    std::vector<HouseAd> HouseAds;
};

struct AdSettings {
    AdUnitIds Android, Ios;
    std::string TestAppOpen, TestBanner, TestShared; // used instead of the units when isTestAds
    bool isTestAds = false;
    std::string AttributionAppToken, AttributionEnvironment, AttributionLogLevel;
    std::string MediationName;     // analytics "ad_platform"
    std::string MediationSourceId; // attribution source identifier
    std::string NativeLayout;      // layout name handed to "showNativeAd"
    double WatchdogSeconds = 60;   // a full-screen ad that never reports its end answers false
    StandInSettings StandIn;

    // The units in use: the Android set, or the test ids when isTestAds.
    AdUnitIds Units() const;
    double RevenueFor(int formatIndex) const;

    // From the asset store; a missing or malformed asset logs and gives empty settings.
    static AdSettings Load(const std::string& path = "SO/Settings/AdSettings");
};

void from_json(const nlohmann::json& j, AdSettings& s);

} // namespace services
