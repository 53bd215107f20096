#pragma once
// Remote configuration and analytics for the game. On its first start the controller hands its
// local defaults to the remote-configuration service and fetches; whatever the fetch's outcome
// the values become ready (the local defaults when the service cannot be reached), which the ad
// controller waits for. Typed reads parse the current value at every call.
#include "services/AnalyticsService.h"
#include "services/RemoteConfigService.h"
#include "services/RemoteValue.h"
#include "services/ServiceSingleton.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace services {

struct DefaultFirebaseRemoteConfigItem {
    std::string key;
    std::string value; // the JSON text of the default value
};

class FirebaseController : public ServiceSingleton<FirebaseController> {
public:
    using OnGeneratedKeysDelegate = std::function<void()>;

    std::vector<DefaultFirebaseRemoteConfigItem> defaultParams;
    std::map<std::string, std::string> remoteConfigs;
    OnGeneratedKeysDelegate OnGeneratedKeys;
    bool keysGenerated = false;

    void InitRemoteConfig();
    void SetDefault();
    void FetchDataAsync();
    void GenerateKeys();

    template <typename T> T GetRemoteConfig(const std::string& key, const T& def) const {
        return remote_ ? ParseRemoteValue<T>(remote_->GetValue(key), def) : def;
    }

    void TrackEvent(const std::string& eventName);
    void TrackEvent(const std::string& eventName, const std::string& parameterName,
                    int64_t parameterValue);
    void TrackEvent(const std::string& eventName, const std::string& parameterName,
                    const std::string& parameterValue);
    void TrackEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& _params);

    // The defaults a scene authors, from a data asset: a list of {"key", "value"}.
    static std::vector<DefaultFirebaseRemoteConfigItem>
    LoadDefaultParams(const std::string& path = "SO/Settings/RemoteConfigDefaults");

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void FetchComplete();
    std::shared_ptr<IRemoteConfigService> remote_;
    std::shared_ptr<IAnalyticsService> analytics_;
    bool fetching_ = false;
};

// A typed remote read through the controller; def when there is no controller.
template <typename T> T GetRemoteConfig(const std::string& key, const T& def) {
    auto* c = FirebaseController::Instance();
    return c ? c->GetRemoteConfig<T>(key, def) : def;
}

} // namespace services
