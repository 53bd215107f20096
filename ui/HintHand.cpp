/*
 * Animates the hand as a function of loop time. The Show methods go through Begin, which stores
 * the mode and spots, restarts the clock and activates the object; Update then turns elapsed time
 * into a 0..1 phase for Pose.
 */
#include "ui/HintHand.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// Eases in and out; clamping lets callers pass phases before or after their own stretch.
float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}
} // namespace

void HintHand::Awake() {
    if (!_image) _image = GetComponent<engine::UIImage>();
}

void HintHand::ShowTap(engine::RectTransform* at, engine::Vec2 offset) {
    Begin(Mode::Tap, at, nullptr, offset);
}

void HintHand::ShowDrag(engine::RectTransform* from, engine::RectTransform* to) {
    Begin(Mode::Drag, from, to, {});
}

void HintHand::ShowSwipe(engine::RectTransform* at, engine::Vec2 offset) {
    Begin(Mode::Swipe, at, nullptr, offset);
}

void HintHand::Hide() {
    gameObject()->SetActive(false);
}

void HintHand::Begin(Mode mode, engine::RectTransform* a, engine::RectTransform* b,
                     engine::Vec2 offset) {
    _mode = mode;
    _a = a;
    _b = b;
    _offset = offset;
    _time = 0;
    gameObject()->SetActive(true);
    // Posed at once, so the hand does not first appear where it last stood.
    Pose(0);
}

void HintHand::Update() {
    _time += engine::Time::DeltaTime();
    Pose(std::fmod(_time, _period) / _period);
}

// t: 0..1 through one loop.
void HintHand::Pose(float t) {
    auto* rt = engine::RectOf(gameObject());
    auto* a = _a.Get();
    if (!rt || !a) return;
    engine::Vec2 from = a->WorldPosition() + _offset;
    engine::Vec2 at = from;
    float press = 0, alpha = 1;
    switch (_mode) {
    case Mode::Tap:
        // Two quick presses, then a rest.
        press = std::max(0.0f, std::sin(t * 4 * std::numbers::pi_v<float>)) * (t < 0.5f);
        break;
    // The press builds until 0.15, travel runs from 0.15 to 0.75, the finger lifts at 0.8 and the
    // hand has faded out by 0.95.
    case Mode::Drag: {
        engine::Vec2 to = _b ? _b->WorldPosition() : from;
        press = t < 0.15f ? t / 0.15f : (t < 0.8f ? 1.0f : 0.0f);
        float move = Smooth((t - 0.15f) / 0.6f);
        at = from + (to - from) * move;
        alpha = t < 0.8f ? 1.0f : 1.0f - Smooth((t - 0.8f) / 0.15f);
        break;
    }
    // Two full swings per loop, each reaching half of _swipeWidth to either side: 130 for 260.
    case Mode::Swipe:
        press = 1;
        at = from + engine::Vec2{std::sin(t * 4 * std::numbers::pi_v<float>) * _swipeWidth / 2, 0};
        break;
    }
    // A full press lowers the hand by 12 units and shrinks it to 0.88.
    rt->SetWorldPosition(at + engine::Vec2{0, -12} * press);
    rt->SetLocalScale(1.0f - 0.12f * press);
    if (auto* img = _image.Get()) img->SetAlpha(alpha);
}
