// The completed screen's layout: a warm backdrop with slowly turning rays, "Yummy!" over the
// dish just made on the kitchen counter, and the button on to the next dish or the stream.
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "live/DrinkGlass.h"
#include "modes/cooking/CookLayoutKit.h"
#include "modes/cooking/DecorCtrl.h"
#include "modes/cooking/menu/CompletedPanel.h"
#include "shell/ScenesKit.h"
#include "ui/AlphaTweenAnim.h"

#include <fmt/format.h>

#include <iterator>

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

// A dish display stands on the counter: its bottom centre goes to the item attachment.
DecorCtrl* Display(const char* name, GameObject* parent) {
    auto* go = kit::Node(name, parent, {0.5f, 0.5f}, {0, 0}, {640, 600}, {0.5f, 0});
    go->SetActive(false);
    return go->AddComponent<DecorCtrl>();
}

// A picture on the display's bottom edge.
engine::UIImage* Standing(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size,
                          const char* sprite = nullptr) {
    auto* img = Img(name, parent, pos, size, sprite);
    engine::RectOf(img->gameObject())->SetAnchors({0.5f, 0}, {0.5f, 0});
    return img;
}

// The serving plate as the recipe filled it: every piece fried in the chosen flour under the
// chosen sauce. The raw piece is not drawn here; the coat covers it whole.
DecorCtrl* ChickenDisplay(GameObject* parent) {
    auto* d = Display("ChickenDisplay", parent);
    constexpr float scale = 1.15f;
    auto* plate = Standing("Plate", d->gameObject(), {0, cookkit::PlateSize.y * scale / 2},
                           cookkit::PlateSize * scale, "serving_plate");
    // Each piece lies a little turned, as served.
    constexpr float turns[] = {-18, 16, -6};
    static_assert(std::size(turns) == std::size(cookkit::PlatePieces));
    int i = 0;
    for (const Vec2& at : cookkit::PlatePieces) {
        auto* piece = kit::Node(fmt::format("Piece{0}", i), plate->gameObject(), {0.5f, 0.5f},
                                Vec2{at.x, at.y * 2 + 22} * scale, {300, 300});
        engine::RectOf(piece)->SetLocalRotation(turns[i++]);
        // A little larger than on the recipe's plate: the dish is this screen's hero.
        engine::RectOf(piece)->SetLocalScale(cookkit::PlatePieceScale * scale * 1.2f);
        d->_slots[DecorType::Flour].emplace_back(Img("Fried", piece, {0, 0}, {300, 300}));
        d->_slots[DecorType::Sauce].emplace_back(Img("Sauce", piece, {0, 0}, {300, 300}));
    }
    return d;
}

// The bowl with the chosen noodles cooked in it (the screen draws them); the toppings spread
// over the noodles.
DecorCtrl* NoodleDisplay(GameObject* parent, engine::UIImage** noodles) {
    auto* d = Display("NoodleDisplay", parent);
    constexpr float bowl = 353 * 1.2f / 2; // the bowl's centre over the counter
    Standing("Bowl", d->gameObject(), {0, bowl}, {480, 424}, "dish_noodle_99");
    *noodles = Standing("Noodles", d->gameObject(), {0, bowl + 78}, {360, 236});
    const Vec2 veg[] = {{-104, 62}, {-44, 90}, {-138, 26}};
    const Vec2 meat[] = {{100, 70}, {40, 40}, {136, 30}};
    for (int i = 0; i < 3; ++i) {
        d->_slots[DecorType::Vegetable].emplace_back(Standing(
            fmt::format("Vegetable{0}", i), d->gameObject(), veg[i] + Vec2{0, bowl}, {110, 110}));
        d->_slots[DecorType::Meat].emplace_back(Standing(fmt::format("Meat{0}", i), d->gameObject(),
                                                         meat[i] + Vec2{0, bowl}, {110, 110}));
    }
    return d;
}

// The glass the drink recipe filled, as it left it: full, ice afloat, the straw in.
DecorCtrl* DrinkDisplay(GameObject* parent) {
    auto* d = Display("DrinkDisplay", parent);
    constexpr float height = 430;
    drink_glass::Glass glass = drink_glass::Build("Cup", d->gameObject(), {0, height / 2}, height);
    d->_slots[DecorType::Water].emplace_back(drink_glass::AddDrink(glass.inside, "Level", 1));
    const Vec2 ice[] = {{-112, 222}, {6, 236}, {116, 218}, {-40, 176}};
    for (int i = 0; i < 4; ++i)
        drink_glass::AddIce(glass.inside, fmt::format("Ice{0}", i), ice[i], i % 2 ? 12.0f : -10.0f);
    drink_glass::AddStraw(glass.inside);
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

    // On the counter's top, where the dish stands.
    auto* attach = kit::Node("ItemAttachment", root, {0.5f, 0.5f}, {0, -40}, {10, 10});
    panel->_itemAttachment = engine::RectOf(attach);
    panel->_chickenCtrl = ChickenDisplay(root);
    engine::UIImage* noodles = nullptr;
    panel->_noodleCtrl = NoodleDisplay(root, &noodles);
    panel->_noodles = noodles;
    panel->_waterCtrl = DrinkDisplay(root);

    auto* make =
        kit::PillButton("MakeBtn", root, "pink", {0.5f, 0}, {0, 230}, {720, 190}, "Next Dish", 72);
    engine::RectOf(make->gameObject())->SetPivot({0.5f, 0});
    panel->_makeTxt = make->gameObject()->FindChild("Text")->GetComponent<engine::Text>();
    panel->_makeBtn = make;
    return panel;
}
