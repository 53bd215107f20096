#pragma once
// The local mediation SDK: ads load after a delay (or fail to), full-screen ads are house ads
// drawn by the engine, the banner is a strip at the bottom, and every impression reports a
// made-up revenue. Outcomes are scriptable per format.
#include "services/AdMediation.h"
#include "services/AdSettings.h"
#include "services/DelayedCalls.h"
#include "services/HouseAdOverlay.h"

#include <array>
#include <map>

namespace services {

// --ads: fill (ads load and show), nofill (every load answers no fill), fail (loads succeed,
// every show fails to display), slow (start-up and loads take many seconds).
enum class AdsMode { Fill, NoFill, Fail, Slow };
bool ParseAdsMode(const std::string& text, AdsMode& out);

struct FormatScript {
    enum class Load { Fill, NoFill, Error } LoadResult = Load::Fill;
    double LoadSeconds = 1.5;
    bool DisplayFails = false;
    bool NeverReportsEnd = false; // the ad closes but the SDK never says so
};

class HouseAdMediation : public IAdMediation {
public:
    explicit HouseAdMediation(AdSettings settings, AdsMode mode = AdsMode::Fill);
    ~HouseAdMediation() override; // takes its ad and banner off the screen
    HouseAdMediation(const HouseAdMediation&) = delete;
    HouseAdMediation& operator=(const HouseAdMediation&) = delete;

    void SetListener(IAdMediationListener* listener) override { listener_ = listener; }
    void Initialize(std::function<void()> onInitialized) override;
    bool IsInitialized() const override { return initialized_; }
    void SetTestDeviceAdvertisingIds(const std::vector<std::string>& ids) override;

    void Load(AdFormat format, const std::string& adUnit) override;
    bool IsReady(AdFormat format, const std::string& adUnit) const override;
    void Show(AdFormat format, const std::string& adUnit) override;
    bool IsShowing(AdFormat format) const override {
        return showing_ && !showing_->Closed() && showingFormat_ == format;
    }

    void CreateBanner(const std::string& adUnit) override;
    void SetBannerExtraParameter(const std::string& adUnit, const std::string& key,
                                 const std::string& value) override;
    void ShowBanner(const std::string& adUnit) override;
    void HideBanner(const std::string& adUnit) override;
    void DestroyBanner(const std::string& adUnit) override;
    void ShowMediationDebugger() override;
    void ShowCreativeDebugger() override;

    // Scripting.
    FormatScript& Script(AdFormat format) { return scripts_[Index(format)]; }
    void SetInitSeconds(double s) { initSeconds_ = s; }
    // Inspection.
    HouseAdOverlay* Showing() const { return showing_.Get(); }
    bool BannerVisible() const;
    int LoadRequests(AdFormat format) const {
        return static_cast<int>(loadTimes_[Index(format)].size());
    }
    // Unscaled times of the load requests of a format.
    const std::vector<double>& LoadTimes(AdFormat format) const {
        return loadTimes_[Index(format)];
    }
    const std::vector<std::string>& TestDevices() const { return testDevices_; }

private:
    static size_t Index(AdFormat f) { return static_cast<size_t>(f); }
    void FinishLoad(AdFormat format, std::string adUnit);
    AdInfo Info(AdFormat format, const std::string& adUnit) const;
    AdCreative NextCreative();
    void Ended(AdFormat format, const AdInfo& info);

    AdSettings settings_;
    IAdMediationListener* listener_ = nullptr;
    bool initialized_ = false, initializing_ = false;
    double initSeconds_;
    std::array<FormatScript, 5> scripts_;
    std::array<std::vector<double>, 5> loadTimes_;
    std::map<std::pair<int, std::string>, bool> ready_;
    std::vector<std::string> testDevices_;
    engine::Handle<HouseAdOverlay> showing_;
    AdFormat showingFormat_ = AdFormat::Interstitial;
    engine::Handle<engine::GameObject> banner_;
    std::string bannerUnit_;
    bool bannerLoaded_ = false, bannerWanted_ = false, bannerPaid_ = false;
    size_t nextCreative_ = 0;
    DelayedCalls calls_;
};

// The creative of a house ad from the settings (cycling through them).
AdCreative CreativeFrom(const HouseAd& ad);

} // namespace services
