/*
 * Runs the drink dish: a row of cup states from full to empty, a glass that follows the finger,
 * and ice that rides on the drink. Init fills the pictures and shows the full state; pressing and
 * dragging place the glass, each Consume moves one state on, and release puts the glass back.
 * SetIconAtStep keeps the picture and the ice holder at the same state. The cubes bob around
 * resting places remembered once, and the holder sinks separately, so the two motions don't
 * disturb each other.
 */
#include "live/WaterMukbang.h"

#include "core/DecorItemSO.h"
#include "core/MukbangItemSO.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/UIImage.h"

using engine::RectTransform;
using engine::Vec2;

// The cubes' resting places are taken the first time they are seen (the layout places them
// after the dish is made).
void WaterMukbang::RememberIceRest() {
    // Places already taken are kept, since a cube read again in mid-float would make its raised
    // spot the new rest. Only a changed number of cubes takes them anew. A null cube still gets an
    // entry, so both lists share their indexes.
    if (_iceRest.size() == _ices.size()) return;
    _iceRest.clear();
    for (auto& ice : _ices)
        _iceRest.push_back(ice ? ice->LocalPosition() : Vec2{0, 0});
}

void WaterMukbang::Awake() {
    RememberIceRest();
}

void WaterMukbang::OnEnable() {
    RememberIceRest();
    FloatIce();
}

void WaterMukbang::FloatIce() {
    // Puts the cubes back at rest first, so that no second set of tweens is added and each rise
    // starts from the resting place.
    StopIce();
    for (size_t i = 0; i < _ices.size() && i < _iceRest.size(); ++i) {
        RectTransform* ice = _ices[i].Get();
        if (!ice) continue;
        Vec2 rest = _iceRest[i];
        // A cube resting at y 100 with a rise of 50 swings between 100 and 150. The random delay
        // keeps the cubes from moving in step.
        _iceFloat.push_back(engine::DOLocalMoveY(ice, rest.y + _iceRise, _iceFloatTime)
                                .SetEase(engine::Ease::InOutSine)
                                .SetLoops(-1, engine::LoopType::Yoyo)
                                .SetDelay(engine::Random::Range(0.0f, _iceMaxDelay)));
    }
}

void WaterMukbang::OnDisable() {
    StopIce();
    _iceSink.Kill();
    CookedDishMukbang::OnDisable();
}

// The tweens are killed before the cubes are put back; a live one would move its cube away again.
void WaterMukbang::StopIce() {
    for (auto& t : _iceFloat)
        t.Kill();
    _iceFloat.clear();
    for (size_t i = 0; i < _ices.size() && i < _iceRest.size(); ++i)
        if (RectTransform* ice = _ices[i].Get()) ice->SetLocalPosition(_iceRest[i]);
}

bool WaterMukbang::Init(std::shared_ptr<const MukbangItemSO> item, const DecorList* decorItems) {
    if (!CookedDishMukbang::Init(std::move(item), decorItems)) return false;
    for (size_t i = 0; i < _steps.size(); ++i)
        if (auto* go = _steps[i].Get()) go->SetActive(i == 0);
    MoveIce(0);
    FillCup();
    HideTool();
    return true;
}

// Every Water picture is the drink at one cup state's level; the glass itself never changes.
void WaterMukbang::FillCup() {
    const Images* slot = GetSlot(DecorType::Water);
    if (!slot) return;
    const DecorItemSO* drink = Decor(DecorType::Water);
    if (!drink) engine::Log::Warning("Drink dish without a drink");
    std::string name = drink ? drink->ItemIMG : std::string();
    for (const auto& image : *slot)
        if (engine::UIImage* img = image.Get()) ShowPicture(img, name, "drink");
}

void WaterMukbang::SetIconAtStep(int step) {
    int n = static_cast<int>(_steps.size());
    if (step < 0 || step >= n) return;
    auto show = [this, n](int i, bool shown) {
        if (i < 0 || i >= n) return;
        if (auto* go = _steps[static_cast<size_t>(i)].Get()) go->SetActive(shown);
    };
    // Hiding the two neighbours is enough while the step changes by one, as in Consume. A jump
    // from 0 to 3 would leave state 0 shown as well.
    show(step - 1, false);
    show(step, true);
    show(step + 1, false);
    MoveIce(step);
}

