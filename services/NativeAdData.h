#pragma once
// A native ad as the plug-in describes it (JSON), and the plug-in's revenue record.
#include "services/AdMediation.h"

#include <cstdint>
#include <optional>
#include <string>

namespace services {

struct NativeAdData {
    int32_t id = 0; // the plug-in's handle of the loaded ad
    std::string title, advertiser, body, cta;
    double rating = 0;
    std::string icon, img;
};

// A JSON object with these fields (absent ones keep their defaults); none for anything else,
// including a field of the wrong type or an id beyond 32 bits.
std::optional<NativeAdData> ParseNativeAdData(const std::string& json);
std::string NativeAdDataToJson(const NativeAdData& d);

// The plug-in's revenue notification: the same fields as the SDK's ("networkName",
// "adUnitIdentifier", "placement", "adFormat", "revenue"); none when malformed or the revenue
// is not a finite number.
std::optional<AdInfo> ParseRevenueJson(const std::string& json);
std::string RevenueToJson(const AdInfo& info);

} // namespace services
