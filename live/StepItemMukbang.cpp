#include "live/StepItemMukbang.h"

#include "core/CookMukbangItemSO.h"
#include "engine/ui/UIImage.h"

#include <algorithm>

bool StepItemMukbang::Init(std::shared_ptr<const MukbangItemSO> item, const DecorList* decorItems) {
    if (!LiveItemMukbang::Init(std::move(item), decorItems)) return false;
    HideTool();
    ShowTable();
    return true;
}

int StepItemMukbang::BitesToFinish() const {
    return _item ? std::max(0, _item->BitesToFinish()) : 0;
}

std::string StepItemMukbang::CurrentPicture() const {
    if (!_item || _item->Steps.empty()) return {};
    int last = static_cast<int>(_item->Steps.size()) - 1;
    return _item->Steps[static_cast<size_t>(std::clamp(last - _curStep, 0, last))];
}

std::string StepItemMukbang::UtensilPicture() const {
    auto* cooked = dynamic_cast<const CookMukbangItemSO*>(_item.get());
    return cooked ? cooked->Tool : std::string();
}

void StepItemMukbang::ShowPicture(engine::UIImage* image, const std::string& sprite) {
    if (!image || sprite.empty()) return;
    image->SetSprite(sprite);
    image->SetPreserveAspect(true);
}

// The dish as it lies on the table between bites (and once finished).
void StepItemMukbang::ShowTable() {
    auto* icon = Icon();
    if (!icon) return;
    bool finished = IsDone();
    bool leftover = _item && _item->HasLastFrame();
    ShowPicture(icon,
                finished ? (leftover ? _item->Steps.front() : std::string()) : CurrentPicture());
    icon->gameObject()->SetActive(!finished || leftover);
}

// Press: a utensil is lifted and the dish stays; a food held by hand leaves the table.
void StepItemMukbang::Lift() {
    ShowPicture(Tool(), HasUtensil() ? UtensilPicture() : CurrentPicture());
    if (auto* icon = Icon()) icon->gameObject()->SetActive(HasUtensil());
}

void StepItemMukbang::OnPointerDown(engine::PointerEventData& e) {
    if (IsDone()) return;
    ItemMukbang::OnPointerDown(e);
    PostTouchItem();
    if (!CanPick()) return; // picking blocked: the streamer hears the touch, nothing lifts
    Lift();
    ShowTool();
}

void StepItemMukbang::OnPointerUp(engine::PointerEventData&) {
    if (IsDone()) return;
    PostDropItem();
    ShowTable();
    HideTool();
}

void StepItemMukbang::Consume() {
    if (IsDone() || !_item) return;
    ++_curStep;
    if (_curStep >= BitesToFinish()) {
        SetIsDone(true);
        ShowTable();
        HideTool();
        PostDropItem(); // the release of a finished item is no longer heard
        if (onDone) onDone(this);
        return;
    }
    if (HasUtensil())
        ShowTable(); // the utensil carried the bite away from the bowl
    else
        ShowPicture(Tool(), CurrentPicture());
}
