#pragma once
// The analytics service as the game sees it, and its local stand-in that appends every event as
// one JSON line to analytics.jsonl in the data folder.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace services {

struct AnalyticsParameter {
    std::string Name;
    std::variant<int64_t, double, std::string> Value;
};

struct AnalyticsEvent {
    std::string Name;
    std::vector<AnalyticsParameter> Parameters;
};

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void LogEvent(const std::string& name,
                          const std::vector<AnalyticsParameter>& params) = 0;
};

class JsonLinesAnalytics : public IAnalyticsService {
public:
    // fileName inside the data folder; with no data folder open, events are only kept in memory.
    explicit JsonLinesAnalytics(std::string fileName = "analytics.jsonl");
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& params) override;
    // Events of this run, oldest first (for tests and the debug overlay).
    const std::vector<AnalyticsEvent>& Events() const { return events_; }

private:
    std::string fileName_;
    std::vector<AnalyticsEvent> events_;
};

} // namespace services
