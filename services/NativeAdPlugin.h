#pragma once
// The device's native-ad plug-in, called by method name and answering by method name with one
// text argument, and its local stand-in. Methods: "onSetGAID", "initializePlugin",
// "loadNativeAd", "showNativeAd", "showCollapseAd", "showInterAd", "removeUsedNativeAd",
// "removeUsedCollapseAd". Answers: "OnGetGAID", "OnGetIDFV", "OnCompleLoadNativeAd",
// "OnGetNativeAd", "OnNativeAdRevenue", "OnCollapseAdClose", "OnInterNativeAdClose",
// "OnReceiveMessage".
#include "services/AdSettings.h"
#include "services/DelayedCalls.h"
#include "services/HouseAdMediation.h"
#include "services/HouseAdOverlay.h"
#include "services/NativeAdData.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace services {

using PluginArg = std::variant<bool, int32_t, float, std::string>;
using PluginReceiver = std::function<void(const std::string& method, const std::string& arg)>;

class INativeAdPlugin {
public:
    virtual ~INativeAdPlugin() = default;
    virtual void Call(const std::string& method, const std::vector<PluginArg>& args = {}) = 0;
    virtual void SetReceiver(PluginReceiver receiver) = 0;
};

// Shows native ads as house ads. A bait show is presented exactly like any other: the flag is
// only carried and logged.
class LocalNativeAdPlugin : public INativeAdPlugin {
public:
    explicit LocalNativeAdPlugin(AdSettings settings, AdsMode mode = AdsMode::Fill);
    ~LocalNativeAdPlugin() override; // takes its ads off the screen
    LocalNativeAdPlugin(const LocalNativeAdPlugin&) = delete;
    LocalNativeAdPlugin& operator=(const LocalNativeAdPlugin&) = delete;

    void Call(const std::string& method, const std::vector<PluginArg>& args = {}) override;
    void SetReceiver(PluginReceiver receiver) override { receiver_ = std::move(receiver); }

    // Scripting.
    void SetGaid(std::string gaid) { gaid_ = std::move(gaid); }
    void SetLoadFills(bool fills) { fills_ = fills; }
    void SetLoadSeconds(double s) { loadSeconds_ = s; }
    void SetInterNeverReportsClose(bool v) { interNeverCloses_ = v; }
    // Inspection.
    struct CallRecord {
        std::string Method;
        std::vector<PluginArg> Args;
    };
    const std::vector<CallRecord>& Calls() const { return calls_; }
    HouseAdOverlay* InterShowing() const { return inter_.Get(); }
    CollapseBannerView* CollapseShowing() const { return collapse_.Get(); }
    size_t CardCount() const;

private:
    void Send(const std::string& method, std::string arg);
    void Load();
    void ShowCard(const std::vector<PluginArg>& args);
    void ShowCollapse(const std::vector<PluginArg>& args);
    void ShowInter(const std::vector<PluginArg>& args);
    void RemoveCard(const std::vector<PluginArg>& args);
    bool TakeAd(const std::vector<PluginArg>& args, const char* method, NativeAdData& out,
                bool& bait);
    void PayRevenue(const NativeAdData& ad);
    AdCreative CreativeOf(const NativeAdData& ad) const;

    AdSettings settings_;
    PluginReceiver receiver_;
    std::string gaid_, idfv_, adUnit_;
    bool initialized_ = false, fills_ = true, interNeverCloses_ = false;
    double loadSeconds_;
    int32_t nextId_ = 1001;
    std::map<int32_t, NativeAdData> loaded_;
    std::map<int32_t, engine::Handle<engine::GameObject>> cards_;
    engine::Handle<HouseAdOverlay> inter_;
    engine::Handle<CollapseBannerView> collapse_;
    std::vector<CallRecord> calls_;
    DelayedCalls later_;
};

} // namespace services
