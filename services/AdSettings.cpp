#include "services/AdSettings.h"

#include "engine/core/AssetStore.h"

namespace services {
namespace {

// Absent and null both keep out as it is. A value of the wrong type makes get_to throw, which ends
// the whole read.
template <typename T> void Opt(const nlohmann::json& j, const char* name, T& out) {
    if (auto it = j.find(name); it != j.end() && !it->is_null()) it->get_to(out);
}

// Needs at least three numbers, otherwise def is used whole; alpha is 1 when left out, so [1, 0,
// 0] gives opaque red.
engine::Color ColorFrom(const nlohmann::json& j, engine::Color def) {
    if (!j.is_array() || j.size() < 3) return def;
    auto c = [&](size_t i) { return j[i].get<float>(); };
    return {c(0), c(1), c(2), j.size() > 3 ? c(3) : 1.0f};
}

void ReadUnits(const nlohmann::json& j, AdUnitIds& u) {
    Opt(j, "AppOpen", u.AppOpen);
    Opt(j, "Banner", u.Banner);
    Opt(j, "Interstitial", u.Interstitial);
    Opt(j, "Rewarded", u.Rewarded);
    Opt(j, "Native", u.Native);
}

void ReadStandIn(const nlohmann::json& j, StandInSettings& s) {
    Opt(j, "InitSeconds", s.InitSeconds);
    Opt(j, "LoadSeconds", s.LoadSeconds);
    Opt(j, "SlowInitSeconds", s.SlowInitSeconds);
    Opt(j, "SlowLoadSeconds", s.SlowLoadSeconds);
    Opt(j, "InterstitialSeconds", s.InterstitialSeconds);
    Opt(j, "RewardedSeconds", s.RewardedSeconds);
    Opt(j, "AppOpenSeconds", s.AppOpenSeconds);
    Opt(j, "GaidSeconds", s.GaidSeconds);
    Opt(j, "Gaid", s.Gaid);
    Opt(j, "Idfv", s.Idfv);
    Opt(j, "Revenue", s.Revenue);
    if (auto it = j.find("HouseAds"); it != j.end() && it->is_array()) {
        for (auto& h : *it) {
            // Starts from the struct's colours, so an entry with only a Title still has a full
            // pair.
            HouseAd ad;
            Opt(h, "Title", ad.Title);
            Opt(h, "Tagline", ad.Tagline);
            if (h.contains("Background")) ad.Background = ColorFrom(h["Background"], ad.Background);
            if (h.contains("Accent")) ad.Accent = ColorFrom(h["Accent"], ad.Accent);
            s.HouseAds.push_back(std::move(ad));
        }
    }
}

} // namespace

void from_json(const nlohmann::json& j, AdSettings& s) {
    if (!j.is_object())
        throw nlohmann::json::type_error::create(302, "AdSettings is not an object", &j);
    if (j.contains("Android")) ReadUnits(j["Android"], s.Android);
    if (j.contains("iOS")) ReadUnits(j["iOS"], s.Ios);
    if (j.contains("Test")) {
        const auto& t = j["Test"];
        Opt(t, "AppOpen", s.TestAppOpen);
        Opt(t, "Banner", s.TestBanner);
        Opt(t, "Shared", s.TestShared);
    }
    Opt(j, "isTestAds", s.isTestAds);
    Opt(j, "AttributionAppToken", s.AttributionAppToken);
    Opt(j, "AttributionEnvironment", s.AttributionEnvironment);
    Opt(j, "AttributionLogLevel", s.AttributionLogLevel);
    Opt(j, "MediationName", s.MediationName);
    Opt(j, "MediationSourceId", s.MediationSourceId);
    Opt(j, "NativeLayout", s.NativeLayout);
    Opt(j, "WatchdogSeconds", s.WatchdogSeconds);
    if (j.contains("StandIn")) ReadStandIn(j["StandIn"], s.StandIn);
}

AdUnitIds AdSettings::Units() const {
    if (!isTestAds) return Android;
    // Positional, in AdUnitIds order: interstitial, rewarded and native share one test id.
    return {TestAppOpen, TestBanner, TestShared, TestShared, TestShared};
}

// The index follows the AdFormat values, so 1 reads the interstitial entry; an index outside the
// list, such as 3 with only three entries, gives 0.001.
double AdSettings::RevenueFor(int formatIndex) const {
    const auto& r = StandIn.Revenue;
    if (formatIndex < 0 || static_cast<size_t>(formatIndex) >= r.size()) return 0.001;
    return r[formatIndex];
}

AdSettings AdSettings::Load(const std::string& path) {
    auto s = engine::AssetStore::LoadData<AdSettings>(path);
    return s ? *s : AdSettings{};
}

} // namespace services
