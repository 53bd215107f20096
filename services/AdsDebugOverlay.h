#pragma once
// The ad debug overlay of test devices: the controller's counters, loading marks and clocks
// redrawn every frame, buttons for the mediation's debuggers and the native ads, and, before the
// ads start, an "Enable Test Ad" toggle with a button that starts the SDK.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
class Toggle;
} // namespace engine

namespace services {

class AdsController;

class AdsDebugOverlay : public engine::Component {
public:
    static AdsDebugOverlay* Open(AdsController* controller);
    // As tapping the start button (with the toggle's value).
    void PressInitialize();
    void SetEnableTestAd(bool on);

protected:
    void Update() override;

private:
    void Build();
    engine::Handle<AdsController> controller_;
    engine::Text* lines_ = nullptr;
    engine::Toggle* enableTestAd_ = nullptr;
    engine::GameObject* beforeInit_ = nullptr;
    engine::GameObject* afterInit_ = nullptr;
};

} // namespace services
