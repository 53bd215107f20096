/*
 * Shows a plate of chicken whose pieces disappear one by one. The chosen chicken, flour and sauce
 * select the pictures, used both on the plate and on the held piece. Lifting hides the next piece
 * and shows the tool, releasing restores whatever the step count says, and Consume advances that
 * count and starts the chew. The chewing_ flag decides who hides the tool: the release, or the end
 * of the chew.
 */
#include "live/ChickenMukbang.h"

#include "core/DecorItemSO.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/UIImage.h"

bool ChickenMukbang::Init(std::shared_ptr<const MukbangItemSO> item, const DecorList* decorItems) {
    // If the base refuses the item, no piece or picture here is touched.
    if (!CookedDishMukbang::Init(std::move(item), decorItems)) return false;
    for (auto& piece : _chickenCooked)
        if (auto* go = piece.Get()) go->SetActive(true);
    std::string cooked = CookedPicture(), sauce = SaucePicture();
    if (auto* slot = GetSlot(DecorType::Chicken))
        for (auto& image : *slot)
            ShowPicture(image.Get(), cooked, "chicken piece");
    if (auto* slot = GetSlot(DecorType::Sauce))
        for (auto& image : *slot)
            ShowPicture(image.Get(), sauce, "chicken sauce");
    HideTool();
    return true;
}

// The chicken's record holds the cooked pictures, looked up by the flour's id; without both
// choices the path is empty.
std::string ChickenMukbang::CookedPicture() const {
    const DecorItemSO* chicken = Decor(DecorType::Chicken);
    const DecorItemSO* flour = Decor(DecorType::Flour);
    if (!chicken || !flour) return {};
    return PictureAt(chicken, chicken->ItemIMGCookeds, flour->Id, "ItemIMGCookeds");
}

std::string ChickenMukbang::SaucePicture() const {
    const DecorItemSO* chicken = Decor(DecorType::Chicken);
    const DecorItemSO* sauce = Decor(DecorType::Sauce);
    if (!chicken || !sauce) return {};
    return PictureAt(chicken, chicken->ItemIMGSauce, sauce->Id, "ItemIMGSauce");
}

// The step is the number of pieces gone, counted from the front: with 3 pieces, step 1 hides piece
// 0 and keeps 1 and 2, and step 3 hides them all. A step outside that range changes nothing.
void ChickenMukbang::SetIconAtStep(int step) {
    int pieces = BiteCount();
    if (step < 0 || step > pieces) return;
    for (int i = 0; i < pieces; ++i)
        if (auto* go = _chickenCooked[static_cast<size_t>(i)].Get()) go->SetActive(i >= step);
}

bool ChickenMukbang::PieceShown(int index) const {
    if (index < 0 || index >= BiteCount()) return false;
    auto* go = _chickenCooked[static_cast<size_t>(index)].Get();
    return go && go->ActiveSelf();
}

void ChickenMukbang::OnPointerDown(engine::PointerEventData& e) {
    if (IsDone()) return;
    CookedDishMukbang::OnPointerDown(e);
    PostTouchItem();
    SetIconAtStep(CurStep() + 1); // the piece being lifted leaves the plate
    ShowTool();
}

void ChickenMukbang::OnPointerUp(engine::PointerEventData&) {
    if (IsDone()) return;
    PostDropItem();
    // An uneaten piece returns to the plate; after a bite the count has already grown, so the
    // piece stays gone.
    SetIconAtStep(CurStep());
    if (!chewing_) HideTool(); // a bitten piece finishes its chew first
}

void ChickenMukbang::ShowTool() {
    // Cancels a chew still under way; otherwise releasing this new piece would leave it on screen.
    chewing_ = false;
    ShowPicture(Tool(), CookedPicture(), "held chicken piece");
    ShowPicture(_otherTool.Get(), SaucePicture(), "held chicken sauce");
    CookedDishMukbang::ShowTool();
}

void ChickenMukbang::Consume() {
    int pieces = BiteCount();
    if (CurStep() < pieces) {
        SetCurStep(CurStep() + 1);
        if (CurStep() == pieces) Finish(true);
    }
    SetIconAtStep(CurStep());
    // The bitten piece stays at her lips, in front, while she chews, getting smaller with
    // each bite of the chew, then goes; a new lift (ShowTool) takes over at once.
    auto* tool = Tool();
    auto* rt = tool && tool->gameObject()->ActiveSelf() ? tool->Rect() : nullptr;
    // With no visible tool there is nothing to shrink, so the chew is skipped.
    if (!rt) return HideTool();
    engine::TweenManager::Kill(rt);
    chewing_ = true;
    engine::Handle<ChickenMukbang> self(this);
    // Two equal halves fill kChewSeconds: down to 0.7 scale, then to 0.4, and only then is the
    // flag cleared and the tool hidden.
    engine::DOScale(rt, 0.7f, kChewSeconds * 0.5f)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self, rt] {
            engine::DOScale(rt, 0.4f, kChewSeconds * 0.5f)
                .SetEase(engine::Ease::OutQuad)
                .OnComplete([self] {
                    if (auto* me = self.Get()) {
                        me->chewing_ = false;
                        me->HideTool();
                    }
                });
        });
}
