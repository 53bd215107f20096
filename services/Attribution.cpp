/*
 * Turns ad revenue into a record in memory and a JSON line, but only after Initialize has supplied
 * the token and environment that go into every line.
 */
#include "services/Attribution.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "services/JsonLines.h"

#include <nlohmann/json.hpp>

namespace services {

JsonLinesAttribution::JsonLinesAttribution(std::string fileName) : fileName_(std::move(fileName)) {}

// A repeated call replaces the token and environment for later lines only. The log level is just
// logged, not stored.
void JsonLinesAttribution::Initialize(const std::string& appToken, const std::string& environment,
                                      const std::string& logLevel) {
    appToken_ = appToken;
    environment_ = environment;
    initialized_ = true;
    engine::Log::Info("Attribution started ({0}, log level {1})", environment, logLevel);
}

void JsonLinesAttribution::TrackAdRevenue(const AdRevenueRecord& r) {
    if (!initialized_) {
        // A real attribution SDK drops records sent before it starts; so does this one.
        engine::Log::Warning("Ad revenue before attribution start dropped");
        return;
    }
    // Reached only by accepted records, so Records() leaves out what was sent before Initialize.
    records_.push_back(r);
    nlohmann::ordered_json line;
    line["time"] = engine::Time::UnscaledNow();
    line["appToken"] = appToken_;
    line["environment"] = environment_;
    line["source"] = r.Source;
    line["revenue"] = r.Revenue;
    line["currency"] = r.Currency;
    line["network"] = r.Network;
    line["adUnit"] = r.AdUnit;
    line["placement"] = r.Placement;
    AppendJsonLine(DataFolderFile(fileName_), line);
}

} // namespace services
