#pragma once
// The hint hand (sprite "hand_pointer", fingertip at its pivot): taps on a spot, drags from one
// element to another, or swipes left and right over one, looping until hidden. The spots are
// read every frame, so the hand follows elements that move.
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

class HintHand : public engine::Component {
public:
    enum class Mode { Tap, Drag, Swipe };
    static constexpr const char* Sprite = "hand_pointer";

    engine::Handle<engine::UIImage> _image; // this object's picture when unset
    float _period = 1.6f;                   // one loop, seconds
    float _swipeWidth = 260;                // Swipe: total travel, canvas units

    void ShowTap(engine::RectTransform* at, engine::Vec2 offset = {});
    void ShowDrag(engine::RectTransform* from, engine::RectTransform* to);
    void ShowSwipe(engine::RectTransform* at, engine::Vec2 offset = {});
    void Hide();
    Mode CurrentMode() const { return _mode; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Begin(Mode mode, engine::RectTransform* a, engine::RectTransform* b, engine::Vec2 offset);
    void Pose(float t);

    Mode _mode = Mode::Tap;
    engine::Handle<engine::RectTransform> _a, _b;
    engine::Vec2 _offset;
    float _time = 0;
};
