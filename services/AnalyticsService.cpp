/*
 * Records each event in memory first, then writes it out as an ordered object of time, event and
 * params.
 */
#include "services/AnalyticsService.h"

#include "engine/core/Time.h"
#include "services/JsonLines.h"

#include <nlohmann/json.hpp>

namespace services {

JsonLinesAnalytics::JsonLinesAnalytics(std::string fileName) : fileName_(std::move(fileName)) {}

void JsonLinesAnalytics::LogEvent(const std::string& name,
                                  const std::vector<AnalyticsParameter>& params) {
    events_.push_back({name, params});
    nlohmann::ordered_json p = nlohmann::ordered_json::object();
    // Visiting the variant keeps the value's own JSON type: 5 is written as a number, "5" as a
    // string.
    for (auto& param : params)
        std::visit([&](const auto& v) { p[param.Name] = v; }, param.Value);
    nlohmann::ordered_json line;
    line["time"] = engine::Time::UnscaledNow();
    line["event"] = name;
    line["params"] = std::move(p);
    AppendJsonLine(DataFolderFile(fileName_), line);
}

} // namespace services
