#pragma once
// The remote-configuration service as the game sees it, and its local stand-in.
//
// The stand-in serves defaults until fetched values are activated. A fetch completes after a
// latency and reads the values file: remote-config.json in the data folder, or a file named on
// the command line. In that file a JSON string is the value's raw text (so "yes" stands for the
// text yes, which is not JSON); any other JSON value is its own text.
#include "services/DelayedCalls.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace services {

enum class FetchStatus { Success, Failure, Pending };

class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;
    virtual void SetDefaults(const std::map<std::string, std::string>& defaults) = 0;
    // Fetches with the given cache expiration; onComplete runs when it ends in any way.
    virtual void FetchAsync(double cacheExpirationSeconds, std::function<void()> onComplete) = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    virtual void ActivateAsync(std::function<void()> onComplete) = 0;
    // Every key with a default or an active fetched value.
    virtual std::vector<std::string> Keys() const = 0;
    // The value as text; the empty text for an unknown key.
    virtual std::string GetValue(const std::string& key) const = 0;
};

class LocalRemoteConfig : public IRemoteConfigService {
public:
    // valuesFile empty: remote-config.json in the data folder (a missing one means no remote
    // values). A named file that is missing fails the fetch.
    explicit LocalRemoteConfig(std::string valuesFile = {}, double latencySeconds = 0.4);

    void SetDefaults(const std::map<std::string, std::string>& defaults) override;
    void FetchAsync(double cacheExpirationSeconds, std::function<void()> onComplete) override;
    FetchStatus LastFetchStatus() const override { return status_; }
    void ActivateAsync(std::function<void()> onComplete) override;
    std::vector<std::string> Keys() const override;
    std::string GetValue(const std::string& key) const override;

    // Scripting for tests and runs.
    void ForceStatus(std::optional<FetchStatus> status) { forced_ = status; }
    void SetLatency(double seconds) { latency_ = seconds; }
    // Serves these values instead of reading a file.
    void SetServerValues(std::map<std::string, std::string> values);
    int FetchCount() const { return fetchCount_; }

    // The values of a values-file text; false for text that is not a JSON object.
    static bool ParseValuesFile(const std::string& text, std::map<std::string, std::string>& out);

private:
    FetchStatus CompleteFetch();
    std::string ValuesPath() const;

    std::string valuesFile_;
    double latency_;
    std::optional<FetchStatus> forced_;
    std::optional<std::map<std::string, std::string>> serverValues_;
    FetchStatus status_ = FetchStatus::Failure;
    std::map<std::string, std::string> defaults_, fetched_, active_;
    int fetchCount_ = 0;
    DelayedCalls calls_;
};

} // namespace services
