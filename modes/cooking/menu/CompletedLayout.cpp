// The completed screen's layout: a warm backdrop with slowly turning rays, "Yummy!" over the
// dish just made on the kitchen counter, and the button on to the next dish or the stream.
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "modes/cooking/DecorCtrl.h"
#include "modes/cooking/menu/CompletedPanel.h"
#include "shell/ScenesKit.h"
#include "ui/AlphaTweenAnim.h"

#include <fmt/format.h>

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;

namespace {

engine::UIImage* Img(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size,
                     const char* sprite = nullptr) {
    auto* go = kit::Node(name, parent, {0.5f, 0.5f}, pos, size);
    auto* img = sprite ? kit::Picture(go, sprite) : go->AddComponent<engine::UIImage>();
    img->SetRaycastTarget(false);
    img->SetPreserveAspect(true);
    return img;
}

DecorCtrl* Display(const char* name, GameObject* parent) {
    auto* go = kit::Node(name, parent, {0.5f, 0.5f}, {0, 0}, {500, 420});
    engine::RectOf(go)->SetLocalScale(1.25f);
    go->SetActive(false);
    return go->AddComponent<DecorCtrl>();
}

// The fried piece: raw under fried under the glaze, as the recipe built it.
DecorCtrl* ChickenDisplay(GameObject* parent) {
    auto* d = Display("ChickenDisplay", parent);
    for (DecorType kind : {DecorType::Chicken, DecorType::Flour, DecorType::Sauce})
        d->_slots[kind].emplace_back(Img(fmt::format("Layer{0}", static_cast<int>(kind)),
                                         d->gameObject(), {0, 40}, {300, 300}));
    return d;
}

// The bowl with the cooked noodles is drawn here; the toppings spread over it.
DecorCtrl* NoodleDisplay(GameObject* parent) {
    auto* d = Display("NoodleDisplay", parent);
    Img("Bowl", d->gameObject(), {0, 0}, {400, 353}, "dish_noodle_99");
    Img("Noodles", d->gameObject(), {0, 60}, {300, 197}, "noodle_cooked_ramen");
    const Vec2 veg[] = {{-100, 80}, {-50, 120}, {-120, 40}};
    const Vec2 meat[] = {{90, 90}, {40, 50}, {120, 50}};
    for (int i = 0; i < 3; ++i) {
        d->_slots[DecorType::Vegetable].emplace_back(
            Img(fmt::format("Vegetable{0}", i), d->gameObject(), veg[i], {96, 96}));
        d->_slots[DecorType::Meat].emplace_back(
            Img(fmt::format("Meat{0}", i), d->gameObject(), meat[i], {96, 96}));
    }
    return d;
}

DecorCtrl* DrinkDisplay(GameObject* parent) {
    auto* d = Display("DrinkDisplay", parent);
    Img("Glass", d->gameObject(), {0, 30}, {220, 336}, "cup_glass");
    d->_slots[DecorType::Water].emplace_back(Img("Drink", d->gameObject(), {0, 8}, {160, 240}));
    return d;
}

void Rays(GameObject* root) {
    auto* rays = Img("Rays", root, {0, 180}, {1300, 1300}, "fx_rays");
    rays->SetColor(engine::Color::White().WithAlpha(0.55f));
    engine::DOLocalRotate(rays->Rect(), -360, 24, engine::RotateMode::FastBeyond360)
        .SetLoops(-1, engine::LoopType::Incremental)
        .SetEase(engine::Ease::Linear)
        .SetLink(rays->gameObject());
}

} // namespace

CompletedPanel* CompletedPanel::Build(GameObject* canvas) {
    auto* root = engine::NewUIObject("CompletedPanel", canvas);
    root->SetActive(false);
    engine::RectOf(root)->Stretch();
    root->AddComponent<engine::CanvasGroup>();
    auto* panel = root->AddComponent<CompletedPanel>();
    auto* fade = root->AddComponent<AlphaTweenAnim>();
    fade->_duration = 0.3f;
    panel->_anim = fade;
    auto* bg = kit::Node("Background", root, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    engine::RectOf(bg)->Stretch(-40, -40, -40, -40);
    bg->AddComponent<engine::SolidRect>()->SetColor(kit::Butter);
    Rays(root);
    auto* counter = Img("Counter", root, {0, -90}, {1080, 760}, "kitchen_counter");
    counter->SetPreserveAspect(false);
    auto* title = kit::Node("Title", root, {0.5f, 1}, {0, -200}, {960, 170}, {0.5f, 1});
    auto* t = kit::Label(title, "Yummy!", 130, kit::Pink, TextAnchor::MiddleCenter, true);
    t->SetOutline(kit::Ink, 7);
    auto* sub = kit::Node("Subtitle", root, {0.5f, 1}, {0, -380}, {900, 80}, {0.5f, 1});
    kit::Label(sub, "Dish complete!", 56, kit::Ink, TextAnchor::MiddleCenter, true);

    auto* attach = kit::Node("ItemAttachment", root, {0.5f, 0.5f}, {0, 150}, {10, 10});
    panel->_itemAttachment = engine::RectOf(attach);
    panel->_chickenCtrl = ChickenDisplay(root);
    panel->_noodleCtrl = NoodleDisplay(root);
    panel->_waterCtrl = DrinkDisplay(root);

    auto* make =
        kit::PillButton("MakeBtn", root, "pink", {0.5f, 0}, {0, 230}, {720, 190}, "Next Dish", 72);
    engine::RectOf(make->gameObject())->SetPivot({0.5f, 0});
    panel->_makeTxt = make->gameObject()->FindChild("Text")->GetComponent<engine::Text>();
    panel->_makeBtn = make;
    return panel;
}
