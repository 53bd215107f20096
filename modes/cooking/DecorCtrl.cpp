/*
 * Keeps two things in step: a map with one ingredient per kind, and the layout's pictures for
 * those kinds. AddDecor, ApplyFlourCook and ReloadItem choose a picture name and pass it to Draw,
 * which shows it or hides the image when the name is empty; Init changes the map alone. The map is
 * optional, so a dish that was never set up differs from an empty one. Flour and sauce look up the
 * chicken piece at the moment they are drawn, so the piece has to be on the dish before them.
 */
#include "modes/cooking/DecorCtrl.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Sprite.h"
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/RectTransform.h"

namespace {
void Hide(engine::UIImage* img) {
    // SetSprite also takes a name, so the null is typed to pick the pointer form.
    img->SetSprite(std::shared_ptr<const engine::Sprite>{});
    img->gameObject()->SetActive(false);
}
} // namespace

bool DecorCtrl::Init(const DecorList& decorItems) {
    if (decorItems.empty()) return false;
    std::map<DecorType, ItemPtr> map;
    // Emplace leaves an existing key alone, which is how the first of a kind wins. Null entries
    // are skipped, so a list of nulls gives an empty dish and still returns true.
    for (const auto& item : decorItems)
        if (item) map.emplace(item->ItemType, item);
    _decorItems = std::move(map);
    return true;
}

void DecorCtrl::Clear() {
    // An empty map rather than no map, so DecorItems then returns an empty list and not nullopt.
    _decorItems = std::map<DecorType, ItemPtr>{};
    for (auto& [type, images] : _slots)
        for (auto& h : images)
            if (auto* img = h.Get()) Hide(img);
}

// Adds to the dish already there and draws as it goes. Unlike in Init, the last of a kind wins,
// and a flour listed before its chicken piece is recorded but not drawn.
bool DecorCtrl::SetDecorItems(const DecorList& items) {
    for (const auto& item : items)
        AddDecor(item);
    return true;
}

DecorCtrl::ItemPtr DecorCtrl::ItemOf(DecorType type) const {
    if (!_decorItems) return nullptr;
    auto it = _decorItems->find(type);
    return it == _decorItems->end() ? nullptr : it->second;
}

// With four pictures, Ids 0 to 3 find one; 4 or -1 logs a warning and gives an empty name, which
// makes Draw hide the image.
std::string DecorCtrl::PieceSprite(const std::vector<std::string>& sprites, int32_t index,
                                   const char* what) const {
    if (index >= 0 && static_cast<size_t>(index) < sprites.size()) return sprites[index];
    auto piece = ItemOf(DecorType::Chicken);
    engine::Log::Warning("Chicken piece {0} has no {1} picture {2}", piece ? piece->name : "", what,
                         index);
    return {};
}

// The ingredient is recorded before the pictures are looked up, so a kind without pictures still
// counts in DecorItems. Adding a new chicken piece draws only the piece; a flour or sauce already
// on the dish keeps its look until it is drawn again.
void DecorCtrl::AddDecor(const ItemPtr& item) {
    if (!item) return;
    if (!_decorItems) _decorItems = std::map<DecorType, ItemPtr>{};
    (*_decorItems)[item->ItemType] = item;
    if (!GetSlot(item->ItemType)) return;
    auto piece = ItemOf(DecorType::Chicken);
    switch (item->ItemType) {
    case DecorType::Flour:
        // The fried look, which is the list read.
        if (piece)
            Draw(item->ItemType, PieceSprite(piece->ItemIMGCookeds, item->Id, "fried"), false);
        break;
    case DecorType::Sauce:
        if (piece)
            Draw(item->ItemType, PieceSprite(piece->ItemIMGSauce, item->Id, "sauced"), false);
        break;
    case DecorType::Vegetable:
    case DecorType::Meat: {
        const Images& images = *GetSlot(item->ItemType);
        // All pictures go dark first, since the new ingredient may fill fewer than the last: one
        // sprite over three images leaves two hidden, and three sprites over two images draw two.
        for (auto& h : images)
            if (auto* img = h.Get()) img->gameObject()->SetActive(false);
        for (size_t k = 0; k < item->ItemIMGSauce.size() && k < images.size(); ++k)
            if (auto* img = images[k].Get()) {
                img->SetSprite(item->ItemIMGSauce[k]);
                img->SetNativeSize();
                img->gameObject()->SetActive(true);
            }
        break;
    }
    case DecorType::Water:
        Draw(item->ItemType, item->ItemIMG, false);
        break;
    case DecorType::Chicken:
    case DecorType::Noodle:
        Draw(item->ItemType, item->ItemIMG, true);
        break;
    }
}

