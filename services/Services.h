#pragma once
// Where the game finds its outside services. Each starts as its local stand-in (made on first
// use from the ad settings asset); the app configures them from its command line and tests
// swap in scripted ones.
#include "services/AdMediation.h"
#include "services/AdSettings.h"
#include "services/AnalyticsService.h"
#include "services/Attribution.h"
#include "services/NativeAdPlugin.h"
#include "services/RemoteConfigService.h"
#include "services/ReviewService.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
}

namespace services {

class Services {
public:
    static const AdSettings& Settings();
    static std::shared_ptr<IRemoteConfigService> RemoteConfig();
    static std::shared_ptr<IAnalyticsService> Analytics();
    static std::shared_ptr<IAdMediation> Mediation();
    static std::shared_ptr<INativeAdPlugin> NativePlugin();
    static std::shared_ptr<IAttribution> Attribution();
    static std::shared_ptr<IReviewService> Review();

    static void SetSettings(AdSettings settings);
    static void SetRemoteConfig(std::shared_ptr<IRemoteConfigService> s);
    static void SetAnalytics(std::shared_ptr<IAnalyticsService> s);
    static void SetMediation(std::shared_ptr<IAdMediation> s);
    static void SetNativePlugin(std::shared_ptr<INativeAdPlugin> s);
    static void SetAttribution(std::shared_ptr<IAttribution> s);
    static void SetReview(std::shared_ptr<IReviewService> s);
    // Forgets every service and the settings (tests).
    static void Reset();
};

// Sets up the stand-ins for a run: ads is "fill", "nofill", "fail", "slow" or empty (fill);
// remoteConfigPath names the remote values file (empty: remote-config.json in the data folder).
// Call after the asset store and the data folder are set. False (and fill) for an unknown ads
// value.
bool ConfigureFromCommandLine(const std::string& ads, const std::string& remoteConfigPath);

// Adds FirebaseController (with the defaults of SO/Settings/RemoteConfigDefaults) and
// AdsController to an object of the loading scene, both surviving into the game scene.
void AddServiceControllers(engine::GameObject& host);

} // namespace services
