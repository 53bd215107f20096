#pragma once
// A screen slot for a native ad. When it becomes visible it waits for the ad controller (and,
// when waitBanner is set, for the banner) and asks for an ad; when hidden it releases its ad.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "services/NativeAdData.h"

namespace services {

class AdsController;

class NativeAdItem : public engine::Component {
public:
    NativeAdData data;
    bool waitBanner = false; // layout: ask only once the banner has been shown
    bool adLoaded = false;
    int Id() const { return data.id; }

    // The controller calls this: waits until an ad is stored, then takes it.
    void BeginWaitForAd(AdsController* controller);
    // The slot's centre in viewport pixels (y down), where the plug-in draws the ad.
    engine::Vec2 ScreenPoint() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine WaitForController();
    engine::Routine WaitForAd(engine::Handle<AdsController> controller);
};

} // namespace services
