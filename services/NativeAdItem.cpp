/*
 * Runs a slot's side of the ad exchange as routines started when it is enabled. The slot waits for
 * the controller and registers through ShowNative; the controller answers with BeginWaitForAd,
 * which polls FillNative each frame until the slot has its ad.
 */
#include "services/NativeAdItem.h"

#include "engine/ui/Canvas.h"
#include "services/AdsController.h"

namespace services {

void NativeAdItem::OnEnable() {
    StartRoutine(WaitForController());
}

void NativeAdItem::OnDisable() {
    // A slot that got no ad has no id to release.
    if (!adLoaded) return;
    adLoaded = false;
    if (auto* c = AdsController::Instance()) c->RemoveUsedNative(Id());
}

engine::Routine NativeAdItem::WaitForController() {
    co_await engine::WaitUntil{[this] {
        auto* c = AdsController::Instance();
        return c && c->IsInitialized() && (!waitBanner || c->IsBannerShown());
    }};
    if (auto* c = AdsController::Instance()) c->ShowNative(this);
}

void NativeAdItem::BeginWaitForAd(AdsController* controller) {
    StartRoutine(WaitForAd(controller));
}

engine::Routine NativeAdItem::WaitForAd(engine::Handle<AdsController> controller) {
    // The loop also ends once the handle tests false, so a controller that has gone is not called.
    while (controller && !controller->FillNative(this))
        co_await engine::NextFrame{};
}

engine::Vec2 NativeAdItem::ScreenPoint() const {
    auto* rect = engine::RectOf(gameObject());
    auto* canvas = GetComponentInParent<engine::Canvas>();
    if (!rect || !canvas) return {0, 0};
    return canvas->CanvasToScreen(rect->WorldPosition());
}

} // namespace services
