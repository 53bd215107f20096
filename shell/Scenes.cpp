/*
 * Builds in code the loading scene and the shared parts of the game scene, wiring components
 * together through their fields. The loading texts and title foods sit in tables read both by the
 * screen's builder and by the functions that tell what to prepare ahead. For the game scene,
 * BuildUICanvas comes first, screens are added next, and FinishOverlays then hangs the overlays on
 * the same canvas.
 */
#include "shell/Scenes.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Runtime.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIImage.h"
#include "services/Services.h"
#include "shell/AudioManager.h"
#include "shell/DataManagerComponent.h"
#include "shell/FadeTransition.h"
#include "shell/GameManager.h"
#include "shell/GameTimer.h"
#include "shell/ItemDecorManager.h"
#include "shell/LoadSceneUI.h"
#include "shell/NotifyCtrl.h"
#include "shell/ObjectPool.h"
#include "shell/Observer.h"
#include "shell/SceneSingletonRegistrar.h"
#include "shell/ScenesKit.h"
#include "shell/TransitionCurtain.h"
#include "shell/TransitionPanel.h"
#include "shell/UIManager.h"

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;

namespace scenes {
namespace {

// Null when the store has no such clip, which leaves the panel's sound unset.
std::shared_ptr<engine::AudioClip> Clip(const char* name) {
    return engine::AssetStore::Find<engine::AudioClip>(name);
}

// The fill area is inset by 6 on each side, so the back shows as a rim: a bar of 820 by 72 leaves
// 808 by 60 for the fill. The slider drives the rect of Fill inside that area.
engine::Slider* LoadingBar(GameObject* parent) {
    auto* bar = kit::Node("SliderLoading", parent, {0.5f, 0}, {0, 420}, {820, 72});
    kit::Picture(bar, "progress_back");
    auto* area = engine::NewUIObject("FillArea", bar);
    engine::RectOf(area)->Stretch(6, 6, 6, 6);
    auto* fill = engine::NewUIObject("Fill", area);
    engine::RectOf(fill)->Stretch();
    kit::Picture(fill, "progress_fill");
    auto* slider = bar->AddComponent<engine::Slider>();
    slider->SetProgressMode(true);
    slider->SetFillRect(engine::RectOf(fill));
    slider->SetTransition(engine::Transition::None);
    return slider;
}

// A white picture the size of its rect: a flat colour drawn like every other picture. The texture
// is the backdrop's own and goes with it.
class WhiteBackdrop : public engine::Component {
public:
    // Returns false without a renderer or when no texture could be made. It does so before any
    // component is added, so the caller can still put another graphic on the same object.
    static bool Add(GameObject* go, engine::Color color) {
        auto* platform = engine::Runtime::GetPlatform();
        engine::RenderBackend* renderer = platform ? platform->Renderer() : nullptr;
        if (!renderer) return false;
        engine::Image white;
        white.width = white.height = 3; // not a power of two, like the atlas pages
        // Four bytes for each pixel, 3 * 3 * 4 = 36 in all, each 255: opaque white, which the
        // image's colour then tints.
        white.rgba.assign(size_t(white.width * white.height * 4), 255);
        const engine::TextureId id = renderer->CreateTexture(white, true);
        if (id == 0) return false;
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = "white";
        sprite->texture = id;
        sprite->size = {3, 3};
        auto* image = go->AddComponent<engine::UIImage>();
        image->SetSprite(sprite);
        image->SetColor(color);
        // From here the component owns the texture and releases it in OnDestroy.
        go->AddComponent<WhiteBackdrop>()->texture_ = id;
        return true;
    }

protected:
    void OnDestroy() override {
        auto* platform = engine::Runtime::GetPlatform();
        // At shutdown the platform or renderer may already be gone, and then there is nothing to
        // release the texture through.
        if (engine::RenderBackend* r = platform ? platform->Renderer() : nullptr)
            r->DestroyTexture(texture_);
    }

private:
    engine::TextureId texture_ = 0;
};

} // namespace

namespace {
constexpr const char* kTitleFoods[] = {"donut", "boba_tea", "chicken_drumstick"};
// The loading screen's texts, listed once for the screen and for the glyphs its first frame
// renders ahead.
struct LoadingText {
    const char* text;
    int size;
    bool bold;
};
constexpr LoadingText kTitle{"Nomcast", 130, true};
constexpr LoadingText kTagline{"Feed the streamer.\nGrow your channel.", 44, false};
constexpr LoadingText kLoadingLabel{"Loading...", 48, true};
constexpr LoadingText kTip{"Tip: hold the food at the mouth until it is gone!", 36, false};
// The builder picks entries by name to give each its own place and colour, while
// LoadingScreenTexts walks this list. A text added to the screen must be listed here too, or its
// glyphs are not prepared ahead.
constexpr const LoadingText* kLoadingTexts[] = {&kTitle, &kTagline, &kLoadingLabel, &kTip};

// Takes the size and weight from the table entry, so the text drawn matches the sample reported
// for it.
engine::Text* Label(GameObject* parent, const LoadingText& t, engine::Color color) {
    return kit::Label(parent, t.text, t.size, color, TextAnchor::MiddleCenter, t.bold);
}
} // namespace

std::vector<std::string> LoadingScreenSprites() {
    std::vector<std::string> names{"progress_back", "progress_fill"};
    names.insert(names.end(), std::begin(kTitleFoods), std::end(kTitleFoods));
    return names;
}

std::vector<engine::TextSample> LoadingScreenTexts() {
    std::vector<engine::TextSample> texts;
    for (const LoadingText* t : kLoadingTexts) {
        engine::TextSample sample;
        sample.size = float(t->size);
        sample.bold = t->bold;
        sample.text = t->text;
        texts.push_back(std::move(sample));
    }
    return texts;
}

// Returns the loader rather than the root, so that the caller can set what it prefetches. Objects
// are created from back to front, since later siblings draw on top.
LoadSceneUI* BuildLoadingScreen(GameObject* canvas) {
    auto* root = engine::NewUIObject("LoadingPanel", canvas);
    engine::RectOf(root)->Stretch();
    // On a GL renderer the first frame's shaders are built while it is drawn (Mesa's software GL
    // takes about 6 ms for each kind): a picture shader for the art and the text, and one more
    // for flat colour. This screen draws its flat backdrop as a white picture, so its first frame
    // needs only the first.
    if (!WhiteBackdrop::Add(root, kit::Peach))
        root->AddComponent<engine::SolidRect>()->SetColor(kit::Peach);
    auto* card = kit::Panel("TitleCard", root, {0.5f, 0.5f}, {0, 220}, {900, 700});
    // The foods stand at x = -230, 0 and 230. Each is 190 wide, which leaves gaps of 40 and a row
    // 650 wide inside the 900 of the card. The count must match the entries of kTitleFoods.
    for (int i = 0; i < 3; ++i) {
        auto* f =
            kit::Node("Food", card, {0.5f, 1}, {-230.0f + 230 * i, -80}, {190, 190}, {0.5f, 1});
        kit::Picture(f, kTitleFoods[i])->SetPreserveAspect(true);
    }
    auto* title = kit::Node("Title", card, {0.5f, 0.5f}, {0, -20}, {860, 240});
    auto* t = Label(title, kTitle, kit::Pink);
    t->SetOutline(kit::Ink, 7);
    auto* tag = kit::Node("Tagline", card, {0.5f, 0}, {0, 110}, {820, 120});
    Label(tag, kTagline, kit::SoftInk);

    // Label, bar and tip are placed by their centres, measured up from the bottom edge. The label
    // covers 480 to 560, the bar 384 to 456 and the tip 210 to 310, so moving or resizing one
    // means checking the others.
    auto* label = kit::Node("LoadingText", root, {0.5f, 0}, {0, 520}, {820, 80});
    Label(label, kLoadingLabel, kit::Ink);
    auto* loading = root->AddComponent<LoadSceneUI>();
    loading->sliderLoading = LoadingBar(root);
    auto* tip = kit::Node("Tip", root, {0.5f, 0}, {0, 260}, {900, 100});
    Label(tip, kTip, kit::SoftInk);
    return loading;
}

void BuildLoadingScene(engine::Scene&) {
    auto* managers = GameObject::Create("Managers");
    // Must stay ahead of the managers: its Awake stores them as instances before their own Awake
    // can ask for one another.
    managers->AddComponent<SceneSingletonRegistrar>();
    managers->AddComponent<GameManager>();
    managers->AddComponent<AudioManager>();
    // The service controllers survive into the game scene.
    auto* services = GameObject::Create("ServiceControllers");
    services::AddServiceControllers(*services);
    auto* canvas = engine::NewCanvas("Canvas")->gameObject();
    // The hub's room, streamer and button icons decode while the bar fills, not before the first
    // frame (the wallpaper is one page of many, whichever the save has on: it decodes when first
    // drawn).
    BuildLoadingScreen(canvas)->prefetchAfterFirstFrame = {"room", "streamer", "hub"};
}

// Unlike the loading scene's tree, this one has a DataManagerComponent. Code that runs in both
// scenes must therefore test for the save before using it.
GameObject* BuildGameManagers() {
    auto* managers = GameObject::Create("Managers");
    managers->AddComponent<SceneSingletonRegistrar>();
    managers->AddComponent<GameManager>();
    managers->AddComponent<DataManagerComponent>();
    managers->AddComponent<AudioManager>();
    managers->AddComponent<Observer>();
    managers->AddComponent<ObjectPool>();
    managers->AddComponent<GameTimer>();
    managers->AddComponent<ItemDecorManager>();
    return managers;
}

TransitionPanel* BuildTransitionPanel(GameObject* canvas) {
    auto* root = engine::NewUIObject("TransitionPanel", canvas);
    engine::RectOf(root)->Stretch();
    // Takes every touch while the curtain is up.
    auto* blocker = root->AddComponent<engine::SolidRect>();
    // Invisible, but still a graphic that touches can hit.
    blocker->SetColor(engine::Color::Clear());
    auto* panel = root->AddComponent<TransitionPanel>();
    // One of two curtains is built: the skeleton when its data is loaded, otherwise the one from
    // TransitionCurtain. Just one of the two fields is set here, so code using the panel must test
    // which.
    if (engine::AssetStore::Has<engine::SkeletonData>("curtain")) {
        auto* skel = engine::NewUIObject("Curtain", root);
        engine::RectOf(skel)->Stretch();
        auto* g = skel->AddComponent<engine::SkeletonGraphic>();
        g->SetSkeletonData(std::string("curtain"));
        // Touches are left to the blocker on the root.
        g->SetRaycastTarget(false);
        panel->_skelTransition = g;
    } else {
        panel->_curtain = TransitionCurtain::Build(root);
    }
    panel->_soundClose = Clip("curtain-close");
    panel->_soundOpen = Clip("curtain-open");
    // Starts inactive, so it neither draws nor blocks touches until a transition switches it on.
    root->SetActive(false);
    return panel;
}

FadeTransition* BuildFadeTransition(GameObject* canvas) {
    auto* root = engine::NewUIObject("FadeTransition", canvas);
    // Negative insets push each edge 200 units beyond the canvas: on a canvas 1000 wide the cover
    // is 1400 wide.
    engine::RectOf(root)->Stretch(-200, -200, -200, -200);
    root->AddComponent<engine::SolidRect>()->SetColor(kit::Cream);
    auto* fade = root->AddComponent<FadeTransition>();
    fade->_canvasGroup = root->AddComponent<engine::CanvasGroup>();
    root->SetActive(false);
    return fade;
}

NotifyCtrl* BuildNotify(GameObject* canvas) {
    auto* root = kit::Node("Notify", canvas, {0.5f, 0.5f}, {0, 380}, {600, 110});
    auto* img = kit::Picture(root, "progress_back", kit::Ink.WithAlpha(0.92f));
    // Without the sprite the toast is a flat rectangle, drawn slightly more transparent.
    if (!img->GetSprite()) img->SetColor(kit::Ink.WithAlpha(0.85f));
    // Neither the back nor the text takes touches, so buttons under the toast can still be
    // pressed.
    img->SetRaycastTarget(false);
    auto* layout = root->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetPadding({56, 56, 26, 26});
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    auto* text = engine::NewUIObject("Message", root);
    auto* t = text->AddComponent<engine::Text>();
    t->SetFontSize(46);
    t->SetBold(true);
    t->SetColor(kit::Cream);
    t->SetAlignment(TextAnchor::MiddleCenter);
    // The message is not wrapped at the width of its rect.
    t->SetWrap(engine::HorizontalWrap::Overflow);
    t->SetRaycastTarget(false);
    // Tags in a message are shown as typed instead of being read as markup.
    t->SetRichText(false);
    auto* notify = root->AddComponent<NotifyCtrl>();
    notify->_message = t;
    notify->_canvasGroup = root->AddComponent<engine::CanvasGroup>();
    // Left active, unlike the two transitions above.
    return notify;
}

// The UIManager sits on the canvas object itself, which is why FinishOverlays can use its
// gameObject as the parent of the overlays.
UIManager* BuildUICanvas() {
    auto* canvas = engine::NewCanvas("Canvas");
    auto* ui = canvas->gameObject()->AddComponent<UIManager>();
    ui->_canvas = canvas;
    return ui;
}

// Call this after the screens are in. The order here is also the draw order: the curtain covers
// the fade, and the toast shows above both.
void FinishOverlays(UIManager* ui) {
    auto* canvas = ui->gameObject();
    ui->_fadeTransition = BuildFadeTransition(canvas);
    ui->_transitionPanel = BuildTransitionPanel(canvas);
    ui->_notifyCtrl = BuildNotify(canvas);
}

} // namespace scenes
