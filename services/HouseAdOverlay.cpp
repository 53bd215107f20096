/*
 * Builds every kind of house ad from plain rectangles and labels on one shared canvas that
 * outlives scenes. A full-screen ad is driven by Update, which counts down and calls
 * OnCountdownEnd, while a tap on its X goes to Close, which calls OnClosed. Dismiss takes an ad
 * away without telling its owner, and the collapsible banner has the same split between Collapse
 * and Dismiss. The banner strip and native card are bare objects that the caller shows, hides and
 * destroys.
 */
#include "services/HouseAdOverlay.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace services {
using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

constexpr int kAdSortOrder = 32000; // above every screen, popup and curtain
const Color kInk{0.25f, 0.14f, 0.16f, 1};
const Color kBadge{1.0f, 0.84f, 0.30f, 1};
const Color kPaper{1, 0.98f, 0.95f, 1};

// Builds the canvas on first use and keeps it in slot. Without DontDestroyOnLoad a scene switch
// would take the ads with it.
GameObject* CanvasRoot(engine::Handle<engine::Canvas>& slot, const char* name, int order) {
    if (!slot) {
        engine::Canvas* c = engine::NewCanvas(name, order);
        c->gameObject()->DontDestroyOnLoad();
        slot = c;
    }
    return slot->gameObject();
}

GameObject* AdRoot() {
    static engine::Handle<engine::Canvas> canvas;
    return CanvasRoot(canvas, "AdCanvas", kAdSortOrder);
}

engine::SolidRect* Fill(GameObject* go, Color c, bool raycast = false) {
    auto* r = go->AddComponent<engine::SolidRect>();
    r->SetColor(c);
    r->SetRaycastTarget(raycast);
    return r;
}

// The pivot says which point of the box sits at pos from the anchor. Boxes let taps through; a
// caller that wants them must turn the raycast target on.
GameObject* Box(GameObject* parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, Color c,
                Vec2 pivot = {0.5f, 0.5f}) {
    GameObject* go = engine::NewUIObject(name, parent);
    engine::RectOf(go)->Place(anchor, pos, size, pivot);
    Fill(go, c);
    return go;
}

// The label fills its parent, so the parent's size sets the text area. That is why texts sit in
// boxes of clear colour.
engine::Text* Label(GameObject* parent, const char* name, const std::string& text, int size,
                    Color c, bool bold = false,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
    GameObject* go = engine::NewUIObject(name, parent);
    engine::RectOf(go)->Stretch();
    auto* t = go->AddComponent<engine::Text>();
    t->SetRichText(false); // texts of ads are data, never markup
    t->SetText(text);
    t->SetFontSize(size);
    t->SetBold(bold);
    t->SetColor(c);
    t->SetAlignment(align);
    t->SetRaycastTarget(false);
    return t;
}

// The "Ad" badge every ad carries.
void AdBadge(GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 pivot, float scale = 1) {
    GameObject* b = Box(parent, "AdBadge", anchor, pos, {120 * scale, 68 * scale}, kBadge, pivot);
    Label(b, "Label", "Ad", static_cast<int>(44 * scale), kInk, true);
}

// A plain close X: a round-cornered dark tile with two crossed bars.
GameObject* CloseX(GameObject* parent, const char* name, Vec2 anchor, Vec2 pos, float size,
                   std::function<void()> onClick) {
    // The pivot is the top right corner, so pos is the gap to the corner of the parent.
    GameObject* go = Box(parent, name, anchor, pos, {size, size}, kInk.WithAlpha(0.85f), {1, 1});
    auto* bg = go->GetComponent<engine::SolidRect>();
    // Box leaves this off, and the button needs a graphic that takes taps.
    bg->SetRaycastTarget(true);
    for (float angle : {45.0f, -45.0f}) {
        // At size 120 each bar is 74.4 long and 14.4 thick, turned 45 degrees either way.
        GameObject* bar =
            Box(go, "Bar", {0.5f, 0.5f}, {0, 0}, {size * 0.62f, size * 0.12f}, Color::White());
        engine::RectOf(bar)->SetLocalRotation(angle);
    }
    auto* button = go->AddComponent<engine::Button>();
    button->SetTargetGraphic(bg);
    button->onClick.Add(std::move(onClick));
    return go;
}

