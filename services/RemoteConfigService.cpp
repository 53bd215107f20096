/*
 * Keeps three layers of text values: defaults, the last fetched set and the active set. FetchAsync
 * fills the fetched layer through CompleteFetch and records the outcome, ActivateAsync copies that
 * layer into the active one, and reads look in the active layer before the defaults. A fetched
 * value therefore stays invisible until an activation runs. Both asynchronous calls go through
 * calls_, which holds their callbacks.
 */
#include "services/RemoteConfigService.h"

#include "engine/core/FileSystem.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

#include <nlohmann/json.hpp>

#include <set>

namespace services {

LocalRemoteConfig::LocalRemoteConfig(std::string valuesFile, double latencySeconds)
    : valuesFile_(std::move(valuesFile)), latency_(latencySeconds) {}

void LocalRemoteConfig::SetDefaults(const std::map<std::string, std::string>& defaults) {
    defaults_ = defaults;
}

void LocalRemoteConfig::FetchAsync(double /*cacheExpirationSeconds*/,
                                   std::function<void()> onComplete) {
    ++fetchCount_;
    calls_.After(latency_, [this, onComplete = std::move(onComplete)] {
        // The status is stored before the callback runs, so a callback that asks LastFetchStatus
        // sees this fetch. Until then it still reports the previous one, or Failure if there was
        // none.
        status_ = CompleteFetch();
        if (onComplete) onComplete();
    });
}

void LocalRemoteConfig::ActivateAsync(std::function<void()> onComplete) {
    calls_.After(0, [this, onComplete = std::move(onComplete)] {
        // The whole set is replaced, not merged: a key that the newest fetch lacks leaves the
        // active layer, and its default shows again.
        active_ = fetched_;
        if (onComplete) onComplete();
    });
}

std::vector<std::string> LocalRemoteConfig::Keys() const {
    // The set drops duplicates and sorts: defaults A, B with active B, C give A, B, C.
    std::set<std::string> keys;
    for (auto& [k, v] : defaults_)
        keys.insert(k);
    for (auto& [k, v] : active_)
        keys.insert(k);
    return {keys.begin(), keys.end()};
}

std::string LocalRemoteConfig::GetValue(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return {};
}

void LocalRemoteConfig::SetServerValues(std::map<std::string, std::string> values) {
    serverValues_ = std::move(values);
}

bool LocalRemoteConfig::ParseValuesFile(const std::string& text,
                                        std::map<std::string, std::string>& out) {
    // Values are dumped back to text below, which recurses: refuse deep files before that.
    bool tooDeep = false;
    auto j = engine::ParseJsonBounded(text, &tooDeep);
    if (tooDeep)
        engine::Log::Warning("Remote values nested deeper than {0}; ignored",
                             engine::kJsonMaxDepth);
    if (j.is_discarded() || !j.is_object()) return false;
    // Cleared only once the text has proved to be an object, so a failed parse leaves the caller's
    // map as it was.
    out.clear();
    for (auto& [key, value] : j.items())
        out[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return true;
}

std::string LocalRemoteConfig::ValuesPath() const {
    if (!valuesFile_.empty()) return valuesFile_;
    const std::string& folder = engine::Prefs::DataFolder();
    return folder.empty() ? std::string() : engine::FileSystem::Join(folder, "remote-config.json");
}

// Each non-success return leaves fetched_ untouched, so activating after a failed fetch applies
// the last good values again.
FetchStatus LocalRemoteConfig::CompleteFetch() {
    if (forced_) {
        // A forced success still serves the scripted or file values.
        if (*forced_ != FetchStatus::Success) return *forced_;
    }
    // An empty scripted map still counts as set: it serves no overrides and keeps the file from
    // being read.
    if (serverValues_) {
        fetched_ = *serverValues_;
        return FetchStatus::Success;
    }
    std::string path = ValuesPath();
    auto text = path.empty() ? std::nullopt : engine::FileSystem::ReadFile(path);
    if (!text) {
        if (!valuesFile_.empty()) {
            engine::Log::Warning("Remote config file not readable: {0}", path);
            return FetchStatus::Failure;
        }
        fetched_.clear(); // no values file: the server simply has nothing to override
        return FetchStatus::Success;
    }
    std::map<std::string, std::string> values;
    if (!ParseValuesFile(*text, values)) {
        engine::Log::Warning("Remote config file is not a JSON object: {0}", path);
        return FetchStatus::Failure;
    }
    fetched_ = std::move(values);
    return FetchStatus::Success;
}

} // namespace services
