// A minimal engine scene for the runner's smoke test: a panel with a button that opens a box.
#include "app/demos/Demo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace {
using namespace engine;

// Each click flips the target's own active flag, so a second click hides the box again. Whoever
// adds the component must set target before the first click, as the demo does right after
// AddComponent.
struct OpenOnClick : Component, IPointerClickHandler {
    GameObject* target = nullptr;
    void OnPointerClick(PointerEventData&) override { target->SetActive(!target->ActiveSelf()); }
};

// Gives the box and its button the same make-up: a placed rectangle filled with one colour.
GameObject* Box(const char* name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size, Color c) {
    GameObject* go = NewUIObject(name, parent);
    RectOf(go)->Place(anchor, pos, size);
    go->AddComponent<SolidRect>()->SetColor(c);
    return go;
}
} // namespace

NOMCAST_DEMO(smoke) {
    Canvas* canvas = NewCanvas("Canvas");
    GameObject* root = canvas->gameObject();
    GameObject* panel = NewUIObject("SmokePanel", root);
    RectOf(panel)->Stretch();
    panel->AddComponent<SolidRect>()->SetColor(Color::Hex(0xFCE8D8));
    GameObject* box = Box("Box", panel, {0.5f, 0.65f}, {0, 0}, {500, 500}, Color::Hex(0xF7A8B8));
    // Hidden at the start, so the first click shows it.
    box->SetActive(false);
    GameObject* btn = Box("OpenBtn", panel, {0.5f, 0.2f}, {0, 0}, {420, 160}, Color::Hex(0x8FD8C0));
    btn->AddComponent<OpenOnClick>()->target = box;
}
