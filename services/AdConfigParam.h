#pragma once
// Ad pacing values, read from the remote key "AdConfigParam" (a JSON object). Fields absent from
// the JSON keep the defaults below.
#include <nlohmann/json.hpp>

namespace services {

struct AdConfigParam {
    int interGap = 25;    // seconds between interstitials (and after any full-screen ad)
    int appOpenGap = 20;  // seconds between app-open ads (and after any full-screen ad)
    int collapseGap = 20; // seconds between collapsible native banners
    bool showNative = false;
    bool showCollapse = false;
    float baitRate = 0;      // per-show step of the collapsible banner's bait probability
    float baitRateInter = 0; // per-show step of the native interstitial's bait probability
    bool showInterNative = false;
    bool showInter = true;

    bool operator==(const AdConfigParam&) const = default;
};

// Reads the fields present in j over out. False (out untouched) when j is not an object or a
// present field has the wrong type or is out of range.
bool ReadJsonValue(const nlohmann::json& j, AdConfigParam& out);
nlohmann::ordered_json ToJson(const AdConfigParam& p);

} // namespace services
