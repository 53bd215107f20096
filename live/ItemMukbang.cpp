/*
 * Moves an item's tool with the pointer and supplies the show, hide and bus helpers that derived
 * kinds build on. A press or drag goes through its own check and then PlaceTool; the base handlers
 * neither show the tool nor post anything. The icon and tool handles may be empty, so they are
 * fetched and tested before use.
 */
#include "live/ItemMukbang.h"

#include "core/MukbangItemSO.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/UIImage.h"
#include "live/CommentFits.h"
#include "shell/Observer.h"

#include <any>

using engine::RectTransform;

bool ItemMukbang::CanDrag() const {
    // The tool must already be active, so a drag whose press never raised it moves nothing.
    auto* tool = Tool();
    return !BlockPick && !IsDone() && tool && tool->gameObject()->ActiveSelf();
}

void ItemMukbang::OnPointerDown(engine::PointerEventData& e) {
    if (CanPick()) PlaceTool(e.position);
}

void ItemMukbang::OnDrag(engine::PointerEventData& e) {
    if (CanDrag()) PlaceTool(e.position);
}

void ItemMukbang::OnPointerUp(engine::PointerEventData&) {}

void ItemMukbang::PlaceTool(engine::Vec2 canvasPoint) {
    auto* tool = Tool();
    RectTransform* rt = tool ? tool->Rect() : nullptr;
    if (!rt) return;
    RectTransform* parent = rt->ParentRect();
    // The pointer is converted into the parent's space before Offset is added: with the default
    // 90, a local point (10, 20) puts the tool at (10, 110).
    engine::Vec2 local = parent ? parent->WorldToLocal(canvasPoint) : canvasPoint;
    // Set directly, never tweened: the tool must sit under the finger on this very frame.
    rt->SetLocalPosition(local + Offset());
}

void ItemMukbang::AddCommentTags(std::set<std::string>& out) const {
    out.insert("food");
    comment_fits::AddEmotionTags(GetEmotion(), out);
    if (const MukbangItemSO* record = Record()) {
        comment_fits::AddSoundTags(record->EatSound, out);
        comment_fits::AddNameWords(record->name, out);
    }
}

void ItemMukbang::ShowTool() {
    auto* tool = Tool();
    if (!tool) return;
    RectTransform* rt = tool->Rect();
    tool->gameObject()->SetActive(true);
    // A pop-in left from an earlier press would keep writing the scale, so it is killed before the
    // scale restarts at zero.
    engine::TweenManager::Kill(rt);
    rt->SetLocalScale(0.0f);
    engine::DOScale(rt, 1.0f, _scaleTime).SetEase(engine::Ease::OutBack);
}

void ItemMukbang::HideTool() {
    auto* tool = Tool();
    if (!tool) return;
    RectTransform* rt = tool->Rect();
    engine::TweenManager::Kill(rt);
    // The tool goes back to the icon, not left where the finger last had it.
    if (auto* icon = Icon()) rt->SetAnchoredPosition(icon->Rect()->AnchoredPosition());
    tool->gameObject()->SetActive(false);
}

void ItemMukbang::PostTouchItem() {
    if (Observer::HasInstance())
        Observer::Instance()->NotifyWithData(ObserverTopics::TouchItem, std::any(this));
}

void ItemMukbang::PostDropItem() {
    if (Observer::HasInstance())
        Observer::Instance()->NotifyWithData(ObserverTopics::OnDropItem, std::any(this));
}

void ItemMukbang::OnDisable() {
    // Stops a pop-in from running on for a disabled item; ShowTool restarts the scale from zero
    // anyway.
    if (auto* tool = Tool()) engine::TweenManager::Kill(tool->Rect());
}
