/*
 * Acts out the device's native-ad plug-in with house ads. Call records each request and picks a
 * handler by name; answers go back through the receiver on later frames. A load must follow
 * initializePlugin and, after a delay, stores an ad under a new id and sends it as JSON. The show
 * calls find their ad by that id: the full-screen and collapsible ones use it up, while a card's
 * ad stays loaded until it is removed. Each successful show sends a revenue record.
 */
#include "services/NativeAdPlugin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace services {
namespace {

// Gives null both for a missing argument and for one of another type. Nothing is converted: an
// int32_t passed where a float is expected counts as bad.
template <typename T> const T* Arg(const std::vector<PluginArg>& args, size_t i) {
    return i < args.size() ? std::get_if<T>(&args[i]) : nullptr;
}

} // namespace

// The ids and delays are read from settings_, not from the parameter, which has been moved from by
// then. This relies on settings_ being declared before the members that use it.
LocalNativeAdPlugin::LocalNativeAdPlugin(AdSettings settings, AdsMode mode)
    : settings_(std::move(settings)), gaid_(settings_.StandIn.Gaid), idfv_(settings_.StandIn.Idfv),
      fills_(mode == AdsMode::Fill || mode == AdsMode::Slow),
      loadSeconds_(mode == AdsMode::Slow ? settings_.StandIn.SlowLoadSeconds
                                         : settings_.StandIn.LoadSeconds) {}

// Dismiss rather than Close or Collapse, so that no close callback, which would use this object,
// runs during destruction.
LocalNativeAdPlugin::~LocalNativeAdPlugin() {
    if (auto* i = inter_.Get()) i->Dismiss();
    if (auto* c = collapse_.Get()) c->Dismiss();
    for (auto& [id, card] : cards_)
        if (card) engine::GameObject::Destroy(card.Get());
}

// The receiver is looked up on delivery, not on sending: one replaced in between gets the message,
// and with none set the message is dropped.
void LocalNativeAdPlugin::Send(const std::string& method, std::string arg) {
    // Plug-in answers arrive as messages on a later frame, in the order they were sent.
    later_.After(0, [this, method, arg = std::move(arg)] {
        if (receiver_) receiver_(method, arg);
    });
}

void LocalNativeAdPlugin::Call(const std::string& method, const std::vector<PluginArg>& args) {
    // Recorded before dispatch, so refused and unknown calls show up in Calls() too.
    calls_.push_back({method, args});
    if (method == "onSetGAID") {
        later_.After(settings_.StandIn.GaidSeconds, [this] {
            if (!receiver_) return;
            receiver_("OnGetGAID", gaid_);
            receiver_("OnGetIDFV", idfv_);
        });
    } else if (method == "initializePlugin") {
        const auto* unit = Arg<std::string>(args, 0);
        adUnit_ = unit ? *unit : "";
        // A missing or mistyped ad unit leaves the name empty but still counts as initialized.
        initialized_ = true;
        Send("OnReceiveMessage", "Native plugin ready for " + adUnit_);
    } else if (method == "loadNativeAd") {
        Load();
    } else if (method == "showNativeAd") {
        ShowCard(args);
    } else if (method == "showCollapseAd") {
        ShowCollapse(args);
    } else if (method == "showInterAd") {
        ShowInter(args);
    } else if (method == "removeUsedNativeAd") {
        RemoveCard(args);
    } else if (method == "removeUsedCollapseAd") {
        if (auto* c = collapse_.Get()) c->Collapse(); // reports the close like the tab does
    } else {
        engine::Log::Warning("Native plugin: unknown method {0}", method);
        Send("OnReceiveMessage", "Unknown method: " + method);
    }
}

void LocalNativeAdPlugin::Load() {
    if (!initialized_) {
        Send("OnCompleLoadNativeAd", "False");
        return;
    }
    // fills_ is read when the delay ends, so a change made while a load is pending decides that
    // load. The delay itself is fixed when the load is requested.
    later_.After(loadSeconds_, [this] {
        if (!fills_) {
            Send("OnCompleLoadNativeAd", "False");
            return;
        }
        NativeAdData ad;
        ad.id = nextId_++;
        const auto& houses = settings_.StandIn.HouseAds;
        if (!houses.empty()) {
            // The id picks the house ad in rotation: with three of them, id 1001 gives index 1001
            // % 3 = 2, and 1002 gives 0.
            const HouseAd& h = houses[static_cast<size_t>(ad.id) % houses.size()];
            ad.title = h.Title;
            ad.body = h.Tagline;
        }
        ad.advertiser = "Nomcast team";
        ad.cta = "Play free";
        ad.rating = 4.6;
        loaded_[ad.id] = ad;
        // The ad's data goes out before the "True", and Send keeps that order, so the receiver has
        // the ad when it hears that the load is complete.
        Send("OnGetNativeAd", NativeAdDataToJson(ad));
        Send("OnCompleLoadNativeAd", "True");
    });
}

