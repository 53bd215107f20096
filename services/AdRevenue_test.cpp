/*
 * Checks how paid ad impressions reach the analytics and attribution logs, and how the plug-in's
 * native ad records are parsed. The fixture tests drive the ad controller with shows, closes or
 * raw plug-in messages, then look at the attribution records and, in the first test, at the lines
 * written to the data folder. The parser test needs no fixture and calls ParseNativeAdData
 * directly.
 */
#include "engine/core/FileSystem.h"
#include "services/JsonLines.h"
#include "services/NativeAdData.h"
#include "services/ServicesTestSupport.h"

#include <sstream>

using namespace services;
using services::test::ServicesFixture;

namespace {

// Gives the parsed lines whose event matches, or all of them when event is empty. A file that
// cannot be read gives an empty list, so callers must check the size before indexing.
std::vector<nlohmann::ordered_json> ReadLines(const std::string& path, const std::string& event) {
    std::vector<nlohmann::ordered_json> out;
    auto text = engine::FileSystem::ReadFile(path);
    if (!text) return out;
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);) {
        // With exceptions off, a bad line parses to a discarded value, which fails the test here
        // and shows the line.
        auto j = nlohmann::ordered_json::parse(line, nullptr, false);
        EXPECT_FALSE(j.is_discarded()) << line;
        if (event.empty() || j.value("event", "") == event) out.push_back(j);
    }
    return out;
}

} // namespace

class AdRevenueTest : public ServicesFixture {};

TEST_F(AdRevenueTest, EveryPaidImpressionIsOneAdImpressionLineWithSixParametersInOrder) {
    // showCollapse is what turns native loading on here, as the other two native switches default
    // to false; a zero gap lets the collapse show straight away.
    remote->SetServerValues({{"AdConfigParam", R"({"showCollapse":true,"collapseGap":0})"}});
    StartAds();
    ASSERT_TRUE(RunUntil([this] { return mediation->BannerVisible(); }, 10)); // banner: 1
    ASSERT_TRUE(RunUntil([this] { return InterReady() && ads->NativeAdCount() > 0; }, 10));

    ads->ShowInterstitial(nullptr); // 2
    ASSERT_NE(mediation->Showing(), nullptr);
    // Runs one second past the countdown, so that the Close below is accepted.
    RunFor(settings.StandIn.InterstitialSeconds + 1);
    ASSERT_TRUE(mediation->Showing()->Close());
    RunFor(2);
    ads->ShowRewarded(nullptr); // 3
    ASSERT_NE(mediation->Showing(), nullptr);
    mediation->Showing()->Close();
    ads->ShowCollapse(); // 4, reported by the plug-in
    RunFor(1);
    ASSERT_NE(plugin->CollapseShowing(), nullptr);
    ads->ShowInterstitial(nullptr); // refused (gap): no impression
    RunFor(1);

    auto lines = ReadLines(DataFolderFile("analytics.jsonl"), "ad_impression");
    ASSERT_EQ(lines.size(), 4u);
    ASSERT_EQ(attribution->Records().size(), 4u);
    EXPECT_EQ(ReadLines(DataFolderFile("attribution.jsonl"), "").size(), 4u);
    const char* formats[] = {"BANNER", "INTER", "REWARDED", "NATIVE"};
    // ordered_json keeps the keys as they were written, so the comparison covers their order as
    // well as their names.
    const std::vector<std::string> order = {"ad_platform", "ad_source", "ad_unit_name",
                                            "ad_format",   "value",     "currency"};
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto& p = lines[i]["params"];
        std::vector<std::string> keys;
        for (auto& [k, v] : p.items())
            keys.push_back(k);
        EXPECT_EQ(keys, order) << i;
        EXPECT_EQ(p["ad_platform"], settings.MediationName);
        EXPECT_EQ(p["ad_format"], formats[i]);
        // A value written as text or as a whole number fails here.
        EXPECT_TRUE(p["value"].is_number_float());
        EXPECT_DOUBLE_EQ(p["value"].template get<double>(), attribution->Records()[i].Revenue);
        EXPECT_EQ(p["currency"], "USD");
        EXPECT_EQ(p["ad_source"], attribution->Records()[i].Network);
        EXPECT_EQ(p["ad_unit_name"], attribution->Records()[i].AdUnit);
        EXPECT_EQ(attribution->Records()[i].Source, settings.MediationSourceId);
        EXPECT_EQ(attribution->Records()[i].Currency, "USD");
    }
    EXPECT_EQ(lines[1]["params"]["ad_unit_name"], settings.Units().Interstitial);
}

TEST_F(AdRevenueTest, MalformedNativeRevenueIsDroppedNotReported) {
    StartAds();
    // Start-up may already have paid for impressions, so only the change from here counts.
    size_t before = attribution->Records().size();
    // Covers empty text, cut-off JSON, a non-object, revenue as text, revenue missing and an
    // adFormat of the wrong type.
    for (const char* bad : {"", "{", "[]", R"({"revenue":"0.1"})", R"({"networkName":"x"})",
                            R"({"revenue":0.1,"adFormat":3})"})
        ads->HandlePluginMessage("OnNativeAdRevenue", bad);
    EXPECT_EQ(attribution->Records().size(), before);
    // adFormat is left out and the record is still accepted, so it is optional.
    ads->HandlePluginMessage("OnNativeAdRevenue",
                             R"({"revenue":0.25,"networkName":"N","adUnitIdentifier":"U"})");
    ASSERT_EQ(attribution->Records().size(), before + 1);
    EXPECT_EQ(attribution->Records().back().Network, "N");
    EXPECT_DOUBLE_EQ(attribution->Records().back().Revenue, 0.25);
}

TEST(NativeAdDataJson, ReadsTheRecordAndRefusesWrongTypes) {
    auto full = ParseNativeAdData(R"({"id":7,"title":"T","advertiser":"A","body":"B","cta":"C",
        "rating":4.5,"icon":"i","img":"g"})");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->id, 7);
    EXPECT_EQ(full->title, "T");
    EXPECT_EQ(full->cta, "C");
    EXPECT_DOUBLE_EQ(full->rating, 4.5);
    EXPECT_EQ(full->img, "g");
    // A null title and the absent fields are read as their defaults rather than refused.
    auto sparse = ParseNativeAdData(R"({"id":3,"title":null})");
    ASSERT_TRUE(sparse);
    EXPECT_EQ(sparse->title, "");
    EXPECT_EQ(sparse->rating, 0);
    // 4294967296 is 2^32, which does not fit a 32-bit int, and 1.5 is not whole; both must be
    // refused, not cut down to fit.
    for (const char* bad : {"", "7", "[]", "{", R"({"id":"7"})", R"({"id":4294967296})",
                            R"({"id":1.5})", R"({"title":5})", R"({"rating":"4"})"})
        EXPECT_FALSE(ParseNativeAdData(bad)) << bad;
    // What the plug-in stand-in sends reads back whole.
    auto round = ParseNativeAdData(NativeAdDataToJson(*full));
    ASSERT_TRUE(round);
    EXPECT_EQ(round->advertiser, "A");
    EXPECT_EQ(round->icon, "i");
}
