#include "live/SupermarketItemMukbang.h"

#include "core/SupermarketItemData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "live/LiveAudio.h"

#include <algorithm>

namespace {
// Shows the named picture at its own size; an empty name leaves the image as it was.
void ShowSprite(engine::UIImage* image, const std::string& sprite) {
    if (!image || sprite.empty()) return;
    image->SetSprite(sprite);
    image->SetNativeSize();
}
} // namespace

ToolCase SupermarketItemMukbang::GetItemCase(const SupermarketItemSO& item) {
    return item.Tool.empty() ? ToolCase::Nothing : ToolCase::Tool;
}

std::string SupermarketItemMukbang::PictureAt(int index) const {
    if (!_item || index < 0 || index >= static_cast<int>(_item->Steps.size())) return {};
    return _item->Steps[static_cast<size_t>(index)];
}

bool SupermarketItemMukbang::Init(std::shared_ptr<const SupermarketItemSO> item) {
    if (!item) return false;
    _item = std::move(item);
    _isDone = false;
    // A product without pictures still has a step to eat: index 0, never below.
    _curStep = std::max(0, static_cast<int>(_item->Steps.size()) - 1);
    _isOpen = !_item->HasBox();
    _toolCase = GetItemCase(*_item);
    const std::string icon = _item->GetIcon();
    ShowSprite(Icon(), icon);
    engine::UIImage* tool = Tool();
    ShowSprite(tool, _toolCase == ToolCase::Tool ? _item->Tool : icon);
    if (auto* i = Icon()) i->gameObject()->SetActive(!icon.empty());
    if (auto* parent = _iconParent.Get()) {
        parent->gameObject()->SetActive(true);
        parent->SetLocalScale(_item->OffsetScaleOnTable);
    }
    if (tool) {
        engine::RectTransform* rt = tool->Rect();
        rt->SetLocalScale(1.0f);
        // The picture turns and sits around its own pivot (a spoon's bowl, a bottle's neck).
        if (const auto& sprite = tool->GetSprite()) rt->SetPivot(sprite->pivot);
        tool->gameObject()->SetActive(false);
    }
    return true;
}

void SupermarketItemMukbang::OpenItem() {
    _isOpen = true;
    // A box of one picture has nothing under its lid but itself: it stays at index 0.
    if (_curStep > 0) --_curStep;
    HandleIconAt(_curStep, true);
    LiveAudio::PlayEffect(OpenSound);
}

void SupermarketItemMukbang::HandleIconAt(int index, bool active) {
    engine::UIImage* icon = Icon();
    if (!icon) return;
    ShowSprite(icon, PictureAt(index));
    icon->gameObject()->SetActive(active);
}

void SupermarketItemMukbang::HandleTool() {
    if (IsDone()) {
        HideTool();
        return;
    }
    engine::UIImage* tool = Tool();
    if (!tool) return;
    if (_toolCase == ToolCase::Nothing)
        ShowSprite(tool, PictureAt(_curStep));
    else
        tool->SetNativeSize();
}

int32_t SupermarketItemMukbang::Coins() const {
    return SupermarketItemData::ClaimCoins(_item.get());
}

void SupermarketItemMukbang::AddCommentTags(std::set<std::string>& out) const {
    if (_isOpen) return ItemMukbang::AddCommentTags(out);
    out.insert({"food", "box"});
}

EmotionType SupermarketItemMukbang::GetEmotion() const {
    return _item ? _item->Emotion : EmotionType::None;
}

bool SupermarketItemMukbang::IsDrink() const {
    return SupermarketItemData::IsDrinkItem(_item.get());
}

void SupermarketItemMukbang::OnPointerDown(engine::PointerEventData& e) {
    if (!CanPick() || !_item) return;
    if (!_isOpen) {
        OpenItem(); // the first touch only unseals it
        return;
    }
    PlaceTool(e.position);
    PostTouchItem();
    if (_toolCase == ToolCase::Tool)
        HandleIconAt(_curStep - 1, true); // the utensil carries the bite away
    else
        HandleIconAt(_curStep, false); // the product itself is lifted
    HandleTool();
    ShowTool();
}

void SupermarketItemMukbang::OnPointerUp(engine::PointerEventData&) {
    if (IsDone() || !_item) return;
    PostDropItem();
    HandleIconAt(_curStep, true);
    HandleTool();
    ItemMukbang::HideTool(); // the release was just posted
}

void SupermarketItemMukbang::HideTool() {
    PostDropItem();
    ItemMukbang::HideTool();
}

void SupermarketItemMukbang::Finish(bool keepLeftover) {
    _curStep = 0;
    HandleIconAt(0, keepLeftover);
    _isDone = true;
    if (onDone) onDone(this);
}

void SupermarketItemMukbang::Consume() {
    if (IsDone() || !_item) return;
    const int s = _curStep;
    // At or below: a product that starts on its last picture to eat (a box opened onto it, a
    // one-picture product) finishes on this bite instead of walking below index 0.
    if (_item->HasLastFrame() && s <= 1) {
        Finish(true);
        HandleTool();
        return;
    }
    if (!_item->HasLastFrame() && s <= 0) {
        Finish(false);
        HideTool();
        return;
    }
    _curStep = s - 1;
    HandleTool();
    if (_toolCase == ToolCase::Tool) HideTool(); // each bite needs a new press
}
