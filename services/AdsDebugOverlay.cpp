/*
 * Builds the on-screen panel for inspecting the ads and updates it from the controller on each
 * frame. Open creates a canvas, hands it the controller and builds two groups of controls: one for
 * starting the SDK by hand, the other for use once it runs. Button presses go straight to the
 * controller, and nothing is sent back: Update polls its debug lines and its initialized state.
 * The overlay only holds a handle to the controller and removes itself once the controller is
 * gone.
 */
#include "services/AdsDebugOverlay.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "services/AdsController.h"

#include <functional>

namespace services {
using engine::Color;
using engine::GameObject;

namespace {

constexpr int kDebugSortOrder = 32500; // over the ads it inspects

// Positions count from the parent's top-left corner, so a negative y moves the panel down.
GameObject* Panel(GameObject* parent, const char* name, engine::Vec2 pos, engine::Vec2 size,
                  Color c) {
    GameObject* go = engine::NewUIObject(name, parent);
    engine::RectOf(go)->Place({0, 1}, pos, size, {0, 1});
    auto* r = go->AddComponent<engine::SolidRect>();
    r->SetColor(c);
    return go;
}

engine::Text* Caption(GameObject* parent, const std::string& text, int size) {
    GameObject* go = engine::NewUIObject("Text", parent);
    engine::RectOf(go)->Stretch(8, 0, 8, 0);
    auto* t = go->AddComponent<engine::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(Color::White());
    t->SetAlignment(engine::TextAnchor::MiddleCenter);
    // The caption covers its parent, so it must let presses through to the button or toggle
    // underneath.
    t->SetRaycastTarget(false);
    return t;
}

void DebugButton(GameObject* parent, const char* name, const std::string& label, float y,
                 float height, std::function<void()> onClick) {
    GameObject* go = Panel(parent, name, {0, y}, {1000, height}, Color{0.3f, 0.3f, 0.34f, 1});
    Caption(go, label, 17);
    auto* b = go->AddComponent<engine::Button>();
    // Relies on the SolidRect that Panel adds to each object it makes.
    b->SetTargetGraphic(go->GetComponent<engine::SolidRect>());
    b->onClick.Add(std::move(onClick));
}

} // namespace

AdsDebugOverlay* AdsDebugOverlay::Open(AdsController* controller) {
    engine::Canvas* canvas = engine::NewCanvas("AdsDebugOverlay", kDebugSortOrder);
    // Keeps the overlay alive when the game changes scenes.
    canvas->gameObject()->DontDestroyOnLoad();
    auto* overlay = canvas->gameObject()->AddComponent<AdsDebugOverlay>();
    // Must come before Build, which copies this handle into the button actions.
    overlay->controller_ = controller;
    overlay->Build();
    return overlay;
}

void AdsDebugOverlay::Build() {
    GameObject* box = Panel(gameObject(), "Box", {10, -10}, {1000, 700}, Color{0, 0, 0, 0.6f});
    box->GetComponent<engine::SolidRect>()->SetRaycastTarget(false);
    GameObject* text = engine::NewUIObject("Lines", box);
    engine::RectOf(text)->Stretch(10, 0, 10, 10);
    lines_ = text->AddComponent<engine::Text>();
    lines_->SetFontSize(17);
    lines_->SetColor(Color::White());
    lines_->SetRaycastTarget(false);

    // The actions hold a copy of the handle and test it at the press, since the controller may be
    // gone by then.
    engine::Handle<AdsController> c = controller_;
    afterInit_ = Panel(box, "Buttons", {0, -460}, {1000, 240}, Color::Clear());
    float y = 0;
    // Each button is 40 high and the next starts 48 lower. The fifth starts at -192 and ends at
    // -232, inside the 240 of its panel, so a sixth would need a taller one.
    auto add = [&](const char* name, const char* label, std::function<void()> fn) {
        DebugButton(afterInit_, name, label, y, 40, std::move(fn));
        y -= 48;
    };
    add("MediationDebuggerBtn", "Mediation Debugger", [c] {
        if (c) c->OpenMediationDebugger();
    });
    add("CreativeDebuggerBtn", "Creative Debugger", [c] {
        if (c) c->OpenCreativeDebugger();
    });
    add("ShowCollapseBtn", "Show Collapse Ad", [c] {
        if (c) c->ShowCollapse();
    });
    add("ShowInterBtn", "Show Inter Ad", [c] {
        if (c) c->ShowInterNative();
    });
    add("RemoveCollapseBtn", "Remove Collapse Ad", [c] {
        if (c) c->RemoveCollapseAd();
    });

    // The box ends at -710, so this group starts 10 below it.
    beforeInit_ = Panel(gameObject(), "BeforeInit", {10, -720}, {1000, 140}, Color::Clear());
    GameObject* toggle =
        Panel(beforeInit_, "EnableTestAdToggle", {0, 0}, {1000, 40}, Color{0.3f, 0.3f, 0.34f, 1});
    Caption(toggle, "Enable Test Ad", 17);
    GameObject* check = Panel(toggle, "Check", {8, -8}, {24, 24}, Color{0.5f, 0.9f, 0.6f, 1});
    enableTestAd_ = toggle->AddComponent<engine::Toggle>();
    enableTestAd_->SetOnGraphic(check->GetComponent<engine::SolidRect>());
    enableTestAd_->SetIsOnWithoutNotify(false);
    // Capturing this is enough here, because the button is a descendant of the overlay's own
    // object.
    DebugButton(beforeInit_, "InitSdkBtn", "Init SDK", -50, 80, [this] { PressInitialize(); });
}

void AdsDebugOverlay::SetEnableTestAd(bool on) {
    enableTestAd_->SetIsOn(on);
}

void AdsDebugOverlay::PressInitialize() {
    // The toggle is read at the press, so only its state at that moment counts.
    if (auto* c = controller_.Get()) c->DebugInitializeSdk(enableTestAd_->IsOn());
}

void AdsDebugOverlay::Update() {
    AdsController* c = controller_.Get();
    if (!c) {
        // Without a controller there is nothing to show; the return keeps the lines below from
        // using a null pointer.
        engine::GameObject::Destroy(gameObject());
        return;
    }
    std::string text;
    for (auto& line : c->DebugLines())
        text += line + "\n";
    lines_->SetText(text);
    // The two groups get opposite states, so the start controls give way to the ad buttons in the
    // first update after the SDK is ready.
    afterInit_->SetActive(c->IsInitialized());
    beforeInit_->SetActive(!c->IsInitialized());
}

} // namespace services
