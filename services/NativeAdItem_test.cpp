/*
 * Follows a slot from becoming visible to being hidden, with the local plug-in's call log as
 * evidence of what was asked for. Further tests check that slots stay empty without the remote
 * switch, and that the plug-in refuses calls it cannot serve.
 */
#include "engine/ui/Canvas.h"
#include "services/NativeAdItem.h"
#include "services/ServicesTestSupport.h"

#include <algorithm>

using namespace services;
using services::test::ServicesFixture;

class NativeAdItemTest : public ServicesFixture {
protected:
    NativeAdItem* AddSlot(bool waitBanner, bool active = true) {
        auto* canvas = engine::NewCanvas("Screen", 0);
        auto* go = engine::NewUIObject("NativeAdItem", canvas->gameObject());
        engine::RectOf(go)->Place({0.5f, 0.5f}, {0, 300}, {900, 260});
        // The object is inactive while the component is added, so OnEnable does not start the wait
        // before waitBanner is set.
        go->SetActive(false);
        auto* item = go->AddComponent<NativeAdItem>();
        item->waitBanner = waitBanner;
        go->SetActive(active);
        return item;
    }
    const LocalNativeAdPlugin::CallRecord* LastCall(const std::string& method) const {
        auto& calls = plugin->Calls();
        // The search runs from the back to find the latest call. The pointer refers into the
        // plug-in's growing vector, so it must not be used after another call is recorded.
        auto it =
            std::find_if(calls.rbegin(), calls.rend(), [&](auto& c) { return c.Method == method; });
        return it == calls.rend() ? nullptr : &*it;
    }
};

TEST_F(NativeAdItemTest, VisibleSlotGetsTheNewestAdAtItsScreenPointAndReleasesItWhenHidden) {
    // The switch is set before the ads start, so that it is in place when they do.
    remote->SetServerValues({{"AdConfigParam", R"({"showNative":true})"}});
    StartAds();
    NativeAdItem* slot = AddSlot(true);
    ASSERT_TRUE(RunUntil([slot] { return slot->adLoaded; }, 10));
    const auto* show = LastCall("showNativeAd");
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(std::get<int32_t>(show->Args.at(0)), slot->Id());
    // (540, 960 + 300) in canvas units is 300 units above the middle: y down in pixels.
    EXPECT_FLOAT_EQ(std::get<float>(show->Args.at(1)), 540);
    EXPECT_FLOAT_EQ(std::get<float>(show->Args.at(2)), 660);
    EXPECT_EQ(std::get<std::string>(show->Args.at(3)), "w42");
    EXPECT_TRUE(mediation->BannerVisible()) << "the slot waited for the banner";
    EXPECT_EQ(plugin->CardCount(), 1u);

    slot->gameObject()->SetActive(false);
    const auto* removed = LastCall("removeUsedNativeAd");
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(std::get<int32_t>(removed->Args.at(0)), slot->Id());
    EXPECT_FALSE(slot->adLoaded);
    // Time passes before the count because the card is destroyed through the engine, and it is its
    // handle that must go empty.
    RunFor(0.5);
    EXPECT_EQ(plugin->CardCount(), 0u);
}

TEST_F(NativeAdItemTest, SlotsStayEmptyWhenNativeAdsAreOff) {
    StartAds();
    NativeAdItem* slot = AddSlot(false);
    RunFor(10);
    EXPECT_FALSE(slot->adLoaded);
    EXPECT_EQ(LastCall("showNativeAd"), nullptr);
    EXPECT_EQ(LastCall("loadNativeAd"), nullptr);
}

TEST_F(NativeAdItemTest, UnknownMethodsAndBadArgumentsAreAnsweredNotObeyed) {
    StartAds();
    engine::LogCapture log;
    // Id 99999 was not loaded, the string is not an int32_t id, and the last name matches no
    // branch of Call.
    plugin->Call("showInterAd", {int32_t{99999}, true});
    plugin->Call("showCollapseAd", {std::string("x")});
    plugin->Call("launchRocket");
    RunFor(0.5);
    EXPECT_EQ(plugin->InterShowing(), nullptr);
    EXPECT_EQ(plugin->CollapseShowing(), nullptr);
    // Both texts are worded as in the OnReceiveMessage answers, not as in the plug-in's own
    // warnings, so the test also needs the receiver to log what it is sent.
    EXPECT_TRUE(log.Contains("Unknown method: launchRocket"));
    EXPECT_TRUE(log.Contains("showInterAd: no such ad"));
}
