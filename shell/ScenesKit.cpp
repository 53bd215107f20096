/*
 * Makes the pieces that screen layouts are put together from. Node places an object, Picture gives
 * it an image, and panels and buttons combine the two, with Label adding text. Without a sprite
 * the image stays a flat colour, so a layout keeps its structure when there is no atlas.
 */
#include "shell/ScenesKit.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

namespace kit {

engine::GameObject* Node(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                         engine::Vec2 pos, engine::Vec2 size, engine::Vec2 pivot) {
    auto* go = engine::NewUIObject(name, parent);
    engine::RectOf(go)->Place(anchor, pos, size, pivot);
    return go;
}

engine::UIImage* Picture(engine::GameObject* go, const std::string& sprite, engine::Color tint) {
    auto* img = go->AddComponent<engine::UIImage>();
    img->SetColor(tint);
    // Find, not Get: logic-only runs have no atlas, and a plain colour stands in quietly.
    if (auto s = engine::AssetStore::Find<engine::Sprite>(sprite)) {
        // One border above zero is enough for slicing, which keeps the corners unstretched. This
        // is read before the move below empties s.
        bool sliced = s->border[0] > 0 || s->border[1] > 0 || s->border[2] > 0 || s->border[3] > 0;
        img->SetSprite(std::move(s));
        if (sliced) img->SetType(engine::ImageType::Sliced);
    }
    return img;
}

engine::GameObject* Panel(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                          engine::Vec2 pos, engine::Vec2 size) {
    auto* go = Node(name, parent, anchor, pos, size);
    auto* img = Picture(go, "panel");
    // Replaces the white tint that Picture gives by default.
    if (!img->GetSprite()) img->SetColor(Cream);
    return go;
}

engine::Text* Label(engine::GameObject* parent, const std::string& text, int size,
                    engine::Color color, engine::TextAnchor align, bool bold,
                    const std::string& name) {
    // The text gets a child object of its own, so the parent can carry a picture as well.
    auto* go = engine::NewUIObject(name, parent);
    engine::RectOf(go)->Stretch();
    auto* t = go->AddComponent<engine::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetAlignment(align);
    t->SetBold(bold);
    // Lets touches through to whatever the label lies on, such as a button.
    t->SetRaycastTarget(false);
    return t;
}

// A pill 90 high made from a picture 120 high gets a border scale of 90 / 120 = 0.75; at the
// picture's height or above, the scale is left alone.
engine::Button* PillButton(const std::string& name, engine::GameObject* parent,
                           const std::string& color, engine::Vec2 anchor, engine::Vec2 pos,
                           engine::Vec2 size, const std::string& label, int fontSize) {
    auto* go = Node(name, parent, anchor, pos, size);
    auto* img = Picture(go, "button_pill_" + color);
    if (!img->GetSprite()) img->SetColor(Pink);
    // Lower than its picture, the pill draws its ends smaller with it, so they stay round.
    if (auto& s = img->GetSprite(); s && s->size.y > size.y && size.y > 0)
        img->SetBorderScale(size.y / s->size.y);
    auto* b = go->AddComponent<engine::Button>();
    b->SetTargetGraphic(img);
    auto* text =
        Label(go, label, fontSize, engine::Color::White(), engine::TextAnchor::MiddleCenter, true);
    // Overrides the full stretch set by Label. An inset of 10 on one edge moves the text's centre
    // by 5.
    engine::RectOf(text->gameObject())->Stretch(0, 10, 0, 0); // the pill's shadow is below
    text->SetOutline(Ink, 4);
    return b;
}

// The picture is also the button's target graphic. Without the sprite it remains a white square.
engine::Button* CloseButton(engine::GameObject* parent, engine::Vec2 anchor, engine::Vec2 pos,
                            float size) {
    auto* go = Node("CloseBtn", parent, anchor, pos, {size, size});
    auto* img = Picture(go, "close_x");
    img->SetPreserveAspect(true);
    auto* b = go->AddComponent<engine::Button>();
    b->SetTargetGraphic(img);
    return b;
}

} // namespace kit
