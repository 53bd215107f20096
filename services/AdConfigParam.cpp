/*
 * Converts the ad pacing values between JSON and AdConfigParam, reading a field only when it is
 * there and writing all nine.
 */
#include "services/AdConfigParam.h"

#include "services/RemoteValue.h"

namespace services {
namespace {

// Reads one field when present; absent fields keep their value.
template <typename T> bool Field(const nlohmann::json& j, const char* name, T& out) {
    auto it = j.find(name);
    return it == j.end() || ReadJsonValue(*it, out);
}

} // namespace

bool ReadJsonValue(const nlohmann::json& j, AdConfigParam& out) {
    if (!j.is_object()) return false;
    // Fields are read into a copy because && stops at the first bad one: with a good interGap and
    // a text appOpenGap, the copy has already changed but out has not.
    AdConfigParam p = out;
    bool ok = Field(j, "interGap", p.interGap) && Field(j, "appOpenGap", p.appOpenGap) &&
              Field(j, "collapseGap", p.collapseGap) && Field(j, "showNative", p.showNative) &&
              Field(j, "showCollapse", p.showCollapse) && Field(j, "baitRate", p.baitRate) &&
              Field(j, "baitRateInter", p.baitRateInter) &&
              Field(j, "showInterNative", p.showInterNative) && Field(j, "showInter", p.showInter);
    if (ok) out = p;
    return ok;
}

// The ordered type keeps the keys in this order when the debug overlay dumps them.
nlohmann::ordered_json ToJson(const AdConfigParam& p) {
    return {{"interGap", p.interGap},           {"appOpenGap", p.appOpenGap},
            {"collapseGap", p.collapseGap},     {"showNative", p.showNative},
            {"showCollapse", p.showCollapse},   {"baitRate", p.baitRate},
            {"baitRateInter", p.baitRateInter}, {"showInterNative", p.showInterNative},
            {"showInter", p.showInter}};
}

} // namespace services