void DecorCtrl::ApplyFlourCook(const ItemPtr& item) {
    if (!item) return;
    auto piece = ItemOf(DecorType::Chicken);
    // A piece can only be found in an existing map, so past this check `_decorItems` may be
    // dereferenced.
    if (!piece) return;
    (*_decorItems)[item->ItemType] = item;
    const Images* images = GetSlot(item->ItemType);
    if (!images) return;
    if (item->ItemType == DecorType::Flour)
        Draw(item->ItemType, PieceSprite(piece->ItemIMGFlour, item->Id, "floured"), false);
    // Nothing in this class raises the alpha again; that is left to the caller that reveals the
    // flour.
    for (auto& h : *images)
        if (auto* img = h.Get()) img->SetColor(engine::Color{1, 1, 1, 0});
}

void DecorCtrl::RemoveDecor(DecorType type) {
    if (const Images* images = GetSlot(type))
        for (auto& h : *images)
            if (auto* img = h.Get()) Hide(img);
    if (_decorItems) _decorItems->erase(type);
}

// Goes by kind alone: whatever ingredient of that kind is on the dish is removed, even if it is a
// different one.
void DecorCtrl::RemoveDecor(const ItemPtr& item) {
    if (item) RemoveDecor(item->ItemType);
}

const DecorCtrl::Images* DecorCtrl::GetSlot(DecorType type) const {
    auto it = _slots.find(type);
    return it == _slots.end() ? nullptr : &it->second;
}

void DecorCtrl::ReloadItem() {
    if (!_decorItems) return;
    auto piece = ItemOf(DecorType::Chicken);
    for (auto& [type, item] : *_decorItems) {
        if (!item || !GetSlot(type)) continue;
        // The plain picture is the fallback, also for a flour or sauce when there is no chicken
        // piece.
        std::string sprite = item->ItemIMG;
        if (type == DecorType::Flour && piece)
            sprite = PieceSprite(piece->ItemIMGFlour, item->Id, "floured");
        else if (type == DecorType::Sauce && piece)
            sprite = PieceSprite(piece->ItemIMGSauce, item->Id, "sauced");
        Draw(type, sprite, false);
    }
}

std::optional<DecorList> DecorCtrl::DecorItems() const {
    if (!_decorItems) return std::nullopt;
    DecorList out;
    // Map order, so the list follows the DecorType values and not the order of adding.
    for (auto& [type, item] : *_decorItems)
        out.push_back(item);
    return out;
}

void DecorCtrl::Draw(DecorType type, const std::string& sprite, bool pop) {
    const Images* images = GetSlot(type);
    if (!images) return;
    for (auto& h : *images) {
        auto* img = h.Get();
        if (!img) continue;
        if (sprite.empty()) {
            Hide(img); // a missing picture draws nothing, not a blank square
            continue;
        }
        img->SetSprite(sprite);
        img->SetNativeSize();
        img->gameObject()->SetActive(true);
        if (pop) Pop(img);
    }
}

void DecorCtrl::Pop(engine::UIImage* image) {
    auto* rt = image->Rect();
    if (!rt) return;
    // The layout scale is read the first time, so a pop cut short never shrinks the next one.
    auto [it, fresh] = _layoutScales.emplace(image, rt->LocalScale());
    // The old tween must end before the scale is zeroed, or two would write the same scale. A
    // picture laid out at 0.8 and popped again halfway still ends at 0.8.
    engine::TweenManager::Kill(rt);
    rt->SetLocalScale(engine::Vec2{0, 0});
    engine::DOScale(rt, it->second, PopDuration).SetEase(engine::Ease::OutBack);
}