void WaterMukbang::MoveIce(int step) {
    RectTransform* holder = _iceHolder.Get();
    // Without a height for the step the bobbing isn't touched either, so _iceHeights needs an
    // entry for the empty state too if the cubes are to settle.
    if (!holder || step < 0 || step >= static_cast<int>(_iceHeights.size())) return;
    float y = _iceHeights[static_cast<size_t>(step)];
    _iceSink.Kill();
    // A full cup, or a dish not on show, gets its level at once; only a sip seen by the player
    // sinks smoothly.
    if (step == 0 || !IsActiveAndEnabled())
        holder->SetAnchoredPosition({holder->AnchoredPosition().x, y});
    else
        _iceSink = engine::DOAnchorPosY(holder, y, 0.35f).SetEase(engine::Ease::OutQuad);
    // With five states BiteCount() is 4, the index of the empty one. Before that, FloatIce runs
    // only when nothing bobs yet, or every sip would throw the cubes back to rest.
    bool empty = step == BiteCount();
    if (empty)
        StopIce();
    else if (_iceFloat.empty() && IsActiveAndEnabled())
        FloatIce();
}

int WaterMukbang::ShownStep() const {
    for (size_t i = 0; i < _steps.size(); ++i)
        if (auto* go = _steps[i].Get(); go && go->ActiveSelf()) return static_cast<int>(i);
    return -1;
}

EmotionType WaterMukbang::GetEmotion() const {
    return _item ? _item->Emotion : EmotionType::Burp;
}

// The glass goes under the finger, Offset above it, in the dish's own space; set directly so it
// never trails the finger.
void WaterMukbang::PlaceCup(Vec2 canvasPoint) {
    RectTransform* cup = _rectTool.Get();
    RectTransform* dish = engine::RectOf(gameObject());
    if (!cup || !dish) return;
    // The offset is added in the dish's space. If the cup hangs under another parent, the point is
    // converted once more, because a local position is measured from the parent.
    Vec2 local = dish->WorldToLocal(canvasPoint) + Offset();
    RectTransform* parent = cup->ParentRect();
    cup->SetLocalPosition(parent && parent != dish ? parent->WorldToLocal(dish->LocalToWorld(local))
                                                   : local);
}

void WaterMukbang::OnPointerDown(engine::PointerEventData& e) {
    if (IsDone() || !CanPick()) return;
    // Placed before it is shown, so the glass pops in under the finger and not at its resting
    // place.
    PlaceCup(e.position);
    PostTouchItem();
    ShowTool();
}

void WaterMukbang::OnDrag(engine::PointerEventData& e) {
    if (CanDrag()) PlaceCup(e.position);
}

void WaterMukbang::OnPointerUp(engine::PointerEventData&) {
    if (IsDone()) return;
    PostDropItem();
    SetIconAtStep(CurStep());
    HideTool();
}

void WaterMukbang::ShowTool() {
    PopIn(_rectTool.Get());
}

// Back to the resting place; nothing is hidden, so the glass can be sipped again and again.
void WaterMukbang::HideTool() {
    RectTransform* rest = _rectIcon.Get();
    for (RectTransform* rt : {Tool() ? Tool()->Rect() : nullptr, _rectTool.Get()}) {
        if (!rt) continue;
        // A pop-in still running would go on changing the scale, so it is killed first and the
        // scale then set to full size.
        engine::TweenManager::Kill(rt);
        rt->SetLocalScale(1.0f);
        if (rest) rt->SetAnchoredPosition(rest->AnchoredPosition());
    }
}

// With five states the fourth call goes from 3 to 4, finishes the dish and puts the glass back.
// Later calls only show the empty state again.
void WaterMukbang::Consume() {
    int last = BiteCount();
    if (CurStep() < last) {
        SetCurStep(CurStep() + 1);
        if (CurStep() == last) {
            Finish(true);
            HideTool();
        }
    }
    SetIconAtStep(CurStep());
}
