/*
 * Turns a list of chosen ingredients into the pictures of one finished dish. Init files the items
 * by kind and then calls the subclass's Draw, which looks up items and image slots by the same
 * DecorType and sets the sprites through Fill or SetImage. The slots have to be in place before
 * Init, since a kind without a slot is skipped silently.
 */
#include "live/results/FinishedDish.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

bool FinishedDish::Init(const DecorList* decorItems) {
    if (!decorItems) return false;
    // Emptied first because emplace keeps an existing key: a dish set up a second time would
    // otherwise hold on to its old ingredients.
    _decorItems.clear();
    for (const auto& item : *decorItems)
        if (item) _decorItems.emplace(item->ItemType, item); // the first of a kind stays
    Draw();
    IsActive = true;
    return true;
}

void FinishedDish::SetPosition(engine::Vec2 anchorPos) {
    auto* rt = _rect.Get();
    if (!rt) rt = engine::RectOf(gameObject());
    if (rt) rt->SetAnchoredPosition(anchorPos);
}

void FinishedDish::SetActive(bool isActive) {
    gameObject()->SetActive(isActive);
}

const DecorItemSO* FinishedDish::Item(DecorType type) const {
    auto it = _decorItems.find(type);
    return it == _decorItems.end() ? nullptr : it->second.get();
}

const FinishedDish::Images* FinishedDish::Slot(DecorType type) const {
    auto it = _slots.find(type);
    return it == _slots.end() ? nullptr : &it->second;
}

void FinishedDish::Fill(DecorType type, const std::string& sprite) {
    const Images* images = Slot(type);
    if (!images) return;
    for (const auto& h : *images) {
        auto* img = h.Get();
        if (!img) continue;
        img->gameObject()->SetActive(!sprite.empty());
        if (sprite.empty()) continue;
        img->SetSprite(sprite);
        img->SetNativeSize();
    }
}

void FinishedChicken::Draw() {
    const DecorItemSO* piece = Item(DecorType::Chicken);
    const DecorItemSO* flour = Item(DecorType::Flour);
    const DecorItemSO* sauce = Item(DecorType::Sauce);
    // The fried look needs two choices, the piece for its picture list and the flour's Id to pick
    // from that list, so if either is missing the pieces are hidden.
    Fill(DecorType::Chicken, piece && flour ? SpriteAt(piece->ItemIMGCookeds, flour->Id) : "");
    Fill(DecorType::Sauce, piece && sauce ? SpriteAt(piece->ItemIMGSauce, sauce->Id) : "");
}

void FinishedNoodle::SetImage(const Images& images, const std::vector<std::string>& sprites) {
    for (size_t i = 0; i < images.size(); ++i) {
        auto* img = images[i].Get();
        if (!img) continue;
        // With three images and two sprites, image 2 fails the length test and is hidden without
        // sprites[2] being read.
        bool shown = i < sprites.size() && !sprites[i].empty();
        img->gameObject()->SetActive(shown);
        if (!shown) continue;
        img->SetSprite(sprites[i]);
        img->SetNativeSize();
    }
}

void FinishedNoodle::Draw() {
    for (DecorType type : {DecorType::Vegetable, DecorType::Meat}) {
        const Images* images = Slot(type);
        if (!images) continue;
        const DecorItemSO* topping = Item(type);
        SetImage(*images, topping ? topping->ItemIMGSauce : std::vector<std::string>{});
    }
}

void FinishedSoda::Draw() {
    const DecorItemSO* drink = Item(DecorType::Water);
    Fill(DecorType::Water, drink ? drink->ItemIMG : "");
}
