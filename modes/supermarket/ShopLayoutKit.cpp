/*
 * Builds the common pieces of the shop screens in code: plain nodes, pictures, shelf places and
 * the backdrop. Place is put together from Node and Picture and wires the objects it creates into
 * a SlotShelfCtrl, so callers get a place with its product already looked up.
 */
#include "modes/supermarket/ShopLayoutKit.h"

#include "core/SupermarketItemData.h"
#include "core/SupermarketItemSO.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "modes/supermarket/SlotShelfCtrl.h"
#include "shell/ScenesKit.h"

using engine::GameObject;
using engine::Vec2;

namespace shopkit {

GameObject* Node(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size,
                 Vec2 pivot) {
    return kit::Node(name, parent, anchor, pos, size, pivot);
}

engine::UIImage* Picture(const std::string& name, GameObject* parent, const std::string& sprite,
                         Vec2 anchor, Vec2 pos, Vec2 pivot, bool hits) {
    auto* go = Node(name, parent, anchor, pos, {100, 100}, pivot);
    auto* img = go->AddComponent<engine::UIImage>();
    if (!sprite.empty()) img->SetSprite(sprite);
    // The node starts at 100 by 100 and keeps that size when no sprite was set; otherwise it takes
    // the sprite's own size.
    if (img->GetSprite()) img->SetNativeSize();
    img->SetRaycastTarget(hits);
    return img;
}

SlotShelfCtrl* Place(GameObject* parent, const std::string& name, Vec2 pos, const std::string& path,
                     float scale, bool tag) {
    auto* go = Node(name, parent, {0, 0}, pos, {170, 250}, {0.5f, 0});
    auto* place = go->AddComponent<SlotShelfCtrl>();
    // Both copies hang under one node, so scale resizes them together and leaves the price tag, a
    // child of the place itself, at its normal size.
    auto* copies = Node("Copies", go, {0.5f, 0}, {0, 0}, {10, 10}, {0.5f, 0});
    engine::RectOf(copies)->SetLocalScale(scale);
    // Two copies: one a little behind and in shadow, one in front.
    auto* back = Picture("Back", copies, "", {0.5f, 0}, {34, 26}, {0.5f, 0}, true);
    back->SetColor(engine::Color{0.82f, 0.78f, 0.78f, 1});
    auto* front = Picture("Front", copies, "", {0.5f, 0}, {-8, 0}, {0.5f, 0}, true);
    place->_viewItems = {back, front};
    if (tag) {
        auto* t = Picture("PriceTag", go, "shop_price_tag", {0.5f, 0}, {0, -17});
        auto* label = kit::Label(t->gameObject(), "", 32, kit::Ink,
                                 engine::TextAnchor::MiddleCenter, true, "Price");
        engine::RectOf(label->gameObject())->Stretch(22, 6, 6, 0);
        place->_priceTxt = label;
    }
    if (path.empty()) return place;
    // The shared product data is asked first, by asset name; the path is loaded only when that
    // finds nothing.
    place->_itemSO = SupermarketItemData::GetItem(AssetNameOf(path));
    if (!place->_itemSO) place->_itemSO = SupermarketItemSO::Load(path);
    return place;
}

void Backdrop(GameObject* root) {
    auto* bg = Node("Background", root, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    engine::RectOf(bg)->Stretch(-40, -40, -40, -40);
    // The backdrop takes no raycasts, so it can't catch touches.
    kit::Picture(bg, "shop_bg")->SetRaycastTarget(false);
}

} // namespace shopkit