// The creative: a logo tile, the game's title and tagline, and a call-to-action pill.
void Creative(GameObject* card, const AdCreative& c, float scale) {
    // Offsets run from the card's centre. At scale 1 the logo covers 140 to 520, the title -45 to
    // 85, the tagline -155 to -65 and the button -405 to -255, so nothing overlaps; changing one
    // size means checking its neighbours.
    GameObject* logo =
        Box(card, "Logo", {0.5f, 0.5f}, {0, 330 * scale}, {380 * scale, 380 * scale}, c.Accent);
    Box(logo, "LogoInner", {0.5f, 0.5f}, {0, 0}, {250 * scale, 250 * scale},
        Color::Lerp(c.Accent, Color::White(), 0.55f));
    // Without a title its place stays blank and the other parts do not move.
    if (!c.Title.empty()) {
        GameObject* title = Box(card, "Title", {0.5f, 0.5f}, {0, 20 * scale},
                                {860 * scale, 130 * scale}, Color::Clear());
        Label(title, "Text", c.Title, static_cast<int>(92 * scale), kInk, true);
    }
    GameObject* tag = Box(card, "Tagline", {0.5f, 0.5f}, {0, -110 * scale},
                          {860 * scale, 90 * scale}, Color::Clear());
    Label(tag, "Text", c.Tagline, static_cast<int>(50 * scale), kInk.WithAlpha(0.8f));
    GameObject* cta =
        Box(card, "CtaBtn", {0.5f, 0.5f}, {0, -330 * scale}, {560 * scale, 150 * scale}, c.Accent);
    Label(cta, "Text", c.Cta, static_cast<int>(58 * scale), Color::White(), true);
    auto* button = cta->AddComponent<engine::Button>();
    button->SetTargetGraphic(cta->GetComponent<engine::SolidRect>());
    cta->GetComponent<engine::SolidRect>()->SetRaycastTarget(true);
    // The title is copied because c is a reference that may be gone when the tap comes.
    button->onClick.Add([title = c.Title] { engine::Log::Info("House ad tapped: {0}", title); });
}

} // namespace

// ---------------------------------------------------------------- full-screen ad

HouseAdOverlay* HouseAdOverlay::Open(FullScreenAdRequest request) {
    GameObject* go = engine::NewUIObject("HouseAdOverlay", AdRoot());
    go->SetAsLastSibling();
    auto* overlay = go->AddComponent<HouseAdOverlay>();
    // The request must be in place before Build, which reads its creative and kind, and Refresh
    // needs the widgets Build makes.
    overlay->request_ = std::move(request);
    // A negative countdown counts as 0, and the ad is then done at its first Update.
    overlay->left_ = std::max(0.0f, overlay->request_.CountdownSeconds);
    overlay->Build();
    overlay->Refresh();
    return overlay;
}

void HouseAdOverlay::Build() {
    GameObject* root = gameObject();
    engine::RectOf(root)->Stretch();
    Fill(root, Color{0.08f, 0.06f, 0.07f, 0.94f}, true); // the game below takes no taps
    GameObject* card =
        Box(root, "AdCard", {0.5f, 0.5f}, {0, -40}, {960, 1500}, request_.Creative.Background);
    Creative(card, request_.Creative, 1.0f);
    GameObject* note = Box(card, "HouseAdNote", {0.5f, 0}, {0, 60}, {900, 60}, Color::Clear());
    Label(note, "Text", "An ad for another game by the Nomcast team", 34, kInk.WithAlpha(0.7f));

    AdBadge(root, {0, 1}, {40, -40}, {0, 1});
    GameObject* bar = Box(root, "TimeBar", {0, 1}, {0, 0}, {1080, 14}, kBadge, {0, 1});
    timeBar_ = engine::RectOf(bar);
    // Shares its corner with the close X: for ads without a reward the X appears only when the
    // countdown disappears.
    countdown_ =
        Box(root, "Countdown", {1, 1}, {-40, -40}, {120, 120}, kInk.WithAlpha(0.85f), {1, 1});
    countdownText_ = Label(countdown_, "Text", "", 56, Color::White(), true);
    closeBtn_ = CloseX(root, "CloseBtn", {1, 1}, {-40, -40}, 120, [this] { Close(); });
    if (request_.Kind == FullScreenAdKind::Rewarded) {
        GameObject* n =
            Box(root, "RewardNote", {0.5f, 1}, {0, -60}, {620, 90}, Color::Clear(), {0.5f, 1});
        rewardNote_ = Label(n, "Text", "", 44, Color::White(), true);
        // A rewarded ad shows its X from the start, so the countdown moves left. The X takes 40 to
        // 160 from the right edge and the countdown begins at 180, leaving a gap of 20.
        countdown_->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-180, -40});
    }
}

