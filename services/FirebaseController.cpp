/*
 * Runs the remote configuration once per start, from defaults through fetch and activation to
 * GenerateKeys, which copies the values and calls OnGeneratedKeys. Event tracking is separate and
 * only forwards to the analytics service. Either service may be null, and then its part does
 * nothing.
 */
#include "services/FirebaseController.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "services/Services.h"

namespace services {

// Must come before InitRemoteConfig, which does nothing while remote_ is null.
void FirebaseController::OnAwake() {
    remote_ = Services::RemoteConfig();
    analytics_ = Services::Analytics();
}

void FirebaseController::OnStart() {
    InitRemoteConfig();
}

void FirebaseController::InitRemoteConfig() {
    SetDefault();
    FetchDataAsync();
}

void FirebaseController::SetDefault() {
    if (defaultParams.empty() || !remote_) return;
    std::map<std::string, std::string> defaults;
    // If a key is listed twice, the later item wins.
    for (auto& item : defaultParams)
        defaults[item.key] = item.value;
    remote_->SetDefaults(defaults);
}

void FirebaseController::FetchDataAsync() {
    // The values are fetched once per game start; a second call while one runs or after the
    // keys are ready would only repeat the same answer.
    if (!remote_ || fetching_ || keysGenerated) return;
    engine::Log::Info("FetchDataAsync");
    fetching_ = true;
    engine::Handle<FirebaseController> self(this);
    // The answer may arrive after this controller is gone, so the callback goes through a handle
    // instead of this.
    remote_->FetchAsync(0, [self] {
        if (self) self->FetchComplete();
    });
}

// Every outcome ends in GenerateKeys, so code waiting for the keys is not left hanging by a failed
// fetch. Only a success goes through activation first, and GenerateKeys then runs from its
// callback.
void FirebaseController::FetchComplete() {
    engine::Log::Info("FetchComplete");
    engine::Handle<FirebaseController> self(this);
    switch (remote_->LastFetchStatus()) {
    case FetchStatus::Success:
        remote_->ActivateAsync([self] {
            if (self) self->GenerateKeys();
        });
        return;
    case FetchStatus::Failure:
        engine::Log::Error("Fetch failed!");
        break;
    case FetchStatus::Pending:
        engine::Log::Error("Fetch pending!");
        break;
    }
    GenerateKeys();
}

void FirebaseController::GenerateKeys() {
    if (keysGenerated || !remote_) return; // once per game start
    fetching_ = false;
    // This copy is a snapshot in text form; GetRemoteConfig asks the service instead.
    for (auto& key : remote_->Keys()) {
        std::string value = remote_->GetValue(key);
        engine::Log::Info("Remote config {0} = {1}", key, value);
        remoteConfigs[key] = std::move(value);
    }
    if (OnGeneratedKeys) OnGeneratedKeys();
    keysGenerated = true;
}

void FirebaseController::TrackEvent(const std::string& eventName) {
    TrackEvent(eventName, std::vector<AnalyticsParameter>{});
}

void FirebaseController::TrackEvent(const std::string& eventName, const std::string& parameterName,
                                    int64_t parameterValue) {
    TrackEvent(eventName, std::vector<AnalyticsParameter>{{parameterName, parameterValue}});
}

void FirebaseController::TrackEvent(const std::string& eventName, const std::string& parameterName,
                                    const std::string& parameterValue) {
    TrackEvent(eventName, std::vector<AnalyticsParameter>{{parameterName, parameterValue}});
}

void FirebaseController::TrackEvent(const std::string& eventName,
                                    const std::vector<AnalyticsParameter>& _params) {
    if (analytics_) analytics_->LogEvent(eventName, _params);
}

std::vector<DefaultFirebaseRemoteConfigItem>
FirebaseController::LoadDefaultParams(const std::string& path) {
    std::vector<DefaultFirebaseRemoteConfigItem> items;
    auto j = engine::AssetStore::LoadJson(path);
    // A missing or malformed asset gives an empty list, and SetDefault then skips the service.
    if (!j || !j->is_array()) return items;
    for (auto& e : *j) {
        if (!e.is_object() || !e.contains("key") || !e["key"].is_string()) continue;
        // Strings are kept without quotes and other values as JSON text: "abc" becomes abc, 30
        // becomes 30, and an entry with no value becomes null.
        const auto& v = e.value("value", nlohmann::json());
        items.push_back(
            {e["key"].get<std::string>(), v.is_string() ? v.get<std::string>() : v.dump()});
    }
    return items;
}

} // namespace services
