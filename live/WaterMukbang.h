#pragma once
// The drink of the cooking live session: the glass the drink recipe filled, with its straw,
// sipped again and again while the straw tip (MPoint) is held at the streamer's lips. Pressing
// lifts the whole glass under the finger; it goes back to its place on release. The cup's states
// run from full (index 0) to empty (last): only the drink inside falls, the glass stays the
// same. Ice cubes bob in it while it is on show.
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "live/CookedDishMukbang.h"

#include <algorithm>

namespace engine {
class RectTransform;
}

class WaterMukbang : public CookedDishMukbang {
public:
    std::vector<engine::Handle<engine::GameObject>> _steps; // full (0) .. empty (last)
    engine::Handle<engine::RectTransform> _rectIcon;        // where the glass rests
    engine::Handle<engine::RectTransform> _rectTool;        // the glass that follows the finger
    engine::Handle<engine::RectTransform> _mPoint;          // the straw tip
    std::vector<engine::Handle<engine::RectTransform>> _ices;
    // The cubes ride on the drink: their holder sits at _iceHeights[state] (local y in the cup)
    // and they settle, no longer bobbing, once the cup is empty.
    engine::Handle<engine::RectTransform> _iceHolder;
    std::vector<float> _iceHeights;
    float _iceRise = 50, _iceFloatTime = 2, _iceMaxDelay = 1.5f;

    bool Init(std::shared_ptr<const MukbangItemSO> item, const DecorList* decorItems) override;
    void SetIconAtStep(int step) override;
    int BiteCount() const override { return std::max(0, static_cast<int>(_steps.size()) - 1); }
    int ShownStep() const;

    EmotionType GetEmotion() const override;
    engine::RectTransform* MPoint() const override { return _mPoint.Get(); }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void ShowTool() override;
    void HideTool() override;
    void Consume() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlaceCup(engine::Vec2 canvasPoint);
    void FillCup();
    void StopIce();
    void FloatIce();
    void MoveIce(int step);
    void RememberIceRest();
    std::vector<engine::Vec2> _iceRest;
    std::vector<engine::Tween> _iceFloat;
    engine::Tween _iceSink;
};