// A rewarded ad can be closed at any time, at the price of the reward; the other kinds must run to
// the end.
bool HouseAdOverlay::CanClose() const {
    return !closed_ && (done_ || request_.Kind == FullScreenAdKind::Rewarded);
}

void HouseAdOverlay::Refresh() {
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears only when the time is over.
    int secs = static_cast<int>(std::ceil(left_));
    countdownText_->SetText(std::to_string(secs));
    countdown_->SetActive(!done_);
    closeBtn_->SetActive(CanClose());
    // Keeps the division below valid for a countdown of 0.
    float total = std::max(0.001f, request_.CountdownSeconds);
    // With 2 of 5 seconds left the bar is 432 wide; its left pivot makes it shrink towards the
    // left edge.
    timeBar_->SetSizeDelta({1080 * std::clamp(left_ / total, 0.0f, 1.0f), 14});
    if (rewardNote_)
        rewardNote_->SetText(done_ ? "Reward earned!" : "Reward in " + std::to_string(secs) + " s");
}

void HouseAdOverlay::Update() {
    if (done_ || closed_) return;
    // Unscaled time keeps the ad counting while the game's own time is paused or slowed.
    left_ -= engine::Time::UnscaledDeltaTime();
    if (left_ <= 0) {
        left_ = 0;
        // Set before the callback, so a handler that closes the ad finds CanClose true, and so the
        // reward is given once.
        done_ = true;
        if (request_.OnCountdownEnd) request_.OnCountdownEnd();
    }
    // The callback may have closed the ad, whose widgets should then be left alone.
    if (!closed_) Refresh();
}

bool HouseAdOverlay::Close() {
    if (!CanClose()) return false;
    // Set first, so a second tap or a call from inside the callback returns false.
    closed_ = true;
    // Moved to a local because the request belongs to the object being destroyed; after Destroy no
    // member is touched.
    auto onClosed = std::move(request_.OnClosed);
    GameObject::Destroy(gameObject());
    if (onClosed) onClosed();
    return true;
}

// For an owner that is going away itself: OnClosed is not called, and closed_ stops Update from
// counting on to a reward.
void HouseAdOverlay::Dismiss() {
    closed_ = true;
    GameObject::Destroy(gameObject());
}

// ---------------------------------------------------------------- banner, collapse, native card

engine::GameObject* BuildBannerStrip(const AdCreative& c) {
    GameObject* go = engine::NewUIObject("BannerAd", AdRoot());
    auto* rt = engine::RectOf(go);
    // Anchored to both bottom corners, so a width delta of 0 means the full canvas width, and the
    // bottom pivot makes the strip grow upwards.
    rt->SetAnchors({0, 0}, {1, 0});
    rt->SetPivot({0.5f, 0});
    rt->SetSizeDelta({0, kBannerStripHeight});
    // The strip takes taps itself, so they do not reach the game behind it.
    Fill(go, c.Background, true);
    Box(go, "Edge", {0.5f, 1}, {0, 0}, {1080, 6}, kInk.WithAlpha(0.25f), {0.5f, 1});
    AdBadge(go, {0, 1}, {16, -16}, {0, 1}, 0.7f);
    Box(go, "Logo", {0, 0.5f}, {130, 0}, {112, 112}, c.Accent, {0, 0.5f});
    GameObject* title =
        Box(go, "Title", {0, 0.5f}, {270, 28}, {520, 70}, Color::Clear(), {0, 0.5f});
    Label(title, "Text", c.Title, 46, kInk, true, engine::TextAnchor::MiddleLeft);
    GameObject* tag =
        Box(go, "Tagline", {0, 0.5f}, {270, -34}, {520, 50}, Color::Clear(), {0, 0.5f});
    Label(tag, "Text", c.Tagline, 32, kInk.WithAlpha(0.8f), false, engine::TextAnchor::MiddleLeft);
    // On a canvas 1080 wide the button starts at 830, clear of the texts, which end at 790.
    GameObject* cta = Box(go, "CtaBtn", {1, 0.5f}, {-30, 0}, {220, 96}, c.Accent, {1, 0.5f});
    Label(cta, "Text", c.Cta, 36, Color::White(), true);
    // Starts hidden; the mediation activates it once it is both loaded and wanted.
    go->SetActive(false);
    return go;
}

