// Feeds arbitrary bytes to the readers of what the native-ad plug-in sends: the native ad record
// of "OnGetNativeAd" and the revenue record of "OnNativeAdRevenue". Nothing may crash; a record
// that reads must write back and read again as the same record.
#include "engine/core/Log.h"
#include "services/NativeAdData.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::SetQuiet(true), true);
    (void)quiet;
    std::string text(reinterpret_cast<const char*>(data), size);

    if (auto ad = services::ParseNativeAdData(text)) {
        auto again = services::ParseNativeAdData(services::NativeAdDataToJson(*ad));
        if (!again || again->id != ad->id || again->title != ad->title ||
            again->advertiser != ad->advertiser || again->body != ad->body ||
            again->cta != ad->cta || again->rating != ad->rating || again->icon != ad->icon ||
            again->img != ad->img)
            std::abort();
    }
    if (auto info = services::ParseRevenueJson(text)) {
        if (!std::isfinite(info->Revenue)) std::abort();
        auto again = services::ParseRevenueJson(services::RevenueToJson(*info));
        if (!again || again->Revenue != info->Revenue || again->NetworkName != info->NetworkName ||
            again->AdUnitIdentifier != info->AdUnitIdentifier ||
            again->Placement != info->Placement || again->AdFormat != info->AdFormat)
            std::abort();
    }
    return 0;
}