// Uses the same id-based pick as Load, so the look comes from the house ad that supplied the text.
// The stored ad's title and body then win, and an empty cta keeps the one already there.
AdCreative LocalNativeAdPlugin::CreativeOf(const NativeAdData& ad) const {
    AdCreative c;
    const auto& houses = settings_.StandIn.HouseAds;
    if (!houses.empty()) c = CreativeFrom(houses[static_cast<size_t>(ad.id) % houses.size()]);
    c.Title = ad.title;
    c.Tagline = ad.body;
    if (!ad.cta.empty()) c.Cta = ad.cta;
    return c;
}

// Moves an ad out of loaded_ for a one-time show: a second show with the same id is refused. Both
// the id and the flag must be present with the right types; otherwise out and bait are left
// untouched and a refusal is sent.
bool LocalNativeAdPlugin::TakeAd(const std::vector<PluginArg>& args, const char* method,
                                 NativeAdData& out, bool& bait) {
    const auto* id = Arg<int32_t>(args, 0);
    const auto* flag = Arg<bool>(args, 1);
    auto it = id ? loaded_.find(*id) : loaded_.end();
    if (it == loaded_.end() || !flag) {
        engine::Log::Warning("Native plugin: {0} with an unknown ad or bad arguments", method);
        Send("OnReceiveMessage", std::string(method) + ": no such ad");
        return false;
    }
    out = it->second;
    bait = *flag;
    loaded_.erase(it);
    // The flag changes nothing about how the ad looks: it is logged, never acted on.
    engine::Log::Info("Native plugin: {0} ad {1} (bait flag {2})", method, out.id, bait);
    return true;
}

void LocalNativeAdPlugin::PayRevenue(const NativeAdData& ad) {
    AdInfo info;
    info.AdUnitIdentifier = adUnit_;
    info.NetworkName = "HouseAds";
    info.AdFormat = AdFormatLabel(AdFormat::Native);
    info.Revenue = settings_.RevenueFor(static_cast<int>(AdFormat::Native));
    (void)ad;
    Send("OnNativeAdRevenue", RevenueToJson(info));
}

void LocalNativeAdPlugin::ShowCollapse(const std::vector<PluginArg>& args) {
    NativeAdData ad;
    bool bait = false;
    if (!TakeAd(args, "showCollapseAd", ad, bait)) return;
    // The old banner is dismissed first, which keeps a single one on screen and sends no
    // OnCollapseAdClose for the one replaced.
    if (auto* old = collapse_.Get()) old->Dismiss();
    collapse_ = CollapseBannerView::Open(CreativeOf(ad), [this] { Send("OnCollapseAdClose", ""); });
    PayRevenue(ad);
}

void LocalNativeAdPlugin::ShowInter(const std::vector<PluginArg>& args) {
    NativeAdData ad;
    bool bait = false;
    if (!TakeAd(args, "showInterAd", ad, bait)) return;
    FullScreenAdRequest request;
    request.Kind = FullScreenAdKind::NativeInterstitial;
    request.Creative = CreativeOf(ad);
    request.CountdownSeconds = settings_.StandIn.InterstitialSeconds;
    request.OnClosed = [this] {
        // Checked when the ad closes, so the script may set this while the ad is already showing.
        if (interNeverCloses_) {
            engine::Log::Warning("Native interstitial closed without a close message (scripted)");
            return;
        }
        Send("OnInterNativeAdClose", "");
    };
    if (auto* old = inter_.Get()) old->Dismiss();
    inter_ = HouseAdOverlay::Open(std::move(request));
    PayRevenue(ad);
}

// Unlike TakeAd, this leaves the ad in loaded_, so the same id can be shown again at another
// point; the new card replaces the old, and revenue is sent again.
void LocalNativeAdPlugin::ShowCard(const std::vector<PluginArg>& args) {
    const auto* id = Arg<int32_t>(args, 0);
    const auto* x = Arg<float>(args, 1);
    const auto* y = Arg<float>(args, 2);
    auto it = id ? loaded_.find(*id) : loaded_.end();
    if (it == loaded_.end() || !x || !y) {
        engine::Log::Warning("Native plugin: showNativeAd with an unknown ad or bad arguments");
        Send("OnReceiveMessage", "showNativeAd: no such ad");
        return;
    }
    // The point is in viewport pixels (y down); the card sits on the ad canvas.
    engine::Vec2 point = ScreenToAdCanvas({*x, *y});
    // The handle is tested as well, since an entry can outlast its card.
    if (auto old = cards_.find(*id); old != cards_.end() && old->second)
        engine::GameObject::Destroy(old->second.Get());
    cards_[*id] = BuildNativeCard(CreativeOf(it->second), point);
    PayRevenue(it->second);
}

// Forgets both the loaded ad and its card. An id that was loaded but not shown just loses its ad,
// and an unknown id does nothing.
void LocalNativeAdPlugin::RemoveCard(const std::vector<PluginArg>& args) {
    const auto* id = Arg<int32_t>(args, 0);
    if (!id) return;
    loaded_.erase(*id);
    auto it = cards_.find(*id);
    if (it == cards_.end()) return;
    if (it->second) engine::GameObject::Destroy(it->second.Get());
    cards_.erase(it);
}

// Counts live handles rather than map entries, because a card destroyed elsewhere leaves its entry
// behind.
size_t LocalNativeAdPlugin::CardCount() const {
    size_t n = 0;
    for (auto& [id, card] : cards_)
        n += card ? 1 : 0;
    return n;
}

} // namespace services