CollapseBannerView* CollapseBannerView::Open(const AdCreative& c, std::function<void()> onClosed) {
    GameObject* go = engine::NewUIObject("CollapseAd", AdRoot());
    auto* rt = engine::RectOf(go);
    rt->SetAnchors({0, 0}, {1, 0});
    rt->SetPivot({0.5f, 0});
    rt->SetSizeDelta({0, 560});
    Fill(go, c.Background, true);
    AdBadge(go, {0, 1}, {20, -20}, {0, 1}, 0.8f);
    GameObject* content = Box(go, "Content", {0.5f, 0.5f}, {0, -30}, {1080, 540}, Color::Clear());
    // Halving the content lets the full-size creative fit: its reach of 520 up and 405 down
    // becomes 260 and 202.5, which with the shift of -30 stays inside the 560 high panel.
    engine::RectOf(content)->SetLocalScale(0.5f);
    Creative(content, c, 1.0f);
    auto* view = go->AddComponent<CollapseBannerView>();
    view->onClosed_ = std::move(onClosed);
    // The raw pointer is enough because the button is a child of the view's own object.
    CloseX(go, "CollapseBtn", {1, 1}, {-20, -20}, 96, [view] { view->Collapse(); });
    return view;
}

// Works like HouseAdOverlay::Close, with no countdown to wait for: the flag makes onClosed run at
// most once, and the local copy outlasts the view.
void CollapseBannerView::Collapse() {
    if (closed_) return;
    closed_ = true;
    auto onClosed = std::move(onClosed_);
    GameObject::Destroy(gameObject());
    if (onClosed) onClosed();
}

void CollapseBannerView::Dismiss() {
    closed_ = true;
    GameObject::Destroy(gameObject());
}

// Gives the units BuildNativeCard expects for canvasPoint, and creates the ad canvas if there is
// none yet.
Vec2 ScreenToAdCanvas(Vec2 viewportPixels) {
    return AdRoot()->GetComponent<engine::Canvas>()->ScreenToCanvas(viewportPixels);
}

engine::GameObject* BuildNativeCard(const AdCreative& c, Vec2 canvasPoint) {
    GameObject* go = engine::NewUIObject("NativeAdCard", AdRoot());
    // Anchored to the canvas's bottom left corner, the origin that canvasPoint is measured from.
    engine::RectOf(go)->Place({0, 0}, canvasPoint, {900, 260});
    Fill(go, kPaper, true);
    AdBadge(go, {0, 1}, {14, -14}, {0, 1}, 0.6f);
    Box(go, "Icon", {0, 0.5f}, {110, -10}, {170, 170}, c.Accent, {0, 0.5f});
    GameObject* title =
        Box(go, "Title", {0, 0.5f}, {310, 50}, {560, 70}, Color::Clear(), {0, 0.5f});
    Label(title, "Text", c.Title, 44, kInk, true, engine::TextAnchor::MiddleLeft);
    GameObject* body = Box(go, "Body", {0, 0.5f}, {310, -10}, {560, 50}, Color::Clear(), {0, 0.5f});
    Label(body, "Text", c.Tagline, 30, kInk.WithAlpha(0.8f), false, engine::TextAnchor::MiddleLeft);
    // The button ends 90 above the card's bottom edge and the body text starts at 95, so a taller
    // button would run into it.
    GameObject* cta = Box(go, "CtaBtn", {1, 0}, {-24, 20}, {220, 70}, c.Accent, {1, 0});
    Label(cta, "Text", c.Cta, 32, Color::White(), true);
    return go;
}

} // namespace services
