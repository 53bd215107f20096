/*
 * Keeps one process-wide registry of the game's outside services and hands out shared pointers to
 * them. A getter makes its local service when the slot is empty, and a setter replaces what is
 * there. The ad services receive the settings and the ads mode when they are made, so both must be
 * in place before their first use. Start-up code does that by resetting the registry, storing the
 * options and then making the configured services.
 */
#include "services/Services.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "services/AdsController.h"
#include "services/FirebaseController.h"
#include "services/HouseAdMediation.h"

#include <optional>

namespace services {
namespace {

// An empty slot means "not made yet", so setting a service to null makes the next getter build the
// local one again.
struct Registry {
    std::optional<AdSettings> settings;
    AdsMode mode = AdsMode::Fill;
    std::string remoteConfigPath;
    std::shared_ptr<IRemoteConfigService> remoteConfig;
    std::shared_ptr<IAnalyticsService> analytics;
    std::shared_ptr<IAdMediation> mediation;
    std::shared_ptr<INativeAdPlugin> nativePlugin;
    std::shared_ptr<IAttribution> attribution;
    std::shared_ptr<IReviewService> review;
};

// Built on the first call, so it does not depend on the order in which static objects are
// initialised.
Registry& R() {
    static Registry r;
    return r;
}

} // namespace

// The reference points into the registry: Reset ends its life and SetSettings changes what it
// shows.
const AdSettings& Services::Settings() {
    if (!R().settings) R().settings = AdSettings::Load();
    return *R().settings;
}

std::shared_ptr<IRemoteConfigService> Services::RemoteConfig() {
    if (!R().remoteConfig)
        R().remoteConfig = std::make_shared<LocalRemoteConfig>(R().remoteConfigPath);
    return R().remoteConfig;
}

std::shared_ptr<IAnalyticsService> Services::Analytics() {
    if (!R().analytics) R().analytics = std::make_shared<JsonLinesAnalytics>();
    return R().analytics;
}

// A service that already exists is returned as it is; later changes to the settings or mode do not
// make a new one.
std::shared_ptr<IAdMediation> Services::Mediation() {
    if (!R().mediation) R().mediation = std::make_shared<HouseAdMediation>(Settings(), R().mode);
    return R().mediation;
}

std::shared_ptr<INativeAdPlugin> Services::NativePlugin() {
    if (!R().nativePlugin)
        R().nativePlugin = std::make_shared<LocalNativeAdPlugin>(Settings(), R().mode);
    return R().nativePlugin;
}

std::shared_ptr<IAttribution> Services::Attribution() {
    if (!R().attribution) R().attribution = std::make_shared<JsonLinesAttribution>();
    return R().attribution;
}

std::shared_ptr<IReviewService> Services::Review() {
    if (!R().review) R().review = std::make_shared<LocalReviewService>();
    return R().review;
}

void Services::SetSettings(AdSettings settings) {
    R().settings = std::move(settings);
}
void Services::SetRemoteConfig(std::shared_ptr<IRemoteConfigService> s) {
    R().remoteConfig = std::move(s);
}
void Services::SetAnalytics(std::shared_ptr<IAnalyticsService> s) {
    R().analytics = std::move(s);
}
void Services::SetMediation(std::shared_ptr<IAdMediation> s) {
    R().mediation = std::move(s);
}
void Services::SetNativePlugin(std::shared_ptr<INativeAdPlugin> s) {
    R().nativePlugin = std::move(s);
}
void Services::SetAttribution(std::shared_ptr<IAttribution> s) {
    R().attribution = std::move(s);
}
void Services::SetReview(std::shared_ptr<IReviewService> s) {
    R().review = std::move(s);
}

// Also puts the mode back to Fill and clears the remote config path. A service still held
// elsewhere lives on until its last shared pointer goes.
void Services::Reset() {
    R() = Registry{};
}

bool ConfigureFromCommandLine(const std::string& ads, const std::string& remoteConfigPath) {
    AdsMode mode = AdsMode::Fill;
    bool ok = ads.empty() || ParseAdsMode(ads, mode);
    if (!ok) engine::Log::Warning("Unknown --ads value {0}: ads fill", ads);
    // Must come before the two assignments below, which it would otherwise wipe.
    Services::Reset();
    R().mode = mode;
    R().remoteConfigPath = remoteConfigPath;
    // Made now, so a run's services are the configured ones from the first frame.
    Services::RemoteConfig();
    // Loads the ad settings too, as the reset emptied them. Analytics, attribution and review wait
    // for their first use.
    Services::Mediation();
    Services::NativePlugin();
    return ok;
}

void AddServiceControllers(engine::GameObject& host) {
    auto* firebase = host.AddComponent<FirebaseController>();
    // ServiceSingleton reads this flag in Start, so it has to be set before then.
    firebase->dontDestroyOnLoad = true;
    if (firebase->defaultParams.empty())
        firebase->defaultParams = FirebaseController::LoadDefaultParams();
    host.AddComponent<AdsController>()->dontDestroyOnLoad = true;
}

} // namespace services
