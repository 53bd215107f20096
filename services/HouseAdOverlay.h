#pragma once
// What the ad stand-ins draw: full-screen house ads, the bottom banner, the collapsible native
// banner and native ad cards (the review dialog is in ReviewDialog.h). All of it sits on canvases
// above the game and survives scene switches. Every ad is labelled "Ad" and its close control looks
// like one.
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <string>

namespace engine {
class Text;
class SolidRect;
} // namespace engine

namespace services {

// What a house ad shows.
struct AdCreative {
    std::string Title, Tagline, Cta = "Play free";
    engine::Color Background{0.98f, 0.86f, 0.70f, 1};
    engine::Color Accent{0.93f, 0.45f, 0.52f, 1};
};

enum class FullScreenAdKind { Interstitial, Rewarded, AppOpen, NativeInterstitial };

struct FullScreenAdRequest {
    FullScreenAdKind Kind = FullScreenAdKind::Interstitial;
    AdCreative Creative;
    float CountdownSeconds = 5;
    std::function<void()> OnCountdownEnd; // rewarded: the reward is earned here
    std::function<void()> OnClosed;
};

// A full-screen house ad: "Ad" badge, the creative, a countdown, and a close X that appears when
// the countdown ends (a rewarded ad can be closed at any time; closing early forfeits the reward).
class HouseAdOverlay : public engine::Component {
public:
    static HouseAdOverlay* Open(FullScreenAdRequest request);

    float SecondsLeft() const { return left_; }
    bool CountdownDone() const { return done_; }
    bool CanClose() const;
    bool Closed() const { return closed_; } // closed or dismissed, going away
    // As tapping the X: closes and reports; false while the X is not shown.
    bool Close();
    // Removes the ad without reporting anything (the SDK tore it down).
    void Dismiss();

protected:
    void Update() override;

private:
    void Build();
    void Refresh();
    FullScreenAdRequest request_;
    float left_ = 0;
    bool done_ = false, closed_ = false;
    engine::Text* countdownText_ = nullptr;
    engine::Text* rewardNote_ = nullptr;
    engine::RectTransform* timeBar_ = nullptr;
    engine::GameObject* countdown_ = nullptr;
    engine::GameObject* closeBtn_ = nullptr;
};

// The bottom banner strip (object "BannerAd"), built hidden.
// The banner's height in the game's reference units (1080 wide); screens keep clear of it.
inline constexpr float kBannerStripHeight = 160;
engine::GameObject* BuildBannerStrip(const AdCreative& creative);

// The collapsible native banner at the bottom; its close tab collapses it.
class CollapseBannerView : public engine::Component {
public:
    static CollapseBannerView* Open(const AdCreative& creative, std::function<void()> onClosed);
    // As tapping the close tab.
    void Collapse();
    void Dismiss();

private:
    std::function<void()> onClosed_;
    bool closed_ = false;
};

// A viewport point (pixels, y down) on the ad canvas (units, y up).
engine::Vec2 ScreenToAdCanvas(engine::Vec2 viewportPixels);

// A native ad card centred on a canvas point (object "NativeAdCard").
engine::GameObject* BuildNativeCard(const AdCreative& creative, engine::Vec2 canvasPoint);

} // namespace services
