#include "live/DrinkGlass.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

using engine::GameObject;
using engine::RectOf;
using engine::UIImage;
using engine::Vec2;

namespace drink_glass {
namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};

UIImage* Picture(const std::string& name, GameObject* parent, const std::string& sprite, Vec2 pos,
                 Vec2 size, Vec2 pivot = kCentre) {
    GameObject* go = engine::NewUIObject(name, parent);
    RectOf(go)->Place(kCentre, pos, size, pivot);
    auto* img = go->AddComponent<UIImage>();
    if (!sprite.empty()) img->SetSprite(sprite);
    img->SetRaycastTarget(false);
    return img;
}

} // namespace

Glass Build(const std::string& name, GameObject* parent, Vec2 pos, float height) {
    float scale = height / kSize.y;
    Glass g;
    g.root = engine::NewUIObject(name, parent);
    RectOf(g.root)->Place({0.5f, 0}, pos, kSize * scale);
    GameObject* glass = engine::NewUIObject("Glass", g.root);
    RectOf(glass)->Place(kCentre, {0, 0}, kSize);
    RectOf(glass)->SetLocalScale(scale);
    Picture("Back", glass, "soda_cup_back", {0, 0}, kSize);
    g.inside = engine::NewUIObject("Inside", glass);
    RectOf(g.inside)->Stretch();
    Picture("Front", glass, "soda_cup_front", {0, 0}, kSize);
    return g;
}

UIImage* AddDrink(GameObject* inside, const std::string& name, float level) {
    GameObject* column = engine::NewUIObject(name, inside);
    RectOf(column)->Place(kCentre, {0, kFloor}, {kWidth, kFull * engine::Clamp01(level)},
                          {0.5f, 0});
    column->AddComponent<engine::RectMask>();
    // The drink picture keeps its full size under the mask, so its bubbles stay put as it falls.
    // It is laid out at the drink pictures' own size and scaled up to the column, so a display
    // that draws it at its native size still fills the glass.
    UIImage* drink = Picture("Drink", column, "", {0, 0}, kDrinkPicture, {0.5f, 0});
    RectOf(drink->gameObject())->SetAnchors({0.5f, 0}, {0.5f, 0});
    RectOf(drink->gameObject())->SetLocalScale({kWidth / kDrinkPicture.x, kFull / kDrinkPicture.y});
    UIImage* shine = Picture("Surface", column, "soda_surface", {0, 0}, {kWidth, 44}, {0.5f, 1});
    RectOf(shine->gameObject())->SetAnchors({0.5f, 1}, {0.5f, 1});
    return drink;
}

UIImage* AddIce(GameObject* parent, const std::string& name, Vec2 pos, float degrees) {
    UIImage* cube = Picture(name, parent, "ice_cube", pos, {120, 112});
    RectOf(cube->gameObject())->SetLocalRotation(degrees);
    return cube;
}

UIImage* AddStraw(GameObject* inside) {
    UIImage* straw = Picture("Straw", inside, "straw_blue", {52, -300}, {80, 860}, {0.5f, 0.04f});
    RectOf(straw->gameObject())->SetLocalRotation(-10);
    return straw;
}

} // namespace drink_glass
