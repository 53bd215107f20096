/*
 * Turns native ads and revenue records into JSON text and back, the form in which they cross the
 * plug-in boundary. Both parsers bound the nesting depth, insist on an object and read into a
 * fresh struct, so a caller gets a complete record or none. The writers use the same field names
 * as the parsers, so the two sides must change together.
 */
#include "services/NativeAdData.h"

#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "services/RemoteValue.h"

#include <nlohmann/json.hpp>

namespace services {
namespace {

// A missing or null field counts as success and leaves out at its default; false means a value was
// there but could not be read. So {"id":7,"title":null} gives id 7 and an empty title.
template <typename T> bool Field(const nlohmann::json& j, const char* name, T& out) {
    auto it = j.find(name);
    return it == j.end() || it->is_null() || ReadJsonValue(*it, out);
}

} // namespace

std::optional<NativeAdData> ParseNativeAdData(const std::string& json) {
    bool tooDeep = false;
    auto j = engine::ParseJsonBounded(json, &tooDeep);
    if (tooDeep) engine::Log::Warning("Native ad answer nested too deep; ignored");
    // Broken JSON arrives here as a discarded value, and valid JSON such as [1] is refused for not
    // being an object.
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    NativeAdData d;
    bool ok = Field(j, "id", d.id) && Field(j, "title", d.title) &&
              Field(j, "advertiser", d.advertiser) && Field(j, "body", d.body) &&
              Field(j, "cta", d.cta) && Field(j, "rating", d.rating) && Field(j, "icon", d.icon) &&
              Field(j, "img", d.img);
    if (!ok) return std::nullopt;
    return d;
}

std::string NativeAdDataToJson(const NativeAdData& d) {
    nlohmann::ordered_json j = {{"id", d.id},     {"title", d.title}, {"advertiser", d.advertiser},
                                {"body", d.body}, {"cta", d.cta},     {"rating", d.rating},
                                {"icon", d.icon}, {"img", d.img}};
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<AdInfo> ParseRevenueJson(const std::string& json) {
    bool tooDeep = false;
    auto j = engine::ParseJsonBounded(json, &tooDeep);
    if (tooDeep) engine::Log::Warning("Ad revenue answer nested too deep; ignored");
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    AdInfo info;
    auto rev = j.find("revenue");
    // Revenue is read without Field because it is required: a record lacking it is refused, while
    // one lacking a network name still passes.
    if (rev == j.end() || !ReadJsonValue(*rev, info.Revenue)) return std::nullopt;
    bool ok = Field(j, "networkName", info.NetworkName) &&
              Field(j, "adUnitIdentifier", info.AdUnitIdentifier) &&
              Field(j, "placement", info.Placement) && Field(j, "adFormat", info.AdFormat);
    if (!ok) return std::nullopt;
    return info;
}

std::string RevenueToJson(const AdInfo& info) {
    nlohmann::ordered_json j = {{"networkName", info.NetworkName},
                                {"adUnitIdentifier", info.AdUnitIdentifier},
                                {"placement", info.Placement},
                                {"adFormat", info.AdFormat},
                                {"revenue", info.Revenue}};
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace services
