/*
 * Turns the chosen ingredient list into a map by kind, then gives the dishes guarded lookups and
 * drawing to use on it. Init has to succeed before Decor or the comment tags have ingredients to
 * work with, while GetSlot reads a separate map that the layout fills. PictureAt and ShowPicture
 * work as a chain: a bad index is logged once and becomes an empty name, and an empty name
 * switches the image off without a second warning. Finish ends the dish.
 */
#include "live/CookedDishMukbang.h"

#include "core/DecorItemSO.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/UIImage.h"
#include "live/CommentFits.h"

bool CookedDishMukbang::Init(std::shared_ptr<const MukbangItemSO> item,
                             const DecorList* decorItems) {
    // The base check comes first, so a refused Init returns with the old ingredient map intact and
    // the list is not dereferenced when it is null.
    if (!LiveItemMukbang::Init(std::move(item), decorItems)) return false;
    _decorItems = BuildDecorMap(*decorItems);
    return true;
}

CookedDishMukbang::DecorMap CookedDishMukbang::BuildDecorMap(const DecorList& decorItems) {
    DecorMap map;
    for (const auto& d : decorItems)
        if (d) map.emplace(d->ItemType, d); // emplace keeps the first of a kind
    return map;
}

const DecorItemSO* CookedDishMukbang::Decor(DecorType type) const {
    auto it = _decorItems.find(type);
    return it == _decorItems.end() ? nullptr : it->second.get();
}

const CookedDishMukbang::Images* CookedDishMukbang::GetSlot(DecorType type) const {
    auto it = _slots.find(type);
    return it == _slots.end() ? nullptr : &it->second;
}

std::string CookedDishMukbang::PictureAt(const DecorItemSO* ingredient,
                                         const std::vector<std::string>& sprites, int index,
                                         const char* field) {
    if (!ingredient) {
        engine::Log::Warning("Dish without the ingredient for {0}", field);
        return {};
    }
    // With three pictures, indexes 0 to 2 pass; 3 and -1 are logged and give an empty name.
    if (index < 0 || static_cast<size_t>(index) >= sprites.size()) {
        engine::Log::Warning("Picture {0}[{1}] missing on ingredient {2} ({3} pictures)", field,
                             index, ingredient->name, sprites.size());
        return {};
    }
    return sprites[static_cast<size_t>(index)];
}

bool CookedDishMukbang::ShowPicture(engine::UIImage* image, const std::string& sprite,
                                    const char* who) {
    if (!image) return false;
    auto picture = sprite.empty() ? nullptr : engine::AssetStore::Find<engine::Sprite>(sprite);
    if (!picture && !sprite.empty()) engine::Log::Warning("Missing picture {0} ({1})", sprite, who);
    image->SetSprite(picture);
    // Without its picture the image would draw as a plain rectangle: it stays in place (a held
    // tool can still be dragged) but draws nothing.
    image->SetEnabled(picture != nullptr);
    // Only a found picture activates the object; on failure its active state stays as it was.
    if (picture) image->gameObject()->SetActive(true);
    return picture != nullptr;
}

void CookedDishMukbang::SetShown(engine::UIImage* image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}

void CookedDishMukbang::AddCommentTags(std::set<std::string>& out) const {
    LiveItemMukbang::AddCommentTags(out);
    out.insert("cooked");
    for (const auto& [type, decor] : _decorItems)
        if (decor) comment_fits::AddNameWords(decor->name, out);
}

void CookedDishMukbang::ShowTool() {
    if (auto* tool = Tool()) PopIn(tool->Rect());
}

void CookedDishMukbang::PopIn(engine::RectTransform* rt) const {
    if (!rt) return;
    rt->gameObject()->SetActive(true);
    // An earlier pop-in that is still running would keep writing the scale after the reset to
    // zero.
    engine::TweenManager::Kill(rt);
    rt->SetLocalScale(0.0f);
    engine::DOScale(rt, 1.0f, _delayHideTool).SetEase(engine::Ease::OutBack);
}

void CookedDishMukbang::Finish(bool postDrop) {
    // The flag is set before the post and the callback, so a listener that asks IsDone already
    // gets true.
    SetIsDone(true);
    if (postDrop) PostDropItem();
    if (onDone) onDone(this);
}
